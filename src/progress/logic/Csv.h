#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quorbel::progress {

// Comma-separated values as RFC 4180 has them: records end in CR LF; a field holding a comma, a double quote, a CR
// or an LF is put in double quotes, a double quote in it doubled.
void writeCsvField(std::ostream& out, std::string_view field);
void writeCsvRecord(std::ostream& out, const std::vector<std::string>& fields);

// Reads one record (also one whose quoted fields span lines); none at the end of the input. A bare LF ends a record
// too, as files passed through other programs may have it.
std::optional<std::vector<std::string>> readCsvRecord(std::istream& in);

} // namespace quorbel::progress
