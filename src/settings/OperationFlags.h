#pragma once

#include <algorithm>
#include <array>

namespace quorbel {

// The four operations in the order of their flags: 1 addition, 2 subtraction,
// 3 multiplication, 4 division.
enum class Operation { Addition = 1, Subtraction = 2, Multiplication = 3, Division = 4 };

// Which operations the coming session drills: flags 1 to 4, each 1 when selected and 0 when not.
class OperationFlags {
public:
    int& operator[](int op) { return flags_.at(static_cast<std::size_t>(op - 1)); }
    int operator[](int op) const { return flags_.at(static_cast<std::size_t>(op - 1)); }

    bool isSelected(Operation op) const { return (*this)[static_cast<int>(op)] == 1; }
    bool anySelected() const
    {
        return std::any_of(flags_.begin(), flags_.end(), [](int flag) { return flag == 1; });
    }
    void clear() { flags_.fill(0); }

    friend bool operator==(const OperationFlags&, const OperationFlags&) = default;

private:
    std::array<int, 4> flags_{};
};

} // namespace quorbel
