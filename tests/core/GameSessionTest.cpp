// The game session driven by input alone, on the recording platform: a table
// of input sequences with the results each input must give, in order, and
// the state the sequence must end in.

#include "board/CBoard.h"
#include "fakes/FakePlatform.h"
#include "fakes/MapCodes.h"
#include "render/WindowGeometry.h"
#include "session/CGameSession.h"
#include "session/CommandIds.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A room for the messages. The keeper stands on (3, 2) with a box on its
// right, which goes onto open floor at (5, 2) and from there only onto the
// dead floor at (6, 2) beside the right wall. (6, 5) is cut off behind two
// boxes; (0, 0) is outside.
const std::vector<std::string> ROOM = {
    "-+++++++", "+  #   +", "+  ^#  +", "+ #    +", "+ # . #+", "+    # +", "++++++++",
};

// One push from done: Right pushes the last box onto its target.
const std::vector<std::string> ALMOST_DONE = {"++++++", "+^#.@+", "++++++"};

// One push from done upwards: the Up that finishes it may still be held when
// the next map comes up.
const std::vector<std::string> ALMOST_DONE_UP = {"+++", "+.+", "+#+", "+^+", "+++"};

// A result as one line, so that a table can spell it out and a failure reads
// as what the player would have seen.
std::string Describe(const CSessionResult& result)
{
    switch (result.m_kind) {
    case RESULT_MESSAGE: {
        const char* pszIcon = result.m_icon == MSGICON_INFORMATION   ? "i"
                              : result.m_icon == MSGICON_EXCLAMATION ? "!"
                                                                     : "x";
        return "message " + result.m_strCaption + " " + pszIcon + ": " + result.m_strText;
    }
    case RESULT_OPEN_CONGRATS: return "congrats";
    case RESULT_OPEN_SELECT_MAP: return "select map " + std::to_string(result.m_nMap);
    case RESULT_FIT_WINDOW: return "fit";
    case RESULT_TITLE_CHANGED: return "title " + result.m_strText;
    case RESULT_COMMANDS_CHANGED: return "commands";
    case RESULT_OPEN_HOWTO: return "how to";
    }
    return "?";
}

using CLines = std::vector<std::string>;

const std::string NO_MAP = "message ERROR !: can not file the map you want.";
const std::string DEAD = "message ERROR i: Please do not do like this,\notherwise it can not be moved out!";
const std::string BLOCKED = "message ERROR !: OOPS, something there,\r\n\r\ncan not move to there!";
const std::string WALL = "message ERROR !: OOPS,that is wall.\r\n\r\ncan not go inside the wall!";
const std::string OUTSIDE = "message ERROR !: Are you silly?\r\n\r\ncan not go outside the wall!";

CLines Loaded(int nMap)
{
    return {"fit", "title Voskel Dorrin - Map " + std::to_string(nMap) + "/134", "commands"};
}

// One input and what it must answer. A click may name a map cell instead of
// view pixels; the test finds the cell's centre on the loaded board.
struct CStep {
    CSessionInput input;
    bool bCell;
    CLines expected;
};

CStep In(const CSessionInput& input, CLines expected)
{
    return {input, false, std::move(expected)};
}

CStep ClickCell(int x, int y, CLines expected)
{
    return {CSessionInput::Click(x, y), true, std::move(expected)};
}

CSessionInput Key(int nKey, bool bAutoRepeat = false, uint64_t nTime = 0)
{
    return CSessionInput::KeyDown(nKey, bAutoRepeat, nTime);
}

CSessionInput Command(int nID)
{
    return CSessionInput::Command(nID);
}

struct CSessionCase {
    const char* pszName;
    int nMap;                      // the catalogue map to start on, or the number the rows are loaded under
    std::vector<std::string> rows; // a hand-made map; empty: the catalogue map
    bool bRecord;                  // the solver has filed a record for the map
    std::vector<CStep> steps;
    int nFinalMap;
    int nThreads;  // solver searches the steps started
    int nDemoStep; // the demonstration index at the end; it is 4 at the start
    int nKeeperDx; // how far the keeper moved in the steps, when the map stayed (or on the new map: from its start)
    int nKeeperDy;
};

const CSessionCase CASES[] = {
    {"a completion, then the wrap from the last map to the first",
     134,
     ALMOST_DONE,
     false,
     {
         In(Key(KEY_RIGHT), {"congrats", "commands"}),
         // Nothing gets through while the congratulation window shows.
         In(Key(KEY_LEFT), {}), In(Command(ID_OPTION_PRIORMAP), {}), In(CSessionInput::Click(45, 45), {}),
         In(CSessionInput::CongratsClosed(), Loaded(1)), In(CSessionInput::CongratsClosed(), {}), // once is enough
     },
     1,
     1,
     0,
     0,
     0},
    {"a completion by a click leads to the next map",
     5,
     ALMOST_DONE,
     false,
     {ClickCell(2, 1, {"congrats", "commands"}), In(CSessionInput::CongratsClosed(), Loaded(6))},
     6,
     1,
     0,
     0,
     0},
    {"Prior Map on map 1 and Next Map on map 134 are refused",
     1,
     {},
     false,
     {In(Command(ID_OPTION_PRIORMAP), {}), In(Command(ID_OPTION_NEXTMAP), Loaded(2)),
      In(Command(ID_OPTION_PRIORMAP), Loaded(1)), In(Command(ID_OPTION_PRIORMAP), {})},
     1,
     2,
     0,
     0,
     0},
    {"Next Map does not wrap", 134, {}, false, {In(Command(ID_OPTION_NEXTMAP), {})}, 134, 0, 4, 0, 0},
    {"Select Map cancelled changes nothing",
     3,
     ROOM,
     false,
     {In(Key(KEY_RIGHT), {"commands"}), In(Command(ID_GAME_SELECTMAP), {"select map 3"}),
      // While the dialog is open no key walks and no command runs.
      In(Key(KEY_DOWN), {}), In(Command(ID_EDIT_UNDO), {}), In(CSessionInput::SelectMapCancelled(), {}),
      In(CSessionInput::SelectMapAnswered(5), {}), // the dialog is gone: an answer now is nobody's
      In(Key(KEY_DOWN), {})},
     3,
     0,
     0,
     1,
     1},
    {"Select Map 0 loads map 1",
     3,
     {},
     false,
     {In(Command(ID_GAME_SELECTMAP), {"select map 3"}), In(CSessionInput::SelectMapAnswered(0), Loaded(1))},
     1,
     1,
     0,
     0,
     0},
    {"Select Map of the current map restarts it",
     3,
     {},
     false,
     {In(Key(KEY_RIGHT), {}), In(Key(KEY_RIGHT), {}), In(Key(KEY_RIGHT), {"commands"}),
      In(Command(ID_GAME_SELECTMAP), {"select map 3"}), In(CSessionInput::SelectMapAnswered(3), Loaded(3))},
     3,
     1,
     0,
     0,
     0},
    {"a refused map keeps the current one",
     7,
     ROOM,
     false,
     {In(Key(KEY_RIGHT), {"commands"}), In(Command(ID_GAME_SELECTMAP), {"select map 7"}),
      In(CSessionInput::SelectMapAnswered(135), {NO_MAP}), In(Command(ID_GAME_SELECTMAP), {"select map 7"}),
      In(CSessionInput::SelectMapAnswered(9999), {NO_MAP}),
      // Numbers the dialog refuses, should another front end let them through.
      In(Command(ID_GAME_SELECTMAP), {"select map 7"}), In(CSessionInput::SelectMapAnswered(10000), {NO_MAP}),
      In(Command(ID_GAME_SELECTMAP), {"select map 7"}), In(CSessionInput::SelectMapAnswered(-1), {NO_MAP}),
      In(Key(KEY_LEFT), {})},
     7,
     0,
     0,
     0,
     0},
    {"Undo at the start is refused; after a push it takes it back and restarts the demonstration",
     1,
     {},
     false,
     {In(Command(ID_EDIT_UNDO), {}), In(Key(KEY_DOWN), {"commands"}), In(Command(ID_EDIT_UNDO), {"commands"}),
      In(Command(ID_EDIT_UNDO), {})},
     1,
     0,
     0,
     0,
     0},
    {"One Step Solution without a record does nothing",
     1,
     {},
     false,
     {In(Command(ID_OPTION_ONESTEP), {})},
     1,
     0,
     4,
     0,
     0},
    {"One Step Solution with a record makes its first push",
     1,
     {},
     true,
     {In(Command(ID_OPTION_ONESTEP), {"commands"})},
     1,
     0,
     1,
     0,
     1},
    {"a key held through a map change walks only after a fresh press",
     134,
     ALMOST_DONE_UP,
     false,
     {In(Key(KEY_UP), {"congrats", "commands"}), In(CSessionInput::CongratsClosed(), Loaded(1)),
      In(Key(KEY_UP, true), {}), In(Key(KEY_UP, true), {}),
      // A repeat that came as a release and a press of the same moment.
      In(CSessionInput::KeyUp(KEY_UP, 5000), {}), In(Key(KEY_UP, false, 5000), {}),
      // Let go and pressed again: one step up.
      In(CSessionInput::KeyUp(KEY_UP, 6000), {}), In(Key(KEY_UP, false, 6200), {}),
      // Another key held from before is still stale; pressed afresh, it steps
      // back down. The key pressed after the change repeats as usual: up again.
      In(Key(KEY_DOWN, true), {}), In(Key(KEY_DOWN), {}), In(Key(KEY_UP, true), {})},
     1,
     1,
     0,
     0,
     -1},
    {"a key held through Next Map is stale on the new map",
     1,
     {},
     false,
     {In(Key(KEY_UP), {}), In(Command(ID_OPTION_NEXTMAP), Loaded(2)), In(Key(KEY_LEFT, true), {}),
      In(Key(KEY_LEFT), {})},
     2,
     1,
     0,
     -1,
     0},
    {"a key held through Prior Map is stale on the new map",
     2,
     {},
     false,
     // Map 1: Down pushes the box below the keeper, which enables Undo.
     {In(Command(ID_OPTION_PRIORMAP), Loaded(1)), In(Key(KEY_DOWN, true), {}), In(Key(KEY_DOWN), {"commands"})},
     1,
     1,
     0,
     0,
     1},
    {"a key held through Select Map is stale on the new map",
     3,
     {},
     false,
     {In(Command(ID_GAME_SELECTMAP), {"select map 3"}), In(CSessionInput::SelectMapAnswered(1), Loaded(1)),
      In(Key(KEY_DOWN, true), {}), In(Key(KEY_DOWN), {"commands"})},
     1,
     1,
     0,
     0,
     1},
    {"an arrow into a wall is silent, a plain step keeps the demonstration",
     1,
     {},
     false,
     {In(Key(KEY_RIGHT), {}), In(Key(KEY_OTHER), {}), In(Key(KEY_UP), {})},
     1,
     0,
     4,
     0,
     -1},
    {"steps: a box that cannot move is silent, a push restarts the demonstration, a dead square is refused",
     7,
     ROOM,
     false,
     {In(Key(KEY_UP), {}), In(Key(KEY_DOWN), {}), In(Key(KEY_UP), {}), In(Key(KEY_RIGHT), {"commands"}),
      In(Key(KEY_RIGHT), {DEAD})},
     7,
     0,
     0,
     1,
     0},
    {"clicks: each refusal has its words, the keeper's own cell and a walk say nothing",
     7,
     ROOM,
     false,
     {ClickCell(0, 2, {WALL}), ClickCell(0, 0, {OUTSIDE}), In(CSessionInput::Click(5, 5), {OUTSIDE}),
      ClickCell(6, 5, {BLOCKED}), ClickCell(3, 2, {}), ClickCell(4, 2, {"commands"}), ClickCell(5, 2, {DEAD}),
      ClickCell(4, 3, {})},
     7,
     0,
     0,
     1,
     1},
    {"with the guard off the dead square takes the box",
     7,
     ROOM,
     false,
     {In(Command(ID_OPTION_PROMPT), {"commands"}), In(Key(KEY_RIGHT), {"commands"}), In(Key(KEY_RIGHT), {})},
     7,
     0,
     0,
     2,
     0},
    {"How to asks the front end for the page", 1, {}, false, {In(Command(ID_HELP_HOWTO), {"how to"})}, 1, 0, 4, 0, 0},
    {"commands of the front end are not the session's",
     2,
     {},
     false,
     {In(Command(ID_APP_ABOUT), {}), In(Command(ID_APP_EXIT), {}), In(Command(ID_VIEW_TOOLBAR), {}),
      In(Command(ID_NEXT_PANE), {}), In(Command(0), {})},
     2,
     0,
     4,
     0,
     0},
};

void PrintTo(const CSessionCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

class GameSessionTest : public ::testing::TestWithParam<CSessionCase> {
protected:
    CFakePlatform m_platform;
    CFakeBoardWindow m_window;
    CBoard m_board;
    CGameSession m_session{m_board};

    void SetUp() override
    {
        // The start-up: map 1, fitted, titled, searched.
        const CSessionResults results = m_session.OnStartUp(&m_window);
        ASSERT_EQ(Lines(results), Loaded(1));
        EXPECT_EQ(m_board.m_pView, &m_window);
        EXPECT_EQ(m_platform.ThreadCount(), 1u);
    }

    static CLines Lines(const CSessionResults& results)
    {
        CLines lines;
        for (const CSessionResult& result : results)
            lines.push_back(Describe(result));
        return lines;
    }

    void Start(const CSessionCase& c)
    {
        if (c.rows.empty()) {
            ASSERT_EQ(m_board.LoadMap(c.nMap), 1);
        } else {
            const std::string codes = MapCodes(c.rows);
            m_board.SetUpMap(codes.c_str());
            std::lock_guard<std::mutex> lock(m_board.m_recordsLock);
            m_board.m_nMap = c.nMap;
        }
        if (c.bRecord) {
            // Map 1's first push (the box below the keeper goes down) and one
            // more, so that the first use does not finish the demonstration.
            CPushList list;
            list.push_back(std::make_unique<CPushEntry>(CPushEntry{4, 4, 4, 5}));
            list.push_back(std::make_unique<CPushEntry>(CPushEntry{4, 5, 4, 6}));
            ASSERT_TRUE(m_board.RecordSolverSolution(list, c.nMap));
        }
        // Drawn as a fitted window draws it; the drawing finds the keeper.
        m_board.DrawAll();
        m_board.m_nDemoStep = 4;
    }

    // The session's input as a front end hands it over, with the one thing a
    // front end must do besides showing: draw the board whole after a fit.
    CSessionResults Drive(const CSessionInput& input)
    {
        CSessionResults results = m_session.Input(input);
        for (const CSessionResult& result : results)
            if (result.m_kind == RESULT_FIT_WINDOW)
                m_board.DrawAll();
        return results;
    }

    CSessionInput Resolve(const CStep& step) const
    {
        CSessionInput input = step.input;
        if (step.bCell) {
            input.m_nX = (input.m_nX + m_board.ViewOffsetX()) * TILE_SIZE + TILE_SIZE / 2;
            input.m_nY = (input.m_nY + m_board.ViewOffsetY()) * TILE_SIZE + TILE_SIZE / 2;
        }
        return input;
    }
};

} // namespace

TEST_P(GameSessionTest, InputGivesItsResultsInOrder)
{
    const CSessionCase& c = GetParam();
    Start(c);
    const int nKeeperX = m_board.m_nKeeperX;
    const int nKeeperY = m_board.m_nKeeperY;
    const size_t nThreads = m_platform.ThreadCount();

    for (size_t i = 0; i < c.steps.size(); ++i)
        EXPECT_EQ(Lines(Drive(Resolve(c.steps[i]))), c.steps[i].expected) << "input " << i + 1;

    EXPECT_EQ(m_board.m_nMap, c.nFinalMap);
    EXPECT_EQ(m_platform.ThreadCount() - nThreads, size_t(c.nThreads));
    EXPECT_EQ(m_board.m_nDemoStep, c.nDemoStep);
    EXPECT_EQ(m_session.WaitingFor(), CGameSession::WAIT_NONE);
    if (c.nFinalMap == c.nMap) {
        EXPECT_EQ(m_board.m_nKeeperX - nKeeperX, c.nKeeperDx);
        EXPECT_EQ(m_board.m_nKeeperY - nKeeperY, c.nKeeperDy);
    } else {
        // On a new map the keeper is where the map starts it, less any steps.
        CBoard fresh;
        ASSERT_EQ(fresh.LoadMap(c.nFinalMap), 1);
        fresh.DrawAll();
        EXPECT_EQ(m_board.m_nKeeperX - fresh.m_nKeeperX, c.nKeeperDx);
        EXPECT_EQ(m_board.m_nKeeperY - fresh.m_nKeeperY, c.nKeeperDy);
    }
    // Every box the session showed went through the results, none past them.
    EXPECT_TRUE(m_platform.m_messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Sequences, GameSessionTest, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<CSessionCase>& info) {
                             std::string name;
                             for (const char* p = info.param.pszName; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name.substr(0, 60) + "_" + std::to_string(info.index);
                         });

// The command table's enable and check rules, as every front end reads them.
TEST(GameSessionCommandsTest, EnableAndCheckRulesFollowTheBoard)
{
    CFakePlatform platform;
    CFakeBoardWindow window;
    CBoard board;
    CGameSession session(board);
    session.OnStartUp(&window);
    auto state = [&](int nID) {
        const CCommandState s = session.QueryCommand(nID);
        return std::string(s.m_bHandled ? "" : "not mine ") + (s.m_bEnabled ? "on" : "off") +
               (s.m_bCheckSet ? (s.m_bChecked ? "+check" : "-check") : "");
    };
    struct CRow {
        int nMap;
        const char* pszPrior;
        const char* pszNext;
    };
    for (const CRow& row : {CRow{1, "off", "on"}, CRow{2, "on", "on"}, CRow{133, "on", "on"}, CRow{134, "on", "off"}}) {
        SCOPED_TRACE(row.nMap);
        ASSERT_EQ(board.LoadMap(row.nMap), 1);
        EXPECT_EQ(state(ID_OPTION_PRIORMAP), row.pszPrior);
        EXPECT_EQ(state(ID_OPTION_NEXTMAP), row.pszNext);
        EXPECT_EQ(state(ID_GAME_SELECTMAP), "on");
        EXPECT_EQ(state(ID_HELP_HOWTO), "on");
        EXPECT_EQ(state(ID_EDIT_UNDO), "off");
        EXPECT_EQ(state(ID_OPTION_PROMPT), "on+check");
        EXPECT_EQ(state(ID_OPTION_ONESTEP), "off");
    }
    // The front end's own commands, and numbers nobody knows.
    for (int nID : {ID_APP_ABOUT, ID_APP_EXIT, ID_VIEW_TOOLBAR, ID_HELP, ID_NEXT_PANE, 0})
        EXPECT_EQ(state(nID), "not mine off") << nID;

    session.ExecuteCommand(ID_OPTION_PROMPT);
    EXPECT_EQ(state(ID_OPTION_PROMPT), "on-check");
    // Map 1: Down pushes the box below the keeper (the drawing finds the keeper).
    ASSERT_EQ(board.LoadMap(1), 1);
    board.DrawAll();
    ASSERT_EQ(board.Step(0, 1), MOVE_PUSHED);
    EXPECT_EQ(state(ID_EDIT_UNDO), "on");
    // A record the solver files for the loaded map enables One Step Solution.
    CPushList list;
    list.push_back(std::make_unique<CPushEntry>(CPushEntry{1, 1, 2, 1}));
    ASSERT_TRUE(board.RecordSolverSolution(list, board.m_nMap));
    EXPECT_EQ(state(ID_OPTION_ONESTEP), "on");

    const std::vector<int> commands(CGameSession::Commands().begin(), CGameSession::Commands().end());
    EXPECT_EQ(commands, (std::vector<int>{ID_GAME_SELECTMAP, ID_EDIT_UNDO, ID_OPTION_PRIORMAP, ID_OPTION_NEXTMAP,
                                          ID_OPTION_PROMPT, ID_OPTION_ONESTEP, ID_HELP_HOWTO}));
}
