/*
 * Builds texts for the user and writes them out in English. The makers and the chained calls only
 * store values, apart from a whole number, which becomes digits at once. Writing a text renders
 * its arguments first, through the same function, and then puts them into the source's
 * placeholders. An argument's place in the list is its placeholder number, so the order of the
 * calls matters.
 */
#include "core/UserText.h"

#include <cstdlib>

namespace quorbel {

UserText UserText::verbatim(std::string text)
{
    UserText made;
    made.kind_ = Kind::Verbatim;
    made.verbatim_ = std::move(text);
    return made;
}

UserText UserText::number(std::int64_t value)
{
    return verbatim(std::to_string(value));
}

UserText UserText::decimal(std::int64_t scaled, int decimals)
{
    UserText made;
    made.kind_ = Kind::Decimal;
    made.scaled_ = scaled;
    made.decimals_ = decimals;
    return made;
}

UserText& UserText::arg(UserText argument) &
{
    arguments_.push_back(std::move(argument));
    return *this;
}

// Hands on the temporary itself, so a chain of calls copies no text; the result must be used
// before the full expression ends.
UserText&& UserText::arg(UserText argument) &&
{
    arguments_.push_back(std::move(argument));
    return std::move(*this);
}

UserText&& UserText::counting(int count) &&
{
    count_ = count;
    return std::move(*this);
}

std::string englishDecimal(std::int64_t scaled, int decimals)
{
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart in the
    // signed type.
    const std::uint64_t magnitude =
        scaled < 0 ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
    const std::string digits = std::to_string(magnitude);
    const std::size_t fraction = static_cast<std::size_t>(decimals);
    // At least one digit before the decimal mark.
    std::string written(scaled < 0 ? 1 : 0, '-');
    // With scaled -5 and 2 decimals, "5" is padded to "005" after the sign, and the point then
    // gives -0.05.
    if (digits.size() <= fraction) {
        written.append(fraction + 1 - digits.size(), '0');
    }
    written.append(digits);
    if (fraction > 0) {
        written.insert(written.end() - static_cast<std::ptrdiff_t>(fraction), '.');
    }
    return written;
}

std::string english(const UserText& text)
{
    switch (text.kind()) {
    case UserText::Kind::Verbatim:
        return text.verbatimText();
    case UserText::Kind::Decimal:
        return englishDecimal(text.scaled(), text.decimals());
    case UserText::Kind::Translated:
        break;
    }
    std::vector<std::string> arguments;
    arguments.reserve(text.arguments().size());
    for (const UserText& argument : text.arguments())
        arguments.push_back(english(argument));
    return fillPlaceholders(text.source().source, arguments, text.count());
}

std::string fillPlaceholders(std::string_view pattern, const std::vector<std::string>& arguments,
                             std::optional<int> count)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%' || i + 1 == pattern.size()) {
            filled += pattern[i];
            continue;
        }
        if (pattern[i + 1] == 'n' && count) {
            filled += std::to_string(*count);
            ++i;
            continue;
        }
        // As Qt reads them: one or two digits, %1 to %99.
        std::size_t end = i + 1;
        // At most two digits are taken: %123 is argument 12 followed by a plain 3.
        while (end < pattern.size() && end < i + 3 && isDigit(pattern[end]))
            ++end;
        const int number = end > i + 1 ? std::atoi(std::string(pattern.substr(i + 1, end - i - 1)).c_str()) : 0;
        if (number >= 1 && static_cast<std::size_t>(number) <= arguments.size()) {
            filled += arguments[static_cast<std::size_t>(number - 1)];
            i = end - 1;
        } else {
            // Only the % is copied and what follows takes its own turn, so %%1 gives a % and then
            // argument 1.
            filled += pattern[i];
        }
    }
    return filled;
}

} // namespace quorbel
