#!/usr/bin/env bash
# ./test.sh: installs what is missing, builds, and runs the whole suite headless
# (every end-to-end test starts its own X server). Then the same tests again,
# built with AddressSanitizer and UBSan.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"
install_missing_packages

jobs=$(nproc)
echo "== build (the benchmarks too, so that they keep building; they are run by hand)"
build_bundle "$ROOT/build" -DVANTOR_BENCH=ON >/dev/null
# An end-to-end test drives a real X server with real input on a machine that
# runs eight of them at once; one that fails is run once more, and fails the
# suite only if it fails again. Unit tests get no second chance.
retry_e2e=(--repeat until-pass:2)
echo "== tests"
ctest --test-dir "$ROOT/build" -j "$jobs" --output-on-failure --timeout 300 -L unit
ctest --test-dir "$ROOT/build" -j "$jobs" --output-on-failure --timeout 300 -LE unit "${retry_e2e[@]}"

echo "== build with AddressSanitizer and UBSan"
export LSAN_OPTIONS="suppressions=$ROOT/tools/lsan.supp:print_suppressions=0"
build_bundle "$ROOT/build-asan" -DVANTOR_SANITIZE=ON -DVANTOR_BENCH=OFF >/dev/null
echo "== tests with AddressSanitizer and UBSan"
# The toolkit's own libraries keep memory until the process ends by design;
# leaks are checked in the unit tests, which do not start the toolkit.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:verify_asan_link_order=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$ROOT/build-asan" -j "$jobs" --output-on-failure --timeout 600 -LE unit "${retry_e2e[@]}"
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$ROOT/build-asan" -j "$jobs" --output-on-failure --timeout 600 -L unit
