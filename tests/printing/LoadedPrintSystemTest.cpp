// The print system of the print module, loaded at its first use: found at the first path that holds it, and when
// none does, every call says why, naming the module. No CUPS server answers here (CUPS_SERVER names a socket that
// is not there), so the module's print system finds no printer.
#include "printing/logic/LoadedPrintSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace quorbel {
namespace {

const std::filesystem::path module = QUORBEL_TEST_PRINT_MODULE;

TEST(LoadedPrintSystem, TheModuleIsLoadedFromTheFirstPathThatHoldsIt)
{
    LoadedPrintSystem printSystem({module.parent_path() / "no-such-folder" / module.filename(), module});
    EXPECT_FALSE(printSystem.defaultQueue()) << "no printer where no CUPS server answers";
    const IPrintSystem::JobStart job = printSystem.createJob("PDF", "Quorbel progress report", "");
    EXPECT_EQ(job.number, 0);
    EXPECT_FALSE(job.failure.empty());
}

TEST(LoadedPrintSystem, WithoutTheModuleEveryCallSaysWhy)
{
    const std::filesystem::path missing = module.parent_path() / "no-such-folder" / module.filename();
    LoadedPrintSystem printSystem({missing});
    for (int call = 0; call < 2; ++call) {
        try {
            printSystem.defaultQueue();
            FAIL() << "no module, yet a print system";
        } catch (const std::runtime_error& error) {
            const std::string why = error.what();
            EXPECT_EQ(
                why.rfind("Quorbel's printing module (" + module.filename().string() + ") could not be loaded: ", 0),
                0u)
                << why;
            EXPECT_NE(why.find("No such file or directory"), std::string::npos) << why;
        }
    }
    EXPECT_THROW(printSystem.cancelJob("PDF", 7), std::runtime_error);
}

} // namespace
} // namespace quorbel
