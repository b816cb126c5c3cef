// The browser edition's entry points: the page hands the game session its
// input and acts on the results, which come back as JSON. Every rule is the
// session's and the board's; this file only translates.

#include "app/GameSettings.h"
#include "board/CBoard.h"
#include "generated/GameInfo.h"
#include "records/SolutionFile.h"
#include "records/SolutionFileCheck.h"
#include "session/AcceleratorTable.h"
#include "session/CGameSession.h"
#include "session/CommandIds.h"
#include "session/GameTexts.h"
#include "session/MainMenu.h"
#include "session/MainToolBar.h"
#include "session/MapNumberText.h"
#include "solver/SolverInput.h"
#include "solver/SolverSearch.h"
#include "solver/SolverStatus.h"
#include "web/Json.h"
#include "web/WebPlatform.h"

#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

// The solution file as the game reads and writes it; the page fills it from
// the browser's storage before the start and before every write-back, and
// stores it afterwards.
constexpr char SOLUTION_FILE[] = "/records/voskel.sol";

CWebPlatform g_platform;
CWebBoardWindow g_window;
std::unique_ptr<CBoard> g_pBoard;
std::unique_ptr<CGameSession> g_pSession;
// What the last call handed the page; valid until the next call.
std::string g_strReply;
// The run's recordings as they were before the last write-back, for the
// page to put back when the browser refused to store the file.
std::vector<CRecording> g_unstoredRecordings;

const char* Reply(const CJson& json)
{
    g_strReply = json.Text();
    return g_strReply.c_str();
}

const char* ResultKind(SessionResultKind kind)
{
    switch (kind) {
    case RESULT_MESSAGE: return "message";
    case RESULT_OPEN_CONGRATS: return "congrats";
    case RESULT_OPEN_SELECT_MAP: return "selectMap";
    case RESULT_FIT_WINDOW: return "fit";
    case RESULT_TITLE_CHANGED: return "title";
    case RESULT_COMMANDS_CHANGED: return "commands";
    case RESULT_OPEN_HOWTO: return "howto";
    }
    return "";
}

const char* ReplyResults(const CSessionResults& results)
{
    CJson json;
    json.Open('[');
    for (const CSessionResult& result : results) {
        json.Open('{').Key("kind").String(ResultKind(result.m_kind));
        json.Key("text").String(result.m_strText).Key("caption").String(result.m_strCaption);
        json.Key("icon").Number(result.m_icon).Key("map").Number(result.m_nMap);
        json.Key("width").Number(result.m_nWidth).Key("height").Number(result.m_nHeight);
        json.Close('}');
    }
    json.Close(']');
    return Reply(json);
}

} // namespace

extern "C" {

// Makes the board (reading the solution file), hands it the tile strip the
// page decoded (240 x 30 pixels, 0xAARRGGBB) and starts the session.
EMSCRIPTEN_KEEPALIVE const char* vd_start(const uint32_t* pTiles)
{
    SetPlatform(&g_platform);
    g_pBoard = std::make_unique<CBoard>(SOLUTION_FILE);
    g_pBoard->SetTileStrip(pTiles);
    g_pSession = std::make_unique<CGameSession>(*g_pBoard);
    return ReplyResults(g_pSession->OnStartUp(&g_window));
}

// One input as data (SessionInputKind); the key's code, a click's x and y, a
// command's or a map's number go in a and b; time is a key event's in ms.
EMSCRIPTEN_KEEPALIVE const char* vd_input(int nKind, int a, int b, double time)
{
    CSessionInput input;
    input.m_kind = static_cast<SessionInputKind>(nKind);
    input.m_nKey = a;
    input.m_nX = a;
    input.m_nY = b;
    input.m_nID = a;
    input.m_nMap = a;
    input.m_bAutoRepeat = b != 0;
    input.m_nTime = time > 0 ? static_cast<uint64_t>(time) : 0;
    return ReplyResults(g_pSession->Input(input));
}

// The session's commands with their state, by number.
EMSCRIPTEN_KEEPALIVE const char* vd_commands()
{
    CJson json;
    json.Open('{');
    for (const int nID : CGameSession::Commands()) {
        const CCommandState state = g_pSession->QueryCommand(nID);
        json.Key(std::to_string(nID).c_str()).Open('{');
        json.Key("enabled").Bool(state.m_bEnabled).Key("checkable").Bool(state.m_bCheckSet);
        json.Key("checked").Bool(state.m_bChecked).Close('}');
    }
    json.Close('}');
    return Reply(json);
}

// Draws every cell, as the front end does after fitting its window.
EMSCRIPTEN_KEEPALIVE void vd_draw_all()
{
    g_pBoard->DrawAll();
}

// The board's offscreen picture, 600 x 480 pixels of 0xAARRGGBB.
EMSCRIPTEN_KEEPALIVE const uint32_t* vd_picture()
{
    return g_pBoard ? g_pBoard->m_bmpBoard.m_pixels.data() : nullptr;
}

// What the page builds its menu bar, toolbar and tooltips from, and the
// game's name for captions.
EMSCRIPTEN_KEEPALIVE const char* vd_frame()
{
    CJson json;
    json.Open('{').Key("name").String(GAME_NAME).Key("version").String(GAME_VERSION);
    json.Key("mail").String(SUPPORT_MAIL_ADDRESS);
    json.Key("menu").Open('[');
    for (const CMenuPopup& popup : MainMenu()) {
        json.Open('{').Key("text").String(popup.pszText).Key("items").Open('[');
        for (const CMenuItem& item : popup.items) {
            json.Open('{').Key("id").Number(item.nID);
            json.Key("text").String(item.pszText ? item.pszText : "").Close('}');
        }
        json.Close(']').Close('}');
    }
    json.Close(']').Key("toolbar").Open('[');
    for (const int nID : ToolBarItems())
        json.Number(nID);
    json.Close(']').Key("tooltips").Open('{');
    for (const int nID : ToolBarItems())
        if (nID != 0)
            json.Key(std::to_string(nID).c_str()).String(CommandToolTip(nID));
    json.Close('}').Key("ids").Open('{');
    // The frame's own commands, which the page answers itself.
    const std::pair<const char*, int> IDS[] = {
        {"about", ID_APP_ABOUT},
        {"exit", ID_APP_EXIT},
        {"toolbar", ID_VIEW_TOOLBAR},
    };
    for (const auto& [pszName, nID] : IDS)
        json.Key(pszName).Number(nID);
    json.Close('}');
    json.Key("accelerators").Open('[');
    for (const CAcceleratorEntry& entry : AcceleratorEntries()) {
        const char* pszKey = entry.nKey == ACCEL_KEY_BACKSPACE ? "Backspace"
                             : entry.nKey == ACCEL_KEY_F1      ? "F1"
                             : entry.nKey == ACCEL_KEY_F6      ? "F6"
                                                               : nullptr;
        const char letter[2] = {static_cast<char>(entry.nKey), 0};
        json.Open('{').Key("key").String(pszKey ? pszKey : letter);
        json.Key("ctrl").Bool(entry.nModifiers & ACCEL_CTRL).Key("shift").Bool(entry.nModifiers & ACCEL_SHIFT);
        json.Key("alt").Bool(entry.nModifiers & ACCEL_ALT).Key("id").Number(entry.nID).Close('}');
    }
    json.Close(']').Key("texts").Open('{');
    const std::pair<const char*, std::string> TEXTS[] = {
        {"ok", TEXT_OK},
        {"cancel", TEXT_CANCEL},
        {"selectMapTitle", TEXT_SELECT_MAP_TITLE},
        {"selectMapLabel", TEXT_SELECT_MAP_LABEL},
        {"aboutName", AboutNameAndVersion()},
        {"aboutMaker", TEXT_ABOUT_MAKER},
        {"aboutYear", TEXT_ABOUT_YEAR},
        {"aboutMail", std::string(TEXT_ABOUT_MAIL_LABEL) + SUPPORT_MAIL_ADDRESS},
        {"aboutMore", TEXT_ABOUT_MORE},
        {"aboutHide", TEXT_ABOUT_HIDE},
        {"aboutStory", TEXT_ABOUT_STORY},
        {"loadError", MSG_LOAD_ERROR},
        {"saveError", MSG_SAVE_ERROR},
    };
    for (const auto& [pszName, strText] : TEXTS)
        json.Key(pszName).String(strText);
    json.Key("congrats").Open('[');
    for (const char* pszLine : TEXT_CONGRATS_LINES)
        json.String(pszLine);
    json.Close(']').Close('}');
    json.Close('}');
    return Reply(json);
}

// Select Map's field read as every front end's dialog reads it: {"value": n}
// or {"error": the refusal's text}.
EMSCRIPTEN_KEEPALIVE const char* vd_parse_map_number(const char* pszText)
{
    int nMap = 0;
    const MapNumberCheck check = ParseMapNumber(pszText, SELECT_MAP_MIN, SELECT_MAP_MAX, nMap);
    CJson json;
    json.Open('{');
    if (check == MapNumberCheck::OK)
        json.Key("value").Number(nMap);
    else
        json.Key("error").String(check == MapNumberCheck::NOT_AN_INTEGER
                                     ? std::string(MSG_NOT_AN_INTEGER)
                                     : MapNumberRangeText(SELECT_MAP_MIN, SELECT_MAP_MAX));
    json.Close('}');
    return Reply(json);
}

// The solution file's write-back, as at the desktop's exit: the page has just
// put the stored file in place. Returns 1 when the file changed and is to be
// stored.
EMSCRIPTEN_KEEPALIVE int vd_write_back()
{
    if (!g_pBoard)
        return 0;
    {
        std::lock_guard<std::mutex> lock(g_pBoard->m_recordsLock);
        if (!g_pBoard->m_bRecordsDirty)
            return 0;
        g_unstoredRecordings = g_pBoard->m_recordings;
    }
    WriteBackSolutionFile(*g_pBoard);
    return 1;
}

// The browser would not store what the write-back wrote: the run keeps its
// recordings for the next one, and the stored file stays as it was.
EMSCRIPTEN_KEEPALIVE void vd_write_back_failed()
{
    std::lock_guard<std::mutex> lock(g_pBoard->m_recordsLock);
    // The solver may have recorded since; a map's latest recording stands.
    std::vector<CRecording>& recordings = g_pBoard->m_recordings;
    for (const CRecording& unstored : g_unstoredRecordings)
        if (std::none_of(recordings.begin(), recordings.end(),
                         [&](const CRecording& r) { return r.nMap == unstored.nMap; }))
            recordings.push_back(unstored);
    g_pBoard->m_bRecordsDirty = 1;
}

// A solution file brought in by the player: taken only when it is whole, and
// then filed record by record by the game's own policy. 0 when refused.
EMSCRIPTEN_KEEPALIVE int vd_import(const uint8_t* pData, int nLength)
{
    std::vector<CRecording> recordings;
    if (nLength < 0 || !ReadWholeRecords(pData, static_cast<size_t>(nLength), recordings))
        return 0;
    g_pBoard->FileRecordings(recordings);
    g_platform.CommandStateChanged();
    return 1;
}

// The benchmark: map nMap's whole search on one core, as the game loads it.
// Answers {"us": microseconds, "states": ..., "status": ...}.
EMSCRIPTEN_KEEPALIVE const char* vd_bench_search(int nMap)
{
    CBoard board;
    board.LoadMap(nMap);
    const CSolverInput input = TakeSolverInput(board);
    CSolverCommand command;
    command.store(SOLVER_CMD_RUN);
    const auto start = std::chrono::steady_clock::now();
    CSolverSearch search(input, CSolverVariant::OneCore());
    const ESearchEnd end = search.InitSolver() ? search.SearchPushes(command) : ESearchEnd::NO_MEMORY;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    CJson json;
    json.Open('{').Key("us").Number(static_cast<long long>(ms * 1000)).Key("states").Number(search.StateCount());
    json.Key("status").String(SolverStatusName(SolverStatusFor(end))).Close('}');
    return Reply(json);
}

} // extern "C"
