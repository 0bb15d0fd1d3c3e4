#include "Utf8Letters.h"

namespace quorbel {
namespace {

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Latin Extended-A pairs its capitals and small letters as neighbours: the capital on the even code point in
// most of the block, on the odd one in the two runs between.
bool capitalIsOdd(char32_t codePoint)
{
    return (codePoint >= 0x139 && codePoint <= 0x148) || (codePoint >= 0x179 && codePoint <= 0x17E);
}

// The letters of Latin Extended-A that come in pairs (not İ ı ĸ ŉ Ÿ ſ).
bool inPairedBlock(char32_t codePoint)
{
    return codePoint >= 0x100 && codePoint <= 0x17E && codePoint != 0x130 && codePoint != 0x131 && codePoint != 0x138 &&
           codePoint != 0x149 && codePoint != 0x178;
}

bool isSmallOfPair(char32_t codePoint)
{
    return (codePoint % 2 == 1) != capitalIsOdd(codePoint);
}

} // namespace

char32_t nextCodePoint(std::string_view text, std::size_t& position)
{
    constexpr char32_t replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text[position]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 1) {
        ++position;
        return lead;
    }
    if (length == 0 || position + length > text.size()) {
        ++position;
        return replacement;
    }
    char32_t codePoint = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[position + i]);
        if (!isContinuation(byte)) {
            ++position;
            return replacement;
        }
        codePoint = (codePoint << 6) | (byte & 0x3Fu);
    }
    position += length;
    return codePoint;
}

void appendCodePoint(std::string& text, char32_t codePoint)
{
    const auto byte = [](char32_t bits) { return static_cast<char>(static_cast<unsigned char>(bits)); };
    if (codePoint < 0x80) {
        text += byte(codePoint);
    } else if (codePoint < 0x800) {
        text += byte(0xC0 | (codePoint >> 6));
        text += byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += byte(0xE0 | (codePoint >> 12));
        text += byte(0x80 | ((codePoint >> 6) & 0x3F));
        text += byte(0x80 | (codePoint & 0x3F));
    } else {
        text += byte(0xF0 | (codePoint >> 18));
        text += byte(0x80 | ((codePoint >> 12) & 0x3F));
        text += byte(0x80 | ((codePoint >> 6) & 0x3F));
        text += byte(0x80 | (codePoint & 0x3F));
    }
}

bool isLetter(char32_t codePoint)
{
    if (codePoint < 0x80)
        return (codePoint >= 'a' && codePoint <= 'z') || (codePoint >= 'A' && codePoint <= 'Z');
    if (codePoint < 0xC0)
        return codePoint == 0xAA || codePoint == 0xB5 || codePoint == 0xBA; // ª µ º
    if (codePoint == 0xD7 || codePoint == 0xF7)                             // × ÷
        return false;
    // Punctuation, symbols and spaces of the blocks above Latin: quotation marks, dashes, the narrow no-break space,
    // currency signs, arrows, CJK punctuation, variation selectors and half-width forms.
    const bool symbols = (codePoint >= 0x2000 && codePoint <= 0x2BFF) || (codePoint >= 0x3000 && codePoint <= 0x303F) ||
                         codePoint >= 0xFE00;
    return !symbols;
}

char32_t capitalOf(char32_t codePoint)
{
    if (codePoint >= 'a' && codePoint <= 'z')
        return codePoint - 0x20;
    if (codePoint >= 0xE0 && codePoint <= 0xFE && codePoint != 0xF7)
        return codePoint - 0x20;
    if (codePoint == 0xFF)
        return 0x178; // ÿ Ÿ
    if (inPairedBlock(codePoint) && isSmallOfPair(codePoint))
        return codePoint - 1;
    return codePoint;
}

char32_t smallOf(char32_t codePoint)
{
    if (codePoint >= 'A' && codePoint <= 'Z')
        return codePoint + 0x20;
    if (codePoint >= 0xC0 && codePoint <= 0xDE && codePoint != 0xD7)
        return codePoint + 0x20;
    if (codePoint == 0x178)
        return 0xFF;
    if (inPairedBlock(codePoint) && !isSmallOfPair(codePoint))
        return codePoint + 1;
    return codePoint;
}

namespace {

// The text with each code point mapped; one the mapping leaves as it is keeps its bytes, so that bytes of no valid
// sequence pass unchanged.
template <typename Map>
std::string mapped(std::string_view text, std::size_t count, Map map)
{
    std::string result;
    result.reserve(text.size());
    std::size_t position = 0;
    for (std::size_t done = 0; position < text.size() && done < count; ++done) {
        const std::size_t begin = position;
        const char32_t codePoint = nextCodePoint(text, position);
        const char32_t to = map(codePoint);
        if (to == codePoint)
            result.append(text, begin, position - begin);
        else
            appendCodePoint(result, to);
    }
    result.append(text.substr(position));
    return result;
}

} // namespace

std::string withCapitalFirst(std::string_view text)
{
    return mapped(text, 1, capitalOf);
}

std::string inSmallLetters(std::string_view text)
{
    return mapped(text, text.size(), smallOf);
}

} // namespace quorbel
