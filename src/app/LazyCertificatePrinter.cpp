/*
 * Puts off making the real printer until the first print, then forwards each print to it.
 */
#include "app/LazyCertificatePrinter.h"

#include "app/DeviceModule.h"
#include "devices/DeviceModuleSymbols.h"

namespace quorbel {

using namespace Qt::StringLiterals;

LazyCertificatePrinter::LazyCertificatePrinter(DeviceModule& module, IClock& clock) : module_(module), clock_(clock)
{
}

// The printer's code lives in the module, which stays loaded.
LazyCertificatePrinter::~LazyCertificatePrinter() = default;

PrintOutcome LazyCertificatePrinter::print(QWidget& form)
{
    if (!tried_) {
        // Set before the attempt, so a failure is final: a second print goes straight to the
        // message below.
        tried_ = true;
        if (const auto make = module_.function<MakeCertificatePrinter>(makeCertificatePrinterSymbol))
            printer_.reset(make(clock_));
    }
    // Null as well when the module lacks the function or the function returned no printer.
    if (!printer_)
        return PrintOutcome::failed(u"Quorbel's printing module (quorbel_printer.so) could not be loaded."_s);
    return printer_->print(form);
}

} // namespace quorbel
