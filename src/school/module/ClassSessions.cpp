#include "school/module/ClassSessions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace quorbel::school {

namespace {

history::QuestionRecord questionOf(const ServerAttempt& attempt)
{
    history::QuestionRecord question;
    question.number = attempt.number;
    question.operation = attempt.operation;
    question.operandA = attempt.operandA;
    question.operandB = attempt.operandB;
    if (attempt.firstPickRight) {
        question.picks.push_back({1, 0, *attempt.firstPickRight, attempt.firstPickMs});
    } else {
        question.passed = true;
    }
    return question;
}

} // namespace

ClassSessions classSessionsOf(std::vector<ServerSession> sessions, const std::vector<ServerAttempt>& attempts)
{
    ClassSessions made;
    made.sessions.reserve(sessions.size());
    made.children.reserve(sessions.size());
    // By the server's number of each session, which its askings carry: two sessions of a pupil that began in the same
    // millisecond stay two.
    std::unordered_map<std::int64_t, std::size_t> placeOf;
    placeOf.reserve(sessions.size());
    for (ServerSession& session : sessions) {
        placeOf.emplace(session.id, made.sessions.size());
        made.children.push_back(session.child.empty() ? session.pupil : std::move(session.child));
        made.sessions.push_back({std::move(session.record), {}});
    }
    // The askings come in the order of their facts: each is put in its session's range first, the ranges in order of
    // number, so that each question is made once, in its place (moving whole questions about costs more than the
    // class's reading from the server).
    constexpr std::size_t none = SIZE_MAX;
    std::vector<std::size_t> placeOfAttempt(attempts.size(), none);
    std::vector<std::size_t> starts(made.sessions.size() + 1, 0);
    for (std::size_t i = 0; i < attempts.size(); ++i) {
        const auto found = placeOf.find(attempts[i].sessionId);
        if (found == placeOf.end()) {
            ++made.attemptsWithoutSession;
            continue;
        }
        placeOfAttempt[i] = found->second;
        ++starts[found->second + 1];
    }
    for (std::size_t place = 1; place < starts.size(); ++place) {
        starts[place] += starts[place - 1];
    }
    std::vector<const ServerAttempt*> ordered(starts.back());
    std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
    for (std::size_t i = 0; i < attempts.size(); ++i) {
        if (placeOfAttempt[i] != none) {
            ordered[next[placeOfAttempt[i]]++] = &attempts[i];
        }
    }
    for (std::size_t place = 0; place < made.sessions.size(); ++place) {
        const auto first = ordered.begin() + static_cast<std::ptrdiff_t>(starts[place]);
        const auto last = ordered.begin() + static_cast<std::ptrdiff_t>(starts[place + 1]);
        std::sort(first, last, [](const ServerAttempt* a, const ServerAttempt* b) { return a->number < b->number; });
        std::vector<history::QuestionRecord>& questions = made.sessions[place].questions;
        questions.reserve(static_cast<std::size_t>(last - first));
        // The server keeps, per operation, the questions with a pick; what a share counts (a pick, or NEXT QUESTION
        // without one) is what its askings are, as a history's reader counts them.
        std::array<int, 4> answered{};
        for (auto asking = first; asking != last; ++asking) {
            questions.push_back(questionOf(**asking));
            const int operation = static_cast<int>((*asking)->operation);
            if (operation >= 1 && operation <= 4) {
                ++answered.at(static_cast<std::size_t>(operation - 1));
            }
        }
        auto& tallies = made.sessions[place].session.tallies;
        for (std::size_t i = 0; i < tallies.size() && i < answered.size(); ++i) {
            tallies.at(i).answered = std::max(tallies.at(i).answered, answered.at(i));
        }
    }
    return made;
}

} // namespace quorbel::school
