/*
 * Prepares text for storing: serverText walks the bytes sequence by sequence, copying the valid
 * ones and replacing the rest, and jsonString quotes a text for use inside a JSON document.
 * jsonString does not check the encoding, so text of doubtful origin has to go through serverText
 * first.
 */
#include "school/ServerText.h"

#include <cstdio>

namespace quorbel::school {

namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";

// The length of the valid UTF-8 sequence at `at`, or 0.
std::size_t sequenceLength(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    std::size_t length = 0;
    unsigned int lowest = 0;
    if (first < 0x80) {
        return 1;
    }
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        lowest = 0x80;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        lowest = 0x800;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for lengths 2, 3 and
    // 4. E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    unsigned int code = first & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Well-formed bytes can still be invalid: E0 80 80 decodes to 0, below the 0x800 that needs
    // three bytes, and surrogates are no characters.
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

} // namespace

std::string serverText(std::string_view text, std::size_t longest)
{
    std::string kept;
    kept.reserve(text.size());
    std::size_t characters = 0;
    std::size_t at = 0;
    while (at < text.size() && characters < longest) {
        const std::size_t length = sequenceLength(text, at);
        if (length == 0 || text[at] == '\0') {
            kept += replacement;
            // Steps one byte only, so a valid sequence right after a broken one is still found.
            at += 1;
        } else {
            kept.append(text.substr(at, length));
            at += length;
        }
        ++characters;
    }
    return kept;
}

std::string jsonString(std::string_view utf8)
{
    std::string json = "\"";
    for (const char c : utf8) {
        switch (c) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        default:
            // Without the cast, bytes from 0x80 up would be negative where char is signed and be
            // escaped as control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                json += escaped;
            } else {
                json += c;
            }
        }
    }
    return json + "\"";
}

} // namespace quorbel::school
