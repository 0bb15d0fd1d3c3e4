#pragma once

#include "history/HistoryEvent.h"

namespace quorbel::history {

// Takes the steps of sessions to be written. Taking one never waits for the store.
class IHistorySink {
public:
    virtual ~IHistorySink() = default;
    virtual void take(HistoryEvent event) = 0;
};

} // namespace quorbel::history
