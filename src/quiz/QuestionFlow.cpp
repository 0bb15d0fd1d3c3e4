#include "quiz/QuestionFlow.h"

#include "design/DesignColours.h"
#include "forms/controls/Label.h"
#include "forms/controls/PictureBox.h"
#include "forms/controls/PushButton3D.h"
#include "forms/drawing/QtColour.h"
#include "forms/drawing/QtText.h"
#include "forms/drawing/TwipsPixels.h"
#include "forms/windows/Centring.h"
#include "forms/windows/QuestionForm.h"
#include "quiz/FigurePainter.h"
#include "quiz/logic/AnswerPlacement.h"
#include "quiz/logic/PickScoring.h"
#include "quiz/logic/QuestionOrder.h"
#include "quiz/logic/RandomColours.h"
#include "quiz/logic/RandomFigures.h"
#include "serving/WhileServing.h"
#include "session/SessionProblems.h"
#include "session/SessionStartWarning.h"
#include "texts/TranslatedText.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <array>
#include <exception>
#include <optional>
#include <utility>

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

QString letter(Answer position)
{
    return QString(QChar::fromLatin1(letterOf(position)));
}

// What a key does on the question form; the letter counts whatever the modifiers and Caps Lock.
enum class Command { Pick, NextQuestion, Exit };
struct KeyCommand {
    Command command;
    Answer position = Answer::A;
};

std::optional<KeyCommand> commandForKey(int key)
{
    switch (key) {
    case Qt::Key_A:
        return KeyCommand{Command::Pick, Answer::A};
    case Qt::Key_B:
        return KeyCommand{Command::Pick, Answer::B};
    case Qt::Key_C:
        return KeyCommand{Command::Pick, Answer::C};
    case Qt::Key_D:
        return KeyCommand{Command::Pick, Answer::D};
    case Qt::Key_N:
        return KeyCommand{Command::NextQuestion};
    case Qt::Key_E:
        return KeyCommand{Command::Exit};
    default:
        return std::nullopt;
    }
}

// Tab and Backtab still move the focus from control to control, for a screen reader to read them.
bool movesFocus(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

QuestionFlow::QuestionFlow(QuestionForm& form, const ProgramServices& services, IProgramWindows& windows,
                           QuestionFormOpening opening)
    : form_(form), state_(services.state), random_(services.random), sounds_(services.sounds),
      dialogs_(services.dialogs), windows_(windows), clock_(services.clock), settingsFile_(services.settingsFile),
      recorder_(services.recorder), practice_(services.practice),
      startsNextSession_(opening == QuestionFormOpening::NextSession)
{
    // The fly-in starts with the first question, not when the window is made.
    form_.flyInTimer()->stop();
    form_.flyInTimer()->setInterval(flyInStepPeriod);
    // The loudspeaker and the ear take turns in one place: to a screen reader they are one switch for the sound.
    form_.loudspeaker()->setActsAsButton(ClickableControl::ButtonRole::Toggle);
    form_.ear()->setActsAsButton(ClickableControl::ButtonRole::Toggle);
    connectControls();
}

QuestionFlow::~QuestionFlow()
{
    recorder_.sessionLeft();
}

void QuestionFlow::connectControls()
{
    for (const Answer position : allAnswers) {
        connect(form_.answerButton(position), &QAbstractButton::clicked, this,
                [this, position] { handle([this, position] { answerChosen(position); }); });
    }
    connect(form_.nextQuestionButton(), &QAbstractButton::clicked, this,
            [this] { handle([this] { nextQuestion(); }); });
    connect(form_.exitButton(), &QAbstractButton::clicked, this, [this] { handle([this] { endProgram(); }); });
    connect(form_.loudspeaker(), &PictureBox::clicked, this, [this] { handle([this] { setSoundOn(false); }); });
    connect(form_.ear(), &PictureBox::clicked, this, [this] { handle([this] { setSoundOn(true); }); });
    connect(form_.flyInTimer(), &QTimer::timeout, this, [this] { handle([this] { flyInTick(); }); });
    connect(&form_, &FormWindow::keyPressPreviewed, this, &QuestionFlow::keyPressed);
}

void QuestionFlow::handle(std::function<void()> handler)
{
    handlers_.run([this, handler = std::move(handler)] {
        if (!ended_) {
            handler();
        }
    });
}

void QuestionFlow::load()
{
    // A session the operation form has just started begins with the sound on; the next session keeps the sound as
    // the user left it.
    if (!startsNextSession_) {
        state_.soundOn = true;
    }
    showSoundState();
    handle([this] { setUpQuestion(); });
}

bool QuestionFlow::setUpQuestion()
{
    flyIn_.restart();
    centreOnScreen(form_);
    form_.flyInTimer()->start();
    showFlyIn();
    if (startsNextSession_) {
        startsNextSession_ = false;
        const SettingsFileLocation settingsFile = settingsFile_();
        LoadedSettings loaded;
        runWhileServing([&loaded, &settingsFile] { loaded = loadSessionSettings(settingsFile); });
        const SessionStart started = startSession(state_, random_, clock_, loaded, practice_);
        if (const auto warning = sessionStartWarningText(started, settingsFile)) {
            // The fly-in waits for the message: its ticks would pile up in the handler queue meanwhile.
            form_.flyInTimer()->stop();
            dialogs_.showMessage(programCaption(), translated(*warning), IDialogs::Icon::Warning);
            form_.flyInTimer()->start();
            state_.sessionStartTime = clock_.now(); // reading the message is not part of the session
        }
    }
    form_.setWindowTitle(programCaption());
    for (const Answer position : allAnswers) {
        form_.answerMarker(position)->hide();
    }
    form_.wrongFace()->hide();
    form_.rightFace()->hide();
    form_.setKeyPreview(true);
    form_.questionCounter()->setText(translated(questionCounterText(state_)));
    if (state_.questionNumber == 1) {
        recorder_.sessionStarted(state_.settings, state_.operationFlags);
    }
    chooseUnaskedProblem(state_, random_);
    try {
        showQuestion();
    } catch (const std::exception& failure) {
        dialogs_.showMessage(programCaption(), u" HERE "_s + QString::fromUtf8(failure.what()), IDialogs::Icon::None);
        endProgram();
        return false;
    }
    return true;
}

void QuestionFlow::showQuestion()
{
    form_.problemText()->setText(toQString(state_.problemPool.at(static_cast<std::size_t>(state_.poolIndex)).text));
    placeAnswers();
    windows_.closeStartForm();
    windows_.closeResultsForm();
    form_.repaint();
}

void QuestionFlow::placeAnswers()
{
    const PoolRow& row = state_.problemPool.at(static_cast<std::size_t>(state_.poolIndex));
    const AnswerPlacement placement = quorbel::placeAnswers(row.choices, random_);
    state_.correctPosition = placement.correctPosition;
    recorder_.questionShown(state_.questionNumber, row, placement.shown, placement.correctPosition);
    for (const Answer position : allAnswers) {
        const QString answer = QString::number(placement.at(position));
        form_.answerLabel(position)->setText(answer);
        //: What a screen reader says of an answer's button: %1 is its letter, %2 the answer it gives.
        form_.answerButton(position)->setAccessibleDescription(
            QCoreApplication::translate("QuestionForm", "Answer %1: %2").arg(letter(position), answer));
    }
}

void QuestionFlow::flyInTick()
{
    flyIn_.step(random_);
    if (flyIn_.finished()) {
        form_.flyInTimer()->stop();
    }
    showFlyIn();
}

// The labels where the fly-in has them, in its colours once it has taken a step.
void QuestionFlow::showFlyIn()
{
    for (const Answer position : allAnswers) {
        Label* label = form_.answerLabel(position);
        const FlyIn::Place place = flyIn_.place(position);
        label->move(toPixels(TwipsPoint{place.left, place.top}));
        if (flyIn_.stepsTaken() > 0) {
            label->setBackgroundColour(
                toQColor(flyIn_.colours().at(static_cast<std::size_t>(positionNumber(position) - 1))));
        }
    }
}

void QuestionFlow::nextQuestion()
{
    recorder_.nextQuestionChosen();
    drawRandomFigures();
    if (advanceQuestion(state_)) {
        // The results window closes this one as it opens: nothing here may be touched after this.
        windows_.showResultsForm();
        return;
    }
    if (!setUpQuestion()) {
        return;
    }
    for (const Answer position : {Answer::D, Answer::C, Answer::B, Answer::A}) {
        PushButton3D* button = form_.answerButton(position);
        button->setTextColour(toQColor(designColour::lightBlue));
        button->setText(letter(position));
    }
}

void QuestionFlow::drawRandomFigures()
{
    const FigureDrawing drawing = quorbel::drawRandomFigures(random_);
    paintFigures(form_.backgroundDrawing(), drawing.figures);
    form_.clientArea()->update();
}

void QuestionFlow::answerChosen(Answer position)
{
    recorder_.answerPicked(position);
    form_.answerButton(position)->setTextColour(toQColor(designColour::lightRed));
    const bool right = isRightPick(state_, position);
    if (!right && state_.soundOn && !playTwice(&IFeedbackSounds::wrongBuzz)) {
        return;
    }
    showMarker(position, right);
    if (right && state_.soundOn && !playTwice(&IFeedbackSounds::playRewardMelody)) {
        return;
    }
    scorePick(state_, position);
}

// The face of a pick in the button's marker: the straight mouth on magenta for a wrong pick; the smiling face on a
// random colour for a right one, on screen before its melody starts.
void QuestionFlow::showMarker(Answer position, bool right)
{
    PictureBox* marker = form_.answerMarker(position);
    if (right) {
        marker->setPicture(form_.rightFace()->picture());
        marker->setBackgroundColour(toQColor(drawPaletteColour(random_)));
        //: What a screen reader says as the mark of a right pick appears: %1 is the answer's letter.
        marker->setAccessibleName(QCoreApplication::translate("QuestionForm", "Mark of answer %1: right, smiling face")
                                      .arg(letter(position)));
    } else {
        marker->setPicture(form_.wrongFace()->picture());
        marker->setBackgroundColour(toQColor(designColour::lightMagenta));
        //: What a screen reader says as the mark of a wrong pick appears: %1 is the answer's letter.
        marker->setAccessibleName(
            QCoreApplication::translate("QuestionForm", "Mark of answer %1: wrong, face with a straight mouth")
                .arg(letter(position)));
    }
    marker->show();
    if (right) {
        marker->repaint();
    }
}

bool QuestionFlow::playTwice(void (IFeedbackSounds::*effect)())
{
    QTimer* timer = form_.flyInTimer();
    const bool flying = timer->isActive();
    timer->stop();
    const QPointer<QuestionFlow> self(this);
    const QPointer<QuestionForm> window(&form_);
    IFeedbackSounds& sounds = sounds_;
    runWhileServing([&sounds, effect] {
        (sounds.*effect)();
        (sounds.*effect)();
    });
    if (!self || !window || ended_) {
        return false;
    }
    if (flying) {
        timer->start();
    }
    return true;
}

void QuestionFlow::setSoundOn(bool on)
{
    state_.soundOn = on;
    showSoundState();
}

void QuestionFlow::showSoundState()
{
    PictureBox* shown = state_.soundOn ? form_.loudspeaker() : form_.ear();
    PictureBox* hidden = state_.soundOn ? form_.ear() : form_.loudspeaker();
    const bool hadFocus = hidden->hasFocus();
    for (PictureBox* icon : {shown, hidden}) {
        icon->setToggledOn(state_.soundOn);
        icon->setAccessibleName(state_.soundOn ? QCoreApplication::translate("QuestionForm", "Sound is on")
                                               : QCoreApplication::translate("QuestionForm", "Sound is off"));
    }
    shown->show();
    hidden->hide();
    if (hadFocus) {
        shown->setFocus();
    }
}

void QuestionFlow::keyPressed(QKeyEvent* event)
{
    if (movesFocus(*event)) {
        return;
    }
    // Every other key stops here: the focused control never acts on a key of its own.
    event->accept();
    // A key held down during a sound would queue a pick for every repeat: only the press itself counts.
    if (event->isAutoRepeat()) {
        return;
    }
    const std::optional<KeyCommand> command = commandForKey(event->key());
    if (!command) {
        return;
    }
    switch (command->command) {
    case Command::Pick:
        handle([this, position = command->position] { answerChosen(position); });
        return;
    case Command::NextQuestion:
        handle([this] { nextQuestion(); });
        return;
    case Command::Exit:
        handle([this] { endProgram(); });
        return;
    }
}

void QuestionFlow::endProgram()
{
    recorder_.sessionLeft();
    ended_ = true;
    form_.flyInTimer()->stop();
    windows_.endProgram();
}

} // namespace quorbel
