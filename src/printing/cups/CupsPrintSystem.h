#pragma once

#include "printing/logic/IPrintSystem.h"

namespace quorbel {

// The print system through CUPS's own library: the default destination as CUPS's clients find it (the user's
// lpoptions, then the server's default), whether its queue accepts jobs, its default paper, and the job itself,
// whose number lets a job be cancelled and whose refusal is reported with CUPS's reason. Each call uses the
// calling thread's own connection to the server.
class CupsPrintSystem final : public IPrintSystem {
public:
    std::optional<PrintQueue> defaultQueue() override;
    JobStart createJob(const std::string& queue, const std::string& title, const std::string& media) override;
    std::string sendDocument(const std::string& queue, int job, std::string_view pdf) override;
    void cancelJob(const std::string& queue, int job) override;
};

} // namespace quorbel
