// The ZR_* functions of the simulated controller: thin entries into SimState.

#include "zr_api.h"

#include "SimState.h"

using Nolva::Sim::ListKind;
using Nolva::Sim::SimMutations;
using Nolva::Sim::SimState;
using namespace ZrApi;

namespace {

// Every entry below goes through this accessor, so all calls work on the same process-wide state
// and one call sees what an earlier one changed.
SimState &sim()
{
    return SimState::instance();
}

} // namespace

extern "C" {

uint8_t ZR_API_Initialize(void)
{
    return sim().initialize();
}

// The string is a literal: it stays valid for the life of the process and the caller must not free
// it.
const char *ZR_API_Version(void)
{
    sim().logVersion();
    return "1.0.0.0";
}

uint8_t ZR_API_Finalize(void)
{
    return sim().finalize();
}

uint8_t ZR_API_RescanAdapter(void)
{
    return sim().rescan();
}

// Returns the count itself rather than a status, so a caller must not compare the result with
// Status::Ok.
uint8_t ZR_Adapter_GetCount(void)
{
    return sim().adapterCount();
}

uint8_t ZR_Adapter_GetInfo(uint8_t adapterId, uint8_t *count, uint8_t *info)
{
    return sim().adapterInfo(adapterId, count, info);
}

uint8_t ZR_Adapter_GetConfig(uint8_t adapterId, uint8_t *count, uint8_t *config)
{
    return sim().adapterConfig(adapterId, count, config);
}

// The pattern for most changes: mutate gets the entry's name, its scalar arguments, the adapter,
// the request buffer with its fixed size, and a lambda holding the change itself. The caller
// passes no length, so its buffer must hold the full AdapterConfig::Size bytes.
uint8_t ZR_Adapter_SetConfig(uint8_t adapterId, const uint8_t *config)
{
    return sim().mutate("ZR_Adapter_SetConfig", {adapterId}, adapterId, config, AdapterConfig::Size,
                        [&](SimMutations &m) { return m.adapterSetConfig(config); });
}

uint8_t ZR_Adapter_Get_OEM_Info(uint8_t adapterId, uint8_t *oemInfo)
{
    return sim().oemInfo(adapterId, oemInfo);
}

uint8_t ZR_Adapter_Get_OEM_Data(uint8_t adapterId, uint8_t *oemData)
{
    return sim().oemData(adapterId, oemData);
}

uint8_t ZR_Adapter_Set_OEM_Data(uint8_t adapterId, const uint8_t *oemData)
{
    return sim().mutate("ZR_Adapter_Set_OEM_Data", {adapterId}, adapterId, oemData, OemData::Size,
                        [&](SimMutations &m) {
                            // The header is checked inside the lambda, so a block without one ends
                            // as InvalidParameter and setOemData is not reached.
                            return Oem::hasHeader(oemData) ? m.setOemData(oemData)
                                                           : Status::InvalidParameter;
                        });
}

// The pattern for list queries: the caller writes type, key and requested count into the page
// header, and the reply comes back in the same buffer, with the number of records returned and the
// next key in that header. No length is passed, so the buffer must be large enough for the records
// asked for.
uint8_t ZR_LD_GetInfo(uint8_t adapterId, uint8_t *page)
{
    return sim().page("ZR_LD_GetInfo", ListKind::LdInfo, adapterId, page);
}

uint8_t ZR_DG_GetInfo(uint8_t adapterId, uint8_t *page)
{
    return sim().page("ZR_DG_GetInfo", ListKind::DgInfo, adapterId, page);
}

// The name string and the list kind are independent arguments that the compiler cannot check
// against each other. When adding or copying an entry, change both, above all for near twins such
// as this one and ZR_PD_GetHDInfo.
uint8_t ZR_PD_GetHDInfo_Ext(uint8_t adapterId, uint8_t *page)
{
    return sim().page("ZR_PD_GetHDInfo_Ext", ListKind::HdInfoExt, adapterId, page);
}

uint8_t ZR_PD_GetHDInfo(uint8_t adapterId, uint8_t *page)
{
    return sim().page("ZR_PD_GetHDInfo", ListKind::HdInfo, adapterId, page);
}

uint8_t ZR_DG_GetConfig(uint8_t adapterId, uint8_t *page)
{
    return sim().page("ZR_DG_GetConfig", ListKind::DgConfig, adapterId, page);
}

// Besides whole pages, this serves a request of type TypeOne for a single array id. The clock
// tests read task kind and progress that way.
uint8_t ZR_LD_GetStatus(uint8_t adapterId, uint8_t *page)
{
    return sim().page("ZR_LD_GetStatus", ListKind::LdStatus, adapterId, page);
}

uint8_t ZR_LD_GetConfig(uint8_t adapterId, uint8_t *page)
{
    return sim().page("ZR_LD_GetConfig", ListKind::LdConfig, adapterId, page);
}

// Entries that say PD use list kinds that begin with Hd; both mean the disk records.
uint8_t ZR_PD_GetConfig(uint8_t adapterId, uint8_t *page)
{
    return sim().page("ZR_PD_GetConfig", ListKind::HdConfig, adapterId, page);
}

uint8_t ZR_BLK_GetInfo(uint8_t adapterId, uint8_t *page)
{
    return sim().page("ZR_BLK_GetInfo", ListKind::BlockInfo, adapterId, page);
}

uint8_t ZR_PD_GetBGAStatus(uint8_t adapterId, uint8_t *page)
{
    return sim().page("ZR_PD_GetBGAStatus", ListKind::HdBgaStatus, adapterId, page);
}

uint8_t ZR_PD_GetHDRaidStatus(uint8_t adapterId, uint8_t *page)
{
    return sim().page("ZR_PD_GetHDRaidStatus", ListKind::HdRaidStatus, adapterId, page);
}

// Takes the array id as an argument, not as a key in a page header, and goes to targetInfo instead
// of the paging code.
uint8_t ZR_LD_GetTargetLDInfo(uint8_t adapterId, uint16_t ldId, uint8_t *ldInfo)
{
    return sim().targetInfo(adapterId, ldId, ldInfo);
}

uint8_t ZR_PD_GET_SMART_INFO(uint8_t adapterId, uint16_t diskId, uint8_t maxAttributes,
                             uint8_t *smart)
{
    return sim().smartInfo(adapterId, diskId, maxAttributes, smart);
}

// The parameter block is not const here, unlike in the SetConfig entries, so callers must pass
// writable memory.
uint8_t ZR_Create_PackageVD(uint8_t adapterId, uint8_t *param)
{
    return sim().mutate("ZR_Create_PackageVD", {adapterId}, adapterId, param, CreatePackageVd::Size,
                        [&](SimMutations &m) { return m.createPackageVd(param); });
}

// A dry run takes the same path through mutate as a real call; dryRun is handed to
// createOrModifyDg, which has to tell the two apart.
uint8_t ZR_CreateOrModify_DG(uint8_t adapterId, uint8_t *param, uint8_t dryRun)
{
    return sim().mutate("ZR_CreateOrModify_DG", {adapterId, dryRun}, adapterId, param,
                        CreateDg::Size,
                        [&](SimMutations &m) { return m.createOrModifyDg(param, dryRun); });
}

uint8_t ZR_CreateOrModify_VD(uint8_t adapterId, uint8_t *param)
{
    return sim().mutate("ZR_CreateOrModify_VD", {adapterId}, adapterId, param, CreateVd::Size,
                        [&](SimMutations &m) { return m.createOrModifyVd(param); });
}

// The group id appears twice on purpose: in the list of scalar arguments that mutate gets, and in
// the lambda that applies the change to that group. The buffer carries only the configuration.
uint8_t ZR_DG_SetConfig(uint8_t adapterId, uint16_t dgId, const uint8_t *dgConfig)
{
    return sim().mutate("ZR_DG_SetConfig", {adapterId, dgId}, adapterId, dgConfig, DgConfig::Size,
                        [&](SimMutations &m) { return m.dgSetConfig(dgId, dgConfig); });
}

uint8_t ZR_LD_SetConfig(uint8_t adapterId, uint16_t ldId, const uint8_t *ldConfig)
{
    return sim().mutate("ZR_LD_SetConfig", {adapterId, ldId}, adapterId, ldConfig, LdConfig::Size,
                        [&](SimMutations &m) { return m.ldSetConfig(ldId, ldConfig); });
}

// Goes straight to SimState::dgDelete instead of through mutate, unlike ZR_LD_Delete. A change to
// the handling in mutate therefore has to be considered separately for this entry.
uint8_t ZR_DG_Delete(uint8_t adapterId, uint16_t dgId)
{
    return sim().dgDelete(adapterId, dgId);
}

uint8_t ZR_LD_Delete(uint8_t adapterId, uint16_t ldId, uint8_t deleteMbr)
{
    return sim().mutate("ZR_LD_Delete", {adapterId, ldId, deleteMbr}, adapterId, nullptr, 0,
                        [&](SimMutations &m) { return m.ldDelete(ldId); });
}

// The request has the layout size of CreateDg, the same as ZR_DG_CreateOrModify's block, so a
// change to that structure affects migration too.
uint8_t ZR_DG_StartMigration(uint8_t adapterId, const uint8_t *param)
{
    return sim().mutate("ZR_DG_StartMigration", {adapterId}, adapterId, param, CreateDg::Size,
                        [&](SimMutations &m) { return m.startMigration(param); });
}

// Only the adapter is a scalar argument, so what to rebuild has to come from the Rebuild block.
uint8_t ZR_LD_DG_StartRebuild(uint8_t adapterId, const uint8_t *rebuildParam)
{
    return sim().mutate("ZR_LD_DG_StartRebuild", {adapterId}, adapterId, rebuildParam,
                        Rebuild::Size,
                        [&](SimMutations &m) { return m.startRebuild(rebuildParam); });
}

// A command without a request block passes a null pointer and size 0; all it needs is in the
// scalar arguments. The commands below that take no buffer do the same.
uint8_t ZR_LD_StartINIT(uint8_t adapterId, uint16_t ldId, uint8_t initType)
{
    return sim().mutate("ZR_LD_StartINIT", {adapterId, ldId, initType}, adapterId, nullptr, 0,
                        [&](SimMutations &m) { return m.startInit(ldId, initType); });
}

uint8_t ZR_LD_StartConsistencyCheck(uint8_t adapterId, uint16_t ldId, uint8_t checkType)
{
    return sim().mutate("ZR_LD_StartConsistencyCheck", {adapterId, ldId, checkType}, adapterId,
                        nullptr, 0, [&](SimMutations &m) { return m.startCheck(ldId, checkType); });
}

// The control byte is passed on undecoded, so which values are valid is decided behind
// dgBgaControl. The array and disk variants work the same way on their own ids.
uint8_t ZR_DG_BGAControl(uint8_t adapterId, uint16_t dgId, uint8_t control)
{
    return sim().mutate("ZR_DG_BGAControl", {adapterId, dgId, control}, adapterId, nullptr, 0,
                        [&](SimMutations &m) { return m.dgBgaControl(dgId, control); });
}

uint8_t ZR_LD_BGAControl(uint8_t adapterId, uint16_t ldId, uint8_t control)
{
    return sim().mutate("ZR_LD_BGAControl", {adapterId, ldId, control}, adapterId, nullptr, 0,
                        [&](SimMutations &m) { return m.ldBgaControl(ldId, control); });
}

uint8_t ZR_PD_SetConfig(uint8_t adapterId, uint16_t diskId, const uint8_t *hdConfig)
{
    return sim().mutate("ZR_PD_SetConfig", {adapterId, diskId}, adapterId, hdConfig, HdConfig::Size,
                        [&](SimMutations &m) { return m.pdSetConfig(diskId, hdConfig); });
}

uint8_t ZR_PD_BGAControl(uint8_t adapterId, uint16_t diskId, uint8_t control)
{
    return sim().mutate("ZR_PD_BGAControl", {adapterId, diskId, control}, adapterId, nullptr, 0,
                        [&](SimMutations &m) { return m.pdBgaControl(diskId, control); });
}

uint8_t ZR_PD_StartMediaPatrol(uint8_t adapterId, uint16_t diskId)
{
    return sim().mutate("ZR_PD_StartMediaPatrol", {adapterId, diskId}, adapterId, nullptr, 0,
                        [&](SimMutations &m) { return m.startPatrol(diskId); });
}

uint8_t ZR_PD_Spare2FreeHD(uint8_t adapterId, uint16_t diskId)
{
    return sim().mutate("ZR_PD_Spare2FreeHD", {adapterId, diskId}, adapterId, nullptr, 0,
                        [&](SimMutations &m) { return m.spareToFree(diskId); });
}

uint8_t ZR_PD_FreeHD2GlobalSpare(uint8_t adapterId, uint16_t diskId)
{
    return sim().mutate("ZR_PD_FreeHD2GlobalSpare", {adapterId, diskId}, adapterId, nullptr, 0,
                        [&](SimMutations &m) { return m.freeToGlobalSpare(diskId); });
}

// Both ids are uint16_t, so swapping them would still compile. The order is disk first, then
// group, in the argument list and in the call.
uint8_t ZR_PD_FreeHD2DGSpare(uint8_t adapterId, uint16_t diskId, uint16_t dgId)
{
    return sim().mutate("ZR_PD_FreeHD2DGSpare", {adapterId, diskId, dgId}, adapterId, nullptr, 0,
                        [&](SimMutations &m) { return m.freeToDedicatedSpare(diskId, dgId); });
}

uint8_t ZR_PD_WipeHDMDD(uint8_t adapterId, uint16_t diskId, uint8_t mode)
{
    return sim().mutate("ZR_PD_WipeHDMDD", {adapterId, diskId, mode}, adapterId, nullptr, 0,
                        [&](SimMutations &m) { return m.wipe(diskId, mode); });
}

// A query that bypasses both page and mutate: the count and the events come back through two
// separate pointers.
uint8_t ZR_EVT_GetEvent(uint8_t adapterId, uint8_t maxCount, uint8_t *count, uint8_t *events)
{
    return sim().events(adapterId, maxCount, count, events);
}

// Needs no adapter: it works from a file path and returns type, version and device id through the
// three pointers.
uint8_t ZR_Flash_GetHeaderInfo(const char *path, uint8_t *type, uint8_t *version,
                               uint16_t *deviceId)
{
    return sim().flashHeader(path, type, version, deviceId);
}

uint8_t ZR_Flash_PreData(uint8_t adapterId, const uint8_t *preData)
{
    return sim().flashPreData(adapterId, preData);
}

// Command and kind are adjacent bytes of the same type, so keep their order when changing either
// signature. Like ZR_Flash_PreData, this goes directly to SimState and not through mutate.
uint8_t ZR_Flash_Bin(uint8_t adapterId, uint8_t command, uint8_t kind, const uint8_t *page)
{
    return sim().flashBin(adapterId, command, kind, page);
}

} // extern "C"
