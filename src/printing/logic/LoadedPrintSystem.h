#pragma once

#include "printing/logic/IPrintSystem.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace quorbel {

// The print system of the print module (PrintModule.h), loaded at its first use, on whatever thread uses it first:
// a print's worker, so that no window waits for the loading. The module is looked for at each of the given paths in
// turn, once; it stays loaded until the program ends, as a print given up may still use it. When it cannot be
// loaded, every call throws std::runtime_error saying so, and a print through it ends not printed, with that reason.
class LoadedPrintSystem final : public IPrintSystem {
public:
    explicit LoadedPrintSystem(std::vector<std::filesystem::path> modulePaths);
    ~LoadedPrintSystem() override;
    LoadedPrintSystem(const LoadedPrintSystem&) = delete;
    LoadedPrintSystem& operator=(const LoadedPrintSystem&) = delete;

    std::optional<PrintQueue> defaultQueue() override;
    JobStart createJob(const std::string& queue, const std::string& title, const std::string& media) override;
    std::string sendDocument(const std::string& queue, int job, std::string_view pdf) override;
    void cancelJob(const std::string& queue, int job) override;

private:
    IPrintSystem& loaded();

    const std::vector<std::filesystem::path> modulePaths_;
    std::once_flag loading_;
    std::unique_ptr<IPrintSystem> system_;
    std::string failure_;
};

} // namespace quorbel
