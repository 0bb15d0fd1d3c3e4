/*
 * Builds a fixed-size dialog by placing labels, a picture, a button and a line on the client area
 * of the base window. The constructor does all the work and keeps a pointer to each control, while
 * the client area owns them as their parent. Two labels start empty and take their text later
 * through the accessors. The closing steps act on controls that already exist, so they must stay
 * after the last one is made.
 */
#include "forms/windows/AboutBox.h"

#include "design/DesignColours.h"
#include "forms/controls/Label.h"
#include "forms/controls/Line.h"
#include "forms/controls/PictureBox.h"
#include "forms/controls/PushButton.h"

#include <QCoreApplication>

namespace quorbel {

using namespace Qt::StringLiterals;
using namespace designColour;

namespace {

// Built during static initialisation, before main() has made an application object, so it holds
// plain values only: the caption untranslated, and the icon as an id that the FormWindow
// constructor turns into a real icon.
const WindowDesign design{
    .name = u"AboutBox"_s,
    .caption = u"About"_s,
    .outerSize = {6945, 4335},
    .position = {1725, 1935},
    // A pixel narrower than the box; as tall as the contact lines' lower edge.
    .clientSize = {6930, 4290},
    .background = cream,
    .font = FontDesign{u"System"_s, 9.75, FontWeight::Bold},
    .icon = PictureId::PaletteIcon,
    .frame = WindowFrame::Dialog,
};

} // namespace

AboutBox::AboutBox(QWidget* parent) : FormWindow(design, parent)
{
    //: The About box's title bar.
    setWindowTitle(QCoreApplication::translate("AboutBox", "About"));
    supportLabel_ = addControl<Label>({
        .name = u"Lbl_InfoValues"_s,
        .place = {3240, 3180, 3630, 1110},
        .text = {},
        .textColour = lightBlue,
        .background = cream,
        .font = timesNewRoman(14.25, FontWeight::Bold),
    });
    // Ends at 120 + 1515 = 1635 twips, 15 below the version label's top at 1620, so the two boxes
    // overlap by a thin strip. The version label does the same to the maker label: 1620 + 435 =
    // 2055 against 2040.
    titleLabel_ = addControl<Label>({
        .name = u"Lbl_IconWorks"_s,
        .place = {1140, 120, 5775, 1515},
        .text = u" "_s,
        .textColour = lightRed,
        .background = cream,
        .font = timesNewRoman(30, FontWeight::Bold),
    });
    versionLabel_ = addControl<Label>({
        .name = u"Lbl_Version"_s,
        .place = {1140, 1620, 2430, 435},
        .text = u"Version 3.20"_s,
        .textColour = lightRed,
        .background = cream,
        .font = timesNewRoman(20.25, FontWeight::Bold),
    });
    makerLabel_ = addControl<Label>({
        .name = u"Lbl_Microsoft"_s,
        .place = {420, 2040, 6435, 915},
        .text = u"Orvane Software "_s,
        .textColour = lightMagenta,
        .background = cream,
        .font = timesNewRoman(44.25, FontWeight::Bold),
    });
    applicationIcon_ = addPictureBox({
        .name = u"Pic_ApplicationIcon"_s,
        .place = {375, 855, 480, 480},
        .picture = PictureId::PaletteIcon,
        .font = FontDesign{u"MS Sans Serif"_s, 8.25, FontWeight::Bold},
        .accessibleName = QCoreApplication::translate("AboutBox", "Painter's palette with a pencil and a camera"),
    });
    contactLabel_ = addControl<Label>({
        .name = u"Lbl_Info"_s,
        .place = {300, 3180, 2670, 1110},
        .text = {},
        .textColour = lightBlue,
        .background = cream,
        .font = timesNewRoman(14.25, FontWeight::Bold),
    });
    okButton_ = addControl<PushButton>({
        .name = u"Cmd_OK"_s,
        .place = {300, 1440, 615, 360},
        .text = QCoreApplication::translate("AboutBox", "OK"),
        .background = lightGreen,
    });
    // Runs in the gap between the maker label, which ends at 2040 + 915 = 2955, and the lower
    // labels, which start at 3180.
    separator_ = addLine(u"lin_HorizontalLine1"_s, {240, 3045}, {6900, 3060},
                         QCoreApplication::translate("AboutBox", "Separator"));

    // Set at load, and as wide as the designed font makes them: in a wider font they are shown whole in a smaller size.
    for (Label* label : {supportLabel_, titleLabel_, versionLabel_, makerLabel_, contactLabel_}) {
        label->setShrinkToFit(true);
    }
    // Lowers only the labels that exist at this moment; one added later would lie above the other
    // controls.
    stackLabelsBeneath();
    arrangeTabOrder(
        {supportLabel_, titleLabel_, versionLabel_, makerLabel_, applicationIcon_, contactLabel_, okButton_});
}

} // namespace quorbel
