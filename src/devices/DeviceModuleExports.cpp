// The devices module: the SDL sound device and the system's certificate printer, made for whoever loaded the
// module.

#include "devices/DeviceModuleSymbols.h"
#include "printing/cups/CupsPrintSystem.h"
#include "results/SystemCertificatePrinter.h"
#include "sound/SdlSoundDevice.h"

#include <memory>
#include <type_traits>

#define QUORBEL_EXPORT extern "C" __attribute__((visibility("default")))

QUORBEL_EXPORT quorbel::ISoundDevice* quorbel_makeSoundDevice()
{
    return new quorbel::SdlSoundDevice();
}

QUORBEL_EXPORT quorbel::ICertificatePrinter* quorbel_makeCertificatePrinter(quorbel::IClock& clock)
{
    return new quorbel::SystemCertificatePrinter(clock, std::make_shared<quorbel::CupsPrintSystem>());
}

static_assert(std::is_same_v<decltype(&quorbel_makeSoundDevice), quorbel::MakeSoundDevice>);
static_assert(std::is_same_v<decltype(&quorbel_makeCertificatePrinter), quorbel::MakeCertificatePrinter>);
