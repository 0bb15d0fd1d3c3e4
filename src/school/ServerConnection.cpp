/*
 * Runs statements over one libpq connection in non-blocking mode, doing the waiting in a poll loop
 * that also watches a deadline and an interrupt. Both ways of opening build a list of keywords and
 * share one connecting routine, which turns the step a failure happened at into a kind of failure.
 * A statement is then queued, flushed and its results read to the end, because libpq takes no new
 * command before that; the last result goes to the caller in an object that owns it. A wait given
 * up half-way leaves the exchange with the server out of step, so it marks the connection broken,
 * and sending is refused from then on. Transactions are a thin layer over the same calls.
 */
#include "school/ServerConnection.h"

#include "school/Wakeup.h"

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <regex>
#include <utility>

namespace quorbel::school {

namespace {

using Clock = std::chrono::steady_clock;

// How far a connection got: a failure is told by the furthest step any of the server's addresses reached.
int stepOf(ConnStatusType status)
{
    switch (status) {
    case CONNECTION_SSL_STARTUP:
        return 2;
    case CONNECTION_AWAITING_RESPONSE:
    case CONNECTION_AUTH_OK:
    case CONNECTION_SETENV:
    case CONNECTION_CHECK_WRITABLE:
    case CONNECTION_CONSUME:
    case CONNECTION_CHECK_TARGET:
    case CONNECTION_CHECK_STANDBY:
        return 3;
    default:
        // CONNECTION_BAD lands here too. As the caller keeps the largest step seen, a failed
        // address never lowers what an earlier one reached.
        return 1; // resolving, connecting, connected
    }
}

// The SQLSTATE code in a message written with PQERRORS_VERBOSE ("FATAL:  28P01: password authentication failed"):
// the code is the same in every language the server and libpq may speak.
std::string sqlStateInMessage(const std::string& message)
{
    // The two spaces before the code and the colon after it set it apart from other words of five
    // characters. Messages that libpq makes up itself, such as a refused TCP connection, carry no
    // code and give an empty string.
    static const std::regex code(R"(:  ([0-9A-Z]{5}): )");
    std::smatch match;
    return std::regex_search(message, match, code) ? match[1].str() : std::string{};
}

// Makes one line of a libpq message, which ends in a newline and may hold several lines: "a\nb\n"
// becomes "a b". All the lines are kept, not just the first.
std::string firstLines(std::string message)
{
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) {
        message.pop_back();
    }
    std::replace(message.begin(), message.end(), '\n', ' ');
    return message;
}

// Returns once the socket has something to report, and throws when the deadline passes or the
// interrupt fires. Without a deadline it waits as long as it takes. It promises no more than
// readiness: the caller must let libpq read or write and then ask again whether it is done.
void waitFor(PGconn* connection, short events, std::optional<Clock::time_point> deadline, const Wakeup* interrupt,
             const std::string& what)
{
    for (;;) {
        int timeout = -1;
        if (deadline) {
            // The time left is worked out anew on each pass, so signals and early wake-ups do not
            // lengthen the wait. Less than a whole millisecond counts as nothing left.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now()).count();
            if (left <= 0) {
                throw SchoolError(FailureKind::Unreachable, "no answer from the server in time, " + what);
            }
            // One poll lasts a minute at most, which keeps the number within an int; a longer wait
            // takes more passes. With 90,000 ms left, the first poll gets 60,000 and the next
            // about 30,000.
            timeout = static_cast<int>(std::min<long long>(left, 60'000));
        }
        // The socket is asked for on each pass, since libpq may open another one while it tries a
        // server's addresses.
        pollfd ready[2] = {{PQsocket(connection), events, 0}, {interrupt ? interrupt->descriptor() : -1, POLLIN, 0}};
        const int count = ::poll(ready, interrupt ? 2 : 1, timeout);
        // A signal (EINTR) is no failure: both revents are still zero, so the loop goes round
        // again.
        if (count < 0 && errno != EINTR) {
            throw SchoolError(FailureKind::Other, std::string("poll: ") + std::strerror(errno));
        }
        // Looked at before the socket, so that an interrupt wins when both are ready at once.
        if (interrupt && (ready[1].revents & POLLIN) != 0) {
            throw Interrupted();
        }
        // Errors and hang-ups count as ready as well, though they were not asked for: libpq then
        // meets the error itself and has the message for it.
        if (count > 0 && ready[0].revents != 0) {
            return;
        }
    }
}

// Rounds up, so that the bound given to libpq is not shorter than the one meant: 2500 ms gives 3,
// and 500 ms gives 1, raised to 2.
std::string seconds(std::chrono::milliseconds time)
{
    // libpq takes whole seconds and no fewer than 2; the whole connection is held to `time` on this side too.
    return std::to_string(std::max<long long>(2, (time.count() + 999) / 1000));
}

} // namespace

QueryResult::QueryResult(pg_result* result) : result_(result)
{
}

QueryResult::~QueryResult()
{
    if (result_ != nullptr) {
        PQclear(result_);
    }
}

// The source is left with null, so that one object alone clears the result.
QueryResult::QueryResult(QueryResult&& other) noexcept : result_(std::exchange(other.result_, nullptr))
{
}

QueryResult& QueryResult::operator=(QueryResult&& other) noexcept
{
    if (this != &other) {
        if (result_ != nullptr) {
            PQclear(result_);
        }
        result_ = std::exchange(other.result_, nullptr);
    }
    return *this;
}

int QueryResult::rows() const
{
    // A null result stands for a statement that gave nothing at all, and counts as having no rows.
    return result_ == nullptr ? 0 : PQntuples(result_);
}

bool QueryResult::isNull(int row, int column) const
{
    return PQgetisnull(result_, row, column) != 0;
}

std::string QueryResult::text(int row, int column) const
{
    // The length comes from libpq rather than from a closing zero, so bytes of zero inside a value
    // survive. A NULL reads as an empty string; isNull tells the two apart.
    return {PQgetvalue(result_, row, column), static_cast<std::size_t>(PQgetlength(result_, row, column))};
}

std::int64_t QueryResult::integer(int row, int column) const
{
    const char* value = PQgetvalue(result_, row, column);
    const char* end = value + PQgetlength(result_, row, column);
    std::int64_t number = 0;
    // The whole field must be a number: "12.5" stops at the point and is refused, as are an empty
    // field, which is what a NULL gives, and a number beyond 64 bits.
    const auto parsed = std::from_chars(value, end, number);
    if (parsed.ec != std::errc() || parsed.ptr != end) {
        throw SchoolError(FailureKind::Other, "the server gave \"" + text(row, column) + "\" where a number belongs");
    }
    return number;
}

std::int32_t QueryResult::integer32(int row, int column) const
{
    // Read at 64 bits first, so that a number too large is seen and refused instead of being cut
    // to 32 bits.
    const std::int64_t number = integer(row, column);
    if (number < INT32_MIN || number > INT32_MAX) {
        throw SchoolError(FailureKind::Other, "the server gave " + text(row, column) + ", out of range");
    }
    return static_cast<std::int32_t>(number);
}

std::optional<std::int64_t> QueryResult::optionalInteger(int row, int column) const
{
    // Asked first, because integer() would throw on the empty text of a NULL.
    if (isNull(row, column)) {
        return std::nullopt;
    }
    return integer(row, column);
}

bool QueryResult::boolean(int row, int column) const
{
    // PostgreSQL writes booleans as "t" and "f" in text form. A NULL reads as false here.
    return text(row, column) == "t";
}

// Splits a one-dimensional array in text form at its commas. A NULL column and the empty array
// "{}" both give an empty list, while a NULL among the items keeps its place as an empty optional.
std::vector<std::optional<std::int64_t>> QueryResult::integers(int row, int column) const
{
    std::vector<std::optional<std::int64_t>> values;
    if (isNull(row, column)) {
        return values;
    }
    const std::string array = text(row, column);
    if (array.size() < 2 || array.front() != '{' || array.back() != '}') {
        throw SchoolError(FailureKind::Other, "the server gave \"" + array + "\" where a list of numbers belongs");
    }
    if (array.size() == 2) {
        return values;
    }
    std::size_t start = 1;
    while (start < array.size()) {
        // The last item has no comma after it, so its end falls back to the closing brace. In
        // "{1,2,NULL}" the items begin at 1, 3 and 5; the third finds no comma and ends at 9, and
        // the next start of 10 equals the size and ends the loop.
        const std::size_t end = std::min(array.find(',', start), array.size() - 1);
        const std::string_view item(array.data() + start, end - start);
        if (item == "NULL") {
            values.emplace_back();
        } else {
            std::int64_t number = 0;
            const auto parsed = std::from_chars(item.data(), item.data() + item.size(), number);
            if (parsed.ec != std::errc() || parsed.ptr != item.data() + item.size()) {
                throw SchoolError(FailureKind::Other, "the server gave \"" + array + "\" where numbers belong");
            }
            values.emplace_back(number);
        }
        start = end + 1;
    }
    return values;
}

std::int64_t QueryResult::binary(int row, int column) const
{
    const auto* value = reinterpret_cast<const unsigned char*>(PQgetvalue(result_, row, column));
    const int length = PQgetlength(result_, row, column);
    // These are the widths of a boolean, smallint, integer and bigint. A NULL has length 0 and is
    // refused here, so a column that may hold one needs isNull first.
    if (length != 1 && length != 2 && length != 4 && length != 8) {
        throw SchoolError(FailureKind::Other,
                          "the server gave a value of " + std::to_string(length) + " bytes where a number belongs");
    }
    std::uint64_t bits = 0;
    for (int i = 0; i < length; ++i) {
        bits = (bits << 8) | value[i];
    }
    // Sign-extended from its width.
    const int unused = 64 - 8 * length;
    // Shifting up puts the value's own sign bit on top, and the signed shift down copies it into
    // the upper bits. The two bytes FF FE give 65534 in bits, are shifted by 48 both ways, and
    // come out as -2.
    return static_cast<std::int64_t>(bits << unused) >> unused;
}

std::vector<bool> QueryResult::booleans(int row, int column) const
{
    std::vector<bool> values;
    if (isNull(row, column)) {
        return values;
    }
    // Looking for the two letters is enough, as braces, commas and the capitals of NULL match
    // neither.
    for (const char c : text(row, column)) {
        if (c == 't' || c == 'f') {
            values.push_back(c == 't');
        }
    }
    return values;
}

// Takes over the libpq connection, which the destructor closes. The interrupt is only pointed to,
// so it must outlive this object.
ServerConnection::ServerConnection(pg_conn* connection, std::chrono::milliseconds statementTimeout,
                                   const Wakeup* interrupt)
    : connection_(connection), statementTimeout_(statementTimeout), interrupt_(interrupt)
{
}

ServerConnection::~ServerConnection()
{
    PQfinish(connection_);
}

// Walks libpq through its connecting steps under one deadline. With expandDatabase, the dbname
// value may itself be a whole connection string, and keywords later in the list override what it
// says. passwordWanted, when given, learns whether the attempt failed for want of a password.
std::unique_ptr<ServerConnection>
ServerConnection::connect(const std::vector<std::pair<std::string, std::string>>& keywords, bool expandDatabase,
                          std::chrono::milliseconds timeout, std::chrono::milliseconds statementTimeout,
                          const Wakeup* interrupt, bool* passwordWanted)
{
    std::vector<const char*> keys;
    std::vector<const char*> values;
    for (const auto& [key, value] : keywords) {
        keys.push_back(key.c_str());
        values.push_back(value.c_str());
    }
    // libpq finds the end of both lists by a null keyword.
    keys.push_back(nullptr);
    values.push_back(nullptr);
    // Taken before libpq starts, so that the time spent inside the starting call counts against
    // the limit too.
    const auto deadline = Clock::now() + timeout;

    PGconn* raw = PQconnectStartParams(keys.data(), values.data(), expandDatabase ? 1 : 0);
    if (raw == nullptr) {
        throw SchoolError(FailureKind::Other, "out of memory");
    }
    // Owned from here on, so each throw below also closes the libpq connection, which has to be
    // freed even when connecting failed.
    std::unique_ptr<ServerConnection> connection(new ServerConnection(raw, statementTimeout, interrupt));
    if (PQstatus(raw) == CONNECTION_BAD) {
        throw SchoolError(FailureKind::Other, firstLines(PQerrorMessage(raw)));
    }
    // The server's notices ("already exists, skipping") are for a person at psql, not for the program's output.
    PQsetNoticeProcessor(
        raw, [](void*, const char*) {}, nullptr);
    // Server errors then carry their SQLSTATE code, by which they are told apart in any language.
    PQsetErrorVerbosity(raw, PQERRORS_VERBOSE);
    int furthest = 1;
    // libpq asks that the first wait be for writing, as if PQconnectPoll had just said so.
    PostgresPollingStatusType polling = PGRES_POLLING_WRITING;
    while (polling != PGRES_POLLING_OK) {
        if (polling == PGRES_POLLING_FAILED) {
            const std::string message = firstLines(PQerrorMessage(raw));
            const std::string code = sqlStateInMessage(message);
            // A code means the server itself answered, so the code decides the kind, and
            // passwordWanted stays untouched. A wrong password found in a password file ends here
            // and does not lead to a prompt.
            if (!code.empty()) {
                throw SchoolError(kindOfSqlState(code), message, code);
            }
            if (passwordWanted != nullptr) {
                *passwordWanted = PQconnectionNeedsPassword(raw) != 0;
            }
            // Without a code, the furthest step decides: past TLS the credential is to blame,
            // during TLS the certificate or the protocol, and before it the network or the
            // address.
            if (PQconnectionNeedsPassword(raw) || furthest == 3) {
                throw SchoolError(FailureKind::WrongCredential, message);
            }
            throw SchoolError(furthest == 2 ? FailureKind::TlsRefused : FailureKind::Unreachable, message);
        }
        try {
            waitFor(raw, polling == PGRES_POLLING_READING ? POLLIN : POLLOUT, deadline, interrupt,
                    "connecting to " + std::string(PQhost(raw) ? PQhost(raw) : "?"));
        } catch (const SchoolError&) {
            // Names the limit for the whole connection in place of the single step that ran out of
            // time.
            throw SchoolError(FailureKind::Unreachable,
                              "no connection within " + std::to_string(timeout.count()) + " ms");
        }
        // Read before PQconnectPoll moves on: once that fails the status is CONNECTION_BAD, which
        // no longer tells how far the attempt got.
        furthest = std::max(furthest, stepOf(PQstatus(raw)));
        polling = PQconnectPoll(raw);
    }
    PQsetErrorVerbosity(raw, PQERRORS_DEFAULT);
    // From here on libpq queues what it cannot send at once instead of blocking, which is why
    // flush() is needed after each send.
    if (PQsetnonblocking(raw, 1) != 0) {
        throw SchoolError(FailureKind::Other, firstLines(PQerrorMessage(raw)));
    }
    return connection;
}

std::unique_ptr<ServerConnection> ServerConnection::open(const ConnectionTarget& target, const Wakeup* interrupt)
{
    // The server's limits travel as start-up options, so they hold from the first statement. A
    // transaction may sit idle for four times the statement's limit but at least a minute: 10,000
    // ms gives 60,000, and 20,000 ms gives 80,000.
    std::vector<std::pair<std::string, std::string>> keywords{
        {"host", target.host},
        {"port", std::to_string(target.port)},
        {"dbname", target.database},
        {"sslmode", "verify-full"},
        {"sslrootcert", target.caCertificate.string()},
        {"ssl_min_protocol_version", "TLSv1.2"},
        // TLS is the one encryption, checked against the school's authority; Kerberos may still be the credential.
        {"gssencmode", "disable"},
        {"connect_timeout", seconds(target.connectTimeout)},
        {"application_name", "quorbel"},
        {"client_encoding", "UTF8"},
        // A server or a network that stops answering mid-way is noticed within the bound too.
        {"keepalives", "1"},
        {"keepalives_idle", "10"},
        {"keepalives_interval", "5"},
        {"keepalives_count", "2"},
        {"tcp_user_timeout", std::to_string(std::max<long long>(2000, target.connectTimeout.count()))},
        {"options", "-c statement_timeout=" + std::to_string(target.statementTimeout.count()) + " -c lock_timeout=" +
                        std::to_string(target.statementTimeout.count()) + " -c idle_in_transaction_session_timeout=" +
                        std::to_string(std::max<long long>(60'000, 4 * target.statementTimeout.count()))},
    };
    // Left out when not given, so that libpq falls back to its own default for the user; the same
    // goes for the password file below.
    if (target.user) {
        keywords.emplace_back("user", *target.user);
    }
    if (target.passwordFile) {
        keywords.emplace_back("passfile", target.passwordFile->string());
    }
    std::error_code error;
    // Checked beforehand so that a missing authority is told as such, before any connection is
    // tried. The form with an error code returns false on a failed lookup instead of throwing.
    if (!std::filesystem::is_regular_file(target.caCertificate, error)) {
        throw SchoolError(FailureKind::TlsRefused,
                          "the school's certificate authority " + target.caCertificate.string() + " cannot be read");
    }
    // The database name is not expanded, so a name that looks like a connection string is still
    // taken as a plain name.
    return connect(keywords, false, target.connectTimeout, target.statementTimeout, interrupt, nullptr);
}

std::unique_ptr<ServerConnection>
ServerConnection::openAdministration(const std::string& address,
                                     const std::function<std::optional<std::string>()>& askPassword,
                                     std::chrono::milliseconds statementTimeout)
{
    char* failure = nullptr;
    PQconninfoOption* options = PQconninfoParse(address.c_str(), &failure);
    if (options == nullptr) {
        // Copied before the message is freed. libpq may leave it null, for instance when memory
        // runs out.
        const std::string why = failure ? firstLines(failure) : "it cannot be read";
        PQfreemem(failure);
        throw SchoolError(FailureKind::Other, "the server's address: " + why);
    }
    bool holdsPassword = false;
    // The loop notes the password and does not throw, because the options must be freed first. An
    // empty password counts as none.
    for (const PQconninfoOption* option = options; option->keyword != nullptr; ++option) {
        if (std::string_view(option->keyword) == "password" && option->val != nullptr && *option->val != '\0') {
            holdsPassword = true;
        }
    }
    PQconninfoFree(options);
    if (holdsPassword) {
        throw SchoolError(FailureKind::WrongCredential,
                          "the server's address may not hold a password, as every user of this machine can read a "
                          "command line: put it into ~/.pgpass, or leave it out to be asked for it");
    }
    // After the address, so that what the address says is overridden.
    std::vector<std::pair<std::string, std::string>> keywords{
        {"dbname", address},         {"sslmode", "verify-full"},
        {"gssencmode", "disable"},   {"application_name", "quorbel-school"},
        {"client_encoding", "UTF8"}, {"options", "-c statement_timeout=" + std::to_string(statementTimeout.count())},
    };
    const std::chrono::milliseconds timeout{30'000};
    bool passwordWanted = false;
    try {
        // The first try leaves libpq to find a credential by itself; the prompt comes only after
        // the server has asked for a password and libpq had none.
        return connect(keywords, true, timeout, statementTimeout, nullptr, &passwordWanted);
    } catch (const SchoolError&) {
        if (!passwordWanted || !askPassword) {
            throw;
        }
        std::optional<std::string> password = askPassword();
        if (!password) {
            // No password was given, so the first attempt's own error goes on to the caller.
            throw;
        }
        keywords.emplace_back("password", std::move(*password));
        // The second try passes no passwordWanted and lies outside the try block, so its failure
        // goes straight to the caller and nobody is asked twice.
        auto connection = connect(keywords, true, timeout, statementTimeout, nullptr, nullptr);
        std::fill(keywords.back().second.begin(), keywords.back().second.end(), '\0');
        return connection;
    }
}

std::optional<std::chrono::steady_clock::time_point> ServerConnection::statementDeadline() const
{
    Deadline deadline = holdTo_;
    if (statementTimeout_.count() != 0) {
        // Two seconds more than the server's own limit, so that the server normally cancels first
        // and the connection stays usable; giving up on this side would break it. A limit of 10 s
        // gives 12 s here, unless holdTo set an earlier moment. With a limit of 0, holdTo's moment
        // alone counts.
        const auto own = Clock::now() + statementTimeout_ + std::chrono::seconds(2);
        deadline = deadline ? std::min(*deadline, own) : own;
    }
    return deadline;
}

void ServerConnection::failConnection(const std::string& what)
{
    broken_ = true;
    throw SchoolError(FailureKind::Unreachable, what + ": " + firstLines(PQerrorMessage(connection_)));
}

// Starts a command by calling `start`, one of libpq's PQsend functions, which return 0 on failure,
// and then pushes out what was queued. A connection already known to be lost is refused before
// `start` is called.
void ServerConnection::send(const std::function<int()>& start, Deadline deadline)
{
    if (broken_ || PQstatus(connection_) != CONNECTION_OK) {
        failConnection("the connection to the server was lost");
    }
    if (start() == 0) {
        failConnection("sending to the server");
    }
    flush(deadline);
}

void ServerConnection::flush(Deadline deadline)
{
    try {
        for (;;) {
            // PQflush gives 0 when all is sent, 1 when some is still queued and -1 on failure.
            const int flushed = PQflush(connection_);
            if (flushed == 0) {
                return;
            }
            if (flushed < 0) {
                failConnection("sending to the server");
            }
            // Reading is watched as well: a server that is itself stuck sending would not take
            // more from us until its output is read, and both sides would wait for each other.
            waitFor(connection_, POLLIN | POLLOUT, deadline, interrupt_, "sending");
            if (PQconsumeInput(connection_) == 0) {
                failConnection("reading from the server");
            }
        }
    } catch (...) {
        // A deadline or an interrupt may have cut a message in half, so nothing more can be sent
        // on this connection.
        broken_ = true;
        throw;
    }
}

pg_result* ServerConnection::nextResult(Deadline deadline)
{
    try {
        // PQgetResult would block while the answer is incomplete, beyond reach of the deadline and
        // the interrupt, so it is called only once libpq is no longer busy.
        while (PQisBusy(connection_) != 0) {
            waitFor(connection_, POLLIN, deadline, interrupt_, "waiting for the answer");
            if (PQconsumeInput(connection_) == 0) {
                failConnection("reading from the server");
            }
        }
    } catch (...) {
        // The rest of the answer may still arrive, and the next statement would take it for its
        // own.
        broken_ = true;
        throw;
    }
    return PQgetResult(connection_);
}

// Reads results until libpq gives null. The first error is kept and thrown at the end, and
// otherwise the last result is returned. An early throw would leave results unread and block the
// next command, even where the connection itself is sound.
QueryResult ServerConnection::finish(Deadline deadline)
{
    std::optional<QueryResult> kept;
    std::optional<SchoolError> failure;
    while (pg_result* raw = nextResult(deadline)) {
        QueryResult result(raw);
        const ExecStatusType status = PQresultStatus(raw);
        if (status == PGRES_FATAL_ERROR && !failure) {
            const char* code = PQresultErrorField(raw, PG_DIAG_SQLSTATE);
            const char* message = PQresultErrorField(raw, PG_DIAG_MESSAGE_PRIMARY);
            const std::string sqlState = code ? code : "";
            // An error without a code on a dead connection came from libpq, not from the server,
            // and so means that the server is out of reach.
            failure.emplace(sqlState.empty() && PQstatus(connection_) == CONNECTION_BAD ? FailureKind::Unreachable
                                                                                        : kindOfSqlState(sqlState),
                            firstLines(message ? message : PQerrorMessage(connection_)), sqlState);
        } else if (status == PGRES_COPY_IN || status == PGRES_COPY_OUT || status == PGRES_COPY_BOTH) {
            // While a COPY is under way, PQgetResult would give this same state again and again,
            // so the loop must stop here.
            return result; // the caller goes on with the data
        } else if (status != PGRES_FATAL_ERROR) {
            kept = std::move(result);
        }
    }
    // A server that shuts a session down sends an error first. That error is thrown as it is, but
    // the connection is marked as lost all the same.
    if (PQstatus(connection_) == CONNECTION_BAD) {
        broken_ = true;
        if (!failure) {
            failConnection("the connection to the server was lost");
        }
    }
    if (failure) {
        throw *failure;
    }
    return kept ? std::move(*kept) : QueryResult(nullptr);
}

QueryResult ServerConnection::run(std::string_view sql, const std::vector<Parameter>& parameters, ResultForm form)
{
    // libpq needs a closing zero, which a string_view does not promise.
    const std::string statement(sql);
    std::vector<const char*> values;
    for (const Parameter& parameter : parameters) {
        // These point into the caller's parameters, and a null pointer is sent as NULL. No types
        // are given below, so the server infers them, or the statement states them with a cast.
        values.push_back(parameter ? parameter->c_str() : nullptr);
    }
    const Deadline deadline = statementDeadline();
    send(
        [&] {
            return PQsendQueryParams(connection_, statement.c_str(), static_cast<int>(values.size()), nullptr,
                                     values.data(), nullptr, nullptr, form == ResultForm::Binary ? 1 : 0);
        },
        deadline);
    return finish(deadline);
}

// Uses libpq's simple query call, since the one with parameters takes a single statement. One
// deadline covers the whole script, and outside an explicit transaction the server treats the
// statements as one.
void ServerConnection::runScript(std::string_view sql)
{
    const std::string script(sql);
    const Deadline deadline = statementDeadline();
    send([&] { return PQsendQuery(connection_, script.c_str()); }, deadline);
    finish(deadline);
}

void ServerConnection::copyIn(std::string_view copyStatement, const std::function<bool(std::string&)>& next)
{
    const std::string statement(copyStatement);
    send([&] { return PQsendQuery(connection_, statement.c_str()); }, std::nullopt);
    // Comes back as soon as the server is ready for the data; a statement it refuses throws here,
    // before any chunk is asked for.
    const QueryResult started = finish(std::nullopt);
    std::string chunk;
    bool failed = false;
    while (!failed && next(chunk)) {
        int put = 0;
        // 0 means that libpq's queue is full for now, so the same chunk is offered again once the
        // socket can take more.
        while ((put = PQputCopyData(connection_, chunk.data(), static_cast<int>(chunk.size()))) == 0) {
            waitFor(connection_, POLLOUT, std::nullopt, interrupt_, "copying");
        }
        failed = put < 0;
        // Flushing after each chunk keeps the queue from growing to the size of the whole data.
        flush(std::nullopt);
        chunk.clear();
    }
    int ended = 0;
    // Ending with a message makes the server fail the COPY, so that data sent in part is not kept.
    while ((ended = PQputCopyEnd(connection_, failed ? "the data could not be sent" : nullptr)) == 0) {
        waitFor(connection_, POLLOUT, std::nullopt, interrupt_, "copying");
    }
    if (ended < 0) {
        failConnection("copying to the server");
    }
    flush(std::nullopt);
    // The server's verdict on the rows, such as a broken constraint, comes only now.
    finish(std::nullopt);
}

std::string ServerConnection::quotedIdentifier(std::string_view name) const
{
    // The quotes are part of what comes back, with inner ones doubled: a"b becomes "a""b". libpq
    // reads the text by the connection's encoding, which is why a connection is needed.
    char* quoted = PQescapeIdentifier(connection_, name.data(), name.size());
    if (quoted == nullptr) {
        throw SchoolError(FailureKind::Other, firstLines(PQerrorMessage(connection_)));
    }
    std::string text(quoted);
    PQfreemem(quoted);
    return text;
}

std::string ServerConnection::quotedLiteral(std::string_view text) const
{
    char* quoted = PQescapeLiteral(connection_, text.data(), text.size());
    if (quoted == nullptr) {
        throw SchoolError(FailureKind::Other, firstLines(PQerrorMessage(connection_)));
    }
    std::string literal(quoted);
    PQfreemem(quoted);
    return literal;
}

std::string ServerConnection::passwordVerifier(const std::string& role, const std::string& password) const
{
    // With the algorithm named, libpq works this out without asking the server. The salt is
    // random, so two calls for the same password give different verifiers.
    char* verifier = PQencryptPasswordConn(connection_, password.c_str(), role.c_str(), "scram-sha-256");
    if (verifier == nullptr) {
        throw SchoolError(FailureKind::Other, firstLines(PQerrorMessage(connection_)));
    }
    std::string text(verifier);
    PQfreemem(verifier);
    return text;
}

std::string ServerConnection::user() const
{
    const char* name = PQuser(connection_);
    return name ? name : "";
}

bool ServerConnection::usesTls() const
{
    return PQsslInUse(connection_) != 0;
}

ServerTransaction::ServerTransaction(ServerConnection& connection) : connection_(connection)
{
    // If BEGIN throws, the object never came to be, its destructor does not run, and no ROLLBACK
    // is sent.
    connection_.run("BEGIN");
}

ServerTransaction::~ServerTransaction()
{
    if (open_ && !connection_.broken()) {
        try {
            // An exception must not leave a destructor, as it would end the program.
            connection_.run("ROLLBACK");
        } catch (...) {
            // The connection is given up by its owner; the server rolls back what it left.
        }
    }
}

void ServerTransaction::commit()
{
    // Cleared before COMMIT is sent, so that a COMMIT that fails is not followed by a ROLLBACK.
    open_ = false;
    connection_.run("COMMIT");
}

} // namespace quorbel::school
