/*
 * Keeps one background reading of the history between sessions and turns it into pool rows when a
 * session starts. prepareNextSession begins the reading; mixInto uses it up, plans from it and
 * replaces rows, leaving the pool as drawn when there is nothing to practise.
 */
#include "facts/HistoryPractice.h"

#include "facts/PracticeMix.h"

namespace quorbel::facts {

HistoryPractice::HistoryPractice(HistoryOpener openHistory, std::shared_ptr<ISteadyClock> clock,
                                 PracticeReader::Limits limits)
    : openHistory_(std::move(openHistory)), clock_(std::move(clock)), limits_(limits)
{
}

void HistoryPractice::prepareNextSession()
{
    // The old reader goes first, so an unfinished reading is told to stop before another history
    // is opened, and none is left over should openHistory_ throw.
    reader_.reset();
    reader_ = std::make_unique<PracticeReader>(openHistory_(), clock_, limits_);
}

bool HistoryPractice::waitUntilRead(std::chrono::milliseconds limit)
{
    return !reader_ || reader_->waitUntilEnded(limit);
}

void HistoryPractice::mixInto(SessionState& state, IRandomSource& random)
{
    lastPlan_.reset();
    // What was read serves one session; the next one reads afresh.
    const std::unique_ptr<PracticeReader> reader = std::move(reader_);
    std::optional<PracticeReading> reading = reader ? reader->take() : std::nullopt;
    if (!reading || !reading->setting.on) {
        return;
    }
    PracticePlan plan = planPractice(reading->candidates, reading->setting, {state.operationFlags, state.settings});
    if (plan.empty()) {
        return;
    }
    applyPractice(state.problemPool, plan, random, state.language);
    lastPlan_ = std::move(plan);
}

} // namespace quorbel::facts
