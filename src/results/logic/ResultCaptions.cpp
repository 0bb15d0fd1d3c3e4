#include "results/logic/ResultCaptions.h"

#include "results/logic/ResultArithmetic.h"

namespace quorbel {

ResultTexts resultTexts(const FinishedSession& session, std::string_view programTitle)
{
    const double fraction = fractionRight(session.correctFirstTry, session.total);
    return {
        //: The results form's line above the grade, about 560 pixels wide; %1 is the percentage's number.
        .percentage =
            UserText(QUORBEL_TEXT("ResultsForm", "YOU MADE %1%, YOUR GRADE IS:")).arg(percentageNumber(fraction)),
        .grade = UserText::verbatim(std::string(1, gradeFor(fraction))),
        //: %1 is the session's length as hours:minutes:seconds, on a line about 400 pixels wide.
        .elapsedTime =
            UserText(QUORBEL_TEXT("ResultsForm", "TOTAL TIME ELAPSED : %1")).arg(elapsedTimeText(session.elapsed)),
        //: %1 is the number of questions the session asked, on a line about 440 pixels wide.
        .questionCount =
            UserText(QUORBEL_TEXT("ResultsForm", "TOTAL NUMBER OF QUESTION : %1")).arg(UserText::number(session.total)),
        //: The certificate's heading: %1 is the program's name; the blank at the end is kept.
        .heading = UserText(QUORBEL_TEXT("ResultsForm", "%1 LEVEL ")).arg(std::string(programTitle)),
    };
}

ResultCaptions resultCaptions(const FinishedSession& session, std::string_view programTitle)
{
    const ResultTexts texts = resultTexts(session, programTitle);
    return {
        .percentage = english(texts.percentage),
        .grade = english(texts.grade),
        .elapsedTime = english(texts.elapsedTime),
        .questionCount = english(texts.questionCount),
        .heading = english(texts.heading),
    };
}

UserText dateText(std::string date)
{
    //: %1 is today's date as the system writes it, on a line about 330 pixels wide.
    return UserText(QUORBEL_TEXT("ResultsForm", "TODAY'S DATE : %1")).arg(std::move(date));
}

std::string dateCaption(std::string_view date)
{
    return english(dateText(std::string(date)));
}

} // namespace quorbel
