// The beep tones as desktop sounds: the one table of sound-theme names, the
// order in which a player tries them, and when the game keeps quiet.

#include "platform/SoundTheme.h"
#include "board/CBoard.h"
#include "fakes/FakePlatform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr BeepTone ALL_TONES[] = {BEEP_OK, BEEP_ERROR, BEEP_QUESTION, BEEP_EXCLAMATION};

std::vector<std::string> Names(BeepTone tone)
{
    std::vector<std::string> names;
    for (const char* pszName : SoundEventNames(tone))
        names.emplace_back(pszName);
    return names;
}

// The platform fake, with its beeps carried on through the table the way the
// Qt front end carries them, to a theme that has every name. With bEcho each
// sound is also written to stderr, where a death test reads it.
class CSoundingFakePlatform : public CFakePlatform {
public:
    void Beep(BeepTone tone) override
    {
        CFakePlatform::Beep(tone);
        PlayToneFromTheme(tone, [this](const char* pszName) {
            m_sounds.emplace_back(pszName);
            if (m_bEcho)
                std::fprintf(stderr, "sound: %s\n", pszName);
            return SOUND_PLAYED;
        });
    }
    std::vector<std::string> m_sounds;
    bool m_bEcho = false;
};

} // namespace

TEST(SoundTheme, EachOutcomeHasItsOwnFirstChoice)
{
    struct CCase {
        BeepTone tone;
        const char* pszFirst;
    };
    const CCase cases[] = {
        {BEEP_OK, "complete"},                // solution found
        {BEEP_QUESTION, "dialog-question"},   // no solution
        {BEEP_ERROR, "dialog-error"},         // gave up
        {BEEP_EXCLAMATION, "dialog-warning"}, // the solution file can not be used
    };
    std::set<std::string> firsts;
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.pszFirst);
        const std::vector<std::string> names = Names(c.tone);
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.front(), c.pszFirst);
        EXPECT_STRNE(SoundEventDescription(c.tone), "");
        firsts.insert(names.front());
    }
    // The player tells the outcomes apart by ear.
    EXPECT_EQ(firsts.size(), std::size(ALL_TONES));
}

TEST(SoundTheme, NoSolutionFallsBackToTheWindowQuestion)
{
    // Debian's theme has no "dialog-question", so the question tone needs a
    // second name or it is never heard there.
    EXPECT_EQ(Names(BEEP_QUESTION), (std::vector<std::string>{"dialog-question", "window-question"}));
}

TEST(SoundTheme, UnknownToneHasNoSound)
{
    const BeepTone bogus = static_cast<BeepTone>(99);
    EXPECT_TRUE(SoundEventNames(bogus).empty());
    EXPECT_STREQ(SoundEventDescription(bogus), "");
    int nAsked = 0;
    EXPECT_FALSE(PlayToneFromTheme(bogus, [&](const char*) {
        ++nAsked;
        return SOUND_PLAYED;
    }));
    EXPECT_EQ(nAsked, 0);
}

TEST(SoundTheme, EveryToneIsInTheInstalledFreedesktopTheme)
{
    const std::filesystem::path theme = "/usr/share/sounds/freedesktop/stereo";
    if (!std::filesystem::is_directory(theme))
        GTEST_SKIP() << "sound-theme-freedesktop is not installed";
    for (BeepTone tone : ALL_TONES) {
        bool bFound = false;
        for (const std::string& name : Names(tone))
            bFound = bFound || std::filesystem::exists(theme / (name + ".oga"));
        EXPECT_TRUE(bFound) << "no sound for " << SoundEventDescription(tone);
    }
}

TEST(SoundTheme, PlayerTriesNamesInOrderUntilOnePlays)
{
    struct CCase {
        const char* pszWhat;
        std::vector<SoundOutcome> outcomes; // answers to the first, second name
        bool bPlayed;
        size_t nAsked;
    };
    const CCase cases[] = {
        {"first name plays", {SOUND_PLAYED, SOUND_PLAYED}, true, 1},
        {"first missing, second plays", {SOUND_NOT_IN_THEME, SOUND_PLAYED}, true, 2},
        {"none in the theme", {SOUND_NOT_IN_THEME, SOUND_NOT_IN_THEME}, false, 2},
        // No sound server: the second name would fail the same way.
        {"playing fails", {SOUND_FAILED, SOUND_PLAYED}, false, 1},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        std::vector<std::string> asked;
        const bool bPlayed = PlayToneFromTheme(BEEP_QUESTION, [&](const char* pszName) {
            asked.emplace_back(pszName);
            return c.outcomes.at(asked.size() - 1);
        });
        EXPECT_EQ(bPlayed, c.bPlayed);
        ASSERT_EQ(asked.size(), c.nAsked);
        for (size_t i = 0; i < asked.size(); ++i)
            EXPECT_EQ(asked[i], Names(BEEP_QUESTION)[i]);
    }
}

TEST(SoundTheme, BeepsReachingThePlatformSoundTheirThemeName)
{
    CSoundingFakePlatform platform;
    for (BeepTone tone : ALL_TONES)
        Platform().Beep(tone);
    EXPECT_EQ(platform.m_beeps, (std::vector<BeepTone>(std::begin(ALL_TONES), std::end(ALL_TONES))));
    EXPECT_EQ(platform.m_sounds,
              (std::vector<std::string>{"complete", "dialog-error", "dialog-question", "dialog-warning"}));
}

TEST(SoundThemeDeathTest, MissingSolutionFileSoundsTheWarning)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The core's own warning path: the beep comes before the box and the exit.
    const std::string missing = std::string(VD_BINARY_DIR) + "/no-such-folder/voskel.sol";
    EXPECT_EXIT(
        {
            CSoundingFakePlatform platform;
            platform.m_bEcho = true;
            CBoard board(missing.c_str());
        },
        ::testing::ExitedWithCode(1), "sound: dialog-warning");
}

TEST(SoundTheme, SilentInTestsAndWhenAsked)
{
    struct CCase {
        const char* pszSilent;
        const char* pszQtPlatform;
        bool bSilent;
    };
    const CCase cases[] = {
        {nullptr, nullptr, false},
        {nullptr, "xcb", false},
        {nullptr, "wayland", false},
        {"", "xcb", false},
        {"0", "xcb", false},
        {"1", "xcb", true},
        {"yes", nullptr, true},
        {nullptr, "offscreen", true},
        {nullptr, "offscreen:fontengine=freetype", true},
        {nullptr, "minimal", true},
        {nullptr, "offscreenish", false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(std::string(c.pszSilent ? c.pszSilent : "(unset)") + " / " +
                     (c.pszQtPlatform ? c.pszQtPlatform : "(unset)"));
        EXPECT_EQ(SoundsSilenced(c.pszSilent, c.pszQtPlatform), c.bSilent);
    }
}
