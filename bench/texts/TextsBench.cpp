// What speaking another language costs the program's start and its texts: choosing the language from the
// environment, loading the program's translation from memory and Qt's own from its file, and a text of a plain
// library written in German.
#include "engine/LocaleLanguage.h"
#include "quiz/logic/QuestionOrder.h"
#include "texts/BuiltInTranslation.h"
#include "texts/ProgramLanguage.h"
#include "texts/TranslatedText.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <benchmark/benchmark.h>

namespace quorbel {
namespace {

const BuiltInTranslation& german()
{
    for (const BuiltInTranslation& translation : quorbelTranslations()) {
        if (translation.language == "de") {
            return translation;
        }
    }
    throw std::logic_error("no German translation is built in");
}

void BM_ChooseTheLanguage(benchmark::State& state)
{
    qputenv("LC_ALL", "de_DE.UTF-8");
    for (auto _ : state) {
        benchmark::DoNotOptimize(systemLanguageCode());
    }
}
BENCHMARK(BM_ChooseTheLanguage);

void BM_LoadTheProgramsTranslation(benchmark::State& state)
{
    const BuiltInTranslation& translation = german();
    for (auto _ : state) {
        QTranslator translator;
        benchmark::DoNotOptimize(
            translator.load(translation.messages.data(), static_cast<int>(translation.messages.size())));
    }
    state.counters["bytes"] = static_cast<double>(translation.messages.size());
}
BENCHMARK(BM_LoadTheProgramsTranslation);

void BM_LoadQtsTranslation(benchmark::State& state)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (auto _ : state) {
        QTranslator translator;
        benchmark::DoNotOptimize(translator.load(QStringLiteral("qtbase_de"), folder));
    }
}
BENCHMARK(BM_LoadQtsTranslation);

// With the German translation installed, as in the program.
void BM_TranslatedQuestionCounter(benchmark::State& state)
{
    static QTranslator translator;
    if (translator.isEmpty() && translator.load(german().messages.data(), static_cast<int>(german().messages.size()))) {
        QCoreApplication::installTranslator(&translator);
    }
    SessionState session;
    session.problemsPerSession = 50;
    session.questionNumber = 7;
    QString shown;
    for (auto _ : state) {
        shown = translated(questionCounterText(session));
        benchmark::DoNotOptimize(shown);
    }
    state.SetLabel(shown.toStdString());
}
BENCHMARK(BM_TranslatedQuestionCounter);

} // namespace
} // namespace quorbel

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
