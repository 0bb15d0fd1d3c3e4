/*
 * Looks up, in the catalogue's filled tables, the grammatical number a count takes, the agreement
 * column of a gender and number, and the template a drawn number selects.
 */
#include "LanguageCatalogue.h"

#include <algorithm>

namespace quorbel {

GrammaticalNumber LanguageCatalogue::numberFor(std::int64_t count) const
{
    const auto magnitude = static_cast<std::uint64_t>(count < 0 ? -count : count);
    const bool singular = std::find(singularCounts.begin(), singularCounts.end(), magnitude) != singularCounts.end();
    return singular ? GrammaticalNumber::Singular : GrammaticalNumber::Plural;
}

std::optional<std::size_t> LanguageCatalogue::column(std::optional<std::size_t> gender, GrammaticalNumber number) const
{
    // A word without gender uses the row after the last gender's: with 3 genders, row 3.
    const std::size_t row = gender.value_or(genders.size());
    if (row >= columnOf.size())
        return std::nullopt;
    return columnOf[row][static_cast<std::size_t>(number)];
}

const SentenceTemplate& LanguageCatalogue::templateFor(Operation op, int templateNumber) const
{
    // Operations count from 1 here, the templates' array from 0.
    const std::vector<SentenceTemplate>& ofOperation = templates.at(static_cast<std::size_t>(op) - 1);
    const int last = static_cast<int>(ofOperation.size()) - 1;
    return ofOperation.at(static_cast<std::size_t>(std::clamp(templateNumber, 0, last)));
}

} // namespace quorbel
