/*
 * Puts the module's loading in front of the reading it makes: classes(), readClass() and
 * questionsOf() first go through loaded(), which gives the module's reading or fills in the
 * failure. The mutex is not held while the module loads or a reading waits on the server, so
 * breakOff() can come in at either time.
 */
#include "school/module/LoadedSchoolReading.h"

#include "school/module/ModuleLoading.h"

#include <exception>

namespace quorbel::school {

LoadedSchoolReading::LoadedSchoolReading(std::vector<std::filesystem::path> modulePaths, SchoolReadingRequest request)
    : modulePaths_(std::move(modulePaths)), request_(std::move(request))
{
}

// The reading made by the module goes; the module's code stays loaded.
LoadedSchoolReading::~LoadedSchoolReading() = default;

ISchoolReading* LoadedSchoolReading::loaded(ReadingFailure& failure)
{
    std::call_once(loading_, [this] {
        {
            const std::lock_guard lock(mutex_);
            // Returning normally uses up the once_flag, so no later call loads the module either.
            if (brokenOff_) {
                return;
            }
        }
        std::string why;
        const auto make = loadModuleFunction<MakeSchoolReading>(modulePaths_, makeSchoolReadingSymbol,
                                                                "Quorbel's school reader", why);
        std::unique_ptr<ISchoolReading> made;
        if (make != nullptr) {
            try {
                made.reset(make(request_, &why));
            } catch (const std::exception& failed) {
                why = failed.what();
            }
        }
        const std::lock_guard lock(mutex_);
        // breakOff() came during the loading and found no reading_ to tell, so the new one is told
        // before it is handed out.
        if (made && brokenOff_) {
            made->breakOff();
        }
        reading_ = std::move(made);
        failure_ = why.empty() && !reading_ ? "Quorbel's school reader made no reading" : why;
    });
    const std::lock_guard lock(mutex_);
    if (reading_) {
        return reading_.get();
    }
    // Being broken off outranks a loading failure: with both, the cause is Interrupted and
    // failure_ is not passed on.
    failure = brokenOff_ ? ReadingFailure{ReadingFailure::Cause::Interrupted, FailureKind::Other, {}}
                         : ReadingFailure{ReadingFailure::Cause::Server, FailureKind::Other, failure_};
    return nullptr;
}

bool LoadedSchoolReading::classes(std::vector<SchoolClass>& classes, ReadingFailure& failure)
{
    ISchoolReading* const reading = loaded(failure);
    return reading != nullptr && reading->classes(classes, failure);
}

bool LoadedSchoolReading::readClass(const ClassQuery& query, std::vector<ServerSession>& sessions,
                                    std::vector<ServerAttempt>& attempts, ReadingFailure& failure)
{
    ISchoolReading* const reading = loaded(failure);
    return reading != nullptr && reading->readClass(query, sessions, attempts, failure);
}

bool LoadedSchoolReading::questionsOf(const std::string& uuid, std::vector<history::QuestionRecord>& questions,
                                      ReadingFailure& failure)
{
    ISchoolReading* const reading = loaded(failure);
    return reading != nullptr && reading->questionsOf(uuid, questions, failure);
}

std::string LoadedSchoolReading::host() const
{
    const std::lock_guard lock(mutex_);
    // Does not load the module: until a reading has been made, the name is empty.
    return reading_ ? reading_->host() : std::string();
}

void LoadedSchoolReading::breakOff()
{
    const std::lock_guard lock(mutex_);
    // Flag and pointer are handled under one lock: a reading already stored is told here, one
    // stored later is told in loaded().
    brokenOff_ = true;
    if (reading_) {
        reading_->breakOff();
    }
}

} // namespace quorbel::school
