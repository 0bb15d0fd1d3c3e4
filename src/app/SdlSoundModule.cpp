// The sound module: the SDL sound device, made for whoever loaded the module.

#include "app/SoundModule.h"
#include "sound/SdlSoundDevice.h"

extern "C" __attribute__((visibility("default"))) quorbel::ISoundDevice* quorbel_makeSoundDevice()
{
    return new quorbel::SdlSoundDevice();
}

static_assert(std::is_same_v<decltype(&quorbel_makeSoundDevice), quorbel::MakeSoundDevice>);
