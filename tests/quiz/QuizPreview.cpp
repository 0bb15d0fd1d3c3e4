// Runs question form sessions under a real display, with real sound, to look at, listen to and take screenshots:
//   quorbel_quiz_preview [--problems N] [--operations asmd] [--longest] [--effect E] [--quit-after MS]
// The problems come from the range 1 to 9 unless --longest puts the longest sentence and answers a settings
// file allows into every row. --effect paints picture effect E (0 to 14) on the background once the window is up.
// The program's windows are stood in for: opening the results prints the score and closes the preview.

#include "core/ClockSeededRandom.h"
#include "core/SteadyClock.h"
#include "engine/LocaleLanguage.h"
#include "engine/ProblemGenerator.h"
#include "engine/ProblemTemplates.h"
#include "forms/drawing/Fonts.h"
#include "forms/modal/QtDialogs.h"
#include "forms/windows/QuestionForm.h"
#include "quiz/FigurePainter.h"
#include "quiz/QuestionFlow.h"
#include "quiz/logic/RandomFigures.h"
#include "session/SessionState.h"
#include "session/SystemClock.h"
#include "sound/SdlSoundDevice.h"
#include "sound/SoundEffects.h"

#include "PreviewApplication.h"
#include <QApplication>

#include <QCommandLineParser>
#include <QTextStream>
#include <QTimer>

#include <iostream>
#include <string>

namespace {

using namespace quorbel;
using namespace Qt::StringLiterals;

// The clock and the device are declared before effects_ because members are built in declaration
// order and effects_ is given both. They are also destroyed after it.
class PreviewSounds final : public IFeedbackSounds {
public:
    explicit PreviewSounds(IRandomSource& random) : effects_(device_, random, clock_) {}
    void wrongBuzz() override { effects_.wrongBuzz(); }
    void playRewardMelody() override { effects_.playRewardMelody(); }

private:
    SteadyClock clock_;
    SdlSoundDevice device_;
    SoundEffects effects_;
};

class PreviewWindows final : public IProgramWindows {
public:
    explicit PreviewWindows(const SessionState& state) : state_(state) {}
    void showStartForm() override { say("start form"); }
    void closeStartForm() override {}
    void showOperationForm() override { say("operation form"); }
    void showAboutBox() override { say("About box"); }
    void showQuestionForm(QuestionFormOpening) override { say("question form"); }
    void closeQuestionForm() override {}
    void showResultsForm() override
    {
        // The counter has already moved past the last question when the results open, so a
        // ten-question session stands at 11 and prints "of 10".
        std::cout << "results: " << state_.correctFirstTry << " of " << state_.questionNumber - 1
                  << " right at the first pick" << std::endl;
        // The zero timer puts the quit off until control is back in the event loop, so the code
        // that opened the results can finish first.
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }
    void closeResultsForm() override {}
    void endProgram() override
    {
        say("end");
        QApplication::exit(0);
    }

private:
    static void say(const char* what) { std::cout << what << std::endl; }
    // A reference, not a copy, so the score printed is the one at the end of the session. The
    // state must outlive this object.
    const SessionState& state_;
};

// Every row the longest sentence of its template, with the widest numbers and answers.
void fillLongest(ProblemPool& pool)
{
    // 46340 is the largest whole number whose square fits a 32-bit int. The product is
    // -2147395600, while 46341 squared would overflow.
    const TemplateValues widest{.name = "Tiffany",
                                .friend_ = "Jessica",
                                .item = " cucumbers",
                                .item2 = " cardinals",
                                .a = -46340 * 46340,
                                .b = -46340};
    for (std::size_t row = 0; row < pool.size(); ++row) {
        // The operation cycles through 1 to 4 and the template number rises after each full cycle:
        // row 5 gives operation 2 with template 1.
        const auto op = static_cast<Operation>(row % 4 + 1);
        // The first answer is the product of the two widest numbers and the others lie within two
        // of it, so all four differ yet are equally wide, at eleven characters.
        pool[row] = {composeSentence(op, static_cast<int>(row / 4), widest),
                     {-2147395600, -2147395599, -2147395601, -2147395602}};
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const QCommandLineOption problems(u"problems"_s, u"Questions in the session."_s, u"n"_s, u"10"_s);
    const QCommandLineOption operations(u"operations"_s, u"Any of a, s, m, d."_s, u"ops"_s, u"asmd"_s);
    const QCommandLineOption longest(u"longest"_s, u"The longest sentences and answers."_s);
    const QCommandLineOption effect(u"effect"_s, u"Paint this picture effect at the start."_s, u"e"_s);
    testing::PreviewApplication preview(argc, argv, {problems, operations, longest, effect});
    const QCommandLineParser& parser = preview.arguments();
    installFontSubstitutions();

    ClockSeededRandom random;
    SessionState state;
    for (const QChar op : parser.value(operations)) {
        const auto flag = static_cast<int>(QStringLiteral("asmd").indexOf(op)) + 1;
        if (flag > 0) {
            state.operationFlags[flag] = 1;
        }
    }
    const SessionSettings settings{1, 9, parser.value(problems).toInt()};
    // In the language of the system's settings, as the program draws them.
    state.problemPool = buildProblemPool(settings, state.operationFlags, random, systemWordProblemLanguage());
    if (parser.isSet(longest)) {
        fillLongest(state.problemPool);
    }
    state.problemsPerSession = settings.problemsPerSession;
    resetSessionCounters(state);
    SystemClock clock;
    state.sessionStartTime = clock.now();

    PreviewSounds sounds(random);
    QtDialogs dialogs;
    PreviewWindows windows(state);
    QuestionForm form;
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    QuestionFlow flow(form,
                      ProgramServices{.state = state,
                                      .random = random,
                                      .sounds = sounds,
                                      .dialogs = dialogs,
                                      .clock = clock,
                                      .settingsFile =
                                          [] {
                                              return SettingsFileLocation(std::filesystem::temp_directory_path() /
                                                                          "quorbel-preview-ini");
                                          }},
                      windows);
    form.show();
    flow.load();
    if (parser.isSet(effect)) {
        paintFigures(form.backgroundDrawing(), drawFigureEffect(parser.value(effect).toInt(), random).figures);
        form.clientArea()->update();
    }
    QTextStream(stdout) << "window " << form.frameGeometry().width() << 'x' << form.frameGeometry().height() << " at "
                        << form.x() << ',' << form.y() << Qt::endl;
    return preview.exec();
}
