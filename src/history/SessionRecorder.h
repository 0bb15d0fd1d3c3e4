#pragma once

#include "core/ISteadyClock.h"
#include "history/IHistorySink.h"
#include "history/IWallClock.h"
#include "session/ISessionRecorder.h"

#include <chrono>
#include <string>

namespace quorbel::history {

// Turns what the quiz's windows report into the steps of a session's history, stamped with the time they happen,
// and hands them to the sink. Each session gets a new UUID; each pick its milliseconds since its question was shown.
// Reports that fit no session (a pick with no question on screen, a result with no session running) are ignored.
class SessionRecorder final : public ISessionRecorder {
public:
    SessionRecorder(IHistorySink& sink, ISteadyClock& steadyClock, IWallClock& wallClock);

    void sessionStarted(const SessionSettings& settings, const OperationFlags& operations) override;
    void questionShown(int number, const PoolRow& problem, const std::array<std::int32_t, 4>& offered,
                       Answer correctPosition) override;
    void answerPicked(Answer position) override;
    void nextQuestionChosen() override;
    void sessionFinished(const SessionResult& result) override;
    void nameEntered(const std::string& name) override;
    void sessionLeft() override;

    // The session being recorded, or the last one finished; empty before the first.
    const std::string& sessionUuid() const { return uuid_; }

private:
    std::int64_t msSinceShown();

    IHistorySink& sink_;
    ISteadyClock& steadyClock_;
    IWallClock& wallClock_;

    std::string uuid_;
    bool running_ = false;   // begun, not yet finished or left
    bool finished_ = false;  // reached its results: a name may follow
    int questionNumber_ = 0; // 0: no question on screen
    int picks_ = 0;
    std::array<std::int32_t, 4> offered_{};
    int correctPosition_ = 1;
    std::chrono::steady_clock::time_point shownAt_{};
};

} // namespace quorbel::history
