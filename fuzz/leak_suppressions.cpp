// What the leak checker is not to report, in both fuzzers: memory that a library itself loses.

// Fontconfig links its blocks by offsets, so that those which it still holds seem lost. libgsf loses some of the
// directory entries of a compound file that it gives up as damaged, even when every object it gave is released.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:gsf_infile_msole_new\n";
}
