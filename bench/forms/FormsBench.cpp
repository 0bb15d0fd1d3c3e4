// What fitting a label's text costs: the question form's problem text, laid out afresh for each new text. A text
// that fits takes one layout; a long one takes one more per pixel of shrinking.
#include "forms/controls/Label.h"
#include "forms/windows/QuestionForm.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <array>

namespace quorbel {
namespace {

// Alternates between two texts of about the same length, so that each call lays the text out anew.
void fitProblemText(benchmark::State& state, const std::array<QString, 2>& texts)
{
    QuestionForm form;
    Label* label = form.problemText();
    int pixelSize = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        label->setText(texts.at(next));
        next = 1 - next;
        pixelSize = label->shownFont().pixelSize();
        benchmark::DoNotOptimize(pixelSize);
    }
    state.counters["pixelSize"] = pixelSize;
}

void BM_FitShortProblem(benchmark::State& state)
{
    fitProblemText(state, {QStringLiteral("Anna has 3 apples. Ben gives her 4 more. How many apples has Anna now?"),
                           QStringLiteral("Anna has 5 apples. Ben gives her 2 more. How many apples has Anna now?")});
}
BENCHMARK(BM_FitShortProblem);

void BM_FitLongProblem(benchmark::State& state)
{
    const QString text = QStringLiteral(
        "Christopher collected %1 seashells on the beach during the summer holidays. His sister Alexandra "
        "collected 1999999999 seashells. How many more seashells did Christopher collect than his sister?");
    fitProblemText(state, {text.arg(2147483647), text.arg(2147483646)});
}
BENCHMARK(BM_FitLongProblem);

} // namespace
} // namespace quorbel
