#pragma once

#include "core/IRandomSource.h"
#include "session/SessionState.h"

namespace quorbel {

// Practice of the facts that a child's history says need it, mixed into a session's problems as the session starts.
class ISessionPractice {
public:
    virtual ~ISessionPractice() = default;

    // Begins reading what the next session may practise, away from the caller's thread; returns at once. Each call
    // begins afresh.
    virtual void prepareNextSession() = 0;

    // Mixes what was read into the pool just built from the state's operations and settings, drawing after the
    // pool's own draws. When nothing is ready, practice is off or nothing is to be practised, the pool stays as it
    // was and nothing is drawn. Never waits.
    virtual void mixInto(SessionState& state, IRandomSource& random) = 0;
};

// No practice: every session as it is drawn. For a program without a history.
class NoSessionPractice final : public ISessionPractice {
public:
    void prepareNextSession() override {}
    void mixInto(SessionState&, IRandomSource&) override {}

    // One for all who need one; it holds nothing.
    static NoSessionPractice& instance()
    {
        static NoSessionPractice none;
        return none;
    }
};

} // namespace quorbel
