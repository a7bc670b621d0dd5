// What the leak checker is not to report, in both fuzzers: memory that a library itself loses.

// Fontconfig links its blocks by offsets, so that those which it still holds seem lost. Its own functions call malloc,
// so the frame that names it is there whichever way the stack is unwound.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
