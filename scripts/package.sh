#!/usr/bin/env bash
# Builds the Debian package of Quarnix (quarnix_<version>_<arch>.deb) with
# CPack.
#
#   scripts/package.sh [build-dir] [extra cmake args...]
#
# build-dir defaults to "build-package" (a relative one is taken from the
# repository root); the build type is RelWithDebInfo, as the tested build,
# unless QX_BUILD_TYPE says otherwise (the package's executables are stripped
# either way). Tests and benchmarks are not built. The package is left in
# build-dir and its path printed; `dpkg-deb -c` lists its files and
# `apt install ./quarnix_*.deb` installs it with its dependencies.
set -euo pipefail

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

build_dir="${1:-build-package}"
if [[ $# -gt 0 ]]; then
  shift
fi
if [[ "${build_dir}" != /* ]]; then
  build_dir="${repo_root}/${build_dir}"
fi

"${repo_root}/scripts/build.sh" "${build_dir}" -DQX_BUILD_TESTS=OFF -DQX_BUILD_BENCHMARKS=OFF "$@"

# Old packages of this build folder would be mistaken for the new one.
rm -f "${build_dir}"/quarnix_*.deb
(cd "${build_dir}" && cpack -G DEB)

package="$(ls "${build_dir}"/quarnix_*.deb)"
echo "package.sh: ${package}"
