#include "settings/SettingsFile.h"
#include "settings/TrimBlanks.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#endif

namespace quorbel {
namespace {

// Operands up to this size keep every product, and every answer choice near it, within 32 bits.
constexpr std::int32_t largestSafeOperand = 46340;

// The file is one short line; anything beyond this is not a settings file we could use.
constexpr std::streamsize mostBytesRead = 64 * 1024;

// Blanks around a number in the file: spaces and tabs.
constexpr std::string_view fieldBlanks = " \t";

std::optional<std::int32_t> parseWholeNumber(std::string_view text)
{
    text = trimBlanks(text, fieldBlanks);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// What some editors put at the start of a text file they save as UTF-8.
constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

// Splits the text into values: a value ends at a comma or at the end of a line (CR LF, LF or CR).
std::vector<std::string_view> splitValues(std::string_view text, std::size_t wanted)
{
    std::vector<std::string_view> values;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size() && values.size() < wanted; ++i) {
        const bool atEnd = i == text.size();
        const char c = atEnd ? '\n' : text[i];
        if (c != ',' && c != '\r' && c != '\n')
            continue;
        if (atEnd && i == start)
            break; // nothing after the last line end
        values.push_back(text.substr(start, i - start));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return values;
}

std::optional<std::string> readAtMost(const std::filesystem::path& file, std::streamsize limit)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    // One byte more than the limit tells whether the file goes on past it.
    std::string text(static_cast<std::size_t>(limit + 1), '\0');
    in.read(text.data(), limit + 1);
    if (in.bad())
        return std::nullopt;
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() <= static_cast<std::size_t>(limit))
        return text;
    // The file goes on: keep only the values that end within the limit, so that a value cut at the limit is
    // never read as a different number.
    text.resize(static_cast<std::size_t>(limit));
    const std::size_t lastEnd = text.find_last_of(",\r\n");
    if (lastEnd == std::string::npos)
        return std::nullopt;
    text.resize(lastEnd + 1);
    return text;
}

// Makes sure the bytes of a written file are on disk before it replaces the old one.
bool flushToDisk([[maybe_unused]] const std::filesystem::path& file)
{
#if defined(__unix__) || defined(__APPLE__)
    const int fd = ::open(file.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return (::close(fd) == 0) && synced;
#else
    return true;
#endif
}

#if defined(__unix__) || defined(__APPLE__)
// What a save of process `pid` writes before it replaces the file: one name per process, so that two
// copies of the program saving at once never write into each other's file.
std::filesystem::path temporaryOf(const std::filesystem::path& file, long pid)
{
    std::filesystem::path temporary = file;
    temporary += ".tmp-" + std::to_string(pid);
    return temporary;
}

bool isRunning(long pid)
{
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

// A save that was killed before it could replace the file leaves its temporary file behind: remove those
// of processes that have ended, so that they never pile up.
void removeLeftOvers(const std::filesystem::path& file)
{
    const std::string prefix = file.filename().string() + ".tmp-";
    std::error_code error;
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        long pid = 0;
        const char* const digits = name.data() + prefix.size();
        const auto [stop, failed] = std::from_chars(digits, name.data() + name.size(), pid);
        if (failed == std::errc{} && stop == name.data() + name.size() && pid > 0 && !isRunning(pid)) {
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

// This process's temporary file for the next save, after clearing away those that killed saves left.
std::filesystem::path temporaryBeside(const std::filesystem::path& file)
{
    removeLeftOvers(file);
    return temporaryOf(file, static_cast<long>(::getpid()));
}
#else
std::filesystem::path temporaryBeside(const std::filesystem::path& file)
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    std::filesystem::path temporary = file;
    temporary += ".tmp" + std::to_string(ticks);
    return temporary;
}
#endif

std::error_code lastSystemError()
{
    return {errno, std::generic_category()};
}

std::error_code writeWholeFile(const std::filesystem::path& file, const std::string& content)
{
    errno = 0;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
        return lastSystemError();
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    if (out.fail())
        return errno != 0 ? lastSystemError() : std::make_error_code(std::errc::io_error);
    return flushToDisk(file) ? std::error_code{} : lastSystemError();
}

// Makes the folders the file is to be saved in, outermost first. A folder that cannot be made is returned with
// the system's reason: that reason, not the missing folder it leaves, is why the save fails.
SaveOutcome makeFoldersOf(const std::filesystem::path& file)
{
    std::vector<std::filesystem::path> missing;
    std::error_code error;
    for (auto folder = file.parent_path(); !folder.empty() && !std::filesystem::exists(folder, error) && !error;
         folder = folder.parent_path()) {
        missing.push_back(folder);
        if (folder == folder.parent_path())
            break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        std::filesystem::create_directory(*it, error);
        if (error)
            return {error, *it};
    }
    return {};
}

} // namespace

std::string SaveOutcome::reason() const
{
    return english(reasonText());
}

UserText SaveOutcome::reasonText() const
{
    if (folderNotMade.empty())
        return UserText::verbatim(error.message());
    //: A reason a file could not be saved: %1 is the system's reason, %2 the folder.
    return UserText(QUORBEL_TEXT("SettingsFile", "%1: the folder %2 could not be made"))
        .arg(error.message())
        .arg(folderNotMade.string());
}

std::optional<SessionSettings> parseSettingsText(std::string_view text)
{
    if (text.substr(0, utf8ByteOrderMark.size()) == utf8ByteOrderMark)
        text.remove_prefix(utf8ByteOrderMark.size());
    const auto values = splitValues(text, 3);
    if (values.size() < 3)
        return std::nullopt;
    const auto smallest = parseWholeNumber(values[0]);
    const auto largest = parseWholeNumber(values[1]);
    const auto problems = parseWholeNumber(values[2]);
    if (!smallest || !largest || !problems)
        return std::nullopt;
    return SessionSettings{*smallest, *largest, *problems};
}

std::string formatSettingsLine(const SessionSettings& settings)
{
    return std::to_string(settings.smallest) + ',' + std::to_string(settings.largest) + ',' +
           std::to_string(settings.problemsPerSession) + "\r\n";
}

bool isUsableForProblems(const SessionSettings& settings)
{
    // The operand draw stays between smallest and largest (largest + 1 and smallest for a reversed range), so
    // holding both ends holds every operand.
    const auto withinLimit = [](std::int32_t v) { return v >= -largestSafeOperand && v <= largestSafeOperand; };
    return withinLimit(settings.smallest) && withinLimit(settings.largest);
}

std::optional<SessionSettings> readSessionSettings(const std::filesystem::path& settingsFile)
{
    const auto text = readAtMost(settingsFile, mostBytesRead);
    const auto settings = text ? parseSettingsText(*text) : std::nullopt;
    if (settings && isUsableForProblems(*settings))
        return settings;
    return std::nullopt;
}

LoadedSettings loadSessionSettings(const SettingsFileLocation& settingsFile)
{
    if (const auto settings = readSessionSettings(settingsFile.readFrom))
        return {*settings};
    const SaveOutcome saved = saveSessionSettings(settingsFile.saveTo, defaultSessionSettings);
    if (saved)
        return {defaultSessionSettings, true};
    return {defaultSessionSettings, true, true, saved.reason(), saved.reasonText()};
}

SaveOutcome saveSessionSettings(const std::filesystem::path& settingsFile, const SessionSettings& settings)
{
    if (SaveOutcome folders = makeFoldersOf(settingsFile); !folders)
        return folders;
    const auto temporary = temporaryBeside(settingsFile);
    std::error_code error = writeWholeFile(temporary, formatSettingsLine(settings));
    if (!error)
        std::filesystem::rename(temporary, settingsFile, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    }
    return {error};
}

} // namespace quorbel
