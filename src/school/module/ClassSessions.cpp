#include "school/module/ClassSessions.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace quorbel::school {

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
    for (const ServerAttempt& attempt : attempts) {
        const auto found = placeOf.find(attempt.sessionId);
        if (found == placeOf.end()) {
            ++made.attemptsWithoutSession;
            continue;
        }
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
        made.sessions[found->second].questions.push_back(std::move(question));
    }
    for (history::SessionWithQuestions& session : made.sessions) {
        std::sort(
            session.questions.begin(), session.questions.end(),
            [](const history::QuestionRecord& a, const history::QuestionRecord& b) { return a.number < b.number; });
    }
    return made;
}

} // namespace quorbel::school
