// Opens one window as it is created, for looking at it (and taking screenshots) under a real display:
//   quorbel_forms_preview <startfrm|startfor|Form6|Form1|Form3|AboutBox> [--sample] [--focus NAME] [--press NAME]
// --sample fills the texts that the program sets at run time with long examples, to see that they fit.
// --focus gives the keyboard focus to the named control; --press holds the named button down.
// The window stands at the top left of the screen; it closes on Escape or after --quit-after MS.
// For the monkey run's own checks: --stay-open leaves the window no way to close (Escape, the close box);
// --hold-after MS holds the user-interface thread, MS after the start, in holdTheUserInterfaceThread() until a
// debugger has attached and detached again (at most 30 s), so that a sample taken in the gap shows it there.

#include "FormsByName.h"

#include "forms/controls/Label.h"
#include "forms/controls/Panel3D.h"
#include "forms/controls/PictureBox.h"
#include "forms/controls/PushButton3D.h"
#include "forms/drawing/Fonts.h"

#include "PreviewApplication.h"
#include <QAbstractButton>
#include <QApplication>

#include <QCommandLineParser>
#include <QKeyEvent>
#include <QShortcut>
#include <QTextStream>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string_view>

namespace {

using namespace quorbel;
using namespace Qt::StringLiterals;

void fillSamples(QuestionForm& form)
{
    form.problemText()->setText(u"Samantha has 347 marbles. She gives 129 marbles to her brother Christopher. "
                                "How many marbles does Samantha have left?"_s);
    form.answerLabel(Answer::A)->setText(u"-218"_s);
    form.answerLabel(Answer::B)->setText(u"2218"_s);
    form.answerLabel(Answer::C)->setText(u"218"_s);
    form.answerLabel(Answer::D)->setText(u"12218"_s);
    form.questionCounter()->setText(u"Question # 50 of 50"_s);
    form.ear()->hide();
    form.loudspeaker()->show();
    const auto mark = [](PictureBox* marker, PictureId face, const QColor& background) {
        marker->setPicture(Picture(face));
        marker->setBackgroundColour(background);
        marker->show();
    };
    mark(form.answerMarker(Answer::A), PictureId::FaceStraight, QColor(255, 0, 255));
    mark(form.answerMarker(Answer::C), PictureId::FaceSmile, QColor(0, 255, 0));
}

void fillSamples(ResultsForm& form)
{
    form.headingPanel()->setText(u"Quorbel LEVEL "_s);
    form.datePanel()->setText(u"TODAY'S DATE : 12/31/99"_s);
    form.elapsedTimePanel()->setText(u"TOTAL TIME ELAPSED : 00:12:34"_s);
    form.questionCountPanel()->setText(u"TOTAL NUMBER OF QUESTION : 50"_s);
    form.namePanel()->setText(u"Alexandra Montgomery"_s);
    form.percentagePanel()->setText(u"YOU MADE 100.00%, YOUR GRADE IS:"_s);
}

void fillSamples(AboutBox& form)
{
    form.titleLabel()->setText(u"Quorbel"_s);
    form.versionLabel()->setText(u" VER. 4.00"_s);
    form.contactLabel()->setText(u"Orvane Software, 12 Harbour Road, Kingsport"_s);
    form.supportLabel()->setText(u"Support: Mon-Fri 9 am - 5 pm, (555) 010-4242"_s);
}

template <typename Form>
std::unique_ptr<FormWindow> withSamples()
{
    auto form = std::make_unique<Form>();
    fillSamples(*form);
    return form;
}

// The window of that design name; with `samples`, its run-time texts filled with long examples.
std::unique_ptr<FormWindow> createPreview(const QString& name, bool samples)
{
    if (samples && name == u"Form1") {
        return withSamples<QuestionForm>();
    }
    if (samples && name == u"Form3") {
        return withSamples<ResultsForm>();
    }
    if (samples && name == u"AboutBox") {
        return withSamples<AboutBox>();
    }
    return testing::createForm(name);
}

// Refuses every close, whoever asks.
class CloseRefusal : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Tells when a debugger has attached to this process and detached again. The debugger stops every thread of this
// process while it looks, so a child process watches the tracer in /proc and writes a byte once the visit is over.
class DebuggerVisit {
public:
    DebuggerVisit()
    {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            return;
        }
        char status[64];
        snprintf(status, sizeof status, "/proc/%d/status", static_cast<int>(getpid()));
        watcher_ = fork();
        if (watcher_ == 0) {
            // Only system calls here: the parent has threads, and any of them may have held a lock at the fork.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            watch(status, ends[1]);
        }
        close(ends[1]);
        over_ = ends[0];
    }
    ~DebuggerVisit()
    {
        if (watcher_ > 0) {
            kill(watcher_, SIGKILL);
            waitpid(watcher_, nullptr, 0);
        }
        if (over_ >= 0) {
            close(over_);
        }
    }
    DebuggerVisit(const DebuggerVisit&) = delete;
    DebuggerVisit& operator=(const DebuggerVisit&) = delete;

    void waitForItsEnd(int milliseconds)
    {
        pollfd over{over_, POLLIN, 0};
        poll(&over, 1, milliseconds);
    }

private:
    [[noreturn]] static void watch(const char* path, int over)
    {
        bool seen = false;
        for (;;) {
            const bool traced = isTraced(path);
            if (seen && !traced) {
                const char done = 1;
                _exit(write(over, &done, 1) == 1 ? 0 : 1);
            }
            seen = seen || traced;
            const timespec pause{0, 2'000'000};
            nanosleep(&pause, nullptr);
        }
    }

    // "TracerPid:\t0" while no debugger is attached.
    static bool isTraced(const char* path)
    {
        char status[4096];
        const int file = open(path, O_RDONLY | O_CLOEXEC);
        if (file < 0) {
            _exit(0);
        }
        const ssize_t size = read(file, status, sizeof status - 1);
        close(file);
        const std::string_view text(status, size > 0 ? static_cast<std::size_t>(size) : 0);
        const std::size_t at = text.find("TracerPid:\t");
        return at != std::string_view::npos && at + 11 < text.size() && text[at + 11] != '0';
    }

    pid_t watcher_ = -1;
    int over_ = -1;
};

// Does not return to the event loop until a debugger has come and gone (or half a minute has passed).
[[gnu::noinline]] void holdTheUserInterfaceThread()
{
    DebuggerVisit visit;
    visit.waitForItsEnd(30'000);
}

} // namespace

int main(int argc, char* argv[])
{
    const QCommandLineOption sample(u"sample"_s, u"Fill run-time texts with long examples."_s);
    const QCommandLineOption focus(u"focus"_s, u"Give the focus to this control."_s, u"name"_s);
    const QCommandLineOption press(u"press"_s, u"Hold this button down."_s, u"name"_s);
    const QCommandLineOption stayOpen(u"stay-open"_s, u"Refuse to close (Escape, the close box)."_s);
    const QCommandLineOption holdAfter(u"hold-after"_s, u"Hold the event loop until a debugger has looked."_s, u"ms"_s);
    testing::PreviewApplication preview(argc, argv, {sample, focus, press, stayOpen, holdAfter}, u"window"_s,
                                        u"startfrm, startfor, Form6, Form1, Form3 or AboutBox"_s);
    QApplication& application = preview.application();
    QCommandLineParser& parser = preview.arguments();
    installFontSubstitutions();
    if (parser.positionalArguments().size() != 1) {
        parser.showHelp(1);
    }
    auto form = createPreview(parser.positionalArguments().constFirst(), parser.isSet(sample));
    if (!form) {
        QTextStream(stderr) << "unknown window; one of: " << testing::formNames().join(u", "_s) << '\n';
        return 1;
    }
    form->move(0, 0);
    form->show();
    form->activateWindow();
    if (parser.isSet(focus)) {
        if (auto* control = form->findChild<QWidget*>(parser.value(focus))) {
            control->setFocus();
        }
    }
    if (parser.isSet(press)) {
        if (auto* button = form->findChild<QAbstractButton*>(parser.value(press))) {
            button->setDown(true);
        }
    }
    QShortcut quit(QKeySequence(Qt::Key_Escape), form.get());
    CloseRefusal refusal;
    if (parser.isSet(stayOpen)) {
        form->installEventFilter(&refusal);
    } else {
        QObject::connect(&quit, &QShortcut::activated, &application, &QApplication::quit);
    }
    if (parser.isSet(holdAfter)) {
        // A debugger started by someone other than this process's parent may attach, under Yama's ptrace rule too.
        prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
        QTimer::singleShot(parser.value(holdAfter).toInt(), &application, holdTheUserInterfaceThread);
    }
    QTextStream(stdout) << form->objectName() << " client " << form->clientArea()->width() << 'x'
                        << form->clientArea()->height() << " window " << form->width() << 'x' << form->height()
                        << Qt::endl;
    return preview.exec();
}
