#pragma once

#include "school/module/SchoolReaderModule.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace quorbel::school {

// The reading of the school's reader module (SchoolReaderModule.h), loaded at its first use, on the thread that
// reads: Quorbel Progress's worker, so that neither a start nor a window waits for libpq to load. The module is
// looked for at each of the given paths in turn, once; when it cannot be loaded, every reading fails (of the kind
// Other) saying so. Broken off before it is loaded, it loads nothing and every reading is Interrupted.
class LoadedSchoolReading final : public ISchoolReading {
public:
    LoadedSchoolReading(std::vector<std::filesystem::path> modulePaths, SchoolReadingRequest request);
    ~LoadedSchoolReading() override;
    LoadedSchoolReading(const LoadedSchoolReading&) = delete;
    LoadedSchoolReading& operator=(const LoadedSchoolReading&) = delete;

    bool classes(std::vector<SchoolClass>& classes, ReadingFailure& failure) override;
    bool readClass(const ClassQuery& query, std::vector<ServerSession>& sessions, std::vector<ServerAttempt>& attempts,
                   ReadingFailure& failure) override;
    bool questionsOf(const std::string& uuid, std::vector<history::QuestionRecord>& questions,
                     ReadingFailure& failure) override;
    std::string host() const override;
    void breakOff() override;

private:
    // The module's reading, or none with *failure filled in.
    ISchoolReading* loaded(ReadingFailure& failure);

    const std::vector<std::filesystem::path> modulePaths_;
    const SchoolReadingRequest request_;
    std::once_flag loading_;
    std::string failure_;
    mutable std::mutex mutex_; // over reading_ and brokenOff_, which breakOff reads from another thread
    std::unique_ptr<ISchoolReading> reading_;
    bool brokenOff_ = false;
};

} // namespace quorbel::school
