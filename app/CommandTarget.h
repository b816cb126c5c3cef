#pragma once
// Command routing. A command number goes to the board view first, then to the
// main frame, then to the application; the first that knows the number
// carries it out. The same road answers the question "is this command enabled,
// is it checked?" for the menu item and the toolbar button alike.

#include <span>

// What an enable/check query collects about one command.
class CCmdUI {
public:
    explicit CCmdUI(int nID) : m_nID(nID) {}
    void Enable(bool bOn = true) { m_bEnabled = bOn; }
    void SetCheck(bool bCheck = true)
    {
        m_bChecked = bCheck;
        m_bCheckSet = true;
    }

    int m_nID;
    bool m_bEnabled = false; // a command nobody handles stays disabled
    bool m_bChecked = false;
    bool m_bCheckSet = false; // the handler has a check mark to show
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    // pCmdUI null: carry out command nID. Otherwise fill pCmdUI with its state.
    // Returns whether this target (or one it passed the number to) handles nID.
    virtual bool OnCmdMsg(int nID, CCmdUI* pCmdUI) = 0;
};

// One row of a command table: the handler and, when the command is not always
// enabled, the update handler that tells its state.
template <class T> struct CCommandEntry {
    int nID;
    void (T::*pfnCommand)();
    void (T::*pfnUpdate)(CCmdUI*);
};

// Looks nID up in a command table and runs the row's handler. A row with a
// handler and no update handler is always enabled.
template <class T> bool DispatchCommand(T& target, std::span<const CCommandEntry<T>> table, int nID, CCmdUI* pCmdUI)
{
    for (const CCommandEntry<T>& entry : table) {
        if (entry.nID != nID)
            continue;
        if (pCmdUI) {
            if (entry.pfnUpdate)
                (target.*entry.pfnUpdate)(pCmdUI);
            else if (entry.pfnCommand)
                pCmdUI->Enable(true);
            else
                continue;
            return true;
        }
        if (!entry.pfnCommand)
            continue;
        (target.*entry.pfnCommand)();
        return true;
    }
    return false;
}
