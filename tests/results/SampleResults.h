#pragma once

#include "FakeProgramWindows.h"

#include "forms/drawing/Fonts.h"
#include "forms/windows/ResultsForm.h"
#include "results/ICertificatePrinter.h"
#include "results/ResultsFlow.h"
#include "session/SessionState.h"

#include "FakeClock.h"
#include "RecordingFeedbackSounds.h"
#include "ScriptedDialogs.h"
#include "ScriptedRandom.h"

#include <chrono>

namespace quorbel::testing {

// The results form as it opens after a sample session: 50 questions, 44 right at the first pick, 12 minutes and
// 34 seconds, on 22 December 2026, on a pale yellow background. Its behaviour runs with scripted dialogs.
struct SampleResults {
    explicit SampleResults(ICertificatePrinter& printer)
        : flow(form,
               ProgramServices{.state = state, .random = random, .sounds = sounds, .dialogs = dialogs, .clock = clock},
               windows, printer)
    {
        using namespace std::chrono_literals;
        installFontSubstitutions();
        clock.setToday(std::chrono::year(2026) / 12 / 22);
        state.problemsPerSession = 50;
        state.questionNumber = 51;
        state.correctFirstTry = 44;
        state.sessionStartTime = clock.now();
        clock.advance(12min + 34s);
    }

    // Shows the form and runs its load sequence, as the program opens it.
    void open()
    {
        form.show();
        flow.load();
    }

    // PRINT clicked, `name` typed, and No to another session.
    void printWithName(const QString& name)
    {
        dialogs.answerText(name);
        dialogs.answerYesNo(false);
        flow.nameAndPrintByPanel();
    }

    SessionState state;
    ScriptedRandom random{{0.97, 0.96, 0.62}};
    ScriptedDialogs dialogs;
    FakeProgramWindows windows;
    FakeClock clock;
    RecordingFeedbackSounds sounds;
    ResultsForm form;
    ResultsFlow flow;
};

} // namespace quorbel::testing
