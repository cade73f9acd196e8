// Linked into every program of the sanitize preset that can draw.

/// Mesa keeps a few tables for good. Unloading it would orphan them, and they would be reported as leaks with no name
/// to their stack.
extern "C" int dlclose(void*)
{
    return 0;
}

/// The message bus loses one block when SDL finds no display.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
