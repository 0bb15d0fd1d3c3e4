// What the user's history finds in its place when it is opened for recording: whatever is no file, modes open to
// other users, folders reached through links.
#include "history/HistoryStore.h"
#include "history/LocalTime.h"

#include "ChildProcess.h"
#include "HistoryTestSupport.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace quorbel::history {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using quorbel::testing::ChildProcess;
using quorbel::testing::contentOf;
using quorbel::testing::TemporaryFolder;
using quorbel::testing::writeFile;
using testing::modeOf;

// One fixed moment for opening and for the sessions, so that the date in the names of files moved
// aside can be worked out by the tests.
constexpr WallTimeMs now = 1772442000000;

// Appends to the file name itself, where operator/ would add a folder level: "history.sqlite" with
// "-wal" gives "history.sqlite-wal". The path is taken by value, so the caller's stays as it was,
// and an empty suffix gives the same path back.
fs::path withSuffix(fs::path path, const char* suffix)
{
    path += suffix;
    return path;
}

// Binding a Unix socket to a path creates an entry of that kind there. Returns false when it could
// not be made, which makes the test skip and not fail.
bool makeSocket(const fs::path& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Equal length is refused too, because the terminating null needs a byte: with the 108 bytes
    // that Linux has here, a path may be 107 long. The copy below relies on this check.
    if (path.string().size() >= sizeof address.sun_path) {
        return false;
    }
    std::strcpy(address.sun_path, path.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool made = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    // Closing the descriptor does not remove the name, so the socket stays in the folder for the
    // store to find.
    return made;
}

struct InTheWay {
    std::string name;
    // Puts the obstacle at `file`; the links point at `elsewhere` or beside it. False means that
    // this system cannot make it.
    std::function<bool(const fs::path& file, const fs::path& elsewhere)> make;
    std::string kind; // as the notice names it; "{elsewhere}" stands for the other file's path
    // Judges the mode of what was moved aside, to tell that it is still the same kind of thing.
    bool (*isKind)(mode_t);
};

// GoogleTest finds this through the type's namespace and prints the name for a failing row, in
// place of the bytes of the struct.
void PrintTo(const InTheWay& way, std::ostream* out)
{
    *out << way.name;
}

// The S_IS... tests are macros, which have no address, so each one the table needs is wrapped in a
// function.
bool isLink(mode_t mode)
{
    return S_ISLNK(mode);
}
bool isFolder(mode_t mode)
{
    return S_ISDIR(mode);
}
bool isPipe(mode_t mode)
{
    return S_ISFIFO(mode);
}
bool isSocket(mode_t mode)
{
    return S_ISSOCK(mode);
}

// Moved aside as it is, a new history begun, with a notice.
class NoFileInTheHistorysPlace : public ::testing::TestWithParam<InTheWay> {};

TEST_P(NoFileInTheHistorysPlace, IsMovedAside)
{
    TemporaryFolder folder;
    const fs::path file = folder / "history.sqlite";
    const fs::path elsewhere = folder / "elsewhere.sqlite";
    {
        const auto other = HistoryStore::openOwn(elsewhere, now);
        other->apply(testing::wholeSession(newUuid(), now, 2));
    }
    // Read once the block above has closed the other history. From here on its bytes could change
    // only if the store opened below wrote through a link.
    const std::string elsewhereBefore = contentOf(elsewhere);
    if (!GetParam().make(file, elsewhere)) {
        GTEST_SKIP() << "cannot make " << GetParam().name << " at " << file;
    }

    const auto store = HistoryStore::openOwn(file, now);
    store->apply(testing::wholeSession(newUuid(), now, 3));
    // Only the session just applied. Had a link to the other history been followed, its session
    // would be counted too and there would be 2.
    EXPECT_EQ(store->sessions().size(), 1u);
    const fs::path aside = folder / ("history.sqlite.broken-" + isoDate(toLocal(now)));
    struct stat status {};
    // lstat looks at the entry itself. stat would follow a link and report the kind of its target,
    // or fail for the link to nothing. The mode is read next, so a failure has to end the test
    // here.
    ASSERT_EQ(::lstat(aside.c_str(), &status), 0) << "not moved aside";
    EXPECT_TRUE(GetParam().isKind(status.st_mode)) << "not moved as it was";
    std::string kind = GetParam().kind;
    // The temporary folder's path is not known when the table is built, so it is filled in here.
    // "{elsewhere}.gone" becomes the other file's path followed by ".gone".
    if (const auto at = kind.find("{elsewhere}"); at != std::string::npos) {
        kind.replace(at, std::strlen("{elsewhere}"), elsewhere.string());
    }
    EXPECT_EQ(store->takeNotices(),
              std::vector<std::string>{"The history file was " + kind + ", not a file: it was moved aside as " +
                                       aside.filename().string() + " and a new one was begun."});
    // Compared inside EXPECT_TRUE so that a failure does not print two whole databases.
    EXPECT_TRUE(contentOf(elsewhere) == elsewhereBefore) << "a link was followed";
    // symlink_status does not follow links, so a link to a regular file would not pass for the new
    // history.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
}

INSTANTIATE_TEST_SUITE_P(
    Each, NoFileInTheHistorysPlace,
    ::testing::Values(InTheWay{"Folder",
                               [](const fs::path& file, const fs::path&) {
                                   fs::create_directory(file);
                                   // With something inside, the folder could not be cleared away
                                   // by a plain remove.
                                   writeFile(file / "something", "kept");
                                   return true;
                               },
                               "a folder", isFolder},
                      InTheWay{"NamedPipe",
                               [](const fs::path& file, const fs::path&) { return ::mkfifo(file.c_str(), 0600) == 0; },
                               "a named pipe", isPipe},
                      InTheWay{"LinkToAnotherHistory",
                               [](const fs::path& file, const fs::path& elsewhere) {
                                   fs::create_symlink(elsewhere, file);
                                   return true;
                               },
                               "a symbolic link to {elsewhere}", isLink},
                      InTheWay{"LinkToNothing",
                               [](const fs::path& file, const fs::path& elsewhere) {
                                   // The target does not exist. A check that follows links would
                                   // report nothing at this path, although the name is taken.
                                   fs::create_symlink(withSuffix(elsewhere, ".gone"), file);
                                   return true;
                               },
                               "a symbolic link to {elsewhere}.gone", isLink},
                      InTheWay{"Socket", [](const fs::path& file, const fs::path&) { return makeSocket(file); },
                               "a socket", isSocket}),
    [](const ::testing::TestParamInfo<InTheWay>& each) { return each.param.name; });

TEST(StoreFiles, ALogThatIsNoFileIsMovedAsideAndTheHistoryKept)
{
    TemporaryFolder folder;
    const fs::path file = folder / "history.sqlite";
    {
        const auto store = HistoryStore::openOwn(file, now);
        store->apply(testing::wholeSession(newUuid(), now, 2));
    }
    // The store above is closed first: SQLite removes its log when the last connection closes,
    // which leaves the name free for this folder.
    fs::create_directory(withSuffix(file, "-wal"));
    const auto store = HistoryStore::openOwn(file, now);
    // The session recorded before is still there: only the companion was moved, not the history
    // itself.
    EXPECT_EQ(store->sessions().size(), 1u);
    EXPECT_EQ(store->takeNotices(),
              std::vector<std::string>{"The history file's companion history.sqlite-wal was a folder, not a file: it "
                                       "was moved aside as history.sqlite-wal.broken-" +
                                       isoDate(toLocal(now)) + "."});
}

TEST(StoreFiles, AHistoryInAFolderReachedThroughALinkIsRecorded)
{
    TemporaryFolder folder;
    fs::create_directory(folder / "disk");
    // Here the link is a folder on the way to the file and not the file's own name. It is to be
    // followed, where a link in the file's place is moved aside.
    fs::create_directory_symlink(folder / "disk", folder / "home");
    const fs::path file = folder / "home" / "Quorbel" / "history.sqlite";
    {
        const auto store = HistoryStore::openOwn(file, now);
        store->apply(testing::wholeSession(newUuid(), now, 2));
    }
    EXPECT_TRUE(fs::is_regular_file(folder / "disk" / "Quorbel" / "history.sqlite"));
    // Opened again by the path through the link, it finds the session recorded before.
    EXPECT_EQ(HistoryStore::openOwn(file, now)->sessions().size(), 1u);
}

TEST(StoreFiles, AHistoryOpenToOtherUsersIsMadeTheOwnersAloneWithItsLogAndFolder)
{
    TemporaryFolder folder;
    const fs::path own = folder / "Quorbel";
    const fs::path file = own / "history.sqlite";
    fs::create_directory(own);
    ::chmod(own.c_str(), 0755);
    // The modes are set with chmod because those given at creation depend on the umask of whoever
    // runs the test.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        writeFile(withSuffix(file, suffix), "");
        ::chmod(withSuffix(file, suffix).c_str(), 0644);
    }
    const auto store = HistoryStore::openOwn(file, now);
    store->apply(testing::wholeSession(newUuid(), now, 2));
    // Checked while the store is still open, since SQLite may remove the log and the shared memory
    // file on closing.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        EXPECT_EQ(modeOf(withSuffix(file, suffix)), 0600) << suffix;
    }
    EXPECT_EQ(modeOf(own), 0700);
    // Narrowing the modes is done without a word; only a failure to do so is told, as the next
    // test shows.
    EXPECT_TRUE(store->takeNotices().empty());
}

TEST(StoreFiles, AHistoryThatCannotBeMadeTheOwnersAloneIsToldOfOnce)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root, to give the history's file to another user";
    }
    // The history's folder and file are another user's, the file open to all: that user can record into it but not
    // change its mode.
    TemporaryFolder folder;
    const fs::path own = folder / "Quorbel";
    const fs::path file = own / "history.sqlite";
    constexpr uid_t recorder = 65534;
    fs::create_directory(own);
    ASSERT_EQ(::chown(own.c_str(), recorder, recorder), 0);
    ::chmod(own.c_str(), 0700);
    writeFile(file, "");
    // The file goes to a third user, 65533, while the folder belongs to the recorder, 65534. The
    // recorder can thus create files beside the history and write to it through mode 0666, but
    // only a file's owner or root may change its mode.
    ASSERT_EQ(::chown(file.c_str(), recorder - 1, recorder - 1), 0);
    ::chmod(file.c_str(), 0666);
    // Two runs meet the same refusal, so that a notice repeated for each would show up as a second
    // entry below.
    for (int run = 0; run < 2; ++run) {
        ChildProcess probe({QUORBEL_HISTORY_PROBE, "record-as", file.string(), std::to_string(recorder)}, {});
        ASSERT_EQ(probe.readLine(30s), "recorded");
    }
    // Opened as root, which may change the mode. The "Operation not permitted" expected below
    // therefore comes from the runs before, whose notice was kept until someone took it.
    const auto store = HistoryStore::openOwn(file, now);
    EXPECT_EQ(store->sessions().size(), 2u);
    EXPECT_EQ(store->takeNotices(),
              std::vector<std::string>{"The history file " + file.string() +
                                       " is open to other users (mode 0666), and Quorbel could not make it the "
                                       "user's alone: Operation not permitted."});
}

} // namespace
} // namespace quorbel::history
