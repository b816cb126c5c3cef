#pragma once
// The one place that turns a beep tone into a sound. Runs on the
// user-interface thread only.

#include "platform/Platform.h"

void PlaySystemBeep(BeepTone tone);
