#include "app/ProgramWindows.h"

#include "app/AboutBoxFlow.h"
#include "app/OperationFormFlow.h"
#include "app/StartFormFlow.h"
#include "forms/drawing/QtText.h"
#include "forms/windows/AboutBox.h"
#include "forms/windows/Backdrop.h"
#include "forms/windows/OperationForm.h"
#include "forms/windows/QuestionForm.h"
#include "forms/windows/ResultsForm.h"
#include "forms/windows/StartForm.h"
#include "serving/NestedLoops.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QScopedValueRollback>

#include <array>

namespace quorbel {

namespace {

enum class Activation { Activate, LeaveActiveWindow };

void bringToFront(QWidget& window, Activation activation)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    if (activation == Activation::Activate) {
        window.activateWindow();
    }
}

// The cast is unchecked: Window must be the class that open() put in this slot. An empty slot
// gives null.
template <typename Window>
Window* windowIn(const std::unique_ptr<FormWindow>& window)
{
    return static_cast<Window*>(window.get());
}

void quitEventLoop()
{
    QCoreApplication::exit(0);
}

// Close counts as input here, so a window already put aside cannot be closed a second time while
// it waits for deletion.
bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

ProgramWindows::ProgramWindows(ProgramServices services, FlowFactories factories, std::function<void()> quit)
    : services_(std::move(services)), factories_(std::move(factories)),
      quit_(quit ? std::move(quit) : std::function<void()>(&quitEventLoop))
{
    // A filter on the application sees events before their receivers do, so one gate covers all
    // the windows and their controls.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installEventFilter(&inputGate_);
    }
}

ProgramWindows::~ProgramWindows()
{
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeEventFilter(&inputGate_);
    }
    // Deleted here, while the other members still exist, as the code behind a window holds
    // references to this object and its services.
    closed_.clear();
}

ProgramWindows::ClosedWindow::~ClosedWindow()
{
    // The code first, as it refers to its window.
    flow = {};
    window.reset();
}

bool ProgramWindows::InputGate::eventFilter(QObject* receiver, QEvent* event)
{
    // The widget test must come before the cast below. Events for other objects, and events that
    // are not input, such as paints and timers, pass through.
    if (!isInput(event->type()) || !receiver->isWidgetType()) {
        return false;
    }
    // A control is judged by its top-level window: a click on a button inside a closed window is
    // dropped because window() finds that window in closed_.
    return owner.ended_ || owner.isClosed(static_cast<QWidget*>(receiver)->window());
}

bool ProgramWindows::isClosed(const QWidget* window) const
{
    for (const std::unique_ptr<ClosedWindow>& closed : closed_) {
        if (closed->window.get() == window) {
            return true;
        }
    }
    return false;
}

template <typename Window>
void ProgramWindows::open(OpenWindow& slot, const std::function<FlowHandle(Window&)>& makeFlow)
{
    if (ended_) {
        return;
    }
    // The backdrop is brought to the front but never asked to be the active window: the start form, shown right
    // after it, is. Asked for, the backdrop's activation reached a window manager once it had framed the backdrop,
    // after the start form's own, and the focus went from the start form to the backdrop and back.
    const Activation activation = &slot == &backdrop_ ? Activation::LeaveActiveWindow : Activation::Activate;
    if (slot.window) {
        bringToFront(*slot.window, activation);
        return;
    }
    auto window = std::make_unique<Window>();
    Window* const opened = window.get();
    // Tells the windows apart on the X display, where most share one caption.
    opened->setWindowRole(opened->objectName());
    slot.window = std::move(window);
    if (makeFlow) {
        slot.flow = makeFlow(*opened);
    }
    // Connected after the window's own code, so that this learns whether that code let the window close.
    QObject::connect(opened, &FormWindow::closing, &context_, [this, &slot, opened](QCloseEvent* event) {
        if (slot.window.get() == opened) {
            windowClosing(slot, event);
        }
    });
    slot.flow.load();
    // The load may have closed the window again, or ended the program.
    if (!ended_ && slot.window.get() == opened) {
        if (!opened->isVisible()) {
            // A window its load did not show (the backdrop) has its designed size before it first appears: a window
            // system that places a window once, where it first appears (XWayland under weston), would otherwise
            // place it by Qt's default size. A centred window gets it as it is centred (centreOnScreen).
            opened->adjustSize();
        }
        bringToFront(*opened, activation);
    }
}

template <typename Window, typename... Arguments>
void ProgramWindows::open(
    OpenWindow& slot,
    const std::function<FlowHandle(Window&, const ProgramServices&, IProgramWindows&, Arguments...)>& factory,
    Arguments... arguments)
{
    std::function<FlowHandle(Window&)> makeFlow;
    // Without a factory makeFlow stays empty, and the window opens with no code behind it. The
    // lambda may hold the factory by reference because it is used before this call returns.
    if (factory) {
        makeFlow = [this, &factory, arguments...](Window& window) {
            return factory(window, services_, *this, arguments...);
        };
    }
    open<Window>(slot, makeFlow);
}

// Deletes nothing itself, since the caller may be the window's own code, for example a button
// handler still running. The window and its code move together to closed_, and tidyUp() follows
// once the nested loops are over.
void ProgramWindows::close(OpenWindow& slot)
{
    if (!slot.window) {
        return;
    }
    // Cuts the link to windowClosing() only; connections made by the window's own code have
    // another receiver and stay.
    QObject::disconnect(slot.window.get(), nullptr, &context_, nullptr);
    slot.window->hide();
    auto closed = std::make_unique<ClosedWindow>();
    closed->window = std::move(slot.window);
    closed->flow = std::move(slot.flow);
    closed_.push_back(std::move(closed));
    // The slot is free at once, so the same kind of window can be opened anew before the old one
    // is deleted.
    slot = {};
    afterNestedLoops(context_, [this] { tidyUp(); });
}

void ProgramWindows::tidyUp()
{
    // Moved out first: deleting a window's code may close or open windows of its own.
    std::vector<std::unique_ptr<ClosedWindow>> deleting = std::exchange(closed_, {});
    deleting.clear();
    // Checked here rather than at the close, so that one window can follow another: the operation
    // form closes before the question form opens, and the moment between them must not end the
    // program. Without an open backdrop this check never ends it.
    if (!ended_ && backdrop_.window && !anyWindowOpenBesidesBackdrop()) {
        endProgram();
    }
}

void ProgramWindows::windowClosing(OpenWindow& slot, QCloseEvent* event)
{
    // The window's own code has refused the close, so the slot stays as it is.
    if (!event->isAccepted()) {
        return;
    }
    if (&slot == &backdrop_) {
        event->ignore();
        return;
    }
    // Closes asked for by the window system come from the user: the close box, a key of the window manager.
    const bool byUser = event->spontaneous();
    // The user closing the start form ends the program even with other windows open. A close()
    // call from code is not spontaneous, so it goes on to the ordinary closing below.
    if (byUser && &slot == &startForm_) {
        endProgram();
        return;
    }
    // Once the closing is over, the program ends if nothing but the backdrop is left (tidyUp).
    close(slot);
}

bool ProgramWindows::anyWindowOpenBesidesBackdrop() const
{
    // The backdrop is left out on purpose of the count; a new window slot must be added here and
    // to the list in endProgram().
    const std::array slots{&startForm_, &operationForm_, &aboutBox_, &questionForm_, &resultsForm_};
    for (const OpenWindow* slot : slots) {
        if (slot->window) {
            return true;
        }
    }
    return false;
}

void ProgramWindows::showBackdrop()
{
    if (backdropJustShown_) {
        return;
    }
    open<Backdrop>(backdrop_, [](Backdrop& backdrop) {
        // It has no caption to be known by.
        backdrop.setAccessibleName(programCaption());
        return FlowHandle{};
    });
}

void ProgramWindows::showStartForm()
{
    // At the start, the backdrop before the start form is made: it is on its way to the screen, and under a window
    // manager being framed, while the start form's controls are made. The start form's load, which shows the
    // backdrop first, then finds it just shown, in front, and leaves it as it is.
    const bool backdropFirst = !ended_ && !startForm_.window && !backdrop_.window;
    if (backdropFirst) {
        showBackdrop();
    }
    const QScopedValueRollback leaveBackdrop(backdropJustShown_, backdropFirst && backdrop_.window);
    open<StartForm>(startForm_, [this](StartForm& form) {
        return FlowHandle(std::make_unique<StartFormFlow>(form, services_, *this));
    });
}

void ProgramWindows::closeStartForm()
{
    close(startForm_);
}

void ProgramWindows::showOperationForm()
{
    open<OperationForm>(operationForm_, [this](OperationForm& form) {
        return FlowHandle(std::make_unique<OperationFormFlow>(form, services_, *this));
    });
}

void ProgramWindows::showAboutBox()
{
    open<AboutBox>(aboutBox_, [](AboutBox& box) { return FlowHandle(std::make_unique<AboutBoxFlow>(box)); });
}

void ProgramWindows::showQuestionForm(QuestionFormOpening opening)
{
    // The opening reaches the factory only when a new window is made.
    open(questionForm_, factories_.questionFlow, opening);
}

void ProgramWindows::closeQuestionForm()
{
    close(questionForm_);
}

void ProgramWindows::showResultsForm()
{
    open(resultsForm_, factories_.resultsFlow);
}

void ProgramWindows::closeResultsForm()
{
    close(resultsForm_);
}

void ProgramWindows::endProgram()
{
    if (ended_) {
        return;
    }
    // Set before anything is hidden, so that code reacting to the hiding can neither open a window
    // nor end the program twice.
    ended_ = true;
    for (OpenWindow* slot : {&backdrop_, &startForm_, &operationForm_, &aboutBox_, &questionForm_, &resultsForm_}) {
        if (slot->window) {
            // Hidden but not deleted: the windows stay in their slots, as their code may be what
            // called this.
            slot->window->hide();
        }
    }
    quit_();
}

// Like the accessors below, gives null while its window is not open; the pointer is good only
// until that window is deleted.
Backdrop* ProgramWindows::backdrop() const
{
    return windowIn<Backdrop>(backdrop_.window);
}

StartForm* ProgramWindows::startForm() const
{
    return windowIn<StartForm>(startForm_.window);
}

OperationForm* ProgramWindows::operationForm() const
{
    return windowIn<OperationForm>(operationForm_.window);
}

AboutBox* ProgramWindows::aboutBox() const
{
    return windowIn<AboutBox>(aboutBox_.window);
}

QuestionForm* ProgramWindows::questionForm() const
{
    return windowIn<QuestionForm>(questionForm_.window);
}

ResultsForm* ProgramWindows::resultsForm() const
{
    return windowIn<ResultsForm>(resultsForm_.window);
}

} // namespace quorbel
