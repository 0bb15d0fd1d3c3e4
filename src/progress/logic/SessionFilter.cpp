#include "progress/logic/SessionFilter.h"

#include <algorithm>

namespace quorbel::progress {

std::string foldedCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

bool SessionFilter::accepts(const history::SessionRecord& session, std::chrono::year_month_day startedOn) const
{
    if (from && startedOn < *from) {
        return false;
    }
    if (to && startedOn > *to) {
        return false;
    }
    if (operation && !session.operations.isSelected(*operation)) {
        return false;
    }
    return nameContains.empty() || foldedCase(session.name).find(foldedCase(nameContains)) != std::string::npos;
}

} // namespace quorbel::progress
