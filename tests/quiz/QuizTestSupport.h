#pragma once

#include "core/IRandomSource.h"
#include "engine/ProblemPool.h"
#include "session/IProgramWindows.h"

#include <cstddef>
#include <deque>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorbel::testing {

// The window hand-over, recording every call in order. A call can be made to fail, as a step of the question set-up
// that goes wrong.
class RecordingProgramWindows final : public IProgramWindows {
public:
    void showStartForm() override { record("showStartForm"); }
    void closeStartForm() override { record("closeStartForm"); }
    void showOperationForm() override { record("showOperationForm"); }
    void showAboutBox() override { record("showAboutBox"); }
    void showQuestionForm(QuestionFormOpening) override { record("showQuestionForm"); }
    void closeQuestionForm() override { record("closeQuestionForm"); }
    void showResultsForm() override { record("showResultsForm"); }
    void closeResultsForm() override { record("closeResultsForm"); }
    void endProgram() override { record("endProgram"); }

    void failOn(std::string call, std::string failure)
    {
        failingCall_ = std::move(call);
        failure_ = std::move(failure);
    }
    int count(const std::string& call) const
    {
        int n = 0;
        for (const std::string& made : calls)
            n += made == call ? 1 : 0;
        return n;
    }
    bool ended() const { return count("endProgram") > 0; }

    std::vector<std::string> calls;

private:
    void record(const char* call)
    {
        calls.emplace_back(call);
        if (call == failingCall_)
            throw std::runtime_error(failure_);
    }

    std::string failingCall_;
    std::string failure_;
};

// Hands out the scripted R values first and, once they are used up, values of a seeded generator, so that a test
// can force the draws it cares about and leave the rest (fly-in colours, picture effects) to chance. Made strict,
// it fails instead when the script runs out.
class ScriptedThenSeededRandom final : public IRandomSource {
public:
    void script(std::vector<double> values) { script_.insert(script_.end(), values.begin(), values.end()); }
    void failWhenScriptEnds() { strict_ = true; }

    double next() override
    {
        ++draws_;
        if (!script_.empty()) {
            const double value = script_.front();
            script_.pop_front();
            return value;
        }
        if (strict_)
            throw std::out_of_range("no draw left");
        return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
    }
    void reseed() override { ++reseeds_; }

    std::size_t scriptLeft() const { return script_.size(); }
    std::size_t draws() const { return draws_; }
    int reseeds() const { return reseeds_; }

private:
    std::deque<double> script_;
    std::mt19937_64 engine_{20261222};
    bool strict_ = false;
    std::size_t draws_ = 0;
    int reseeds_ = 0;
};

// A pool whose row n reads "Problem n" and offers n * 10 + 1 (the correct answer) to n * 10 + 4.
inline ProblemPool numberedPool()
{
    ProblemPool pool;
    for (int n = 0; n < poolRowCount; ++n) {
        pool[static_cast<std::size_t>(n)] = {"Problem " + std::to_string(n),
                                             {n * 10 + 1, n * 10 + 2, n * 10 + 3, n * 10 + 4}};
    }
    return pool;
}

} // namespace quorbel::testing
