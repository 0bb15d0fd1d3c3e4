#include "SdlAudioThread.h"

#include <SDL.h>

#if defined(__linux__)
#include <dlfcn.h>
#endif

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace quorbel {

namespace {

constexpr int wantedRate = 48000;

// The size of SDL's buffer, which is also what a sound server holds of the output ahead of playing.
// A sound server or a sound card needs about 20 ms (1024 samples at 48 kHz) to play without dropouts on
// a busy machine: with 10 ms, PulseAudio dropped 2.5 ms now and then with two busy cores. SDL's disk and
// dummy drivers never run dry and keep 10 ms, so that an effect starts as soon as possible there.
Uint16 bufferFrames()
{
    const char* driver = SDL_GetCurrentAudioDriver();
    const bool writesFiles =
        driver != nullptr && (std::strcmp(driver, "disk") == 0 || std::strcmp(driver, "dummy") == 0);
    return writesFiles ? 480 : 1024;
}

void discardSdlLog(void*, int, SDL_LogPriority, const char*)
{
}

#if defined(__linux__)
// ALSA's error handler type; its messages would otherwise go to stderr on machines without a sound card.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler);

void discardAlsaError(const char*, int, const char*, int, const char*, ...)
{
}

// SDL loads the ALSA library at run time; loading the same library here first lets us hand it a
// quiet error handler. Without ALSA on the machine this does nothing.
void* silenceAlsa()
{
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr)
        return nullptr;
    void* symbol = dlsym(library, "snd_lib_error_set_handler");
    if (symbol != nullptr) {
        AlsaSetErrorHandler setHandler = nullptr;
        std::memcpy(&setHandler, &symbol, sizeof setHandler);
        setHandler(&discardAlsaError);
    }
    return library;
}

void releaseAlsa(void* library)
{
    if (library != nullptr)
        dlclose(library);
}
#else
// Only Linux has ALSA.
void* silenceAlsa()
{
    return nullptr;
}

void releaseAlsa(void*)
{
}
#endif

} // namespace

struct SdlAudioThread::Shared {
    std::mutex mutex;
    std::condition_variable changed;

    // What the callers ask for.
    bool openWanted = true; // the default output, at once
    std::vector<std::uint32_t> toClose;
    bool finishWanted = false;
    bool abandoned = false;

    // What the thread is doing and what came of it.
    bool busy = false;
    std::chrono::steady_clock::time_point busySince{};
    bool opening = false;
    bool finished = false;
    // An output opened, or handed back, and not taken since readySince.
    std::optional<SdlOutput> ready;
    std::chrono::steady_clock::time_point readySince{};
    bool everOpened = false;
    bool refusedForGood = false;
    int attempts = 0;

    // The thread's own.
    bool audioStarted = false;
    void* alsaLibrary = nullptr;
};

namespace {

void startAudio(bool& started, void*& alsaLibrary)
{
    // SDL would otherwise catch SIGINT and SIGTERM and the program could not be ended during a melody.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Quorbel");
    SDL_LogSetOutputFunction(&discardSdlLog, nullptr);
    if (alsaLibrary == nullptr)
        alsaLibrary = silenceAlsa();
    started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

std::optional<SdlOutput> openDefaultOutput(bool& started, void*& alsaLibrary)
{
    if (!started)
        startAudio(started, alsaLibrary);
    if (!started)
        return std::nullopt;
    SDL_AudioSpec wanted{};
    wanted.freq = wantedRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = bufferFrames();
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0) {
        // Start afresh next time: a sound server may have come up in the meantime.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        started = false;
        return std::nullopt;
    }
    return SdlOutput{id, obtained.freq, obtained.samples * static_cast<std::uint32_t>(sizeof(std::int16_t))};
}

} // namespace

SdlAudioThread::SdlAudioThread() : shared_(std::make_shared<Shared>())
{
    // Never joined: a thread that hangs on the sound server must not hold the program's exit.
    std::thread(&SdlAudioThread::run, shared_).detach();
}

SdlAudioThread::~SdlAudioThread()
{
    const std::lock_guard lock(shared_->mutex);
    if (!shared_->finished && !shared_->finishWanted) {
        shared_->abandoned = true;
        shared_->changed.notify_all();
    }
}

void SdlAudioThread::run(const std::shared_ptr<Shared>& shared)
{
    // SDL frees the per-thread storage (its error text) only of threads it made itself: this one must give it back
    // when it ends.
    struct ThreadStorageRelease {
        ~ThreadStorageRelease() { SDL_TLSCleanup(); }
    } const releaseOnEnd;
    Shared& s = *shared;
    std::unique_lock lock(s.mutex);
    for (;;) {
        if (s.abandoned)
            return;
        if (!s.finishWanted && !s.openWanted && s.toClose.empty()) {
            if (!s.ready) {
                s.changed.wait(lock);
                continue;
            }
            const auto idleEnd = s.readySince + idleClose;
            if (std::chrono::steady_clock::now() < idleEnd) {
                s.changed.wait_until(lock, idleEnd);
                continue;
            }
            s.toClose.push_back(std::exchange(s.ready, std::nullopt)->id);
        }
        const std::vector<std::uint32_t> closing = std::exchange(s.toClose, {});
        const bool finishing = s.finishWanted;
        const bool opening = !finishing && std::exchange(s.openWanted, false);
        s.busy = true;
        s.busySince = std::chrono::steady_clock::now();
        s.opening = opening;
        lock.unlock();

        for (const std::uint32_t id : closing)
            SDL_CloseAudioDevice(id);
        if (finishing) {
            if (s.audioStarted)
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            releaseAlsa(s.alsaLibrary);
            lock.lock();
            s.busy = false;
            s.finished = true;
            s.changed.notify_all();
            return;
        }
        std::optional<SdlOutput> opened;
        const auto start = std::chrono::steady_clock::now();
        if (opening)
            opened = openDefaultOutput(s.audioStarted, s.alsaLibrary);
        const bool quickly = std::chrono::steady_clock::now() - start < refusalTime;

        lock.lock();
        s.busy = false;
        s.opening = false;
        if (opening) {
            ++s.attempts;
            if (opened) {
                s.ready = opened;
                s.readySince = std::chrono::steady_clock::now();
                s.everOpened = true;
            } else if (!s.everOpened && s.attempts == 1 && quickly) {
                s.refusedForGood = true;
            }
        }
        s.changed.notify_all();
    }
}

std::optional<SdlOutput> SdlAudioThread::acquire(std::chrono::milliseconds wait)
{
    Shared& s = *shared_;
    std::unique_lock lock(s.mutex);
    if (!s.ready && !s.refusedForGood && !s.opening && !s.openWanted) {
        s.openWanted = true;
        s.changed.notify_all();
    }
    s.changed.wait_for(lock, wait, [&] { return s.ready || s.refusedForGood || (!s.opening && !s.openWanted); });
    return std::exchange(s.ready, std::nullopt);
}

std::optional<SdlOutput> SdlAudioThread::takeReady()
{
    const std::lock_guard lock(shared_->mutex);
    return std::exchange(shared_->ready, std::nullopt);
}

void SdlAudioThread::park(SdlOutput output)
{
    const std::lock_guard lock(shared_->mutex);
    if (shared_->ready) // one output is enough
        shared_->toClose.push_back(shared_->ready->id);
    shared_->ready = output;
    shared_->readySince = std::chrono::steady_clock::now();
    shared_->changed.notify_all();
}

void SdlAudioThread::retire(SdlOutput output)
{
    const std::lock_guard lock(shared_->mutex);
    shared_->toClose.push_back(output.id);
    shared_->changed.notify_all();
}

void SdlAudioThread::finish(std::optional<SdlOutput> current, bool currentMayHang)
{
    Shared& s = *shared_;
    std::unique_lock lock(s.mutex);
    // Work under way is done within moments when the sound server answers; work that takes longer is
    // waiting on a server that does not, and is left to it.
    if (!currentMayHang && s.busy)
        s.changed.wait_until(lock, s.busySince + promptWork, [&] { return !s.busy; });
    if (currentMayHang || s.busy) {
        s.abandoned = true;
        s.changed.notify_all();
        return;
    }
    if (s.ready) // opened, but never taken
        s.toClose.push_back(std::exchange(s.ready, std::nullopt)->id);
    if (current)
        s.toClose.push_back(current->id);
    s.finishWanted = true;
    s.changed.notify_all();
    if (!s.changed.wait_for(lock, finishWait, [&] { return s.finished; }))
        s.abandoned = true;
}

int SdlAudioThread::attempts() const
{
    const std::lock_guard lock(shared_->mutex);
    return shared_->attempts;
}

} // namespace quorbel
