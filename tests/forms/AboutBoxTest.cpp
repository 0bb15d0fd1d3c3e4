// The About box as created: labels, palette icon, OK and the separator line.

#include "FormTestSupport.h"

#include "forms/drawing/Fonts.h"
#include "forms/windows/AboutBox.h"

using namespace quorbel;
using namespace quorbel::testing;

namespace {

// The expected look of each control, used twice: controlSet compares the names, and control checks
// one entry per run. A control added to the form therefore needs an entry here.
QList<ExpectedControl> controls()
{
    const QColor cream(255, 255, 192);
    const QColor red(255, 0, 0);
    const QColor lightBlue(0, 0, 255);
    // Shared by Lbl_Info and Lbl_InfoValues, which sit side by side at y 212 with the same height
    // of 74.
    const ExpectedFont contact{serif, 19, true};
    return {
        {"Lbl_InfoValues", "label", {216, 212, 242, 74}, "", lightBlue, cream, contact, ""},
        {"Lbl_IconWorks", "label", {76, 8, 385, 101}, " ", red, cream, {serif, 40, true}, " "},
        {"Lbl_Version", "label", {76, 108, 162, 29}, "Version 3.20", red, cream, {serif, 27, true}, "Version 3.20"},
        {"Lbl_Microsoft",
         "label",
         {28, 136, 429, 61},
         "Orvane Software ",
         QColor(255, 0, 255),
         cream,
         {serif, 59, true},
         "Orvane Software "},
        {"Pic_ApplicationIcon",
         "picture box",
         {25, 57, 32, 32},
         {},
         {},
         QColor(255, 255, 255),
         {sansSerif, 11, true},
         "Painter's palette with a pencil and a camera"},
        {"Lbl_Info", "label", {20, 212, 178, 74}, "", lightBlue, cream, contact, ""},
        {"Cmd_OK",
         "push button",
         {20, 96, 41, 24},
         "OK",
         QColor(0, 0, 0),
         QColor(0, 255, 0),
         {sansSerif, 13, true},
         "OK"},
        {"lin_HorizontalLine1", "line", {16, 203, 445, 2}, {}, {}, {}, {}, "Separator"},
    };
}

} // namespace

// Qt Test calls each private slot as a test. Each one builds its own AboutBox, so nothing carries
// over from one to the next.
class AboutBoxTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the other slots, so the substitutions are in place before the
    // first form is created and measured.
    void initTestCase() { installFontSubstitutions(); }

    // Catches controls that are missing or unexpected, which the per-control test cannot see
    // because it visits only the listed ones.
    void controlSet()
    {
        const AboutBox form;
        QCOMPARE(controlNames(form), namesOf(controls()));
    }

    // Qt Test calls this before control() and then runs control() once for each row added.
    void control_data() { addRows(controls()); }
    void control()
    {
        QFETCH(ExpectedControl, expected);
        const AboutBox form;
        checkControl(form, expected);
    }

    // The ends are the first and last pixels covered by the rectangle listed above: 445 wide from
    // x 16 ends at 16 + 445 - 1 = 460, and 2 high from y 203 ends at 204.
    void separatorRunsBetweenItsDesignedEnds()
    {
        const AboutBox form;
        QCOMPARE(form.separator()->from(), QPoint(16, 203));
        QCOMPARE(form.separator()->to(), QPoint(460, 204));
        QCOMPARE(form.separator()->colour(), QColor(0, 0, 0));
    }

    // Renders the label and searches its pixels for the text colour. Two things must hold: no ink
    // lies below the first line, and ink reaches the right-hand end. The first alone would also
    // pass if the second word had wrapped out of sight.
    void theMakersNameShowsOnOneLine()
    {
        const AboutBox form;
        Label* name = form.makerLabel();
        // grab() paints the widget into a pixmap, so the form need not be shown.
        const QImage image = name->grab().toImage();
        const QColor ink = name->textColour();
        // Stays -1 when no pixel matches, and then the first check below fails instead of passing
        // on an empty label.
        int lowestInk = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Only exact matches count; edge pixels blended with the background by smoothing
                // are ignored.
                if (image.pixelColor(x, y) == ink) {
                    lowestInk = y;
                }
            }
        }
        // One line of 59-pixel text ends well within the label; a second line would start below 59 pixels.
        QVERIFY(lowestInk > 0);
        QVERIFY(lowestInk < name->fontMetrics().height());
        // The last 40 columns of the image, over its full height.
        const QRect inkRight = QRect(image.width() - 40, 0, 40, image.height());
        bool inkAtRight = false;
        // Stops after the first row that holds ink. QRect's bottom() and right() are the last
        // pixels inside, hence <= in both loops.
        for (int y = inkRight.top(); y <= inkRight.bottom() && !inkAtRight; ++y) {
            for (int x = inkRight.left(); x <= inkRight.right(); ++x) {
                inkAtRight = inkAtRight || image.pixelColor(x, y) == ink;
            }
        }
        QVERIFY2(inkAtRight, "the second word is missing from the first line");
    }

    // The order matters as well as the members: the icon comes before OK.
    void focusGoesToTheIconThenOk()
    {
        AboutBox form;
        QCOMPARE(focusChain(form), (QStringList{"Pic_ApplicationIcon", "Cmd_OK"}));
    }

    void iconBoxHoldsThePalette()
    {
        const AboutBox form;
        QVERIFY(form.applicationIcon()->picture() == Picture(PictureId::PaletteIcon));
    }

    // A picture box can be given a button role, so this makes sure that no control on this form
    // has been.
    void theIconDoesNotActAsAButton()
    {
        const AboutBox form;
        QCOMPARE(controlsActingAsButtons(form), QStringList());
    }

    // Ties each accessor to the control it returns. The two lists run in parallel, so an accessor
    // and its design name must keep the same position.
    void rolesAreTheirDesignControls()
    {
        const AboutBox form;
        QCOMPARE(designNames({form.titleLabel(), form.versionLabel(), form.makerLabel(), form.contactLabel(),
                              form.supportLabel(), form.applicationIcon(), form.okButton(), form.separator()}),
                 (QStringList{"Lbl_IconWorks", "Lbl_Version", "Lbl_Microsoft", "Lbl_Info", "Lbl_InfoValues",
                              "Pic_ApplicationIcon", "Cmd_OK", "lin_HorizontalLine1"}));
    }
};

// Supplies main() for this test alone. The class is declared in a source file, so its generated
// .moc has to be included after it.
QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
