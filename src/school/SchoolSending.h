#pragma once

#include "school/SchoolSender.h"
#include "school/module/SchoolSenderModule.h"

#include <memory>
#include <string>

namespace quorbel::school {

// The child's program's sending: the school setting's server and class, the user's history as the record of what
// was sent, and the sender between them. What the sender's module makes.
class SchoolSending final : public ISchoolSending {
public:
    // None when the machine has no setting file (why left empty) or its setting is refused (why says why).
    static std::unique_ptr<SchoolSending> make(const SchoolSendingRequest& request, std::string& why);

    void sessionsWritten() override { sender_.sessionsWritten(); }
    const SchoolSender& sender() const { return sender_; }

private:
    SchoolSending(SchoolSender::Options options, std::shared_ptr<IUnsentSessions> unsent);

    SchoolSender sender_;
};

} // namespace quorbel::school
