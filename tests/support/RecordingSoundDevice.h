#pragma once

#include "SoundEvent.h"

#include "sound/ISoundDevice.h"

#include <cstdint>
#include <functional>

namespace quorbel::testing {

// A sound device that plays nothing and writes every call into a log. Waits answer 0 (queue
// played) unless the test gives other answers.
class RecordingSoundDevice final : public ISoundDevice {
public:
    explicit RecordingSoundDevice(SoundLog& log) : log_(log) {}

    // Answers for the waits: called with the number of the ask within the current wait (0 first).
    std::function<int(int)> waitAnswer = [](int) { return 0; };

    void beginEffect() override { log_.push_back({SoundEvent::Kind::Effect}); }
    void openSound() override { log_.push_back({SoundEvent::Kind::Open}); }
    void setVoiceSound(int voice, DeviceFrequency frequency, std::int16_t duration) override
    {
        log_.push_back({SoundEvent::Kind::Voice, voice, frequency, duration});
    }
    void startSound() override
    {
        asksInWait_ = 0;
        log_.push_back({SoundEvent::Kind::Start});
    }
    int waitSoundState(int state) override
    {
        log_.push_back({SoundEvent::Kind::Wait, state});
        return waitAnswer(asksInWait_++);
    }
    void closeSound() override { log_.push_back({SoundEvent::Kind::Close}); }

private:
    SoundLog& log_;
    int asksInWait_ = 0;
};

} // namespace quorbel::testing
