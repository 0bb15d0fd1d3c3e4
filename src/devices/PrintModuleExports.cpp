// The print module: the system's certificate printer over CUPS, made for whoever loaded the module.

#include "devices/DeviceModuleSymbols.h"
#include "results/SystemCertificatePrinter.h"
#include "results/cups/CupsPrintSystem.h"

#include <memory>
#include <type_traits>

#define QUORBEL_EXPORT extern "C" __attribute__((visibility("default")))

QUORBEL_EXPORT quorbel::ICertificatePrinter* quorbel_makeCertificatePrinter(quorbel::IClock& clock)
{
    return new quorbel::SystemCertificatePrinter(clock, std::make_shared<quorbel::CupsPrintSystem>());
}

static_assert(std::is_same_v<decltype(&quorbel_makeCertificatePrinter), quorbel::MakeCertificatePrinter>);
