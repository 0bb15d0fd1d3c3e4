#pragma once

#include "forms/FormWindow.h"

#include <array>

class QTimer;

namespace quorbel {

class CheckBox3D;
class Label;
class PushButton;

// The operation form: four check boxes for the operations, NEXT and RE-INITIAL, and the timer that copies the
// boxes into the operation flags.
class Form6 : public FormWindow {
    Q_OBJECT

public:
    explicit Form6(QWidget* parent = nullptr);

    Label* label1() const { return label1_; }
    // Check3D1 to Check3D4: addition, subtraction, multiplication, division.
    CheckBox3D* check3D(int n) const;
    PushButton* command1() const { return command1_; }
    PushButton* command2() const { return command2_; }
    QTimer* timer1() const { return timer1_; }

private:
    Label* label1_ = nullptr;
    std::array<CheckBox3D*, 4> check3D_{};
    PushButton* command1_ = nullptr;
    PushButton* command2_ = nullptr;
    QTimer* timer1_ = nullptr;
};

} // namespace quorbel
