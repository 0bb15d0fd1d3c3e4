#pragma once

#include "SoundEvent.h"

#include "core/IRandomSource.h"

namespace quorbel::testing {

// Passes draws and reseeds on to another random source and notes them in the log, so a test sees
// them in order with the device calls.
class TracingRandom final : public IRandomSource {
public:
    TracingRandom(IRandomSource& source, SoundLog& log) : source_(source), log_(log) {}

    double next() override
    {
        log_.push_back({SoundEvent::Kind::Draw});
        return source_.next();
    }
    void reseed() override
    {
        log_.push_back({SoundEvent::Kind::Reseed});
        source_.reseed();
    }

private:
    IRandomSource& source_;
    SoundLog& log_;
};

} // namespace quorbel::testing
