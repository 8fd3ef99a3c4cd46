// Run-time defaults for every fuzzer; ASAN_OPTIONS still overrides them.
// A run allocates and frees the same few hundred kilobytes again and again;
// the default 256 MiB quarantine hands out fresh pages for each, and faulting
// them in took more time than the code under test. 16 MiB still holds a freed
// block for thousands of allocations, far longer than any one run keeps a
// pointer.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=16:malloc_context_size=8";
}
