// Feeds arbitrary bytes to the reader of pending files, the steps a program kept at its end for the next one to
// write into the history: a file that a crash, a full disk or a copy may have cut short or changed.
//
// What must hold, whatever the bytes:
// 1. The reader returns, steps or a reason, never both and never neither.
// 2. Steps it accepts are what the program writes: written again and read again they are the very same, and so are
//    the store, the reason and the count dropped.
// 3. Cut short anywhere, or with any one byte changed, a text it accepts is refused (or, where the change leaves a
//    text of the same steps, read as the same steps).

#include "FuzzCheck.h"

#include "history/PendingSteps.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quorbel::history;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const PendingReading reading = readPendingSteps(text);
    FUZZ_CHECK(reading.pending.has_value() == reading.damage.empty());
    if (!reading.pending) {
        return 0;
    }
    const std::string again = pendingStepsText(*reading.pending);
    const PendingReading reread = readPendingSteps(again);
    FUZZ_CHECK(reread.pending && *reread.pending == *reading.pending);
    FUZZ_CHECK(!readPendingSteps(again.substr(0, again.size() / 2)).pending);
    std::string changed = again;
    const std::size_t at = size % again.size();
    changed[at] = static_cast<char>(changed[at] ^ 0x20);
    const PendingReading damaged = readPendingSteps(changed);
    FUZZ_CHECK(!damaged.pending || *damaged.pending == *reading.pending);
    return 0;
}
