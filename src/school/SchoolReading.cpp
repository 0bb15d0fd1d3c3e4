/*
 * Runs a teacher's readings of the school's server and turns what they throw into a ReadingFailure
 * and false. Listing the classes comes first: it reads the setting file and makes two readers on
 * one target, which readClass then uses side by side, while questionsOf uses the first alone. Both
 * readers share one interrupt, so a single signal is meant for the waits of either.
 */
#include "school/SchoolReading.h"

#include "school/SchoolFailure.h"
#include "school/SchoolSetting.h"

#include <exception>
#include <new>
#include <thread>

namespace quorbel::school {

namespace {

// A setting that cannot be used, and why.
struct SettingRefused {
    std::string why;
};

// Runs `aside` on a thread of its own while `here` runs on this one, and throws what either threw once both ended.
template <typename Here, typename Aside>
void alongside(Here here, Aside aside)
{
    std::exception_ptr failed;
    std::thread other([&] {
        // An exception that left the thread's function would end the program, so it is carried
        // over to the calling thread instead.
        try {
            aside();
        } catch (...) {
            failed = std::current_exception();
        }
    });
    try {
        here();
    } catch (...) {
        // Destroying a std::thread unjoined would end the program, and aside still uses the
        // caller's variables. The failure of here is the one thrown; one from aside is then
        // dropped.
        other.join();
        throw;
    }
    other.join();
    if (failed) {
        std::rethrow_exception(failed);
    }
}

} // namespace

SchoolReading::SchoolReading(SchoolReadingRequest request) : request_(std::move(request))
{
}

ConnectionTarget SchoolReading::teacherTarget(const SchoolSetting& setting, const ConnectionChanges& changes)
{
    ConnectionTarget target = targetOf(setting);
    // A class's school year is some 250,000 askings: more than a pupil's batch may take.
    target.statementTimeout = std::chrono::seconds(20);
    if (changes.user) {
        target.user = changes.user;
    }
    if (changes.passwordFile) {
        target.passwordFile = changes.passwordFile;
    }
    target.port = changes.port.value_or(target.port);
    target.caCertificate = changes.caCertificate.value_or(target.caCertificate);
    target.connectTimeout = changes.connectTimeout.value_or(target.connectTimeout);
    return target;
}

// Success leaves failure untouched. The order of the handlers matters: bad_alloc is a
// std::exception and would otherwise get the general wording.
template <typename Read>
bool SchoolReading::guarded(ReadingFailure& failure, Read read)
{
    try {
        read();
        return true;
    } catch (const Interrupted&) {
        failure = {ReadingFailure::Cause::Interrupted, FailureKind::Other, {}};
    } catch (const SettingRefused& refused) {
        failure = {ReadingFailure::Cause::Setting, FailureKind::Other, refused.why};
    } catch (const SchoolError& refused) {
        failure = {ReadingFailure::Cause::Server, refused.kind(), refused.detail()};
    } catch (const std::bad_alloc&) {
        failure = {ReadingFailure::Cause::Server, FailureKind::Other, "there is not enough memory for the class"};
    } catch (const std::exception& other) {
        failure = {ReadingFailure::Cause::Server, FailureKind::Other, other.what()};
    }
    return false;
}

SchoolReader& SchoolReading::reader()
{
    // No listing of the classes has got as far as making the readers; guarded reports this as a
    // server failure.
    if (!reader_) {
        throw SchoolError(FailureKind::Unreachable, "not connected");
    }
    return *reader_;
}

bool SchoolReading::classes(std::vector<SchoolClass>& classes, ReadingFailure& failure)
{
    return guarded(failure, [&] {
        const std::optional<SchoolSettingRead> read = SchoolSettingFile(request_.settingFile).read();
        if (!read) {
            throw SettingRefused{"there is no such file"};
        }
        if (!read->setting) {
            throw SettingRefused{read->refusal};
        }
        // Reached only with a usable setting, so a refused one leaves the earlier target and
        // readers in place.
        target_ = teacherTarget(*read->setting, request_.changes);
        auto first = std::make_unique<SchoolReader>(*target_, request_.mostSessions, &interrupt_);
        auto second = std::make_unique<SchoolReader>(*target_, request_.mostSessions, &interrupt_);
        // Moved in only once both exist, so whenever reader_ is set, sessionsReader_ is too.
        reader_ = std::move(first);
        sessionsReader_ = std::move(second);
        // The second connection is made while the classes are listed on the first.
        alongside([&] { classes = reader_->classes(); }, [&] { sessionsReader_->connect(); });
    });
}

bool SchoolReading::readClass(const ClassQuery& query, std::vector<ServerSession>& sessions,
                              std::vector<ServerAttempt>& attempts, ReadingFailure& failure)
{
    return guarded(failure, [&] {
        // Asked first: it throws when there are no readers yet, before a null sessionsReader_
        // could be used.
        SchoolReader& askings = reader();
        SchoolReader& list = *sessionsReader_; // made with the first
        // Each side fills its own vector through its own reader. When one fails, the other's
        // vector may already hold new rows although the result is false.
        alongside([&] { attempts = askings.attempts(query); }, [&] { sessions = list.sessions(query); });
    });
}

bool SchoolReading::questionsOf(const std::string& uuid, std::vector<history::QuestionRecord>& questions,
                                ReadingFailure& failure)
{
    return guarded(failure, [&] { questions = reader().questionsOf(uuid); });
}

} // namespace quorbel::school
