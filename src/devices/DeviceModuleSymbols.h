#pragma once

namespace quorbel {

class ICertificatePrinter;
class IClock;
class ISoundDevice;

// The program's output devices, the sound device and the certificate printer, live in a module of their own
// (quorbel_devices.so), loaded at the first sound or the first print: starting the program then does not wait for
// the audio libraries and the print system's library to load. The module exports one function for each device.
using MakeSoundDevice = ISoundDevice* (*)();
inline constexpr const char* makeSoundDeviceSymbol = "quorbel_makeSoundDevice";

using MakeCertificatePrinter = ICertificatePrinter* (*)(IClock& clock);
inline constexpr const char* makeCertificatePrinterSymbol = "quorbel_makeCertificatePrinter";

} // namespace quorbel
