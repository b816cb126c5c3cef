// The main window as built: the first window on map 1, the menu, the
// accelerator keys, the toolbar and the size the frame takes after a load.

#include "GuiHarness.h"

#include "app/StringTable.h"
#include "render/WindowGeometry.h"
#include "session/CommandIds.h"

#include <QLayout>
#include <QMouseEvent>
#include <QShortcut>
#include <QToolButton>

namespace {

// The tile a map cell should show, as the board's tile table has it.
int ExpectedTile(const CBoard& board, int x, int y)
{
    const char floor = board.m_floor[x][y];
    const char object = board.m_objects[x][y];
    if (floor == CELL_WALL)
        return TILE_WALL;
    if (floor == CELL_OUTSIDE)
        return TILE_OUTSIDE;
    const bool bTarget = floor == CELL_TARGET;
    if (object == CELL_BOX)
        return bTarget ? TILE_BOX_ON_TARGET : TILE_BOX;
    if (object == CELL_KEEPER)
        return bTarget ? TILE_KEEPER_ON_TARGET : TILE_KEEPER;
    return bTarget ? TILE_TARGET : TILE_FLOOR;
}

// The first view cell (c, r) whose pixels on the screen differ from tile n,
// or an empty string when all agree.
QString CompareCell(const QImage& shown, const QImage& strip, int c, int r, int nTile)
{
    const QImage cell = shown.copy(c * TILE_SIZE, r * TILE_SIZE, TILE_SIZE, TILE_SIZE);
    const QImage tile = strip.copy(nTile * TILE_SIZE, 0, TILE_SIZE, TILE_SIZE);
    if (cell.convertToFormat(QImage::Format_RGB32) == tile.convertToFormat(QImage::Format_RGB32))
        return QString();
    return QStringLiteral("view cell (%1, %2) is not tile %3").arg(c).arg(r).arg(nTile);
}

enum ToolBarPlace { TB_TOP, TB_HIDDEN, TB_LEFT, TB_RIGHT, TB_BOTTOM, TB_FLOATING };

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theFirstWindowShowsMap1()
    {
        CGameHarness game;
        QCOMPARE(game.m_pFrame->windowTitle(), QStringLiteral("Voskel Dorrin - Map 1/134"));
        QCOMPARE(game.m_board.m_nMap, 1);
        QCOMPARE(game.m_board.m_pView, static_cast<IBoardWindow*>(game.m_pView));
        QCOMPARE(game.m_pView->size(), QSize(300, 240));
        QVERIFY(game.m_pView->hasFocus());
        QCOMPARE(game.m_platform.ThreadCount(), size_t(1)); // the first search

        // Map 1 is 8 x 8 in a 10 x 8 view: an outside column on either side.
        const QImage shown = game.m_pView->grab().toImage();
        const std::vector<uint32_t> pixels = LoadTileStrip();
        const QImage strip(reinterpret_cast<const uchar*>(pixels.data()), TILE_COUNT * TILE_SIZE, TILE_SIZE,
                           QImage::Format_ARGB32);
        for (int r = 0; r < 8; ++r) {
            QCOMPARE(CompareCell(shown, strip, 0, r, TILE_OUTSIDE), QString());
            QCOMPARE(CompareCell(shown, strip, 9, r, TILE_OUTSIDE), QString());
            for (int x = 0; x < 8; ++x)
                QCOMPARE(CompareCell(shown, strip, x + 1, r, ExpectedTile(game.m_board, x, r)), QString());
        }
        QCOMPARE(CompareCell(shown, strip, 5, 4, TILE_KEEPER), QString()); // map cell (4, 4)
    }

    void theFrameCannotBeResizedOrMaximised()
    {
        CGameHarness game;
        QCOMPARE(game.m_pFrame->minimumSize(), game.m_pFrame->size());
        QCOMPARE(game.m_pFrame->maximumSize(), game.m_pFrame->size());
        const Qt::WindowFlags flags = game.m_pFrame->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!game.m_pFrame->windowIcon().isNull());
        QVERIFY(!game.m_pFrame->windowIcon().pixmap(16, 16).isNull());
        QVERIFY(!game.m_pFrame->windowIcon().pixmap(32, 32).isNull());
    }

    void theMenuIsMenu141()
    {
        CGameHarness game;
        // Popup title, then "id text" per item, "-" for a separator.
        const QStringList expected = {
            "&Game",
            "32772 Select &Map\tCtrl+M",
            "-",
            "57665 E&xit",
            "&Option",
            "57643 &Undo\tCtrl+Z",
            "32778 P&rior Map\tCtrl+R",
            "32779 Next M&ap\tCtrl+A",
            "-",
            "32775 &Prompt\tCtrl+P",
            "32773 One &Step Solution\tCtrl+S",
            "-",
            "59392 &Tool Bar",
            "&Help",
            "32786 &How to",
            "-",
            "57664 &About Voskel Dorrin",
        };
        QStringList shown;
        for (QAction* pPopup : game.m_pFrame->menuBar()->actions()) {
            QVERIFY(pPopup->menu());
            shown << pPopup->text();
            for (QAction* pItem : pPopup->menu()->actions()) {
                if (pItem->isSeparator())
                    shown << "-";
                else
                    shown << QString::number(pItem->property("commandId").toInt()) + " " + pItem->text();
                // The keys after the tab are labels only: no item carries a shortcut.
                QVERIFY(pItem->shortcut().isEmpty());
            }
        }
        QCOMPARE(shown, expected);
    }

    void theAcceleratorTableHasItsNineKeys()
    {
        CGameHarness game;
        QStringList shown;
        for (QShortcut* pShortcut : game.m_pFrame->findChildren<QShortcut*>())
            shown << pShortcut->key().toString() + " " + QString::number(pShortcut->property("commandId").toInt());
        shown.sort();
        QStringList expected = {"Ctrl+M 32772",   "Ctrl+P 32775", "Ctrl+S 32773",   "Alt+Backspace 57643", "F1 57670",
                                "Shift+F1 57669", "F6 57680",     "Shift+F6 57681", "Ctrl+Z 57643"};
        expected.sort();
        QCOMPARE(shown, expected);
    }

    void theToolBarIsToolBar128()
    {
        CGameHarness game;
        QToolBar* pBar = game.m_pFrame->m_wndToolBar;
        QVERIFY(pBar->isMovable());
        QVERIFY(pBar->isFloatable());
        QCOMPARE(pBar->allowedAreas(), Qt::AllToolBarAreas);
        QCOMPARE(game.m_pFrame->toolBarArea(pBar), Qt::TopToolBarArea);
        QCOMPARE(pBar->iconSize(), QSize(21, 18));

        // "id tooltip" per button, "-" per separator, in order.
        const QStringList expected = {
            "57643 Undo",
            "-",
            "32778 Previous Map",
            "32772 Select map",
            "32779 Next Map",
            "-",
            "32775 Prompt",
            "32773 Display one step solution",
            "-",
            "32786 ",
            "57664 About",
        };
        QStringList shown;
        for (QAction* pAction : pBar->actions()) {
            if (pAction->isSeparator()) {
                shown << "-";
                continue;
            }
            auto* pButton = qobject_cast<QToolButton*>(pBar->widgetForAction(pAction));
            QVERIFY(pButton);
            QVERIFY(pButton->autoRaise()); // flat
            QVERIFY(!pAction->icon().isNull());
            QCOMPARE(pButton->toolTip(), pAction->toolTip());
            shown << QString::number(pAction->property("commandId").toInt()) + " " + pAction->toolTip();
        }
        QCOMPARE(shown, expected);
        QVERIFY(ToolTipText(ID_HELP_HOWTO).isEmpty());
    }

    // After every load, exactly the view area shows below the menu and the
    // toolbar, wherever the toolbar is.
    void theFrameFitsTheViewAfterEveryLoad_data()
    {
        QTest::addColumn<int>("place");
        QTest::newRow("toolbar on top") << int(TB_TOP);
        QTest::newRow("toolbar hidden") << int(TB_HIDDEN);
        QTest::newRow("toolbar left") << int(TB_LEFT);
        QTest::newRow("toolbar right") << int(TB_RIGHT);
        QTest::newRow("toolbar at the bottom") << int(TB_BOTTOM);
        QTest::newRow("toolbar floating") << int(TB_FLOATING);
    }
    void theFrameFitsTheViewAfterEveryLoad()
    {
        QFETCH(int, place);
        CGameHarness game;
        QToolBar* pBar = game.m_pFrame->m_wndToolBar;
        switch (place) {
        case TB_HIDDEN: game.m_pFrame->ExecuteCommand(ID_VIEW_TOOLBAR); break;
        case TB_LEFT: game.m_pFrame->addToolBar(Qt::LeftToolBarArea, pBar); break;
        case TB_RIGHT: game.m_pFrame->addToolBar(Qt::RightToolBarArea, pBar); break;
        case TB_BOTTOM: game.m_pFrame->addToolBar(Qt::BottomToolBarArea, pBar); break;
        case TB_FLOATING: QVERIFY(FloatToolBar(game)); break;
        default: break;
        }
        QVERIFY(pBar->isHidden() == (place == TB_HIDDEN));

        // Map 1 is 10 x 8 cells in view, map 11 12 x 8, map 2 10 x 9, map 134 20 x 16.
        for (int nMap : {1, 11, 2, 134, 1}) {
            game.LoadCatalogueMap(nMap);
            const QSize view(game.m_board.m_nViewCols * TILE_SIZE, game.m_board.m_nViewRows * TILE_SIZE);
            QVERIFY2(CheckFit(game, view), qPrintable(QStringLiteral("map %1").arg(nMap)));
            QCOMPARE(game.m_pFrame->windowTitle(), QStringLiteral("Voskel Dorrin - Map %1/134").arg(nMap));
        }
    }

    // Hiding, showing or floating the toolbar between loads refits at once.
    void theFrameRefitsWhenTheToolBarComesAndGoes()
    {
        CGameHarness game;
        const QSize view(300, 240);
        const int nWithBar = game.m_pFrame->height();
        game.m_pFrame->ExecuteCommand(ID_VIEW_TOOLBAR);
        QTRY_VERIFY(game.m_pFrame->height() < nWithBar);
        QVERIFY(CheckFit(game, view));
        QVERIFY(!game.MenuAction(ID_VIEW_TOOLBAR)->isChecked());
        game.m_pFrame->ExecuteCommand(ID_VIEW_TOOLBAR);
        QTRY_COMPARE(game.m_pFrame->height(), nWithBar);
        QVERIFY(CheckFit(game, view));
        QVERIFY(game.MenuAction(ID_VIEW_TOOLBAR)->isChecked());

        QVERIFY(FloatToolBar(game));
        QTRY_VERIFY(game.m_pFrame->height() < nWithBar);
        QVERIFY(CheckFit(game, view));
        QVERIFY(game.MenuAction(ID_VIEW_TOOLBAR)->isChecked()); // floating is still shown
    }

private:
    // The view is exactly the view area, with the menu above it and the
    // toolbar (when docked) beside it, nothing else, and the frame is fixed
    // at that size.
    static bool CheckFit(CGameHarness& game, QSize view)
    {
        CMainFrame* pFrame = game.m_pFrame;
        QToolBar* pBar = pFrame->m_wndToolBar;
        QTest::qWait(0);
        pFrame->layout()->activate();
        QPoint topLeft(0, pFrame->menuBar()->height());
        QSize frame = view + QSize(0, topLeft.y());
        if (!pBar->isHidden() && !pBar->isFloating()) {
            const Qt::ToolBarArea area = pFrame->toolBarArea(pBar);
            if (area == Qt::TopToolBarArea || area == Qt::BottomToolBarArea)
                frame.rheight() += pBar->height();
            else
                frame.rwidth() += pBar->width();
            if (area == Qt::TopToolBarArea)
                topLeft.ry() += pBar->height();
            if (area == Qt::LeftToolBarArea)
                topLeft.rx() += pBar->width();
        }
        const QRect rc = game.m_pView->geometry();
        const bool bOk = rc == QRect(topLeft, view) && pFrame->size() == frame && pFrame->minimumSize() == frame &&
                         pFrame->maximumSize() == frame;
        if (!bOk)
            qWarning() << "view" << rc << "frame" << pFrame->size() << "toolbar" << pBar->geometry() << "menu"
                       << pFrame->menuBar()->geometry();
        return bOk;
    }

    // Drags the toolbar by its gripper out of the frame, as a player would.
    // The offscreen platform has no pointer to move, so the toolbar gets the
    // mouse events straight.
    static bool FloatToolBar(CGameHarness& game)
    {
        QToolBar* pBar = game.m_pFrame->m_wndToolBar;
        auto send = [pBar](QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent event(type, pBar->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
            QApplication::sendEvent(pBar, &event);
        };
        // The gripper sits inside the toolbar's margin at its left end.
        const int nMargin = pBar->layout()->contentsMargins().left();
        const QPoint grip = pBar->mapToGlobal(QPoint(nMargin + 4, pBar->height() / 2));
        send(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
        QPoint global = grip;
        for (int i = 1; i <= 10; ++i) {
            global = grip + QPoint(10 * i, 40 * i);
            send(QEvent::MouseMove, global, Qt::NoButton, Qt::LeftButton);
        }
        send(QEvent::MouseButtonRelease, global, Qt::LeftButton, Qt::NoButton);
        QTest::qWait(0);
        return pBar->isFloating() && pBar->isVisible();
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
