/*
 * Builds the operation form, a narrow column with a prompt, four check boxes from a constant table
 * and two buttons. The position of a row in the table decides which number its box answers to in
 * check3D(). One box is ticked during construction, and the timer is created but not connected
 * here.
 */
#include "forms/Form6.h"

#include "forms/CheckBox3D.h"
#include "forms/DesignColours.h"
#include "forms/Label.h"
#include "forms/PushButton.h"
#include "forms/SystemColours.h"

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

const WindowDesign design{
    .name = u"Form6"_s,
    .caption = u"Quorbel"_s,
    .outerSize = {2295, 2670},
    .position = {3975, 1755},
    // A pixel narrower than the window, so the controls, as wide as the window, run under its right border;
    // as tall as RE-INITIAL's lower edge.
    .clientSize = {2280, 2655},
    .background = designColour::lightBlue,
    .font = FontDesign{u"MS Sans Serif"_s, 8.25, FontWeight::Bold},
};

struct CheckBoxRow {
    const char16_t* name;
    const char16_t* caption;
    TwipsRect place;
};

// Row order fixes the numbering: check3D(2) returns the box of the second row, Subtraction. Each
// box overlaps the next by 15 twips, one pixel at 96 dots an inch; the first ends at 540 + 375 =
// 915 and the second starts at 900.
constexpr std::array<CheckBoxRow, 4> checkBoxes{{
    {u"Check3D1", u"Addition", {0, 540, 2295, 375}},
    {u"Check3D2", u"Subtraction", {0, 900, 2295, 315}},
    {u"Check3D3", u"Multiplication", {0, 1200, 2295, 315}},
    {u"Check3D4", u"Division", {0, 1500, 2295, 315}},
}};

} // namespace

Form6::Form6(QWidget* parent) : FormWindow(design, parent)
{
    label1_ = addControl<Label>({
        .name = u"Label1"_s,
        .place = {0, 60, 2295, 435},
        .text = u"Select one or any combination"_s,
        .textColour = systemColour::windowText,
        .background = designColour::lightGrey,
    });
    for (std::size_t i = 0; i < checkBoxes.size(); ++i) {
        const CheckBoxRow& row = checkBoxes.at(i);
        check3D_.at(i) = addControl<CheckBox3D>({
            .name = QString::fromUtf16(row.name),
            .place = row.place,
            .text = QString::fromUtf16(row.caption),
            .textColour = systemColour::windowText,
        });
    }
    // The form starts with Addition chosen, so a reader of the boxes finds one operation selected
    // from the outset.
    check3D_.front()->setChecked(true);
    command1_ = addControl<PushButton>({.name = u"Command1"_s, .place = {0, 1860, 2295, 375}, .text = u"NEXT"_s});
    command2_ = addControl<PushButton>({.name = u"Command2"_s, .place = {0, 2280, 2295, 375}, .text = u"RE-INITIAL"_s});
    timer1_ = addTimer(u"Timer1"_s, 200);

    stackLabelsBeneath();
    // NEXT comes first, ahead of the check boxes, although it is created after them and lies below
    // them.
    arrangeTabOrder({command1_, check3D_.at(0), check3D_.at(1), check3D_.at(2), check3D_.at(3), label1_, command2_});
}

CheckBox3D* Form6::check3D(int n) const
{
    Q_ASSERT(n >= 1 && n <= 4);
    return check3D_.at(static_cast<std::size_t>(n - 1));
}

} // namespace quorbel
