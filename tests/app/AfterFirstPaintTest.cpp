// Work queued behind a window's first paint.

#include "app/AfterFirstPaint.h"

#include <QPaintEvent>
#include <QTest>
#include <QWidget>

using namespace quorbel;

namespace {

// Counts its paints.
class PaintCounter final : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

// Both tests queue a callback that counts its runs, check that the call itself did not run it,
// then let the event loop turn until it has.
class AfterFirstPaintTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runsOnceAfterTheFirstPaint()
    {
        PaintCounter window;
        window.resize(50, 40);
        int runs = 0;
        // Starts at -1, a count no paint can give, so it also shows whether the callback ran at
        // all.
        int paintsBefore = -1;
        afterFirstPaint(window, [&] {
            ++runs;
            paintsBefore = window.paints;
        });
        QCOMPARE(runs, 0);
        window.show();
        QTRY_COMPARE(runs, 1);
        QVERIFY(paintsBefore >= 1);
        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Gives a wrongly repeated callback time to run after the second show, before the count is
        // checked again.
        QTest::qWait(20);
        QCOMPARE(runs, 1);
    }

    void aWindowAlreadyOnTheScreenRunsItOnTheNextTurn()
    {
        PaintCounter window;
        window.resize(50, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int runs = 0;
        afterFirstPaint(window, [&] { ++runs; });
        // Even with the window already painted, the work waits for the event loop.
        QCOMPARE(runs, 0);
        QTRY_COMPARE(runs, 1);
    }
};

QTEST_MAIN(AfterFirstPaintTest)
#include "AfterFirstPaintTest.moc"
