// Loaded into Quorbel Progress and its lean reference (LD_PRELOAD, by progress-startup.sh through map_timer) to note
// when the sessions table is first painted with its rows: the time since the program was launched (the launcher's
// monotonic clock in QUORBEL_LAUNCHED_AT_NS), the peak memory and the processor time until then, appended as one
// line "table_ms=… table_peak_kib=… table_cpu_ms=…" to the file QUORBEL_PROBE_OUT. The table is the item view named
// "sessionsTable"; QUORBEL_PROBE_ROWS (default 1) rows make it filled. With QUORBEL_PROBE_EXIT=1 the program ends
// there and then, as it is when its instructions are counted to that moment (progress-startup.sh with
// COUNT=instructions). QUORBEL_PROBE_SMAPS names a file to which the process's mappings (/proc/self/smaps) are copied
// at that moment, to see where its memory goes.
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

long peakKib()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::atol(line.c_str() + 6);
        }
    }
    return 0;
}

class TablePaintProbe final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (noted_ || event->type() != QEvent::Paint) {
            return false;
        }
        auto* viewport = qobject_cast<QWidget*>(watched);
        auto* view = viewport != nullptr ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
        if (view == nullptr || view->viewport() != viewport || view->objectName() != QLatin1String("sessionsTable") ||
            view->model() == nullptr || view->model()->rowCount() < rowsWanted()) {
            return false;
        }
        noted_ = true;
        // Once this paint is over and on the screen.
        QMetaObject::invokeMethod(
            this, [] { note(); }, Qt::QueuedConnection);
        return false;
    }

private:
    static int rowsWanted()
    {
        const char* rows = std::getenv("QUORBEL_PROBE_ROWS");
        return rows != nullptr ? std::atoi(rows) : 1;
    }

    static void note()
    {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        const char* launched = std::getenv("QUORBEL_LAUNCHED_AT_NS");
        const char* out = std::getenv("QUORBEL_PROBE_OUT");
        if (launched == nullptr || out == nullptr) {
            return;
        }
        const double ms = static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() -
                                              std::strtoll(launched, nullptr, 10)) /
                          1e6;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const double cpuMs = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                             static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        if (FILE* file = std::fopen(out, "a")) {
            std::fprintf(file, "table_ms=%.2f table_peak_kib=%ld table_cpu_ms=%.2f\n", ms, peakKib(), cpuMs);
            std::fclose(file);
        }
        if (const char* smaps = std::getenv("QUORBEL_PROBE_SMAPS"); smaps != nullptr) {
            std::ifstream mappings("/proc/self/smaps");
            std::ofstream(smaps) << mappings.rdbuf();
        }
        if (const char* end = std::getenv("QUORBEL_PROBE_EXIT"); end != nullptr && std::string(end) == "1") {
            _exit(0);
        }
    }

    bool noted_ = false;
};

void installProbe()
{
    QCoreApplication::instance()->installEventFilter(new TablePaintProbe(QCoreApplication::instance()));
}

Q_COREAPP_STARTUP_FUNCTION(installProbe)

} // namespace
