/*
 * Dispatches the library's entry points to objects registered by name: infos answer queries,
 * commands act, and conditions work out an answer text for a request. The constructor brings up
 * the controller API and fills the registries, and select then fixes the adapter that later calls
 * work on. Before an object runs, the entry points refuse what a running upload forbids and, where
 * the selected adapter matters, check that it is still the one that was chosen. Answers of
 * queries, conditions and events point into the shared m_result, so such a pointer holds only
 * until the next of these calls.
 */
#include "Management.h"

#include "AdapterConfig.h"
#include "AdapterInfo.h"
#include "AdapterOEMCommand.h"
#include "AdapterRescan.h"
#include "AddSchedule.h"
#include "CheckPackageVD.h"
#include "CheckSchedule.h"
#include "CommandInterface.h"
#include "ConditionInterface.h"
#include "CreatePackageVD.h"
#include "CreateTarget.h"
#include "DeletePackageVD.h"
#include "DocumentMiddle.h"
#include "FWOperation.h"
#include "FreeSpare.h"
#include "GetDistribution.h"
#include "GetFlashFileInfo.h"
#include "Info.h"
#include "InitPackageVD.h"
#include "InitSchedule.h"
#include "MPPD.h"
#include "MigratePackageVD.h"
#include "MigrateTarget.h"
#include "OEMStatus.h"
#include "PDBGAControl.h"
#include "PDSetFree.h"
#include "PackageVDBGAControl.h"
#include "PackageVDConfig.h"
#include "PackageVDInfo.h"
#include "PdConfig.h"
#include "PdInfo.h"
#include "RebuildPackageVD.h"
#include "RemoveSchedule.h"
#include "RequestFields.h"
#include "RingInfo.h"
#include "ScheduleInfo.h"
#include "ScheduleSupport.h"
#include "SetDedicatedSpare.h"
#include "SetGlobleSpare.h"
#include "SingleField.h"
#include "UpLoadFW.h"
#include "UpdateProcess.h"

#include <zr_api.h>

#include <utility>

#ifndef NOLVA_BRIDGE_VERSION
#error "NOLVA_BRIDGE_VERSION must be set by the build"
#endif

namespace {

// The name is copied while `object` still owns the instance, before ownership moves into the
// registry. A null object registers nothing.
template <typename Registry, typename Object>
void registerObject(Registry &registry, std::unique_ptr<Object> object)
{
    if (object) {
        const std::string name = object->name();
        registry.emplace(name, std::move(object));
    }
}

// Lends the registered object while the registry keeps ownership. An unknown name gives nullptr,
// which the callers must test.
template <typename Registry>
auto findObject(const Registry &registry, const std::string &name)
{
    const auto it = registry.find(name);
    return it == registry.end() ? nullptr : it->second.get();
}

// The infos that answer for every adapter, or none: the adapter list, the upload's progress and
// the schedules.
bool isListInfo(const std::string &name)
{
    // The names matched here skip the selection check in getSingle and getArray, so they can be
    // asked with no adapter selected; the id handed to them is then NoAdapter.
    return name == "Adapter" || name == "UpdateProcess" || name == "Schedule";
}

} // namespace

Management::Management()
{
    RangeTable::buildRangeTable(m_ranges);
    // The controller API's result is not examined: the library comes up either way, and later
    // calls report whatever the API answers then.
    ZR_API_Initialize();

    registerInfo(std::make_unique<AdapterInfo>(m_nxpVersionCache, m_adapterKeys));
    registerInfo(std::make_unique<PackageVDInfo>());
    registerInfo(std::make_unique<PdInfo>());
    registerInfo(std::make_unique<UpdateProcess>());
    registerInfo(std::make_unique<ScheduleInfo>(m_adapterKeys, m_scheduleRows));
    registerInfo(std::make_unique<RingInfo>());
    registerInfo(std::make_unique<GetDistribution>());

    using namespace CommandKinds;
    // A new alias is the one change that tells twins apart.
    registerCommand(std::make_unique<AdapterConfig>(),
                    {CommandKind::Target::Selected, CommandKind::Holds::Changed,
                     CommandKind::OnTwin::WhatTellsApart});
    registerCommand(std::make_unique<CheckPackageVD>(), Acts);
    registerCommand(std::make_unique<CreatePackageVD>(m_adapterKeys), ChangesHolds);
    registerCommand(std::make_unique<DeletePackageVD>(m_adapterKeys), ChangesHolds);
    registerCommand(std::make_unique<FreeSpare>(), Acts);
    registerCommand(std::make_unique<InitPackageVD>(), Acts);
    registerCommand(std::make_unique<MigratePackageVD>(), Acts);
    registerCommand(std::make_unique<PackageVDBGAControl>(), Acts);
    // A renamed array: the name is part of what the key book knows the adapter by.
    registerCommand(std::make_unique<PackageVDConfig>(), ChangesHolds);
    registerCommand(std::make_unique<PdConfig>(), Acts);
    registerCommand(std::make_unique<RebuildPackageVD>(), Acts);
    registerCommand(std::make_unique<SetDedicatedSpare>(), Acts);
    registerCommand(std::make_unique<SetGlobleSpare>(), Acts);
    registerCommand(std::make_unique<UpLoadFW>(), Acts);
    // The callback captures `this`, so the command must not run once this object is gone; the
    // destructor clears the commands itself.
    registerCommand(std::make_unique<AdapterRescan>(
                            [this](uint8_t firstId) { m_nxpVersionCache.invalidateFrom(firstId); },
                            m_adapterKeys),
                    Unaddressed);
    // A schedule belongs to the adapter the add names; a removal names a row.
    registerCommand(std::make_unique<AddSchedule>(m_adapterKeys, m_scheduleRows), ActsOnNamed);
    registerCommand(std::make_unique<RemoveSchedule>(), Unaddressed);
    // A sounding alarm can always be muted: the mute harms no enclosure.
    registerCommand(std::make_unique<AdapterOEMCommand>(), ActsOrHarmsNone);
    registerCommand(std::make_unique<PDSetFree>(), Acts);
    registerCommand(std::make_unique<MPPD>(), Acts);
    registerCommand(std::make_unique<PDBGAControl>(), Acts);
    // The schedule checks start what is due on every adapter, whichever is selected.
    registerCommand(std::make_unique<CheckSchedule>(m_adapterKeys, m_scheduleRows), Unaddressed);
    registerCommand(std::make_unique<InitSchedule>(), Unaddressed);

    registerCondition(std::make_unique<CreateTarget>());
    registerCondition(std::make_unique<MigrateTarget>());
    registerCondition(std::make_unique<OEMStatus>());
    registerCondition(std::make_unique<GetFlashFileInfo>());
    registerCondition(std::make_unique<ScheduleSupport>(m_adapterKeys));

    // Kept until the destructor, because flashPercentage dereferences it in the entry points.
    m_fwOperation = FWOperation::instance();

    m_log->entry(BridgeLog::Version, "Management::Management");
    // A null pointer must not reach the %s conversion, so a missing version is logged as empty
    // text.
    const char *apiVersion = ZR_API_Version();
    m_log->fragment("bridge %s, api %s", bridgeVersion(), apiVersion ? apiVersion : "");
    m_log->endLine();
}

Management::~Management()
{
    // The registered objects and the upload operation are released by hand, because the member
    // destructors would run only after ZR_API_Finalize, and whatever these objects still do on
    // destruction would then find the API closed.
    m_infos.clear();
    m_commands.clear();
    m_fwOperation.reset();
    m_conditions.clear();
    ZR_API_Finalize();
}

const char *Management::bridgeVersion()
{
    return NOLVA_BRIDGE_VERSION;
}

void Management::registerInfo(std::unique_ptr<Info> info)
{
    registerObject(m_infos, std::move(info));
}

// Commands bypass registerObject because their entry also stores the kind, which decides what
// `command` checks before the run and whether it reports a change afterwards.
void Management::registerCommand(std::unique_ptr<CommandInterface> command, CommandKind kind)
{
    if (command) {
        const std::string name = command->name();
        m_commands.emplace(name, RegisteredCommand{std::move(command), kind});
    }
}

void Management::registerCondition(std::unique_ptr<ConditionInterface> condition)
{
    registerObject(m_conditions, std::move(condition));
}

// A text that yields no id, or an id at which nothing is listed, clears the selection and does not
// keep the former one. A null text leaves the selection as it was.
void Management::select(const char *text)
{
    if (!text)
        return;
    const std::string given(text);
    const std::optional<uint32_t> id = RequestFields::storedNumber(given, ZrApi::NoAdapter);
    m_selectedKey.reset();
    // The test of `id` comes first so that an empty optional is not dereferenced. The key was
    // reset above and is filled only when m_adapterKeys lists the adapter; otherwise it stays
    // empty, and checkSelection has nothing to compare.
    m_nothingSelected = !id || !isListed(static_cast<uint8_t>(*id), m_selectedKey);
    m_selectedAdapter = m_nothingSelected ? ZrApi::NoAdapter : static_cast<uint8_t>(*id);

    m_log->entry(BridgeLog::InterfaceLog, "Management::select");
    if (m_nothingSelected)
        m_log->fragment("none: no adapter is listed as %s", given.c_str());
    else
        m_log->fragment("adapter id %d", m_selectedAdapter);
    m_log->endLine();
}

// Asks the key book first, because the key it gives lets checkSelection notice later that another
// adapter has taken the number. Failing that, the id only has to be a position in the attached
// list: with two adapters, 0 and 1 are accepted and `key` stays unset.
bool Management::isListed(uint8_t id, std::optional<std::string> &key)
{
    if (const std::optional<AttachedAdapters::Adapter> listed = m_adapterKeys.listedAt(id)) {
        key = listed->listed;
        return true;
    }
    // Before the library's first listing (or where its last one holds no adapter there) the
    // list alone is read: a selection gives no keys.
    const AttachedAdapters adapters(nullptr);
    return adapters.listed() && id < adapters.adapters().size();
}

// Tells whether the selection still stands and what is known of its adapter. An empty result means
// that the request must be refused, which has then been logged; a default Selection means that the
// adapter was selected without a key.
std::optional<Management::Selection> Management::checkSelection(const char *entryName)
{
    if (m_nothingSelected) {
        logRefusal(entryName, "no adapter is selected");
        return std::nullopt;
    }
    if (!m_selectedKey)
        return Selection{};
    const std::optional<AttachedAdapters::Adapter> listed =
            m_adapterKeys.listedAt(m_selectedAdapter);
    // The number alone does not identify an adapter. If key A was selected at number 1 and key B
    // is listed there now, the keys differ and the request is refused before it reaches the other
    // adapter.
    if (!listed || listed->listed != *m_selectedKey) {
        logRefusal(entryName, "the adapter selected is no longer listed at its number");
        return std::nullopt;
    }
    return Selection{listed->alike, listed->held};
}

// Joins the selection check and the held check for getSingle, which answers both refusals alike.
// In getArray they are called separately, because a lost selection gives an empty list there and a
// held adapter gives no answer.
bool Management::mayRead(const Info &info, const char *entryName)
{
    const std::optional<Selection> selection = checkSelection(entryName);
    return selection && mayRead(info, *selection, entryName);
}

bool Management::mayRead(const Info &info, const Selection &selection, const char *entryName)
{
    if (!selection.held || info.answersWhileHeld())
        return true;
    logRefusal(entryName, "the adapter selected is held: its number may name another enclosure");
    return false;
}

void Management::logRefusal(const char *entryName, const char *refusal)
{
    m_log->entry(BridgeLog::InterfaceLog, entryName);
    m_log->fragment(" refused: %s", refusal);
    m_log->endLine();
}

bool Management::getSingle(const char *name, const char *key, const char **answer)
{
    if (!name || !key || !answer)
        return false;
    Info *info = findObject(m_infos, name);
    if (!info)
        return false;

    // The text of the previous answer ends here, even if the upload test then refuses the query.
    // That refusal leaves *answer as the caller set it, whereas a refused selection points it at
    // the empty text.
    m_result.clear();
    if (!info->allowedDuringFlash() && flashPercentage() != 0)
        return false;
    if (!isListInfo(name) && !mayRead(*info, "Management::getSingle")) {
        *answer = m_result.c_str();
        return false;
    }

    const bool answered = info->getSingle(m_selectedAdapter, key, m_result);
    *answer = m_result.c_str();
    return answered;
}

void Management::getArray(const char *name, const char **answer)
{
    if (!name || !answer)
        return;
    const std::string infoName(name);
    // Lists are refused throughout an upload; allowedDuringFlash is consulted for the single query
    // only.
    if (const uint16_t percentage = flashPercentage()) {
        logFlashRefusal("Management::getArray", percentage);
        return;
    }

    m_log->entry(BridgeLog::InterfaceLog, "Management::getArray");
    m_log->fragment("class_name %s", infoName.c_str());
    m_log->endLine();

    Info *info = findObject(m_infos, infoName);
    if (!info)
        return;
    m_result.clear();
    if (!isListInfo(infoName)) {
        const std::optional<Selection> selection = checkSelection("Management::getArray");
        if (!selection) {
            // With no usable selection the list is answered as empty: the info VDDistribution
            // gives <VDDistributions/>.
            m_result = "<" + infoName + "s/>";
            *answer = m_result.c_str();
            return;
        }
        // A list that cannot be read now has no answer.
        if (!mayRead(*info, *selection, "Management::getArray"))
            return;
    }
    info->getArray(m_selectedAdapter, m_result);
    // A list that could not be read has no answer.
    if (!m_result.empty())
        *answer = m_result.c_str();
}

// Reads only the table that the constructor built, so it needs neither an adapter nor the upload
// test, and it leaves m_result and the answers pointing into it alone.
void Management::getRange(const char *name, const char **answer) const
{
    if (!name || !answer)
        return;
    *answer = RangeTable::findRange(m_ranges, name);
}

// Runs one XML request and returns its status: 6 when there is no request or no command for it, 13
// when its adapter is refused, 181 during an upload, and otherwise what the command reports. The
// questions about what the request asks (namedAdapter, harmsNone, keepsToTelling) come after
// parseRequest and before run, so a refused request has been parsed but not run.
uint8_t Management::command(const char *request)
{
    constexpr uint8_t InvalidRequest = 6;
    constexpr uint8_t InvalidAdapterId = 13;
    constexpr uint8_t DeviceBusy = 181;

    if (!request)
        return InvalidRequest;
    if (const uint16_t percentage = flashPercentage()) {
        logFlashRefusal("Management::command", percentage);
        return DeviceBusy;
    }

    const std::string text(request);
    m_log->entry(BridgeLog::InterfaceLog, "Management::command");
    m_log->fragment("in %s", text.c_str());

    DocumentMiddle document;
    document.fromXml(text.c_str());
    // A text that yields no record is treated like an unknown command name, so both end in
    // InvalidRequest.
    const auto found = document.records().empty() ? m_commands.end()
                                                  : m_commands.find(document.name());
    if (found == m_commands.end()) {
        m_log->endLine();
        return InvalidRequest;
    }
    CommandInterface &command = *found->second.command;
    const CommandKind kind = found->second.kind;
    // Only the first record is used; the lookup above has made sure that there is one.
    const StructMiddle &record = *document.records().front();
    // applyKey adds its fragments to the log entry opened above, so the line may be ended only
    // after it.
    applyKey(command, record);
    m_log->endLine();

    // Whether the adapter the request addresses is one of twins that nothing tells apart is
    // decided once, when the request is read: the selected one as its check found it (before
    // anything was sent to it), the one the request names as it is listed now.
    Selection target;
    if (kind.target == CommandKind::Target::Selected) {
        // Only commands aimed at the selected adapter need a valid selection. Those that name
        // their adapter, or address none, go on without one.
        const std::optional<Selection> selected = checkSelection("Management::command");
        if (!selected)
            return InvalidAdapterId;
        target = *selected;
    }
    // Must precede the parse: commands such as FreeSpare return to their defaults in setAdapter,
    // so the reverse order would wipe the values just read.
    command.setAdapter(m_selectedAdapter);
    command.parseRequest(text, record);
    std::optional<uint8_t> addressed;
    switch (kind.target) {
    case CommandKind::Target::Selected:
        addressed = m_selectedAdapter;
        break;
    case CommandKind::Target::Named:
        addressed = command.namedAdapter();
        if (addressed) {
            const std::optional<AttachedAdapters::Adapter> listed =
                    m_adapterKeys.listedAt(*addressed);
            // A named adapter that is not listed leaves `target` at its defaults, while
            // `addressed` keeps its number.
            if (listed)
                target = Selection{listed->alike, listed->held};
        }
        break;
    case CommandKind::Target::None:
        break;
    }
    // The command is asked only when its kind allows the exception. A true answer lifts both
    // refusals below, which is how muting an alarm gets through on a held adapter.
    const bool harmsNone = kind.onTwin == CommandKind::OnTwin::WhatHarmsNone && command.harmsNone();
    // Tested apart from the twin rule because telling twins apart is no excuse here: a new alias
    // is refused on a held adapter, though it may pass the next test.
    if (target.held && !harmsNone) {
        logRefusal("Management::command",
                   "the adapter addressed cannot be told from another until it is read");
        return InvalidAdapterId;
    }
    // On a twin, two cases pass: a request that harms no enclosure, and one of a WhatTellsApart
    // command that keeps to what tells the twins apart. An AdapterConfig request that asks for
    // more than that is refused.
    if (target.alike && !harmsNone &&
        !(kind.onTwin == CommandKind::OnTwin::WhatTellsApart && command.keepsToTelling())) {
        logRefusal("Management::command",
                   "the adapter addressed is one of twins that nothing tells apart, and the "
                   "request asks more than what tells it apart");
        return InvalidAdapterId;
    }
    command.run();
    const uint8_t status = command.status();
    // The key book is told only after success, and only for kinds that change what the adapter
    // holds. Without an addressed adapter there is no number to report.
    if (status == 0 && addressed && kind.holds == CommandKind::Holds::Changed)
        m_adapterKeys.changed(*addressed);

    m_log->entry(BridgeLog::InterfaceLog, "Management::command");
    m_log->fragment(" ret %d", status);
    m_log->endLine();
    return status;
}

// Follows the path of `command` up to the run but returns a text. *answer is written only at the
// end, so each refusal leaves it as the caller set it.
void Management::condition(const char *request, const char **answer)
{
    if (!request || !answer)
        return;
    if (const uint16_t percentage = flashPercentage()) {
        logFlashRefusal("Management::condition", percentage);
        return;
    }

    const std::string text(request);
    m_log->entry(BridgeLog::InterfaceLog, "Management::condition");
    m_log->fragment("in %s", text.c_str());

    DocumentMiddle document;
    document.fromXml(text.c_str());
    ConditionInterface *condition =
            document.records().empty() ? nullptr : findObject(m_conditions, document.name());
    if (!condition) {
        m_log->endLine();
        return;
    }
    const StructMiddle &record = *document.records().front();
    applyKey(*condition, record);
    m_log->endLine();
    // A condition that addresses an adapter of its own naming skips the selection check. It is
    // still handed the selected id below, which may then be NoAdapter.
    if (!condition->addressesNamed() && !checkSelection("Management::condition"))
        return;

    condition->setAdapter(m_selectedAdapter);
    condition->parseRequest(text, record);
    condition->run();
    // Cleared only now, so a condition refused earlier leaves the text of the previous answer in
    // place.
    m_result.clear();
    condition->writeAnswer(m_result);

    m_log->entry(BridgeLog::InterfaceLog, "Management::condition");
    m_log->fragment(" ret %s", m_result.c_str());
    m_log->endLine();
    *answer = m_result.c_str();
}

void Management::getEvent(const char **answer)
{
    constexpr uint8_t HighestEventAdapter = 8;
    // Ids 0 to 8 go on; from 9 upwards *answer is not written at all. A selection that no longer
    // stands is answered below with the empty element instead.
    if (!answer || m_selectedAdapter > HighestEventAdapter || flashPercentage() != 0)
        return;
    m_result.clear();
    if (!checkSelection("Management::getEvent")) {
        m_result = "<Events/>";
        *answer = m_result.c_str();
        return;
    }
    m_eventReader.read(m_selectedAdapter, m_result);
    *answer = m_result.c_str();
}

// The callers take any value but 0 as a running upload.
uint16_t Management::flashPercentage() const
{
    return m_fwOperation->getPercentage();
}

void Management::logFlashRefusal(const char *entryName, uint16_t percentage)
{
    m_log->entry(BridgeLog::ApiData, entryName);
    m_log->fragment("adapter flash %d%%", percentage);
    m_log->endLine();
}

// Conditions are passed in here too, as ConditionInterface converts to CommandInterface. The
// caller must have a log entry open, because only fragments are written, and must end the line
// itself.
void Management::applyKey(CommandInterface &command, const StructMiddle &request)
{
    if (command.keyName().empty())
        return;
    m_log->fragment(" key %s", command.keyName().c_str());
    if (const SingleField *key = request.single(command.keyName())) {
        m_log->fragment(" is %s", key->value().c_str());
        command.setKey(key->value().c_str());
    }
}
