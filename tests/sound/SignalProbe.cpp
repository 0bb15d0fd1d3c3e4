// Plays melody01 twice on SDL's disk driver (into the file named by the first argument) and prints
// "playing" once the first tone has started, so a test can send it a signal mid-melody.
#include "core/ClockSeededRandom.h"
#include "core/SteadyClock.h"
#include "sound/ISoundDevice.h"
#include "sound/SdlSoundDevice.h"
#include "sound/SoundEffectTables.h"
#include "sound/SoundEffects.h"

#include <unistd.h>

#include <cstdlib>

namespace {

class AnnouncingDevice final : public quorbel::ISoundDevice {
public:
    explicit AnnouncingDevice(quorbel::ISoundDevice& device) : device_(device) {}

    void beginEffect() override { device_.beginEffect(); }
    void openSound() override { device_.openSound(); }
    void setVoiceSound(int voice, quorbel::DeviceFrequency frequency, std::int16_t duration) override
    {
        device_.setVoiceSound(voice, frequency, duration);
    }
    void startSound() override
    {
        device_.startSound();
        if (!announced_) {
            announced_ = true;
            const char text[] = "playing\n";
            (void)!write(STDOUT_FILENO, text, sizeof text - 1);
        }
    }
    int waitSoundState(int state) override { return device_.waitSoundState(state); }
    void closeSound() override { device_.closeSound(); }

private:
    quorbel::ISoundDevice& device_;
    bool announced_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", argv[1], 1);
    quorbel::SdlSoundDevice device;
    AnnouncingDevice announcing{device};
    quorbel::ClockSeededRandom random;
    quorbel::SteadyClock clock;
    quorbel::SoundEffects effects{announcing, random, clock};
    effects.play(quorbel::rewardMelodies[1]);
    effects.play(quorbel::rewardMelodies[1]);
    return device.isAvailable() ? 0 : 3;
}
