/*
 * Tries the paths in order with dlopen and dlsym, giving the first symbol found, or null with the
 * last path's reason.
 */
#include "school/module/ModuleLoading.h"

#include <dlfcn.h>

namespace quorbel::school {

void* loadModuleSymbol(const std::vector<std::filesystem::path>& paths, const char* symbol, const char* what,
                       std::string& why)
{
    // Stands only when `paths` is empty.
    why = "it is not there";
    for (const std::filesystem::path& path : paths) {
        // RTLD_NOW makes an unresolved function fail here, where the next path can still be tried,
        // not at a later call.
        void* const module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            const char* const error = ::dlerror();
            why = error != nullptr ? error : "it cannot be loaded";
            continue;
        }
        if (void* const found = ::dlsym(module, symbol)) {
            why.clear();
            return found;
        }
        why = path.string() + " has no " + symbol;
    }
    const std::string name = paths.empty() ? std::string() : paths.front().filename().string();
    why = std::string(what) + " (" + name + ") could not be loaded: " + why;
    return nullptr;
}

} // namespace quorbel::school
