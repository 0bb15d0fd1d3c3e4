#pragma once

#include "core/UserText.h"

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorbel::progress {

// Comma-separated values as RFC 4180 has them: records end in CR LF; a field holding a comma, a double quote, a CR
// or an LF is put in double quotes, a double quote in it doubled.
void writeCsvField(std::ostream& out, std::string_view field);
void writeCsvRecord(std::ostream& out, const std::vector<std::string>& fields);

// How large a record read may be: longer fields, or more of them, are no export's.
struct CsvRecordBounds {
    std::size_t longestField = 256 * 1024;
    std::size_t mostFields = 64;
};

// A record beyond its bounds.
class CsvRecordTooLarge : public std::runtime_error {
public:
    explicit CsvRecordTooLarge(UserText reason) : std::runtime_error(english(reason)), reason_(std::move(reason)) {}

    const UserText& reason() const { return reason_; }

private:
    UserText reason_;
};

// Reads one record (also one whose quoted fields span lines); none at the end of the input. A bare LF ends a record
// too, as files passed through other programs may have it; a CR without an LF after it is part of its field.
// Throws CsvRecordTooLarge past the bounds, before it holds more than they allow.
std::optional<std::vector<std::string>> readCsvRecord(std::istream& in, const CsvRecordBounds& bounds = {});

// A text cell as a spreadsheet takes it for text: one that begins with "=", "+", "-", "@", a tab or a CR would be
// run as a formula, so it is written after an apostrophe (as OWASP advises), and so is one that begins with an
// apostrophe itself, so that reading it back is never in doubt. textOfSpreadsheetCell gives back the text.
std::string spreadsheetTextCell(std::string_view text);
std::string textOfSpreadsheetCell(std::string_view cell);

} // namespace quorbel::progress
