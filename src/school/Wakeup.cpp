/*
 * Wraps a Linux eventfd whose counter starts at zero: signal adds one, which makes the descriptor
 * readable for a poll in another thread.
 */
#include "school/Wakeup.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <system_error>

namespace quorbel::school {

Wakeup::Wakeup() : descriptor_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (descriptor_ < 0) {
        throw std::system_error(errno, std::generic_category(), "eventfd");
    }
}

Wakeup::~Wakeup()
{
    ::close(descriptor_);
}

void Wakeup::signal()
{
    const std::uint64_t one = 1;
    // Once signalled it stays readable: nothing reads it back.
    (void)!::write(descriptor_, &one, sizeof one);
}

bool Wakeup::signalled() const
{
    // The zero timeout makes poll return at once, so this asks without waiting.
    pollfd ready{descriptor_, POLLIN, 0};
    return ::poll(&ready, 1, 0) > 0;
}

} // namespace quorbel::school
