/*
 * Checks how the text of a school setting becomes a host, port, database, class and CA
 * certificate, and how bad text is turned down with a reason. readSchoolSetting takes the text
 * alone, so most cases pass strings, and its result holds either a setting or a refusal, with
 * notes beside it. The refusals run as one table through a single parameterised test.
 * SchoolSettingFile adds what only a real file can show: whether it exists, its mode, its kind and
 * its size, with the path put before the refusal.
 */
#include "school/SchoolSetting.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace quorbel::school {
namespace {

using quorbel::testing::TemporaryFolder;
using quorbel::testing::writeFile;

constexpr const char* complete = "host = db.school.example\n"
                                 "port = 6432\n"
                                 "database = quorbel\n"
                                 "class = 4b Maths\n"
                                 "ca_certificate = /etc/quorbel/school-ca.crt\n";

TEST(ReadSchoolSetting, ReadsEveryKey)
{
    const SchoolSettingRead read = readSchoolSetting(complete);
    ASSERT_TRUE(read.setting) << read.refusal;
    EXPECT_EQ(*read.setting,
              (SchoolSetting{"db.school.example", 6432, "quorbel", "4b Maths", "/etc/quorbel/school-ca.crt"}));
    EXPECT_TRUE(read.notes.empty());
}

TEST(ReadSchoolSetting, PortDefaultsAndCommentsBlankLinesAndSpacesArePassedOver)
{
    // The lines end in \r\n and the host has spaces on both sides, so a stray \r or space left in
    // a value would break the comparison. No port is given, hence 5432. sslmode is accepted at
    // this one value but fills no field.
    const SchoolSettingRead read = readSchoolSetting("# The school's server\r\n\r\n  host=10.1.2.3  \r\n"
                                                     "database=q\r\nclass=A\r\nca_certificate=/c.crt\r\n"
                                                     "sslmode = verify-full\r\n");
    ASSERT_TRUE(read.setting) << read.refusal;
    EXPECT_EQ(*read.setting, (SchoolSetting{"10.1.2.3", 5432, "q", "A", "/c.crt"}));
}

TEST(ReadSchoolSetting, UnknownKeysArePassedOverWithANote)
{
    const SchoolSettingRead read = readSchoolSetting(std::string(complete) + "colour = blue\nretries=3\n");
    ASSERT_TRUE(read.setting) << read.refusal;
    ASSERT_EQ(read.notes.size(), 2u);
    EXPECT_EQ(read.notes[0], "line 6: \"colour\" is no setting of Quorbel's, and was passed over");
    EXPECT_NE(read.notes[1].find("line 7: \"retries\""), std::string::npos);
}

// One row of the table. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores.
struct Refusal {
    const char* name;
    std::string text;
    const char* because; // a part of the refusal
};

class RefusedSetting : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedSetting, IsRefusedWithItsReason)
{
    const SchoolSettingRead read = readSchoolSetting(GetParam().text);
    EXPECT_FALSE(read.setting);
    // An empty reason would be found in any refusal, so a row must give some text here.
    EXPECT_NE(read.refusal.find(GetParam().because), std::string::npos) << read.refusal;
}

const std::string base = "database = quorbel\nclass = 4b\nca_certificate = /etc/quorbel/ca.crt\n";

// The limits are tried one step outside: ports 0 and 65536 around 1 to 65535, 101 characters for a
// class of at most 100, 64 for a database of at most 63. libpq itself would take a comma as a list
// of hosts and a leading slash as a socket folder, but here a host must be one name or address.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedSetting,
    ::testing::Values(
        Refusal{"NoHost", base, "host is missing"},
        Refusal{"NoDatabase", "host = h\nclass = c\nca_certificate = /c\n", "database is missing"},
        Refusal{"NoClass", "host = h\ndatabase = d\nca_certificate = /c\n", "class is missing"},
        Refusal{"NoCertificateAuthority", "host = h\ndatabase = d\nclass = c\n", "ca_certificate is missing"},
        Refusal{"EmptyHost", "host =\n" + base, "line 1: the host must be"},
        Refusal{"HostList", "host = a,b\n" + base, "is not a host name"},
        Refusal{"SocketFolder", "host = /var/run/postgresql\n" + base, "is not a host name"},
        Refusal{"HostWithSpace", "host = db school\n" + base, "is not a host name"},
        Refusal{"HostBeginningWithHyphen", "host = -oProxyCommand\n" + base, "is not a host name"},
        Refusal{"PortZero", "host = h\nport = 0\n" + base, "line 2: the port \"0\" is not a number from 1 to 65535"},
        Refusal{"PortTooLarge", "host = h\nport = 65536\n" + base, "not a number from 1 to 65535"},
        Refusal{"PortNotANumber", "host = h\nport = 54x\n" + base, "not a number from 1 to 65535"},
        Refusal{"PortNegative", "host = h\nport = -1\n" + base, "not a number from 1 to 65535"},
        Refusal{"RelativeCertificate", "host = h\ndatabase = d\nclass = c\nca_certificate = ca.crt\n", "absolute path"},
        Refusal{"ClassTooLong", "host = h\ndatabase = d\nca_certificate = /c\nclass = " + std::string(101, 'x') + "\n",
                "the class must be 1 to 100 characters"},
        Refusal{"DatabaseTooLong",
                "host = h\nclass = c\nca_certificate = /c\ndatabase = " + std::string(64, 'd') + "\n",
                "the database must be 1 to 63 characters"},
        Refusal{"ControlCharacter", "host = h\ndatabase = d\nca_certificate = /c\nclass = a\tb\n",
                "holds a control character"},
        Refusal{"Password", "host = h\npassword = secret\n" + base, "line 2: the setting must hold no password"},
        Refusal{"PasswordFile", "host = h\npassfile = /tmp/p\n" + base, "must hold no password"},
        Refusal{"WeakerTls", "host = h\nsslmode = require\n" + base, "sslmode can only be verify-full"},
        Refusal{"NoTls", "host = h\nsslmode = disable\n" + base, "sslmode can only be verify-full"},
        Refusal{"GivenTwice", "host = h\nhost = evil.example\n" + base,
                "line 2: host is given twice (first on line 1)"},
        Refusal{"NotKeyValue", "host = h\njust words\n" + base, "line 2: \"just words\" is not of the form"}),
    [](const ::testing::TestParamInfo<Refusal>& row) { return std::string(row.param.name); });

TEST(SchoolSettingFile, NoFileIsNoSchool)
{
    TemporaryFolder folder;
    // A missing file gives an empty result, unlike a refused file, which gives a result without a
    // setting.
    EXPECT_FALSE(SchoolSettingFile(folder / "school.conf").read());
}

TEST(SchoolSettingFile, ReadsTheFileAndNamesItInARefusal)
{
    TemporaryFolder folder;
    // The mode is set explicitly below because the umask decides a new file's mode: with 0002 it
    // would be 0664, which is refused.
    writeFile(folder / "school.conf", complete);
    ::chmod((folder / "school.conf").c_str(), 0644);
    const auto read = SchoolSettingFile(folder / "school.conf").read();
    ASSERT_TRUE(read && read->setting) << (read ? read->refusal : "no file");
    EXPECT_EQ(read->setting->className, "4b Maths");

    // Database, class and certificate are all missing here, yet the exact comparison expects just
    // the first of them, after the file's path.
    writeFile(folder / "school.conf", "host = h\n");
    const auto refused = SchoolSettingFile(folder / "school.conf").read();
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->setting);
    EXPECT_EQ(refused->refusal, (folder / "school.conf").string() + ": database is missing");
}

TEST(SchoolSettingFile, AFileOthersMayChangeIsRefused)
{
    TemporaryFolder folder;
    writeFile(folder / "school.conf", complete);
    // Writable by group and others, by the group alone, and by others alone. The content is
    // complete, so the mode is the one reason to refuse.
    for (const mode_t mode : {mode_t{0666}, mode_t{0664}, mode_t{0646}}) {
        ::chmod((folder / "school.conf").c_str(), mode);
        const auto read = SchoolSettingFile(folder / "school.conf").read();
        ASSERT_TRUE(read);
        EXPECT_FALSE(read->setting) << std::oct << mode;
        EXPECT_NE(read->refusal.find("others than the administrator may change it"), std::string::npos);
    }
}

TEST(SchoolSettingFile, AFolderOrALargeFileIsRefused)
{
    TemporaryFolder folder;
    const auto folderRead = SchoolSettingFile(folder.path()).read();
    ASSERT_TRUE(folderRead);
    EXPECT_NE(folderRead->refusal.find("it is not a file"), std::string::npos);

    // The filling alone is as long as the limit, so the text before it takes the file over. It
    // begins on a new line and reads as a comment, which leaves the size as the reason for the
    // refusal.
    writeFile(folder / "school.conf", std::string(complete) + std::string(SchoolSettingFile::largestFile, '#'));
    ::chmod((folder / "school.conf").c_str(), 0644);
    const auto large = SchoolSettingFile(folder / "school.conf").read();
    ASSERT_TRUE(large);
    EXPECT_FALSE(large->setting);
    EXPECT_NE(large->refusal.find("larger than 64 KiB"), std::string::npos);
}

} // namespace
} // namespace quorbel::school
