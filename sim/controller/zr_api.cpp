// The ZR_* functions of the simulated controller: thin entries into SimState.

#include "zr_api.h"

#include "SimState.h"

#include <cstring>

using Nolva::Sim::ListKind;
using Nolva::Sim::SimState;
using namespace ZrApi;

namespace {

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

uint8_t ZR_Adapter_SetConfig(uint8_t adapterId, const uint8_t *config)
{
    return sim().unsupported("ZR_Adapter_SetConfig", {adapterId}, config, AdapterConfig::Size);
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
    return sim().unsupported("ZR_Adapter_Set_OEM_Data", {adapterId}, oemData, OemData::Size);
}

uint8_t ZR_LD_GetInfo(uint8_t adapterId, uint8_t *page)
{
    return sim().page("ZR_LD_GetInfo", ListKind::LdInfo, adapterId, page);
}

uint8_t ZR_DG_GetInfo(uint8_t adapterId, uint8_t *page)
{
    return sim().page("ZR_DG_GetInfo", ListKind::DgInfo, adapterId, page);
}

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

uint8_t ZR_LD_GetStatus(uint8_t adapterId, uint8_t *page)
{
    return sim().page("ZR_LD_GetStatus", ListKind::LdStatus, adapterId, page);
}

uint8_t ZR_LD_GetConfig(uint8_t adapterId, uint8_t *page)
{
    return sim().page("ZR_LD_GetConfig", ListKind::LdConfig, adapterId, page);
}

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

uint8_t ZR_LD_GetTargetLDInfo(uint8_t adapterId, uint16_t ldId, uint8_t *ldInfo)
{
    return sim().targetInfo(adapterId, ldId, ldInfo);
}

uint8_t ZR_PD_GET_SMART_INFO(uint8_t adapterId, uint16_t diskId, uint8_t maxAttributes,
                             uint8_t *smart)
{
    return sim().smartInfo(adapterId, diskId, maxAttributes, smart);
}

uint8_t ZR_Create_PackageVD(uint8_t adapterId, uint8_t *param)
{
    return sim().unsupported("ZR_Create_PackageVD", {adapterId}, param, CreatePackageVd::Size);
}

uint8_t ZR_CreateOrModify_DG(uint8_t adapterId, uint8_t *param, uint8_t dryRun)
{
    return sim().unsupported("ZR_CreateOrModify_DG", {adapterId, dryRun}, param, CreateDg::Size);
}

uint8_t ZR_CreateOrModify_VD(uint8_t adapterId, uint8_t *param)
{
    return sim().unsupported("ZR_CreateOrModify_VD", {adapterId}, param, CreateVd::Size);
}

uint8_t ZR_DG_SetConfig(uint8_t adapterId, uint16_t dgId, const uint8_t *dgConfig)
{
    return sim().unsupported("ZR_DG_SetConfig", {adapterId, dgId}, dgConfig, DgConfig::Size);
}

uint8_t ZR_LD_SetConfig(uint8_t adapterId, uint16_t ldId, const uint8_t *ldConfig)
{
    return sim().unsupported("ZR_LD_SetConfig", {adapterId, ldId}, ldConfig, LdConfig::Size);
}

uint8_t ZR_DG_Delete(uint8_t adapterId, uint16_t dgId)
{
    return sim().unsupported("ZR_DG_Delete", {adapterId, dgId});
}

uint8_t ZR_LD_Delete(uint8_t adapterId, uint16_t ldId, uint8_t deleteMbr)
{
    return sim().unsupported("ZR_LD_Delete", {adapterId, ldId, deleteMbr});
}

uint8_t ZR_DG_StartMigration(uint8_t adapterId, const uint8_t *param)
{
    return sim().unsupported("ZR_DG_StartMigration", {adapterId}, param, CreateDg::Size);
}

uint8_t ZR_LD_DG_StartRebuild(uint8_t adapterId, const uint8_t *rebuildParam)
{
    return sim().unsupported("ZR_LD_DG_StartRebuild", {adapterId}, rebuildParam, Rebuild::Size);
}

uint8_t ZR_LD_StartINIT(uint8_t adapterId, uint16_t ldId, uint8_t initType)
{
    return sim().unsupported("ZR_LD_StartINIT", {adapterId, ldId, initType});
}

uint8_t ZR_LD_StartConsistencyCheck(uint8_t adapterId, uint16_t ldId, uint8_t checkType)
{
    return sim().unsupported("ZR_LD_StartConsistencyCheck", {adapterId, ldId, checkType});
}

uint8_t ZR_DG_BGAControl(uint8_t adapterId, uint16_t dgId, uint8_t control)
{
    return sim().unsupported("ZR_DG_BGAControl", {adapterId, dgId, control});
}

uint8_t ZR_LD_BGAControl(uint8_t adapterId, uint16_t ldId, uint8_t control)
{
    return sim().unsupported("ZR_LD_BGAControl", {adapterId, ldId, control});
}

uint8_t ZR_PD_SetConfig(uint8_t adapterId, uint16_t diskId, const uint8_t *hdConfig)
{
    return sim().unsupported("ZR_PD_SetConfig", {adapterId, diskId}, hdConfig, HdConfig::Size);
}

uint8_t ZR_PD_BGAControl(uint8_t adapterId, uint16_t diskId, uint8_t control)
{
    return sim().unsupported("ZR_PD_BGAControl", {adapterId, diskId, control});
}

uint8_t ZR_PD_StartMediaPatrol(uint8_t adapterId, uint16_t diskId)
{
    return sim().unsupported("ZR_PD_StartMediaPatrol", {adapterId, diskId});
}

uint8_t ZR_PD_Spare2FreeHD(uint8_t adapterId, uint16_t diskId)
{
    return sim().unsupported("ZR_PD_Spare2FreeHD", {adapterId, diskId});
}

uint8_t ZR_PD_FreeHD2GlobalSpare(uint8_t adapterId, uint16_t diskId)
{
    return sim().unsupported("ZR_PD_FreeHD2GlobalSpare", {adapterId, diskId});
}

uint8_t ZR_PD_FreeHD2DGSpare(uint8_t adapterId, uint16_t diskId, uint16_t dgId)
{
    return sim().unsupported("ZR_PD_FreeHD2DGSpare", {adapterId, diskId, dgId});
}

uint8_t ZR_PD_WipeHDMDD(uint8_t adapterId, uint16_t diskId, uint8_t mode)
{
    return sim().unsupported("ZR_PD_WipeHDMDD", {adapterId, diskId, mode});
}

uint8_t ZR_EVT_GetEvent(uint8_t adapterId, uint8_t maxCount, uint8_t *count, uint8_t *events)
{
    return sim().events(adapterId, maxCount, count, events);
}

uint8_t ZR_Flash_GetHeaderInfo(const char *path, uint8_t *, uint8_t *, uint16_t *)
{
    const std::size_t length = path ? std::strlen(path) : 0;
    return sim().unsupported("ZR_Flash_GetHeaderInfo", {}, reinterpret_cast<const uint8_t *>(path),
                             length);
}

uint8_t ZR_Flash_PreData(uint8_t adapterId, const uint8_t *preData)
{
    return sim().unsupported("ZR_Flash_PreData", {adapterId}, preData, FlashPreData::Size);
}

uint8_t ZR_Flash_Bin(uint8_t adapterId, uint8_t command, uint8_t kind, const uint8_t *page)
{
    return sim().unsupported("ZR_Flash_Bin", {adapterId, command, kind}, page, FlashBinPage::Size);
}

} // extern "C"
