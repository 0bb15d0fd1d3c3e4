#pragma once

#include "facts/OperationSet.h"
#include "facts/PractisedSession.h"

#include <chrono>
#include <optional>

namespace quorbel::facts {

// What a view of the facts takes: one child or all together, some operations, the sessions of some days.
struct FactQuery {
    std::optional<ChildId> child; // none: every child together
    OperationSet operations = OperationSet::all();
    std::optional<std::chrono::local_days> firstDay; // both days included
    std::optional<std::chrono::local_days> lastDay;

    FactQuery ofChild(std::optional<ChildId> only) const { return with(&FactQuery::child, only); }
    FactQuery ofOperations(OperationSet taken) const { return with(&FactQuery::operations, taken); }
    FactQuery from(std::optional<std::chrono::local_days> day) const { return with(&FactQuery::firstDay, day); }
    FactQuery until(std::optional<std::chrono::local_days> day) const { return with(&FactQuery::lastDay, day); }

    bool takes(const PractisedSession& session) const
    {
        return (!child || session.child == *child) && (!firstDay || session.day >= *firstDay) &&
               (!lastDay || session.day <= *lastDay);
    }

private:
    template <typename T>
    FactQuery with(T FactQuery::*member, T value) const
    {
        FactQuery changed = *this;
        changed.*member = value;
        return changed;
    }
};

} // namespace quorbel::facts
