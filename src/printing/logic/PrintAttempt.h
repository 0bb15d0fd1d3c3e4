#pragma once

#include "printing/logic/IPrintSystem.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace quorbel {

// One certificate on its way to the default printer. It runs on a thread of its own while the window that asked
// waits for it at most a while; when the window stops waiting, the user is told that the printer did not answer
// and gets the page some other way. From then on the attempt hands nothing more to the print system, and a job it
// had already made is cancelled as soon as the print system answers again: no page comes out of a printer after
// the user was told that none would.
class PrintAttempt {
public:
    // How the attempt ended, as the user is told.
    enum class Ending {
        Printed,      // the print system has the page
        NoPrinter,    // no printer is set up
        NotAccepting, // the printer's queue refuses jobs; `detail` is its reason, if it gave one
        NotPrinted,   // the page could not be made or the print system would not take it; `detail` says why
        NotAnswered,  // the print system did not answer before the window stopped waiting
    };
    struct Result {
        Ending ending = Ending::NotAnswered;
        std::string queue; // the printer, once known
        std::string detail;
    };
    // Draws the page on the given paper (the printer's default when known) and returns its PDF file's bytes, or
    // nothing when it cannot be drawn.
    using PageMaker = std::function<std::string(const std::optional<Paper>& paper)>;

    PrintAttempt(std::shared_ptr<IPrintSystem> printSystem, std::string title, PageMaker makePage);

    // Talks to the print system until the page is printed or the attempt ends otherwise. On the attempt's thread.
    void run() noexcept;

    // What the window tells the user: the result once the print system has given it; before that, NotAnswered, and
    // the attempt is given up. Any thread, any number of times.
    Result stopWaiting();

    // True once run() is done with the print system, cancelling included.
    bool hasEnded() const;

private:
    void attempt();
    bool isGivenUp() const;
    // Records the result the user is to be told; false when the window has stopped waiting and been told otherwise.
    bool answer(Result result);

    const std::shared_ptr<IPrintSystem> printSystem_;
    const std::string title_;
    const PageMaker makePage_;

    mutable std::mutex mutex_;
    std::optional<Result> answered_;
    std::string queue_;
    bool givenUp_ = false;
    bool ended_ = false;
};

} // namespace quorbel
