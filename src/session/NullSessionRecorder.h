#pragma once

#include "session/ISessionRecorder.h"

namespace quorbel {

// Records nothing: for windows made without a history.
class NullSessionRecorder final : public ISessionRecorder {
public:
    void sessionStarted(const SessionSettings&, const OperationFlags&) override {}
    void questionShown(int, const PoolRow&, const std::array<std::int32_t, 4>&, Answer) override {}
    void answerPicked(Answer) override {}
    void nextQuestionChosen() override {}
    void sessionFinished(const SessionResult&) override {}
    void nameEntered(const std::string&) override {}
    void sessionLeft() override {}

    // One for all who need one; it holds nothing.
    static NullSessionRecorder& instance()
    {
        static NullSessionRecorder none;
        return none;
    }
};

} // namespace quorbel
