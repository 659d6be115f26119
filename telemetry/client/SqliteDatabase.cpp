/*
 * Opens a SQLite file in up to three attempts, throwing away more of what is on disk before each
 * retry. An attempt runs from Open through TryOpenDatabase to Init, which calls the subclass hooks
 * in a fixed order: connection settings, schema, statements, then the integrity check. Failures
 * inside an attempt travel as exceptions and become false at TryOpenDatabase, with statements and
 * connection released. The hooks reach the shared connection through connection(), so it has to be
 * set before they run.
 */
#include "SqliteDatabase.h"

#include "TelemetryUtils.h"

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>

namespace Telemetry {

namespace {

// The result is ignored: a missing file is fine, and a file that stays shows up as a failure of
// the next attempt.
void removeFile(const std::string &path)
{
    std::remove(path.c_str());
}

} // namespace

SQLite::Database &SqliteDatabase::connection()
{
    if (!m_connection)
        throw SQLite::Exception("database is not open", SQLITE_MISUSE);
    return *m_connection;
}

bool SqliteDatabase::Open(const std::string &path)
{
    std::lock_guard<std::mutex> guard(m_openLock);
    const std::string journal = path + "-journal";
    for (int attempt = 1; attempt <= 3; ++attempt) {
        if (TryOpenDatabase(path))
            return true;
        if (attempt == 1) {
            TelemetryUtils::debugLog("SqliteDatabase | Open | ERROR: open of %s failed, deleting "
                                     "journal and retrying",
                                     path.c_str());
            removeFile(journal);
        } else if (attempt == 2) {
            TelemetryUtils::debugLog(
                    "SqliteDatabase | Open | ERROR: open of %s failed, deleting and retrying",
                    path.c_str());
            // The journal goes with its database, since SQLite could take a leftover one for the
            // rollback record of the new file. The third attempt then creates an empty database,
            // and the stored rows are gone.
            removeFile(path);
            removeFile(journal);
        }
    }
    TelemetryUtils::debugLog("SqliteDatabase | Open | FATAL: open of %s failed", path.c_str());
    return false;
}

bool SqliteDatabase::TryOpenDatabase(const std::string &path)
{
    try {
        // Statements belong to the connection, so they are released before it closes.
        releaseStatements();
        m_connection.reset();
        m_connection = std::make_shared<SQLite::Database>(
                path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, 1000);
        // Runs before Init so that the settings already hold for the schema changes.
        configureConnection();
        Init();
        return true;
    } catch (const SQLite::Exception &e) {
        releaseStatements();
        m_connection.reset();
        TelemetryUtils::debugLog(
                "SqliteDatabase | TryOpenDatabase | SYNC: ERROR: exception opening database: %s",
                e.what());
        // The low byte is the primary result code: an extended code such as 526 (14 + 2 * 256) is
        // matched as SQLITE_CANTOPEN, 14. The cases differ in their log line alone; the retry is
        // the same.
        switch (e.getErrorCode() & 0xFF) {
        case SQLITE_CORRUPT:
            TelemetryUtils::debugLog("SqliteDatabase | TryOpenDatabase | Exception occured with "
                                     "status 'SQLITE_CORRUPT'");
            break;
        case SQLITE_FULL:
            TelemetryUtils::debugLog("SqliteDatabase | TryOpenDatabase | Exception occured with "
                                     "status 'SQLITE_FULL'.");
            break;
        case SQLITE_CANTOPEN:
            TelemetryUtils::debugLog("SqliteDatabase | TryOpenDatabase | Exception occured with "
                                     "status 'SQLITE_CANTOPEN'.");
            break;
        case SQLITE_READONLY:
            TelemetryUtils::debugLog("SqliteDatabase | TryOpenDatabase | Exception occured with "
                                     "status 'SQLITE_READONLY'.");
            break;
        default:
            break;
        }
    } catch (const std::exception &e) {
        // The failed integrity check arrives here, as it is not a SQLite::Exception.
        releaseStatements();
        m_connection.reset();
        TelemetryUtils::debugLog(
                "SqliteDatabase | TryOpenDatabase | SYNC: ERROR: exception opening database: %s",
                e.what());
    } catch (...) {
        releaseStatements();
        m_connection.reset();
        TelemetryUtils::debugLog(
                "SqliteDatabase | TryOpenDatabase | SYNC: ERROR: exception opening database: %s",
                "Unknown exception");
    }
    return false;
}

void SqliteDatabase::Init()
{
    const std::int64_t version = getUserVersion();
    if (!UpgradeDatabase(version)) {
        TelemetryUtils::trace("SqliteDatabase | Init | creating database");
        createDatabase();
        setUserVersion(databaseVersion());
    }
    TelemetryUtils::trace("SqliteDatabase | Init | initializing database");
    // SQLite compiles a statement against existing tables, so the schema must be complete by now.
    prepareStatements();

    // A sound file gives the single row "ok"; the argument 1 stops the check at the first problem.
    // A missing row leaves the text empty and counts as failure too.
    SQLite::Statement check(connection(), "PRAGMA integrity_check(1)");
    std::string result;
    if (check.executeStep())
        result = check.getColumn(0).getText();
    if (result != "ok") {
        TelemetryUtils::debugLog("SqliteDatabase | Init | ERROR: database integrity check failed");
        throw std::runtime_error("Unknown exception");
    }
}

// Success is judged by the version read back from the file, not by what the steps return, so an
// upgrade step must store its version itself. A step from 0 that returns 3 without storing it
// yields false for target 3, and Init then creates the database.
bool SqliteDatabase::UpgradeDatabase(std::int64_t version)
{
    const std::int64_t target = databaseVersion();
    while (version != target) {
        TelemetryUtils::trace("SqliteDatabase | UpgradeDatabase | upgrading version %lld",
                              static_cast<long long>(version));
        const std::int64_t next = upgradeDatabaseVersion(version);
        // A step that makes no progress ends the loop, which would otherwise run forever.
        if (next == version || next == target)
            break;
        version = next;
    }
    const std::int64_t current = getUserVersion();
    if (current == target)
        return true;
    TelemetryUtils::debugLog(
            "SqliteDatabase | UpgradeDatabase | upgrade failed, could not upgrade version %lld",
            static_cast<long long>(current));
    return false;
}

std::int64_t SqliteDatabase::getUserVersion()
{
    SQLite::Statement query(connection(), "PRAGMA user_version");
    if (!query.executeStep())
        return 0;
    return query.getColumn(0).getInt64();
}

std::int64_t SqliteDatabase::setUserVersion(std::int64_t version)
{
    connection().exec("PRAGMA user_version = " + std::to_string(version));
    return version;
}

void SqliteDatabase::createDatabase()
{
    upgradeDatabaseVersion(0);
}

void SqliteDatabase::close()
{
    releaseStatements();
    m_connection.reset();
}

} // namespace Telemetry
