#pragma once

#include "school/module/SchoolSenderModule.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbel::school {

// The school's server and the class the machine's pupils practise in. It holds no credential: the file is read by
// every account, and each account's own credential (~/.pgpass, a client certificate, a Kerberos ticket) is found by
// the database client itself. The connection is always TLS with the server's certificate checked against the
// school's certificate authority and the server's name (libpq's sslmode "verify-full"), so there is no choice of
// mode to keep.
struct SchoolSetting {
    std::string host;
    int port = 5432;
    std::string database;
    std::string className;
    std::filesystem::path caCertificate;

    friend bool operator==(const SchoolSetting&, const SchoolSetting&) = default;
};

// What reading a setting gave: the setting, or why it was refused; and a note for each line passed over.
struct SchoolSettingRead {
    std::optional<SchoolSetting> setting;
    std::string refusal;            // empty when there is a setting
    std::vector<std::string> notes; // "line 4: \"colour\" is no setting of Quorbel's, and was passed over"
};

// Reads "key = value" lines; "#" begins a comment line, blank lines are passed over. The keys are host, port,
// database, class, ca_certificate and sslmode (which, when given, must be verify-full). A key not known is passed
// over with a note; a value out of its bounds, a key given twice, a line that is no setting, a password and a
// missing key refuse the whole setting, so that sessions are never sent anywhere but where the school meant.
SchoolSettingRead readSchoolSetting(std::string_view text);

// The school setting of this machine, in its file. The file's place is given only by tests; the programs use the
// system's file.
class SchoolSettingFile {
public:
    // Larger files are refused unread: the setting is a dozen lines.
    static constexpr std::size_t largestFile = 64 * 1024;

    explicit SchoolSettingFile(std::filesystem::path file = systemSchoolSettingFile);

    const std::filesystem::path& file() const { return file_; }

    // Nothing when there is no file (the machine belongs to no school: nothing is sent). A file that cannot be
    // read, that is larger than largestFile, or that others than its owner may change, is refused with its reason.
    std::optional<SchoolSettingRead> read() const;

private:
    std::filesystem::path file_;
};

} // namespace quorbel::school
