// The window with its threads running for real: the solver's thread beside the
// event loop, its queued command-state change, and the sound's own thread.
// The other window tests keep threads waiting for the test; these exist so that
// ThreadSanitizer sees the threads the player's game really runs.

#include "GuiHarness.h"
#include "session/CommandIds.h"
#include "solver/SolverStatus.h"

#include <QTest>

namespace {

// Records what the recording platform records, but starts threads and sounds
// beeps the way the game does.
class CLivePlatform : public CGuiPlatform {
public:
    void StartThread(std::function<void()> fn) override { CQtPlatform::StartThread(std::move(fn)); }
    void Beep(BeepTone tone) override
    {
        CGuiPlatform::Beep(tone);
        CQtPlatform::Beep(tone);
    }
};

using CLiveGame = CGameHarnessOn<CLivePlatform>;

bool SearchEnded(const CBoard& board)
{
    const int32_t nStatus = board.m_nSolverStatus.load();
    return nStatus != SOLVER_RUNNING && nStatus != SOLVER_STOPPED;
}

} // namespace

class LiveThreadsTest : public QObject {
    Q_OBJECT
private slots:
    void aFinishedSearchEnablesOneStepThroughTheEventLoop()
    {
        CLiveGame game;
        QAction* pOneStep = game.MenuAction(ID_OPTION_ONESTEP);
        QTRY_VERIFY_WITH_TIMEOUT(pOneStep->isEnabled(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!game.m_platform.Beeps().empty(), 5000);
        QCOMPARE(game.m_platform.Beeps().front(), BEEP_OK);

        // The record the solver thread wrote is the one the demonstration plays.
        game.m_pFrame->ExecuteCommand(ID_OPTION_ONESTEP);
        QCOMPARE(game.m_board.m_nDemoStep, 1);
    }

    void mapChangesWhileSearchesRun()
    {
        // Each change stops the running search and waits for it before the next
        // load refills what it reads; keys and clicks go on meanwhile.
        CLiveGame game;
        for (int nMap : {20, 6, 9, 92, 2, 20}) {
            game.LoadCatalogueMap(nMap);
            game.Key(Qt::Key_Left);
            game.Key(Qt::Key_Up);
            QTest::qWait(1);
            game.m_pFrame->ExecuteCommand(ID_OPTION_NEXTMAP);
            game.Key(Qt::Key_Right);
        }
        QTRY_VERIFY_WITH_TIMEOUT(SearchEnded(game.m_board), 60000);
        QCOMPARE(game.m_board.m_nMap, 21);
    }
};

QTEST_MAIN(LiveThreadsTest)
#include "LiveThreadsTest.moc"
