#pragma once

// The display's client libraries (D-Bus, the X11 and GL drivers) keep allocations past SDL's shutdown; they are not
// ours. A window opened inside a test binary holds one of these while it runs, so the leak checker skips them.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

struct LeakCheckPause
{
    LeakCheckPause() { __lsan_disable(); }
    ~LeakCheckPause() { __lsan_enable(); }
    LeakCheckPause(const LeakCheckPause&) = delete;
    LeakCheckPause& operator=(const LeakCheckPause&) = delete;
};
#else
struct LeakCheckPause
{
    LeakCheckPause() {}
};
#endif
