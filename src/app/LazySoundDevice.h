#pragma once

#include "sound/ISoundDevice.h"

#include <memory>

namespace quorbel {

class DeviceModule;

// The sound device, made by the devices module at its first use (see DeviceModuleSymbols.h). Without the module
// the device stays silent for good: every call returns at once and a queue always counts as played.
class LazySoundDevice final : public ISoundDevice {
public:
    explicit LazySoundDevice(DeviceModule& module);
    ~LazySoundDevice() override;
    LazySoundDevice(const LazySoundDevice&) = delete;
    LazySoundDevice& operator=(const LazySoundDevice&) = delete;

    void openSound() override;
    void setVoiceSound(int voice, std::uint32_t frequency, std::int16_t duration) override;
    void startSound() override;
    int waitSoundState(int state) override;
    void closeSound() override;

    // True once the module made the device.
    bool isMade() const { return device_ != nullptr; }

private:
    // The device, made at the first call; null when there is none.
    ISoundDevice* device();

    DeviceModule& module_;
    bool tried_ = false;
    std::unique_ptr<ISoundDevice> device_;
};

} // namespace quorbel
