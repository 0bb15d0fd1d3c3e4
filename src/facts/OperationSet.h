/*
 * A small value type that holds a set of operations as one bit each, usable in constant
 * expressions; with gives a new set and leaves the one it is called on unchanged.
 */
#pragma once

#include "settings/OperationFlags.h"

#include <cstdint>

namespace quorbel::facts {

// Which of the four operations a view takes.
class OperationSet {
public:
    static constexpr OperationSet all() { return OperationSet(0b1111); }
    static constexpr OperationSet none() { return OperationSet(0); }
    static constexpr OperationSet only(Operation operation) { return OperationSet(bitOf(operation)); }

    constexpr bool contains(Operation operation) const { return (bits_ & bitOf(operation)) != 0; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr OperationSet with(Operation operation) const
    {
        return OperationSet(static_cast<std::uint8_t>(bits_ | bitOf(operation)));
    }

    friend constexpr bool operator==(OperationSet, OperationSet) = default;

private:
    constexpr explicit OperationSet(std::uint8_t bits) : bits_(bits) {}
    static constexpr std::uint8_t bitOf(Operation operation)
    {
        // Needs operations numbered from 1: the one valued 3 gives 1u << 2, or 0b0100. Values 1 to
        // 4 stay within the bits of all().
        return static_cast<std::uint8_t>(1u << (static_cast<int>(operation) - 1));
    }

    std::uint8_t bits_ = 0;
};

} // namespace quorbel::facts
