// The 16-colour palette that run-time colours are chosen from by number.

#include "design/Palette16.h"

#include <QTest>

#include <cstddef>
#include <stdexcept>

using namespace quorbel;

// Checks the palette from both sides: the rows give the expected red, green and blue for each
// number from 0 to 15, and a second pair of rows gives the nearest numbers outside that range,
// which must throw. No form is built, so the tests need no application object.
class PaletteTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void colour_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        // Apart from 0, 7 and 8, the numbers add up from 1 for blue, 2 for green and 4 for red at
        // strength 128, and adding 8 raises the strength to 255. So 13 = 8 + 4 + 1 has red and
        // blue at 255. 7 and 8 are the greys, 192 and 128.
        QTest::newRow("0 black") << 0 << 0 << 0 << 0;
        QTest::newRow("1 blue") << 1 << 0 << 0 << 128;
        QTest::newRow("2 green") << 2 << 0 << 128 << 0;
        QTest::newRow("3 cyan") << 3 << 0 << 128 << 128;
        QTest::newRow("4 red") << 4 << 128 << 0 << 0;
        QTest::newRow("5 magenta") << 5 << 128 << 0 << 128;
        QTest::newRow("6 brown") << 6 << 128 << 128 << 0;
        QTest::newRow("7 light grey") << 7 << 192 << 192 << 192;
        QTest::newRow("8 grey") << 8 << 128 << 128 << 128;
        QTest::newRow("9 light blue") << 9 << 0 << 0 << 255;
        QTest::newRow("10 light green") << 10 << 0 << 255 << 0;
        QTest::newRow("11 light cyan") << 11 << 0 << 255 << 255;
        QTest::newRow("12 light red") << 12 << 255 << 0 << 0;
        QTest::newRow("13 light magenta") << 13 << 255 << 0 << 255;
        QTest::newRow("14 yellow") << 14 << 255 << 255 << 0;
        QTest::newRow("15 white") << 15 << 255 << 255 << 255;
    }

    void colour()
    {
        QFETCH(int, number);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        // Reads the colour by both routes, the function and the table itself, so the two can't
        // drift apart. The cast is lossless, as the rows hold only 0 to 15.
        for (const Rgb colour : {paletteColour(number), palette16.at(static_cast<std::size_t>(number))}) {
            QCOMPARE(int(colour.red), red);
            QCOMPARE(int(colour.green), green);
            QCOMPARE(int(colour.blue), blue);
        }
    }

    // A run-time colour number outside 0 to 15 is refused, never read from beyond the table.
    void numbersOutsideThePaletteAreRefused_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("-1") << -1;
        QTest::newRow("16") << 16;
    }

    void numbersOutsideThePaletteAreRefused()
    {
        QFETCH(int, number);
        // Pins the size, which makes 15 the last valid number and 16 the first one past the end.
        QCOMPARE(palette16.size(), std::size_t{16});
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, paletteColour(number));
    }
};

QTEST_APPLESS_MAIN(PaletteTest)
#include "PaletteTest.moc"
