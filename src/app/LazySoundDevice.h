#pragma once

#include "sound/ISoundDevice.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace quorbel {

// The sound device, loaded from the sound module (see SoundModule.h) on a thread of its own once the program has
// started, or at its first use if that comes first. The module is looked for at each of the given paths in turn;
// when none can be loaded the device stays silent for good: every call returns at once and a queue always counts
// as played. Loading never waits on a sound server: the device starts the audio system on a thread of its own.
class LazySoundDevice final : public ISoundDevice {
public:
    explicit LazySoundDevice(std::vector<std::filesystem::path> modulePaths);
    ~LazySoundDevice() override;
    LazySoundDevice(const LazySoundDevice&) = delete;
    LazySoundDevice& operator=(const LazySoundDevice&) = delete;

    // Loads the module on a thread of its own, so that the audio system starts before the first sound.
    void loadInBackground();

    void beginEffect() override;
    void openSound() override;
    void setVoiceSound(int voice, DeviceFrequency frequency, std::int16_t duration) override;
    void startSound() override;
    int waitSoundState(int state) override;
    void closeSound() override;

    // True once the module was loaded and made its device.
    bool isLoaded() const { return loaded_; }

private:
    // The loaded device, loading it at the first call; null when there is none.
    ISoundDevice* device();
    void load();

    std::vector<std::filesystem::path> modulePaths_;
    std::once_flag loading_;
    std::thread loader_;
    std::atomic<bool> loaded_ = false;
    void* module_ = nullptr;
    std::unique_ptr<ISoundDevice> device_;
};

} // namespace quorbel
