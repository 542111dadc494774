#!/usr/bin/env bash
# Installs the dependencies, builds Quarnix and runs every test with ctest on a
# headless machine; then builds a second time with AddressSanitizer and
# UndefinedBehaviorSanitizer (Debug, no benchmarks) and runs the tests again.
#
#   scripts/test.sh [--no-sanitize] [build-dir]
#
# build-dir defaults to "build" (relative to the repository root); the
# sanitizer build goes to "<build-dir>-asan". The sanitizer pass is skipped
# with --no-sanitize or QX_TEST_SANITIZE=0.
set -euo pipefail

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

sanitize="${QX_TEST_SANITIZE:-1}"
build_dir=""
while [[ $# -gt 0 ]]; do
  case "$1" in
    --no-sanitize) sanitize=0 ;;
    --sanitize) sanitize=1 ;;
    -h | --help)
      awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "${BASH_SOURCE[0]}"
      exit 0
      ;;
    -*)
      echo "test.sh: unknown option $1" >&2
      exit 2
      ;;
    *)
      if [[ -n "${build_dir}" ]]; then
        echo "test.sh: only one build folder may be given" >&2
        exit 2
      fi
      build_dir="$1"
      ;;
  esac
  shift
done
build_dir="${build_dir:-build}"
if [[ "${build_dir}" != /* ]]; then
  build_dir="${repo_root}/${build_dir}"
fi
asan_dir="${build_dir%/}-asan"

# No display: Qt draws into memory.
export QT_QPA_PLATFORM=offscreen
# Qt wants a private runtime folder; root on a bare machine has none.
runtime_dir=""
cleanup() {
  if [[ -n "${runtime_dir}" ]]; then
    rm -rf "${runtime_dir}"
  fi
}
trap cleanup EXIT
if [[ "$(id -u)" -eq 0 && -z "${XDG_RUNTIME_DIR:-}" ]]; then
  runtime_dir="$(mktemp -d)"
  chmod 0700 "${runtime_dir}"
  export XDG_RUNTIME_DIR="${runtime_dir}"
fi

run_ctest() {
  ctest --test-dir "$1" --output-on-failure --no-tests=error --timeout 600 -j"$(nproc)"
}

"${repo_root}/scripts/install-deps.sh"

echo "==> Build and test: ${build_dir}"
"${repo_root}/scripts/build.sh" "${build_dir}"
run_ctest "${build_dir}"

if [[ "${sanitize}" != 0 ]]; then
  echo "==> Build and test with AddressSanitizer and UndefinedBehaviorSanitizer: ${asan_dir}"
  # Set before the build too: test discovery runs the instrumented binaries.
  # Leaks inside the system's font and bus libraries are theirs, not ours.
  mkdir -p "${asan_dir}"
  suppressions="${asan_dir}/lsan.supp"
  printf '%s\n' 'leak:libfontconfig.so' 'leak:libdbus-1.so' >"${suppressions}"
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:check_initialization_order=1}"
  export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=${suppressions}:print_suppressions=0}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
  "${repo_root}/scripts/build.sh" "${asan_dir}" \
    -DQX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DQX_BUILD_BENCHMARKS=OFF
  run_ctest "${asan_dir}"
fi

echo "==> All tests passed"
