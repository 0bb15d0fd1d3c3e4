#pragma once

#include "core/IRandomSource.h"
#include "design/Rgb.h"
#include "session/Answer.h"

#include <array>

namespace quorbel {

// The answers' arrival: the four answer labels start partly outside the window, to the left of and below their
// resting places, and move up and right in fifteen steps, each step in fresh random colours, coming to rest
// beside their buttons in yellow. Places are the labels' top left corners, in twips.
class FlyIn {
public:
    struct Place {
        int left = 0;
        int top = 0;

        friend constexpr bool operator==(const Place&, const Place&) = default;
    };
    using Places = std::array<Place, 4>;
    using Colours = std::array<Rgb, 4>;

    static constexpr int stepCount = 15;

    // Where the labels of A to D start and where they come to rest.
    static Places startPlaces();
    static Places restingPlaces();

    // Back to the start, step 0.
    void restart();

    // One step: reseeds, draws the colours of A, B, C and D in that order, and moves every label. The last step
    // makes all four yellow instead. A step after the last changes nothing.
    void step(IRandomSource& random);

    int stepsTaken() const { return steps_; }
    bool finished() const { return steps_ >= stepCount; }
    const Places& places() const { return places_; }
    Place place(Answer position) const { return places_.at(slot(position)); }
    const Colours& colours() const { return colours_; }

private:
    static std::size_t slot(Answer position) { return static_cast<std::size_t>(positionNumber(position) - 1); }

    int steps_ = 0;
    Places places_ = startPlaces();
    Colours colours_{};
};

} // namespace quorbel
