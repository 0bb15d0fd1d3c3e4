#pragma once

#include "core/IRandomSource.h"
#include "forms/modal/IDialogs.h"
#include "quiz/logic/FlyIn.h"
#include "quiz/logic/HandlerQueue.h"
#include "session/Answer.h"
#include "session/IClock.h"
#include "session/IProgramWindows.h"
#include "session/ISessionRecorder.h"
#include "session/NullSessionRecorder.h"
#include "session/ProgramServices.h"
#include "session/SessionState.h"
#include "settings/ProgramDirectory.h"
#include "sound/IFeedbackSounds.h"

#include <QObject>

#include <chrono>
#include <functional>

class QKeyEvent;

namespace quorbel {

class QuestionForm;

// What the question form does: it sets up each question of the session (a problem not asked before, its four
// answers placed on A to D and flown in), judges picks by button or key with faces, colours and sounds, keeps the
// session's score, draws a random picture on NEXT QUESTION and opens the results after the last question. EXIT
// and the key E end the program.
//
// While a sound plays, the window keeps painting but takes no input; what the user does meanwhile is handled
// when the sound is over. Handlers never overlap: one that comes in while another waits for its sound runs after
// it.
class QuestionFlow : public QObject {
    Q_OBJECT

public:
    // One step of the answers' fly-in; its fifteen steps take 0.75 s, quick but easy to follow.
    static constexpr std::chrono::milliseconds flyInStepPeriod{50};

    QuestionFlow(QuestionForm& form, const ProgramServices& services, IProgramWindows& windows,
                 QuestionFormOpening opening = QuestionFormOpening::StartedSession);
    // A session still on screen when the window goes is left.
    ~QuestionFlow() override;

    // Runs as the window opens: the sound switched on for a session just started, the sound icon, then the first
    // question (building the next session's problems first when the form opens for the next session).
    void load();

private:
    void connectControls();
    // Runs a handler once the one before has ended; none runs after the program was ended.
    void handle(std::function<void()> handler);

    // False when the set-up failed and the program was ended.
    bool setUpQuestion();
    void showQuestion();
    void placeAnswers();
    void flyInTick();
    void showFlyIn();
    void nextQuestion();
    void drawRandomFigures();
    void answerChosen(Answer position);
    void showMarker(Answer position, bool right);
    void setSoundOn(bool on);
    void showSoundState();
    void keyPressed(QKeyEvent* event);
    void endProgram();

    // Plays the effect twice, to the end, with the fly-in held meanwhile. False when the window was closed or the
    // program ended while it played.
    bool playTwice(void (IFeedbackSounds::*effect)());

    QuestionForm& form_;
    SessionState& state_;
    IRandomSource& random_;
    IFeedbackSounds& sounds_;
    IDialogs& dialogs_;
    IProgramWindows& windows_;
    IClock& clock_;
    std::function<SettingsFileLocation()> settingsFile_;
    ISessionRecorder& recorder_;
    ISessionPractice& practice_;
    // The form opened for the next session, whose problems are still to be built.
    bool startsNextSession_;

    FlyIn flyIn_;
    HandlerQueue handlers_;
    bool ended_ = false;
};

} // namespace quorbel
