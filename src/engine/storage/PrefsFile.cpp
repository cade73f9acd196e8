/*
 * Reads and writes the preferences as rows of one SQLite table. A writer sets up the log, the
 * table and a reusable statement when it opens; a reader stops before that and can only read.
 * Errors from opening, preparing and running statements end in fail, which throws SQLite's own
 * message. The handles are owned by smart pointers, so a throw closes them.
 */
#include "engine/storage/PrefsFile.h"

#include "engine/platform/Text.h"

#include <sqlite3.h>

#include <filesystem>

namespace kf {

namespace {

// The percent sign goes first, or it would escape the other escapes again: "a?b" would become
// "a%253Fb" instead of "a%3Fb".
std::string fileAddress(const std::string& path)
{
    return "file://"
           + replaced(replaced(replaced(std::filesystem::absolute(path), "%", "%25"), "?", "%3F"), "#", "%23");
}

std::string textAt(sqlite3_stmt* row, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // Copied, since SQLite's text lasts only until the next step. A null becomes an empty string.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// SQLITE_STATIC means that the text is not copied, so the value must stay alive and unchanged
// until the statement has run.
void bindValue(sqlite3_stmt* statement, int position, const PrefValue& value)
{
    if (const int* whole = std::get_if<int>(&value))
        sqlite3_bind_int(statement, position, *whole);
    else if (const float* real = std::get_if<float>(&value))
        sqlite3_bind_double(statement, position, *real);
    else
        sqlite3_bind_text(statement, position, std::get<std::string>(value).c_str(), -1, SQLITE_STATIC);
}

} // namespace

void PrefsFile::Closer::operator()(sqlite3* database) const
{
    // This form allows for statements that are still open and puts off the actual closing until
    // they are finalized.
    sqlite3_close_v2(database);
}

void PrefsFile::Closer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

PrefsFile::PrefsFile(const std::string& path, Access access)
{
    sqlite3* opened = nullptr;
    const int flags = access == Access::Write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    std::error_code error;
    // With no log beside it, SQLite would want to create one even for reading.
    const bool immutable = access == Access::Read && !std::filesystem::exists(path + "-wal", error);
    const std::string address = fileAddress(path) + (immutable ? "?immutable=1" : "");
    // The folder is locked as a whole, so SQLite need not lock; it then also needs no shared-memory file.
    const int result = sqlite3_open_v2(address.c_str(), &opened, flags | SQLITE_OPEN_URI, "unix-none");
    // Taken over before the result is checked, since a failed open usually still yields a handle,
    // which holds the message and has to be closed.
    database.reset(opened);
    if (result != SQLITE_OK)
        fail();
    // Has to precede the first access to the log, so that SQLite keeps the log's index in its own
    // memory.
    execute("PRAGMA locking_mode=EXCLUSIVE");
    if (access == Access::Read)
        return;
    // With NORMAL, a commit to the log survives the death of the process but may be lost in a
    // power cut until a checkpoint syncs it. The value column has no type, so SQLite keeps numbers
    // and text as they were bound, and readAll can tell the kinds apart.
    execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY "
            "KEY, value)");
    replace = prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
}

PrefValues PrefsFile::readAll()
{
    PrefValues values;
    const Statement query = prepare("SELECT key, value FROM prefs");
    sqlite3_stmt* row = query.get();
    int result = 0;
    while ((result = sqlite3_step(row)) == SQLITE_ROW) {
        // Rows of other kinds, null or blob, are passed over.
        switch (sqlite3_column_type(row, 1)) {
        case SQLITE_INTEGER:
            values[textAt(row, 0)] = sqlite3_column_int(row, 1);
            break;
        case SQLITE_FLOAT:
            values[textAt(row, 0)] = float(sqlite3_column_double(row, 1));
            break;
        case SQLITE_TEXT:
            values[textAt(row, 0)] = textAt(row, 1);
            break;
        }
    }
    // Any end but DONE is an error, so a partly read set is thrown away rather than returned.
    if (result != SQLITE_DONE)
        fail();
    return values;
}

void PrefsFile::write(const PrefValues& values, const std::set<std::string, std::less<>>& keys)
{
    // Autocommit is off while a transaction is open, as after a write that failed halfway; BEGIN
    // would be refused then.
    if (!sqlite3_get_autocommit(database.get()))
        execute("ROLLBACK");
    execute("BEGIN");
    for (const std::string& key : keys) {
        // A statement that has been stepped must be reset before it takes new values.
        sqlite3_reset(replace.get());
        sqlite3_bind_text(replace.get(), 1, key.c_str(), -1, SQLITE_STATIC);
        // Each key must be in values, or at throws std::out_of_range instead of Failure.
        bindValue(replace.get(), 2, values.at(key));
        if (sqlite3_step(replace.get()) != SQLITE_DONE)
            fail();
    }
    execute("COMMIT");
}

void PrefsFile::checkpoint()
{
    // Copies the log into the database and lets the next write start the log from its beginning.
    execute("PRAGMA wal_checkpoint(RESTART)");
}

// Call it right after the failing call, since the message is that of the connection's latest one.
void PrefsFile::fail() const
{
    throw Failure(sqlite3_errmsg(database.get()));
}

void PrefsFile::execute(const char* sql)
{
    if (sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail();
}

PrefsFile::Statement PrefsFile::prepare(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
        fail();
    return Statement(statement);
}

} // namespace kf
