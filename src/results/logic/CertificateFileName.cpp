/*
 * Joins the program's title, a date and a number into a PDF file name.
 */
#include "results/logic/CertificateFileName.h"

#include "session/ProgramIdentity.h"

#include <array>
#include <cstdio>

namespace quorbel {

std::string certificateFileName(std::chrono::year_month_day date, int number)
{
    std::array<char, 64> text{};
    // Zero padding makes the names sort by date; the number is not padded.
    std::snprintf(text.data(), text.size(), " certificate %04d-%02u-%02u %d.pdf", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), number);
    return std::string(programTitle) + text.data();
}

} // namespace quorbel
