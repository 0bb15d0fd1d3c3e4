#pragma once

namespace quorbel {

class IPrintSystem;

// The print system through CUPS also lives in a module of its own (quorbel_print.so), for a program that loads it at
// its first print instead of linking CUPS's library and the twenty-odd libraries under it (LoadedPrintSystem). The
// module exports one function, which makes the print system.
using MakePrintSystem = IPrintSystem* (*)();
inline constexpr const char* makePrintSystemSymbol = "quorbel_makePrintSystem";

} // namespace quorbel
