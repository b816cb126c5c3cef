#pragma once
// Beeps as the desktop's event sounds.

#include "platform/Platform.h"

// Plays tone through the freedesktop sound theme (libcanberra), or rings the
// display's bell when no sound can be played. Returns at once from any thread:
// the sound server is spoken to on a thread of its own, so neither the solver
// nor the user-interface thread ever waits for it. Silent when
// SoundsSilencedByEnvironment() says so or Qt runs without a real display.
void PlayBeepSound(BeepTone tone);
