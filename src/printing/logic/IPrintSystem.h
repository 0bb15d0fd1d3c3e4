#pragma once

#include "printing/logic/PrintQueue.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorbel {

// The system's print service, as far as printing one certificate needs it. Each call waits for the service's
// answer, for as long as it takes: the caller runs them where waiting keeps no window from being served.
class IPrintSystem {
public:
    // A job made on a queue: its number, or 0 and why not.
    struct JobStart {
        int number = 0;
        std::string failure;
    };

    virtual ~IPrintSystem() = default;

    // The default printer's queue; none when no printer is set up or no print service runs.
    virtual std::optional<PrintQueue> defaultQueue() = 0;
    // Makes a job of one document, titled `title`, on `queue`, on paper `media` (the queue's default when empty).
    virtual JobStart createJob(const std::string& queue, const std::string& title, const std::string& media) = 0;
    // Hands the job its one document, the bytes of a PDF file; empty when the service took it, else why not.
    virtual std::string sendDocument(const std::string& queue, int job, std::string_view pdf) = 0;
    // Cancels a job, so that it never prints.
    virtual void cancelJob(const std::string& queue, int job) = 0;
};

} // namespace quorbel
