// The operation form as created: its controls, the ticked Addition box, tab order and timer.

#include "FormTestSupport.h"

#include "forms/drawing/Fonts.h"
#include "forms/windows/OperationForm.h"

// Gives Operation a Qt meta-type, so that addColumn and QFETCH can carry it through the rows of a
// test. The macro specialises a Qt template and therefore has to stand at global scope, outside
// any namespace.
Q_DECLARE_METATYPE(quorbel::Operation)

using namespace quorbel;
using namespace quorbel::testing;

namespace {

// Builds one row per visible control: name, kind, place as x, y, width and height, caption, text
// colour, background, font and a further text, which repeats the caption on this form. The tick
// boxes overlap by one pixel row: Check3D1 covers y 36 to 60, and Check3D2 starts at 60.
QList<ExpectedControl> controls()
{
    const QColor black(0, 0, 0);
    const QColor grey(192, 192, 192);
    const ExpectedFont windowFont{sansSerif, 11, true};
    return {
        {"Label1",
         "label",
         {0, 4, 153, 29},
         "Select one or any combination",
         black,
         grey,
         windowFont,
         "Select one or any combination"},
        {"Check3D1", "3-D check box", {0, 36, 153, 25}, "Addition", black, grey, windowFont, "Addition"},
        {"Check3D2", "3-D check box", {0, 60, 153, 21}, "Subtraction", black, grey, windowFont, "Subtraction"},
        {"Check3D3", "3-D check box", {0, 80, 153, 21}, "Multiplication", black, grey, windowFont, "Multiplication"},
        {"Check3D4", "3-D check box", {0, 100, 153, 21}, "Division", black, grey, windowFont, "Division"},
        {"Command1", "push button", {0, 124, 153, 25}, "NEXT", black, grey, windowFont, "NEXT"},
        {"Command2", "push button", {0, 152, 153, 25}, "RE-INITIAL", black, grey, windowFont, "RE-INITIAL"},
    };
}

} // namespace

// Qt Test runs each slot as a test; where a slot with the same name plus _data exists, it runs
// first and the test repeats for each of its rows. Every test builds a form of its own, so no
// state passes from one to the next.
class OperationFormTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test, so the font substitutions are in place before any form is
    // built.
    void initTestCase() { installFontSubstitutions(); }

    // Catches extra controls as well as absent ones, which control() can't do because it looks
    // only at the listed rows. Timer1 is added by name since it has no place or look to put in a
    // row.
    void controlSet()
    {
        const OperationForm form;
        QCOMPARE(controlNames(form), namesOf(controls(), {"Timer1"}));
    }

    void control_data() { addRows(controls()); }
    void control()
    {
        QFETCH(ExpectedControl, expected);
        const OperationForm form;
        checkControl(form, expected);
    }

    void onlyAdditionIsTicked_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("Addition") << Operation::Addition << "Check3D1" << true;
        QTest::newRow("Subtraction") << Operation::Subtraction << "Check3D2" << false;
        QTest::newRow("Multiplication") << Operation::Multiplication << "Check3D3" << false;
        QTest::newRow("Division") << Operation::Division << "Check3D4" << false;
    }

    // Comparing the name first ties each operation to its own box; two swapped boxes would fail
    // here even if their ticks were right.
    void onlyAdditionIsTicked()
    {
        QFETCH(Operation, operation);
        QFETCH(QString, box);
        QFETCH(bool, ticked);
        const OperationForm form;
        CheckBox3D* operationBox = form.operationBox(operation);
        QCOMPARE(operationBox->objectName(), box);
        QVERIFY(operationBox->isCheckable());
        QCOMPARE(operationBox->isChecked(), ticked);
    }

    // NEXT has tab place 0; the label's place 5 is skipped.
    void tabOrder()
    {
        OperationForm form;
        QCOMPARE(focusChain(form),
                 (QStringList{"Command1", "Check3D1", "Check3D2", "Check3D3", "Check3D4", "Command2"}));
    }

    void rolesAreTheirDesignControls()
    {
        const OperationForm form;
        QCOMPARE(designNames({form.instructionLabel(), form.nextButton(), form.reinitialButton(), form.flagsTimer()}),
                 (QStringList{"Label1", "Command1", "Command2", "Timer1"}));
    }

    // The interval is in milliseconds, so the timer fires five times a second. It must already run
    // when the constructor returns, as the form is never shown here.
    void timerRunsEvery200Milliseconds()
    {
        const OperationForm form;
        QCOMPARE(form.flagsTimer()->objectName(), QStringLiteral("Timer1"));
        QCOMPARE(form.flagsTimer()->interval(), 200);
        QVERIFY(form.flagsTimer()->isActive());
    }
};

QTEST_MAIN(OperationFormTest)
#include "OperationFormTest.moc"
