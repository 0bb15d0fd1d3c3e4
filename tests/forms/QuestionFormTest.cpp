// The question form as created: its controls, their looks, tab order, stacking, pictures and timer.

#include "FormTestSupport.h"

#include "forms/drawing/Fonts.h"
#include "forms/windows/QuestionForm.h"

// Both types travel through test rows as column values, which requires a Qt meta-type for each of
// them.
Q_DECLARE_METATYPE(quorbel::Picture)
Q_DECLARE_METATYPE(quorbel::Answer)

using namespace quorbel;
using namespace quorbel::testing;

namespace {

const QColor red(255, 0, 0);
const QColor lightBlue(0, 0, 255);
const QColor paleYellow(255, 255, 128);
const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor buttonFace(192, 192, 192);

// Holds the whole expected look of the form in one place: controlSet() takes the names from it and
// control() gets one row per entry.
QList<ExpectedControl> controls()
{
    const ExpectedFont answer{serif, 40, false};
    const ExpectedFont letter{serif, 35, true};
    // The text after the font can differ from the caption: the button captioned "A" has "Answer
    // A". Picture boxes leave caption, text colour and font empty. The closing true marks a
    // control that starts hidden, so of the two sound icons only the ear, Picture9, is visible at
    // first.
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

// The tests compare a newly built form with tables of design values, or check how its controls
// relate to each other: which lies in front, which contains which, and which accessor returns
// which design control. Each test and each row gets a new form, so showing a box or changing a
// text in one can't affect another.
class QuestionFormTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installFontSubstitutions(); }

    // The name list must match completely, so a control added to the form needs a row in
    // controls() too. Timer1 is passed separately because it has no looks to compare.
    void controlSet()
    {
        const QuestionForm form;
        QCOMPARE(controlNames(form), namesOf(controls(), {"Timer1"}));
    }

    void control_data() { addRows(controls()); }
    void control()
    {
        QFETCH(ExpectedControl, expected);
        const QuestionForm form;
        checkControl(form, expected);
    }

    // Labels hold tab places 0 to 4 but never take the focus; the hidden marker and face boxes are skipped.
    void tabOrder()
    {
        QuestionForm form;
        QCOMPARE(focusChain(form), (QStringList{"Command3D6", "Command3D1", "Command3D2", "Command3D3", "Command3D4",
                                                "Command3D5", "Command3D7", "Picture9"}));
    }

    // Shows one hidden box of each sort, a marker and the loudspeaker, and expects both to join
    // the chain between Command3D7 and the ear. The boxes must be shown before the chain is read.
    void hiddenPictureBoxesComeInTheirTabPlaceWhenShown()
    {
        QuestionForm form;
        form.loudspeaker()->show();
        form.answerMarker(Answer::A)->show();
        const QStringList chain = focusChain(form);
        // mid(6) skips the six buttons from Command3D6 to Command3D5, whose order tabOrder()
        // already checks, and leaves the part that changes.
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

    // Works by object name, so that one test covers markers, faces and sound icons alike.
    void stacking()
    {
        QFETCH(QString, front);
        QFETCH(QString, behind);
        const QuestionForm form;
        const auto* frontControl = form.findChild<QWidget*>(front);
        const auto* behindControl = form.findChild<QWidget*>(behind);
        // findChild returns null if no widget has that name, so the pointers are checked before
        // their geometry is read.
        QVERIFY(frontControl && behindControl);
        // Stacking order shows only where two controls share pixels. Picture5, for example, starts
        // at x 0 and Label1 at x 8, and they overlap only in part; if a control were moved clear
        // of the other, the order check below would prove nothing.
        QVERIFY(frontControl->geometry().intersects(behindControl->geometry()));
        QVERIFY(isInFront(form, front, behind));
    }

    // Marker A at 36, 276 with size 41 leaves a margin of 4 pixels on every side of button A at
    // 32, 272 with size 49. geometry() is relative to the parent, so the comparison has meaning
    // only while button and marker share one parent.
    void markersLieInsideTheirButtons()
    {
        const QuestionForm form;
        for (const Answer answer : allAnswers) {
            QVERIFY(form.answerButton(answer)->geometry().contains(form.answerMarker(answer)->geometry()));
        }
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<Picture>("picture");
        for (const char* marker : {"Picture1", "Picture2", "Picture3", "Picture4"}) {
            // addRow formats its name like printf, giving "Picture1 empty" and so on. The markers
            // start with a default-built Picture, without any image.
            QTest::addRow("%s empty", marker) << marker << Picture();
        }
        QTest::newRow("Picture5 straight face") << "Picture5" << Picture(PictureId::FaceStraight);
        QTest::newRow("Picture6 smiling face") << "Picture6" << Picture(PictureId::FaceSmile);
        QTest::newRow("Picture8 loudspeaker") << "Picture8" << Picture(PictureId::Speaker);
        QTest::newRow("Picture9 ear") << "Picture9" << Picture(PictureId::Ear);
    }

    void pictures()
    {
        QFETCH(QString, box);
        QFETCH(Picture, picture);
        const QuestionForm form;
        // Looks only among the direct children of the client area and only for a PictureBox, so a
        // box that was nested deeper or changed to another type gives null and fails the next
        // check.
        const auto* control = form.clientArea()->findChild<PictureBox*>(box, Qt::FindDirectChildrenOnly);
        QVERIFY(control);
        QVERIFY(control->picture() == picture);
        QCOMPARE(control->picture().size(), picture.size());
    }

    // The expected list names only picture boxes, although the form also has 3-D push buttons: it
    // is about controls of other kinds that take on the part of a button.
    void soundIconsActAsButtons()
    {
        const QuestionForm form;
        QCOMPARE(controlsActingAsButtons(form), (QStringList{"Picture8", "Picture9"}));
        QCOMPARE(form.ear()->buttonRole(), ClickableControl::ButtonRole::Push);
    }

    // The two lists run in parallel, accessor by accessor, so a new accessor needs its design name
    // at the same position. A mix-up such as rightFace() returning the straight face would show as
    // Picture6 and Picture5 swapped.
    void rolesAreTheirDesignControls()
    {
        const QuestionForm form;
        QCOMPARE(designNames({form.problemText(), form.nextQuestionButton(), form.exitButton(), form.questionCounter(),
                              form.wrongFace(), form.rightFace(), form.loudspeaker(), form.ear(), form.flyInTimer()}),
                 (QStringList{"Label1", "Command3D5", "Command3D6", "Command3D7", "Picture5", "Picture6", "Picture8",
                              "Picture9", "Timer1"}));
    }

    // For each answer, label, button and marker have different numbers: answer A is Label2,
    // Command3D1 and Picture1. The rows spell the names out because one index doesn't serve all
    // three.
    void answerRolesAreTheirDesignControls_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("A") << Answer::A << QStringList{"Label2", "Command3D1", "Picture1"};
        QTest::newRow("B") << Answer::B << QStringList{"Label3", "Command3D2", "Picture2"};
        QTest::newRow("C") << Answer::C << QStringList{"Label4", "Command3D3", "Picture3"};
        QTest::newRow("D") << Answer::D << QStringList{"Label5", "Command3D4", "Picture4"};
    }

    void answerRolesAreTheirDesignControls()
    {
        QFETCH(Answer, answer);
        QFETCH(QStringList, names);
        const QuestionForm form;
        QCOMPARE(designNames({form.answerLabel(answer), form.answerButton(answer), form.answerMarker(answer)}), names);
    }

    // The problem text and the answers shrink to fit; the labels keep their designed font for the design texts.
    void textLabelsShrinkToFit_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("longText");
        // Must be too long for Label1 at its designed size of 40, or the test fails before it gets
        // to the shrinking. The answer labels get eleven characters in place of their single
        // letter.
        const QString problem = QStringLiteral(
            "Christopher collected 2147483647 seashells on the beach during the summer holidays. His sister "
            "Alexandra collected 1999999999 seashells. How many more seashells did Christopher collect than "
            "his sister Alexandra?");
        QTest::newRow("Label1 problem") << "Label1" << problem;
        for (const char* answer : {"Label2", "Label3", "Label4", "Label5"}) {
            QTest::newRow(answer) << answer << "-2147483648";
        }
    }

    void textLabelsShrinkToFit()
    {
        QFETCH(QString, label);
        QFETCH(QString, longText);
        const QuestionForm form;
        auto* control = form.clientArea()->findChild<Label*>(label, Qt::FindDirectChildrenOnly);
        QVERIFY(control);
        QVERIFY(control->shrinksToFit());
        // With the design text still set, the font in use must equal the designed one; shrinking
        // may start only when a text doesn't fit.
        QCOMPARE(control->shownFont(), control->font());
        control->setText(longText);
        // Proves first that the long text really overflows at the designed size. Without this, a
        // text that fits anyway would make the test say nothing about shrinking.
        QVERIFY(!fitsWhole(*control, control->font()));
        // font() stays the designed font and shownFont() is the one chosen for the text.
        // pixelSize() is -1 for a font set in points, so this comparison relies on sizes given in
        // pixels.
        QVERIFY(control->shownFont().pixelSize() < control->font().pixelSize());
        // Smaller isn't enough: the whole text has to fit at the size that was chosen.
        QVERIFY(fitsWhole(*control, control->shownFont()));
    }

    // Only the setting and the running state are checked; the test doesn't wait for a tick, so it
    // doesn't depend on the speed of the machine.
    void timerRunsEveryFiveMilliseconds()
    {
        const QuestionForm form;
        QCOMPARE(form.flyInTimer()->interval(), 5);
        QVERIFY(form.flyInTimer()->isActive());
    }
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because a class with Q_OBJECT defined in a .cpp file needs its generated code in the same
// file.
QTEST_MAIN(QuestionFormTest)
#include "QuestionFormTest.moc"
