#pragma once

#include "forms/windows/FormWindow.h"
#include "settings/OperationFlags.h"

#include <array>
#include <cstddef>

class QTimer;

namespace quorbel {

class CheckBox3D;
class Label;
class PushButton;

// The operation form (Form6): a check box for each of the four operations, NEXT and RE-INITIAL, and the timer
// that copies the boxes into the operation flags.
class OperationForm : public FormWindow {
    Q_OBJECT

public:
    explicit OperationForm(QWidget* parent = nullptr);

    Label* instructionLabel() const { return instructionLabel_; }
    CheckBox3D* operationBox(Operation op) const { return operationBoxes_.at(slotOf(op)); }
    PushButton* nextButton() const { return nextButton_; }
    PushButton* reinitialButton() const { return reinitialButton_; }
    QTimer* flagsTimer() const { return flagsTimer_; }

private:
    // Where an operation's box is kept; at() rejects anything past the four operations.
    static std::size_t slotOf(Operation op) { return static_cast<std::size_t>(static_cast<int>(op) - 1); }

    Label* instructionLabel_ = nullptr;
    std::array<CheckBox3D*, 4> operationBoxes_{};
    PushButton* nextButton_ = nullptr;
    PushButton* reinitialButton_ = nullptr;
    QTimer* flagsTimer_ = nullptr;
};

} // namespace quorbel
