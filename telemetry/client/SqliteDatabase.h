#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace Telemetry {

// A SQLite file that is opened with checks and recovery: its version is upgraded (or the file
// rebuilt), its integrity checked, and a file that cannot be opened twice is deleted and made
// anew. Subclasses own the schema and the statements.
class SqliteDatabase
{
public:
    // Opens with up to three attempts; true when the store is open and ready.
    bool Open(const std::string &path);
    // One attempt; never throws.
    bool TryOpenDatabase(const std::string &path);
    // Checks the version, upgrades or creates, prepares the statements, checks integrity.
    // Throws on failure.
    void Init();
    bool UpgradeDatabase(std::int64_t version);
    std::int64_t getUserVersion();
    std::int64_t setUserVersion(std::int64_t version);
    void close();

    bool isOpen() const { return m_connection != nullptr; }

protected:
    SqliteDatabase() = default;
    ~SqliteDatabase() = default;

    virtual void configureConnection() {}
    virtual void createDatabase();
    virtual void prepareStatements() = 0;
    virtual void releaseStatements() = 0;
    virtual std::int64_t upgradeDatabaseVersion(std::int64_t version) { return version; }
    virtual std::int64_t databaseVersion() = 0;

    // The open connection; throws SQLite::Exception when the store is closed.
    SQLite::Database &connection();

    std::shared_ptr<SQLite::Database> m_connection;
    std::mutex m_openLock;
};

} // namespace Telemetry
