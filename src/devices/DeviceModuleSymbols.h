#pragma once

namespace quorbel {

class ISoundDevice;

// The program's sound device lives in a module of its own (quorbel_sound_device.so), so that starting the program
// does not wait for the audio libraries: loaded once the start form is painted, so that the audio system is up before
// the first sound. It exports the function that makes the device. (The print system is a module of its own too,
// loaded at the first print: printing/logic/PrintModule.h.)
using MakeSoundDevice = ISoundDevice* (*)();
inline constexpr const char* makeSoundDeviceSymbol = "quorbel_makeSoundDevice";

} // namespace quorbel
