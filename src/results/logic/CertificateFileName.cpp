#include "results/logic/CertificateFileName.h"

#include "session/ProgramIdentity.h"

#include <array>
#include <cstdio>

namespace quorbel {

UserText certificateFileNameText(std::chrono::year_month_day date, int number)
{
    std::array<char, 16> day{};
    std::snprintf(day.data(), day.size(), "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    //: The name of a certificate saved as a PDF file: %1 is the program's name, %2 the date, %3 its number that day.
    return UserText(QUORBEL_TEXT("Certificate", "%1 certificate %2 %3.pdf"))
        .arg(std::string(programTitle))
        .arg(std::string(day.data()))
        .arg(UserText::number(number));
}

std::string certificateFileName(std::chrono::year_month_day date, int number)
{
    return english(certificateFileNameText(date, number));
}

} // namespace quorbel
