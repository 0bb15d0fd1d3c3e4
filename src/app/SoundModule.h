#pragma once

namespace quorbel {

class ISoundDevice;

// The sound device lives in a module of its own, loaded at the first sound, so that starting the program does not
// wait for the audio libraries to load. The module exports one function that makes the device.
using MakeSoundDevice = ISoundDevice* (*)();
inline constexpr const char* makeSoundDeviceSymbol = "quorbel_makeSoundDevice";

} // namespace quorbel
