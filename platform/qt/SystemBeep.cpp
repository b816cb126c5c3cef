#include "platform/qt/SystemBeep.h"

#include "platform/qt/SoundPlayer.h"

void PlaySystemBeep(BeepTone tone)
{
    // The tone's sound from the desktop's sound theme, or else the bell.
    PlayBeepSound(tone);
}
