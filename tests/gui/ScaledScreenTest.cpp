// The game on a scaled screen (run with QT_SCALE_FACTOR set, at 2 and 1.5):
// the window grows with the scale and fits the board, every cell shows its
// tile with whole-pixel edges and no blended colours, and a click names the
// cell that holds the pixel under the pointer.

#include "GuiHarness.h"

#include "render/WindowGeometry.h"

#include <QBackingStore>
#include <QMouseEvent>
#include <QSet>

#include <cmath>

namespace {

// Map 1 in its 10 x 8 view: the keeper stands on map cell (4, 4), the cell
// above it is free floor and the one to its right is a wall.
constexpr int KEEPER_X = 4;
constexpr int KEEPER_Y = 4;

// A press and release at a logical position with a fraction, as the desktop
// delivers a physical pixel of a scaled screen.
void ClickAtF(QWidget* pWidget, QPointF pos)
{
    const QPointF global = pWidget->mapToGlobal(pos);
    QMouseEvent press(QEvent::MouseButtonPress, pos, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pWidget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pWidget, &release);
}

// The window's picture as it went to the screen, in physical pixels: the
// backing store, which every repaint draws into (a grab would paint afresh).
QImage ScreenPicture(QWidget* pWindow)
{
    QBackingStore* pStore = pWindow->backingStore();
    QPaintDevice* pDevice = pStore ? pStore->paintDevice() : nullptr;
    if (!pDevice || pDevice->devType() != QInternal::Image)
        return QImage();
    return static_cast<QImage*>(pDevice)->convertToFormat(QImage::Format_RGB32);
}

} // namespace

class ScaledScreenTest : public QObject {
    Q_OBJECT

    static qreal Scale() { return qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble(); }

private slots:
    void initTestCase()
    {
        // Without the scale set the test would only repeat the plain window tests.
        QVERIFY2(Scale() > 1.0, "run with QT_SCALE_FACTOR set above 1");
    }

    void theWindowGrowsWithTheScaleAndFitsTheBoard()
    {
        CGameHarness game;
        const qreal f = Scale();
        QCOMPARE(game.m_pFrame->devicePixelRatioF(), f);
        for (int nMap : {1, 2, 134}) {
            game.LoadCatalogueMap(nMap);
            const CSize view = ViewPixelSize(game.m_board);
            QCOMPARE(game.m_pView->size(), QSize(view.cx, view.cy)); // in logical pixels
            const QImage shown = ScreenPicture(game.m_pFrame);
            // The screen holds the window at the scale: the board alone is
            // 300 x 240 logical pixels on map 1, 600 x 480 physical at 2.
            QVERIFY2(shown.width() >= std::floor(view.cx * f) && shown.height() >= std::floor(view.cy * f),
                     qPrintable(QStringLiteral("map %1: %2 x %3").arg(nMap).arg(shown.width()).arg(shown.height())));
            QCOMPARE(shown.size(), QSize(qRound(game.m_pFrame->width() * f), qRound(game.m_pFrame->height() * f)));
        }
    }

    // Each view cell shows its tile scaled by whole pixels: cells with the same
    // tile are the same picture wherever they sit, and no pixel has a colour
    // that the tile does not have (a blend of two neighbours would).
    void everyCellIsCrisp()
    {
        CGameHarness game; // map 1, outside tiles in view columns 0 and 9
        const qreal f = Scale();
        game.Key(Qt::Key_Up); // two cells redrawn on their own, not by a full paint
        game.Key(Qt::Key_Down);
        const QImage shown = ScreenPicture(game.m_pFrame);
        const QPoint origin = game.m_pView->mapTo(game.m_pFrame, QPoint(0, 0));
        const int x0 = qRound(origin.x() * f);
        const int y0 = qRound(origin.y() * f);
        const int nCell = qRound(TILE_SIZE * f);
        QCOMPARE(nCell * 1.0, TILE_SIZE * f); // 2 and 1.5 give whole-pixel cells

        const CBitmap& bmp = game.m_board.m_bmpBoard;
        auto cellAt = [&](int c, int r) { return shown.copy(x0 + c * nCell, y0 + r * nCell, nCell, nCell); };
        auto tileColours = [&](int c, int r) {
            QSet<QRgb> colours;
            for (int y = 0; y < TILE_SIZE; ++y)
                for (int x = 0; x < TILE_SIZE; ++x)
                    colours.insert(bmp.m_pixels[(r * TILE_SIZE + y) * bmp.m_nWidth + c * TILE_SIZE + x] | 0xff000000u);
            return colours;
        };

        const QImage outside = cellAt(0, 0);
        for (int r = 0; r < 8; ++r) {
            QCOMPARE(cellAt(0, r), outside);
            QCOMPARE(cellAt(9, r), outside);
        }
        // Every pixel of the view area, cell by cell, against its tile's colours.
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 10; ++c) {
                const QSet<QRgb> colours = tileColours(c, r);
                const QImage cell = cellAt(c, r);
                for (int y = 0; y < nCell; ++y)
                    for (int x = 0; x < nCell; ++x)
                        QVERIFY2(colours.contains(cell.pixel(x, y) | 0xff000000u),
                                 qPrintable(
                                     QStringLiteral("view cell (%1, %2) pixel (%3, %4)").arg(c).arg(r).arg(x).arg(y)));
            }
        }
        // At a scale of 2 the whole view, the two cells redrawn on their own
        // included, is each board pixel doubled.
        if (f == 2.0) {
            for (int y = 0; y < 8 * nCell; ++y)
                for (int x = 0; x < 10 * nCell; ++x)
                    QCOMPARE(shown.pixel(x0 + x, y0 + y) | 0xff000000u,
                             bmp.m_pixels[(y / 2) * bmp.m_nWidth + x / 2] | 0xff000000u);
        }
    }

    // The click names the cell that holds the pixel: the last physical column
    // and row of a cell belong to it, though their logical position rounds up
    // to the next cell.
    void aClickOnTheLastPixelOfACellNamesThatCell_data()
    {
        QTest::addColumn<int>("cellX"); // the map cell clicked
        QTest::addColumn<int>("cellY");
        QTest::addColumn<bool>("lastColumn"); // else the first
        QTest::addColumn<bool>("lastRow");
        QTest::addColumn<int>("keeperX"); // where the keeper ends
        QTest::addColumn<int>("keeperY");
        QTest::newRow("above, last column and row") << 4 << 3 << true << true << 4 << 3;
        QTest::newRow("above, last column") << 4 << 3 << true << false << 4 << 3;
        QTest::newRow("above, first column and row") << 4 << 3 << false << false << 4 << 3;
        // The last row of the cell above the keeper is not the keeper's cell.
        QTest::newRow("above, first column, last row") << 4 << 3 << false << true << 4 << 3;
        // The keeper's own cell: its last pixels are not the wall to its
        // right or the box below it.
        QTest::newRow("keeper, last column and row") << 4 << 4 << true << true << 4 << 4;
    }
    void aClickOnTheLastPixelOfACellNamesThatCell()
    {
        QFETCH(int, cellX);
        QFETCH(int, cellY);
        QFETCH(bool, lastColumn);
        QFETCH(bool, lastRow);
        QFETCH(int, keeperX);
        QFETCH(int, keeperY);
        CGameHarness game;
        QCOMPARE(int(game.m_board.m_nKeeperX), KEEPER_X);
        QCOMPARE(int(game.m_board.m_nKeeperY), KEEPER_Y);
        const qreal f = Scale();
        // The physical pixel, then its logical position.
        auto edge = [&](int nViewCell, bool bLast) {
            const int nFirst = qRound(nViewCell * TILE_SIZE * f);
            const int nPixel = bLast ? qRound((nViewCell + 1) * TILE_SIZE * f) - 1 : nFirst;
            return nPixel / f;
        };
        const QPointF pos(edge(cellX + game.m_board.ViewOffsetX(), lastColumn),
                          edge(cellY + game.m_board.ViewOffsetY(), lastRow));
        ClickAtF(game.m_pView, pos);
        QVERIFY2(game.m_platform.m_messages.empty(),
                 game.m_platform.m_messages.empty() ? "" : game.m_platform.m_messages[0].text.c_str());
        QCOMPARE(int(game.m_board.m_nKeeperX), keeperX);
        QCOMPARE(int(game.m_board.m_nKeeperY), keeperY);
        QVERIFY(!game.m_board.CanUndo()); // nothing was pushed
    }
};

QTEST_MAIN(ScaledScreenTest)
#include "ScaledScreenTest.moc"
