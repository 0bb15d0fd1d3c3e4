#pragma once

namespace quorbel {

class ICertificatePrinter;
class IClock;
class ISoundDevice;

// The program's output devices live in modules of their own, so that starting the program waits for neither the
// audio libraries nor the print system's library: the sound module (quorbel_sound_device.so), loaded once the start
// form is painted so that the audio system is up before the first sound, and the print module
// (quorbel_printer.so), loaded at the first print. Each exports the function that makes its device.
using MakeSoundDevice = ISoundDevice* (*)();
inline constexpr const char* makeSoundDeviceSymbol = "quorbel_makeSoundDevice";

using MakeCertificatePrinter = ICertificatePrinter* (*)(IClock& clock);
inline constexpr const char* makeCertificatePrinterSymbol = "quorbel_makeCertificatePrinter";

} // namespace quorbel
