#pragma once

#include "printing/PrintOutcome.h"

class QWidget;

namespace quorbel {

// Prints an image of a window, as it looks now, as one page.
class ICertificatePrinter {
public:
    virtual ~ICertificatePrinter() = default;

    // Prints `form` on the default printer, or saves it where the user can find it when there is no printer.
    // Returns once the page has been handed on; tells how it went.
    virtual PrintOutcome print(QWidget& form) = 0;
};

} // namespace quorbel
