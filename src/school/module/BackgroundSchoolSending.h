#pragma once

#include "school/module/SchoolSenderModule.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace quorbel::school {

// The school's sending of the child's program, begun in the background: start() returns at once, and a thread of
// its own looks for the school setting's file and, only when there is one, loads the sender's module and makes the
// sending (reading the setting, the connection and the history all happen on the sender's thread). Without a
// setting, nothing is loaded and nothing is sent. Nothing of it is ever shown to the child, and the program never
// waits for it but at its end, within the sender's bound.
class BackgroundSchoolSending {
public:
    enum class State {
        NotStarted,
        Looking,   // for the setting, loading the module
        NoSetting, // the machine belongs to no school
        Sending,
        Failed, // the setting refused, or the module not loaded: failure() says why
    };

    BackgroundSchoolSending(std::vector<std::filesystem::path> modulePaths, SchoolSendingRequest request);
    // Ends the sending within its bound; a thread still loading the module is left to end by itself, and makes
    // nothing then.
    ~BackgroundSchoolSending();
    BackgroundSchoolSending(const BackgroundSchoolSending&) = delete;
    BackgroundSchoolSending& operator=(const BackgroundSchoolSending&) = delete;

    void start();

    // Tells the sending that sessions were written; before it is made, it looks at its start anyway. Any thread,
    // returns at once; the function stays safe to call once this object is gone (it does nothing then): for the
    // history writer's thread, which may outlive it.
    std::function<void()> nudger() const;

    State state() const;
    std::string failure() const;
    // True once the state is no longer NotStarted or Looking; false if it has not settled within the time.
    bool waitUntilSettled(std::chrono::milliseconds timeout) const;

private:
    struct Shared;

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

} // namespace quorbel::school
