#pragma once

#include "session/ISessionPractice.h"

#include <functional>
#include <string>

namespace quorbel::testing {

// Practice that records when it is asked to read and to mix, and how the pool stood as it mixed: built or not, and
// the first row's text; it puts a row of its own at the pool's first place, as practice puts a fact's row, and runs
// `whileMixing` (a clock moved on, as a plan takes its time).
class RecordingPractice final : public ISessionPractice {
public:
    static constexpr const char* practisedText = "A practised fact's row.";

    void prepareNextSession() override { ++prepared; }
    void mixInto(SessionState& state, IRandomSource&) override
    {
        ++mixed;
        preparedBeforeMixing = prepared;
        poolBuiltWhenMixed = state.poolSize == poolRowCount && !state.problemPool[0].text.empty();
        state.problemPool[0].text = practisedText;
        if (whileMixing) {
            whileMixing();
        }
    }

    int prepared = 0;
    int mixed = 0;
    int preparedBeforeMixing = 0;
    bool poolBuiltWhenMixed = false;
    std::function<void()> whileMixing;
};

} // namespace quorbel::testing
