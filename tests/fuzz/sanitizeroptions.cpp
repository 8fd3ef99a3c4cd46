// Run-time defaults for every fuzzer; ASAN_OPTIONS still overrides them.
// A run allocates and frees the same few hundred kilobytes again and again;
// the default 256 MiB quarantine hands out fresh pages for each, and faulting
// them in took more time than the code under test. 16 MiB still holds a freed
// block for thousands of allocations, far longer than any one run keeps a
// pointer.
// One frame of each allocation's stack: Qt is built without frame pointers,
// so the fast unwinder read deeper frames out of stale stack words, stored
// each such made-up stack for good, and a campaign's store grew by hundreds of
// megabytes while every allocation hunted through it. To read a finding's
// whole allocation stack, run it again with
// ASAN_OPTIONS=malloc_context_size=30:fast_unwind_on_malloc=0.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=16:malloc_context_size=1";
}
