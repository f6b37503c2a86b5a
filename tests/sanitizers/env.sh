# The sanitizer options for runs of the sanitizer build (build-asan): source this file before
# ctest, the soak or a replay. Leaks are reported, except those lsan.supp explains; any
# undefined behaviour stops the program with its stack.
sanitizer_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_invalid_pointer_pairs=0"
export LSAN_OPTIONS="suppressions=$sanitizer_dir/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
unset sanitizer_dir
