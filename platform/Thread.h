#pragma once
#include <functional>

// Starts fn on a detached thread whose scheduling priority is below the
// process's own (a raised nice value on Linux), so that a long search never
// makes input or drawing sluggish.
void StartBelowNormalThread(std::function<void()> fn);
