// Plays on SDL's disk driver into the FIFO named by the first argument, whose reader takes nothing,
// so that the output stalls once the pipe is full. Prints "stalled" or "playing" and the samples
// queued after each of three effects, then destroys the device and prints "ended".
//
// The exit itself waits until the pipe takes data again: it flushes the disk driver's stdio buffer
// into the pipe. Outputs on a real sound card hold no such buffer.
#include "core/ClockSeededRandom.h"
#include "core/SteadyClock.h"
#include "sound/SdlSoundDevice.h"
#include "sound/SoundEffectTables.h"
#include "sound/SoundEffects.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", argv[1], 1);
    {
        quorbel::SdlSoundDevice device;
        quorbel::ClockSeededRandom random;
        quorbel::SteadyClock clock;
        quorbel::SoundEffects effects{device, random, clock};
        effects.play(quorbel::rewardMelodies[9]);
        const long long first = device.samplesQueued();
        effects.wrongBuzz();
        const long long second = device.samplesQueued();
        effects.play(quorbel::rewardMelodies[1]);
        std::printf("%s %lld %lld %lld\n", device.hasStalled() ? "stalled" : "playing", first, second,
                    static_cast<long long>(device.samplesQueued()));
        std::fflush(stdout);
    } // SDL's audio thread is still blocked on the full pipe here
    std::printf("ended\n");
    std::fflush(stdout);
    return 0;
}
