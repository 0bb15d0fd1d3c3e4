// The question form as created: its controls, their looks, tab order, stacking, pictures and timer.

#include "FormTestSupport.h"

#include "forms/Fonts.h"
#include "forms/Form1.h"

// Checks a freshly built Form1 against one table of expected controls. controls() holds a row for
// each label, button and picture box; controlSet() compares the names and control() the details
// row by row, while the other tests cover what a row cannot say: focus order, stacking, picture
// contents, numbered accessors and the timer. Each test function builds its own Form1, so showing
// a box in one cannot affect another. The font substitutions are the shared state and are
// installed before any form exists.
Q_DECLARE_METATYPE(quorbel::Picture)

using namespace quorbel;
using namespace quorbel::testing;

namespace {

const QColor red(255, 0, 0);
const QColor lightBlue(0, 0, 255);
const QColor paleYellow(255, 255, 128);
const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
// Background of all seven push buttons in the table.
const QColor buttonFace(192, 192, 192);

// Each row gives name, kind, rectangle as x, y, width, height, then text, text colour, background,
// font, accessible name and, for picture boxes, whether the box starts hidden. Picture9 is the one
// box with false, which is why tabOrder() finds it and no other picture box. The rows that can
// take the focus stand in the order tabOrder() expects, so keep the two in step.
QList<ExpectedControl> controls()
{
    const ExpectedFont answer{serif, 40, false};
    const ExpectedFont letter{serif, 35, true};
    return {
        {"Label1", "label", {8, 8, 617, 253}, "Question", red, QColor(128, 255, 255), {serif, 40, true}, "Question"},
        {"Label2", "label", {84, 272, 205, 49}, "A", black, paleYellow, answer, "A"},
        {"Label3", "label", {84, 328, 205, 49}, "B", black, paleYellow, answer, "B"},
        {"Label4", "label", {392, 276, 205, 49}, "C", black, paleYellow, answer, "C"},
        {"Label5", "label", {392, 332, 205, 49}, "D", black, paleYellow, answer, "D"},
        {"Command3D6", "3-D push button", {408, 400, 161, 49}, "EXIT", red, buttonFace, {serif, 27, true}, "EXIT"},
        {"Command3D1", "3-D push button", {32, 272, 49, 49}, "A", lightBlue, buttonFace, letter, "Answer A"},
        {"Command3D2", "3-D push button", {32, 328, 49, 49}, "B", lightBlue, buttonFace, letter, "Answer B"},
        {"Command3D3", "3-D push button", {340, 276, 49, 49}, "C", lightBlue, buttonFace, letter, "Answer C"},
        {"Command3D4", "3-D push button", {340, 332, 49, 49}, "D", lightBlue, buttonFace, letter, "Answer D"},
        {"Command3D5",
         "3-D push button",
         {32, 400, 185, 49},
         "NEXT QUESTION",
         lightBlue,
         buttonFace,
         {serif, 17, true},
         "NEXT QUESTION"},
        {"Command3D7",
         "3-D push button",
         {236, 424, 153, 33},
         "Command3D7",
         QColor(255, 255, 0),
         buttonFace,
         {serif, 16, true},
         "Command3D7"},
        {"Picture1", "picture box", {36, 276, 41, 41}, {}, {}, white, {}, "Mark of answer A", true},
        {"Picture2", "picture box", {36, 332, 41, 41}, {}, {}, white, {}, "Mark of answer B", true},
        {"Picture3", "picture box", {344, 280, 41, 41}, {}, {}, white, {}, "Mark of answer C", true},
        {"Picture4", "picture box", {344, 336, 41, 41}, {}, {}, white, {}, "Mark of answer D", true},
        {"Picture5", "picture box", {0, 216, 41, 41}, {}, {}, white, {}, "Face with a straight mouth", true},
        {"Picture6", "picture box", {0, 168, 41, 41}, {}, {}, white, {}, "Smiling face", true},
        {"Picture8", "picture box", {296, 392, 26, 24}, {}, {}, white, {}, "Loudspeaker: sound is on", true},
        {"Picture9", "picture box", {292, 384, 33, 37}, {}, {}, white, {}, "Ear: sound is off", false},
    };
}

} // namespace

class Form1Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test, so every form is built with the substitutes
    // in place.
    void initTestCase() { installFontSubstitutions(); }

    void controlSet()
    {
        const Form1 form;
        // Timer1 has no place on the form and so no row in controls(); its name is added here.
        QCOMPARE(controlNames(form), namesOf(controls(), {"Timer1"}));
    }

    // Qt Test pairs this with control() by name and runs control() once for each row added.
    void control_data() { addRows(controls()); }
    void control()
    {
        QFETCH(ExpectedControl, expected);
        const Form1 form;
        checkControl(form, expected);
    }

    // Labels hold tab places 0 to 4 but never take the focus; the hidden marker and face boxes are skipped.
    void tabOrder()
    {
        Form1 form;
        QCOMPARE(focusChain(form), (QStringList{"Command3D6", "Command3D1", "Command3D2", "Command3D3", "Command3D4",
                                                "Command3D5", "Command3D7", "Picture9"}));
    }

    // Picture8 is shown before Picture1, yet Picture1 must come first: the place in the chain
    // comes from the tab order, not from the order of showing. mid(6) skips the six buttons ahead
    // of Command3D7.
    void hiddenPictureBoxesComeInTheirTabPlaceWhenShown()
    {
        Form1 form;
        form.picture(8)->show();
        form.picture(1)->show();
        const QStringList chain = focusChain(form);
        QCOMPARE(chain.mid(6), (QStringList{"Command3D7", "Picture1", "Picture8", "Picture9"}));
    }

    void stacking_data()
    {
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("behind");
        QTest::newRow("marker A over button A") << "Picture1"
                                                << "Command3D1";
        QTest::newRow("marker B over button B") << "Picture2"
                                                << "Command3D2";
        QTest::newRow("marker C over button C") << "Picture3"
                                                << "Command3D3";
        QTest::newRow("marker D over button D") << "Picture4"
                                                << "Command3D4";
        QTest::newRow("straight face over the question") << "Picture5"
                                                         << "Label1";
        QTest::newRow("smiling face over the question") << "Picture6"
                                                        << "Label1";
        QTest::newRow("ear over loudspeaker") << "Picture9"
                                              << "Picture8";
    }

    void stacking()
    {
        QFETCH(QString, front);
        QFETCH(QString, behind);
        const Form1 form;
        const auto* frontControl = form.findChild<QWidget*>(front);
        const auto* behindControl = form.findChild<QWidget*>(behind);
        // A failed QVERIFY leaves the function, so the pointers are not null below.
        QVERIFY(frontControl && behindControl);
        // Stacking matters only where the two overlap; without this check a moved control could
        // leave the row proving nothing.
        QVERIFY(frontControl->geometry().intersects(behindControl->geometry()));
        QVERIFY(isInFront(form, front, behind));
    }

    void markersLieInsideTheirButtons()
    {
        const Form1 form;
        for (int k = 1; k <= 4; ++k) {
            // Marker k belongs to button k. For k = 1 the box at 36,276 of 41 × 41 sits in the
            // button at 32,272 of 49 × 49 with 4 pixels to spare on each side.
            QVERIFY(form.command3D(k)->geometry().contains(form.picture(k)->geometry()));
        }
    }

    void pictures_data()
    {
        QTest::addColumn<int>("box");
        // A Picture can be a test column because of the metatype declaration at the top.
        QTest::addColumn<Picture>("picture");
        for (int k = 1; k <= 4; ++k) {
            // The answer markers start without a picture; addRow() is used because it formats the
            // row name from k.
            QTest::addRow("Picture%d empty", k) << k << Picture();
        }
        QTest::newRow("Picture5 straight face") << 5 << Picture(PictureId::FaceStraight);
        QTest::newRow("Picture6 smiling face") << 6 << Picture(PictureId::FaceSmile);
        QTest::newRow("Picture8 loudspeaker") << 8 << Picture(PictureId::Speaker);
        QTest::newRow("Picture9 ear") << 9 << Picture(PictureId::Ear);
    }

    void pictures()
    {
        QFETCH(int, box);
        QFETCH(Picture, picture);
        const Form1 form;
        // Also proves that picture(n) returns the box of that number, which the tab order and
        // marker tests rely on.
        QCOMPARE(form.picture(box)->objectName(), QStringLiteral("Picture%1").arg(box));
        QVERIFY(form.picture(box)->picture() == picture);
        QCOMPARE(form.picture(box)->picture().size(), picture.size());
    }

    void accessorsReturnTheControlsOfTheirNames()
    {
        const Form1 form;
        for (int n = 1; n <= 5; ++n) {
            QCOMPARE(form.label(n)->objectName(), QStringLiteral("Label%1").arg(n));
        }
        for (int n = 1; n <= 7; ++n) {
            QCOMPARE(form.command3D(n)->objectName(), QStringLiteral("Command3D%1").arg(n));
        }
        QCOMPARE(form.timer1()->objectName(), QStringLiteral("Timer1"));
    }

    void timerRunsEveryFiveMilliseconds()
    {
        const Form1 form;
        QCOMPARE(form.timer1()->interval(), 5);
        // The timer must already run once the constructor returns; the form is never shown here.
        QVERIFY(form.timer1()->isActive());
    }
};

// Supplies main() with the QApplication that widgets need. The .moc include follows because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(Form1Test)
#include "Form1Test.moc"
