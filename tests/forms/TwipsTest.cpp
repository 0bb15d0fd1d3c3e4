// Twips to pixels: fifteen twips to a pixel, rounded to the nearest pixel. Fifteen is odd, so no whole number of
// twips lies exactly on a half pixel (7.5, 22.5 twips): the rows on either side of each half show where the rounding
// turns, for negative values as for positive ones.

#include "forms/drawing/TwipsPixels.h"

#include <QTest>

using namespace quorbel;

class TwipsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pixelsFromTwips_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("7, under half a pixel") << 7 << 0;
        QTest::newRow("8, over half a pixel") << 8 << 1;
        QTest::newRow("15, one pixel") << 15 << 1;
        QTest::newRow("22, under one and a half") << 22 << 1;
        QTest::newRow("23, over one and a half") << 23 << 2;
        QTest::newRow("-7") << -7 << 0;
        QTest::newRow("-8") << -8 << -1;
        QTest::newRow("-15") << -15 << -1;
        QTest::newRow("-22") << -22 << -1;
        QTest::newRow("-23") << -23 << -2;
        QTest::newRow("9727, under 648.5") << 9727 << 648;
        QTest::newRow("9728, over 648.5") << 9728 << 649;
    }

    void pixelsFromTwips()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(quorbel::pixelsFromTwips(twips), pixels);
    }

    // Each value of a point, size or rectangle is rounded on its own, in its own place.
    void geometryRoundsEachValue()
    {
        const TwipsRect place{8, -8, 22, 23};
        QCOMPARE(toPixels(place), QRect(1, -1, 1, 2));
        QCOMPARE((toPixels(TwipsPoint{23, -23})), QPoint(2, -2));
        QCOMPARE((toPixels(TwipsSize{7, 8})), QSize(0, 1));
    }
};

QTEST_APPLESS_MAIN(TwipsTest)
#include "TwipsTest.moc"
