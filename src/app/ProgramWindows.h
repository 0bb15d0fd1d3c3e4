#pragma once

#include "app/FlowHandle.h"
#include "app/IShellWindows.h"
#include "session/ProgramServices.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QCloseEvent;
class QEvent;
class QWidget;

namespace quorbel {

class AboutBox;
class Backdrop;
class FormWindow;
class OperationForm;
class QuestionForm;
class ResultsForm;
class StartForm;

// How the question form and the results form get the code behind them, made with the program's services and the
// window hand-over. Either may be left empty: that window then opens without behaviour.
struct FlowFactories {
    std::function<FlowHandle(QuestionForm&, const ProgramServices&, IProgramWindows&, QuestionFormOpening)>
        questionFlow;
    std::function<FlowHandle(ResultsForm&, const ProgramServices&, IProgramWindows&)> resultsFlow;
};

// The program's open windows, each with the code behind it. Opening a window makes it and its code, runs its load
// sequence and shows it; opening one that is open only brings it to the front. Closing one hides it at once and
// deletes it and its code once the event that closed it has been handled and no nested loop (a dialog, a sound being
// played) runs, so code may close its own window and carry on, also through a dialog. Input still queued for a
// closed window is dropped, and so is all input once the program has ended.
//
// At the start the backdrop opens before the start form is made, and the start form's load leaves it as it is. The
// backdrop is brought to the front but never made the active window.
//
// When the user closes the start form through its frame the program ends, as with "E&xit". Whenever a window has
// closed, by the user or by the program, and none but the backdrop is left, the program ends too. The backdrop
// stays open.
class ProgramWindows final : public IShellWindows {
public:
    // `quit` ends the program's event loop.
    ProgramWindows(ProgramServices services, FlowFactories factories, std::function<void()> quit = {});
    ~ProgramWindows() override;
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    void showBackdrop() override;
    void showStartForm() override;
    void closeStartForm() override;
    void showOperationForm() override;
    void showAboutBox() override;
    void showQuestionForm(QuestionFormOpening opening) override;
    void closeQuestionForm() override;
    void showResultsForm() override;
    void closeResultsForm() override;
    void endProgram() override;

    bool hasEnded() const { return ended_; }

    // The open windows; null for one that is not open.
    Backdrop* backdrop() const;
    StartForm* startForm() const;
    OperationForm* operationForm() const;
    AboutBox* aboutBox() const;
    QuestionForm* questionForm() const;
    ResultsForm* resultsForm() const;

private:
    struct OpenWindow {
        std::unique_ptr<FormWindow> window;
        FlowHandle flow;
    };
    struct ClosedWindow {
        ClosedWindow() = default;
        ClosedWindow(const ClosedWindow&) = delete;
        ClosedWindow& operator=(const ClosedWindow&) = delete;
        ~ClosedWindow();
        std::unique_ptr<FormWindow> window;
        FlowHandle flow;
    };
    // Drops input meant for a closed window, or for any window once the program has ended.
    class InputGate final : public QObject {
    public:
        explicit InputGate(ProgramWindows& windows) : owner(windows) {}
        bool eventFilter(QObject* receiver, QEvent* event) override;
        ProgramWindows& owner;
    };

    template <typename Window>
    void open(OpenWindow& slot, const std::function<FlowHandle(Window&)>& makeFlow);
    // Opens a window whose code comes from one of the factories (none when it is empty).
    template <typename Window, typename... Arguments>
    void open(OpenWindow& slot,
              const std::function<FlowHandle(Window&, const ProgramServices&, IProgramWindows&, Arguments...)>& factory,
              Arguments... arguments);
    void close(OpenWindow& slot);
    void windowClosing(OpenWindow& slot, QCloseEvent* event);
    // Deletes the closed windows and ends the program if none but the backdrop is left.
    void tidyUp();
    bool anyWindowOpenBesidesBackdrop() const;
    bool isClosed(const QWidget* window) const;

    ProgramServices services_;
    FlowFactories factories_;
    std::function<void()> quit_;
    bool ended_ = false;
    // While the start form opens at the start, just after the backdrop was shown for it (showStartForm).
    bool backdropJustShown_ = false;
    // Context of the connections to the windows and of the tidying up after a close.
    QObject context_;
    InputGate inputGate_{*this};
    std::vector<std::unique_ptr<ClosedWindow>> closed_;
    OpenWindow backdrop_;
    OpenWindow startForm_;
    OpenWindow operationForm_;
    OpenWindow aboutBox_;
    OpenWindow questionForm_;
    OpenWindow resultsForm_;
};

} // namespace quorbel
