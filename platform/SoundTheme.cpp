#include "platform/SoundTheme.h"

#include <cstdlib>
#include <cstring>

namespace {

// A found solution sounds like a finished job; the theme's plain information
// sound stands in where there is no "complete".
constexpr const char* SOLVED_NAMES[] = {"complete", "dialog-information"};
// A map without a solution asks the player a question. Debian's theme has only
// the window manager's question sound.
constexpr const char* NO_SOLUTION_NAMES[] = {"dialog-question", "window-question"};
// The solver ran out of room and gave up.
constexpr const char* GAVE_UP_NAMES[] = {"dialog-error", "dialog-warning"};
// The solution file can not be used; a box with the reason follows.
constexpr const char* FILE_WARNING_NAMES[] = {"dialog-warning", "dialog-error"};

struct CToneSound {
    BeepTone tone;
    std::span<const char* const> names;
    const char* pszDescription;
};

// The one table: every tone the core beeps with, and how it sounds.
constexpr CToneSound TONE_SOUNDS[] = {
    {BEEP_OK, SOLVED_NAMES, "Solution found"},
    {BEEP_QUESTION, NO_SOLUTION_NAMES, "The map has no solution"},
    {BEEP_ERROR, GAVE_UP_NAMES, "The solver gave up"},
    {BEEP_EXCLAMATION, FILE_WARNING_NAMES, "Solution file warning"},
};

const CToneSound* FindToneSound(BeepTone tone)
{
    for (const CToneSound& sound : TONE_SOUNDS)
        if (sound.tone == tone)
            return &sound;
    return nullptr;
}

bool IsSet(const char* psz)
{
    return psz && *psz && std::strcmp(psz, "0") != 0;
}

} // namespace

std::span<const char* const> SoundEventNames(BeepTone tone)
{
    const CToneSound* pSound = FindToneSound(tone);
    return pSound ? pSound->names : std::span<const char* const>();
}

const char* SoundEventDescription(BeepTone tone)
{
    const CToneSound* pSound = FindToneSound(tone);
    return pSound ? pSound->pszDescription : "";
}

bool PlayToneFromTheme(BeepTone tone, const std::function<SoundOutcome(const char* pszName)>& playName)
{
    for (const char* pszName : SoundEventNames(tone)) {
        switch (playName(pszName)) {
        case SOUND_PLAYED: return true;
        case SOUND_NOT_IN_THEME: break;
        case SOUND_FAILED:
            // The next name would fail the same way.
            return false;
        }
    }
    return false;
}

bool SoundsSilenced(const char* pszSilent, const char* pszQtPlatform)
{
    if (IsSet(pszSilent))
        return true;
    // The platform may carry options after a colon ("offscreen:fontengine=...").
    if (pszQtPlatform) {
        const size_t nName = std::strcspn(pszQtPlatform, ":");
        for (const char* pszQuiet : {"offscreen", "minimal"})
            if (nName == std::strlen(pszQuiet) && std::strncmp(pszQtPlatform, pszQuiet, nName) == 0)
                return true;
    }
    return false;
}

bool SoundsSilencedByEnvironment()
{
    return SoundsSilenced(std::getenv("VD_SILENT"), std::getenv("QT_QPA_PLATFORM"));
}
