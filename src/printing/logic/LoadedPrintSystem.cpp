/*
 * Passes each print system call on to an object made by a shared library, which is opened when the
 * first call arrives. Every forwarded call goes through loaded(), which leaves behind either the
 * made system or the reason there is none. Both are written only inside the call_once, which other
 * threads wait for before reading them.
 */
#include "printing/logic/LoadedPrintSystem.h"

#include "printing/logic/PrintModule.h"

#include <cstring>
#include <stdexcept>

#include <dlfcn.h>

namespace quorbel {

LoadedPrintSystem::LoadedPrintSystem(std::vector<std::filesystem::path> modulePaths)
    : modulePaths_(std::move(modulePaths))
{
}

// The module's code stays loaded: the print system it made goes, the module does not.
LoadedPrintSystem::~LoadedPrintSystem() = default;

std::optional<PrintQueue> LoadedPrintSystem::defaultQueue()
{
    return loaded().defaultQueue();
}

IPrintSystem::JobStart LoadedPrintSystem::createJob(const std::string& queue, const std::string& title,
                                                    const std::string& media)
{
    return loaded().createJob(queue, title, media);
}

std::string LoadedPrintSystem::sendDocument(const std::string& queue, int job, std::string_view pdf)
{
    return loaded().sendDocument(queue, job, pdf);
}

void LoadedPrintSystem::cancelJob(const std::string& queue, int job)
{
    loaded().cancelJob(queue, job);
}

IPrintSystem& LoadedPrintSystem::loaded()
{
    std::call_once(loading_, [this] {
        std::string why = "it is not there";
        for (const std::filesystem::path& path : modulePaths_) {
            // RTLD_NOW resolves the module's functions here, so a missing dependency fails with a
            // reason at loading and not in the middle of a print.
            void* const module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (module == nullptr) {
                const char* const error = ::dlerror();
                why = error != nullptr ? error : "it cannot be loaded";
                continue;
            }
            void* const found = ::dlsym(module, makePrintSystemSymbol);
            MakePrintSystem make = nullptr;
            static_assert(sizeof make == sizeof found);
            // dlsym gives an object pointer; copying its bytes yields the function pointer without
            // a cast that C++ supports only conditionally.
            std::memcpy(&make, &found, sizeof make);
            if (make != nullptr) {
                system_.reset(make());
                return;
            }
            why = path.string() + " makes no print system";
        }
        // The message names the first path's file but gives the last path's reason: each failed
        // try overwrites `why`.
        const std::string name = modulePaths_.empty() ? std::string() : modulePaths_.front().filename().string();
        failure_ = "Quorbel's printing module (" + name + ") could not be loaded: " + why;
    });
    if (!system_) {
        throw std::runtime_error(failure_);
    }
    return *system_;
}

} // namespace quorbel
