/*
 * Builds the results form from a constant table, one panel per row, and hands the panels out by
 * number. The table lists the panels as they read down the form, while the array and the tab order
 * follow their numbers, so the row's number is what links the two. The constructor connects
 * nothing; callers set texts and attach clicks through panel3D().
 */
#include "forms/Form3.h"

#include "forms/DesignColours.h"
#include "forms/Panel3D.h"

namespace quorbel {

using namespace Qt::StringLiterals;
using namespace designColour;

namespace {

const WindowDesign design{
    .name = u"Form3"_s,
    .caption = u"Quorbel"_s,
    .outerSize = {9600, 6840},
    .position = {2115, 450},
    // A pixel narrower than the window; as tall as the grade panel's lower edge.
    .clientSize = {9585, 6735},
    .background = paleYellow,
    .font = FontDesign{u"MS Sans Serif"_s, 8.25, FontWeight::Bold},
};

// One panel of the table. The strings are plain UTF-16 pointers so that the table can be
// constexpr; they become QStrings when the panel is made.
struct PanelRow {
    int number;
    const char16_t* caption;
    TwipsRect place;
    Rgb textColour;
    Rgb background;
    const char16_t* font;
    double points;
    FontWeight weight;
};

// Top to bottom, as the certificate reads.
constexpr std::array<PanelRow, 9> panelRows{{
    {5, u"P5", {1200, 120, 7095, 735}, lightRed, paleYellow, u"MS Serif", 24, FontWeight::Regular},
    {4, u"P4", {2280, 960, 4935, 615}, lightRed, paleYellow, u"MS Serif", 18, FontWeight::Regular},
    {8, u"P8", {1680, 1680, 6135, 615}, lightRed, paleYellow, u"MS Serif", 18, FontWeight::Regular},
    {6, u"P6", {1440, 2400, 6615, 645}, lightRed, paleYellow, u"MS Serif", 18, FontWeight::Regular},
    {7, u"YOUR NAME WILL BE HERE", {1200, 3120, 6975, 855}, grey, paleYellow, u"MS Serif", 24, FontWeight::Regular},
    {9,
     u"YOU MADE 00.00%, YOUR GRADE IS :",
     {600, 4080, 8415, 735},
     lightRed,
     paleGreen,
     u"Times New Roman",
     19.5,
     FontWeight::Regular},
    {2, u"A", {3840, 4920, 1935, 1815}, lightRed, paleGreen, u"Times New Roman", 78.75, FontWeight::Bold},
    {3, u"PRINT", {360, 5520, 1815, 855}, lightRed, paleCyan, u"MS Serif", 24, FontWeight::Bold},
    {1, u"NEXT", {7440, 5520, 1815, 855}, lightRed, paleCyan, u"MS Serif", 24, FontWeight::Bold},
}};

} // namespace

Form3::Form3(QWidget* parent) : FormWindow(design, parent)
{
    for (const PanelRow& row : panelRows) {
        // The slot comes from the row's number, not its position: the first row has number 5 and
        // fills slot 4. The numbers must stay a permutation of 1 to 9, since a repeated one would
        // overwrite a panel's pointer and leave another slot null.
        panels_.at(static_cast<std::size_t>(row.number - 1)) = addControl<Panel3D>({
            .name = u"Panel3D%1"_s.arg(row.number),
            .place = row.place,
            .text = QString::fromUtf16(row.caption),
            .textColour = row.textColour,
            .background = row.background,
            .font = FontDesign{QString::fromUtf16(row.font), row.points, row.weight},
        });
    }
    // This needs every slot filled, so it follows the loop. It runs from Panel3D1 to Panel3D9,
    // unlike the table, which ends with panel 1.
    arrangeTabOrder({panels_.at(0), panels_.at(1), panels_.at(2), panels_.at(3), panels_.at(4), panels_.at(5),
                     panels_.at(6), panels_.at(7), panels_.at(8)});
}

Panel3D* Form3::panel3D(int n) const
{
    Q_ASSERT(n >= 1 && n <= 9);
    return panels_.at(static_cast<std::size_t>(n - 1));
}

} // namespace quorbel
