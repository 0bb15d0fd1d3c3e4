#pragma once

#include "history/HistoryStore.h"

#include <filesystem>

namespace quorbel::history::bench {

// Ten years of daily practice: 3,650 sessions of 50 questions, one a day at 17:00 from 2017-01-01, by one child
// and, every seventh day, by a sibling; drawn by the problem engine itself, with one to three picks a question
// and times of one to twelve seconds.
inline constexpr int tenYearsOfSessions = 3650;
inline constexpr int questionsPerSession = 50;

// The store in the system's temporary folder, made at the first call and kept for later runs.
std::filesystem::path generatedHistory(int sessions = tenYearsOfSessions, int questions = questionsPerSession);

// Writes such a history into `file`, which must not exist yet.
void writeGeneratedHistory(const std::filesystem::path& file, int sessions, int questions);

} // namespace quorbel::history::bench
