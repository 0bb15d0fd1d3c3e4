/*
 * Joins the machine's setting, the request's account and the local history into a running sender.
 * make builds the options first, then the record, and the sender starts its thread as it is
 * constructed.
 */
#include "school/SchoolSending.h"

#include "school/ConnectionTarget.h"
#include "school/HistoryUnsentSessions.h"
#include "school/SchoolSetting.h"

namespace quorbel::school {

SchoolSending::SchoolSending(SchoolSender::Options options, std::shared_ptr<IUnsentSessions> unsent)
    : sender_(std::move(options), std::move(unsent))
{
}

std::unique_ptr<SchoolSending> SchoolSending::make(const SchoolSendingRequest& request, std::string& why)
{
    why.clear();
    const std::optional<SchoolSettingRead> read = SchoolSettingFile(request.settingFile).read();
    if (!read) {
        return nullptr;
    }
    if (!read->setting) {
        why = read->refusal;
        return nullptr;
    }
    SchoolSender::Options options;
    options.target = targetOf(*read->setting);
    options.target.user = request.user;
    options.target.passwordFile = request.passwordFile;
    options.className = read->setting->className;
    options.checkEvery = request.checkEvery;
    options.firstRetry = request.firstRetry;
    // The key is taken after the request's user and password file are in the target, and before
    // options is moved away.
    auto unsent = std::make_shared<HistoryUnsentSessions>(request.historyFile, serverKey(options.target));
    return std::unique_ptr<SchoolSending>(new SchoolSending(std::move(options), std::move(unsent)));
}

} // namespace quorbel::school
