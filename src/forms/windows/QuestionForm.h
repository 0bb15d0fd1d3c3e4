#pragma once

#include "forms/windows/FormWindow.h"
#include "session/Answer.h"

#include <array>
#include <cstddef>

class QTimer;

namespace quorbel {

class Label;
class PictureBox;
class PushButton3D;

// The question form (Form1): the problem text, the four answers with their buttons A to D and marker boxes, NEXT
// QUESTION, EXIT, the question counter, the two faces, the sound icons and the fly-in timer.
class QuestionForm : public FormWindow {
    Q_OBJECT

public:
    explicit QuestionForm(QWidget* parent = nullptr);

    Label* problemText() const { return problemText_; }
    Label* answerLabel(Answer answer) const { return answerLabels_.at(slotOf(answer)); }
    PushButton3D* answerButton(Answer answer) const { return answerButtons_.at(slotOf(answer)); }
    // The box inside an answer button that marks it once picked.
    PictureBox* answerMarker(Answer answer) const { return answerMarkers_.at(slotOf(answer)); }
    PushButton3D* nextQuestionButton() const { return nextQuestionButton_; }
    PushButton3D* exitButton() const { return exitButton_; }
    PushButton3D* questionCounter() const { return questionCounter_; }
    // The face with a straight mouth and the smiling face.
    PictureBox* wrongFace() const { return wrongFace_; }
    PictureBox* rightFace() const { return rightFace_; }
    // Shown while sound is on; the ear, in the same place, while it is off.
    PictureBox* loudspeaker() const { return loudspeaker_; }
    PictureBox* ear() const { return ear_; }
    QTimer* flyInTimer() const { return flyInTimer_; }

private:
    template <typename Control>
    using PerAnswer = std::array<Control*, allAnswers.size()>;

    // Where an answer's controls are kept; at() rejects anything past D.
    static std::size_t slotOf(Answer answer) { return static_cast<std::size_t>(positionNumber(answer) - 1); }

    void createAnswerLabels();
    void createButtons();
    void createPictures();

    Label* problemText_ = nullptr;
    PerAnswer<Label> answerLabels_{};
    PerAnswer<PushButton3D> answerButtons_{};
    PerAnswer<PictureBox> answerMarkers_{};
    PushButton3D* nextQuestionButton_ = nullptr;
    PushButton3D* exitButton_ = nullptr;
    PushButton3D* questionCounter_ = nullptr;
    PictureBox* wrongFace_ = nullptr;
    PictureBox* rightFace_ = nullptr;
    PictureBox* loudspeaker_ = nullptr;
    PictureBox* ear_ = nullptr;
    QTimer* flyInTimer_ = nullptr;
};

} // namespace quorbel
