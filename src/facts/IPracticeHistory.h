#pragma once

#include "facts/PracticeSetting.h"
#include "history/HistoryRecords.h"

#include <string>
#include <vector>

namespace quorbel::facts {

// The child's own history as practice reads it. It is read on a thread of practice's own: a call may wait (a slow
// disk, another program's transaction) and throws when the history cannot be read.
class IPracticeHistory {
public:
    virtual ~IPracticeHistory() = default;

    // The practice setting the history keeps; off when it keeps none.
    virtual PracticeSetting practiceSetting() = 0;
    // Every session, newest first, without its questions.
    virtual std::vector<history::SessionRecord> sessions() = 0;
    // One session's questions in the order asked.
    virtual std::vector<history::QuestionRecord> questionsOf(const std::string& uuid) = 0;
};

} // namespace quorbel::facts
