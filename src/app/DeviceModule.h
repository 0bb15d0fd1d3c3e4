#pragma once

#include <cstring>
#include <filesystem>
#include <mutex>
#include <vector>

namespace quorbel {

// One of the device modules (see DeviceModuleSymbols.h), loaded when one of its functions is first asked for. It is
// looked for at each of the given paths in turn, once; it stays loaded until the program ends, as the audio drivers
// and the print system's library it loads may leave threads behind. The sound plays on a thread of its own, so
// asking is safe from any thread.
class DeviceModule {
public:
    explicit DeviceModule(std::vector<std::filesystem::path> paths);
    DeviceModule(const DeviceModule&) = delete;
    DeviceModule& operator=(const DeviceModule&) = delete;

    // The exported function, loading the module first; null when the module cannot be loaded or lacks it.
    template <typename Function>
    Function function(const char* name)
    {
        Function typed = nullptr;
        void* found = symbol(name);
        static_assert(sizeof typed == sizeof found);
        std::memcpy(&typed, &found, sizeof typed);
        return typed;
    }

    // True once the module has been loaded.
    bool isLoaded();

private:
    void* symbol(const char* name);

    std::vector<std::filesystem::path> paths_;
    std::mutex mutex_;
    bool tried_ = false;
    void* handle_ = nullptr;
};

} // namespace quorbel
