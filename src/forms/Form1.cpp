/*
 * Builds the question form in its constructor and then hands out its controls by number. Each
 * addControl call takes a description of name, place and look, and the pointer it returns goes
 * into one of three arrays at the control's number less one. Creation order matters where controls
 * overlap, and the stacking and tab-order calls come last because they work on finished controls.
 * The constructor connects no clicks or timer ticks, so callers attach behaviour through label(),
 * command3D(), picture() and timer1().
 */
#include "forms/Form1.h"

#include "forms/DesignColours.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/PushButton3D.h"
#include "forms/SystemColours.h"

namespace quorbel {

using namespace Qt::StringLiterals;
using namespace designColour;

namespace {

const WindowDesign design{
    .name = u"Form1"_s,
    .caption = u"Quorbel"_s,
    .outerSize = {9495, 6840},
    .position = {1095, 1455},
    // A pixel narrower than the window; as tall as the question counter's lower edge, so it shows whole.
    .clientSize = {9480, 6855},
    .background = blue,
    .font = FontDesign{u"MS Sans Serif"_s, 8.25, FontWeight::Bold},
    .icon = PictureId::ProgramIcon,
};

} // namespace

Form1::Form1(QWidget* parent) : FormWindow(design, parent)
{
    labels_.at(0) = addControl<Label>({
        .name = u"Label1"_s,
        .place = {120, 120, 9255, 3795},
        .text = u"Question"_s,
        .textColour = lightRed,
        .background = paleCyan,
        .font = timesNewRoman(30, FontWeight::Bold),
    });
    // Places are in twips, 15 to a pixel at 96 dots an inch. The order is A and B down the left
    // column, then C and D down the right, and the tops match buttonPlaces below. Button A ends at
    // 480 + 735 = 1215, which leaves 45 twips before its answer at 1260.
    const std::array<TwipsRect, 4> answerPlaces{{
        {1260, 4080, 3075, 735},
        {1260, 4920, 3075, 735},
        {5880, 4140, 3075, 735},
        {5880, 4980, 3075, 735},
    }};
    // One list feeds the answers, the buttons and the spoken names, so index i means the same
    // answer in each loop below.
    const std::array<QString, 4> letters{u"A"_s, u"B"_s, u"C"_s, u"D"_s};
    for (std::size_t i = 0; i < 4; ++i) {
        // Slot 0 already holds the problem text, so i = 0 fills slot 1 with Label2, the answer at
        // A.
        labels_.at(i + 1) = addControl<Label>({
            .name = u"Label%1"_s.arg(i + 2),
            .place = answerPlaces.at(i),
            .text = letters.at(i),
            .textColour = systemColour::windowText,
            .background = paleYellow,
            .font = timesNewRoman(30, FontWeight::Regular),
        });
    }

    commands_.at(5) = addControl<PushButton3D>({
        .name = u"Command3D6"_s,
        .place = {6120, 6000, 2415, 735},
        .text = u"EXIT"_s,
        .textColour = lightRed,
        .font = timesNewRoman(20.25, FontWeight::Bold),
    });
    const std::array<TwipsRect, 4> buttonPlaces{{
        {480, 4080, 735, 735},
        {480, 4920, 735, 735},
        {5100, 4140, 735, 735},
        {5100, 4980, 735, 735},
    }};
    for (std::size_t i = 0; i < 4; ++i) {
        commands_.at(i) = addControl<PushButton3D>({
            .name = u"Command3D%1"_s.arg(i + 1),
            .place = buttonPlaces.at(i),
            .text = letters.at(i),
            .textColour = lightBlue,
            .font = timesNewRoman(26.25, FontWeight::Bold),
            .accessibleName = u"Answer %1"_s.arg(letters.at(i)),
        });
    }
    commands_.at(4) = addControl<PushButton3D>({
        .name = u"Command3D5"_s,
        .place = {480, 6000, 2775, 735},
        .text = u"NEXT QUESTION"_s,
        .textColour = lightBlue,
        .font = timesNewRoman(12.75, FontWeight::Bold),
    });
    commands_.at(6) = addControl<PushButton3D>({
        .name = u"Command3D7"_s,
        .place = {3540, 6360, 2295, 495},
        .text = u"Command3D7"_s,
        .textColour = yellow,
        .font = FontDesign{u"MS Serif"_s, 12, FontWeight::Bold},
    });

    // The marker boxes lie inside the buttons A to D, in front of them.
    const std::array<TwipsRect, 4> markerPlaces{{
        {540, 4140, 615, 615},
        {540, 4980, 615, 615},
        {5160, 4200, 615, 615},
        {5160, 5040, 615, 615},
    }};
    // Each marker sits 60 twips inside its button: 480 + 60 = 540 from the left, and 735 - 2 * 60
    // = 615 wide. Move a button and its marker has to move with it. Qt puts a later sibling in
    // front of an earlier one, so this loop has to follow the one that makes the buttons.
    for (std::size_t i = 0; i < 4; ++i) {
        pictures_.at(i) = addControl<PictureBox>({
            .name = u"Picture%1"_s.arg(i + 1),
            .place = markerPlaces.at(i),
            .accessibleName = u"Mark of answer %1"_s.arg(letters.at(i)),
            .hidden = true,
        });
    }
    pictures_.at(4) = addControl<PictureBox>({
        .name = u"Picture5"_s,
        .place = {0, 3240, 615, 615},
        .accessibleName = u"Face with a straight mouth"_s,
        .hidden = true,
    });
    pictures_.at(4)->setPicture(Picture(PictureId::FaceStraight));
    pictures_.at(5) = addControl<PictureBox>({
        .name = u"Picture6"_s,
        .place = {0, 2520, 615, 615},
        .accessibleName = u"Smiling face"_s,
        .hidden = true,
    });
    pictures_.at(5)->setPicture(Picture(PictureId::FaceSmile));
    // The loudspeaker and the ear share a place; the ear lies in front.
    pictures_.at(7) = addControl<PictureBox>({
        .name = u"Picture8"_s,
        .place = {4440, 5880, 390, 360},
        .accessibleName = u"Loudspeaker: sound is on"_s,
        .hidden = true,
    });
    pictures_.at(7)->setPicture(Picture(PictureId::Speaker));
    // The ear's rectangle encloses the loudspeaker's (x 4380 to 4875 around 4440 to 4830), so a
    // visible ear covers the loudspeaker completely. It is the one picture box here not marked
    // hidden.
    pictures_.at(8) = addControl<PictureBox>({
        .name = u"Picture9"_s,
        .place = {4380, 5760, 495, 555},
        .accessibleName = u"Ear: sound is off"_s,
    });
    pictures_.at(8)->setPicture(Picture(PictureId::Ear));

    timer1_ = addTimer(u"Timer1"_s, 5);

    // The face boxes overlap Label1, which spans x 120 to 9375 and y 120 to 3915, so the order
    // between labels and pictures shows on screen.
    stackLabelsBeneath();
    // EXIT comes before the buttons A to D. Slot 6 of pictures_ is left out because it stays null.
    arrangeTabOrder({labels_.at(0),   labels_.at(1),   labels_.at(2),   labels_.at(3),   labels_.at(4),
                     commands_.at(5), commands_.at(0), commands_.at(1), commands_.at(2), commands_.at(3),
                     commands_.at(4), commands_.at(6), pictures_.at(0), pictures_.at(1), pictures_.at(2),
                     pictures_.at(3), pictures_.at(4), pictures_.at(5), pictures_.at(7), pictures_.at(8)});
}

Label* Form1::label(int n) const
{
    Q_ASSERT(n >= 1 && n <= 5);
    return labels_.at(static_cast<std::size_t>(n - 1));
}

PushButton3D* Form1::command3D(int n) const
{
    Q_ASSERT(n >= 1 && n <= 7);
    return commands_.at(static_cast<std::size_t>(n - 1));
}

PictureBox* Form1::picture(int n) const
{
    // Slot 6, for n = 7, is never filled. Where Q_ASSERT is compiled out, picture(7) returns null,
    // while 0 or 10 makes at() throw.
    Q_ASSERT(n >= 1 && n <= 9 && n != 7);
    return pictures_.at(static_cast<std::size_t>(n - 1));
}

} // namespace quorbel
