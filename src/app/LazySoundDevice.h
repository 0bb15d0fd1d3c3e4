#pragma once

#include "sound/ISoundDevice.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace quorbel {

class DeviceModule;

// The sound device, made by the sound module (see DeviceModuleSymbols.h) on a thread of its own once the program
// has started, or at its first use if that comes first. Without the module the device stays silent for good: every
// call returns at once and a queue always counts as played. Making it never waits on a sound server: the device
// starts the audio system on a thread of its own.
class LazySoundDevice final : public ISoundDevice {
public:
    explicit LazySoundDevice(DeviceModule& module);
    ~LazySoundDevice() override;
    LazySoundDevice(const LazySoundDevice&) = delete;
    LazySoundDevice& operator=(const LazySoundDevice&) = delete;

    // Loads the module and makes the device on a thread of its own, so that the audio system starts before the
    // first sound.
    void loadInBackground();

    void beginEffect() override;
    void openSound() override;
    void setVoiceSound(int voice, DeviceFrequency frequency, std::int16_t duration) override;
    void startSound() override;
    int waitSoundState(int state) override;
    void closeSound() override;

    // True once the module made the device.
    bool isMade() const { return made_; }

private:
    // The device, made at the first call unless the background has made it; null when there is none.
    ISoundDevice* device();
    void make();

    DeviceModule& module_;
    std::once_flag making_;
    std::thread maker_;
    std::atomic<bool> made_ = false;
    std::unique_ptr<ISoundDevice> device_;
};

} // namespace quorbel
