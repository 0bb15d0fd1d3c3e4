#pragma once

#include "sound/ISoundDevice.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace quorbel {

// The sound device, loaded from the sound module at its first use (see SoundModule.h). The module is looked
// for at each of the given paths in turn; when none can be loaded the device stays silent for good: every call
// returns at once and a queue always counts as played.
class LazySoundDevice final : public ISoundDevice {
public:
    explicit LazySoundDevice(std::vector<std::filesystem::path> modulePaths);
    ~LazySoundDevice() override;
    LazySoundDevice(const LazySoundDevice&) = delete;
    LazySoundDevice& operator=(const LazySoundDevice&) = delete;

    void openSound() override;
    void setVoiceSound(int voice, std::uint32_t frequency, std::int16_t duration) override;
    void startSound() override;
    int waitSoundState(int state) override;
    void closeSound() override;

    // True once the module was loaded and made its device.
    bool isLoaded() const { return device_ != nullptr; }

private:
    // The loaded device, loading it at the first call; null when there is none.
    ISoundDevice* device();
    void load();

    std::vector<std::filesystem::path> modulePaths_;
    bool tried_ = false;
    void* module_ = nullptr;
    std::unique_ptr<ISoundDevice> device_;
};

} // namespace quorbel
