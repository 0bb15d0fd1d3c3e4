/*
 * Reads the school's setting, a text of key = value lines, and refuses what cannot be used, with
 * the reason. The file is first judged from outside (kind, owner, mode, size), then its text is
 * read: the lines are gathered by key with their numbers, and after that each value is checked. A
 * result holds either a setting or a refusal; no result at all means there is no file.
 */
#include "school/SchoolSetting.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace quorbel::school {

namespace {

std::string_view trimmed(std::string_view text)
{
    // The carriage return is among them so that lines ending in CR LF read the same. The result is
    // a view into text and must not outlive what text points to.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool hasControlCharacter(std::string_view text)
{
    // Without the cast, a signed char would make the bytes of a UTF-8 letter such as é negative,
    // and so below 0x20.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// A host name or an address as libpq takes it: letters, digits, dots, hyphens and the colons of an IPv6 address.
// A list of hosts (a comma) or a socket folder (a slash) is refused: the school has one server, reached over TLS.
std::string hostProblem(std::string_view value)
{
    if (value.empty() || value.size() > 253) {
        return "the host must be a name or an address of 1 to 253 characters";
    }
    const bool allowed = std::all_of(value.begin(), value.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
               c == ':';
    });
    // front() relies on the check for an empty value above. A leading colon passes, for an address
    // such as ::1.
    if (!allowed || value.front() == '-' || value.front() == '.') {
        return "the host \"" + std::string(value) + "\" is not a host name or an address";
    }
    return {};
}

std::string textProblem(std::string_view key, std::string_view value, std::size_t longest)
{
    if (value.empty() || value.size() > longest) {
        return std::string(key) + " must be 1 to " + std::to_string(longest) + " characters long";
    }
    if (hasControlCharacter(value)) {
        return std::string(key) + " holds a control character";
    }
    return {};
}

// A value with the line it stood on, for refusals that name the line.
struct Line {
    std::size_t number = 0;
    std::string value;
};

} // namespace

SchoolSettingRead readSchoolSetting(std::string_view text)
{
    SchoolSettingRead read;
    const auto refuse = [&read](std::size_t line, const std::string& why) {
        read.setting.reset();
        read.refusal = line == 0 ? why : "line " + std::to_string(line) + ": " + why;
        return read;
    };
    static const std::vector<std::string_view> known{"host", "port", "database", "class", "ca_certificate", "sslmode"};
    std::map<std::string, Line, std::less<>> values;
    std::size_t number = 0;
    std::size_t start = 0;
    // With <=, what follows the last newline is a line too, even when empty: a=1 and a newline
    // give lines starting at 0 and 4, then start is 5 and the loop ends. An empty text gives one
    // empty line.
    while (start <= text.size()) {
        const auto end = std::min(text.find('\n', start), text.size());
        const std::string_view line = trimmed(text.substr(start, end - start));
        ++number;
        start = end + 1;
        // Only a # at the start makes a comment; in class = 3b # x it belongs to the value.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            return refuse(number, "\"" + std::string(line) + "\" is not of the form key = value");
        }
        const std::string key(trimmed(line.substr(0, equals)));
        const std::string value(trimmed(line.substr(equals + 1)));
        // Tested before the known keys, or a password would only earn a note and the file could
        // still be accepted.
        if (key == "password" || key == "passfile" || key == "sslpassword") {
            return refuse(number, "the setting must hold no password: every account can read it (each account's "
                                  "password belongs in its own ~/.pgpass)");
        }
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            read.notes.push_back("line " + std::to_string(number) + ": \"" + key +
                                 "\" is no setting of Quorbel's, and was passed over");
            continue;
        }
        if (values.count(key) != 0) {
            return refuse(number, key + " is given twice (first on line " + std::to_string(values[key].number) + ")");
        }
        values[key] = {number, value};
    }

    SchoolSetting setting;
    // port and sslmode may be left out. A key given without a value passes here and is refused by
    // its own check below.
    for (const char* required : {"host", "database", "class", "ca_certificate"}) {
        if (values.count(required) == 0) {
            return refuse(0, std::string(required) + " is missing");
        }
    }
    const auto lineOf = [&values](const char* key) { return values.at(key).number; };
    setting.host = values.at("host").value;
    if (const std::string problem = hostProblem(setting.host); !problem.empty()) {
        return refuse(lineOf("host"), problem);
    }
    if (const auto port = values.find("port"); port != values.end()) {
        const std::string& value = port->second.value;
        int parsed = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
        // from_chars stops at the first character that is no digit, so 5432x gives 5432 with end
        // short of the value's end and is refused; 70000 is read whole and fails by its range.
        if (error != std::errc() || end != value.data() + value.size() || parsed < 1 || parsed > 65535) {
            return refuse(port->second.number, "the port \"" + value + "\" is not a number from 1 to 65535");
        }
        setting.port = parsed;
    }
    setting.database = values.at("database").value;
    if (const std::string problem = textProblem("the database", setting.database, 63); !problem.empty()) {
        return refuse(lineOf("database"), problem);
    }
    setting.className = values.at("class").value;
    if (const std::string problem = textProblem("the class", setting.className, 100); !problem.empty()) {
        return refuse(lineOf("class"), problem);
    }
    setting.caCertificate = values.at("ca_certificate").value;
    if (hasControlCharacter(values.at("ca_certificate").value) || !setting.caCertificate.is_absolute()) {
        return refuse(lineOf("ca_certificate"), "the certificate authority's file must be named by its absolute path");
    }
    // Checked and not kept: leaving it out gives the same setting as verify-full.
    if (const auto mode = values.find("sslmode"); mode != values.end() && mode->second.value != "verify-full") {
        return refuse(mode->second.number, "sslmode can only be verify-full: the server's certificate is always "
                                           "checked against the school's certificate authority and its name");
    }
    // Filled only here, so that each refusal above leaves it empty.
    read.setting = std::move(setting);
    return read;
}

SchoolSettingFile::SchoolSettingFile(std::filesystem::path file) : file_(std::move(file))
{
}

std::optional<SchoolSettingRead> SchoolSettingFile::read() const
{
    SchoolSettingRead refused;
    const auto refuse = [&](const std::string& why) {
        refused.refusal = file_.string() + ": " + why;
        return refused;
    };
    struct stat status {};
    if (::stat(file_.c_str(), &status) != 0) {
        // Only a missing path means there is no setting; a file that stat cannot look at for
        // another reason is refused.
        if (errno == ENOENT) {
            return std::nullopt;
        }
        return refuse(std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return refuse("it is not a file");
    }
    // Whoever may change the file chooses where every pupil's sessions go.
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0 || (status.st_uid != 0 && status.st_uid != ::geteuid())) {
        // Mode 664 fails by its group bit and 644 passes; the owner may be root or the user this
        // process runs as.
        return refuse("others than the administrator may change it: it must belong to root and be writable by root "
                      "alone (chmod 644)");
    }
    if (static_cast<std::size_t>(status.st_size) > largestFile) {
        return refuse("it is larger than " + std::to_string(largestFile / 1024) + " KiB");
    }
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        return refuse(std::strerror(errno));
    }
    // One byte more than allowed: if the file has grown past the limit since stat, the extra byte
    // shows it. A shorter file ends the read early, and gcount tells how much came.
    std::string text(largestFile + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > largestFile) {
        return refuse("it is larger than " + std::to_string(largestFile / 1024) + " KiB");
    }
    SchoolSettingRead read = readSchoolSetting(text);
    if (!read.setting) {
        read.refusal = file_.string() + ": " + read.refusal;
    }
    return read;
}

} // namespace quorbel::school
