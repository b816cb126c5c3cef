#pragma once
// The session's own helper, for its sources only.

#include "session/CGameSession.h"

#include <utility>
#include <vector>

// One input being handled: its results collect here, and at its end a change
// of any command's state is added as a result of its own. Inputs can nest (a
// key release that arrives while a message box of the demonstration shows),
// so each keeps its own list.
class CGameSession::CInputScope {
public:
    explicit CInputScope(CGameSession& session)
        : m_session(session), m_pOuter(session.m_pResults), m_before(session.CommandStates())
    {
        m_session.m_pResults = &m_results;
    }
    ~CInputScope() { m_session.m_pResults = m_pOuter; }
    CInputScope(const CInputScope&) = delete;
    CInputScope& operator=(const CInputScope&) = delete;

    CSessionResults Finish()
    {
        if (m_session.CommandStates() != m_before)
            m_results.push_back(CSessionResult::CommandsChanged());
        return std::move(m_results);
    }

private:
    CGameSession& m_session;
    CSessionResults* m_pOuter;
    std::vector<CCommandState> m_before;
    CSessionResults m_results;
};
