// Every command of the menu and the toolbar: what it does, and when it is
// enabled or checked, on the menu item and the toolbar button alike.

#include "GuiHarness.h"

#include "app/HowTo.h"
#include "app/dialogs/CSelectMapDlg.h"
#include "session/CommandIds.h"

#include <thread>

namespace {

// Enabled and checked as the menu item shows them; the toolbar button, where
// there is one, must show the same.
struct CShownState {
    bool bEnabled;
    bool bChecked;
    bool operator==(const CShownState&) const = default;
};

// The map 1 cells that the first push (Down) changes: the box at (4, 5)
// goes onto the target at (4, 6).
constexpr int BOX_X = 4, BOX_Y = 5;

} // namespace

class CommandsTest : public QObject {
    Q_OBJECT

    static QString Describe(CGameHarness& game, int nID)
    {
        QAction* pMenu = game.MenuAction(nID);
        QAction* pTool = game.ToolAction(nID);
        QString text =
            QStringLiteral("menu %1%2").arg(pMenu->isEnabled() ? "on" : "off").arg(pMenu->isChecked() ? "+check" : "");
        if (pTool)
            text += QStringLiteral(" tool %1%2")
                        .arg(pTool->isEnabled() ? "on" : "off")
                        .arg(pTool->isChecked() ? "+check" : "");
        return text;
    }
    // "on", "off", "on+check": the state the menu and the toolbar must show.
    static QString Expect(CGameHarness& game, int nID, bool bEnabled, bool bChecked = false)
    {
        const QString state = QString(bEnabled ? "on" : "off") + (bChecked ? "+check" : "");
        QString text = QStringLiteral("menu ") + state;
        if (game.ToolAction(nID))
            text += QStringLiteral(" tool ") + state;
        return text;
    }

private slots:
    // The rules on the first map and the last, before and after a push, after
    // Prompt and after Undo, on the menu and the toolbar alike.
    void enableAndCheckRules_data()
    {
        QTest::addColumn<int>("map");
        QTest::newRow("map 1") << 1;
        QTest::newRow("map 134") << 134;
    }
    void enableAndCheckRules()
    {
        QFETCH(int, map);
        CGameHarness game;
        if (map != 1)
            game.LoadCatalogueMap(map);
        auto check = [&](int nID, bool bEnabled, bool bChecked = false) {
            return Describe(game, nID) == Expect(game, nID, bEnabled, bChecked);
        };
        auto checkFixedRules = [&] {
            for (int nID : {ID_GAME_SELECTMAP, ID_APP_EXIT, ID_HELP_HOWTO, ID_APP_ABOUT})
                QVERIFY2(check(nID, true), qPrintable(QString::number(nID)));
            QVERIFY(check(ID_VIEW_TOOLBAR, true, true));
            QVERIFY(check(ID_OPTION_PRIORMAP, map > 1));
            QVERIFY(check(ID_OPTION_NEXTMAP, map < 134));
            QVERIFY(check(ID_OPTION_ONESTEP, false)); // no map has a record here
        };

        checkFixedRules();
        QVERIFY(check(ID_EDIT_UNDO, false));
        QVERIFY(check(ID_OPTION_PROMPT, true, true));

        // A push makes Undo available, on the menu and the toolbar at once. The
        // push is made in a corridor laid under the same map number, so that it
        // stands on no catalogue map's layout and leaves the map unfinished.
        game.LoadRows({"++++++", "+^# .+", "++++++"}, map);
        QVERIFY(check(ID_EDIT_UNDO, false));
        game.Key(Qt::Key_Right);
        QCOMPARE(game.m_board.m_objects[3][1], CELL_BOX);
        QVERIFY(check(ID_EDIT_UNDO, true));

        game.m_pFrame->ExecuteCommand(ID_OPTION_PROMPT);
        QVERIFY(check(ID_OPTION_PROMPT, true, false));
        checkFixedRules();
        game.m_pFrame->ExecuteCommand(ID_OPTION_PROMPT);
        QVERIFY(check(ID_OPTION_PROMPT, true, true));
    }

    void undoTakesThePushBackAndResetsTheDemonstration()
    {
        CGameHarness game;
        game.Key(Qt::Key_Down);
        QCOMPARE(game.m_board.m_objects[BOX_X][BOX_Y + 1], CELL_BOX);
        QVERIFY(game.MenuAction(ID_EDIT_UNDO)->isEnabled());
        QVERIFY(game.ToolAction(ID_EDIT_UNDO)->isEnabled());

        game.m_board.m_nDemoStep = 3;
        game.ToolAction(ID_EDIT_UNDO)->trigger();
        QCOMPARE(game.m_board.m_objects[BOX_X][BOX_Y], CELL_BOX);
        QCOMPARE(game.m_board.m_objects[BOX_X][BOX_Y + 1], char(0));
        QCOMPARE(game.m_board.m_nDemoStep, 0);
        QVERIFY(!game.MenuAction(ID_EDIT_UNDO)->isEnabled());
        QVERIFY(!game.ToolAction(ID_EDIT_UNDO)->isEnabled());
    }

    // Both undo keys undo; the keys the menu shows for Prior Map and Next Map
    // do nothing, and nor do F6 and Shift+F6.
    void acceleratorKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("undoes");
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << true;
        QTest::newRow("Alt+Backspace") << int(Qt::Key_Backspace) << int(Qt::AltModifier) << true;
        QTest::newRow("Ctrl+R") << int(Qt::Key_R) << int(Qt::ControlModifier) << false;
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier) << false;
        QTest::newRow("F6") << int(Qt::Key_F6) << int(Qt::NoModifier) << false;
        QTest::newRow("Shift+F6") << int(Qt::Key_F6) << int(Qt::ShiftModifier) << false;
    }
    void acceleratorKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, undoes);
        CGameHarness game;
        game.LoadCatalogueMap(2); // both Prior Map and Next Map are enabled here
        CModalWatcher dialogs;
        const int nKeeperX = game.m_board.m_nKeeperX;
        game.Key(Qt::Key_Down); // map 2: the keeper pushes the box below it
        QVERIFY(game.m_board.CanUndo());

        game.Key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(game.m_board.m_nMap, 2);
        QCOMPARE(!game.m_board.CanUndo(), undoes);
        QCOMPARE(game.m_board.m_nKeeperX, nKeeperX);
        QVERIFY(game.m_platform.m_messages.empty());
        QVERIFY(dialogs.m_seen.isEmpty());
    }

    void keysForTheOtherCommands()
    {
        CGameHarness game;
        CModalWatcher dialogs;
        game.Key(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(game.m_board.m_bPromptOff, uint8_t(1));
        QVERIFY(!game.MenuAction(ID_OPTION_PROMPT)->isChecked());
        game.Key(Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(dialogs.m_seen, QStringList{"CSelectMapDlg"});
        // One Step Solution is disabled without a record, and so is its key.
        game.m_board.m_nDemoStep = 2;
        game.Key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(game.m_board.m_nDemoStep, 2);
        QVERIFY(game.m_platform.m_messages.empty());
    }

    void priorAndNextMap()
    {
        CGameHarness game;
        // Disabled on map 1: not even a direct command gets through.
        game.m_pFrame->ExecuteCommand(ID_OPTION_PRIORMAP);
        QCOMPARE(game.m_board.m_nMap, 1);

        const size_t nThreads = game.m_platform.ThreadCount();
        game.MenuAction(ID_OPTION_NEXTMAP)->trigger();
        QCOMPARE(game.m_board.m_nMap, 2);
        QCOMPARE(game.m_pFrame->windowTitle(), QStringLiteral("Voskel Dorrin - Map 2/134"));
        QCOMPARE(game.m_platform.ThreadCount(), nThreads + 1); // a search for the new map
        QVERIFY(game.ToolAction(ID_OPTION_PRIORMAP)->isEnabled());

        game.ToolAction(ID_OPTION_PRIORMAP)->trigger();
        QCOMPARE(game.m_board.m_nMap, 1);
        QCOMPARE(game.m_pFrame->windowTitle(), QStringLiteral("Voskel Dorrin - Map 1/134"));

        // The last map: Next Map is disabled and does not wrap round.
        game.LoadCatalogueMap(133);
        game.ToolAction(ID_OPTION_NEXTMAP)->trigger();
        QCOMPARE(game.m_board.m_nMap, 134);
        QVERIFY(!game.MenuAction(ID_OPTION_NEXTMAP)->isEnabled());
        QVERIFY(!game.ToolAction(ID_OPTION_NEXTMAP)->isEnabled());
        game.m_pFrame->ExecuteCommand(ID_OPTION_NEXTMAP);
        QCOMPARE(game.m_board.m_nMap, 134);
        QVERIFY(game.m_platform.m_messages.empty());
    }

    // Select Map opens on the current map; OK loads the first map from the
    // number entered, Cancel changes nothing. (Which numbers load which map is
    // the session's rule, tested with it.)
    void selectMap_data()
    {
        QTest::addColumn<int>("entered"); // -1: Cancel
        QTest::addColumn<int>("loaded");
        QTest::addColumn<bool>("message");
        QTest::newRow("5") << 5 << 5 << false;
        QTest::newRow("135") << 135 << 3 << true;
        QTest::newRow("Cancel") << -1 << 3 << false;
    }
    void selectMap()
    {
        QFETCH(int, entered);
        QFETCH(int, loaded);
        QFETCH(bool, message);
        CGameHarness game;
        game.LoadCatalogueMap(3);
        for (int i = 0; i < 3; ++i) // map 3: two steps, then a push onto the floor
            game.Key(Qt::Key_Right);
        QVERIFY(game.m_board.CanUndo());
        const size_t nThreads = game.m_platform.ThreadCount();

        int nShown = -1;
        CModalWatcher dialogs([&](QDialog* pDlg) {
            auto* pSelect = qobject_cast<CSelectMapDlg*>(pDlg);
            if (!pSelect)
                return;
            nShown = pSelect->m_nMap;
            if (entered >= 0) {
                pSelect->m_nMap = entered;
                pSelect->done(QDialog::Accepted);
            }
        });
        game.MenuAction(ID_GAME_SELECTMAP)->trigger();

        QCOMPARE(dialogs.m_seen, QStringList{"CSelectMapDlg"});
        QCOMPARE(nShown, 3);
        QCOMPARE(game.m_board.m_nMap, loaded);
        const bool bLoaded = entered >= 0 && !message;
        // A load starts afresh (the push is gone) and starts a search.
        QCOMPARE(!game.m_board.CanUndo(), bLoaded);
        QCOMPARE(game.m_platform.ThreadCount(), nThreads + (bLoaded ? 1 : 0));
        QCOMPARE(game.m_pFrame->windowTitle(), QStringLiteral("Voskel Dorrin - Map %1/134").arg(loaded));
        if (message) {
            QCOMPARE(game.m_platform.m_messages.size(), size_t(1));
            const CShownMessage& m = game.m_platform.m_messages[0];
            QCOMPARE(m.text, std::string("can not file the map you want."));
            QCOMPARE(m.caption, std::string("ERROR"));
            QCOMPARE(m.icon, MSGICON_EXCLAMATION);
            QCOMPARE(m.pOwner, static_cast<IWindow*>(game.m_pView));
        } else {
            QVERIFY(game.m_platform.m_messages.empty());
        }
    }

    // The guard's setting outlives every kind of map change.
    void promptHoldsAcrossMapChanges()
    {
        CGameHarness game;
        game.ToolAction(ID_OPTION_PROMPT)->trigger();
        QCOMPARE(game.m_board.m_bPromptOff, uint8_t(1));
        game.m_pFrame->ExecuteCommand(ID_OPTION_NEXTMAP);
        game.m_pFrame->ExecuteCommand(ID_OPTION_PRIORMAP);
        CModalWatcher dialogs([](QDialog* pDlg) {
            if (auto* pSelect = qobject_cast<CSelectMapDlg*>(pDlg)) {
                pSelect->m_nMap = 11;
                pSelect->done(QDialog::Accepted);
            }
        });
        game.m_pFrame->ExecuteCommand(ID_GAME_SELECTMAP);
        QCOMPARE(game.m_board.m_nMap, 11);
        QCOMPARE(game.m_board.m_bPromptOff, uint8_t(1));
        QVERIFY(!game.MenuAction(ID_OPTION_PROMPT)->isChecked());
        QVERIFY(!game.ToolAction(ID_OPTION_PROMPT)->isChecked());
    }

    // The solver files a record from its own thread; One Step Solution comes
    // alive through a queued call, without anything the player does.
    void oneStepFollowsTheSolverThread()
    {
        CGameHarness game;
        QVERIFY(!game.MenuAction(ID_OPTION_ONESTEP)->isEnabled());
        // What a search does with the list it found: file it, then tell.
        bool bFiled = false;
        std::thread solver([&] {
            CPushList list;
            list.push_back(std::make_unique<CPushEntry>(CPushEntry{4, 4, 4, 5}));
            bFiled = game.m_board.RecordSolverSolution(list, 1);
            if (bFiled)
                Platform().CommandStateChanged();
        });
        solver.join();
        QVERIFY(bFiled);
        // Nothing has reached the window yet: the change waits in the queue.
        QVERIFY(!game.MenuAction(ID_OPTION_ONESTEP)->isEnabled());
        QTRY_VERIFY(game.MenuAction(ID_OPTION_ONESTEP)->isEnabled());
        QVERIFY(game.ToolAction(ID_OPTION_ONESTEP)->isEnabled());
    }

    // The real search of map 1 on a thread of its own: its solution enables
    // One Step Solution while the window just waits; after leaving the map and
    // coming back, the load finds the record; the command then replays it.
    void oneStepFollowsARealSearchAndLaterLoads()
    {
        CGameHarness game;
        std::function<void()> search = game.m_platform.LastThread();
        QVERIFY(search);
        QVERIFY(!game.ToolAction(ID_OPTION_ONESTEP)->isEnabled());
        std::thread solver(search);
        QTRY_VERIFY_WITH_TIMEOUT(game.ToolAction(ID_OPTION_ONESTEP)->isEnabled(), 20000);
        solver.join();
        QVERIFY(game.MenuAction(ID_OPTION_ONESTEP)->isEnabled());

        game.m_pFrame->ExecuteCommand(ID_OPTION_NEXTMAP);
        QVERIFY(!game.MenuAction(ID_OPTION_ONESTEP)->isEnabled());
        game.m_pFrame->ExecuteCommand(ID_OPTION_PRIORMAP);
        QVERIFY(game.MenuAction(ID_OPTION_ONESTEP)->isEnabled());

        game.Key(Qt::Key_S, Qt::ControlModifier); // the first recorded push
        QVERIFY(game.m_board.CanUndo());
        QCOMPARE(game.m_board.m_nDemoStep, 1);
        QVERIFY(game.ToolAction(ID_EDIT_UNDO)->isEnabled());
        QVERIFY(!game.m_platform.m_sleeps.empty()); // paused, but only on paper
    }

    void aboutGoesToTheApplication()
    {
        CGameHarness game;
        CModalWatcher dialogs;
        game.MenuAction(ID_APP_ABOUT)->trigger();
        game.ToolAction(ID_APP_ABOUT)->trigger();
        QCOMPARE(dialogs.m_seen, (QStringList{"CAboutDlg", "CAboutDlg"}));
    }

    // The menu item, the button, F1 and Shift+F1 all open the how-to page.
    void howToAndHelpOpenThePage()
    {
        CGameHarness game;
        game.MenuAction(ID_HELP_HOWTO)->trigger();
        game.ToolAction(ID_HELP_HOWTO)->trigger();
        game.Key(Qt::Key_F1);
        game.Key(Qt::Key_F1, Qt::ShiftModifier);
        // Without the page in place the command stays silent.
        const size_t nExpected = HowToPagePath().isEmpty() ? 0 : 4;
        QCOMPARE(game.m_platform.m_urls.size(), nExpected);
        for (const std::string& url : game.m_platform.m_urls)
            QVERIFY(QString::fromStdString(url).endsWith(QStringLiteral("howto.html")));
    }

    void exitClosesTheWindow()
    {
        CGameHarness game;
        QVERIFY(game.m_pFrame->isVisible());
        game.MenuAction(ID_APP_EXIT)->trigger();
        QVERIFY(!game.m_pFrame->isVisible());
    }

    void toolBarCommandShowsAndHides()
    {
        CGameHarness game;
        game.MenuAction(ID_VIEW_TOOLBAR)->trigger();
        QVERIFY(game.m_pFrame->m_wndToolBar->isHidden());
        QVERIFY(!game.MenuAction(ID_VIEW_TOOLBAR)->isChecked());
        game.MenuAction(ID_VIEW_TOOLBAR)->trigger();
        QVERIFY(!game.m_pFrame->m_wndToolBar->isHidden());
        QVERIFY(game.MenuAction(ID_VIEW_TOOLBAR)->isChecked());
    }

    // The view answers first, then the frame, then the application; a number
    // nobody knows is disabled.
    void commandsAreRoutedViewFrameApplication()
    {
        CGameHarness game;
        CCmdUI state(0);
        QVERIFY(game.m_pView->OnCmdMsg(ID_EDIT_UNDO, &state));
        QVERIFY(!game.m_pView->OnCmdMsg(ID_VIEW_TOOLBAR, &state));
        QVERIFY(!game.m_pView->OnCmdMsg(ID_APP_ABOUT, &state));
        QVERIFY(game.m_app.OnCmdMsg(ID_APP_ABOUT, &state));
        QVERIFY(game.m_pFrame->QueryCommand(ID_APP_ABOUT).m_bEnabled);
        QVERIFY(game.m_pFrame->QueryCommand(ID_VIEW_TOOLBAR).m_bEnabled);
        QVERIFY(!game.m_pFrame->QueryCommand(ID_NEXT_PANE).m_bEnabled);
        QVERIFY(!game.m_pFrame->QueryCommand(ID_PREV_PANE).m_bEnabled);
    }
};

QTEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
