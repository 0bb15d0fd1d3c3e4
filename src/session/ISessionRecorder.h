#pragma once

#include "engine/ProblemPool.h"
#include "session/Answer.h"
#include "settings/OperationFlags.h"
#include "settings/SessionSettings.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

namespace quorbel {

// A finished session's result as the results form shows it.
struct SessionResult {
    int questions = 0;
    int rightFirstTry = 0;
    std::string percentage; // "70.00%"
    char grade = 'F';
    std::chrono::steady_clock::duration elapsed{};
};

// Takes what happens in a session as it happens, for the session's history. The quiz's windows call it on the
// user-interface thread; an implementation returns at once and never lets a failure of its own reach the caller.
class ISessionRecorder {
public:
    virtual ~ISessionRecorder() = default;

    // A new session begins, with the settings and operations its problems were built from.
    virtual void sessionStarted(const SessionSettings& settings, const OperationFlags& operations) = 0;
    // Question `number` (1-based) is on screen: its problem and the numbers offered at A to D.
    virtual void questionShown(int number, const PoolRow& problem, const std::array<std::int32_t, 4>& offered,
                               Answer correctPosition) = 0;
    // A pick on the question on screen.
    virtual void answerPicked(Answer position) = 0;
    // NEXT QUESTION on the question on screen.
    virtual void nextQuestionChosen() = 0;
    // The results form has worked out the session's result.
    virtual void sessionFinished(const SessionResult& result) = 0;
    // A name was entered for the certificate of the finished session.
    virtual void nameEntered(const std::string& name) = 0;
    // The session on screen is left before its results (EXIT, the key E, its window closed); nothing when it has
    // none or it is finished.
    virtual void sessionLeft() = 0;
};

} // namespace quorbel
