#pragma once

#include "history/HistoryRecords.h"
#include "school/module/TeacherViews.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quorbel::school {

// A class read from the server in the form a class's CSV export takes: each session with the askings that count as
// its questions (their fact, their first pick's right or wrong and time, or passed), and whose each is, so that the
// window makes the same fact table of it as of the class's files. The questions' words and every pick are read when
// a session is opened (SchoolReader::questionsOf).
struct ClassSessions {
    std::vector<history::SessionWithQuestions> sessions; // newest first, as read
    std::vector<std::string> children;                   // of each session: the child's name, else the pupil's login
    std::size_t attemptsWithoutSession = 0;              // of sessions beyond the list's bound
};

ClassSessions classSessionsOf(std::vector<ServerSession> sessions, const std::vector<ServerAttempt>& attempts);

} // namespace quorbel::school
