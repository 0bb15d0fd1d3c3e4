#include "progress/logic/Csv.h"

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

std::optional<std::vector<std::string>> readCsvRecord(std::istream& in)
{
    if (in.peek() == std::char_traits<char>::eof()) {
        return std::nullopt;
    }
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (int next = in.get(); next != std::char_traits<char>::eof(); next = in.get()) {
        const char c = static_cast<char>(next);
        if (quoted) {
            if (c != '"') {
                fields.back() += c;
            } else if (in.peek() == '"') {
                fields.back() += static_cast<char>(in.get());
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c == '\r' && in.peek() == '\n') {
            in.get();
            break;
        } else if (c == '\n') {
            break;
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

} // namespace quorbel::progress
