/*
 * Turns a finished session's counts and time into the texts the results form shows.
 */
#include "results/logic/ResultCaptions.h"

#include "results/logic/ResultArithmetic.h"

namespace quorbel {

ResultCaptions resultCaptions(const FinishedSession& session, std::string_view programTitle)
{
    // The percentage is rounded but the grade is not: 22499 right of 25000 is 0.89996, which reads
    // "90.00%" yet earns a "B".
    const double fraction = fractionRight(session.correctFirstTry, session.total);
    return {
        .percentage = "YOU MADE " + percentageText(fraction) + ", YOUR GRADE IS:",
        .grade = std::string(1, gradeFor(fraction)),
        .elapsedTime = "TOTAL TIME ELAPSED : " + elapsedTimeText(session.elapsed),
        .questionCount = "TOTAL NUMBER OF QUESTION : " + std::to_string(session.total),
        .heading = std::string(programTitle) + " LEVEL ",
    };
}

std::string dateCaption(std::string_view date)
{
    return "TODAY'S DATE : " + std::string(date);
}

} // namespace quorbel
