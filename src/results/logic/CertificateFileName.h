#pragma once

#include "core/UserText.h"

#include <chrono>
#include <string>

namespace quorbel {

// The name of the n-th certificate saved as a PDF file on a day: "Quorbel certificate 2026-12-22 1.pdf" in English.
UserText certificateFileNameText(std::chrono::year_month_day date, int number);
std::string certificateFileName(std::chrono::year_month_day date, int number);

} // namespace quorbel
