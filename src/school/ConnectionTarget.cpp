/*
 * Turns the school's setting into a connection target, leaving user, password file and time limits
 * at their defaults, and names servers for the sent-session record.
 */
#include "school/ConnectionTarget.h"

namespace quorbel::school {

ConnectionTarget targetOf(const SchoolSetting& setting)
{
    ConnectionTarget target;
    target.host = setting.host;
    target.port = setting.port;
    target.database = setting.database;
    target.caCertificate = setting.caCertificate;
    return target;
}

std::string serverKey(const ConnectionTarget& target)
{
    return target.host + ":" + std::to_string(target.port) + "/" + target.database;
}

} // namespace quorbel::school
