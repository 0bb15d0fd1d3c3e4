#pragma once

#include "facts/PracticePlan.h"
#include "facts/PracticeReader.h"
#include "session/ISessionPractice.h"

#include <functional>
#include <memory>
#include <optional>

namespace quorbel::facts {

// Practice from the child's own history: the reading begun before the session (as the operation form opens, or the
// results form), mixed in as the session starts when it is ready, the session drawn as always otherwise.
class HistoryPractice final : public ISessionPractice {
public:
    // Makes the history to read, cheaply: it is opened and read on the reader's thread.
    using HistoryOpener = std::function<std::shared_ptr<IPracticeHistory>()>;

    HistoryPractice(HistoryOpener openHistory, std::shared_ptr<ISteadyClock> clock, PracticeReader::Limits limits = {});

    void prepareNextSession() override;
    void mixInto(SessionState& state, IRandomSource& random) override;

    // Waits at most `limit` for the reading under way to end; true when it has, or when none is under way. For tests
    // and benchmarks: the program never waits for it.
    bool waitUntilRead(std::chrono::milliseconds limit);

    // The plan the last session was given; none when it was drawn as always (nothing was ready or practice off).
    const std::optional<PracticePlan>& lastPlan() const { return lastPlan_; }

private:
    HistoryOpener openHistory_;
    std::shared_ptr<ISteadyClock> clock_;
    PracticeReader::Limits limits_;
    std::unique_ptr<PracticeReader> reader_;
    std::optional<PracticePlan> lastPlan_;
};

} // namespace quorbel::facts
