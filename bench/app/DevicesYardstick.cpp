// The yardstick for what the program does once its start form is painted: the minimal start form
// (MinimalStartForm.h), which, after its first paint, loads SDL and starts its audio on a thread of its own as the
// program's sound device does (the same hints, ALSA's messages silenced, the default output opened mono at 48 kHz,
// paused), and, with QUORBEL_YARDSTICK_PRINT_LIBRARY=1, also loads the print library (libcups) then. SDL and libcups
// are loaded with dlopen, as the program loads the modules that link them, so that neither delays the window.

#include "MinimalStartForm.h"

#include <SDL.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

template <typename Function>
Function symbol(void* library, const char* name)
{
    Function typed = nullptr;
    void* found = dlsym(library, name);
    std::memcpy(&typed, &found, sizeof typed);
    return typed;
}

void discardSdlLog(void*, int, SDL_LogPriority, const char*)
{
}

void discardAlsaError(const char*, int, const char*, int, const char*, ...)
{
}

// What the program's sound thread does as its device is made: start SDL's audio and open the default output.
void startAudio()
{
    void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (sdl == nullptr)
        return;
    symbol<decltype(&SDL_SetHint)>(sdl, "SDL_SetHint")(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    symbol<decltype(&SDL_SetHint)>(sdl, "SDL_SetHint")(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Quorbel");
    symbol<decltype(&SDL_LogSetOutputFunction)>(sdl, "SDL_LogSetOutputFunction")(&discardSdlLog, nullptr);
    if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
        using SetHandler = int (*)(void (*)(const char*, int, const char*, int, const char*, ...));
        if (const auto setHandler = symbol<SetHandler>(alsa, "snd_lib_error_set_handler"))
            setHandler(&discardAlsaError);
    }
    if (symbol<decltype(&SDL_InitSubSystem)>(sdl, "SDL_InitSubSystem")(SDL_INIT_AUDIO) != 0)
        return;
    const char* driver = symbol<decltype(&SDL_GetCurrentAudioDriver)>(sdl, "SDL_GetCurrentAudioDriver")();
    const bool writesFiles =
        driver != nullptr && (std::strcmp(driver, "disk") == 0 || std::strcmp(driver, "dummy") == 0);
    SDL_AudioSpec wanted{};
    wanted.freq = 48000;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = writesFiles ? 480 : 1024;
    SDL_AudioSpec obtained{};
    symbol<decltype(&SDL_OpenAudioDevice)>(sdl, "SDL_OpenAudioDevice")(nullptr, 0, &wanted, &obtained,
                                                                       SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
}

class AfterFirstExpose final : public QObject {
public:
    explicit AfterFirstExpose(QWindow& window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, [] {
                std::thread(startAudio).detach();
                const char* print = std::getenv("QUORBEL_YARDSTICK_PRINT_LIBRARY");
                if (print != nullptr && std::strcmp(print, "1") == 0)
                    dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
            });
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    MinimalStartForm form(application);
    form.window.winId();
    AfterFirstExpose watcher(*form.window.windowHandle());
    form.showWindow();
    return QApplication::exec();
}
