// Linked into every sanitized program. Fontconfig keeps its pointers as offsets, so the leak checker takes
// the fonts that it still holds for lost.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
