# The sanitizer options of every run of the sanitized build: the tests, the bounded fuzz
# runs in them and the long fuzz runs. Sourced by the test and fuzz scripts.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
LSAN_OPTIONS=suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/lsan.supp
export LSAN_OPTIONS
