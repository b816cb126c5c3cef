#pragma once
// The game session: everything the player can do with the board, whatever
// front end shows it. It owns the rules above the board's own: which key
// steps where, what each move result shows, the map changes (Select Map,
// Prior Map, Next Map, the next map after a completed level) with their
// search for a loadable map, the demonstration's reset, the commands with
// their enable and check rules, and the held-key rule after a map change.
//
// A front end turns its events into session input and acts on the results it
// gets back, in their order: it draws, shows boxes and opens dialogs, and
// nothing else. A dialog the session asks for is answered by an input of its
// own (INPUT_CONGRATS_CLOSED, INPUT_SELECT_MAP_*); until then the session
// ignores key presses, clicks and commands, so a front end that cannot block
// may show the dialog and return at once.
//
// The walk of a click and the demonstration pause through the platform's
// Sleep, and the board draws straight into its window, while the input is
// being handled; the solver thread and the records lock stay the board's.

#include "session/HeldKeys.h"
#include "session/SessionTypes.h"

#include <cstdint>
#include <span>

class CBoard;

class CGameSession {
public:
    explicit CGameSession(CBoard& board);
    CGameSession(const CGameSession&) = delete;
    CGameSession& operator=(const CGameSession&) = delete;

    // Run once, when the front end's window exists: the board draws into
    // pView from now on, the board's map (1 after construction) is loaded,
    // the window is fitted and a solver starts.
    CSessionResults OnStartUp(IBoardWindow* pView);

    // Any input as data; the named forms below do the same.
    CSessionResults Input(const CSessionInput& input);
    CSessionResults OnKeyDown(int nKey, bool bAutoRepeat = false, uint64_t nTime = 0);
    CSessionResults OnKeyUp(int nKey, uint64_t nTime = 0);
    CSessionResults OnLButtonUp(int x, int y);
    // A command that is disabled now, or that the session does not know, does
    // nothing, like a greyed menu item.
    CSessionResults ExecuteCommand(int nID);
    CSessionResults OnCongratsClosed();
    CSessionResults OnSelectMapAnswered(int nMap);
    CSessionResults OnSelectMapCancelled();

    // The state of one command; m_bHandled false for a command that is not
    // the session's (About, Exit, the toolbar: the front end's own).
    CCommandState QueryCommand(int nID) const;
    // The commands the session answers, in the order of its table.
    static std::span<const int> Commands();

    // The dialog whose answer the session waits for.
    enum Waiting { WAIT_NONE, WAIT_CONGRATS, WAIT_SELECT_MAP };
    Waiting WaitingFor() const { return m_waiting; }

    CBoard& m_board;

    // ---- Commands (session/SessionCommands.cpp)
    void OnSelectMap();
    void OnUndo();
    void OnUpdateUndo(CCommandState& state) const;
    void OnPriorMap();
    void OnUpdatePriorMap(CCommandState& state) const;
    void OnNextMap();
    void OnUpdateNextMap(CCommandState& state) const;
    void OnPrompt();
    void OnUpdatePrompt(CCommandState& state) const;
    void OnOneStep();
    void OnUpdateOneStep(CCommandState& state) const;
    void OnHowTo();

    // ---- Map changes (session/SessionMaps.cpp)
    enum ChooseMode { CHOOSE_SELECT, CHOOSE_NEXT_AFTER_COMPLETION };
    void ChooseMap(ChooseMode mode);
    // Loads n, then n + nStep and so on while the board refuses and n has not
    // passed nLimit; fits and starts a solver when one loads, or says that no
    // map was found. Every map change ends here.
    void LoadFirstFrom(int n, int nStep, int nLimit);
    // Asks the front end to fit its window to the loaded map and draw it all,
    // and names the new title.
    void FitWindow();
    void StartSolver();

private:
    class CInputScope;

    void Add(CSessionResult result);
    void ShowMessage(const char* pszText, const char* pszCaption, MsgIcon icon);
    // What a step or a click answered: a message, the congratulation, or the
    // demonstration's reset.
    void OnMoveResult(uint8_t nResult, bool bByClick);
    // A push of the player's own or an Undo: the next One Step Solution
    // starts over from the map's start.
    void RestartDemonstration();
    // Every command's state, to tell whether an input changed any.
    std::vector<CCommandState> CommandStates() const;

    CSessionResults* m_pResults = nullptr; // where the input being handled collects its results
    Waiting m_waiting = WAIT_NONE;
    CHeldKeys m_heldKeys; // repeats of a key held through a map change are dropped
};
