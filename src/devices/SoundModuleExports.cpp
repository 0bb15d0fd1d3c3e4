// The sound module: the SDL sound device, made for whoever loaded the module.

#include "devices/DeviceModuleSymbols.h"
#include "sound/SdlSoundDevice.h"

#include <type_traits>

#define QUORBEL_EXPORT extern "C" __attribute__((visibility("default")))

QUORBEL_EXPORT quorbel::ISoundDevice* quorbel_makeSoundDevice()
{
    return new quorbel::SdlSoundDevice();
}

static_assert(std::is_same_v<decltype(&quorbel_makeSoundDevice), quorbel::MakeSoundDevice>);
