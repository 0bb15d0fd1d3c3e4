#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbel {

// A text for the user as it stands in the code: its English source, one whole sentence with %1, %2, ... for what
// varies (and %n for a count that chooses between its singular and plural forms), and the context it is translated
// in (the window or message it belongs to). Made by QUORBEL_TEXT or QUORBEL_COUNTED_TEXT, which lupdate reads as
// Qt's QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP, so that a plain library's texts reach the translation files
// without a Qt header.
struct TextSource {
    const char* context = nullptr;
    const char* source = nullptr;
    bool counted = false;
};

// A text with what fills its placeholders. Plain code writes it in English (`english`); the windows write it in the
// program's language (texts/TranslatedText.h), the same text translated and its arguments with it.
class UserText {
public:
    enum class Kind {
        Translated, // a source to translate, with its arguments
        Verbatim,   // shown as it is in every language: a name, a file name, the system's reason, a whole number
        Decimal,    // a number with a fixed count of decimals, written with the language's decimal mark
    };

    // NOLINTNEXTLINE(google-explicit-constructor): a marked text is a text to show.
    UserText(TextSource source) : kind_(Kind::Translated), source_(source) {}

    static UserText verbatim(std::string text);
    static UserText number(std::int64_t value);
    // `scaled` in units of the last decimal: decimal(7000, 2) is 70.00.
    static UserText decimal(std::int64_t scaled, int decimals);

    // The next placeholder's argument: %1 first, then %2, ...
    UserText& arg(UserText argument) &;
    UserText&& arg(UserText argument) &&;
    UserText& arg(std::string argument) & { return arg(verbatim(std::move(argument))); }
    UserText&& arg(std::string argument) && { return std::move(arg(verbatim(std::move(argument)))); }
    // The count that %n stands for and that chooses the plural form.
    UserText&& counting(int count) &&;

    Kind kind() const { return kind_; }
    const TextSource& source() const { return source_; }
    const std::string& verbatimText() const { return verbatim_; }
    std::int64_t scaled() const { return scaled_; }
    int decimals() const { return decimals_; }
    const std::vector<UserText>& arguments() const { return arguments_; }
    std::optional<int> count() const { return count_; }

private:
    UserText() = default;

    Kind kind_ = Kind::Verbatim;
    TextSource source_{};
    std::string verbatim_;
    std::int64_t scaled_ = 0;
    int decimals_ = 0;
    std::vector<UserText> arguments_;
    std::optional<int> count_;
};

// The text in English, as the program has always written it.
std::string english(const UserText& text);

// A decimal number in English: "70.00".
std::string englishDecimal(std::int64_t scaled, int decimals);

// `pattern` with each %1 to %99 replaced by its argument and %n by the count, in one pass, so that an argument that
// itself holds a % sign is never read as a placeholder. A placeholder without an argument stays as it is. UTF-8.
std::string fillPlaceholders(std::string_view pattern, const std::vector<std::string>& arguments,
                             std::optional<int> count = std::nullopt);

} // namespace quorbel

// A text for the user: QUORBEL_TEXT("ResultsForm", "TODAY'S DATE : %1"). The context names where it is shown.
#define QUORBEL_TEXT(context, source) (::quorbel::TextSource{(context), (source), false})
// A text with a count in it, whose words change with the count: QUORBEL_COUNTED_TEXT("…", "%n problems").
#define QUORBEL_COUNTED_TEXT(context, source) (::quorbel::TextSource{(context), (source), true})
