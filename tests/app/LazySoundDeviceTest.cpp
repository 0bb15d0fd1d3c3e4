// The sound device loaded from its module at the first use, or silent when the module cannot be loaded.

#include "app/LazySoundDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace quorbel {
namespace {

using namespace std::chrono_literals;

const std::filesystem::path soundModule = QUORBEL_TEST_SOUND_MODULE;

// Plays one tone and tells whether the device ever asked to be waited for.
bool playedWithWaiting(LazySoundDevice& device, std::int16_t milliseconds)
{
    device.openSound();
    device.setVoiceSound(1, DeviceFrequency::of(Hertz{440}), milliseconds);
    device.startSound();
    bool waited = false;
    const auto giveUp = std::chrono::steady_clock::now() + 5s;
    while (device.waitSoundState(1) != 0 && std::chrono::steady_clock::now() < giveUp)
        waited = true;
    device.closeSound();
    return waited;
}

TEST(LazySoundDevice, LoadsTheModuleAtTheFirstUseNotBefore)
{
    LazySoundDevice device({soundModule});
    EXPECT_FALSE(device.isLoaded());
    device.waitSoundState(1);
    EXPECT_TRUE(device.isLoaded());
}

TEST(LazySoundDevice, TriesEachPathInTurn)
{
    const std::filesystem::path notAModule =
        std::filesystem::temp_directory_path() / ("quorbel-not-a-module-" + std::to_string(::getpid()) + ".so");
    std::ofstream(notAModule) << "not a shared object\n";
    LazySoundDevice device({"/nonexistent/quorbel_sdl_sound.so", notAModule, soundModule});
    // With SDL's dummy driver the tone plays in real time, so a 300 ms tone keeps the queue full for a while.
    EXPECT_TRUE(playedWithWaiting(device, 300));
    EXPECT_TRUE(device.isLoaded());
    std::filesystem::remove(notAModule);
}

TEST(LazySoundDevice, WithoutItsModuleStaysSilentAndNeverWaits)
{
    LazySoundDevice device({"/nonexistent/quorbel_sdl_sound.so"});
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(playedWithWaiting(device, 300));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 100ms);
    EXPECT_FALSE(device.isLoaded());
}

} // namespace
} // namespace quorbel
