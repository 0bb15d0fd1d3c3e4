/*
 * Judges a PDF by its first and last bytes alone, reading nothing of what lies between.
 */
#include "printing/logic/WholePdf.h"

namespace quorbel {

bool isWholePdf(std::string_view pdf)
{
    const std::size_t end = pdf.find_last_not_of(" \t\r\n");
    if (end == std::string_view::npos) {
        return false;
    }
    pdf = pdf.substr(0, end + 1);
    return pdf.starts_with("%PDF-") && pdf.ends_with("%%EOF");
}

} // namespace quorbel
