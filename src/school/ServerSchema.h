#pragma once

namespace quorbel::school {

class ServerConnection;

// The server's layout, by version (the rows of quorbel.schema_version): 1 is classes, pupils and teachers by class,
// sessions and their questions, the roles' rights and the row-level security policies; 2 puts whether a question
// was passed into the index of the questions by fact, so that a class's askings are read through it alone; 3 their
// session's number, by which the askings are matched to their sessions.
inline constexpr int currentServerSchemaVersion = 3;

// The two group roles every pupil's and every teacher's login role is made a member of. They are the server's, not
// the database's: one server's Quorbel databases share them.
inline constexpr const char* pupilsRole = "quorbel_pupils";
inline constexpr const char* teachersRole = "quorbel_teachers";

// Makes the group roles if they are missing and brings the schema up to the current version, each version's step in
// a transaction of its own; run again, it changes nothing. The connection is an administrator's: the database's
// owner, with the right to make roles. A schema of a later version is refused and left as it is. Throws SchoolError.
void setUpServer(ServerConnection& administrator);

// Brings the schema up to `version` only: for testing a migration from an earlier one.
void setUpServerTo(ServerConnection& administrator, int version);

// The schema's version on the server, 0 when there is none. Pupils and teachers may read it too.
int serverSchemaVersion(ServerConnection& connection);

} // namespace quorbel::school
