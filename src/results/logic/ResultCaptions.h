#pragma once

#include "core/UserText.h"

#include <chrono>
#include <string>
#include <string_view>

namespace quorbel {

// What a finished session's result is worked out from.
struct FinishedSession {
    int correctFirstTry = 0;                       // questions answered right at the first pick
    int total = 1;                                 // questions in the session, at least 1
    std::chrono::steady_clock::duration elapsed{}; // from the problems being ready to the results
};

// The captions the results form shows for a finished session, all but the date's.
struct ResultCaptions {
    std::string percentage;    // "YOU MADE 70.00%, YOUR GRADE IS:"
    std::string grade;         // "C"
    std::string elapsedTime;   // "TOTAL TIME ELAPSED : 00:01:05"
    std::string questionCount; // "TOTAL NUMBER OF QUESTION : 10"
    std::string heading;       // the title and " LEVEL ", with a blank after the word

    friend bool operator==(const ResultCaptions&, const ResultCaptions&) = default;
};

// The same captions as texts to translate.
struct ResultTexts {
    UserText percentage;
    UserText grade;
    UserText elapsedTime;
    UserText questionCount;
    UserText heading;
};

ResultTexts resultTexts(const FinishedSession& session, std::string_view programTitle);
// In English.
ResultCaptions resultCaptions(const FinishedSession& session, std::string_view programTitle);

// "TODAY'S DATE : " and the date as the system writes it; in English.
UserText dateText(std::string date);
std::string dateCaption(std::string_view date);

} // namespace quorbel
