// The print module: the print system through CUPS, made for whoever loaded the module (PrintModule.h).

#include "printing/cups/CupsPrintSystem.h"
#include "printing/logic/PrintModule.h"

#include <type_traits>

#define QUORBEL_EXPORT extern "C" __attribute__((visibility("default")))

QUORBEL_EXPORT quorbel::IPrintSystem* quorbel_makePrintSystem()
{
    return new quorbel::CupsPrintSystem();
}

static_assert(std::is_same_v<decltype(&quorbel_makePrintSystem), quorbel::MakePrintSystem>);
