// Linked into every sanitized program. Fontconfig keeps its pointers as offsets, so the leak checker takes
// the fonts that it still holds for lost; SDL leaves D-Bus's one-time set-up in place on purpose.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
