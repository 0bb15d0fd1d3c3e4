// quorbel-school: the school administrator's command for the school's server.
#include "school/AdminCommand.h"

#include <termios.h>
#include <unistd.h>

#include <fcntl.h>

#include <iostream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

// From the terminal without echo; from standard input, one line, when it is no terminal (a script adding a class's
// pupils). Never from the command line or the environment, which others on the machine can read.
std::optional<std::string> askSecret(const std::string& prompt)
{
    if (::isatty(STDIN_FILENO) == 0) {
        std::string line;
        if (!std::getline(std::cin, line)) {
            return std::nullopt;
        }
        return line;
    }
    std::cerr << prompt << std::flush;
    termios saved{};
    const bool echoOff = ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (echoOff) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    const bool read = static_cast<bool>(std::getline(std::cin, line));
    if (echoOff) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    }
    std::cerr << "\n";
    if (!read) {
        return std::nullopt;
    }
    return line;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        std::cout << quorbel::school::adminUsage();
        return 0;
    }
    const auto parsed = quorbel::school::parseAdminCommand(arguments);
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        std::cerr << "quorbel-school: " << *problem << "\n\n" << quorbel::school::adminUsage();
        return 2;
    }
    return quorbel::school::runAdminCommand(std::get<quorbel::school::AdminCommand>(parsed), askSecret, std::cout,
                                            std::cerr);
}
