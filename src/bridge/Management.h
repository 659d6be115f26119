#pragma once

#include "AttachedAdapters.h"
#include "BridgeLog.h"
#include "CommandKind.h"
#include "EventReader.h"
#include "NxpVersionCache.h"
#include "RangeTable.h"
#include "ScheduleRowKeys.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

class CommandInterface;
class ConditionInterface;
class FWOperation;
class Info;
class StructMiddle;

// The dispatcher behind the eight exports. It owns the registries of infos, commands and
// conditions (keyed by document name), the range registry, the selected adapter and the one
// result text that every answer points into; an answer stays valid until the next call that
// may rewrite it (getSingle, getArray, command, condition, getEvent).
//
// Construction initialises the controller API, then creates and registers the infos; destruction
// finalises the API. The library keeps one static instance; tests build their own and may
// register test objects under names that are not taken. Not thread-safe: the
// caller serialises all calls. While a firmware upload runs (percentage not 0) every operation
// but select, range and the single "UpdateProcess" answer is refused.
class Management
{
public:
    Management();
    ~Management();

    Management(const Management &) = delete;
    Management &operator=(const Management &) = delete;

    // The bridge version: four dotted decimal numbers, a constant of the library.
    static const char *bridgeVersion();

    // Each takes ownership and files the object under its own name; a name already held keeps
    // its first object. A command is filed with what it is (CommandKind).
    void registerInfo(std::unique_ptr<Info> info);
    void registerCommand(std::unique_ptr<CommandInterface> command, CommandKind kind);
    void registerCondition(std::unique_ptr<ConditionInterface> condition);

    // The operations behind the exports. Text arguments are copied before use; an answer
    // pointer is left untouched wherever an operation has no answer.
    // `select` takes an adapter by its number as the library writes it (RequestFields::
    // storedNumber) where the controller lists an adapter there; any other text selects nothing,
    // and every request addressed to the selected adapter is refused until the next selection.
    void select(const char *text);
    bool getSingle(const char *name, const char *key, const char **answer);
    void getArray(const char *name, const char **answer);
    void getRange(const char *name, const char **answer) const;
    uint8_t command(const char *request);
    void condition(const char *request, const char **answer);
    // The controller events of the selected adapter not reported before, as the "Events"
    // document; refused (answer untouched) for adapter ids above 8 and while a flash runs.
    void getEvent(const char **answer);

    uint8_t selectedAdapter() const { return m_selectedAdapter; }

    // The NXP version replies of adapters 0 to 7 that the "Adapter" answer keeps.
    NxpVersionCache &nxpVersionCache() { return m_nxpVersionCache; }

private:
    // Reads the current upload percentage; non-zero means a flash runs.
    uint16_t flashPercentage() const;
    // Logs a refusal during a flash under "api_data".
    void logFlashRefusal(const char *entryName, uint16_t percentage);
    // What the check of the selected adapter found.
    struct Selection
    {
        // One of twins that nothing tells apart: nothing acts on it but what tells it apart
        // (CommandKind::OnTwin).
        bool alike = false;
        // Kept through a read that failed: it may be another enclosure, and nothing acts on it.
        bool held = false;
    };
    // Whether a request may go on with the selected adapter: an adapter is selected, and the
    // adapter selected by its number is still the one listed there when it was selected (a
    // rescan inside the library, such as an array made on a USB enclosure, may number another
    // adapter so). None, with the refusal logged under "interface_log", where it may not. Before
    // the first selection adapter 0 goes on unchecked.
    std::optional<Selection> checkSelection(const char *entryName);
    // Whether `info` may read the selected adapter: the selection checks, and where it is held
    // the info answers for a held adapter (Info::answersWhileHeld); otherwise it answers as for
    // an adapter that cannot be read now. The refusal is logged under "interface_log".
    bool mayRead(const Info &info, const char *entryName);
    bool mayRead(const Info &info, const Selection &selection, const char *entryName);
    // Whether the controller lists an adapter at `id` now; `key` gets the key the library lists
    // it by, where the library has listed its adapters.
    bool isListed(uint8_t id, std::optional<std::string> &key);
    void logRefusal(const char *entryName, const char *refusal);
    // Sets the key of `command` from `request` when it declares a key element and the request
    // holds it as a single field; continues the open "interface_log" line.
    void applyKey(CommandInterface &command, const StructMiddle &request);

    NxpVersionCache m_nxpVersionCache;
    // The keys of the adapters, which the infos, commands and the event reader name them by;
    // each run of the library (each dispatcher) starts with no key given.
    AdapterKeys m_adapterKeys;
    // The key each schedule row names in this run (the schedule commands and answer).
    ScheduleRowKeys m_scheduleRows;
    // The adapter selected, by its number, and the key it was listed by when it was selected:
    // none where the library had listed no adapter then (nothing is checked then, nor before
    // the first selection, of adapter 0); NoAdapter and m_nothingSelected after a selection that
    // named no adapter the controller lists.
    uint8_t m_selectedAdapter = 0;
    std::optional<std::string> m_selectedKey;
    bool m_nothingSelected = false;
    std::map<std::string, std::unique_ptr<Info>> m_infos;
    struct RegisteredCommand
    {
        std::unique_ptr<CommandInterface> command;
        CommandKind kind;
    };
    std::map<std::string, RegisteredCommand> m_commands;
    std::map<std::string, std::unique_ptr<ConditionInterface>> m_conditions;
    RangeTable::Registry m_ranges;
    std::string m_result;
    BridgeLog::Holder m_log;
    EventReader m_eventReader{m_adapterKeys};
    std::shared_ptr<FWOperation> m_fwOperation;
};
