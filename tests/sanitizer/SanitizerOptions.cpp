// The sanitizers' default options, built into every program of a sanitizer
// build, so that the viewer, the tests and the fuzz targets behave the same
// whether they are started by CTest, by a script or by hand. An environment
// variable (ASAN_OPTIONS and so on) still overrides any of them.

extern "C"
{
// Freed blocks are held back 64 MiB deep rather than 256 to catch late use,
// so that a process that runs every test stays within the tests' memory
// bounds.
const char* __asan_default_options()
{
    return "halt_on_error=1:detect_leaks=1:check_initialization_order=1:"
           "detect_stack_use_after_return=1:quarantine_size_mb=64";
}

const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

const char* __lsan_default_options()
{
    return "suppressions=" FOLIOBOX_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
}
