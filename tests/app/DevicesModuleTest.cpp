// The device modules, each loaded at the first use of its device, and the devices silent or failing when their
// module cannot be loaded. The printer saves its page as a PDF file in a home folder of the test's own when no
// printer is set up.

#include "FakeClock.h"
#include "app/DeviceModule.h"
#include "app/LazyCertificatePrinter.h"
#include "app/LazySoundDevice.h"
#include "devices/DeviceModuleSymbols.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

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
const std::filesystem::path printModule = QUORBEL_TEST_PRINT_MODULE;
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

// Each module makes its own device only: a printer from the sound module, or a sound device from the print module,
// would load the libraries of both.
TEST(DevicesModule, EachModuleMakesOnlyItsOwnDevice)
{
    DeviceModule sound({soundModule});
    DeviceModule print({printModule});
    EXPECT_NE(sound.function<MakeSoundDevice>(makeSoundDeviceSymbol), nullptr);
    EXPECT_EQ(sound.function<MakeCertificatePrinter>(makeCertificatePrinterSymbol), nullptr);
    EXPECT_NE(print.function<MakeCertificatePrinter>(makeCertificatePrinterSymbol), nullptr);
    EXPECT_EQ(print.function<MakeSoundDevice>(makeSoundDeviceSymbol), nullptr);
}

TEST(DevicesModule, WithoutItAPrintFailsAndSaysWhy)
{
    DeviceModule module({missingModule});
    testing::FakeClock clock;
    LazyCertificatePrinter printer(module, clock);
    QWidget form;
    form.resize(100, 80);
    const PrintOutcome outcome = printer.print(form);
    EXPECT_EQ(outcome.kind, PrintOutcome::Kind::Failed);
    EXPECT_TRUE(outcome.detail.contains(QStringLiteral("quorbel_printer.so"))) << outcome.detail.toStdString();
}

TEST(DevicesModule, APrintLoadsItAndPrintsOrSavesThePage)
{
    DeviceModule module({printModule});
    testing::FakeClock clock;
    LazyCertificatePrinter printer(module, clock);
    EXPECT_FALSE(module.isLoaded());
    QWidget form;
    form.resize(100, 80);
    const PrintOutcome outcome = printer.print(form);
    EXPECT_TRUE(module.isLoaded());
    EXPECT_NE(outcome.kind, PrintOutcome::Kind::Failed) << outcome.detail.toStdString();
}

} // namespace
} // namespace quorbel

int main(int argc, char* argv[])
{
    // Without a printer the page is saved in the documents folder: one of the test's own.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    // The windows printed are never shown, and the sound plays on SDL's dummy driver, in real time but silently.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
