/*
 * Builds the page of the two trend plots with the choice of step above and the words beneath, and
 * fills it in one of two states. While the charts are worked out no trend is held and the heading
 * counts the percentage; once a trend is shown it is kept, and redraw works everything out from
 * it, both then and when the user picks another step. Both plots and the words come from the same
 * computed trend, so they agree.
 */
#include "progress/TrendCharts.h"

#include "progress/TrendPlot.h"
#include "progress/logic/TrendReading.h"
#include "texts/TranslatedText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quorbel::progress {

using namespace Qt::StringLiterals;

namespace {

QString stepWord(TrendStep step)
{
    switch (step) {
    case TrendStep::Session:
        return TrendCharts::tr("by session");
    case TrendStep::Day:
        return TrendCharts::tr("by day");
    case TrendStep::Week:
        return TrendCharts::tr("by week");
    case TrendStep::Month:
        return TrendCharts::tr("by month");
    }
    return {};
}

} // namespace

TrendCharts::TrendCharts(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"trendCharts"_s);
    auto* layout = new QVBoxLayout(this);
    auto* controls = new QHBoxLayout;
    heading_ = new QLabel;
    heading_->setObjectName(u"trendHeading"_s);
    heading_->setWordWrap(true);
    step_ = new QComboBox;
    step_->setObjectName(u"trendStep"_s);
    step_->setAccessibleName(tr("Points of the charts"));
    // As wide as its first entry once that names the step the days chose ("Chosen from the days (by week)").
    step_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The -1 stands for no step chosen: redraw reads a value below zero as leaving the choice to
    // the days.
    step_->addItem(tr("Chosen from the days"), -1);
    for (const TrendStep step : {TrendStep::Session, TrendStep::Day, TrendStep::Week, TrendStep::Month}) {
        step_->addItem(stepWord(step), static_cast<int>(step));
    }
    auto* stepLabel = new QLabel(tr("&Points:"));
    stepLabel->setBuddy(step_);
    controls->addWidget(heading_, 1);
    controls->addWidget(stepLabel);
    controls->addWidget(step_);
    layout->addLayout(controls);

    auto* plots = new QHBoxLayout;
    share_ = new TrendPlot(TrendPlot::Measure::FirstPickShare);
    share_->setObjectName(u"firstPickChart"_s);
    share_->setAccessibleName(tr("Right at the first pick over time"));
    seconds_ = new TrendPlot(TrendPlot::Measure::SecondsToFirstPick);
    seconds_->setObjectName(u"timeChart"_s);
    seconds_->setAccessibleName(tr("Seconds to the first pick over time"));
    plots->addWidget(share_, 3);
    plots->addWidget(seconds_, 2);
    layout->addLayout(plots, 1);
    words_ = new QLabel;
    words_->setObjectName(u"trendWords"_s);
    words_->setWordWrap(true);
    words_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(words_);
    // Connected once the entries are in, as adding the first one to an empty box already changes
    // its current index.
    connect(step_, &QComboBox::currentIndexChanged, this, &TrendCharts::redraw);
    showWorking(0);
}

void TrendCharts::showWorking(int percent)
{
    // With no trend held redraw returns at once, so picking another step meanwhile leaves the
    // percentage standing.
    shown_.reset();
    readings_.clear();
    share_->showTrend({});
    seconds_->showTrend({});
    words_->clear();
    heading_->setText(tr("Working out the charts… %1 %").arg(percent));
}

void TrendCharts::showTrend(const TrendShown& shown)
{
    shown_ = shown;
    redraw();
}

void TrendCharts::redraw()
{
    if (!shown_) {
        return;
    }
    const int chosen = step_->currentData().toInt();
    const std::optional<TrendStep> step =
        chosen < 0 ? std::nullopt : std::optional<TrendStep>(static_cast<TrendStep>(chosen));
    // Without a step trendOf chooses one itself; what follows therefore reads trend.step and not
    // the box.
    Trend trend = trendOf(*shown_->table, shown_->query, step);
    // The first entry names the step the days would give, even while another is picked. Changing
    // its text leaves the current index alone, so redraw is not called again from here.
    step_->setItemText(0, tr("Chosen from the days (%1)").arg(stepWord(stepForSpan(trend.firstDay, trend.lastDay))));
    readings_.clear();
    for (const TrendLine& line : trend.lines) {
        // A line without points gets no words, so empty readings mean that there was nothing to
        // draw.
        if (!line.points.empty()) {
            readings_ << translated(readingWords(readingOf(line, trend.step, shown_->today)));
        }
    }
    heading_->setText(
        tr("%1, %2, %3.").arg(shown_->whose.toHtmlEscaped(), shown_->covering.toHtmlEscaped(), stepWord(trend.step)));
    words_->setText(readings_.isEmpty() ? tr("No questions were answered in these sessions.") : readings_.join(u'\n'));
    share_->setAccessibleDescription(readings_.join(u'\n'));
    share_->showTrend(trend);
    // The second plot takes the trend itself and the first a copy, so this must stay the last use
    // of it.
    seconds_->showTrend(std::move(trend));
}

} // namespace quorbel::progress
