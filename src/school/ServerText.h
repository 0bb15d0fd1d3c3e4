#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorbel::school {

// A text as the server keeps it: valid UTF-8 without NUL characters (each byte that is not part of a valid sequence,
// and each NUL, becomes U+FFFD), at most `longest` characters. A session whose name was typed in another encoding is
// so still sent, rather than refused by the server at every try.
std::string serverText(std::string_view text, std::size_t longest);

// The text as a JSON string, quotes included.
std::string jsonString(std::string_view utf8);

} // namespace quorbel::school
