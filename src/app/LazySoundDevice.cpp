/*
 * Passes the sound calls on to the real device when there is one. They reach it through device(),
 * which shares a once flag with the background thread, so make() runs one time whichever side
 * comes first, and the other waits for it.
 */
#include "app/LazySoundDevice.h"

#include "app/DeviceModule.h"
#include "devices/DeviceModuleSymbols.h"

namespace quorbel {

LazySoundDevice::LazySoundDevice(DeviceModule& module) : module_(module)
{
}

LazySoundDevice::~LazySoundDevice()
{
    // The thread writes device_, so it must have finished before the device is destroyed;
    // destroying maker_ while still joinable would also terminate the program.
    if (maker_.joinable())
        maker_.join();
    // The device's code lives in the module, which stays loaded.
    device_.reset();
}

void LazySoundDevice::loadInBackground()
{
    // maker_ stays joinable until the destructor joins it, so a second call starts no second
    // thread.
    if (!maker_.joinable())
        maker_ = std::thread([this] { std::call_once(making_, &LazySoundDevice::make, this); });
}

void LazySoundDevice::make()
{
    if (const auto makeDevice = module_.function<MakeSoundDevice>(makeSoundDeviceSymbol))
        device_.reset(makeDevice());
    made_ = device_ != nullptr;
}

ISoundDevice* LazySoundDevice::device()
{
    // Waits for a background making under way: loading the module does not wait on any sound server.
    std::call_once(making_, &LazySoundDevice::make, this);
    return device_.get();
}

void LazySoundDevice::beginEffect()
{
    if (ISoundDevice* made = device())
        made->beginEffect();
}

void LazySoundDevice::openSound()
{
    if (ISoundDevice* made = device())
        made->openSound();
}

void LazySoundDevice::setVoiceSound(int voice, DeviceFrequency frequency, std::int16_t duration)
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
    // With no device the answer is 0, whatever state was asked for.
    return made ? made->waitSoundState(state) : 0;
}

void LazySoundDevice::closeSound()
{
    if (ISoundDevice* made = device())
        made->closeSound();
}

} // namespace quorbel
