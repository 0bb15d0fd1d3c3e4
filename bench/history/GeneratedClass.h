#pragma once

#include <filesystem>
#include <string>

namespace quorbel::history::bench {

// A class's school year: 30 children, each with 200 sessions of 50 questions on the weekdays from 2025-09-01, one
// history file each. The questions are drawn by the problem engine; each child has a skill of its own, weaker on
// some facts than on others, that grows over the year; a first pick takes the reading of the question and then
// some seconds more for a fact less known; about one session in 25 is left before its end (its last question
// unanswered) and one question in 50 passed without a pick.
inline constexpr int classSize = 30;
inline constexpr int schoolYearSessions = 200;

// The name of the class's child `index` (from 0): "Pupil 01" to "Pupil 30".
std::string pupilName(int index);

// The class's folder in the system's temporary folder, made at the first call and kept for later runs: a folder a
// child, named after the child, holding its history.sqlite.
std::filesystem::path generatedClass(int children = classSize, int sessions = schoolYearSessions);

// Writes such a class into `folder`, which must not exist yet.
void writeGeneratedClass(const std::filesystem::path& folder, int children, int sessions);

} // namespace quorbel::history::bench
