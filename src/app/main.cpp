#include "app/AfterFirstPaint.h"
#include "app/DeviceModule.h"
#include "app/FlowHandle.h"
#include "app/LazySoundDevice.h"
#include "app/ProgramWindows.h"
#include "core/ClockSeededRandom.h"
#include "core/SteadyClock.h"
#include "facts/HistoryPractice.h"
#include "facts/StorePracticeHistory.h"
#include "forms/drawing/Fonts.h"
#include "forms/drawing/Picture.h"
#include "forms/modal/QtDialogs.h"
#include "forms/windows/StartForm.h"
#include "history/HistoryLocation.h"
#include "history/HistoryWriter.h"
#include "history/PendingFiles.h"
#include "history/SessionRecorder.h"
#include "history/SystemWallClock.h"
#include "printing/logic/LoadedPrintSystem.h"
#include "quiz/QuestionFlow.h"
#include "results/ResultsFlow.h"
#include "results/SystemCertificatePrinter.h"
#include "school/module/BackgroundSchoolSending.h"
#include "session/SessionState.h"
#include "session/SystemClock.h"
#include "settings/ProgramDirectory.h"
#include "settings/UserFolders.h"
#include "sound/SoundEffects.h"
#include "texts/ProgramLanguage.h"

#include <QApplication>
#include <QFile>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

std::filesystem::path localPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// A device module's file: beside the program in the build tree; installed, in the program's library folder.
std::vector<std::filesystem::path> modulePaths(const std::filesystem::path& executable, const char* module)
{
    const std::filesystem::path folder = executable.parent_path();
    return {folder / module, folder / QUORBEL_MODULES_FROM_PROGRAM / module};
}

// The program places its windows: each one centred on the screen, the backdrop at its own place behind the start
// form. On native Wayland no program can place a window; the compositor does (weston puts each one somewhere else
// at every start), and Qt draws a title bar on every window, the backdrop's too. On XWayland, which Wayland
// sessions run beside the compositor, the windows are X windows the program places, as on an X desktop. So when
// an X display is at hand the program asks Qt for X first and for native Wayland only if X cannot be reached:
// Qt's own order in a Wayland session is the reverse once its Wayland platform (qt6-wayland) is installed.
// A platform the user chose, by QT_QPA_PLATFORM or by -platform (which Qt lets win over the variable), is kept.
void preferX11ToNativeWayland()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace quorbel;

    preferX11ToNativeWayland();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorbel"));
    // The windows speak the language of the system's settings, the one the word problems are written in.
    useProgramLanguage(quorbelTranslations());
    // The program ends through its windows (ProgramWindows), never because one was hidden or closed.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutions();

    SessionState state;
    ClockSeededRandom random;
    SystemClock clock;
    QtDialogs dialogs;
    const std::filesystem::path executable = localPath(QCoreApplication::applicationFilePath());
    // The sound device and the print system, with the libraries under them, are modules of their own: the sound
    // module loaded once the start form has been painted (or at the first sound, should one come sooner), the print
    // module by the first print's worker.
    DeviceModule soundModule(modulePaths(executable, QUORBEL_SOUND_MODULE));
    LazySoundDevice soundDevice(soundModule);
    SoundEffects soundEffects(soundDevice, random, clock);
    SystemCertificatePrinter printer(
        clock, std::make_shared<LoadedPrintSystem>(modulePaths(executable, QUORBEL_PRINT_MODULE)));

    const std::string programDirectory = programDirectoryOf(executable);
    // The user's folder comes from HOME, or from the user's account where a session gives no HOME (Qt would take
    // the root folder then).
    auto settingsFile = [programDirectory] { return settingsFileLocation(programDirectory, programConfigFolder()); };

    // Every session is recorded in the user's history, written by a thread of the writer's own. Without a home
    // folder nothing is. On a machine with a school setting the sessions written are sent to the school's server by
    // a sender of their own, which the writer tells of each session ended; it is looked for once the start form is on
    // the screen, and goes first at the end (within its bound), the writer after it.
    const std::filesystem::path historyFile = history::historyFileLocation();
    std::optional<history::HistoryWriter> historyWriter;
    std::optional<school::BackgroundSchoolSending> schoolSending;
    history::SystemWallClock wallClock;
    std::optional<history::SessionRecorder> historyRecorder;
    ISessionRecorder* recorder = &NullSessionRecorder::instance();
    if (!historyFile.empty()) {
        schoolSending.emplace(modulePaths(executable, QUORBEL_SCHOOL_SENDER_MODULE),
                              school::SchoolSendingRequest{.historyFile = historyFile});
        historyWriter.emplace(history::HistoryWriter::Options{.file = historyFile,
                                                              .spareFolder = history::spareFolderLocation(),
                                                              .afterSessionEnds = schoolSending->nudger()});
        recorder = &historyRecorder.emplace(*historyWriter, clock, wallClock);
    }
    // The facts that need practice are read from the same history, on a thread of practice's own that the operation
    // form and the results form begin as they open; with practice off in the history, every session is as drawn.
    std::optional<facts::HistoryPractice> historyPractice;
    ISessionPractice* practice = &NoSessionPractice::instance();
    if (!historyFile.empty()) {
        practice = &historyPractice.emplace(
            [historyFile] { return std::make_shared<facts::StorePracticeHistory>(historyFile); },
            std::make_shared<SteadyClock>());
    }

    FlowFactories factories;
    factories.questionFlow = [](QuestionForm& form, const ProgramServices& services, IProgramWindows& windows,
                                QuestionFormOpening opening) {
        return FlowHandle(std::make_unique<QuestionFlow>(form, services, windows, opening));
    };
    factories.resultsFlow = [&printer](ResultsForm& form, const ProgramServices& services, IProgramWindows& windows) {
        return FlowHandle(std::make_unique<ResultsFlow>(form, services, windows, printer));
    };

    ProgramWindows windows(ProgramServices{.state = state,
                                           .random = random,
                                           .sounds = soundEffects,
                                           .dialogs = dialogs,
                                           .clock = clock,
                                           .settingsFile = settingsFile,
                                           .recorder = *recorder,
                                           .practice = *practice},
                           std::move(factories));
    windows.showStartForm();
    if (windows.hasEnded()) {
        return 0;
    }
    // Once the start form is on the screen: the program's icon, drawn from its SVG (the window manager shows it a
    // moment after the window), and the sound module, loaded in the background with the sound device starting the
    // audio system, so that the first sound finds it ready. Either, done sooner, would hold up the start form.
    afterFirstPaint(*windows.startForm(), [&soundDevice, &schoolSending] {
        QApplication::setWindowIcon(Picture::icon(PictureId::ProgramIcon));
        soundDevice.loadInBackground();
        if (schoolSending) {
            schoolSending->start();
        }
    });
    return QApplication::exec();
}
