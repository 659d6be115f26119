/*
 * Carries out controller commands on one SimAdapter: creating, changing and deleting disk groups
 * and arrays, starting and steering background tasks, assigning spares, wiping disks and storing
 * adapter settings. A command checks its input first and answers a status byte; once the checks
 * pass, it changes the plain state and in most cases logs an event through raise(). Long work is
 * only marked as a SimTask with progress 0, and tick() later moves it forward and applies its
 * result. A disk group and its array share one SimArray entry, with hasArray telling whether the
 * array exists, so the group must be created before the array and the array deleted before the
 * group.
 */
#include "SimMutations.h"

#include "RecordBuilder.h"
#include "SimState.h"
#include "zr_api.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace Nolva::Sim {

using namespace ZrApi;

namespace {

// The class decides what an event's device id means: ClassVd events carry an array id (a group id
// when the group has no array), ClassHd events a disk id, and the others are raised here with 0.
constexpr uint16_t ClassAdapter = 0;
constexpr uint16_t ClassVd = 1;
constexpr uint16_t ClassHd = 2;
constexpr uint16_t ClassMisc = 12;
constexpr uint16_t ClassOem = 15;

// Event codes (phase offsets of the array task events: START 0 ... PROGRESS 6).
constexpr uint16_t VdCacheModeChange = 6;
constexpr uint16_t VdCreate = 2;
constexpr uint16_t VdDelete = 3;
// The phases are added to eventBase(), which is at least 20, so they cannot collide with the plain
// ClassVd codes 2, 3 and 6.
constexpr uint16_t PhaseStart = 0;
constexpr uint16_t PhaseComplete = 5;
constexpr uint16_t PhaseProgress = 6;
constexpr uint16_t HdAssignSpare = 9;
constexpr uint16_t HdRemoveSpare = 10;
constexpr uint16_t HdCacheModeChange = 16;
// The patrol codes follow the same phase order from 17: start 17, the control actions 18 to 21,
// complete 22, progress 23.
constexpr uint16_t HdPatrolStart = 17;
constexpr uint16_t HdPatrolComplete = 22;
constexpr uint16_t HdPatrolProgress = 23;
constexpr uint16_t HdSetFree = 54;

// A task kind beside the BgaKind values; only createOrModifyVd() starts it, since startInit()
// refuses init type 1.
constexpr uint8_t InitForegroundKind = 64;
constexpr uint8_t VdFunctional = 15;
constexpr uint8_t VdNotInitialized = 0;
constexpr uint8_t VdDegraded = 1;
constexpr uint8_t VdPartiallyOptimal = 5;

// Actions 1 to 4 double as event offsets between PhaseStart (0) and PhaseComplete (5), so changing
// a value here also changes the event code raised. ControlStop lies outside that range and has to
// be mapped before it is added to a base.
constexpr uint8_t ControlRestart = 1;
constexpr uint8_t ControlPause = 2;
constexpr uint8_t ControlResume = 3;
constexpr uint8_t ControlAbort = 4;
constexpr uint8_t ControlStop = 7;

// Answers used beside those of Status. VdIsFunctional serves three refusals: the group already has
// an array, the group still has one when it is to be deleted, or the array is in no state that
// needs a rebuild.
constexpr uint8_t VdIsFunctional = 60;
constexpr uint8_t HasBga = 61;
constexpr uint8_t PatrolRunning = 88;

constexpr uint64_t GiB = 1024 * 1024; // in KiB

bool contains(const std::vector<uint16_t> &ids, uint16_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void erase(std::vector<uint16_t> &ids, uint16_t id)
{
    // Removes every occurrence and does nothing when the id is absent, so callers need not look
    // first.
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

bool taskRuns(const SimTask &task)
{
    // Tests the kind, not the state: a paused task still counts, and so blocks the start of
    // another one.
    return task.kind != 0;
}

} // namespace

SimMutations::SimMutations(SimAdapter &adapter)
    : m_adapter(adapter)
{}

// --- arrays and disk groups ---------------------------------------------------------------

uint8_t SimMutations::createPackageVd(uint8_t *param)
{
    // Chains the two create calls over one parameter block, for adapters that have the feature
    // bit.
    if ((m_adapter.advancedFeatures2 & AdapterInfo::FeatureOneCallCreate) == 0)
        return Status::NotSupported;
    uint8_t *vd = param + CreatePackageVd::VdPart;
    uint8_t *dg = param + CreatePackageVd::DgPart;
    const uint8_t status = createOrModifyDg(dg, 0);
    if (status != Status::Ok)
        return status;
    // The group id exists only now, written back into the group part by createOrModifyDg().
    // Without this copy the array part would name whatever group the caller left there. The new
    // group exists and has no array yet, so neither refusal of createOrModifyVd() can occur and no
    // group is left behind half made.
    put16(vd, CreateVd::DgId, get16(dg, CreateDg::DgId));
    return createOrModifyVd(vd);
}

uint8_t SimMutations::createOrModifyDg(uint8_t *param, uint8_t dryRun)
{
    // Creates a group without an array, or with `dryRun` only works out the capacity. `param` is
    // both input and output: a dry run fills in ArraySize, a real run the new group id.
    const GroupRequest request = readGroupRequest(param);
    // This form returns on any nonzero status, so it relies on Status::Ok being 0.
    if (const uint8_t status = checkLevel(request.raid, request.disks.size()))
        return status;
    // Members of the group named in the request do not count as occupied in the check below.
    const SimArray *own = groupById(get16(param, CreateDg::DgId));
    if (const uint8_t status = checkDisksFree(request.disks, own))
        return status;

    // Must come before any change to the adapter: a dry run leaves no trace but the size, which is
    // not rounded (rounding 0).
    if (dryRun != 0) {
        put64(param, CreateDg::ArraySize, capacity(request.raid, request.parity, request.disks, 0));
        return Status::Ok;
    }
    SimArray group;
    group.dgId = newGroupId();
    group.hasArray = false;
    group.raid = request.raid;
    group.parity = request.parity;
    group.members = request.disks;
    group.stripeKiB = request.stripeKiB;
    // One byte longer than the field and zeroed, so a name that fills the whole field still ends
    // in a zero.
    char name[CreateDg::NameLength + 1] = {};
    getBytes(param, CreateDg::Name, name, CreateDg::NameLength);
    group.name = name;
    for (uint16_t diskId : request.disks) {
        if (SimDisk *member = disk(diskId))
            member->staleMetadata = false;
    }
    // Written before the emplace, which moves `group` away.
    put16(param, CreateDg::DgId, group.dgId);
    m_adapter.arrays.emplace(group.dgId, std::move(group));
    return Status::Ok;
}

uint8_t SimMutations::createOrModifyVd(const uint8_t *param)
{
    // Puts an array on an existing group that has none; level, parity and members come from the
    // group, while the request adds name, rounding and the kind of initialization.
    SimArray *group = groupById(get16(param, CreateVd::DgId));
    if (!group)
        return Status::InvalidLd;
    if (group->hasArray)
        return VdIsFunctional;

    // A size fixed here is kept as it is, unlike the 0 that stands for the whole usable capacity.
    const uint64_t size =
            capacity(group->raid, group->parity, group->members, get8(param, CreateVd::Rounding));
    char name[CreateVd::NameLength + 1] = {};
    getBytes(param, CreateVd::Name, name, CreateVd::NameLength);
    // The id is chosen before hasArray is set. The other way round, newArrayId() would count this
    // group's own old ldId as taken.
    group->ldId = newArrayId();
    group->hasArray = true;
    group->name = name;
    // The array stays in this state until a task completes in tick() (any kind but CheckOnly),
    // which makes it functional.
    group->status = VdNotInitialized;
    group->sizeKiB = size;
    // Raised before the task starts, so the log shows the creation ahead of the initialization's
    // start event.
    raise(ClassVd, VdCreate, group->ldId);

    switch (get8(param, CreateVd::InitType)) {
    case 0:
        startTask(*group, BgaKind::InitQuick);
        break;
    case 1:
        startTask(*group, InitForegroundKind);
        break;
    case 2:
        startTask(*group, BgaKind::InitBackground);
        break;
    // Any other type starts nothing, and the array stays uninitialized until a later task, such as
    // one from startInit(), completes.
    default:
        break;
    }
    return Status::Ok;
}

uint8_t SimMutations::dgSetConfig(uint16_t dgId, const uint8_t *config)
{
    SimArray *group = groupById(dgId);
    if (!group)
        return Status::InvalidLd;
    const uint8_t cache = get8(config, DgConfig::WriteCache);
    char name[DgConfig::NameLength + 1] = {};
    getBytes(config, DgConfig::Name, name, DgConfig::NameLength);
    // A group without an array has no valid array id, so its event names the group instead.
    const uint16_t device = group->hasArray ? group->ldId : group->dgId;
    // Only a real change of the cache mode is logged; setting the same value again, or changing
    // just the name, raises no event.
    if (cache != group->pdCache) {
        group->pdCache = cache;
        raise(ClassVd, VdCacheModeChange, device);
    }
    group->name = name;
    return Status::Ok;
}

uint8_t SimMutations::ldSetConfig(uint16_t ldId, const uint8_t *config)
{
    // Works like dgSetConfig(), but on the array's own cache setting (vdCache) and found by array
    // id.
    SimArray *array = arrayById(ldId);
    if (!array)
        return Status::InvalidLd;
    const uint8_t cache = get8(config, LdConfig::Cache);
    char name[LdConfig::NameLength + 1] = {};
    getBytes(config, LdConfig::Name, name, LdConfig::NameLength);
    if (cache != array->vdCache) {
        array->vdCache = cache;
        raise(ClassVd, VdCacheModeChange, ldId);
    }
    array->name = name;
    return Status::Ok;
}

uint8_t SimMutations::dgDelete(uint16_t dgId, bool stale)
{
    SimArray *group = groupById(dgId);
    if (!group)
        return Status::InvalidLd;
    // The array has to go first, through ldDelete().
    if (group->hasArray)
        return VdIsFunctional;
    // Marked disks fail isFree() and so cannot become spares or join other groups until wipe()
    // clears the mark. Without `stale` they are free at once.
    if (stale) {
        for (uint16_t id : group->members) {
            if (SimDisk *member = disk(id))
                member->staleMetadata = true;
        }
        for (uint16_t id : group->spares) {
            if (SimDisk *spare = disk(id))
                spare->staleMetadata = true;
        }
    }
    // Comes last, because the member and spare lists used above vanish with the entry.
    m_adapter.arrays.erase(dgId);
    return Status::Ok;
}

uint8_t SimMutations::ldDelete(uint16_t ldId)
{
    SimArray *array = arrayById(ldId);
    if (!array)
        return Status::InvalidLd;
    // The event carries the deleted array's name, packed into its parameters.
    std::vector<uint8_t> name(array->name.begin(), array->name.end());
    // Only the array ends: the group keeps its members and spares, so these disks stay occupied
    // until dgDelete(). A running task is dropped without an abort event, and the array id becomes
    // available to newArrayId().
    array->hasArray = false;
    array->task = SimTask();
    array->target = SimTarget();
    raise(ClassVd, VdDelete, ldId, SimController::paramsFromBytes(name));
    return Status::Ok;
}

uint8_t SimMutations::startMigration(const uint8_t *param)
{
    SimArray *array = groupById(get16(param, CreateDg::DgId));
    if (!array || !array->hasArray)
        return Status::InvalidLd;
    // An array carries one task at a time, and a paused one counts too.
    if (taskRuns(array->task))
        return HasBga;
    const GroupRequest request = readGroupRequest(param);
    if (const uint8_t status = checkLevel(request.raid, request.disks.size()))
        return status;
    // Passing the array lets its present members appear in the target, as when a group grows from
    // disks {1,2,3} to {1,2,3,4}. Its dedicated spares are not exempt.
    if (const uint8_t status = checkDisksFree(request.disks, array))
        return status;
    // The new layout is only noted here. The array keeps its old level and members until tick()
    // completes the task; an abort drops the target.
    array->target.raid = request.raid;
    array->target.parity = request.parity;
    array->target.members = request.disks;
    array->target.sizeKiB = 0;
    startTask(*array, BgaKind::Migration);
    return Status::Ok;
}

uint8_t SimMutations::startRebuild(const uint8_t *param)
{
    SimArray *array = groupById(get16(param, Rebuild::DgId));
    if (!array || !array->hasArray)
        return Status::InvalidLd;
    if (taskRuns(array->task))
        return HasBga;
    // A rebuild makes sense only where redundancy is lost, so every other status is refused.
    if (array->status != VdDegraded && array->status != VdPartiallyOptimal)
        return VdIsFunctional;
    // The count comes from the caller; the limit keeps the reads below inside the record's id
    // list.
    const std::size_t count =
            std::min<std::size_t>(get8(param, Rebuild::DiskCount), Rebuild::MaxDisks);
    std::vector<uint16_t> disks;
    for (std::size_t i = 0; i < count; ++i)
        disks.push_back(get16(param, Rebuild::DiskIds + 2 * i));
    // All disks are checked before the first one is placed, so a refusal leaves the array as it
    // was. Besides free disks, this array's dedicated spares and the global spares qualify, but
    // not the spares of another group.
    for (uint16_t id : disks) {
        if (!disk(id))
            return Status::PdMissing;
        if (!isFree(id) && !contains(array->spares, id) && !contains(m_adapter.globalSpares, id))
            return Status::PdAssigned;
    }
    // Each rebuild disk takes the place of an offline or missing member.
    for (uint16_t id : disks) {
        // A disk must not be spare and member at once.
        releaseSpare(id);
        const auto gone =
                std::find_if(array->members.begin(), array->members.end(), [this](uint16_t member) {
                    const SimDisk *d = disk(member);
                    return !d || d->offline;
                });
        // With members {1,2,3}, disk 2 offline and disk 7 given, the list becomes {1,7,3}: the
        // position is kept. When no member is gone, the disk is appended.
        if (gone != array->members.end())
            *gone = id;
        else
            array->members.push_back(id);
    }
    startTask(*array, BgaKind::Rebuild);
    return Status::Ok;
}

uint8_t SimMutations::startInit(uint16_t ldId, uint8_t initType)
{
    SimArray *array = arrayById(ldId);
    if (!array)
        return Status::InvalidLd;
    if (taskRuns(array->task))
        return HasBga;
    // Type 1, which createOrModifyVd() accepts, is refused here along with all unknown types.
    switch (initType) {
    case 0:
        startTask(*array, BgaKind::InitQuick);
        return Status::Ok;
    case 2:
        startTask(*array, BgaKind::InitBackground);
        return Status::Ok;
    default:
        return Status::InvalidParameter;
    }
}

uint8_t SimMutations::startCheck(uint16_t ldId, uint8_t checkType)
{
    SimArray *array = arrayById(ldId);
    if (!array)
        return Status::InvalidLd;
    if (taskRuns(array->task))
        return HasBga;
    // Type 0 only checks, type 1 also repairs. The difference matters at the end: a completed
    // CheckOnly leaves the array's status alone, while CheckAndFix sets it to functional.
    if (checkType > 1)
        return Status::InvalidParameter;
    startTask(*array, checkType == 0 ? BgaKind::CheckOnly : BgaKind::CheckAndFix);
    return Status::Ok;
}

uint8_t SimMutations::dgBgaControl(uint16_t dgId, uint8_t control)
{
    SimArray *group = groupById(dgId);
    if (!group)
        return Status::InvalidLd;
    // Only rebuild and migration are steered by group id; initializations and checks are reached
    // through ldBgaControl(), which takes any kind.
    if (group->task.kind != BgaKind::Rebuild && group->task.kind != BgaKind::Migration)
        return Status::LdHasNoBga;
    return controlTask(*group, control);
}

uint8_t SimMutations::ldBgaControl(uint16_t ldId, uint8_t control)
{
    SimArray *array = arrayById(ldId);
    if (!array)
        return Status::InvalidLd;
    if (!taskRuns(array->task))
        return Status::LdHasNoBga;
    return controlTask(*array, control);
}

uint8_t SimMutations::pdBgaControl(uint16_t diskId, uint8_t control)
{
    SimDisk *target = disk(diskId);
    if (!target)
        return Status::PdMissing;
    // A patrol belongs to the disk and runs independently of any task of its array.
    SimTask &patrol = target->patrol;
    if (!taskRuns(patrol))
        return Status::LdHasNoBga;
    switch (control) {
    case ControlRestart:
        patrol.progress = 0;
        patrol.state = BgaState::Running;
        break;
    case ControlPause:
        patrol.state = BgaState::Paused;
        break;
    case ControlResume:
        patrol.state = BgaState::Running;
        break;
    case ControlAbort:
        patrol = SimTask();
        break;
    // ControlStop ends up here as well: unlike controlTask(), a patrol knows only abort.
    default:
        return Status::InvalidBgaAction;
    }
    // The action is the offset from the start code: pause (2) raises 19, abort (4) raises 21.
    raise(ClassHd, static_cast<uint16_t>(HdPatrolStart + control), diskId);
    return Status::Ok;
}

uint8_t SimMutations::startPatrol(uint16_t diskId)
{
    SimDisk *target = disk(diskId);
    if (!target)
        return Status::PdMissing;
    if (taskRuns(target->patrol))
        return PatrolRunning;
    target->patrol.kind = HdBgaStatus::KindMediaPatrol;
    target->patrol.progress = 0;
    target->patrol.state = BgaState::Running;
    raise(ClassHd, HdPatrolStart, diskId);
    return Status::Ok;
}

uint8_t SimMutations::pdSetConfig(uint16_t diskId, const uint8_t *config)
{
    SimDisk *target = disk(diskId);
    if (!target)
        return Status::PdMissing;
    const uint8_t cache = get8(config, HdConfig::WriteCache);
    if (cache != target->writeCache) {
        target->writeCache = cache;
        raise(ClassHd, HdCacheModeChange, diskId);
    }
    return Status::Ok;
}

// --- spares and free disks ----------------------------------------------------------------

uint8_t SimMutations::spareToFree(uint16_t diskId)
{
    if (!disk(diskId))
        return Status::PdMissing;
    // A disk counts as a spare if it is listed globally or in any group.
    bool spare = contains(m_adapter.globalSpares, diskId);
    for (const auto &entry : m_adapter.arrays)
        spare = spare || contains(entry.second.spares, diskId);
    if (!spare)
        return Status::NotSpare;
    releaseSpare(diskId);
    raise(ClassHd, HdRemoveSpare, diskId);
    return Status::Ok;
}

uint8_t SimMutations::freeToGlobalSpare(uint16_t diskId)
{
    // With no group to exempt, the disk must be entirely free; an unknown disk answers PdMissing,
    // an occupied one PdAssigned.
    if (const uint8_t status = checkDisksFree({diskId}, nullptr))
        return status;
    m_adapter.globalSpares.push_back(diskId);
    raise(ClassHd, HdAssignSpare, diskId);
    return Status::Ok;
}

uint8_t SimMutations::freeToDedicatedSpare(uint16_t diskId, uint16_t dgId)
{
    SimArray *group = groupById(dgId);
    if (!group)
        return Status::InvalidLd;
    if (const uint8_t status = checkDisksFree({diskId}, nullptr))
        return status;
    // Checked after the disk, so a full spare list is reported only for a disk that could have
    // been added.
    if (group->spares.size() >= DgInfo::MaxSpares)
        return Status::ResourceNotAvailable;
    group->spares.push_back(diskId);
    raise(ClassHd, HdAssignSpare, diskId);
    return Status::Ok;
}

uint8_t SimMutations::wipe(uint16_t diskId, uint8_t mode)
{
    SimDisk *target = disk(diskId);
    if (!target)
        return Status::PdMissing;
    if (mode != 1)
        return Status::InvalidParameter;
    // The status has to be tested too: the default entry names disk 0 with status 0, which means
    // no failure. The scripted answer comes before the membership check and changes nothing.
    if (m_adapter.wipeFailure.diskId == diskId && m_adapter.wipeFailure.status != 0)
        return m_adapter.wipeFailure.status;
    // Members are refused, while spares may be wiped and lose that role below.
    for (const auto &entry : m_adapter.arrays) {
        if (contains(entry.second.members, diskId))
            return Status::PdAssigned;
    }
    releaseSpare(diskId);
    // This is what makes a disk left by a stale group delete available again.
    target->staleMetadata = false;
    raise(ClassHd, HdSetFree, diskId);
    return Status::Ok;
}

// --- adapter ------------------------------------------------------------------------------

uint8_t SimMutations::adapterSetConfig(const uint8_t *config)
{
    // Speed settings whose change is logged, each with its ClassMisc event code.
    static constexpr struct
    {
        std::size_t offset;
        uint16_t code;
    } rates[] = {
            {AdapterConfig::SyncSpeed, 22},      {AdapterConfig::InitSpeed, 23},
            {AdapterConfig::RebuildSpeed, 24},   {AdapterConfig::MigrateSpeed, 25},
            {AdapterConfig::DiskCheckSpeed, 27},
    };
    // The old bytes are kept because the events below depend on what changed, while the whole
    // record is replaced at once. `config` must therefore hold AdapterConfig::Size bytes.
    std::array<uint8_t, AdapterConfig::Size> old = m_adapter.config;
    std::memcpy(m_adapter.config.data(), config, AdapterConfig::Size);
    // One event per changed speed, with the new value as first parameter: a RebuildSpeed going
    // from 30 to 50 raises code 24 with {50, 0, 0, 0}.
    for (const auto &rate : rates) {
        if (old[rate.offset] != config[rate.offset])
            raise(ClassMisc, rate.code, 0, {config[rate.offset], 0, 0, 0});
    }
    // These two switches have one code for a nonzero value and another for zero.
    if (old[AdapterConfig::AutoRebuild] != config[AdapterConfig::AutoRebuild])
        raise(ClassAdapter, config[AdapterConfig::AutoRebuild] ? 4 : 5, 0);
    if (old[AdapterConfig::SmartPoll] != config[AdapterConfig::SmartPoll])
        raise(ClassAdapter, config[AdapterConfig::SmartPoll] ? 0 : 1, 0);
    return Status::Ok;
}

uint8_t SimMutations::setOemData(const uint8_t *record)
{
    if (get8(record, OemData::Type) != OemData::TypeUserRequest)
        return Status::NotSupported;
    // Requests 1 and 10 change `ringing` silently and request 2 only raises an event; the others
    // here do both.
    switch (get8(record, OemData::Value)) {
    case 0:
        m_adapter.lowPower = true;
        raise(ClassOem, 14, 0);
        return Status::Ok;
    case 1:
        m_adapter.ringing = 0;
        return Status::Ok;
    case 2:
        raise(ClassOem, 10, 0);
        return Status::Ok;
    case 4:
        m_adapter.alarm = 0;
        raise(ClassAdapter, 3, 0);
        return Status::Ok;
    case 5:
        m_adapter.alarm = 1;
        raise(ClassAdapter, 2, 0);
        return Status::Ok;
    case 10:
        m_adapter.ringing = 1;
        return Status::Ok;
    default:
        return Status::InvalidParameter;
    }
}

// --- tasks --------------------------------------------------------------------------------

// A task tells of its progress once per tenth of it, as the native enclosures tell of a
// rebuild's: each progress event becomes a row of the program's history and a notice, so one per
// percent would bury every other event.
void SimMutations::tick(unsigned percent)
{
    // Limits the step to the whole task; a step of 0 moves nothing.
    const unsigned step = std::min(percent, 100u);
    // Whether the step reached or passed a tenth of the task.
    const auto advance = [step](SimTask &task) {
        const unsigned before = task.progress;
        task.progress = static_cast<uint16_t>(std::min<unsigned>(before + step, 100));
        // Compares whole tenths: 15 to 25 gives 1 < 2 and reports, 21 to 26 gives 2 < 2 and does
        // not. A step over several tenths, such as 8 to 33, still reports once, with the value 33.
        return before / 10 < task.progress / 10u;
    };
    for (auto &entry : m_adapter.arrays) {
        SimArray &array = entry.second;
        if (!taskRuns(array.task) || array.task.state != BgaState::Running)
            continue;
        // Kind and event base are taken now, because the task is cleared before the completion
        // event is raised.
        const uint8_t kind = array.task.kind;
        const uint16_t base = eventBase(kind);
        if (advance(array.task))
            raise(ClassVd, base + PhaseProgress, array.ldId, {array.task.progress, 0, 0, 0});
        if (array.task.progress < 100)
            continue;
        array.task = SimTask();
        // Here the migration takes effect: the noted target becomes the layout. Its size of 0, as
        // startMigration() sets it, gives the array the whole capacity of the new members.
        if (kind == BgaKind::Migration) {
            array.raid = array.target.raid;
            array.parity = array.target.parity;
            array.members = array.target.members;
            array.sizeKiB = array.target.sizeKiB;
            array.target = SimTarget();
        }
        // A pure check repairs nothing, so a degraded array stays degraded after it.
        if (kind != BgaKind::CheckOnly)
            array.status = VdFunctional;
        raise(ClassVd, base + PhaseComplete, array.ldId);
    }
    for (auto &entry : m_adapter.disks) {
        SimTask &patrol = entry.second.patrol;
        if (!taskRuns(patrol) || patrol.state != BgaState::Running)
            continue;
        if (advance(patrol))
            raise(ClassHd, HdPatrolProgress, entry.first, {patrol.progress, 0, 0, 0});
        if (patrol.progress >= 100) {
            patrol = SimTask();
            raise(ClassHd, HdPatrolComplete, entry.first);
        }
    }
}

void SimMutations::startTask(SimArray &array, uint8_t kind)
{
    // Overwrites whatever task the array has, so callers make sure beforehand that there is none.
    array.task.kind = kind;
    array.task.progress = 0;
    array.task.state = BgaState::Running;
    raise(ClassVd, eventBase(kind) + PhaseStart, array.ldId);
}

uint8_t SimMutations::controlTask(SimArray &array, uint8_t control)
{
    // Read first, since an abort clears the kind it depends on.
    const uint16_t base = eventBase(array.task.kind);
    switch (control) {
    case ControlRestart:
        array.task.progress = 0;
        array.task.state = BgaState::Running;
        break;
    case ControlPause:
        array.task.state = BgaState::Paused;
        break;
    case ControlResume:
        array.task.state = BgaState::Running;
        break;
    case ControlAbort:
    case ControlStop:
        // Forgetting the target gives back the disks that were reserved for it. An aborted
        // rebuild, by contrast, keeps the members startRebuild() put in place, and the array's
        // status does not change.
        if (array.task.kind == BgaKind::Migration)
            array.target = SimTarget();
        array.task = SimTask();
        // Stop is logged as an abort: for a rebuild, 70 + 4 = 74 rather than 77.
        control = ControlAbort;
        break;
    default:
        return Status::InvalidBgaAction;
    }
    raise(ClassVd, base + control, array.ldId);
    return Status::Ok;
}

uint16_t SimMutations::eventBase(uint8_t kind)
{
    // Each kind owns a block of ten codes, to which a phase from 0 to 6 is added; a paused rebuild
    // raises 72.
    switch (kind) {
    case BgaKind::CheckOnly:
        return 20;
    case BgaKind::CheckAndFix:
        return 30;
    case BgaKind::InitQuick:
        return 40;
    case BgaKind::InitBackground:
        return 50;
    case InitForegroundKind:
        return 60;
    case BgaKind::Rebuild:
        return 70;
    // Migration takes this branch, as would any kind not listed above.
    default:
        return 80;
    }
}

// --- helpers ------------------------------------------------------------------------------

uint64_t SimMutations::capacity(uint8_t raid, uint8_t parity, const std::vector<uint16_t> &members,
                                uint8_t rounding) const
{
    const uint64_t size = RecordBuilder::usable(m_adapter, raid, parity, members);
    // Rounding 1 cuts to whole GiB, 2 to multiples of 10 GiB, anything else not at all. 26000000
    // KiB becomes 25165824 (24 GiB) with 1 and 20971520 (20 GiB) with 2.
    const uint64_t unit = rounding == 1 ? GiB : rounding == 2 ? 10 * GiB : 1;
    // A cut that would leave nothing keeps the whole size.
    return size >= unit ? size / unit * unit : size;
}

SimMutations::GroupRequest SimMutations::readGroupRequest(const uint8_t *param)
{
    GroupRequest request;
    request.raid = get8(param, CreateDg::Raid);
    request.parity = get8(param, CreateDg::ParityCount);
    // A parity count of 0 means the caller left it open, so the level's default is used.
    if (request.parity == 0)
        request.parity = defaultParity(request.raid);
    request.stripeKiB = get16(param, CreateDg::StripeKiB);
    // Extra disks beyond the record's id list are ignored. The ids are taken as they are;
    // checkDisksFree() judges them later.
    const std::size_t count =
            std::min<std::size_t>(get8(param, CreateDg::DiskCount), CreateDg::MaxDisks);
    for (std::size_t i = 0; i < count; ++i)
        request.disks.push_back(get16(param, CreateDg::DiskIds + 2 * i));
    return request;
}

uint8_t SimMutations::checkLevel(uint8_t raid, std::size_t n)
{
    // Tells an unknown level (InvalidRaidMode) from a known one with the wrong number of disks
    // (DiskCountMismatch). Level 16, for instance, takes 4, 6 or 8 disks but not 5. Every level
    // needs at least one disk, so an empty list never passes.
    bool fits = false;
    switch (raid) {
    case 0:
    case 15:
    case 102:
        fits = n >= 1;
        break;
    case 1:
        fits = n == 2;
        break;
    case 5:
        fits = n >= 3;
        break;
    case 6:
        fits = n >= 4;
        break;
    case 16:
        fits = n >= 4 && n % 2 == 0;
        break;
    case 17:
        fits = n >= 3;
        break;
    case 80:
        fits = n >= 6 && n % 2 == 0;
        break;
    case 96:
        fits = n >= 8 && n % 2 == 0;
        break;
    default:
        return Status::InvalidRaidMode;
    }
    return fits ? Status::Ok : Status::DiskCountMismatch;
}

uint8_t SimMutations::defaultParity(uint8_t raid)
{
    switch (raid) {
    case 5:
        return 1;
    case 6:
    case 80:
        return 2;
    case 96:
        return 4;
    default:
        return 0;
    }
}

uint8_t SimMutations::checkDisksFree(const std::vector<uint16_t> &disks, const SimArray *own) const
{
    // For each disk in turn: unknown, listed twice, then occupied. A list like {4,4} answers
    // PdAssigned even when disk 4 is free. Members of `own` pass although isFree() refuses them.
    for (std::size_t i = 0; i < disks.size(); ++i) {
        const uint16_t id = disks[i];
        if (m_adapter.disks.count(id) == 0)
            return Status::PdMissing;
        if (std::count(disks.begin(), disks.end(), id) > 1)
            return Status::PdAssigned;
        if (!isFree(id) && !(own && contains(own->members, id)))
            return Status::PdAssigned;
    }
    return Status::Ok;
}

SimArray *SimMutations::groupById(uint16_t dgId)
{
    const auto it = m_adapter.arrays.find(dgId);
    return it == m_adapter.arrays.end() ? nullptr : &it->second;
}

SimArray *SimMutations::arrayById(uint16_t ldId)
{
    // A group whose array was deleted still holds its old ldId, so hasArray has to be tested as
    // well, or a dead array could be found.
    for (auto &entry : m_adapter.arrays) {
        if (entry.second.hasArray && entry.second.ldId == ldId)
            return &entry.second;
    }
    return nullptr;
}

SimDisk *SimMutations::disk(uint16_t diskId)
{
    const auto it = m_adapter.disks.find(diskId);
    return it == m_adapter.disks.end() ? nullptr : &it->second;
}

bool SimMutations::isFree(uint16_t diskId) const
{
    // Free means known, online, without stale metadata, and neither a spare nor a member anywhere.
    const auto it = m_adapter.disks.find(diskId);
    if (it == m_adapter.disks.end() || it->second.staleMetadata || it->second.offline)
        return false;
    if (contains(m_adapter.globalSpares, diskId))
        return false;
    for (const auto &entry : m_adapter.arrays) {
        const SimArray &array = entry.second;
        // The target of a running migration reserves its disks before they become members, so that
        // nothing else can claim them meanwhile.
        if (contains(array.members, diskId) || contains(array.spares, diskId) ||
            (RecordBuilder::migrates(array) && contains(array.target.members, diskId)))
            return false;
    }
    return true;
}

uint16_t SimMutations::newGroupId() const
{
    // Takes the lowest unused id, so ids of deleted groups come back: with groups 0, 1 and 3 the
    // next is 2.
    uint16_t id = 0;
    while (m_adapter.arrays.count(id))
        ++id;
    return id;
}

uint16_t SimMutations::newArrayId() const
{
    for (uint16_t id = 0;; ++id) {
        // Groups without an array do not count, so the id of a deleted array can be given out
        // again.
        const bool taken = std::any_of(m_adapter.arrays.begin(), m_adapter.arrays.end(),
                                       [id](const auto &entry) {
                                           return entry.second.hasArray && entry.second.ldId == id;
                                       });
        if (!taken)
            return id;
    }
}

void SimMutations::releaseSpare(uint16_t diskId)
{
    // Clears the disk from the global list and every group's list, without an event; callers raise
    // one where it is due.
    erase(m_adapter.globalSpares, diskId);
    for (auto &entry : m_adapter.arrays)
        erase(entry.second.spares, diskId);
}

void SimMutations::raise(uint16_t eventClass, uint16_t code, uint16_t device,
                         const std::array<uint32_t, 4> &params)
{
    // The remaining fields keep their defaults, so events raised here have severity 2 and no sense
    // data.
    SimEvent event;
    event.eventClass = eventClass;
    event.code = code;
    event.deviceId = device;
    event.params = params;
    // As the controller does, every event carries the time it happened (seconds since the
    // epoch): the program tells a new event from one it already holds by its time stamp.
    event.timeStamp = static_cast<uint32_t>(std::time(nullptr));
    SimState::appendEvent(m_adapter, std::move(event));
}

} // namespace Nolva::Sim
