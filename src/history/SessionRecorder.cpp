/*
 * Keeps the state of one session at a time and turns each report into an event for the sink, tied
 * together by the session's UUID. A start opens the session, questions and picks follow, and
 * either a finish or a leave closes it. Two guards decide what is ignored: running_ for the
 * session and a question number of 0 for no question on screen.
 */
#include "history/SessionRecorder.h"

#include "history/Uuid.h"

namespace quorbel::history {

SessionRecorder::SessionRecorder(IHistorySink& sink, ISteadyClock& steadyClock, IWallClock& wallClock)
    : sink_(sink), steadyClock_(steadyClock), wallClock_(wallClock)
{
}

std::int64_t SessionRecorder::msSinceShown()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(steadyClock_.now() - shownAt_).count();
}

void SessionRecorder::sessionStarted(const SessionSettings& settings, const OperationFlags& operations)
{
    // A session still running was left for this one.
    sessionLeft();
    // Only now may the UUID change: the call above stamps the old session's abandonment with the
    // old one.
    uuid_ = newUuid();
    running_ = true;
    finished_ = false;
    questionNumber_ = 0;
    sink_.take(SessionBegun{uuid_, wallClock_.now(), settings, operations});
}

void SessionRecorder::questionShown(int number, const PoolRow& problem, const std::array<std::int32_t, 4>& offered,
                                    Answer correctPosition)
{
    if (!running_) {
        return;
    }
    // The position, the offered answers and the moment shown are kept because later picks report
    // only a position; the pick count starts again for each question.
    questionNumber_ = number;
    picks_ = 0;
    offered_ = offered;
    correctPosition_ = positionNumber(correctPosition);
    shownAt_ = steadyClock_.now();
    QuestionRecord question;
    question.number = number;
    question.sentence = problem.text;
    question.operation = problem.operation;
    question.operandA = problem.operandA;
    question.operandB = problem.operandB;
    question.correctAnswer = problem.correctAnswer();
    question.offered = offered;
    question.correctPosition = correctPosition_;
    sink_.take(QuestionAsked{uuid_, std::move(question)});
}

void SessionRecorder::answerPicked(Answer position)
{
    if (!running_ || questionNumber_ == 0) {
        return;
    }
    const int number = positionNumber(position);
    ++picks_;
    // Positions count from 1 and the array from 0, so position 2 reads offered_[1]. The pick
    // number is already raised, so the first pick is 1.
    sink_.take(AnswerPicked{
        uuid_,
        questionNumber_,
        picks_,
        {number, offered_.at(static_cast<std::size_t>(number - 1)), number == correctPosition_, msSinceShown()}});
}

void SessionRecorder::nextQuestionChosen()
{
    if (!running_ || questionNumber_ == 0) {
        return;
    }
    // The last value is true when the question was passed over without a pick.
    sink_.take(NextChosen{uuid_, questionNumber_, msSinceShown(), picks_ == 0});
    // A second report for the same question is now ignored, as are picks until another question is
    // shown.
    questionNumber_ = 0;
}

void SessionRecorder::sessionFinished(const SessionResult& result)
{
    if (!running_) {
        return;
    }
    // With running_ cleared, a later sessionLeft does nothing, so a finished session is not also
    // recorded as abandoned.
    running_ = false;
    finished_ = true;
    questionNumber_ = 0;
    sink_.take(ResultsShown{uuid_, wallClock_.now(), result.questions, result.rightFirstTry, result.percentage,
                            std::string(1, result.grade),
                            std::chrono::duration_cast<std::chrono::milliseconds>(result.elapsed).count()});
}

void SessionRecorder::nameEntered(const std::string& name)
{
    // The UUID still belongs to the finished session here, because only the next start replaces
    // it, and that start also clears finished_.
    if (!finished_ || name.empty()) {
        return;
    }
    sink_.take(NameGiven{uuid_, name});
}

void SessionRecorder::sessionLeft()
{
    if (!running_) {
        return;
    }
    running_ = false;
    questionNumber_ = 0;
    sink_.take(SessionAbandoned{uuid_, wallClock_.now()});
}

} // namespace quorbel::history
