#pragma once

#include <optional>
#include <string>

namespace quorbel {

// A sheet as a printer takes it, in hundredths of a millimetre, with the margins it cannot print on.
struct Paper {
    std::string media; // the print system's name for it ("iso_a4_210x297mm"); passed back with the job
    int width = 0;
    int length = 0;
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// A printer's queue as the print system describes it.
struct PrintQueue {
    std::string name;
    bool acceptingJobs = true;
    std::string stateMessage;   // the queue's own word on its state, such as why it refuses jobs; may be empty
    std::optional<Paper> paper; // the paper it prints on by default, when it says
};

} // namespace quorbel
