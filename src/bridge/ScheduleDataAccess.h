#pragma once

#include "AttachedAdapters.h"
#include "BridgeLog.h"
#include "Schedule.h"
#include "ScheduleRecord.h"
#include "ScheduleRowKeys.h"

#include <zr_api.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

class CommandInterface;
class DataRow;
class DataTable;
class XmlTableStore;

// The access object behind every schedule request: constructed, one call, dropped. It reads
// db.xml once at construction into m_pScheduleTable; each change goes to the file through the
// store, under the store's lock. Called on the export caller's thread.
class ScheduleDataAccess
{
public:
    static constexpr std::size_t MaxSchedules = 32;

    // The notices (a missed schedule, an ambiguous serial) already logged in one run of the
    // process, so that a condition that lasts is logged once, not at every check. Thread-safe.
    class LoggedOnce
    {
    public:
        // True the first time `notice` is given.
        bool first(const std::string &notice);

    private:
        std::mutex m_mutex;
        std::set<std::string> m_logged;
    };

    // What an access object depends on; tests replace the parts they control.
    struct Settings
    {
        std::string path;                            // db.xml
        Schedule::Clock clock;                       // "now" for every time function
        std::function<uint32_t()> random;            // draws for a new index
        std::chrono::milliseconds lockTimeout{1000}; // bound of each wait for the file lock
        // Makes the command that starts a task: "CheckPackageVD", "InitPackageVD" or
        // "MediaPatrolPD"; null when there is none.
        std::function<std::unique_ptr<CommandInterface>(const std::string &)> makeCommand;
        // Shared by every copy of these settings, that is by every access object of one run;
        // null logs each notice at every check.
        std::shared_ptr<LoggedOnce> loggedOnce;
    };
    // The process's settings: db.xml where ScheduleFileLocation puts it, the system clock, a
    // private generator seeded once from the clock, a bound of 1000 ms, the library's commands,
    // a fresh record of logged notices.
    static Settings defaultSettings();
    // The settings that access objects made without explicit ones use; replaceable for tests.
    static Settings currentSettings();
    static void setCurrentSettings(Settings settings);

    enum class AddResult {
        Added,
        Full,       // 32 schedules exist already
        NotWritten, // no db.xml location, or the lock, the file or its list element failed
        BadText,    // a text of the record cannot be held by an XML file; nothing was written
        // StartTime is neither empty nor a day "yyyyMMdd"; nothing was written
        BadStartDate,
        Gone, // the schedule to replace is not stored (any more); nothing was written
    };

    // With `keys` (Management's, outliving the access) the schedule answer names each adapter
    // by its key; without, by the key its listing alone would give it (for readers that only
    // compare serials). With `rows` too (Management's) each row names the adapter under the key
    // the run remembers for it (ScheduleRowKeys), which the due check starts it on alone.
    explicit ScheduleDataAccess(AdapterKeys *keys = nullptr, ScheduleRowKeys *rows = nullptr);
    explicit ScheduleDataAccess(Settings settings, AdapterKeys *keys = nullptr,
                                ScheduleRowKeys *rows = nullptr);
    ~ScheduleDataAccess();

    ScheduleDataAccess(const ScheduleDataAccess &) = delete;
    ScheduleDataAccess &operator=(const ScheduleDataAccess &) = delete;

    // Whether construction read the schedule list.
    bool loaded() const { return m_loaded; }
    // The db.xml path; empty when the process has no usable location for it.
    const std::string &path() const { return m_settings.path; }

    // Fills up to 32 of `records` with the stored schedules in key (text) order; `count` is
    // the number filled. A schedule's serial is answered as the listed key (AdapterKeys) of the
    // adapter it names (rowKey), as stored while that one is away; a row that names no key yet,
    // as the key of the first attached adapter whose serial it holds, the key the adapter answer
    // names that adapter by, so that the schedule shows on that enclosure's page; where no
    // attached adapter has it, as stored. Every other field is as stored.
    void GetAllScheduleInfo(ScheduleRecord *records, uint8_t &count);
    // Fills `record` from the first schedule whose index reads as `index`, as stored; leaves it
    // untouched and returns false when there is none.
    bool GetScheduleInfoByID(ScheduleRecord &record, uint16_t index);
    // Adds a schedule made of the record's request fields with a new, unique index. AdapterSN is
    // the adapter's serial as exactAdapterSerial gives it (empty for an adapter without one);
    // the row is marked as holding that form. `ownerKey`, the key the adapter was listed by, is
    // the key the row names in this run (with `rows`).
    // StartTime, when not empty, is the first day "yyyyMMdd" the schedule may run: a day later
    // than now is stored as "start" at 00:00 of that day, from which the due check counts a
    // repeating schedule's periods and before which it is never due; today or an earlier day
    // stores the moment of the add, as an empty StartTime does.
    // With a replacement, the new schedule takes the place of the row of the list whose index
    // text is that number, in one save: the old one is removed exactly when the new one is
    // stored, so it counts as room in a full list. Where the list holds no such row, or several,
    // or it is the row of another adapter than `owner` (its serial, in the form the row holds,
    // is not the owner's), nothing is stored or removed (Gone).
    struct Replacement
    {
        uint16_t index = 0;
        AttachedAdapters::Adapter owner;
    };
    AddResult AddSchedule(const ScheduleRecord &record,
                          const std::optional<Replacement> &replaces = std::nullopt,
                          const std::optional<std::string> &ownerKey = std::nullopt);
    // Removes the schedule whose index text is `index`. Returns false only when the store
    // failed; an index that no schedule has succeeds without a change.
    bool RemoveSchedule(uint16_t index);
    // Marks the due schedules whose adapter is attached "1", starts their tasks and records each
    // start (the due check below).
    void RunSchedule();
    // The due check: marks each due schedule whose adapter is attached "1" in the file (one save
    // for all of them) and appends its index. With `keys` and `rows`, a schedule's adapter is the
    // one listed under the key the row names (rowKey), where that one is known (neither alike
    // nor held) and reports the row's serial: a newcomer of its serial under a key of its own,
    // and the adapter under a key that may name another, never run it. Without, it is the one
    // attached adapter whose serial, in the form the row holds, is the row's serial. An empty
    // serial names an adapter without one, and the adapter number the row also keeps names none
    // (a rescan numbers the adapters anew). A due schedule whose adapter is not attached (also
    // when the controller cannot list its adapters, when the key it names is gone, held or
    // alike, or its serial is several adapters' and it names no key yet) is logged as missed
    // and left as it is: a run-once schedule stays due and starts at the first check that finds
    // its adapter attached, a recurring one falls due again at its next occurrence. So is a row
    // whose array or task is not a number as a request states one (RequestFields::storedNumber),
    // which never starts: no guess of array 0 for a text that is none. Each miss is logged once
    // per run (once per occurrence for a recurring schedule). When the marks cannot be saved
    // nothing is appended and 0 returned, so that no task starts unrecorded.
    std::size_t checkBgaSchedules(std::vector<uint16_t> &indexes);

private:
    struct AdapterMatch
    {
        uint8_t adapter = ZrApi::NoAdapter;
        bool ambiguous = false; // a serial that several attached adapters have
        bool unsure = false;    // the adapter it names may be another now (alike or held)
    };

    void loadTable();
    // Whether the row's serial, in the form the row holds, is the adapter's.
    static bool holdsSerialOf(const DataRow &row, const AttachedAdapters::Adapter &adapter);
    void fillRecord(ScheduleRecord &record, const DataRow &row) const;
    bool isDue(const DataRow &row, const Schedule::LocalTime &now) const;
    uint16_t drawIndex(int millisecond) const;
    // The attached adapters by adapter id; read from the controller once per access object,
    // none when it cannot list them.
    const AttachedAdapters &attached();
    // The ids of the attached adapters whose serial, in the form the row holds ("exact":
    // exactAdapterSerial, "key": adapterSerial, none: earlierScheduleSerial), is the row's
    // serial, in id order. `log` adds the comparisons to the open log line.
    std::vector<uint8_t> candidates(const DataRow &row, bool log);
    // The row as ScheduleRowKeys remembers it.
    static ScheduleRowKeys::Row rowOf(const DataRow &row);
    // The key the row names in this run (with `keys` and `rows`): the one remembered, else the
    // key of its one candidate where that one is known (neither alike nor held), which the row
    // names from then on; none otherwise.
    std::optional<std::string> rowKey(const DataRow &row, bool log);
    // Whether the row's array and task are numbers as a request states them.
    static bool startable(const DataRow &row);
    // The adapter a schedule's task runs on: with `keys` and `rows`, the known one under the key
    // the row names; without, its one candidate. None otherwise, ambiguous where it names no key
    // and has several candidates.
    AdapterMatch findAdapter(const DataRow &row, bool log);
    // Logs `text` under "checkBgaSchedules" unless `notice` was logged in this run already.
    void logOnce(const std::string &notice, const std::string &text);
    // Starts the task of the schedule `index` on its attached adapter.
    void runOne(uint16_t index);

    Settings m_settings;
    std::unique_ptr<XmlTableStore> m_store;
    std::unique_ptr<DataTable> m_pScheduleTable;
    bool m_loaded = false;
    AdapterKeys *m_keys = nullptr;
    ScheduleRowKeys *m_rows = nullptr;
    std::optional<AttachedAdapters> m_attached;
    BridgeLog::Holder m_log;
};
