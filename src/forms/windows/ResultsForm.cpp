#include "forms/windows/ResultsForm.h"

#include "design/DesignColours.h"
#include "forms/controls/Panel3D.h"

#include <QCoreApplication>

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

// Holds the family as a pointer to a literal, so that the fonts and the rows using them can be
// constexpr; the constructor builds the QString-based FontDesign from it.
struct PanelFont {
    const char16_t* family;
    double points;
    FontWeight weight;
};

constexpr PanelFont msSerif18{u"MS Serif", 18, FontWeight::Regular};
constexpr PanelFont msSerif24{u"MS Serif", 24, FontWeight::Regular};
constexpr PanelFont msSerif24Bold{u"MS Serif", 24, FontWeight::Bold};
constexpr PanelFont times19{u"Times New Roman", 19.5, FontWeight::Regular};
constexpr PanelFont times78Bold{u"Times New Roman", 78.75, FontWeight::Bold};

// One panel as designed. The captions the user reads are translated in the context "ResultsForm"; the others are
// replaced as the form loads.
struct PanelRow {
    const char16_t* name;
    const char* caption;
    // Left, top, width and height in twips. The grade panel's 4920 + 1815 = 6735 is the client
    // height in the window design, so moving or resizing that panel means changing both.
    TwipsRect place;
    Rgb textColour;
    Rgb background;
    PanelFont font;
};

constexpr PanelRow headingRow{u"Panel3D5", "P5", {1200, 120, 7095, 735}, lightRed, paleYellow, msSerif24};
constexpr PanelRow dateRow{u"Panel3D4", "P4", {2280, 960, 4935, 615}, lightRed, paleYellow, msSerif18};
constexpr PanelRow elapsedTimeRow{u"Panel3D8", "P8", {1680, 1680, 6135, 615}, lightRed, paleYellow, msSerif18};
constexpr PanelRow questionCountRow{u"Panel3D6", "P6", {1440, 2400, 6615, 645}, lightRed, paleYellow, msSerif18};
//: Where the child's name goes on the certificate, until it is entered.
constexpr PanelRow nameRow{
    u"Panel3D7", QT_TRANSLATE_NOOP("ResultsForm", "YOUR NAME WILL BE HERE"), {1200, 3120, 6975, 855}, grey, paleYellow,
    msSerif24};
constexpr PanelRow percentageRow{
    u"Panel3D9", "YOU MADE 00.00%, YOUR GRADE IS :", {600, 4080, 8415, 735}, lightRed, paleGreen, times19};
constexpr PanelRow gradeRow{u"Panel3D2", "A", {3840, 4920, 1935, 1815}, lightRed, paleGreen, times78Bold};
//: A panel clicked as a button, about 120 pixels wide: it asks for the child's name and prints the certificate.
constexpr PanelRow printRow{
    u"Panel3D3", QT_TRANSLATE_NOOP("ResultsForm", "PRINT"), {360, 5520, 1815, 855}, lightRed, paleCyan, msSerif24Bold};
//: A panel clicked as a button, about 120 pixels wide: it goes on to another session.
constexpr PanelRow nextRow{
    u"Panel3D1", QT_TRANSLATE_NOOP("ResultsForm", "NEXT"), {7440, 5520, 1815, 855}, lightRed, paleCyan, msSerif24Bold};

} // namespace

ResultsForm::ResultsForm(QWidget* parent) : FormWindow(design, parent)
{
    const auto addPanel = [this](const PanelRow& row) {
        return addControl<Panel3D>({
            .name = QString::fromUtf16(row.name),
            .place = row.place,
            .text = QCoreApplication::translate("ResultsForm", row.caption),
            .textColour = row.textColour,
            .background = row.background,
            .font = FontDesign{QString::fromUtf16(row.font.family), row.font.points, row.font.weight},
        });
    };
    // Top to bottom, as the certificate reads.
    headingPanel_ = addPanel(headingRow);
    datePanel_ = addPanel(dateRow);
    elapsedTimePanel_ = addPanel(elapsedTimeRow);
    questionCountPanel_ = addPanel(questionCountRow);
    namePanel_ = addPanel(nameRow);
    percentagePanel_ = addPanel(percentageRow);
    gradePanel_ = addPanel(gradeRow);
    printPanel_ = addPanel(printRow);
    nextPanel_ = addPanel(nextRow);
    // The two command panels are clicked like buttons.
    printPanel_->setActsAsButton(ClickableControl::ButtonRole::Push);
    nextPanel_->setActsAsButton(ClickableControl::ButtonRole::Push);
    arrangeTabOrder({nextPanel_, gradePanel_, printPanel_, datePanel_, headingPanel_, questionCountPanel_, namePanel_,
                     elapsedTimePanel_, percentagePanel_});
}

} // namespace quorbel
