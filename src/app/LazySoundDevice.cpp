#include "app/LazySoundDevice.h"

#include "app/SoundModule.h"

#include <dlfcn.h>

#include <cstring>

namespace quorbel {

LazySoundDevice::LazySoundDevice(std::vector<std::filesystem::path> modulePaths) : modulePaths_(std::move(modulePaths))
{
}

LazySoundDevice::~LazySoundDevice()
{
    if (loader_.joinable())
        loader_.join();
    // The device's code lives in the module: the device goes first. The module stays loaded, as libraries it
    // loaded (the audio drivers) may have left threads or handlers behind.
    device_.reset();
}

void LazySoundDevice::loadInBackground()
{
    loader_ = std::thread([this] { std::call_once(loading_, &LazySoundDevice::load, this); });
}

void LazySoundDevice::load()
{
    for (const std::filesystem::path& path : modulePaths_) {
        module_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module_ == nullptr)
            continue;
        void* symbol = ::dlsym(module_, makeSoundDeviceSymbol);
        if (symbol != nullptr) {
            MakeSoundDevice make = nullptr;
            std::memcpy(&make, &symbol, sizeof make);
            device_.reset(make());
            loaded_ = device_ != nullptr;
            return;
        }
        ::dlclose(module_);
        module_ = nullptr;
    }
}

ISoundDevice* LazySoundDevice::device()
{
    // Waits for a background load under way: opening a module does not wait on any sound server.
    std::call_once(loading_, &LazySoundDevice::load, this);
    return device_.get();
}

void LazySoundDevice::beginEffect()
{
    if (ISoundDevice* loaded = device())
        loaded->beginEffect();
}

void LazySoundDevice::openSound()
{
    if (ISoundDevice* loaded = device())
        loaded->openSound();
}

void LazySoundDevice::setVoiceSound(int voice, DeviceFrequency frequency, std::int16_t duration)
{
    if (ISoundDevice* loaded = device())
        loaded->setVoiceSound(voice, frequency, duration);
}

void LazySoundDevice::startSound()
{
    if (ISoundDevice* loaded = device())
        loaded->startSound();
}

int LazySoundDevice::waitSoundState(int state)
{
    ISoundDevice* loaded = device();
    return loaded ? loaded->waitSoundState(state) : 0;
}

void LazySoundDevice::closeSound()
{
    if (ISoundDevice* loaded = device())
        loaded->closeSound();
}

} // namespace quorbel
