#pragma once

#include <string>

namespace quorbel::progress::testing {

// The header rows of an export's two files, as a spreadsheet shows them, written out here so that the tests notice
// a change of them.
inline const std::string sessionsHeader =
    "Session,Name,Started,Ended,Outcome,Smallest,Largest,Problems,Operations,Questions,Right at first pick,Percentage,"
    "Grade,Elapsed ms,Child\r\n";
// The sessions file's header before the child's column was added: such exports are still read.
inline const std::string sessionsHeaderBeforeChild =
    "Session,Name,Started,Ended,Outcome,Smallest,Largest,Problems,Operations,Questions,Right at first pick,Percentage,"
    "Grade,Elapsed ms\r\n";
inline const std::string questionsHeader = "Session,Number,Operation,Operand A,Operand B,Sentence,Correct answer,A,B,"
                                           "C,D,Correct at,Picks,First pick right,Next question ms,Passed\r\n";

} // namespace quorbel::progress::testing
