#pragma once

#include "ScriptedRandom.h"
#include "settings/SessionSettings.h"

#include <vector>

namespace quorbel::testing {

// Builds the R values of one problem in the order the generator draws them.
class Script {
public:
    explicit Script(SessionSettings settings) : settings_(settings) {}

    // An operand draw that yields the value v.
    Script& operand(int v)
    {
        const double span = static_cast<double>(settings_.largest) - settings_.smallest + 1;
        draws_.push_back((v - settings_.smallest + 0.5) / span);
        return *this;
    }
    Script& names(int k1, int shift)
    {
        draws_.push_back(pick(k1, 22));
        draws_.push_back(pick(shift - 1, 10));
        return *this;
    }
    Script& operation(int op)
    {
        draws_.push_back(pick(op - 1, 4));
        return *this;
    }
    Script& templateNumber(int t)
    {
        draws_.push_back(pick(t, 11));
        return *this;
    }
    // Pattern 0 for answers below 99 and smallest steps: four more draws (three for 99).
    Script& plainChoices(int answer)
    {
        if (answer != 99)
            draws_.push_back(pick(0, answer < 99 ? 2 : 6));
        draws_.insert(draws_.end(), {0.25, 0.25, 0.25});
        return *this;
    }
    std::vector<double> draws() const { return draws_; }

private:
    SessionSettings settings_;
    std::vector<double> draws_;
};

} // namespace quorbel::testing
