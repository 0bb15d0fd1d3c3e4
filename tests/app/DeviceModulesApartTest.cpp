// The sound module brings the audio libraries and not the print system's, which only the print module brings: the
// program loads the sound module at every start and the print module only at the first print. A program of its own
// that links neither, so that what each module loads shows in its memory map.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <fstream>
#include <string>

namespace {

bool isMapped(const std::string& library)
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("/" + library) != std::string::npos)
            return true;
    }
    return false;
}

TEST(DeviceModulesApart, TheSoundModuleLeavesThePrintLibraryForThePrintModule)
{
    ASSERT_FALSE(isMapped("libSDL2-2.0.so"));
    ASSERT_FALSE(isMapped("libcups.so"));

    ASSERT_NE(dlopen(QUORBEL_TEST_SOUND_MODULE, RTLD_NOW | RTLD_LOCAL), nullptr) << dlerror();
    EXPECT_TRUE(isMapped("libSDL2-2.0.so"));
    EXPECT_FALSE(isMapped("libcups.so"));

    ASSERT_NE(dlopen(QUORBEL_TEST_PRINT_MODULE, RTLD_NOW | RTLD_LOCAL), nullptr) << dlerror();
    EXPECT_TRUE(isMapped("libcups.so"));
}

} // namespace
