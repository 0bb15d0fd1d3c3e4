#include "forms/windows/QuestionForm.h"

#include "design/DesignColours.h"
#include "design/SystemColours.h"
#include "forms/controls/Label.h"
#include "forms/controls/PictureBox.h"
#include "forms/controls/PushButton3D.h"

#include <QCoreApplication>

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

// The places of one answer's controls. The design names follow the position: the label Label2 to Label5, the
// button Command3D1 to Command3D4 and the marker Picture1 to Picture4, which lies inside the button.
struct AnswerRow {
    Answer answer;
    TwipsRect label;
    TwipsRect button;
    TwipsRect marker;
};

constexpr std::array<AnswerRow, 4> answerRows{{
    {Answer::A, {1260, 4080, 3075, 735}, {480, 4080, 735, 735}, {540, 4140, 615, 615}},
    {Answer::B, {1260, 4920, 3075, 735}, {480, 4920, 735, 735}, {540, 4980, 615, 615}},
    {Answer::C, {5880, 4140, 3075, 735}, {5100, 4140, 735, 735}, {5160, 4200, 615, 615}},
    {Answer::D, {5880, 4980, 3075, 735}, {5100, 4980, 735, 735}, {5160, 5040, 615, 615}},
}};

QString letter(Answer answer)
{
    return QString(QChar::fromLatin1(letterOf(answer)));
}

} // namespace

QuestionForm::QuestionForm(QWidget* parent) : FormWindow(design, parent)
{
    problemText_ = addControl<Label>({
        .name = u"Label1"_s,
        .place = {120, 120, 9255, 3795},
        .text = u"Question"_s,
        .textColour = lightRed,
        .background = paleCyan,
        .font = timesNewRoman(30, FontWeight::Bold),
    });
    // Problem texts and answers vary in length; a long one is shown whole in a smaller size rather than cut off.
    problemText_->setShrinkToFit(true);
    createAnswerLabels();
    createButtons();
    createPictures();
    flyInTimer_ = addTimer(u"Timer1"_s, 5);

    stackLabelsBeneath();
    const auto [a, b, c, d] = allAnswers;
    arrangeTabOrder({problemText_,        answerLabel(a),   answerLabel(b),  answerLabel(c),  answerLabel(d),
                     exitButton_,         answerButton(a),  answerButton(b), answerButton(c), answerButton(d),
                     nextQuestionButton_, questionCounter_, answerMarker(a), answerMarker(b), answerMarker(c),
                     answerMarker(d),     wrongFace_,       rightFace_,      loudspeaker_,    ear_});
}

void QuestionForm::createAnswerLabels()
{
    for (const AnswerRow& row : answerRows) {
        answerLabels_.at(slotOf(row.answer)) = addControl<Label>({
            .name = u"Label%1"_s.arg(positionNumber(row.answer) + 1),
            .place = row.label,
            .text = letter(row.answer),
            .textColour = systemColour::windowText,
            .background = paleYellow,
            .font = timesNewRoman(30, FontWeight::Regular),
        });
        answerLabels_.at(slotOf(row.answer))->setShrinkToFit(true);
    }
}

void QuestionForm::createButtons()
{
    exitButton_ = addControl<PushButton3D>({
        .name = u"Command3D6"_s,
        .place = {6120, 6000, 2415, 735},
        //: The button that ends the program in the middle of a session (the key E does the same).
        .text = QCoreApplication::translate("QuestionForm", "EXIT"),
        .textColour = lightRed,
        .font = timesNewRoman(20.25, FontWeight::Bold),
    });
    for (const AnswerRow& row : answerRows) {
        answerButtons_.at(slotOf(row.answer)) = addControl<PushButton3D>({
            .name = u"Command3D%1"_s.arg(positionNumber(row.answer)),
            .place = row.button,
            .text = letter(row.answer),
            .textColour = lightBlue,
            .font = timesNewRoman(26.25, FontWeight::Bold),
            //: What a screen reader says for an answer's button; %1 is its letter, A to D.
            .accessibleName = QCoreApplication::translate("QuestionForm", "Answer %1").arg(letter(row.answer)),
        });
    }
    nextQuestionButton_ = addControl<PushButton3D>({
        .name = u"Command3D5"_s,
        .place = {480, 6000, 2775, 735},
        //: The button that moves on to the next question, on a button about 180 pixels wide.
        .text = QCoreApplication::translate("QuestionForm", "NEXT QUESTION"),
        .textColour = lightBlue,
        .font = timesNewRoman(12.75, FontWeight::Bold),
    });
    questionCounter_ = addControl<PushButton3D>({
        .name = u"Command3D7"_s,
        .place = {3540, 6360, 2295, 495},
        .text = u"Command3D7"_s,
        .textColour = yellow,
        .font = FontDesign{u"MS Serif"_s, 12, FontWeight::Bold},
    });
    // A 3-D button used as a display: it shows which question this is and does nothing when clicked.
    questionCounter_->setDisplayOnly(true);
}

void QuestionForm::createPictures()
{
    // Created after the buttons, so that each marker lies in front of its button. A marker appears with a pick's
    // verdict, which a screen reader announces then as a sighted child sees it.
    for (const AnswerRow& row : answerRows) {
        answerMarkers_.at(slotOf(row.answer)) = addPictureBox({
            .name = u"Picture%1"_s.arg(positionNumber(row.answer)),
            .place = row.marker,
            //: What a screen reader says for the mark that shows whether a pick was right; %1 is the answer's letter.
            .accessibleName = QCoreApplication::translate("QuestionForm", "Mark of answer %1").arg(letter(row.answer)),
            .hidden = true,
            .announcedWhenShown = true,
        });
    }
    wrongFace_ = addPictureBox({
        .name = u"Picture5"_s,
        .place = {0, 3240, 615, 615},
        .picture = PictureId::FaceStraight,
        .accessibleName = QCoreApplication::translate("QuestionForm", "Face with a straight mouth"),
        .hidden = true,
    });
    rightFace_ = addPictureBox({
        .name = u"Picture6"_s,
        .place = {0, 2520, 615, 615},
        .picture = PictureId::FaceSmile,
        .accessibleName = QCoreApplication::translate("QuestionForm", "Smiling face"),
        .hidden = true,
    });
    // The loudspeaker and the ear share a place; the ear lies in front.
    loudspeaker_ = addPictureBox({
        .name = u"Picture8"_s,
        .place = {4440, 5880, 390, 360},
        .picture = PictureId::Speaker,
        .accessibleName = QCoreApplication::translate("QuestionForm", "Loudspeaker: sound is on"),
        .hidden = true,
    });
    ear_ = addPictureBox({
        .name = u"Picture9"_s,
        .place = {4380, 5760, 495, 555},
        .picture = PictureId::Ear,
        .accessibleName = QCoreApplication::translate("QuestionForm", "Ear: sound is off"),
    });
    // A click on the one shown switches sound on or off.
    loudspeaker_->setActsAsButton(ClickableControl::ButtonRole::Push);
    ear_->setActsAsButton(ClickableControl::ButtonRole::Push);
}

} // namespace quorbel
