#pragma once

#include "SdlOutput.h"

#include <chrono>
#include <memory>
#include <optional>

namespace quorbel {

// The thread on which SDL's audio is started and its outputs are opened and closed, so that no caller
// ever waits on the system's sound server longer than it chooses to. SDL_InitSubSystem waits 30 s for
// a server that does not answer, and closing an output waits for SDL's audio thread, which an output
// that stopped playing keeps blocked.
//
// The thread starts SDL's audio and opens the default output as soon as it is made. When SDL refuses
// that first attempt within refusalTime (no sound server, no sound card), there is no audio output to
// be had and nothing is tried again; any other failed attempt may be asked for again.
//
// An output nobody has taken for idleClose is closed on the thread: an open output keeps SDL's audio
// thread and the sound server working even while it is paused (about a hundred wake-ups a second in the
// program, several hundred in the server, and a sink that cannot suspend). The next request opens
// another, which costs a few milliseconds.
class SdlAudioThread {
public:
    // How quickly SDL refuses when there is no audio output at all (no sound server, no sound card: a
    // few milliseconds, a second on a very busy machine); a slower failure is a sound server that did
    // not answer (SDL gives it 30 s), which may answer later.
    static constexpr std::chrono::milliseconds refusalTime{5000};
    // How long the thread's work takes at most when the sound server answers, even on a busy machine;
    // work that takes longer waits on a server that does not.
    static constexpr std::chrono::milliseconds promptWork{250};
    // How long the end waits for the thread to close the output and stop SDL's audio.
    static constexpr std::chrono::milliseconds finishWait{1000};
    // How long an output that no effect uses is kept open: the passes of an effect and the two effects
    // of a pick follow one another on the same output, while a program that waits for the student's
    // next pick soon costs nothing.
    static constexpr std::chrono::seconds idleClose{3};

    SdlAudioThread();
    // Leaves the thread to finish on its own; see finish.
    ~SdlAudioThread();
    SdlAudioThread(const SdlAudioThread&) = delete;
    SdlAudioThread& operator=(const SdlAudioThread&) = delete;

    // An output that has been opened and not taken yet; otherwise asks for one to be opened (unless
    // an attempt is already under way or there is no audio output here) and waits at most `wait`.
    std::optional<SdlOutput> acquire(std::chrono::milliseconds wait);

    // An output that has been opened and not taken yet, without asking or waiting.
    std::optional<SdlOutput> takeReady();

    // Hands back an output to be kept open for the caller's next pass: acquire and takeReady give it
    // back until it has been idle for idleClose; then the thread closes it.
    void park(SdlOutput output);

    // Hands an output back to be closed on the thread; the caller uses it no more.
    void retire(SdlOutput output);

    // Ends the thread's work. When it is idle and nothing may hang, it closes `current` and stops
    // SDL's audio, waited for at most finishWait; otherwise SDL is left as it is until the process
    // ends, so that a sound server that hangs cannot hold the program's exit.
    void finish(std::optional<SdlOutput> current, bool currentMayHang);

    // How often an output was tried (SDL's audio started, if need be, and the default output opened).
    int attempts() const;

private:
    struct Shared;
    static void run(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> shared_;
};

} // namespace quorbel
