#pragma once

#include "school/ConnectionTarget.h"
#include "school/SchoolFailure.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct pg_conn;
struct pg_result;

namespace quorbel::school {

class Wakeup;

// A value bound to a statement's $n, in PostgreSQL's text form; none is NULL.
using Parameter = std::optional<std::string>;

// How a statement's rows come back: as PostgreSQL's texts, or in its binary form (integers big-endian, a boolean a
// byte), which is a third of the size for rows of small integers and needs no parsing.
enum class ResultForm { Text, Binary };

// The rows a statement gave; rows and columns from 0. The readers of texts read a result in text form, `binary` one in
// binary form.
class QueryResult {
public:
    explicit QueryResult(pg_result* result);
    ~QueryResult();
    QueryResult(QueryResult&&) noexcept;
    QueryResult& operator=(QueryResult&&) noexcept;

    int rows() const;
    bool isNull(int row, int column) const;
    std::string text(int row, int column) const;
    std::int64_t integer(int row, int column) const;
    std::int32_t integer32(int row, int column) const;
    std::optional<std::int64_t> optionalInteger(int row, int column) const;
    bool boolean(int row, int column) const;
    // An array of integers or booleans ("{1,2,NULL}", "{t,f}"), NULLs as nothing.
    std::vector<std::optional<std::int64_t>> integers(int row, int column) const;
    std::vector<bool> booleans(int row, int column) const;
    // A value of a binary result: a smallint, integer or bigint, or a boolean (0 or 1).
    std::int64_t binary(int row, int column) const;

private:
    pg_result* result_;
};

// One connection to the school's server through libpq, always over TLS with the server's certificate checked against
// the school's certificate authority and its name (sslmode verify-full), every statement with bound parameters, every
// wait bounded: the connection by the target's connectTimeout, each statement by its statementTimeout on the server
// and a little longer on this side. Failures throw SchoolError with their kind; a wait broken off by the interrupt
// throws Interrupted. After a failure of the connection itself (`broken()`), a new one is needed.
class ServerConnection {
public:
    static std::unique_ptr<ServerConnection> open(const ConnectionTarget& target, const Wakeup* interrupt = nullptr);

    // An administrator's connection, from the libpq URI or "key=value" string they gave, which libpq reads. It may
    // not hold a password; when the server asks for one and libpq finds none (~/.pgpass, PGPASSFILE, a service
    // file), `askPassword` is asked (a prompt on the terminal) and the connection tried once more. A connection over
    // TCP is TLS with verify-full whatever the string says; one over the server's Unix socket is local.
    static std::unique_ptr<ServerConnection>
    openAdministration(const std::string& address, const std::function<std::optional<std::string>()>& askPassword,
                       std::chrono::milliseconds statementTimeout);

    ~ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    QueryResult run(std::string_view sql, const std::vector<Parameter>& parameters = {},
                    ResultForm form = ResultForm::Text);
    // Several statements without parameters in one go: the program's own schema.
    void runScript(std::string_view sql);
    // COPY ... FROM STDIN, with the data in chunks from `next` until it gives false.
    void copyIn(std::string_view copyStatement, const std::function<bool(std::string& chunk)>& next);

    // For the statements that take no parameters (CREATE ROLE, GRANT): a name as an identifier, a text as a literal,
    // both quoted by libpq for this connection; a password as the SCRAM verifier the server keeps, so that the
    // password itself never reaches the server or its log.
    std::string quotedIdentifier(std::string_view name) const;
    std::string quotedLiteral(std::string_view text) const;
    std::string passwordVerifier(const std::string& role, const std::string& password) const;

    // No wait beyond this moment, whatever the statement's own bound (none: the statement's bound alone).
    void holdTo(std::optional<std::chrono::steady_clock::time_point> deadline) { holdTo_ = deadline; }

    // The role the server knows this connection as.
    std::string user() const;
    bool broken() const { return broken_; }
    bool usesTls() const;

private:
    ServerConnection(pg_conn* connection, std::chrono::milliseconds statementTimeout, const Wakeup* interrupt);
    static std::unique_ptr<ServerConnection> connect(const std::vector<std::pair<std::string, std::string>>& keywords,
                                                     bool expandDatabase, std::chrono::milliseconds timeout,
                                                     std::chrono::milliseconds statementTimeout,
                                                     const Wakeup* interrupt, bool* passwordWanted);
    using Deadline = std::optional<std::chrono::steady_clock::time_point>;
    Deadline statementDeadline() const;
    void send(const std::function<int()>& start, Deadline deadline);
    void flush(Deadline deadline);
    pg_result* nextResult(Deadline deadline);
    QueryResult finish(Deadline deadline);
    [[noreturn]] void failConnection(const std::string& what);

    pg_conn* connection_;
    std::chrono::milliseconds statementTimeout_;
    const Wakeup* interrupt_;
    bool broken_ = false;
    std::optional<std::chrono::steady_clock::time_point> holdTo_;
};

// BEGIN at once; COMMIT by commit(), else ROLLBACK when it goes (unless the connection broke).
class ServerTransaction {
public:
    explicit ServerTransaction(ServerConnection& connection);
    ~ServerTransaction();
    ServerTransaction(const ServerTransaction&) = delete;
    ServerTransaction& operator=(const ServerTransaction&) = delete;
    void commit();

private:
    ServerConnection& connection_;
    bool open_ = true;
};

} // namespace quorbel::school
