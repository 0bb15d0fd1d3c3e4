#pragma once

#include "results/ICertificatePrinter.h"

#include <memory>

namespace quorbel {

class DeviceModule;
class IClock;

// The system's certificate printer, made by the print module at the first print (see DeviceModuleSymbols.h).
// Without the module every print fails and says so.
class LazyCertificatePrinter final : public ICertificatePrinter {
public:
    LazyCertificatePrinter(DeviceModule& module, IClock& clock);
    ~LazyCertificatePrinter() override;
    LazyCertificatePrinter(const LazyCertificatePrinter&) = delete;
    LazyCertificatePrinter& operator=(const LazyCertificatePrinter&) = delete;

    PrintOutcome print(QWidget& form) override;

private:
    DeviceModule& module_;
    IClock& clock_;
    bool tried_ = false;
    std::unique_ptr<ICertificatePrinter> printer_;
};

} // namespace quorbel
