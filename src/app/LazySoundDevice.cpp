#include "app/LazySoundDevice.h"

#include "app/DeviceModule.h"
#include "app/DeviceModuleSymbols.h"

namespace quorbel {

LazySoundDevice::LazySoundDevice(DeviceModule& module) : module_(module)
{
}

// The device's code lives in the module, which stays loaded.
LazySoundDevice::~LazySoundDevice() = default;

ISoundDevice* LazySoundDevice::device()
{
    if (!tried_) {
        tried_ = true;
        if (const auto make = module_.function<MakeSoundDevice>(makeSoundDeviceSymbol))
            device_.reset(make());
    }
    return device_.get();
}

void LazySoundDevice::openSound()
{
    if (ISoundDevice* made = device())
        made->openSound();
}

void LazySoundDevice::setVoiceSound(int voice, std::uint32_t frequency, std::int16_t duration)
{
    if (ISoundDevice* made = device())
        made->setVoiceSound(voice, frequency, duration);
}

void LazySoundDevice::startSound()
{
    if (ISoundDevice* made = device())
        made->startSound();
}

int LazySoundDevice::waitSoundState(int state)
{
    ISoundDevice* made = device();
    return made ? made->waitSoundState(state) : 0;
}

void LazySoundDevice::closeSound()
{
    if (ISoundDevice* made = device())
        made->closeSound();
}

} // namespace quorbel
