#pragma once
// Which sound of the desktop's sound theme voices each beep tone.
//
// The names are freedesktop sound-theme event names. Not every theme has
// every name (Debian's own theme has no "dialog-question"), so each tone lists
// the names to try, best first. The Qt front end plays them; this side only
// knows the table and the order of trying, so it stays free of Qt.

#include "platform/Platform.h"

#include <functional>
#include <span>

// The theme's event names for tone, best first; empty for a value that is no tone.
std::span<const char* const> SoundEventNames(BeepTone tone);

// A few words on what the sound tells the player, handed to the sound server
// as the event's description (it shows in a sound mixer's list of streams).
const char* SoundEventDescription(BeepTone tone);

// What became of one attempt to play a theme sound.
enum SoundOutcome {
    SOUND_PLAYED,       // it is playing
    SOUND_NOT_IN_THEME, // the theme has no sound of that name: try the next name
    SOUND_FAILED,       // no sound can be played at all (no sound server, sounds off)
};

// Plays tone as the first of its names the theme has, asking playName for one
// name after the other. True when one plays; false when none of the names is in
// the theme or playing failed, and the caller falls back to the display's bell.
bool PlayToneFromTheme(BeepTone tone, const std::function<SoundOutcome(const char* pszName)>& playName);

// True when the game must make no sound at all, not even the bell: VD_SILENT
// set to anything but "" or "0", or Qt's offscreen or minimal platform (the
// window tests). Either argument may be null (the variable is not set).
bool SoundsSilenced(const char* pszSilent, const char* pszQtPlatform);

// SoundsSilenced for this process's environment.
bool SoundsSilencedByEnvironment();
