/*
 * Builds the records that pass between a front end and the session, inputs one way and results the
 * other. A factory sets the kind and the fields that go with it. CGameSession::Input switches on
 * that kind and reads those same fields, so a change to an input factory must be matched there.
 */
#include "session/SessionTypes.h"

CSessionInput CSessionInput::KeyDown(int nKey, bool bAutoRepeat, uint64_t nTime)
{
    CSessionInput input;
    input.m_kind = INPUT_KEY_DOWN;
    input.m_nKey = nKey;
    input.m_bAutoRepeat = bAutoRepeat;
    input.m_nTime = nTime;
    return input;
}

// The time matters to CHeldKeys: after a release at 500, a press of the same key at 500 counts as
// a repeat, while one at 501 is new unless marked as a repeat. Time 0 never matches.
CSessionInput CSessionInput::KeyUp(int nKey, uint64_t nTime)
{
    CSessionInput input;
    input.m_kind = INPUT_KEY_UP;
    input.m_nKey = nKey;
    input.m_nTime = nTime;
    return input;
}

CSessionInput CSessionInput::Click(int x, int y)
{
    CSessionInput input;
    input.m_kind = INPUT_CLICK;
    input.m_nX = x;
    input.m_nY = y;
    return input;
}

CSessionInput CSessionInput::Command(int nID)
{
    CSessionInput input;
    input.m_kind = INPUT_COMMAND;
    input.m_nID = nID;
    return input;
}

CSessionInput CSessionInput::CongratsClosed()
{
    CSessionInput input;
    input.m_kind = INPUT_CONGRATS_CLOSED;
    return input;
}

// The number is not checked here; OnSelectMapAnswered tests its range.
CSessionInput CSessionInput::SelectMapAnswered(int nMap)
{
    CSessionInput input;
    input.m_kind = INPUT_SELECT_MAP_ANSWERED;
    input.m_nMap = nMap;
    return input;
}

CSessionInput CSessionInput::SelectMapCancelled()
{
    CSessionInput input;
    input.m_kind = INPUT_SELECT_MAP_CANCELLED;
    return input;
}

namespace {

CSessionResult ResultOf(SessionResultKind kind)
{
    CSessionResult result;
    result.m_kind = kind;
    return result;
}

} // namespace

// ShowMessage passes plain char pointers that become strings here, so neither may be null.
CSessionResult CSessionResult::Message(const std::string& strText, const std::string& strCaption, MsgIcon icon)
{
    CSessionResult result = ResultOf(RESULT_MESSAGE);
    result.m_strText = strText;
    result.m_strCaption = strCaption;
    result.m_icon = icon;
    return result;
}

CSessionResult CSessionResult::OpenCongrats()
{
    return ResultOf(RESULT_OPEN_CONGRATS);
}

CSessionResult CSessionResult::OpenSelectMap(int nMap)
{
    CSessionResult result = ResultOf(RESULT_OPEN_SELECT_MAP);
    result.m_nMap = nMap;
    return result;
}

CSessionResult CSessionResult::FitWindow(int nWidth, int nHeight)
{
    CSessionResult result = ResultOf(RESULT_FIT_WINDOW);
    result.m_nWidth = nWidth;
    result.m_nHeight = nHeight;
    return result;
}

// The title travels in m_strText, as a message's text does, so m_kind must be read first.
CSessionResult CSessionResult::TitleChanged(const std::string& strTitle)
{
    CSessionResult result = ResultOf(RESULT_TITLE_CHANGED);
    result.m_strText = strTitle;
    return result;
}

// Carries no states; the receiver has to ask QueryCommand for them.
CSessionResult CSessionResult::CommandsChanged()
{
    return ResultOf(RESULT_COMMANDS_CHANGED);
}

CSessionResult CSessionResult::OpenHowTo()
{
    return ResultOf(RESULT_OPEN_HOWTO);
}
