// The operation form as created: its controls, the ticked Addition box, tab order and timer.

#include "FormTestSupport.h"

#include "forms/Fonts.h"
#include "forms/Form6.h"

using namespace quorbel;
using namespace quorbel::testing;

namespace {

// One table serves two tests: controlSet() takes just the names and control() checks each row in
// full. The order of rows is free because namesOf() sorts. Every row gives valid colours and a
// font family, so checkControl() skips none of its optional checks.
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

class Form6Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests. checkControl() compares the font family actually resolved, so
    // the substitutions must be in place before a form is built.
    void initTestCase() { installFontSubstitutions(); }

    void controlSet()
    {
        const Form6 form;
        // Timer1 is no widget and has no row, so its name is added here. Both lists are sorted
        // whole, so a missing control and an extra one both fail.
        QCOMPARE(controlNames(form), namesOf(controls(), {"Timer1"}));
    }

    void control_data() { addRows(controls()); }
    void control()
    {
        QFETCH(ExpectedControl, expected);
        const Form6 form;
        checkControl(form, expected);
    }

    void onlyAdditionIsTicked_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("Addition") << 1 << true;
        QTest::newRow("Subtraction") << 2 << false;
        QTest::newRow("Multiplication") << 3 << false;
        QTest::newRow("Division") << 4 << false;
    }

    void onlyAdditionIsTicked()
    {
        QFETCH(int, box);
        QFETCH(bool, ticked);
        const Form6 form;
        // The name is checked first because boxes 2, 3 and 4 all expect false: if check3D(2)
        // returned Check3D3, the ticked state alone would not tell.
        QCOMPARE(form.check3D(box)->objectName(), QStringLiteral("Check3D%1").arg(box));
        QVERIFY(form.check3D(box)->isCheckable());
        QCOMPARE(form.check3D(box)->isChecked(), ticked);
    }

    // NEXT has tab place 0; the label's place 5 is skipped.
    void tabOrder()
    {
        Form6 form;
        // The chain starts at whichever control has the focus once the window is active, so this
        // also requires Command1 to get it on opening.
        QCOMPARE(focusChain(form),
                 (QStringList{"Command1", "Check3D1", "Check3D2", "Check3D3", "Check3D4", "Command2"}));
    }

    void accessorsReturnTheControlsOfTheirNames()
    {
        const Form6 form;
        QCOMPARE(form.label1()->objectName(), QStringLiteral("Label1"));
        QCOMPARE(form.command1()->objectName(), QStringLiteral("Command1"));
        QCOMPARE(form.command2()->objectName(), QStringLiteral("Command2"));
    }

    void timerRunsEvery200Milliseconds()
    {
        // The form is never shown here, so the timer must already be running after construction.
        const Form6 form;
        QCOMPARE(form.timer1()->objectName(), QStringLiteral("Timer1"));
        QCOMPARE(form.timer1()->interval(), 200);
        QVERIFY(form.timer1()->isActive());
    }
};

QTEST_MAIN(Form6Test)
#include "Form6Test.moc"
