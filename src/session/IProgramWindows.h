#pragma once

namespace quorbel {

// What the question form opens on: a session its caller has just started (the operation form's NEXT), which begins
// with the sound on, or the next session, which the form starts itself as it loads (the results form's NEXT), with
// the sound left as the user set it.
enum class QuestionFormOpening { StartedSession, NextSession };

// Opens and closes the program's windows, so that the code behind one window can hand over to another
// without knowing how that one is made. Opening a window that is already open only brings it to the front;
// closing one that is not open does nothing. Each opening runs the window's load sequence.
class IProgramWindows {
public:
    virtual ~IProgramWindows() = default;

    virtual void showStartForm() = 0;
    virtual void closeStartForm() = 0;
    virtual void showOperationForm() = 0;
    virtual void showAboutBox() = 0;
    virtual void showQuestionForm(QuestionFormOpening opening) = 0;
    virtual void closeQuestionForm() = 0;
    virtual void showResultsForm() = 0;
    virtual void closeResultsForm() = 0;

    // Ends the program at once: every window closes, nothing is asked or saved, no sound plays.
    virtual void endProgram() = 0;
};

} // namespace quorbel
