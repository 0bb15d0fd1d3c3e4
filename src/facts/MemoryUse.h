#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quorbel::facts {

// What a vector holds on the heap.
template <typename T>
std::size_t bytesOf(const std::vector<T>& values)
{
    return values.capacity() * sizeof(T);
}

// What a string holds on the heap: nothing while it fits in the string itself.
inline std::size_t heapBytesOf(const std::string& text)
{
    return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
}

} // namespace quorbel::facts
