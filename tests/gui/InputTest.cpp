// Arrow keys and clicks on the board view, and how the view answers each
// move result: silence, a message, or the congratulation and the next map.

#include "GuiHarness.h"

#include "app/dialogs/CSelectMapDlg.h"
#include "render/WindowGeometry.h"
#include "session/CommandIds.h"

#include <thread>

namespace {

const std::string DEAD = "Please do not do like this,\notherwise it can not be moved out!";
const std::string BLOCKED = "OOPS, something there,\r\n\r\ncan not move to there!";
const std::string WALL = "OOPS,that is wall.\r\n\r\ncan not go inside the wall!";
const std::string OUTSIDE = "Are you silly?\r\n\r\ncan not go outside the wall!";

// A room for the messages. The keeper stands on (3, 2) with a box on its
// right, which goes onto open floor at (5, 2) and from there only onto the
// dead floor at (6, 2) beside the right wall. The box above the keeper is up
// against the wall. (6, 5) is cut off behind two boxes; (0, 0) is outside.
const std::vector<std::string> ROOM = {
    "-+++++++", "+  #   +", "+  ^#  +", "+ #    +", "+ # . #+", "+    # +", "++++++++",
};

// One push from done: the keeper pushes the last box right onto its target.
const std::vector<std::string> ALMOST_DONE = {
    "++++++",
    "+^#.@+",
    "++++++",
};

// One push from done, upwards: the Up that finishes it may still be held
// when the next map comes up.
const std::vector<std::string> ALMOST_DONE_UP = {
    "+++", "+.+", "+#+", "+^+", "+++",
};

// A key event at a given desktop time (milliseconds).
void SendKey(QObject* pTo, QEvent::Type type, Qt::Key key, bool bAutoRepeat, quint64 nTime)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), bAutoRepeat);
    event.setTimestamp(nTime);
    QCoreApplication::sendEvent(pTo, &event);
}

// A key press the desktop makes by itself while the key is held.
void SendRepeat(QWidget* pView, Qt::Key key)
{
    SendKey(pView, QEvent::KeyPress, key, true, 0);
}

} // namespace

class InputTest : public QObject {
    Q_OBJECT

    // The view's area as the window shows it now: the screen's copy of the
    // top-level window, which only a real paint brings up to date.
    static QImage OnScreen(CGameHarness& game)
    {
        const QPoint origin = game.m_pView->mapTo(game.m_pFrame, QPoint(0, 0));
        return game.m_pFrame->screen()
            ->grabWindow(game.m_pFrame->winId(), origin.x(), origin.y(), game.m_pView->width(), game.m_pView->height())
            .toImage();
    }

    static void ExpectMessage(CGameHarness& game, const std::string& text, MsgIcon icon)
    {
        QCOMPARE(game.m_platform.m_messages.size(), size_t(1));
        const CShownMessage& m = game.m_platform.m_messages[0];
        QCOMPARE(m.text, text);
        QCOMPARE(m.caption, std::string("ERROR"));
        QCOMPARE(m.icon, icon);
        QCOMPARE(m.pOwner, static_cast<IWindow*>(game.m_pView));
    }

private slots:
    void arrowKeysStepAndPush()
    {
        CGameHarness game; // map 1: keeper on (4, 4), a wall on its right
        game.m_board.m_nDemoStep = 4;

        game.Key(Qt::Key_Right); // into the wall: nothing at all
        QCOMPARE(int(game.m_board.m_nKeeperX), 4);
        QVERIFY(game.m_platform.m_messages.empty());
        QCOMPARE(game.m_board.m_nDemoStep, 4);

        game.Key(Qt::Key_Up, Qt::ControlModifier); // Ctrl and Shift are not looked at
        QCOMPARE(int(game.m_board.m_nKeeperY), 3);
        QCOMPARE(game.m_board.m_nDemoStep, 4); // a plain step keeps the demonstration
        game.Key(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(int(game.m_board.m_nKeeperY), 4);

        game.Key(Qt::Key_Down); // pushes the box onto the target below
        QCOMPARE(int(game.m_board.m_nKeeperY), 5);
        QCOMPARE(game.m_board.m_objects[4][6], CELL_BOX);
        QCOMPARE(game.m_board.m_nDemoStep, 0);
        QVERIFY(game.MenuAction(ID_EDIT_UNDO)->isEnabled());

        game.Key(Qt::Key_A); // not an arrow
        game.Key(Qt::Key_Space);
        QCOMPARE(int(game.m_board.m_nKeeperY), 5);
        QVERIFY(game.m_platform.m_messages.empty());
    }

    // A step is drawn the moment it is made, straight through to the screen:
    // before the key's handling returns to the event loop, the window's own
    // pixels (what the platform was handed, not a fresh rendering) show it.
    void aStepShowsAtOnce()
    {
        CGameHarness game;
        QVERIFY(QTest::qWaitForWindowExposed(game.m_pFrame));
        QCoreApplication::processEvents(); // whatever was still to be painted
        const QPoint up = game.CellCentre(4, 3);
        const QImage before = OnScreen(game);
        game.Key(Qt::Key_Up);
        const QImage after = OnScreen(game);
        QVERIFY(before.pixel(up) != after.pixel(up));
        // The board's own picture and the screen agree cell for cell.
        const CBitmap& bmp = game.m_board.m_bmpBoard;
        for (QPoint p : {up, game.CellCentre(4, 4), QPoint(5, 5)})
            QCOMPARE(after.pixel(p) | 0xff000000u, bmp.m_pixels[p.y() * bmp.m_nWidth + p.x()] | 0xff000000u);
    }

    void theGuardRefusesAPushOntoADeadSquare()
    {
        CGameHarness game;
        game.LoadRows(ROOM, 7);
        QCOMPARE(game.m_board.m_floor[6][2], CELL_DEAD); // marked at load
        game.Key(Qt::Key_Right);
        QVERIFY(game.m_platform.m_messages.empty());
        QCOMPARE(game.m_board.m_objects[5][2], CELL_BOX);

        game.Key(Qt::Key_Right);
        ExpectMessage(game, DEAD, MSGICON_INFORMATION);
        QCOMPARE(game.m_board.m_objects[5][2], CELL_BOX);

        // With the guard off the same push goes through.
        game.m_platform.m_messages.clear();
        game.m_pFrame->ExecuteCommand(ID_OPTION_PROMPT);
        game.Key(Qt::Key_Right);
        QVERIFY(game.m_platform.m_messages.empty());
        QCOMPARE(game.m_board.m_objects[6][2], CELL_BOX);
    }

    void clickResults_data()
    {
        QTest::addColumn<int>("x"); // a map cell, or view pixels when px >= 0
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("px");
        QTest::addColumn<int>("py");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("steps");
        QTest::newRow("wall") << 0 << 2 << -1 << -1 << QString::fromStdString(WALL) << 0;
        // ROOM is 8 x 7 in a 10 x 8 view: a column on the left, the bottom row
        // and the right columns are margin.
        QTest::newRow("left margin") << 0 << 0 << 10 << 100 << QString::fromStdString(OUTSIDE) << 0;
        QTest::newRow("bottom margin") << 0 << 0 << 100 << 7 * 30 + 5 << QString::fromStdString(OUTSIDE) << 0;
        QTest::newRow("first pixel right of the map")
            << 0 << 0 << 9 * 30 << 100 << QString::fromStdString(OUTSIDE) << 0;
        QTest::newRow("a walk") << 1 << 5 << -1 << -1 << QString() << 5;
        QTest::newRow("box against the wall") << 3 << 1 << -1 << -1 << QString::fromStdString(BLOCKED) << 1;
    }
    void clickResults()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, px);
        QFETCH(int, py);
        QFETCH(QString, message);
        QFETCH(int, steps);
        CGameHarness game;
        game.LoadRows(ROOM, 7);
        game.Click(px >= 0 ? QPoint(px, py) : game.CellCentre(x, y));
        if (message.isEmpty()) {
            QVERIFY(game.m_platform.m_messages.empty());
        } else {
            ExpectMessage(game, message.toStdString(),
                          message.startsWith("Please") ? MSGICON_INFORMATION : MSGICON_EXCLAMATION);
        }
        // Each step of a walk pauses 50 ms; here the pauses are only counted.
        QCOMPARE(game.m_platform.m_sleeps, std::vector<int>(size_t(steps), 50));
    }

    void aClickPushesTheBoxItLandsOn()
    {
        CGameHarness game;
        game.LoadRows(ROOM, 7);
        game.m_board.m_nDemoStep = 2;
        game.Click(game.CellCentre(4, 2)); // the box right of the keeper
        QCOMPARE(game.m_board.m_objects[5][2], CELL_BOX);
        QCOMPARE(int(game.m_board.m_nKeeperX), 4);
        QCOMPARE(game.m_board.m_nDemoStep, 0);
        QVERIFY(game.m_platform.m_messages.empty());
        QVERIFY(game.ToolAction(ID_EDIT_UNDO)->isEnabled());
    }

    void aClickOntoADeadSquareShowsTheGuard()
    {
        CGameHarness game;
        game.LoadRows(ROOM, 7);
        game.Key(Qt::Key_Right);           // box to (5, 2)
        game.Click(game.CellCentre(5, 2)); // the last push would end on dead (6, 2)
        ExpectMessage(game, DEAD, MSGICON_INFORMATION);
        QCOMPARE(game.m_board.m_objects[5][2], CELL_BOX);
    }

    // A search that ends while the keeper walks is heard then, not once the
    // walk is over and the window gets back to its event loop.
    void theSolversBeepSoundsDuringAWalk()
    {
        CGameHarness game;
        game.m_pFrame->ExecuteCommand(ID_OPTION_NEXTMAP); // map 2: keeper on (3, 1)
        std::function<void()> search = game.m_platform.LastThread();
        QVERIFY(search);
        // The whole search runs in the walk's first pause; every pause notes
        // how many beeps have sounded by its end.
        std::vector<size_t> beepsAtPause;
        game.m_platform.m_onSleep = [&](int) {
            if (search) {
                std::thread(search).join();
                search = nullptr;
            }
            beepsAtPause.push_back(game.m_platform.Beeps().size());
        };
        game.Click(game.CellCentre(1, 3)); // four steps over dead floor
        QCOMPARE(int(game.m_board.m_nKeeperY), 3);
        QCOMPARE(beepsAtPause, std::vector<size_t>(4, 1));
        QCOMPARE(game.m_platform.Beeps(), std::vector<BeepTone>{BEEP_OK});
    }

    void onlyTheLeftButtonClicks()
    {
        CGameHarness game;
        game.Click(game.CellCentre(0, 3), Qt::RightButton); // a wall
        game.Click(game.CellCentre(4, 3), Qt::MiddleButton);
        QVERIFY(game.m_platform.m_messages.empty());
        QCOMPARE(int(game.m_board.m_nKeeperY), 4);
    }

    // Completing a level shows the congratulation and loads the next map;
    // after the last map comes the first.
    void completionLeadsToTheNextMap_data()
    {
        QTest::addColumn<int>("map");
        QTest::addColumn<int>("next");
        QTest::addColumn<bool>("byClick");
        QTest::newRow("map 5 by click") << 5 << 6 << true;
        QTest::newRow("map 134 by key") << 134 << 1 << false;
    }
    void completionLeadsToTheNextMap()
    {
        QFETCH(int, map);
        QFETCH(int, next);
        QFETCH(bool, byClick);
        CGameHarness game;
        game.LoadRows(ALMOST_DONE, map);
        const size_t nThreads = game.m_platform.ThreadCount();
        int nMapDuringCongrats = -1;
        CModalWatcher dialogs([&](QDialog*) { nMapDuringCongrats = game.m_board.m_nMap; });

        if (byClick)
            game.Click(game.CellCentre(2, 1));
        else
            game.Key(Qt::Key_Right);

        QCOMPARE(dialogs.m_seen, QStringList{"CCongratsDlg"});
        QCOMPARE(nMapDuringCongrats, map); // the dialog comes before the load
        QCOMPARE(game.m_board.m_nMap, next);
        QCOMPARE(game.m_pFrame->windowTitle(), QStringLiteral("Voskel Dorrin - Map %1/134").arg(next));
        const CSize view = ViewPixelSize(game.m_board);
        QCOMPARE(game.m_pView->size(), QSize(view.cx, view.cy));
        QCOMPARE(game.m_platform.ThreadCount(), nThreads + 1);
        QVERIFY(game.m_platform.m_messages.empty());
        QVERIFY(!game.MenuAction(ID_EDIT_UNDO)->isEnabled());
        // The keys come back to the board, with or without a window manager
        // to hand the focus back.
        QTRY_VERIFY(game.m_pFrame->isActiveWindow());
        QVERIFY(game.m_pView->hasFocus());
    }

    // An arrow held down through a map change walks nothing on the new map:
    // its repeats are dropped until it is pressed again. A fresh press works
    // at once. Here through the two changes that open a window meanwhile; the
    // session's own tests take every kind of change.
    void aKeyHeldThroughAMapChangeDoesNotWalk_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("key"); // held, and free to walk on the next map
        QTest::newRow("completed level, wrapping") << "complete" << 1 << int(Qt::Key_Up);
        QTest::newRow("Select Map") << "select" << 1 << int(Qt::Key_Up);
    }
    void aKeyHeldThroughAMapChangeDoesNotWalk()
    {
        QFETCH(QString, change);
        QFETCH(int, next);
        QFETCH(int, key);
        CGameHarness game;
        CModalWatcher dialogs([](QDialog* pDlg) {
            if (auto* pSelect = qobject_cast<CSelectMapDlg*>(pDlg)) {
                pSelect->m_nMap = 1;
                pSelect->done(QDialog::Accepted);
            }
        });
        if (change == "complete") {
            game.LoadRows(ALMOST_DONE_UP, MAP_COUNT);
            game.Key(Qt::Key_Up); // the last push; the key stays down
        } else {
            game.LoadCatalogueMap(3);
            game.m_pFrame->ExecuteCommand(ID_GAME_SELECTMAP);
        }
        QCOMPARE(game.m_board.m_nMap, next);
        const int nX = game.m_board.m_nKeeperX;
        const int nY = game.m_board.m_nKeeperY;

        for (int i = 0; i < 3; ++i)
            SendRepeat(game.m_pView, Qt::Key(key));
        // A repeat that Qt took for a release and a fresh press: the pair
        // has one time. The release may go to another window, such as the
        // congratulation window while it still shows.
        SendKey(game.m_pFrame->m_wndToolBar, QEvent::KeyRelease, Qt::Key(key), false, 5000);
        SendKey(game.m_pView, QEvent::KeyPress, Qt::Key(key), false, 5000);
        QCOMPARE(int(game.m_board.m_nKeeperX), nX);
        QCOMPARE(int(game.m_board.m_nKeeperY), nY);

        // Let go and pressed again: one step.
        SendKey(game.m_pView, QEvent::KeyRelease, Qt::Key(key), false, 6000);
        SendKey(game.m_pView, QEvent::KeyPress, Qt::Key(key), false, 6200);
        const int nDx = key == Qt::Key_Left ? -1 : 0;
        const int nDy = key == Qt::Key_Up ? -1 : 0;
        QCOMPARE(int(game.m_board.m_nKeeperX), nX + nDx);
        QCOMPARE(int(game.m_board.m_nKeeperY), nY + nDy);
        QVERIFY(game.m_platform.m_messages.empty());
    }

    // Only the keys held from before are stale: a key pressed after the change
    // repeats as usual, and another key works at its first press.
    void keysPressedAfterAChangeRepeat()
    {
        CGameHarness game;
        SendRepeat(game.m_pView, Qt::Key_Up); // before any change a repeat is a step
        QCOMPARE(int(game.m_board.m_nKeeperY), 3);
        SendRepeat(game.m_pView, Qt::Key_Down);
        QCOMPARE(int(game.m_board.m_nKeeperY), 4);

        game.m_pFrame->ExecuteCommand(ID_OPTION_NEXTMAP); // map 2: the keeper on (3, 1)
        QCOMPARE(game.m_board.m_nMap, 2);
        SendRepeat(game.m_pView, Qt::Key_Down); // held from map 1
        QCOMPARE(int(game.m_board.m_nKeeperY), 1);
        QTest::keyPress(game.m_pView, Qt::Key_Left);
        SendRepeat(game.m_pView, Qt::Key_Left);
        QCOMPARE(int(game.m_board.m_nKeeperX), 1);
        SendRepeat(game.m_pView, Qt::Key_Down); // still the one held from before
        QCOMPARE(int(game.m_board.m_nKeeperY), 1);
    }
};

QTEST_MAIN(InputTest)
#include "InputTest.moc"
