// What every front end's Select Map field accepts, and the words the session
// hands out for tooltips and refusals.

#include "session/CommandIds.h"
#include "session/GameTexts.h"
#include "session/MapNumberText.h"

#include <gtest/gtest.h>

#include <string>

TEST(SessionTextsTest, TheSelectMapFieldTakesAWholeNumberInRange)
{
    struct CCase {
        const char* pszText;
        MapNumberCheck check;
        int nValue; // when OK
    };
    const CCase cases[] = {
        {"0", MapNumberCheck::OK, 0},
        {"9999", MapNumberCheck::OK, 9999},
        {" 7 ", MapNumberCheck::OK, 7},
        {"\t+12\r\n", MapNumberCheck::OK, 12},
        {"-0", MapNumberCheck::OK, 0},
        {"10000", MapNumberCheck::OUT_OF_RANGE, 0},
        {"-1", MapNumberCheck::OUT_OF_RANGE, 0},
        {"99999999999999999999999", MapNumberCheck::OUT_OF_RANGE, 0}, // no overflow into range
        {"", MapNumberCheck::NOT_AN_INTEGER, 0},
        {"   ", MapNumberCheck::NOT_AN_INTEGER, 0},
        {"+", MapNumberCheck::NOT_AN_INTEGER, 0},
        {"12a", MapNumberCheck::NOT_AN_INTEGER, 0},
        {"1 2", MapNumberCheck::NOT_AN_INTEGER, 0},
        {"\xd9\xa3", MapNumberCheck::NOT_AN_INTEGER, 0}, // a digit of another script
    };
    for (const CCase& c : cases) {
        int nValue = -42;
        EXPECT_EQ(ParseMapNumber(c.pszText, 0, 9999, nValue), c.check) << '"' << c.pszText << '"';
        EXPECT_EQ(nValue, c.check == MapNumberCheck::OK ? c.nValue : -42) << '"' << c.pszText << '"';
    }
    EXPECT_EQ(MapNumberRangeText(0, 9999), "Please enter an integer between 0 and 9999.");
}

TEST(SessionTextsTest, TheTooltipIsWhatFollowsTheNewline)
{
    EXPECT_EQ(CommandToolTip(ID_OPTION_ONESTEP), "Display one step solution");
    EXPECT_EQ(CommandToolTip(ID_VIEW_TOOLBAR), "show or hide the tool bar");
    EXPECT_EQ(CommandToolTip(ID_HELP_HOWTO), ""); // How to has no string at all
    EXPECT_EQ(CommandString(ID_HELP_HOWTO), nullptr);
    EXPECT_EQ(AboutNameAndVersion(), "Voskel  Dorrin 1.0");
}
