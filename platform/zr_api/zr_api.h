#pragma once

// The RAID-controller API: 48 C functions and the byte layouts of the records they exchange.
//
// Records are little-endian byte buffers read and written through the get/put helpers below
// at the named offsets; no packed structures cross this interface. Every function returns a
// status byte (0 success, else a controller error code, see ZrApi::Status) unless stated
// otherwise. Ids: adapter 8-bit; array (LD), disk group (DG), disk (PD/HD) and block 16-bit.
// The functions are safe to call from several threads; a call answers from one consistent
// state of the controller.

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" {

// Library.
uint8_t ZR_API_Initialize(void);
// Version text of the library; static storage, never null.
const char *ZR_API_Version(void);
uint8_t ZR_API_Finalize(void);
// Applies pending adapter arrivals and departures; adapters are then numbered 0..count-1.
uint8_t ZR_API_RescanAdapter(void);
// Number of adapters (not a status).
uint8_t ZR_Adapter_GetCount(void);

// Adapter records. `count` is the in/out record count byte: the caller sets it, the
// controller may write the number of records filled. Adapter id 255 asks GetInfo for every
// adapter: one record each, back to back (room for ZrApi::AdapterInfo::MaxAdapters).
uint8_t ZR_Adapter_GetInfo(uint8_t adapterId, uint8_t *count, uint8_t *info);
uint8_t ZR_Adapter_GetConfig(uint8_t adapterId, uint8_t *count, uint8_t *config);
uint8_t ZR_Adapter_SetConfig(uint8_t adapterId, const uint8_t *config);
// OEM records: 72 bytes starting with the OEM header (ZrApi::Oem); a record without length
// 72 and the signature is refused with ZrApi::Status::InvalidParameter.
uint8_t ZR_Adapter_Get_OEM_Info(uint8_t adapterId, uint8_t *oemInfo);
uint8_t ZR_Adapter_Get_OEM_Data(uint8_t adapterId, uint8_t *oemData);
uint8_t ZR_Adapter_Set_OEM_Data(uint8_t adapterId, const uint8_t *oemData);

// Paged lists. `page` holds the page header (ZrApi::Page) followed by the records. The
// caller writes type, key and req; the controller writes return and next and the records.
// The controller writes at most min(req, (max transfer KiB x 1024 - 16) / record size)
// records, so the buffer needs 16 + that many records' bytes.
uint8_t ZR_LD_GetInfo(uint8_t adapterId, uint8_t *page);
uint8_t ZR_DG_GetInfo(uint8_t adapterId, uint8_t *page);
uint8_t ZR_PD_GetHDInfo_Ext(uint8_t adapterId, uint8_t *page);
uint8_t ZR_PD_GetHDInfo(uint8_t adapterId, uint8_t *page);
uint8_t ZR_DG_GetConfig(uint8_t adapterId, uint8_t *page);
uint8_t ZR_LD_GetStatus(uint8_t adapterId, uint8_t *page);
uint8_t ZR_LD_GetConfig(uint8_t adapterId, uint8_t *page);
uint8_t ZR_PD_GetConfig(uint8_t adapterId, uint8_t *page);
uint8_t ZR_BLK_GetInfo(uint8_t adapterId, uint8_t *page);
uint8_t ZR_PD_GetBGAStatus(uint8_t adapterId, uint8_t *page);
uint8_t ZR_PD_GetHDRaidStatus(uint8_t adapterId, uint8_t *page);

// Single records.
// The migration target of array `ldId`, as an LD info record; answers 0 only while the array
// migrates.
uint8_t ZR_LD_GetTargetLDInfo(uint8_t adapterId, uint16_t ldId, uint8_t *ldInfo);
// SMART data of disk `diskId` (ZrApi::Smart), room for `maxAttributes` attribute entries: the
// controller writes the header and at most min(maxAttributes, 30) entries.
uint8_t ZR_PD_GET_SMART_INFO(uint8_t adapterId, uint16_t diskId, uint8_t maxAttributes,
                             uint8_t *smart);

// Arrays and disk groups.
// A virtual-disk part (ZrApi::CreateVd) followed by a disk-group part (ZrApi::CreateDg).
uint8_t ZR_Create_PackageVD(uint8_t adapterId, uint8_t *param);
// dryRun 0 performs; 1 only checks the request and writes the resulting array size.
// A new disk group's id is written back at ZrApi::CreateDg::DgId.
uint8_t ZR_CreateOrModify_DG(uint8_t adapterId, uint8_t *param, uint8_t dryRun);
uint8_t ZR_CreateOrModify_VD(uint8_t adapterId, uint8_t *param);
uint8_t ZR_DG_SetConfig(uint8_t adapterId, uint16_t dgId, const uint8_t *dgConfig);
uint8_t ZR_LD_SetConfig(uint8_t adapterId, uint16_t ldId, const uint8_t *ldConfig);
uint8_t ZR_DG_Delete(uint8_t adapterId, uint16_t dgId);
uint8_t ZR_LD_Delete(uint8_t adapterId, uint16_t ldId, uint8_t deleteMbr);
uint8_t ZR_DG_StartMigration(uint8_t adapterId, const uint8_t *param);
uint8_t ZR_LD_DG_StartRebuild(uint8_t adapterId, const uint8_t *rebuildParam);
uint8_t ZR_LD_StartINIT(uint8_t adapterId, uint16_t ldId, uint8_t initType);
uint8_t ZR_LD_StartConsistencyCheck(uint8_t adapterId, uint16_t ldId, uint8_t checkType);
// control: 1 restart, 2 pause, 3 resume, 4 abort, 7 stop.
uint8_t ZR_DG_BGAControl(uint8_t adapterId, uint16_t dgId, uint8_t control);
uint8_t ZR_LD_BGAControl(uint8_t adapterId, uint16_t ldId, uint8_t control);

// Disks.
uint8_t ZR_PD_SetConfig(uint8_t adapterId, uint16_t diskId, const uint8_t *hdConfig);
uint8_t ZR_PD_BGAControl(uint8_t adapterId, uint16_t diskId, uint8_t control);
uint8_t ZR_PD_StartMediaPatrol(uint8_t adapterId, uint16_t diskId);
uint8_t ZR_PD_Spare2FreeHD(uint8_t adapterId, uint16_t diskId);
uint8_t ZR_PD_FreeHD2GlobalSpare(uint8_t adapterId, uint16_t diskId);
uint8_t ZR_PD_FreeHD2DGSpare(uint8_t adapterId, uint16_t diskId, uint16_t dgId);
// mode 1 erases the disk's controller metadata.
uint8_t ZR_PD_WipeHDMDD(uint8_t adapterId, uint16_t diskId, uint8_t mode);

// Events: up to min(maxCount, 30) event records (ZrApi::Event) not returned before, back to
// back; `count` gets how many (0 when none is left). A failing call may leave `count` as it was.
uint8_t ZR_EVT_GetEvent(uint8_t adapterId, uint8_t maxCount, uint8_t *count, uint8_t *events);

// Firmware. Reads a firmware file's header: image type, 8-byte version, device id.
uint8_t ZR_Flash_GetHeaderInfo(const char *path, uint8_t *type, uint8_t *version,
                               uint16_t *deviceId);
// Announces an image (ZrApi::FlashPreData).
uint8_t ZR_Flash_PreData(uint8_t adapterId, const uint8_t *preData);
// Sends one page of an image (ZrApi::FlashBinPage); `command` is 15, `kind` the image kind.
uint8_t ZR_Flash_Bin(uint8_t adapterId, uint8_t command, uint8_t kind, const uint8_t *page);

} // extern "C"

namespace ZrApi {

// Little-endian field access. Offsets are in bytes from the start of a record.
inline uint8_t get8(const uint8_t *record, std::size_t offset)
{
    return record[offset];
}

inline uint16_t get16(const uint8_t *record, std::size_t offset)
{
    const uint8_t *p = record + offset;
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

inline uint32_t get32(const uint8_t *record, std::size_t offset)
{
    const uint8_t *p = record + offset;
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

inline uint64_t get64(const uint8_t *record, std::size_t offset)
{
    return uint64_t(get32(record, offset)) | (uint64_t(get32(record, offset + 4)) << 32);
}

inline void put8(uint8_t *record, std::size_t offset, uint8_t value)
{
    record[offset] = value;
}

inline void put16(uint8_t *record, std::size_t offset, uint16_t value)
{
    record[offset] = static_cast<uint8_t>(value);
    record[offset + 1] = static_cast<uint8_t>(value >> 8);
}

inline void put32(uint8_t *record, std::size_t offset, uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        record[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

inline void put64(uint8_t *record, std::size_t offset, uint64_t value)
{
    put32(record, offset, static_cast<uint32_t>(value));
    put32(record, offset + 4, static_cast<uint32_t>(value >> 32));
}

// Copies `bytes` bytes verbatim (fixed-size text fields, raw blocks).
inline void getBytes(const uint8_t *record, std::size_t offset, void *out, std::size_t bytes)
{
    std::memcpy(out, record + offset, bytes);
}

inline void putBytes(uint8_t *record, std::size_t offset, const void *in, std::size_t bytes)
{
    std::memcpy(record + offset, in, bytes);
}

// Writes `text` into a fixed field of `width` bytes: at most width - 1 characters, the rest
// of the field zero, so the field always ends with a NUL.
inline void putText(uint8_t *record, std::size_t offset, std::size_t width, const char *text)
{
    std::size_t length = text ? std::strlen(text) : 0;
    if (length > width - 1)
        length = width - 1;
    std::memset(record + offset, 0, width);
    if (length)
        std::memcpy(record + offset, text, length);
}

// Status bytes the controller answers (the bridge's "Error" range holds their texts).
namespace Status {
constexpr uint8_t Ok = 0;
constexpr uint8_t Failed = 1;
constexpr uint8_t ResourceNotAvailable = 4;
constexpr uint8_t DataOutOfRange = 5;
constexpr uint8_t InvalidRequest = 6;
constexpr uint8_t InvalidParameter = 7;
constexpr uint8_t InvalidLd = 8;
constexpr uint8_t InvalidPd = 9;
constexpr uint8_t InvalidBlock = 12;
constexpr uint8_t InvalidAdapter = 13;
constexpr uint8_t InvalidRaidMode = 14;
constexpr uint8_t NotSupported = 19;
constexpr uint8_t TargetBusy = 31;
constexpr uint8_t NotSpare = 53;
constexpr uint8_t IsSpare = 54;
constexpr uint8_t PdMissing = 55;
constexpr uint8_t PdAssigned = 56;
constexpr uint8_t DiskCountMismatch = 57;
constexpr uint8_t LdMissing = 59;
constexpr uint8_t LdHasNoBga = 62;
constexpr uint8_t BgaRunning = 63;
constexpr uint8_t MigrationRunning = 81;
constexpr uint8_t InvalidBgaAction = 153;
constexpr uint8_t InvalidFlashType = 155;
constexpr uint8_t DeviceBusy = 181;
constexpr uint8_t InvalidFlashDescriptor = 185;
} // namespace Status

constexpr uint16_t NoId = 0xFFFF;
constexpr uint8_t NoAdapter = 255;

// Page header of the paged lists.
namespace Page {
constexpr std::size_t HeaderSize = 16;
constexpr std::size_t Type = 1;   // 8-bit: 1 a page of records, 2 one record
constexpr std::size_t Key = 2;    // 16-bit: start key, the first record wanted
constexpr std::size_t Req = 4;    // 16-bit: records asked for
constexpr std::size_t Return = 6; // 16-bit: records placed
constexpr std::size_t Next = 8;   // 16-bit: key of the following page; End when none follows
constexpr uint8_t TypePage = 1;
constexpr uint8_t TypeOne = 2;
constexpr uint16_t End = 0xFFFF;
constexpr uint16_t MaxRecords = 32; // most records one page request asks for
} // namespace Page

// OEM header, common to the OEM info and OEM data records.
namespace Oem {
constexpr std::size_t RecordSize = 72;
constexpr std::size_t Length = 0;    // 16-bit, RecordSize
constexpr std::size_t Reserved = 2;  // 16-bit, 0
constexpr std::size_t Signature = 4; // 4 characters, SignatureText
constexpr std::size_t SignatureLength = 4;
constexpr char SignatureText[SignatureLength + 1] = "NVOE";

// Writes the header into a zero-filled record.
inline void putHeader(uint8_t *record)
{
    std::memset(record, 0, RecordSize);
    put16(record, Length, RecordSize);
    putBytes(record, Signature, SignatureText, SignatureLength);
}

inline bool hasHeader(const uint8_t *record)
{
    return get16(record, Length) == RecordSize &&
           std::memcmp(record + Signature, SignatureText, SignatureLength) == 0;
}
} // namespace Oem

// _Adapter_Info: adapter information (ZR_Adapter_GetInfo).
namespace AdapterInfo {
constexpr std::size_t Size = 304;
constexpr std::size_t MaxAdapters = 32;          // records of a GetInfo for adapter 255
constexpr std::size_t DriverVersion = 0;         // 4 x 32-bit
constexpr std::size_t FirmwareVersion = 24;      // 4 x 16-bit
constexpr std::size_t BootloaderVersion = 32;    // 4 x 16-bit
constexpr std::size_t VendorId = 64;             // 16-bit
constexpr std::size_t SubVendorId = 66;          // 16-bit
constexpr std::size_t DeviceId = 68;             // 16-bit
constexpr std::size_t SubDevice = 70;            // 16-bit: sub-device kind 1..3
constexpr std::size_t PortCount = 72;            // 8-bit
constexpr std::size_t Revision = 76;             // 8-bit
constexpr std::size_t SupportedStripeSizes = 78; // 16-bit: bit i for 2^(i+4) KiB
constexpr std::size_t MaxParityDisks = 86;       // 8-bit
constexpr std::size_t MaxPdOld = 90;             // 8-bit: older maximum disk count
constexpr std::size_t SupportedRaidLevels = 94;  // 16-bit: 0 R0, 1 R1, 2 R10, 3 R1E, 4 R5, 5 R6,
                                                 // 6 R50, 8 R60
constexpr std::size_t MaxPd = 104;               // 16-bit
constexpr std::size_t MaxTransferKiB = 106;      // 16-bit: largest page in KiB
constexpr std::size_t AdvancedFeatures2 = 116;   // 32-bit capability bits
constexpr std::size_t Serial = 124;              // 20 bytes, NUL-terminated text
constexpr std::size_t SerialLength = 20;
constexpr uint32_t FeatureTwoPassFlash = 0x1;  // image sent as kind 3, then kind 9
constexpr uint32_t FeatureOneCallCreate = 0x2; // ZR_Create_PackageVD creates an array
} // namespace AdapterInfo

// _Adapter_Config_V2: adapter configuration (ZR_Adapter_GetConfig / SetConfig).
namespace AdapterConfig {
constexpr std::size_t Size = 64;
constexpr std::size_t Alarm = 0;          // 8-bit: 1 on, 0 off
constexpr std::size_t AutoRebuild = 1;    // 8-bit
constexpr std::size_t SmartPoll = 3;      // 8-bit
constexpr std::size_t DiskCheckSpeed = 4; // 8-bit
constexpr std::size_t CopyBack = 5;       // 8-bit
constexpr std::size_t SyncSpeed = 6;      // 8-bit
constexpr std::size_t InitSpeed = 7;      // 8-bit
constexpr std::size_t RebuildSpeed = 8;   // 8-bit
constexpr std::size_t MigrateSpeed = 9;   // 8-bit
constexpr std::size_t Serial = 24;        // 20 bytes, NUL-terminated text
constexpr std::size_t Alias = 44;         // 20 bytes, NUL-terminated text
constexpr std::size_t TextLength = 20;
} // namespace AdapterConfig

// _Adapter_OEM_Info (ZR_Adapter_Get_OEM_Info).
namespace OemInfo {
constexpr std::size_t Size = Oem::RecordSize;
constexpr std::size_t SupportBits = 8; // 16-bit; bit 0 set: identify not supported
constexpr std::size_t LinkType = 12;   // 8-bit: 0 Thunderbolt, 1 USB
constexpr uint8_t LinkThunderbolt = 0;
constexpr uint8_t LinkUsb = 1;
} // namespace OemInfo

// _Adapter_OEM_Data (ZR_Adapter_Get_OEM_Data / Set_OEM_Data).
namespace OemData {
constexpr std::size_t Size = Oem::RecordSize;
constexpr std::size_t Type = 8;       // 8-bit OEM type
constexpr std::size_t Value = 9;      // 8-bit request value; reply data start here
constexpr std::size_t Id = 10;        // 8-bit
constexpr std::size_t Force = 11;     // 8-bit
constexpr std::size_t NxpVersion = 9; // type 9: 4 x 8-bit; first byte 0: no version
constexpr std::size_t RingState = 9;  // type 13: not 0 while the buzzer rings
constexpr uint8_t TypeRaidStatus = 2;
constexpr uint8_t TypeDriveStatus = 3;
constexpr uint8_t TypeFanStatus = 6;
constexpr uint8_t TypeUserRequest = 8;
constexpr uint8_t TypeNxpVersion = 9;
constexpr uint8_t TypeBuzzerStatus = 12;
constexpr uint8_t TypeBuzzerRinging = 13;
} // namespace OemData

// _LD_Info: array (logical disk) information; also the migration target's layout.
namespace LdInfo {
constexpr std::size_t Size = 312;
constexpr std::size_t Id = 0;        // 16-bit key
constexpr std::size_t Status = 2;    // 8-bit (range VDStatus)
constexpr std::size_t BgaFlag = 3;   // 8-bit: not 0 while a background task runs
constexpr std::size_t StripeKiB = 4; // 16-bit
constexpr std::size_t Raid = 6;      // 8-bit RAID level
constexpr std::size_t DiskCount = 7; // 8-bit
constexpr std::size_t Cache = 8;     // 8-bit (range VDCache)
constexpr std::size_t DgId = 22;     // 16-bit: the disk group holding the array
constexpr std::size_t Capacity = 24; // 64-bit, KiB
constexpr std::size_t Name = 32;     // 16 bytes, NUL-terminated text
constexpr std::size_t NameLength = 16;
constexpr std::size_t BlockIds = 48; // 32 x 16-bit, NoId when unused
constexpr std::size_t BlockSlots = 32;
constexpr std::size_t DiskBlock = 308; // 32-bit disk block value
} // namespace LdInfo

// _DG_Info: disk group information.
namespace DgInfo {
constexpr std::size_t Size = 688;
constexpr std::size_t Id = 0;   // 16-bit key
constexpr std::size_t Name = 4; // 16 bytes, NUL-terminated text
constexpr std::size_t NameLength = 16;
constexpr std::size_t Raid = 20;          // 8-bit
constexpr std::size_t CopiedByte = 21;    // 8-bit, copied into a migration request
constexpr std::size_t ParityCount = 22;   // 8-bit
constexpr std::size_t StripeKiB = 26;     // 16-bit
constexpr std::size_t DiskBlock = 28;     // 32-bit
constexpr std::size_t TotalCapacity = 32; // 64-bit, KiB
constexpr std::size_t FreeCapacity = 40;  // 64-bit, KiB
constexpr std::size_t MemberCount = 59;   // 8-bit
constexpr std::size_t MemberIds = 60;     // MemberCount x 16-bit
constexpr std::size_t MaxMembers = 128;
constexpr std::size_t LdIds = 576; // 32 x 16-bit, NoId when unused
constexpr std::size_t LdSlots = 32;
constexpr std::size_t SpareCount = 643;   // 8-bit dedicated spares
constexpr std::size_t SpareIds = 644;     // SpareCount x 16-bit
constexpr std::size_t MaxSpares = 8;      // the spare ids end where ActivityKind starts
constexpr std::size_t ActivityKind = 660; // 16-bit: 1 rebuild, 32 migration
constexpr std::size_t Activity = 662;     // 8-bit: not 0 while the group's own task runs
} // namespace DgInfo

// _HD_Info: disk information (ZR_PD_GetHDInfo_Ext, ZR_PD_GetHDInfo).
namespace HdInfo {
constexpr std::size_t Size = 248;
constexpr std::size_t ParentId = 0;    // 16-bit
constexpr std::size_t ParentType = 2;  // 8-bit
constexpr std::size_t ParentPort = 4;  // 8-bit
constexpr std::size_t Id = 36;         // 16-bit key
constexpr std::size_t AdapterId = 64;  // 8-bit
constexpr std::size_t DeviceType = 71; // 8-bit (range DeviceType)
constexpr std::size_t Features = 72;   // 32-bit (range PDFeature)
constexpr std::size_t Model = 76;      // 40 bytes text
constexpr std::size_t ModelLength = 40;
constexpr std::size_t Serial = 116; // 20 bytes text
constexpr std::size_t SerialLength = 20;
constexpr std::size_t Firmware = 136; // 8 bytes text
constexpr std::size_t FirmwareLength = 8;
constexpr std::size_t Capacity = 144;  // 64-bit, KiB
constexpr std::size_t DiskBlock = 164; // 32-bit disk block value
} // namespace HdInfo

// _DG_CONFIG: disk group configuration.
namespace DgConfig {
constexpr std::size_t Size = 32;
constexpr std::size_t Id = 0;         // 16-bit key
constexpr std::size_t WriteCache = 2; // 8-bit: 1 enable, 0 disable
constexpr std::size_t Name = 4;       // 16 bytes, NUL-terminated text
constexpr std::size_t NameLength = 16;
} // namespace DgConfig

// _LD_STATUS: array background-task status.
namespace LdStatus {
constexpr std::size_t Size = 8;
constexpr std::size_t BgaKind = 1;  // 8-bit (range VDBGAType)
constexpr std::size_t Progress = 2; // 16-bit percent
constexpr std::size_t BgaState = 4; // 8-bit (range BGAStatus)
constexpr std::size_t Id = 6;       // 16-bit key
} // namespace LdStatus

// Background-task kinds of an array (range VDBGAType), in _LD_STATUS, _DG_Info and events.
namespace BgaKind {
constexpr uint8_t None = 0;
constexpr uint8_t Rebuild = 1;
constexpr uint8_t CheckAndFix = 2;
constexpr uint8_t CheckOnly = 4;
constexpr uint8_t InitQuick = 8;
constexpr uint8_t InitBackground = 16;
constexpr uint8_t Migration = 32;
} // namespace BgaKind

// States of a background task (range BGAStatus).
namespace BgaState {
constexpr uint8_t None = 0;
constexpr uint8_t Running = 1;
constexpr uint8_t Aborted = 2;
constexpr uint8_t Paused = 3;
constexpr uint8_t AutoPaused = 4;
} // namespace BgaState

// _LD_Config: array configuration.
namespace LdConfig {
constexpr std::size_t Size = 24;
constexpr std::size_t Cache = 0; // 8-bit: 0 performance, 1 protection
constexpr std::size_t Id = 4;    // 16-bit key
constexpr std::size_t Name = 8;  // 16 bytes, NUL-terminated text
constexpr std::size_t NameLength = 16;
} // namespace LdConfig

// _HD_CONFIG: disk configuration.
namespace HdConfig {
constexpr std::size_t Size = 8;
constexpr std::size_t WriteCache = 0;   // 8-bit: 1 enable, 0 disable
constexpr std::size_t CurrentSpeed = 3; // 8-bit link speed
constexpr std::size_t Id = 6;           // 16-bit key
} // namespace HdConfig

// _BLOCK_INFO: one block of disk space.
namespace BlockInfo {
constexpr std::size_t Size = 32;
constexpr std::size_t Id = 0;     // 16-bit key
constexpr std::size_t DiskId = 2; // 16-bit: the disk holding the block
} // namespace BlockInfo

// _HD_BGA_STATUS: a disk's background task.
namespace HdBgaStatus {
constexpr std::size_t Size = 64;
constexpr std::size_t Id = 0;       // 16-bit key
constexpr std::size_t Progress = 2; // 16-bit percent
constexpr std::size_t Kind = 4;     // 8-bit: 0 none, 1 media patrol
constexpr std::size_t State = 6;    // 8-bit (range BGAStatus)
constexpr uint8_t KindMediaPatrol = 1;
} // namespace HdBgaStatus

// _HD_RAID_STATUS: a disk's place in the RAID configuration.
namespace HdRaidStatus {
constexpr std::size_t Size = 8;
constexpr std::size_t Id = 0;     // 16-bit key
constexpr std::size_t DgId = 2;   // 16-bit: group served as dedicated spare
constexpr std::size_t Status = 4; // 8-bit (range PDStatus)
constexpr uint8_t Free = 1;
constexpr uint8_t Assigned = 2;
constexpr uint8_t GlobalSpare = 5;
constexpr uint8_t GlobalSpareAssigned = 6;
constexpr uint8_t Offline = 8; // an offline member
constexpr uint8_t OfflineFree = 9;
constexpr uint8_t OfflineAssigned = 10;
constexpr uint8_t SmartChecking = 16;
constexpr uint8_t MediaPatrol = 32;         // on a free disk
constexpr uint8_t MediaPatrolAssigned = 34; // on an array member
constexpr uint8_t MediaPatrolSpared = 37;   // on a global spare
constexpr uint8_t DedicatedSpareBit = 0x40;
constexpr uint8_t DedicatedSpare = 65;
constexpr uint8_t DedicatedSpareAssigned = 66;
constexpr uint8_t MediaPatrolDedicatedSpare = 97;
constexpr uint8_t MediaPatrolDedicatedSpareAssigned = 98;
} // namespace HdRaidStatus

// _SMART_ARRAY: a disk's SMART attributes.
namespace Smart {
constexpr std::size_t Size = 1444;
constexpr std::size_t Count = 2;   // 16-bit number of attributes
constexpr std::size_t Entries = 4; // MaxEntries x EntrySize
constexpr std::size_t MaxEntries = 30;
constexpr std::size_t EntrySize = 48;
// Offsets within one entry.
constexpr std::size_t AttributeId = 0;   // 8-bit
constexpr std::size_t AttributeName = 1; // 33 bytes, NUL-terminated text
constexpr std::size_t AttributeNameLength = 33;
constexpr std::size_t StatusFlags = 34;  // 8-bit
constexpr std::size_t CurrentValue = 35; // 8-bit
constexpr std::size_t WorstValue = 36;   // 8-bit
constexpr std::size_t RawValue0 = 37;    // 8-bit
constexpr std::size_t RawValue1 = 38;    // 8-bit
constexpr std::size_t Threshold = 43;    // 8-bit
} // namespace Smart

// Controller event record (ZR_EVT_GetEvent).
namespace Event {
constexpr std::size_t Size = 64;
constexpr std::size_t MaxBatch = 30;
constexpr std::size_t Class = 0;     // 16-bit: 0 adapter, 1 VD, 2 HD, 10 flash, 12 misc, 15 OEM
constexpr std::size_t Code = 2;      // 16-bit
constexpr std::size_t TimeStamp = 4; // 32-bit
constexpr std::size_t DeviceId = 8;  // 16-bit
constexpr std::size_t Severity = 10; // 8-bit
constexpr std::size_t Sequence = 12; // 32-bit, rising within an adapter's log
constexpr std::size_t Params = 16;   // 4 x 32-bit
constexpr std::size_t ParamCount = 4;
constexpr std::size_t SenseLength = 32; // 8-bit
constexpr std::size_t Sense = 34;       // up to 30 bytes
constexpr std::size_t MaxSense = 30;
constexpr std::size_t BatchBytes = Size * MaxBatch; // room for one full batch
} // namespace Event

// _CreateOrModify_VD_Param: the virtual-disk part of an array creation.
namespace CreateVd {
constexpr std::size_t Size = 304;
constexpr std::size_t LdId = 0; // 16-bit: NoId for a new one
constexpr std::size_t DgId = 2; // 16-bit: NoId in the one-call form
constexpr std::size_t Name = 4; // 16 bytes
constexpr std::size_t NameLength = 16;
constexpr std::size_t Raid = 20;        // 8-bit
constexpr std::size_t ParityCount = 22; // 8-bit
constexpr std::size_t Marker = 23;      // 8-bit, 0xFF
constexpr std::size_t StripeKiB = 30;   // 16-bit
constexpr std::size_t Reserved = 32;    // 8 bytes, 0
constexpr std::size_t Rounding = 40;    // 8-bit rounding scheme
constexpr std::size_t InitType = 42;    // 8-bit
constexpr std::size_t DiskBlock = 44;   // 32-bit
} // namespace CreateVd

// _CreateOrModify_DG_Param: disk-group creation, migration and dry runs.
namespace CreateDg {
constexpr std::size_t Size = 432;
constexpr std::size_t DgId = 0; // 16-bit: NoId asks for a new group; the id comes back
constexpr std::size_t Name = 4; // 16 bytes
constexpr std::size_t NameLength = 16;
constexpr std::size_t Raid = 20;        // 8-bit
constexpr std::size_t CopiedByte = 21;  // 8-bit
constexpr std::size_t ParityCount = 22; // 8-bit
constexpr std::size_t StripeKiB = 30;   // 16-bit
constexpr std::size_t ArraySize = 32;   // 64-bit KiB, written by a dry run
constexpr std::size_t DiskBlock = 40;   // 32-bit
constexpr std::size_t InitType = 44;    // 8-bit
constexpr std::size_t DiskCount = 47;   // 8-bit
constexpr std::size_t DiskIds = 48;     // DiskCount x 16-bit
constexpr std::size_t MaxDisks = 192;
} // namespace CreateDg

// _Create_PackageVD_Param: CreateVd at 0, then CreateDg.
namespace CreatePackageVd {
constexpr std::size_t Size = CreateVd::Size + CreateDg::Size;
constexpr std::size_t VdPart = 0;
constexpr std::size_t DgPart = CreateVd::Size;
} // namespace CreatePackageVd

// _Rebuild_Param (ZR_LD_DG_StartRebuild).
namespace Rebuild {
constexpr std::size_t Size = 328;
constexpr std::size_t DgId = 0;      // 16-bit
constexpr std::size_t Constant = 2;  // 8-bit, 2
constexpr std::size_t DiskCount = 3; // 8-bit
constexpr std::size_t DiskIds = 8;   // DiskCount x 16-bit
constexpr std::size_t MaxDisks = 160;
} // namespace Rebuild

// FlashPreDataParam (ZR_Flash_PreData).
namespace FlashPreData {
constexpr std::size_t Size = 8;
constexpr std::size_t Kind = 0;      // 8-bit: 3 first pass, 9 second
constexpr std::size_t ImageSize = 4; // 32-bit
} // namespace FlashPreData

// FlashBinPage (ZR_Flash_Bin).
namespace FlashBinPage {
constexpr std::size_t Size = 32780;
constexpr std::size_t DataBytes = 0;  // 32-bit, at most MaxData
constexpr std::size_t PageNumber = 4; // 16-bit, from 0 within a pass
constexpr std::size_t Last = 6;       // 8-bit: 1 when the page ends the image
constexpr std::size_t Data = 12;
constexpr std::size_t MaxData = 32768;
constexpr uint32_t ImageSize = 1048576;
constexpr uint8_t KindFirst = 3;
constexpr uint8_t KindSecond = 9;
constexpr uint8_t Command = 15;
} // namespace FlashBinPage

constexpr std::size_t FlashVersionSize = 8;
constexpr uint8_t FlashTypeFirmware = 3;

// Header of a firmware image file, as ZR_Flash_GetHeaderInfo reads it; bytes up to Size that
// are not named here are 0.
namespace FlashHeader {
constexpr std::size_t Size = 32;
constexpr std::size_t Magic = 0; // 4 characters, MagicText
constexpr std::size_t MagicLength = 4;
constexpr char MagicText[MagicLength + 1] = "ZRFW";
constexpr std::size_t Type = 4;      // 8-bit image type, FlashTypeFirmware for firmware
constexpr std::size_t Version = 8;   // 4 x 16-bit
constexpr std::size_t DeviceId = 16; // 16-bit, compared with _Adapter_Info offset 68
} // namespace FlashHeader

static_assert(AdapterInfo::Serial + AdapterInfo::SerialLength <= AdapterInfo::Size);
static_assert(AdapterConfig::Alias + AdapterConfig::TextLength <= AdapterConfig::Size);
static_assert(OemInfo::LinkType < OemInfo::Size && OemData::Force < OemData::Size);
static_assert(LdInfo::DiskBlock + 4 == LdInfo::Size);
static_assert(LdInfo::BlockIds + 2 * LdInfo::BlockSlots <= LdInfo::DiskBlock);
static_assert(DgInfo::MemberIds + 2 * DgInfo::MaxMembers <= DgInfo::LdIds);
static_assert(DgInfo::LdIds + 2 * DgInfo::LdSlots <= DgInfo::SpareCount);
static_assert(DgInfo::SpareIds + 2 * DgInfo::MaxSpares == DgInfo::ActivityKind);
static_assert(DgInfo::Activity < DgInfo::Size);
static_assert(HdInfo::DiskBlock + 4 <= HdInfo::Size);
static_assert(DgConfig::Name + DgConfig::NameLength <= DgConfig::Size);
static_assert(LdConfig::Name + LdConfig::NameLength == LdConfig::Size);
static_assert(LdStatus::Id + 2 == LdStatus::Size && HdConfig::Id + 2 == HdConfig::Size);
static_assert(Smart::Entries + Smart::MaxEntries * Smart::EntrySize == Smart::Size);
static_assert(Event::Sense + Event::MaxSense == Event::Size && Event::BatchBytes == 1920);
static_assert(CreateDg::DiskIds + 2 * CreateDg::MaxDisks == CreateDg::Size);
static_assert(CreatePackageVd::Size == 736);
static_assert(Rebuild::DiskIds + 2 * Rebuild::MaxDisks == Rebuild::Size);
static_assert(FlashBinPage::Data + FlashBinPage::MaxData == FlashBinPage::Size);

} // namespace ZrApi
