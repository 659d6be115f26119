#pragma once

#include "zr_api.h"

#include <cstddef>
#include <cstdint>

// One controller record as the controller API exchanges it: Size bytes, little-endian, read
// and written at the offsets of zr_api.h through the ZrApi get/put helpers.
template <std::size_t N>
struct ApiRecord
{
    static constexpr std::size_t Size = N;

    uint8_t bytes[N];

    uint8_t *data() { return bytes; }
    const uint8_t *data() const { return bytes; }
};

// The records the data wrappers hold.
using AdapterInfoRecord = ApiRecord<ZrApi::AdapterInfo::Size>;     // _Adapter_Info
using AdapterConfigRecord = ApiRecord<ZrApi::AdapterConfig::Size>; // _Adapter_Config_V2
using OemInfoRecord = ApiRecord<ZrApi::OemInfo::Size>;             // _Adapter_OEM_Info
using OemDataRecord = ApiRecord<ZrApi::OemData::Size>;             // _Adapter_OEM_Data
using LdInfoRecord = ApiRecord<ZrApi::LdInfo::Size>;               // _LD_Info
using DgInfoRecord = ApiRecord<ZrApi::DgInfo::Size>;               // _DG_Info
using HdInfoRecord = ApiRecord<ZrApi::HdInfo::Size>;               // _HD_Info
using DgConfigRecord = ApiRecord<ZrApi::DgConfig::Size>;           // _DG_CONFIG
using LdStatusRecord = ApiRecord<ZrApi::LdStatus::Size>;           // _LD_STATUS
using LdConfigRecord = ApiRecord<ZrApi::LdConfig::Size>;           // _LD_Config
using HdConfigRecord = ApiRecord<ZrApi::HdConfig::Size>;           // _HD_CONFIG
using BlockInfoRecord = ApiRecord<ZrApi::BlockInfo::Size>;         // _BLOCK_INFO
using HdBgaStatusRecord = ApiRecord<ZrApi::HdBgaStatus::Size>;     // _HD_BGA_STATUS
using HdRaidStatusRecord = ApiRecord<ZrApi::HdRaidStatus::Size>;   // _HD_RAID_STATUS
using SmartRecord = ApiRecord<ZrApi::Smart::Size>;                 // _SMART_ARRAY
