#pragma once

#include "facts/Fact.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <random>

namespace quorbel::bench {

// A child answering multiplication word problems, one fact at a time. Each fact has a strength m, the practice it
// has had, and a first chance p0 of a right first pick that falls with the fact's difficulty. Its chance of a
// right first pick is p = 1 − (1 − p0)·e^(−λ·m). Each asking adds to m (1 when right, 0.6 when wrong: the child
// goes on picking until the right answer shows); each day (one session a day) m falls by the share δ. A right
// first pick takes the reading of the sentence, about 7 s (log-normal, σ = 0.2), and the recall, up to 12 s × (1 − p)
// (uniform between half and one and a half of it): a fact practised enough is picked well within the 15 s of a
// known fact, one not yet practised often not.
class SimulatedChild {
public:
    struct Model {
        double learning = 0.25;     // λ
        double fromAMiss = 0.6;     // what a wrong first pick adds to m
        double forgetting = 0.02;   // δ, a day
        double readingMs = 7000;    // median
        double readingSpread = 0.2; // σ of its logarithm
        double recallMs = 12000;    // at p = 0
    };

    struct Pick {
        bool right = false;
        std::int64_t firstPickMs = 0;
    };

    SimulatedChild(std::uint64_t seed, Model model) : random_(seed), model_(model) {}

    // How hard a fact is, 0 to 1: the larger the numbers, the harder; the tables of 2 and 5 and the cents of a
    // dollar are easy, the hours of a day (24 ×) hard.
    static double difficultyOf(const facts::Fact& fact)
    {
        if (fact.a == 100) {
            return 0.1;
        }
        if (fact.a == 24) {
            return 0.9;
        }
        const double bySize = (fact.a + fact.b - 4) / 14.0;
        const bool easyTable = fact.a == 2 || fact.b == 2 || fact.a == 5 || fact.b == 5;
        return easyTable ? bySize / 2 : bySize;
    }
    static double firstChanceOf(const facts::Fact& fact) { return 0.75 - 0.5 * difficultyOf(fact); }

    double chanceOf(const facts::Fact& fact) const
    {
        const auto found = strength_.find(fact);
        const double m = found == strength_.end() ? 0.0 : found->second;
        return 1.0 - (1.0 - firstChanceOf(fact)) * std::exp(-model_.learning * m);
    }

    Pick answer(const facts::Fact& fact)
    {
        const double p = chanceOf(fact);
        Pick pick;
        pick.right = std::uniform_real_distribution<double>(0, 1)(random_) < p;
        const double reading = model_.readingMs * std::exp(model_.readingSpread * normal_(random_));
        const double recall = model_.recallMs * (1.0 - p) * std::uniform_real_distribution<double>(0.5, 1.5)(random_);
        pick.firstPickMs = static_cast<std::int64_t>(reading + recall);
        strength_[fact] += pick.right ? 1.0 : model_.fromAMiss;
        return pick;
    }

    void nextDay()
    {
        for (auto& [fact, m] : strength_) {
            m *= 1.0 - model_.forgetting;
        }
    }

private:
    std::mt19937_64 random_;
    std::normal_distribution<double> normal_;
    Model model_;
    std::map<facts::Fact, double> strength_;
};

} // namespace quorbel::bench
