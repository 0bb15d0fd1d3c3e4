#pragma once

#include "forms/FormWindow.h"

#include <array>

class QTimer;

namespace quorbel {

class Label;
class PictureBox;
class PushButton3D;

// The question form: the problem text, the four answers with their buttons A to D and marker boxes, NEXT
// QUESTION, EXIT, the question counter, the face pictures, the sound icons and the fly-in timer.
class Form1 : public FormWindow {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    // Label1 is the problem text, Label2 to Label5 the answers at A, B, C and D.
    Label* label(int n) const;
    // Command3D1 to Command3D4 are the buttons A to D, Command3D5 NEXT QUESTION, Command3D6 EXIT and
    // Command3D7 the question counter.
    PushButton3D* command3D(int n) const;
    // Picture1 to Picture4 mark the answers A to D, Picture5 and Picture6 hold the faces, Picture8 is the
    // loudspeaker and Picture9 the ear. There is no Picture7.
    PictureBox* picture(int n) const;
    QTimer* timer1() const { return timer1_; }

private:
    std::array<Label*, 5> labels_{};
    std::array<PushButton3D*, 7> commands_{};
    std::array<PictureBox*, 9> pictures_{};
    QTimer* timer1_ = nullptr;
};

} // namespace quorbel
