#pragma once

#include "school/ConnectionTarget.h"
#include "school/SchoolReader.h"
#include "school/Wakeup.h"
#include "school/module/SchoolReaderModule.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorbel::school {

// The teacher's reading of the school's module (SchoolReaderModule.h): the setting read at each listing of the
// classes, a SchoolReader over the connection it names (with the changes a test asks for), and every failure, of
// the setting, of the server or a wait broken off, given back as a ReadingFailure. A class's sessions are read on a
// second connection while its askings are read on the first, so that the server works on both at once.
class SchoolReading final : public ISchoolReading {
public:
    explicit SchoolReading(SchoolReadingRequest request);

    bool classes(std::vector<SchoolClass>& classes, ReadingFailure& failure) override;
    bool readClass(const ClassQuery& query, std::vector<ServerSession>& sessions, std::vector<ServerAttempt>& attempts,
                   ReadingFailure& failure) override;
    bool questionsOf(const std::string& uuid, std::vector<history::QuestionRecord>& questions,
                     ReadingFailure& failure) override;
    std::string host() const override { return target_ ? target_->host : std::string(); }
    void breakOff() override { interrupt_.signal(); }

    // The connection the setting names for a teacher, with the request's changes.
    static ConnectionTarget teacherTarget(const SchoolSetting& setting, const ConnectionChanges& changes);

private:
    template <typename Read>
    bool guarded(ReadingFailure& failure, Read read);
    SchoolReader& reader();

    SchoolReadingRequest request_;
    Wakeup interrupt_;
    std::optional<ConnectionTarget> target_;
    std::unique_ptr<SchoolReader> reader_;
    std::unique_ptr<SchoolReader> sessionsReader_;
};

} // namespace quorbel::school
