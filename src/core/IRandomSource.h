#pragma once

namespace quorbel {

// The program's one random generator, handed to whatever draws from it.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;

    // A fresh uniform number R with 0 <= R < 1.
    virtual double next() = 0;

    // Seeds the generator anew from the clock.
    virtual void reseed() = 0;
};

} // namespace quorbel
