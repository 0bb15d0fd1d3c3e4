#include "quiz/logic/FlyIn.h"

#include "design/Palette16.h"
#include "quiz/logic/RandomColours.h"

namespace quorbel {

namespace {

// How far each label moves in one step: A and B by 100 to the right, C and D by 500; all by 100 up.
constexpr std::array<FlyIn::Place, 4> stepMoves{{{100, -100}, {100, -100}, {500, -100}, {500, -100}}};

constexpr Rgb restingColour = paletteColour(14);

} // namespace

FlyIn::Places FlyIn::startPlaces()
{
    return {{{-240, 5580}, {-240, 6420}, {-1620, 5640}, {-1620, 6480}}};
}

FlyIn::Places FlyIn::restingPlaces()
{
    Places places = startPlaces();
    for (std::size_t i = 0; i < places.size(); ++i) {
        places[i].left += stepCount * stepMoves[i].left;
        places[i].top += stepCount * stepMoves[i].top;
    }
    return places;
}

void FlyIn::restart()
{
    steps_ = 0;
    places_ = startPlaces();
}

void FlyIn::step(IRandomSource& random)
{
    if (finished()) {
        return;
    }
    random.reseed();
    for (Rgb& colour : colours_) {
        colour = drawPaletteColour(random);
    }
    ++steps_;
    if (finished()) {
        colours_.fill(restingColour);
    }
    for (std::size_t i = 0; i < places_.size(); ++i) {
        places_[i].left += stepMoves[i].left;
        places_[i].top += stepMoves[i].top;
    }
}

} // namespace quorbel
