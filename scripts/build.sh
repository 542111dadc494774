#!/usr/bin/env bash
# Configures and builds Quarnix with CMake and Ninja.
#
#   scripts/build.sh [build-dir] [extra cmake args...]
#
# build-dir defaults to "build"; a relative build-dir is taken from the
# repository root, so the script gives the same result from any folder. The
# build type is RelWithDebInfo unless the extra arguments (or QX_BUILD_TYPE)
# say otherwise. Warnings are errors here (QX_WARNINGS_AS_ERRORS), so the
# project's own builds and CI stay clean; a plain cmake build only warns. The
# executables and "QX Path.ini" land in <build-dir>/bin.
set -euo pipefail

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

build_dir="${1:-build}"
if [[ $# -gt 0 ]]; then
  shift
fi
if [[ "${build_dir}" != /* ]]; then
  build_dir="${repo_root}/${build_dir}"
fi

configure_args=(-S "${repo_root}" -B "${build_dir}")
# A build folder keeps the generator it was first configured with.
if [[ ! -f "${build_dir}/CMakeCache.txt" ]]; then
  configure_args+=(-G Ninja)
fi
# The extra arguments come last so that they win over these defaults.
configure_args+=(-DCMAKE_BUILD_TYPE="${QX_BUILD_TYPE:-RelWithDebInfo}" -DQX_WARNINGS_AS_ERRORS=ON "$@")

cmake "${configure_args[@]}"
cmake --build "${build_dir}" -j"$(nproc)"
