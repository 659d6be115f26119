#include "ScheduleDataAccess.h"

#include "APIVDInfoData.h"
#include "CheckPackageVD.h"
#include "CommandInterface.h"
#include "DataKey.h"
#include "DataRow.h"
#include "DataTable.h"
#include "InitPackageVD.h"
#include "MPPD.h"
#include "RequestFields.h"
#include "ScheduleFileLocation.h"
#include "StructMiddle.h"
#include "XmlTableStore.h"

#include <zr_api.h>

#include <algorithm>
#include <mutex>
#include <random>
#include <set>
#include <utility>

namespace {

const char *const ListPath = "root/BGASchedules";
const char *const RowElement = "Sch";
const char *const KeyColumn = "index";
// The form of a row's "SN": "exact" marks exactAdapterSerial (what rows are added with), "key"
// adapterSerial; rows without the mark hold earlierScheduleSerial. Programs that know only "key"
// read an "exact" row as one without the mark.
const char *const SerialFormCell = "SF";
const char *const KeySerialForm = "key";
const char *const ExactSerialForm = "exact";

std::mutex &settingsMutex()
{
    static std::mutex mutex;
    return mutex;
}

ScheduleDataAccess::Settings &settingsSlot()
{
    static ScheduleDataAccess::Settings settings = ScheduleDataAccess::defaultSettings();
    return settings;
}

// A generator of the process, seeded once from the clock's seconds.
uint32_t drawRandom()
{
    static std::mutex mutex;
    static std::mt19937 generator(static_cast<uint32_t>(
            std::chrono::system_clock::to_time_t(std::chrono::system_clock::now())));
    std::lock_guard<std::mutex> lock(mutex);
    return generator();
}

std::string decimal(long long value)
{
    return std::to_string(value);
}

} // namespace

ScheduleDataAccess::Settings ScheduleDataAccess::defaultSettings()
{
    Settings settings;
    settings.path = ScheduleFileLocation::path();
    settings.clock = Schedule::systemClock();
    settings.random = drawRandom;
    settings.loggedOnce = std::make_shared<LoggedOnce>();
    settings.lockTimeout = XmlTableStore::DefaultLockTimeout;
    settings.makeCommand = [](const std::string &name) -> std::unique_ptr<CommandInterface> {
        // Fresh objects: a start must not reuse what a host's request left in the registered
        // commands.
        if (name == "CheckPackageVD")
            return std::make_unique<CheckPackageVD>();
        if (name == "InitPackageVD")
            return std::make_unique<InitPackageVD>();
        if (name == "MediaPatrolPD")
            return std::make_unique<MPPD>();
        return nullptr;
    };
    return settings;
}

ScheduleDataAccess::Settings ScheduleDataAccess::currentSettings()
{
    std::lock_guard<std::mutex> lock(settingsMutex());
    return settingsSlot();
}

void ScheduleDataAccess::setCurrentSettings(Settings settings)
{
    std::lock_guard<std::mutex> lock(settingsMutex());
    settingsSlot() = std::move(settings);
}

bool ScheduleDataAccess::LoggedOnce::first(const std::string &notice)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_logged.insert(notice).second;
}

ScheduleDataAccess::ScheduleDataAccess(AdapterKeys *keys, ScheduleRowKeys *rows)
    : ScheduleDataAccess(currentSettings(), keys, rows)
{}

ScheduleDataAccess::ScheduleDataAccess(Settings settings, AdapterKeys *keys, ScheduleRowKeys *rows)
    : m_settings(std::move(settings))
    , m_keys(keys)
    , m_rows(rows)
{
    m_log->entry(BridgeLog::Util, "ScheduleDataAccess");
    m_log->fragment("db.xml path: %s", m_settings.path.c_str());
    m_log->endLine();
    m_store = std::make_unique<XmlTableStore>(m_settings.path, m_settings.lockTimeout);
    loadTable();
}

ScheduleDataAccess::~ScheduleDataAccess() = default;

void ScheduleDataAccess::loadTable()
{
    m_pScheduleTable = m_store->loadTable(ListPath, {KeyColumn}, &m_loaded);
}

void ScheduleDataAccess::fillRecord(ScheduleRecord &record, const DataRow &row) const
{
    for (int field = 0; field < ScheduleRecord::FieldCount; ++field)
        record.fields[field] = row.get(ScheduleRecord::CellNames[field]);
}

void ScheduleDataAccess::GetAllScheduleInfo(ScheduleRecord *records, uint8_t &count)
{
    count = 0;
    m_log->entry(BridgeLog::Util, "ScheduleDataAccess::GetAllScheduleInfo");
    const std::size_t rows = m_pScheduleTable->getRowCount();
    m_log->fragment("total: %zu", rows);
    const std::size_t total = std::min(rows, MaxSchedules);
    for (std::size_t i = 0; i < total; ++i) {
        if (const DataRow *row = m_pScheduleTable->rowAt(i)) {
            m_log->fragment("index: %d", count);
            fillRecord(records[count], *row);
            ++count;
        }
    }
    m_log->endLine();

    // Listed under the key of the adapter it belongs to, a row shows on that enclosure's page,
    // also where its serial is another form of that key (blanks marked, "?", no serial).
    for (uint8_t i = 0; i < count; ++i) {
        DataKey key;
        key.set(KeyColumn, records[i][ScheduleRecord::Index]);
        const DataRow *row = m_pScheduleTable->findRow(key);
        if (!row)
            continue;
        // A row that names a key shows on the page of the enclosure under it, and on no other
        // while that one is away: it starts on no other.
        if (const std::optional<std::string> named = rowKey(*row, false)) {
            const std::vector<AttachedAdapters::Adapter> &adapters = attached().adapters();
            if (std::any_of(adapters.begin(), adapters.end(),
                            [&named](const AttachedAdapters::Adapter &adapter) {
                                return adapter.listed == *named;
                            }))
                records[i][ScheduleRecord::AdapterSN] = *named;
            continue;
        }
        const std::vector<uint8_t> found = candidates(*row, false);
        if (!found.empty() && !attached().adapters()[found.front()].listed.empty())
            records[i][ScheduleRecord::AdapterSN] = attached().adapters()[found.front()].listed;
    }
}

bool ScheduleDataAccess::GetScheduleInfoByID(ScheduleRecord &record, uint16_t index)
{
    m_log->entry(BridgeLog::Util, "ScheduleDataAccess::GetScheduleInfoByID");
    m_log->fragment("index: %d", index);
    bool found = false;
    for (const auto &[key, row] : m_pScheduleTable->rows()) {
        const std::string keyText = row->get(KeyColumn);
        m_log->fragment("keyIndex: %s", keyText.c_str());
        if (Schedule::readNumber<long long>(keyText) == index) {
            fillRecord(record, *row);
            found = true;
            break;
        }
    }
    m_log->endLine();
    return found;
}

uint16_t ScheduleDataAccess::drawIndex(int millisecond) const
{
    std::set<std::string> taken;
    for (const auto &entry : m_pScheduleTable->rows())
        taken.insert(entry.first.get(KeyColumn));
    const uint16_t low = static_cast<uint16_t>(millisecond & 0x3FF);
    const auto indexOf = [low](uint32_t high) { return uint16_t(uint16_t(high << 10) | low); };

    // With at most 31 schedules some of the 64 values of the six random bits are free, so the
    // draws end; a generator that keeps repeating itself ends in the scan below.
    constexpr int MaxDraws = 64;
    for (int draw = 0; draw < MaxDraws; ++draw) {
        const uint16_t index = indexOf(m_settings.random());
        if (!taken.count(decimal(index)))
            return index;
    }
    for (uint32_t high = 0; high < 64; ++high) {
        if (!taken.count(decimal(indexOf(high))))
            return indexOf(high);
    }
    return indexOf(0);
}

ScheduleDataAccess::AddResult
ScheduleDataAccess::AddSchedule(const ScheduleRecord &record,
                                const std::optional<Replacement> &replaces,
                                const std::optional<std::string> &ownerKey)
{
    const std::string &firstDay = record[ScheduleRecord::StartTime];
    if (!firstDay.empty() && !Schedule::isCalendarDate(firstDay))
        return AddResult::BadStartDate;
    // A clash with a schedule that another process added after this one read the file makes
    // the add read the file again and draw anew. Each retry needs another process's add, so
    // after at most MaxSchedules retries the list is full.
    for (std::size_t attempt = 0; attempt <= MaxSchedules; ++attempt) {
        if (attempt > 0)
            loadTable();
        if (!m_loaded)
            return AddResult::NotWritten;
        // The store removes the row only where it is the one row of the list with that index
        // and still holds the serial read here.
        std::optional<XmlTableStore::RowMatch> replaced;
        if (replaces) {
            DataKey replacedKey;
            replacedKey.set(KeyColumn, decimal(replaces->index));
            const DataRow *old = m_pScheduleTable->findRow(replacedKey);
            if (!old || !holdsSerialOf(*old, replaces->owner))
                return AddResult::Gone;
            replaced.emplace();
            replaced->column = KeyColumn;
            replaced->value = decimal(replaces->index);
            replaced->cells = {{"SN", old->get("SN")}, {SerialFormCell, old->get(SerialFormCell)}};
        }
        const std::size_t rows = m_pScheduleTable->getRowCount() - (replaces ? 1 : 0);
        if (rows >= MaxSchedules) {
            m_log->entry(BridgeLog::Util, "ScheduleDataAccess::AddSchedule");
            m_log->fragment("count: %zu", rows);
            m_log->endLine();
            return AddResult::Full;
        }

        const Schedule::LocalTime now = Schedule::localTime(m_settings.clock());
        const std::string index = decimal(drawIndex(now.millisecond));
        m_log->entry(BridgeLog::Util, "ScheduleDataAccess::AddSchedule");
        m_log->fragment("index: %s", index.c_str());
        m_log->fragment("sn: %s", record[ScheduleRecord::AdapterSN].c_str());
        m_log->endLine();

        const std::string nowText = Schedule::getNow(now);
        m_log->entry(BridgeLog::Util, "Schedule::getNow");
        m_log->fragment(" now %s", nowText.c_str());
        m_log->endLine();
        // Both texts are 12 digits, so text order is time order.
        const std::string later = firstDay.empty() ? std::string() : firstDay + "0000";
        const std::string start = later > nowText ? later : nowText;

        DataRow row(*m_pScheduleTable);
        row.set("index", index);
        row.set("A", record[ScheduleRecord::AdapterID]);
        row.set("SN", record[ScheduleRecord::AdapterSN]);
        row.set("VDID", record[ScheduleRecord::PackageVDID]);
        row.set("ST", record[ScheduleRecord::ScheduleType]);
        row.set("BT", record[ScheduleRecord::VDBGAType]);
        row.set("Time", record[ScheduleRecord::SettingTime]);
        row.set("Date", record[ScheduleRecord::SettingDate]);
        row.set("DS", record[ScheduleRecord::SettingDateSupplement]);
        row.set("start", start);
        row.set("S", "0");
        row.set("R", "0");
        row.set("VM", std::string());
        row.set("VS", std::string());
        row.set(SerialFormCell, ExactSerialForm);
        DataKey key;
        key.set(KeyColumn, index);

        m_log->entry(BridgeLog::Util, "ScheduleDataAccess::addNode");
        m_log->endLine();
        switch (m_store->addNode(ListPath, RowElement, row, &key,
                                 replaced ? &*replaced : nullptr)) {
        case XmlTableStore::AddResult::Added:
            if (m_rows && ownerKey && !ownerKey->empty())
                m_rows->name({index, record[ScheduleRecord::AdapterSN], ExactSerialForm},
                             *ownerKey);
            return AddResult::Added;
        case XmlTableStore::AddResult::NothingToReplace:
            return AddResult::Gone;
        case XmlTableStore::AddResult::Failed:
            return AddResult::NotWritten;
        case XmlTableStore::AddResult::Unwritable:
            return AddResult::BadText;
        case XmlTableStore::AddResult::KeyTaken:
            break;
        }
    }
    return AddResult::NotWritten;
}

bool ScheduleDataAccess::RemoveSchedule(uint16_t index)
{
    if (!m_loaded)
        return false;
    DataKey key;
    key.set(KeyColumn, decimal(index));
    if (!m_pScheduleTable->findRow(key))
        return true;
    return m_store->removeNode(ListPath, KeyColumn, key);
}

bool ScheduleDataAccess::isDue(const DataRow &row, const Schedule::LocalTime &now) const
{
    using namespace Schedule;
    const int st = readNumber<int>(padLeft(row.get("ST"), 1));
    const int s = readNumber<int>(padLeft(row.get("S"), 1));
    if (s == 1)
        return false;
    // A time that is no time of day (0000 to 2359) is never due, run once or recurring.
    int hhmm = 0;
    if (!readTimeOfDay(row.get("Time"), hhmm))
        return false;
    if (st == 0)
        return s != 2 &&
               isDateTimeReached(now, padLeft(row.get("Date"), 8), padLeft(row.get("Time"), 4));

    const uint32_t interval = readNumber<uint32_t>(row.get("Date"));
    const std::string start8 = padLeft(row.get("start"), 8);
    if (!isIntervalElapsed(now, start8, st) && !(isDateReached(now, start8) && s == 0))
        return false;
    uint32_t periods = 0;
    switch (st) {
    case 1:
        periods = static_cast<uint32_t>(daysSince(now, start8));
        break;
    case 2:
        if (weekdayOf(row.get("DS")) != static_cast<uint32_t>(now.weekday))
            return false;
        periods = static_cast<uint32_t>(weeksSince(now, start8));
        break;
    case 3:
        if (monthDayOf(row.get("DS")) != static_cast<uint32_t>(now.day))
            return false;
        periods = static_cast<uint32_t>(monthsSince(now, start8));
        break;
    default:
        return false;
    }
    if (interval >= 2 && periods % interval != 0)
        return false;
    return isInTimeWindow(now, row.get("Time"));
}

std::size_t ScheduleDataAccess::checkBgaSchedules(std::vector<uint16_t> &indexes)
{
    const std::size_t rows = m_pScheduleTable->getRowCount();
    m_log->entry(BridgeLog::ApiData, "checkBgaSchedules");
    m_log->fragment(" m_pScheduleTable->getRowCount() %zu", rows);
    m_log->endLine();

    // Every row the run sees is named by its key from the first listing that names its adapter,
    // due or not, so that an adapter of its serial arriving later never takes it.
    if (m_keys && m_rows && m_loaded) {
        std::set<ScheduleRowKeys::Row> stored;
        for (const auto &entry : m_pScheduleTable->rows())
            stored.insert(rowOf(*entry.second));
        m_rows->keepOnly(stored);
        for (const auto &entry : m_pScheduleTable->rows())
            rowKey(*entry.second, false);
    }

    const Schedule::LocalTime now = Schedule::localTime(m_settings.clock());
    std::size_t count = 0;
    for (const auto &[key, row] : m_pScheduleTable->rows()) {
        if (!isDue(*row, now))
            continue;
        const std::string index = row->get(KeyColumn);
        const std::string serial = row->get("SN");
        // A run-once schedule stays due: its miss is one notice for the run. A recurring one
        // misses each occurrence (at most one a day) on its own.
        const std::string occurrence =
                Schedule::readNumber<int>(Schedule::padLeft(row->get("ST"), 1)) == 0
                        ? std::string()
                        : Schedule::getNow(now).substr(0, 8);
        const std::string notice = index + "\n" + serial + "\n" + occurrence;
        if (!startable(*row)) {
            logOnce("unstartable\n" + notice,
                    "schedule " + index +
                            " not started: its array or task is not a number as a request "
                            "states one");
            continue;
        }
        // Marked, a schedule would take part in no later check until it is started; so one
        // whose adapter is away, or not known for certain, stays as it is.
        const AdapterMatch match = findAdapter(*row, false);
        if (match.adapter == ZrApi::NoAdapter) {
            if (match.unsure) {
                logOnce("missed\n" + notice,
                        "schedule " + index +
                                " missed: the adapter it names may be another now (alike or held)");
            } else if (match.ambiguous) {
                const std::string named = serial.empty() ? "no serial" : serial;
                const std::string text = "schedule " + index + " ambiguous: " + named +
                                         " is several attached adapters, none started";
                logOnce("ambiguous\n" + notice, text);
            } else if (serial.empty()) {
                logOnce("missed\n" + notice,
                        "schedule " + index + " missed: no attached adapter is without a serial");
            } else {
                logOnce("missed\n" + notice,
                        "schedule " + index + " missed: no attached adapter is " + serial);
            }
            continue;
        }
        row->set("S", "1");
        indexes.push_back(
                static_cast<uint16_t>(Schedule::readNumber<long long>(row->get(KeyColumn))));
        ++count;
    }
    if (count > 0 && !m_pScheduleTable->writeBack()) {
        m_log->entry(BridgeLog::ApiData, "checkBgaSchedules");
        m_log->fragment(" marks not saved to %s: %zu due schedules not started",
                        m_settings.path.c_str(), count);
        m_log->endLine();
        indexes.resize(indexes.size() - count);
        count = 0;
    }

    m_log->entry(BridgeLog::ApiData, "checkBgaSchedules");
    m_log->fragment(" runCount %zu", count);
    m_log->endLine();
    return count;
}

void ScheduleDataAccess::RunSchedule()
{
    std::vector<uint16_t> due;
    checkBgaSchedules(due);
    for (const uint16_t index : due)
        runOne(index);
}

void ScheduleDataAccess::logOnce(const std::string &notice, const std::string &text)
{
    if (m_settings.loggedOnce && !m_settings.loggedOnce->first(notice))
        return;
    m_log->entry(BridgeLog::ApiData, "checkBgaSchedules");
    m_log->fragment("%s", text.c_str());
    m_log->endLine();
}

const AttachedAdapters &ScheduleDataAccess::attached()
{
    if (m_attached)
        return *m_attached;
    m_attached.emplace(m_keys);
    if (!m_attached->listed()) {
        m_log->entry(BridgeLog::ApiData, "checkBgaSchedules");
        m_log->fragment(" the adapter list cannot be read: no adapter counts as attached");
        m_log->endLine();
    }
    return *m_attached;
}

namespace {

// The adapter's serial in the form the row holds.
const std::string &serialInFormOf(const DataRow &row, const AttachedAdapters::Adapter &adapter)
{
    const std::string form = row.get(SerialFormCell);
    return form == ExactSerialForm ? adapter.forms.exact
           : form == KeySerialForm ? adapter.forms.key
                                   : adapter.earlier;
}

} // namespace

bool ScheduleDataAccess::holdsSerialOf(const DataRow &row, const AttachedAdapters::Adapter &adapter)
{
    return row.get("SN") == serialInFormOf(row, adapter);
}

std::vector<uint8_t> ScheduleDataAccess::candidates(const DataRow &row, bool log)
{
    const std::string serial = row.get("SN");
    const std::vector<AttachedAdapters::Adapter> &adapters = attached().adapters();
    std::vector<uint8_t> found;
    for (std::size_t d = 0; d < adapters.size(); ++d) {
        if (log)
            m_log->fragment("schedule %s, local %s", serial.c_str(),
                            serialInFormOf(row, adapters[d]).c_str());
        if (holdsSerialOf(row, adapters[d]))
            found.push_back(static_cast<uint8_t>(d));
    }
    return found;
}

ScheduleRowKeys::Row ScheduleDataAccess::rowOf(const DataRow &row)
{
    return {row.get(KeyColumn), row.get("SN"), row.get(SerialFormCell)};
}

bool ScheduleDataAccess::startable(const DataRow &row)
{
    return RequestFields::storedNumber(row.get("VDID"), 0xFFFF) &&
           RequestFields::storedNumber(row.get("BT"), 0xFFFF);
}

std::optional<std::string> ScheduleDataAccess::rowKey(const DataRow &row, bool log)
{
    if (!m_keys || !m_rows)
        return std::nullopt;
    const ScheduleRowKeys::Row stored = rowOf(row);
    if (std::optional<std::string> key = m_rows->keyOf(stored))
        return key;
    // Only a serial that one attached adapter has, and that one known, names an adapter: one
    // that may be another, or one of several, could be the one the row was stored for or not.
    const std::vector<uint8_t> found = candidates(row, log);
    if (found.size() != 1)
        return std::nullopt;
    const AttachedAdapters::Adapter &adapter = attached().adapters()[found.front()];
    if (adapter.alike || adapter.held || adapter.listed.empty())
        return std::nullopt;
    m_rows->name(stored, adapter.listed);
    return adapter.listed;
}

ScheduleDataAccess::AdapterMatch ScheduleDataAccess::findAdapter(const DataRow &row, bool log)
{
    // A serial names an adapter only when no other attached adapter has it: twins, and
    // adapters without a serial, cannot be told apart, and the adapter number kept beside the
    // serial changes at every rescan.
    if (!m_keys || !m_rows) {
        const std::vector<uint8_t> found = candidates(row, log);
        if (found.size() == 1)
            return {found.front(), false};
        return {ZrApi::NoAdapter, found.size() > 1};
    }
    // Within a run the key the row names is the adapter, as the book keeps a key with its
    // enclosure; one that may be another now runs nothing.
    const std::optional<std::string> key = rowKey(row, log);
    if (!key) {
        const std::vector<uint8_t> found = candidates(row, false);
        return {ZrApi::NoAdapter, found.size() > 1, found.size() == 1};
    }
    const std::vector<AttachedAdapters::Adapter> &adapters = attached().adapters();
    for (std::size_t d = 0; d < adapters.size(); ++d) {
        if (adapters[d].listed != *key)
            continue;
        if (adapters[d].alike || adapters[d].held || !holdsSerialOf(row, adapters[d]))
            return {ZrApi::NoAdapter, false, true};
        return {static_cast<uint8_t>(d), false};
    }
    return {ZrApi::NoAdapter, false};
}

void ScheduleDataAccess::runOne(uint16_t index)
{
    ScheduleRecord schedule;
    GetScheduleInfoByID(schedule, index);
    DataKey key;
    key.set(KeyColumn, schedule[ScheduleRecord::Index]);
    DataRow *row = m_pScheduleTable->findRow(key);
    if (!row)
        return;

    m_log->entry(BridgeLog::Util, "ScheduleDataAccess::RunSchedule");
    const uint8_t adapter = findAdapter(*row, true).adapter;
    m_log->fragment("found adapter: %d", adapter);
    m_log->endLine();
    if (adapter == ZrApi::NoAdapter)
        return;

    const std::string &task = schedule[ScheduleRecord::VDBGAType];
    StructMiddle request("Schedule");
    std::string commandName;
    switch (Schedule::readNumber<int>(task)) {
    case 2:
    case 4:
        commandName = "CheckPackageVD";
        request.addValue("CheckType", task);
        break;
    case 16:
        commandName = "InitPackageVD";
        request.addValue("InitType", task);
        break;
    case 33:
        commandName = "MediaPatrolPD";
        break;
    default:
        return;
    }
    std::unique_ptr<CommandInterface> command =
            m_settings.makeCommand ? m_settings.makeCommand(commandName) : nullptr;
    if (!command)
        return;
    command->setKey(schedule[ScheduleRecord::PackageVDID].c_str());
    command->setAdapter(adapter);
    command->parse(request);
    command->run();
    const uint8_t status = command->status();

    row->set("start", Schedule::getNow(Schedule::localTime(m_settings.clock())));
    row->set("S", "2");
    row->set("R", decimal(status));
    if (status != 0) {
        // The array is looked up by the command's key, also where that key names a disk.
        APIVDInfoData arrays;
        arrays.requestOne(adapter);
        bool found = false;
        const LdInfoRecord *array = arrays.find(command->key(), found);
        if (found) {
            row->set("VM", decimal(ZrApi::get8(array->bytes, ZrApi::LdInfo::Raid)));
            row->set("VS", decimal(ZrApi::get8(array->bytes, ZrApi::LdInfo::Status)));
        } else {
            row->set("VS", "4");
        }
    }
    m_store->updateNode(key, row);
}
