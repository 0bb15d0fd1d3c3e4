// What the question form's picture effect and a pick cost. The two heaviest effects (10000 dots, 4000 circles) are
// painted on the real window's background layer and, as the limit, by a bare QPainter loop drawing the same
// primitives on an image of the same size; compare the two in one run. The pick is timed from the click to the
// marker painted.
#include "core/ClockSeededRandom.h"
#include "design/Twips.h"
#include "forms/controls/PictureBox.h"
#include "forms/controls/PushButton3D.h"
#include "forms/drawing/QtColour.h"
#include "forms/windows/QuestionForm.h"
#include "quiz/FigurePainter.h"
#include "quiz/QuestionFlow.h"
#include "quiz/logic/RandomFigures.h"
#include "session/SessionState.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>

namespace quorbel {
namespace {

// A random source whose first draw after the effect's choice is fixed, so that the effect gets its thinnest pen.
class ThinnestPen final : public IRandomSource {
public:
    double next() override
    {
        if (first_) {
            first_ = false;
            return 0.0;
        }
        return inner_.next();
    }
    void reseed() override {}

private:
    bool first_ = true;
    ClockSeededRandom inner_{7};
};

FigureDrawing thinnestEffect(int effect)
{
    ThinnestPen random;
    return drawFigureEffect(effect, random);
}

// Draws the effect's figures, then paints them on the window's background layer, as NEXT QUESTION does.
void drawAndPaintOnForm(benchmark::State& state, int effect)
{
    QuestionForm form;
    std::size_t figures = 0;
    for (auto _ : state) {
        const FigureDrawing drawing = thinnestEffect(effect);
        paintFigures(form.backgroundDrawing(), drawing.figures);
        form.clientArea()->update();
        figures = drawing.figures.size();
    }
    state.counters["figures"] = static_cast<double>(figures);
}

// Only the painting on the window's layer, of figures drawn beforehand.
void paintOnForm(benchmark::State& state, int effect)
{
    QuestionForm form;
    const FigureDrawing drawing = thinnestEffect(effect);
    for (auto _ : state) {
        paintFigures(form.backgroundDrawing(), drawing.figures);
        form.clientArea()->update();
    }
    state.counters["figures"] = static_cast<double>(drawing.figures.size());
}

// The limit: the same primitives in whole pixels, drawn by a plain loop on an image of the layer's size.
void bareLoop(benchmark::State& state, int effect)
{
    QuestionForm form;
    const QSize size = form.backgroundDrawing().size();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const FigureDrawing drawing = thinnestEffect(effect);
    struct Primitive {
        QPoint at;
        double radius;
        QColor colour;
    };
    std::vector<Primitive> primitives;
    for (const Figure& figure : drawing.figures) {
        primitives.push_back({QPoint(static_cast<int>(std::lround(figure.from.x / twipsPerPixel)),
                                     static_cast<int>(std::lround(figure.from.y / twipsPerPixel))),
                              figure.radius / twipsPerPixel, toQColor(figure.colour)});
    }
    for (auto _ : state) {
        QPainter painter(&image);
        for (const Primitive& primitive : primitives) {
            painter.setPen(primitive.colour);
            if (effect == 0) {
                painter.drawPoint(primitive.at);
            } else {
                painter.drawEllipse(QPointF(primitive.at), primitive.radius, primitive.radius);
            }
        }
    }
    state.counters["figures"] = static_cast<double>(primitives.size());
}

BENCHMARK_CAPTURE(drawAndPaintOnForm, dots10000, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintOnForm, dots10000, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bareLoop, dots10000, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(drawAndPaintOnForm, circles4000, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintOnForm, circles4000, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bareLoop, circles4000, 3)->Unit(benchmark::kMillisecond);

class SilentSounds final : public IFeedbackSounds {
public:
    void wrongBuzz() override {}
    void playRewardMelody() override {}
};

class NoWindows final : public IProgramWindows {
public:
    void showStartForm() override {}
    void closeStartForm() override {}
    void showOperationForm() override {}
    void showAboutBox() override {}
    void showQuestionForm(QuestionFormOpening) override {}
    void closeQuestionForm() override {}
    void showResultsForm() override {}
    void closeResultsForm() override {}
    void endProgram() override {}
};

class NoDialogs final : public IDialogs {
public:
    void showMessage(const QString&, const QString&, Icon) override {}
    bool askYesNo(const QString&, const QString&) override { return false; }
    std::optional<QString> askText(const QString&, const QString&, const QString&) override { return {}; }
};

class StillClock final : public IClock {
public:
    std::chrono::steady_clock::time_point now() override { return {}; }
    std::chrono::year_month_day today() override { return {}; }
};

// A right pick, from the click to the smiling face painted on the window; sound off, so nothing waits for a
// melody.
void BM_PickToMarkerPainted(benchmark::State& state)
{
    SessionState session;
    session.problemsPerSession = 50;
    resetSessionCounters(session);
    ClockSeededRandom random(3);
    SilentSounds sounds;
    NoDialogs dialogs;
    NoWindows windows;
    StillClock clock;
    QuestionForm form;
    QuestionFlow flow(
        form,
        ProgramServices{.state = session,
                        .random = random,
                        .sounds = sounds,
                        .dialogs = dialogs,
                        .clock = clock,
                        .settingsFile = [] { return SettingsFileLocation(std::filesystem::path("ini")); }},
        windows);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the window did not show");
        return;
    }
    flow.load();
    session.soundOn = false;
    form.flyInTimer()->stop();
    PushButton3D* right = form.answerButton(session.correctPosition);
    PictureBox* marker = form.answerMarker(session.correctPosition);
    for (auto _ : state) {
        QTest::mouseClick(right, Qt::LeftButton);
        state.PauseTiming();
        marker->hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PickToMarkerPainted)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quorbel
