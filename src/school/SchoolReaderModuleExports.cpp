// The school reader's module: the teacher's reading made for Quorbel Progress, which loads the module on its worker
// at the first reading from the server (SchoolReaderModule.h, LoadedSchoolReading).

#include "school/SchoolReading.h"
#include "school/module/SchoolReaderModule.h"

#include <new>
#include <system_error>
#include <type_traits>

#define QUORBEL_EXPORT extern "C" __attribute__((visibility("default")))

QUORBEL_EXPORT quorbel::school::ISchoolReading*
quorbel_makeSchoolReading(const quorbel::school::SchoolReadingRequest& request, std::string* why)
{
    // Nothing is thrown across: the reading's signal may fail to be made (no descriptor left).
    try {
        return new quorbel::school::SchoolReading(request);
    } catch (const std::system_error& failed) {
        if (why != nullptr) {
            *why = failed.what();
        }
    } catch (const std::bad_alloc&) {
        if (why != nullptr) {
            *why = "there is not enough memory";
        }
    }
    return nullptr;
}

static_assert(std::is_same_v<decltype(&quorbel_makeSchoolReading), quorbel::school::MakeSchoolReading>);
