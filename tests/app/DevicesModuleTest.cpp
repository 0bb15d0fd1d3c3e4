// The sound module, loaded at the first sound or in the background when asked, and the sound silent when it cannot
// be loaded.

#include "app/DeviceModule.h"
#include "app/LazySoundDevice.h"
#include "devices/DeviceModuleSymbols.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <unistd.h>

namespace quorbel {
namespace {

using namespace std::chrono_literals;

const std::filesystem::path soundModule = QUORBEL_TEST_SOUND_MODULE;
const std::filesystem::path missingModule = "/nonexistent/quorbel_device.so";

// Plays one tone and tells whether the device ever asked to be waited for.
bool playedWithWaiting(LazySoundDevice& device, std::int16_t milliseconds)
{
    device.beginEffect();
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

TEST(DevicesModule, LoadsAtTheFirstSoundNotBefore)
{
    DeviceModule module({soundModule});
    LazySoundDevice device(module);
    EXPECT_FALSE(module.isLoaded());
    device.waitSoundState(1);
    EXPECT_TRUE(module.isLoaded());
    EXPECT_TRUE(device.isMade());
}

TEST(DevicesModule, LoadsInTheBackgroundWhenAsked)
{
    DeviceModule module({soundModule});
    LazySoundDevice device(module);
    device.loadInBackground();
    const auto giveUp = std::chrono::steady_clock::now() + 5s;
    while (!device.isMade() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(device.isMade());
    EXPECT_TRUE(module.isLoaded());
    // The device made in the background is the one that plays.
    EXPECT_TRUE(playedWithWaiting(device, 300));
}

TEST(DevicesModule, IsLookedForAtEachPathInTurn)
{
    const std::filesystem::path notAModule =
        std::filesystem::temp_directory_path() / ("quorbel-not-a-module-" + std::to_string(::getpid()) + ".so");
    std::ofstream(notAModule) << "not a shared object\n";
    DeviceModule module({missingModule, notAModule, soundModule});
    LazySoundDevice device(module);
    // With SDL's dummy driver the tone plays in real time, so a 300 ms tone keeps the queue full for a while.
    EXPECT_TRUE(playedWithWaiting(device, 300));
    std::filesystem::remove(notAModule);
}

TEST(DevicesModule, WithoutItTheSoundIsSilentAndNeverWaits)
{
    DeviceModule module({missingModule});
    LazySoundDevice device(module);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(playedWithWaiting(device, 300));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 100ms);
    EXPECT_FALSE(module.isLoaded());
}

} // namespace
} // namespace quorbel

int main(int argc, char* argv[])
{
    // The sound plays on SDL's dummy driver, in real time but silently.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
