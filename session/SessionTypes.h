#pragma once
// What a front end hands the game session, and what it gets back: input as
// data, results as data. A front end that can block (a desktop window with
// modal dialogs) and one that cannot (a web page) drive the session alike:
// a result that opens a dialog is answered later by an input of its own.

#include "platform/Platform.h"

#include <cstdint>
#include <string>
#include <vector>

// The keys the game knows; the front end maps its own key codes onto these,
// and every other key onto KEY_OTHER, which walks nothing.
enum GameKey { KEY_OTHER, KEY_LEFT, KEY_UP, KEY_RIGHT, KEY_DOWN };

// The numbers Select Map accepts; the dialog refuses any other.
constexpr int SELECT_MAP_MIN = 0;
constexpr int SELECT_MAP_MAX = 9999;

enum SessionInputKind {
    INPUT_KEY_DOWN,             // m_nKey, m_bAutoRepeat, m_nTime
    INPUT_KEY_UP,               // m_nKey, m_nTime: a release anywhere in the game
    INPUT_CLICK,                // m_nX, m_nY: a left-button release over the view, in view pixels
    INPUT_COMMAND,              // m_nID
    INPUT_CONGRATS_CLOSED,      // the congratulation window went away
    INPUT_SELECT_MAP_ANSWERED,  // m_nMap: Select Map ended with OK and this number
    INPUT_SELECT_MAP_CANCELLED, // Select Map ended any other way
};

struct CSessionInput {
    SessionInputKind m_kind = INPUT_KEY_DOWN;
    int m_nKey = KEY_OTHER; // a GameKey
    bool m_bAutoRepeat = false;
    uint64_t m_nTime = 0; // the desktop's time of a key event in milliseconds, 0 when unknown
    int m_nX = 0;
    int m_nY = 0;
    int m_nID = 0;
    int m_nMap = 0;

    static CSessionInput KeyDown(int nKey, bool bAutoRepeat = false, uint64_t nTime = 0);
    static CSessionInput KeyUp(int nKey, uint64_t nTime = 0);
    static CSessionInput Click(int x, int y);
    static CSessionInput Command(int nID);
    static CSessionInput CongratsClosed();
    static CSessionInput SelectMapAnswered(int nMap);
    static CSessionInput SelectMapCancelled();
};

enum SessionResultKind {
    RESULT_MESSAGE,         // a box with m_strText, m_strCaption, m_icon and an OK button; nothing waits for it
    RESULT_OPEN_CONGRATS,   // the congratulation window; answer with INPUT_CONGRATS_CLOSED
    RESULT_OPEN_SELECT_MAP, // the Select Map dialog showing m_nMap; answer with INPUT_SELECT_MAP_*
    // Size the window to a view of m_nWidth x m_nHeight pixels, then have the
    // board draw itself whole (CBoard::DrawAll). The drawing is also what
    // finds the keeper on the new map: a front end must not skip it.
    RESULT_FIT_WINDOW,
    RESULT_TITLE_CHANGED,    // the window's title is now m_strText
    RESULT_COMMANDS_CHANGED, // some command's enable or check state changed: query them again
    RESULT_OPEN_HOWTO,       // open the how-to page
};

struct CSessionResult {
    SessionResultKind m_kind = RESULT_MESSAGE;
    std::string m_strText;
    std::string m_strCaption;
    MsgIcon m_icon = MSGICON_INFORMATION;
    int m_nMap = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;

    bool operator==(const CSessionResult&) const = default;

    static CSessionResult Message(const std::string& strText, const std::string& strCaption, MsgIcon icon);
    static CSessionResult OpenCongrats();
    static CSessionResult OpenSelectMap(int nMap);
    static CSessionResult FitWindow(int nWidth, int nHeight);
    static CSessionResult TitleChanged(const std::string& strTitle);
    static CSessionResult CommandsChanged();
    static CSessionResult OpenHowTo();
};

// In the order the front end is to act on them.
using CSessionResults = std::vector<CSessionResult>;

// A command's state as a menu item or a toolbar button shows it.
struct CCommandState {
    bool m_bHandled = false;  // the session knows the command
    bool m_bEnabled = false;  // a command nobody handles stays disabled
    bool m_bCheckSet = false; // the command has a check mark to show
    bool m_bChecked = false;

    bool operator==(const CCommandState&) const = default;
};
