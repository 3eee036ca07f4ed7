#!/usr/bin/env bash
# Installs what is needed, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs the whole test suite headless. A compiler warning in the project's own code or a file
# that the root .clang-format would change fails it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-format.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORLENTA_SANITIZE=ON -DORLENTA_WERROR=ON
cmake --build build-test
export QT_QPA_PLATFORM=offscreen
# The leak check's thread tracer reads the dynamic thread-local blocks it saw handed out; with this
# toolchain's C library a stale entry can point nowhere, and the tracer then
# dies at the end of a test program that passed, depending only on how the program is laid out.
# Not tracking those hand-outs keeps the check: the blocks are still reached from the threads' own tables.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
export LSAN_OPTIONS=suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-test --output-on-failure -j "$(nproc)" --timeout 300
