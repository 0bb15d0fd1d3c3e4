/*
 * Tests sessions against a filter whose unset parts let everything through; a session has to pass
 * every part that is set.
 */
#include "progress/logic/SessionFilter.h"

#include <algorithm>

namespace quorbel::progress {

std::string foldedCase(std::string text)
{
    // Works byte by byte on A to Z alone, so the bytes of a UTF-8 letter such as "Ä" stay whole.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

bool SessionFilter::takesDay(std::chrono::year_month_day startedOn) const
{
    return (!from || startedOn >= *from) && (!to || startedOn <= *to);
}

bool SessionFilter::takesOperations(const OperationFlags& operations) const
{
    return !operation || operations.isSelected(*operation);
}

bool SessionFilter::takesName(std::string_view foldedName) const
{
    // Only the filter's text is folded here; an unfolded "Anna" would not match "anna".
    return nameContains.empty() || foldedName.find(foldedCase(nameContains)) != std::string_view::npos;
}

bool SessionFilter::accepts(const history::SessionRecord& session, std::chrono::year_month_day startedOn,
                            std::string_view ofChild) const
{
    // The name comes last, so it is folded only for sessions the other parts take.
    return takesDay(startedOn) && takesOperations(session.operations) && takesChild(ofChild) &&
           takesName(foldedCase(session.name));
}

} // namespace quorbel::progress
