#pragma once

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace quorbel::school {

// The function a module of the school's exports: the first of the paths that loads and has the symbol gives it,
// else none with the reason in `why`, which names the module as `what` ("Quorbel's school sender"). The module stays
// loaded until the program ends: what it made may still run its code.
template <typename Function>
Function loadModuleFunction(const std::vector<std::filesystem::path>& paths, const char* symbol, const char* what,
                            std::string& why);

void* loadModuleSymbol(const std::vector<std::filesystem::path>& paths, const char* symbol, const char* what,
                       std::string& why);

template <typename Function>
Function loadModuleFunction(const std::vector<std::filesystem::path>& paths, const char* symbol, const char* what,
                            std::string& why)
{
    void* const found = loadModuleSymbol(paths, symbol, what, why);
    Function function = nullptr;
    static_assert(sizeof function == sizeof found);
    std::memcpy(&function, &found, sizeof function);
    return function;
}

} // namespace quorbel::school
