/*
 * Tries the paths in order with dlopen until one loads, then looks names up in that library; one
 * mutex guards both the attempt and its result.
 */
#include "app/DeviceModule.h"

#include <dlfcn.h>

namespace quorbel {

DeviceModule::DeviceModule(std::vector<std::filesystem::path> paths) : paths_(std::move(paths))
{
}

bool DeviceModule::isLoaded()
{
    const std::lock_guard lock(mutex_);
    return handle_ != nullptr;
}

void* DeviceModule::symbol(const char* name)
{
    const std::lock_guard lock(mutex_);
    if (!tried_) {
        // Set before the attempts, so that a failure is remembered too and later calls return
        // null.
        tried_ = true;
        for (const std::filesystem::path& path : paths_) {
            handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (handle_ != nullptr)
                break;
        }
    }
    return handle_ != nullptr ? ::dlsym(handle_, name) : nullptr;
}

} // namespace quorbel
