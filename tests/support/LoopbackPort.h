#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quorbel::testing {

// A port of the loopback interface, held for the test's time, at which no server answers.
class LoopbackPort {
public:
    ~LoopbackPort() { ::close(socket_); }
    LoopbackPort(const LoopbackPort&) = delete;
    LoopbackPort& operator=(const LoopbackPort&) = delete;

    int port() const { return port_; }

protected:
    explicit LoopbackPort(bool listening) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        if (listening) {
            ::listen(socket_, 16);
        }
        socklen_t length = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }

private:
    int socket_;
    int port_ = 0;
};

// Bound and never listened on: a connection is refused at once, as where nothing runs.
class ClosedPort final : public LoopbackPort {
public:
    ClosedPort() : LoopbackPort(false) {}
};

// Listening and never accepting: the system completes each connection, and nothing ever answers on it.
class SilentServer final : public LoopbackPort {
public:
    SilentServer() : LoopbackPort(true) {}
};

} // namespace quorbel::testing
