// A program that plays effects on the SDL sound device as its standard input asks, in the SDL
// environment the test gave it, and reports on its standard output:
//   "ready"                      once the device has been made (it starts SDL's audio in the background)
//   "done MS QUEUED TRIES GIVEN AVAILABLE"
//                                after each effect: its wall time in milliseconds, the samples handed to
//                                SDL so far, the outputs tried, the outputs given up, and 1 if an output
//                                is in use
//   "ended"                      once the device has been destroyed, just before the program exits
//   "opened TRIES"               after "opened", once the device has tried to open an output (at most 10 s)
// Commands, one a line: "buzz", "melody N" (0 to 11), "reward", "opened", "quit".
#include "core/ClockSeededRandom.h"
#include "core/SteadyClock.h"
#include "sound/SdlSoundDevice.h"
#include "sound/SoundEffectTables.h"
#include "sound/SoundEffects.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

namespace {

void say(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// Plays the effect a command names; false for a command it does not know.
bool play(quorbel::SoundEffects& effects, const std::string& command)
{
    std::istringstream words{command};
    std::string name;
    words >> name;
    if (name == "buzz") {
        effects.wrongBuzz();
    } else if (name == "reward") {
        effects.playRewardMelody();
    } else if (name == "melody") {
        std::size_t index = 0;
        words >> index;
        effects.play(quorbel::rewardMelodies.at(index));
    } else {
        return false;
    }
    return true;
}

} // namespace

int main()
{
    {
        quorbel::SdlSoundDevice device;
        quorbel::ClockSeededRandom random;
        quorbel::SteadyClock clock;
        quorbel::SoundEffects effects{device, random, clock};
        say("ready");
        std::string command;
        while (std::getline(std::cin, command) && command != "quit") {
            if (command == "opened") {
                for (int i = 0; i < 1000 && device.openAttempts() == 0; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                say("opened " + std::to_string(device.openAttempts()));
                continue;
            }
            const auto start = std::chrono::steady_clock::now();
            if (!play(effects, command)) {
                say("unknown " + command);
                continue;
            }
            const auto elapsed = std::chrono::steady_clock::now() - start;
            std::ostringstream report;
            report << "done " << std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() << ' '
                   << device.samplesQueued() << ' ' << device.openAttempts() << ' ' << device.outputsGivenUp() << ' '
                   << (device.isAvailable() ? 1 : 0);
            say(report.str());
        }
    }
    say("ended");
    return 0;
}
