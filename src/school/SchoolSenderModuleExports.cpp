// The school sender's module: the sending made for the child's program, which loads the module only when the machine
// has a school setting (SchoolSenderModule.h, BackgroundSchoolSending).

#include "school/SchoolSending.h"
#include "school/module/SchoolSenderModule.h"

#include <type_traits>

#define QUORBEL_EXPORT extern "C" __attribute__((visibility("default")))

QUORBEL_EXPORT quorbel::school::ISchoolSending*
quorbel_makeSchoolSending(const quorbel::school::SchoolSendingRequest& request, std::string* why)
{
    std::string reason;
    std::unique_ptr<quorbel::school::SchoolSending> made = quorbel::school::SchoolSending::make(request, reason);
    if (why != nullptr) {
        *why = std::move(reason);
    }
    return made.release();
}

static_assert(std::is_same_v<decltype(&quorbel_makeSchoolSending), quorbel::school::MakeSchoolSending>);
