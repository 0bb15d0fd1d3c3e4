#include "forms/windows/OperationForm.h"

#include "design/DesignColours.h"
#include "design/SystemColours.h"
#include "forms/controls/CheckBox3D.h"
#include "forms/controls/Label.h"
#include "forms/controls/PushButton.h"

#include <QCoreApplication>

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

struct OperationBoxRow {
    Operation operation;
    const char16_t* name;
    const char* caption; // translated in the context "OperationForm"
    TwipsRect place;
};

constexpr std::array<OperationBoxRow, 4> operationBoxRows{{
    //: The four check boxes of the operation form, one under the other, each about 140 pixels wide.
    {Operation::Addition, u"Check3D1", QT_TRANSLATE_NOOP("OperationForm", "Addition"), {0, 540, 2295, 375}},
    {Operation::Subtraction, u"Check3D2", QT_TRANSLATE_NOOP("OperationForm", "Subtraction"), {0, 900, 2295, 315}},
    {Operation::Multiplication,
     u"Check3D3",
     QT_TRANSLATE_NOOP("OperationForm", "Multiplication"),
     {0, 1200, 2295, 315}},
    {Operation::Division, u"Check3D4", QT_TRANSLATE_NOOP("OperationForm", "Division"), {0, 1500, 2295, 315}},
}};

} // namespace

OperationForm::OperationForm(QWidget* parent) : FormWindow(design, parent)
{
    instructionLabel_ = addControl<Label>({
        .name = u"Label1"_s,
        .place = {0, 60, 2295, 435},
        //: Above the four operations, on two lines of a narrow window.
        .text = QCoreApplication::translate("OperationForm", "Select one or any combination"),
        .textColour = systemColour::windowText,
        .background = designColour::lightGrey,
    });
    // It fills its two lines in the designed font; in a wider one it is shown whole in a smaller size.
    instructionLabel_->setShrinkToFit(true);
    for (const OperationBoxRow& row : operationBoxRows) {
        operationBoxes_.at(slotOf(row.operation)) = addControl<CheckBox3D>({
            .name = QString::fromUtf16(row.name),
            .place = row.place,
            .text = QCoreApplication::translate("OperationForm", row.caption),
            .textColour = systemColour::windowText,
        });
    }
    operationBox(Operation::Addition)->setChecked(true);
    nextButton_ = addControl<PushButton>({.name = u"Command1"_s,
                                          .place = {0, 1860, 2295, 375},
                                          .text = QCoreApplication::translate("OperationForm", "NEXT")});
    reinitialButton_ = addControl<PushButton>(
        {.name = u"Command2"_s,
         .place = {0, 2280, 2295,
                   375}, //: The button that asks for the smallest and largest number and the problems per session anew.
         .text = QCoreApplication::translate("OperationForm", "RE-INITIAL")});
    flagsTimer_ = addTimer(u"Timer1"_s, 200);

    stackLabelsBeneath();
    arrangeTabOrder({nextButton_, operationBox(Operation::Addition), operationBox(Operation::Subtraction),
                     operationBox(Operation::Multiplication), operationBox(Operation::Division), instructionLabel_,
                     reinitialButton_});
}

} // namespace quorbel
