// Leaks of the system's sound libraries that the leak checker would blame on these tests:
// the DLS loader (libinstpatch, on glib) keeps a few bytes per bank it identifies.
extern "C" const char* __lsan_default_suppressions() { return "leak:libinstpatch-1.0.so\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\n"; }
