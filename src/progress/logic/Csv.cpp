/*
 * Writes and reads CSV records, and marks text cells that a spreadsheet might run as formulas.
 * Reading goes character by character, with one flag for being within quotes, and stops just after
 * the record's end, so repeated calls walk through a file until one returns none. The apostrophe
 * of a spreadsheet cell is a step apart from CSV quoting: neither the writer nor the reader adds
 * or removes it.
 */
#include "progress/logic/Csv.h"

#include <cstdint>

namespace quorbel::progress {

void writeCsvField(std::ostream& out, std::string_view field)
{
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out << field;
        return;
    }
    out << '"';
    for (const char c : field) {
        if (c == '"') {
            out << '"';
        }
        out << c;
    }
    out << '"';
}

void writeCsvRecord(std::ostream& out, const std::vector<std::string>& fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out << ',';
        }
        writeCsvField(out, fields[i]);
    }
    out << "\r\n";
}

std::optional<std::vector<std::string>> readCsvRecord(std::istream& in, const CsvRecordBounds& bounds)
{
    using Traits = std::char_traits<char>;
    // The buffer is read directly, which leaves the stream's state alone, so the end of the input
    // has to be set on it by hand.
    std::streambuf& buffer = *in.rdbuf();
    if (buffer.sgetc() == Traits::eof()) {
        in.setstate(std::ios::eofbit);
        return std::nullopt;
    }
    // There is one field from the start, so an empty line gives a record of one empty field, not
    // none.
    std::vector<std::string> fields(1);
    const auto add = [&](char c) {
        // Checked before the character is added: a field of exactly the longest length is still
        // taken.
        if (fields.back().size() == bounds.longestField) {
            throw CsvRecordTooLarge(UserText(QUORBEL_TEXT("ClassFiles", "a field is longer than %1 KiB"))
                                        .arg(UserText::number(static_cast<std::int64_t>(bounds.longestField / 1024))));
        }
        fields.back() += c;
    };
    bool quoted = false;
    for (int next = buffer.sbumpc(); next != Traits::eof(); next = buffer.sbumpc()) {
        const char c = Traits::to_char_type(next);
        if (quoted) {
            if (c != '"') {
                add(c);
            } else if (buffer.sgetc() == '"') {
                add(Traits::to_char_type(buffer.sbumpc()));
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            if (fields.size() == bounds.mostFields) {
                throw CsvRecordTooLarge(UserText(QUORBEL_TEXT("ClassFiles", "a record has more than %1 fields"))
                                            .arg(UserText::number(static_cast<std::int64_t>(bounds.mostFields))));
            }
            // A comma opens the next field at once, so "a," gives two fields, the second empty.
            fields.emplace_back();
        } else if (c == '\r' && buffer.sgetc() == '\n') {
            buffer.sbumpc();
            break;
        } else if (c == '\n') {
            break;
        } else {
            add(c);
        }
    }
    return fields;
}

std::string spreadsheetTextCell(std::string_view text)
{
    if (!text.empty() && std::string_view("=+-@\t\r'").find(text.front()) != std::string_view::npos) {
        // The text -5 becomes '-5, and 'a becomes ''a; reading back takes off one apostrophe,
        // which gives the text again in both cases.
        return "'" + std::string(text);
    }
    return std::string(text);
}

std::string textOfSpreadsheetCell(std::string_view cell)
{
    return std::string(!cell.empty() && cell.front() == '\'' ? cell.substr(1) : cell);
}

} // namespace quorbel::progress
