#pragma once

#include <chrono>
#include <string>

namespace quorbel {

// The name of the n-th certificate saved as a PDF file on a day: "Quorbel certificate 2026-12-22 1.pdf".
std::string certificateFileName(std::chrono::year_month_day date, int number);

} // namespace quorbel
