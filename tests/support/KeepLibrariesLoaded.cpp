// Linked into every program of the sanitize preset that can draw.

/// Mesa keeps a few tables for good. Unloading it would orphan them, and they would be reported as leaks with no name
/// to their stack. With libraries left loaded, the leak check needs no suppressions.
extern "C" int dlclose(void*)
{
    return 0;
}
