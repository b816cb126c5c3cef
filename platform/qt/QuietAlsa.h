#pragma once
// ALSA reports every failure on the terminal itself: on a machine without a
// sound card each beep would print a block of "ALSA lib ... Unknown PCM
// default" lines. The game has no use for that text; a beep that cannot be
// played is simply not heard (or rings the display's bell).

// Routes ALSA's error messages to nowhere for the rest of the run. Call it
// before the first sound is played. Does nothing where ALSA is not installed;
// ALSA is looked up at run time, so the game does not link it.
void SilenceAlsaMessages();
