// The results form as created: nine 3-D panels with their design captions, colours and fonts; none takes the
// focus.

#include "FormTestSupport.h"

#include "forms/drawing/Fonts.h"
#include "forms/windows/ResultsForm.h"

using namespace quorbel;
using namespace quorbel::testing;

namespace {

// Lists the panels roughly from top to bottom, which isn't the order of their numbers: Panel3D5
// comes first and Panel3D1 last. The captions are design texts such as "YOU MADE 00.00%", not
// results.
QList<ExpectedControl> controls()
{
    const QColor red(255, 0, 0);
    const QColor paleYellow(255, 255, 128);
    const QColor paleGreen(128, 255, 128);
    const QColor paleCyan(128, 255, 255);
    // Fills in what all nine rows share: the kind, and the caption used a second time as the
    // closing text.
    const auto panel = [](const char* name, QRect place, const char* text, QColor fg, QColor bg, ExpectedFont font) {
        return ExpectedControl{name, "3-D panel", place, text, fg, bg, font, text};
    };
    return {
        panel("Panel3D5", {80, 8, 473, 49}, "P5", red, paleYellow, {serif, 32, false}),
        panel("Panel3D4", {152, 64, 329, 41}, "P4", red, paleYellow, {serif, 24, false}),
        panel("Panel3D8", {112, 112, 409, 41}, "P8", red, paleYellow, {serif, 24, false}),
        panel("Panel3D6", {96, 160, 441, 43}, "P6", red, paleYellow, {serif, 24, false}),
        panel("Panel3D7", {80, 208, 465, 57}, "YOUR NAME WILL BE HERE", QColor(128, 128, 128), paleYellow,
              {serif, 32, false}),
        panel("Panel3D9", {40, 272, 561, 49}, "YOU MADE 00.00%, YOUR GRADE IS :", red, paleGreen, {serif, 26, false}),
        panel("Panel3D2", {256, 328, 129, 121}, "A", red, paleGreen, {serif, 105, true}),
        panel("Panel3D3", {24, 368, 121, 57}, "PRINT", red, paleCyan, {serif, 32, true}),
        panel("Panel3D1", {496, 368, 121, 57}, "NEXT", red, paleCyan, {serif, 32, true}),
    };
}

} // namespace

// Checks a form made of panels alone, so beside the comparison with the table it covers what
// panels must and must not do: none takes the focus, yet two of them act as buttons.
class ResultsFormTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installFontSubstitutions(); }

    // No extra name is passed here, so the form must hold the nine panels and nothing else, not
    // even a timer.
    void controlSet()
    {
        const ResultsForm form;
        QCOMPARE(controlNames(form), namesOf(controls()));
    }

    void control_data() { addRows(controls()); }
    void control()
    {
        QFETCH(ExpectedControl, expected);
        const ResultsForm form;
        checkControl(form, expected);
    }

    // The chain must be empty, and no child may have been given the focus directly either, which
    // focusWidget() would reveal.
    void noControlTakesTheFocus()
    {
        ResultsForm form;
        QCOMPARE(focusChain(form), QStringList());
        QVERIFY(!form.focusWidget());
    }

    // The comparison depends on order: NEXT, Panel3D1, is expected before PRINT, Panel3D3,
    // although PRINT lies further left on the form.
    void printAndNextActAsButtons()
    {
        const ResultsForm form;
        QCOMPARE(controlsActingAsButtons(form), (QStringList{"Panel3D1", "Panel3D3"}));
        QCOMPARE(form.printPanel()->buttonRole(), ClickableControl::ButtonRole::Push);
    }

    // Accessors are listed by panel number from 1 to 9, so a wrong pairing is easy to place:
    // gradePanel(), second in the list, must be Panel3D2.
    void rolesAreTheirDesignControls()
    {
        const ResultsForm form;
        QCOMPARE(
            designNames({form.nextPanel(), form.gradePanel(), form.printPanel(), form.datePanel(), form.headingPanel(),
                         form.questionCountPanel(), form.namePanel(), form.elapsedTimePanel(), form.percentagePanel()}),
            (QStringList{"Panel3D1", "Panel3D2", "Panel3D3", "Panel3D4", "Panel3D5", "Panel3D6", "Panel3D7", "Panel3D8",
                         "Panel3D9"}));
    }
};

QTEST_MAIN(ResultsFormTest)
#include "ResultsFormTest.moc"
