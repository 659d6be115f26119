/*
 * Gives names to the numeric codes for adapters, disks, arrays, background activities, events and
 * errors. Q_GADGET and Q_ENUM register each enumeration with Qt's meta-object system, so a value
 * can be turned into its name and back at run time. The enumerations are unscoped: their members
 * share the class scope, which is why each carries a prefix, and they convert to int without a
 * cast. Some sets are plain codes, others are single bits or sums of bits, so see which kind a set
 * is before comparing or masking. Zero is often a real value, so a zeroed field does not mean
 * undefined.
 */
#pragma once

#include <QList>
#include <QObject>

// Enumerations shared by the program's classes, QML and the bridge documents. The values travel
// in the documents and come from the device back ends, so they are fixed; every enumeration has
// an undefined member of value -1. Each enumeration has a list type named after it with "List".
// The underlying type is fixed (int): a value a device reports is kept as it is, also when no
// enumerator names it.
class EnumTypes
{
    // Provides the meta-object without making the class a QObject, so it needs no instance or
    // signals. The header must go through moc.
    Q_GADGET

public:
    enum AdapterLinkType : int {
        AdapterLink_Undefined = -1,
        AdapterLink_TB = 0,
        AdapterLink_USB = 1,
    };
    // Q_ENUM has to follow its enumeration inside the class. It also publishes the member names,
    // so renaming a member changes what QML and name lookups see.
    Q_ENUM(AdapterLinkType)
    using AdapterLinkTypeList = QList<AdapterLinkType>;

    // Numbering starts at 1, so 0 names no action.
    enum BGAControlType : int {
        BGAControl_Undefined = -1,
        BGAControl_Restart = 1,
        BGAControl_Pause = 2,
        BGAControl_Resume = 3,
        BGAControl_Abort = 4,
    };
    Q_ENUM(BGAControlType)
    using BGAControlTypeList = QList<BGAControlType>;

    // The codes jump from 4 to 1024, so they cannot serve as indexes into a table.
    enum BGAStatusType : int {
        BGAStatus_Undefined = -1,
        BGAStatus_None = 0,
        BGAStatus_Running = 1,
        BGAStatus_Aborted = 2,
        BGAStatus_Paused = 3,
        BGAStatus_AutoPaused = 4,
        BGAStatus_Failed = 1024,
        BGAStatus_Ready = 1025,
    };
    Q_ENUM(BGAStatusType)
    using BGAStatusTypeList = QList<BGAStatusType>;

    // These values are not the activity codes of VDBGAType: check only is 0 here and 4 there,
    // check and fix is 1 here and 2 there. Converting needs a mapping, not a cast.
    enum CheckType : int {
        Check_Undefined = -1,
        Check_CheckOnly = 0,
        Check_CheckAndFix = 1,
    };
    Q_ENUM(CheckType)
    using CheckTypeList = QList<CheckType>;

    // The numbers are the SCSI peripheral device types, as an INQUIRY reports them. Types without
    // a member here, such as 6, can still arrive as bare values.
    enum DeviceType : int {
        Device_Undefined = -1,
        Device_DIRECT_ACCESS_BLOCK = 0,
        Device_SEQ_ACCESS = 1,
        Device_PRINTER = 2,
        Device_PROCESSOR = 3,
        Device_WRITE_ONCE = 4,
        Device_CD_DVD = 5,
        Device_OPTICAL_MEMORY = 7,
        Device_MEDIA_CHANGER = 8,
        Device_STORAGE_ARRAY_CTRL = 12,
    };
    Q_ENUM(DeviceType)
    using DeviceTypeList = QList<DeviceType>;

    // Success is 0 alone. Error_Undefined is -1 and so also counts as nonzero, which means a plain
    // truth test takes an undefined result for an error. The numbering has gaps, for example 2, 3
    // and 15 to 18, so a switch over it needs a default branch.
    enum ErrorType : int {
        Error_Undefined = -1,
        Error_NoError = 0,
        Error_Failed = 1,
        Error_ResourceNotAvailable = 4,
        Error_DataOutOfRange = 5,
        Error_InvalidRequest = 6,
        Error_InvalidRequestParameter = 7,
        Error_InvalidVirtualDiskID = 8,
        Error_InvalidPhysicalDiskID = 9,
        Error_InvalidExpanderID = 10,
        Error_InvalidPortMultiplexerID = 11,
        Error_InvalidBlockDiskID = 12,
        Error_InvalidAdapterId = 13,
        Error_InvalidRAIDMode = 14,
        Error_NotSupported = 19,
        Error_FailedToPassCommandBecauseTargetIsBusy = 31,
        Error_TargetPDIsPartOfTheVDAndIsFunctional = 51,
        Error_TargetSizeShouldNoLessThanSource = 52,
        Error_SpecifiedPhysicalDiskIsNotASpareDrive = 53,
        Error_SpecifiedPhysicalDiskIsASpareDrive = 54,
        Error_SpecifiedPhysicalDiskDoesNotExist = 55,
        Error_HDIsAssignedAlready = 56,
        Error_NumberOfPDsDoesNotFitTheSpecifiedRAIDLevel = 57,
        Error_VirtualDiskIsNotReadyToReceiveCommand = 58,
        Error_SpecifiedVirtualDiskDoesNotExist = 59,
        Error_SpecifiedVirtualDiskIsFunctional = 60,
        Error_VirtualDiskIsCurrentlyHavingBGA = 61,
        Error_VirtualDiskHasNotBGA = 62,
        Error_BGAIsRunning = 63,
        Error_InternalErrorNoVirtualDiskIDAvailable = 64,
        Error_CanNotCreateVirtualDiskWithATAPIDrive = 65,
        Error_InvalidRAID6ParityDiskCount = 66,
        Error_InvalidBlockSize = 67,
        Error_MigrationIsNotNecessary = 68,
        Error_StripeBlockSizeMismatch = 69,
        Error_MigrationIsNotSupported = 70,
        Error_VirtualDiskIsNotFullyInitialized = 71,
        Error_VirtualDiskNameIsInvalid = 72,
        Error_PhysicalDisksAreNotOfTheSameType = 73,
        Error_PhysicalDisksAreNotOfTheSameBlockSize = 74,
        Error_AnotherArrayIsCurrentlyDoingMigration = 81,
        Error_ArrayIsCurrentlyHavingBGA = 82,
        Error_MediaPatrolIsRunning = 88,
        Error_AdapterIDAndDeviceIDDoesNotMatch = 151,
        Error_InvalidPhysicalDiskCount = 152,
        Error_InvalidBGAAction = 153,
        Error_SpecifiedPhysicalDisksAreOnDifferentAdapter = 154,
        Error_InvalidFlashType = 155,
        Error_InvalidFlashAction = 156,
        Error_VirtualDiskHasRunningOSInIt = 158,
        Error_DiskHasRunningOSInIt = 159,
        Error_DeviceIsBusy = 181,
        Error_InvalidFlashDescriptorData = 185,
        Error_RaidAllowsOneMediaPatrolOnly = 188,
        Error_TargetSpareDiskIsUsing = 189,
    };
    Q_ENUM(ErrorType)
    using ErrorTypeList = QList<ErrorType>;

    // The codes are sparse, with two internal classes at 128 and 129, above the others.
    enum EvtClassType : int {
        EvtClass_Undefined = -1,
        EvtClass_ADAPTER = 0,
        EvtClass_VD = 1,
        EvtClass_HD = 2,
        EvtClass_FLASH = 10,
        EvtClass_MISC = 12,
        EvtClass_OEM = 15,
        EvtClass_INTERNAL_BRIDGE = 128,
        EvtClass_INTERNAL_FORCE_UPDATE = 129,
    };
    Q_ENUM(EvtClassType)
    using EvtClassTypeList = QList<EvtClassType>;

    // From Info (2) to Fatal (7) a larger number is more severe, so a threshold can be a simple
    // comparison. Unknown and Other sort below Info, and such a threshold would drop them.
    enum EvtSeverityType : int {
        EvtSeverity_Undefined = -1,
        EvtSeverity_Unknown = 0,
        EvtSeverity_Other = 1,
        EvtSeverity_Info = 2,
        EvtSeverity_Warning = 3,
        EvtSeverity_Minor = 4,
        EvtSeverity_Major = 5,
        EvtSeverity_Critical = 6,
        EvtSeverity_Fatal = 7,
    };
    Q_ENUM(EvtSeverityType)
    using EvtSeverityTypeList = QList<EvtSeverityType>;

    // Firmware is the only kind named, and its code is 3, not 0 or 1.
    enum FileType : int {
        File_Undefined = -1,
        File_Firmware = 3,
    };
    Q_ENUM(FileType)
    using FileTypeList = QList<FileType>;

    // The order differs from the activity bits in VDBGAType: quick, foreground and background are
    // 0, 1 and 2 here but 8, 64 and 16 there. Init_None is 3, so zero asks for a quick
    // initialization, not for none.
    enum InitType : int {
        Init_Undefined = -1,
        Init_Quick = 0,
        Init_ForeGround = 1,
        Init_BackGround = 2,
        Init_None = 3,
    };
    Q_ENUM(InitType)
    using InitTypeList = QList<InitType>;

    // Codes of this set and of OEMValueType overlap: 2 is OEM_RAIDStatus here and
    // OEMValue_UserReqIdentify there. A number means something only together with its set.
    enum OEMType : int {
        OEM_Undefined = -1,
        OEM_RAIDStatus = 2,
        OEM_DriveStatus = 3,
        OEM_FanStatus = 6,
        OEM_UserRequest = 8,
        OEM_NXPVersion = 9,
        OEM_BuzzerStatus = 12,
        OEM_BuzzerRinging = 13,
    };
    Q_ENUM(OEMType)
    using OEMTypeList = QList<OEMType>;

    // Zero is a real request here, low power, so an absent value has to be -1.
    enum OEMValueType : int {
        OEMValue_Undefined = -1,
        OEMValue_UserReqLowPower = 0,
        OEMValue_UserReqBuzzOff = 1,
        OEMValue_UserReqIdentify = 2,
        OEMValue_UserReqAlarm = 10,
    };
    Q_ENUM(OEMValueType)
    using OEMValueTypeList = QList<OEMValueType>;

    // Media patrol is 1 for a physical disk but 512 for a virtual disk in VDBGAType, so the two
    // activity codes cannot be exchanged.
    enum PDBGAType : int {
        PDBGA_Undefined = -1,
        PDBGA_None = 0,
        PDBGA_MediaPatrol = 1,
    };
    Q_ENUM(PDBGAType)
    using PDBGATypeList = QList<PDBGAType>;

    // Converted to bool, Undefined (-1) reads as true, the same as Enable; compare with the member
    // instead.
    enum PDCacheType : int {
        PDCache_Undefined = -1,
        PDCache_Disable = 0,
        PDCache_Enable = 1,
    };
    Q_ENUM(PDCacheType)
    using PDCacheTypeList = QList<PDCacheType>;

    // Each feature is a single bit, so a set of them is a sum: NCQ with 3.0 G is 1 + 8 = 9, a
    // value no member names. Test with a mask, and rule out Undefined first, because -1 has every
    // bit set and would seem to have all features.
    enum PDFeatureType : int {
        PDFeature_Undefined = -1,
        PDFeature_NCQ = 1,
        PDFeature_TCQ = 2,
        PDFeature_1_5_G = 4,
        PDFeature_3_0_G = 8,
        PDFeature_WriteCache = 16,
        PDFeature_48Bits = 32,
        PDFeature_SMART = 64,
        PDFeature_6_0_G = 128,
        PDFeature_12_0_G = 1024,
    };
    Q_ENUM(PDFeatureType)
    using PDFeatureTypeList = QList<PDFeatureType>;

    // Many of these codes are sums: 1 free, 2 assigned, 4 more for a global spare, 8 for offline,
    // 32 for media patrol and 64 for a dedicated spare. Compare whole values for an exact state; a
    // mask finds what several states share.
    enum PDStatusType : int {
        PDStatus_Undefined = -1,
        PDStatus_Free = 1,
        PDStatus_Assigned = 2,
        PDStatus_GlobalSpareFree = 5,
        PDStatus_GlobalSpareAssigned = 6,
        PDStatus_Offline = 8,
        PDStatus_OfflineFree = 9,
        // 8 + 2, offline and assigned.
        PDStatus_OfflineAssigned = 10,
        PDStatus_SmartChecking = 16,
        PDStatus_MediaPatrol = 32,
        PDStatus_MediaPatrol_Assigned = 34,
        // 32 + 5, media patrol on a free global spare.
        PDStatus_MediaPatrol_Spared = 37,
        PDStatus_DedicatedSpareFree = 65,
        PDStatus_DedicatedSpareAssigned = 66,
        PDStatus_MediaPatrol_DedicatedSpareFree = 97,
        // 32 + 66, where 66 is itself 64 + 2, an assigned dedicated spare.
        PDStatus_MediaPatrol_DedicatedSpareAssigned = 98,
        PDStatus_Assigned_Encrypted = 512,
    };
    Q_ENUM(PDStatusType)
    using PDStatusTypeList = QList<PDStatusType>;

    // Single-digit levels are their own number, but the nested ones read as hexadecimal: RAID 10
    // is 0x10 = 16, RAID 50 is 0x50 = 80 and RAID 60 is 0x60 = 96. Casting the decimal level 10
    // therefore gives a value without a member.
    enum RAIDType : int {
        RAID_Undefined = -1,
        RAID_0 = 0,
        RAID_1 = 1,
        RAID_5 = 5,
        RAID_6 = 6,
        RAID_10 = 16,
        RAID_50 = 80,
        RAID_60 = 96,
        RAID_JBOD = 255,
    };
    Q_ENUM(RAIDType)
    using RAIDTypeList = QList<RAIDType>;

    // The values are positions, not sizes: 10G is 2.
    enum RoundingSchemeType : int {
        RoundingScheme_Undefined = -1,
        RoundingScheme_None = 0,
        RoundingScheme_1G = 1,
        RoundingScheme_10G = 2,
    };
    Q_ENUM(RoundingSchemeType)
    using RoundingSchemeTypeList = QList<RoundingSchemeType>;

    // The value 1 is a refusal and sits between not started and running, so "greater than 0" does
    // not mean that the schedule runs.
    enum ScheduleStatusType : int {
        ScheduleStatus_Undefined = -1,
        ScheduleStatus_NotStart = 0,
        ScheduleStatus_CommandIsNotSupportSchedule = 1,
        ScheduleStatus_Run = 2,
    };
    Q_ENUM(ScheduleStatusType)
    using ScheduleStatusTypeList = QList<ScheduleStatusType>;

    // Zero is a schedule that runs once, not a missing schedule.
    enum ScheduleType : int {
        Schedule_Undefined = -1,
        Schedule_RunOnce = 0,
        Schedule_Daily = 1,
        Schedule_Weekly = 2,
        Schedule_Monthly = 3,
    };
    Q_ENUM(ScheduleType)
    using ScheduleTypeList = QList<ScheduleType>;

    // Each value equals the number in its name, so it can be used directly as the size.
    enum StripeSizeType : int {
        StripeSize_Undefined = -1,
        StripeSize_32 = 32,
        StripeSize_64 = 64,
        StripeSize_128 = 128,
        StripeSize_256 = 256,
        StripeSize_512 = 512,
        StripeSize_1024 = 1024,
    };
    Q_ENUM(StripeSizeType)
    using StripeSizeTypeList = QList<StripeSizeType>;

    // The models lie in separate blocks, such as 1 to 4, 128 to 134 and 256 to 288, with gaps
    // between later ones. Zero names no model. Being above some number proves nothing about a
    // model's features, so list the members a rule applies to.
    enum SubDeviceType : int {
        SubDevice_Undefined = -1,
        SubDevice_Nolva_8tarn = 1,
        SubDevice_Nolva_5tarn = 2,
        SubDevice_Nolva_6tarn = 3,
        SubDevice_Nolva_12tarn = 4,
        SubDevice_Nolva_Wendrel = 128,
        SubDevice_Nolva_TundroRaidPro = 129,
        SubDevice_Nolva_Korvel = 130,
        SubDevice_Nolva_TundroRaidShuttle = 131,
        SubDevice_Nolva_Dunmarrow = 132,
        SubDevice_Nolva_DunmarrowDCv2 = 133,
        SubDevice_Nolva_DunmarrowDCv2PID0x1101 = 134,
        SubDevice_Nolva_TovikDevelopmentBoard = 256,
        SubDevice_Nolva_Eskvin = 257,
        SubDevice_Nolva_Zelk = 258,
        SubDevice_Nolva_Ostravine = 259,
        SubDevice_Nolva_OstravineSSD = 260,
        SubDevice_Nolva_ZelkRevized = 261,
        SubDevice_Nolva_Pelvar = 262,
        SubDevice_Nolva_Quessel = 263,
        SubDevice_Nolva_Pelvar5TB = 264,
        SubDevice_Nolva_Talvane = 265,
        SubDevice_Nolva_Talvane15 = 266,
        SubDevice_Nolva_Solbrin = 267,
        SubDevice_Nolva_GraySolbrin = 268,
        SubDevice_Nolva_GrayTalvane = 269,
        SubDevice_Nolva_GrayTalvane15 = 270,
        SubDevice_Nolva_Pimbre = 271,
        SubDevice_Nolva_Sarvelin7mm = 272,
        SubDevice_Nolva_Sarvelin15mm = 273,
        SubDevice_Nolva_Lintro = 274,
        SubDevice_Nolva_Ulkan1YonTavrik = 275,
        SubDevice_Nolva_Ulkan1Yolvi = 276,
        SubDevice_Nolva_Ulkan1KeshRuil = 277,
        SubDevice_Nolva_Orvanne = 278,
        SubDevice_Nolva_OrvanneGrey = 279,
        SubDevice_Nolva_Orvanne15mm = 280,
        SubDevice_Nolva_Orvanne15mmGrey = 281,
        SubDevice_Nolva_Pelvar2v7mm = 282,
        SubDevice_Nolva_Pelvar2v15mm = 283,
        SubDevice_Nolva_Pelvar2Harro = 284,
        SubDevice_Nolva_Pelvar2Yolvi = 285,
        SubDevice_Nolva_Pelvar2KeshRuil = 286,
        SubDevice_Nolva_Brisalvane = 287,
        SubDevice_Nolva_ZelkPID0x2206 = 288,
        // In this block the Pelvar2 code is the Ulkan2 code plus 3 for the same suffix: Stolm is
        // 300 and 303.
        SubDevice_Nolva_Ulkan2Stolm = 300,
        SubDevice_Nolva_Ulkan2Dwen = 301,
        SubDevice_Nolva_Ulkan2Vusk = 302,
        SubDevice_Nolva_Pelvar2Stolm = 303,
        SubDevice_Nolva_Pelvar2Dwen = 304,
        SubDevice_Nolva_Pelvar2Vusk = 305,
        SubDevice_Nolva_Pelvar1Lorvanthe = 310,
        SubDevice_Nolva_Pelvar1Maelisande = 311,
        SubDevice_Nolva_Pelvar1Dornquayfeld = 312,
        SubDevice_Nolva_Pelvar2Lorvanthe = 313,
        SubDevice_Nolva_Pelvar2Maelisande = 314,
        SubDevice_Nolva_Pelvar2Dornquayfeld = 315,
        SubDevice_Nolva_Vintra7mm = 320,
        SubDevice_Nolva_Vintra15mm = 321,
        SubDevice_Nolva_Orvanne7mmWhite = 330,
        SubDevice_Nolva_Orvanne15mmWhite = 331,
        // Here the distance between the Pelvar1 and Pelvar2 codes is 4, where the block from 310
        // has 3, so no single offset leads from one to the other.
        SubDevice_Nolva_Pelvar1Kaelo = 340,
        SubDevice_Nolva_Pelvar1Zemba = 341,
        SubDevice_Nolva_Pelvar1Roskwin = 342,
        SubDevice_Nolva_Pelvar1Ironmarten = 343,
        SubDevice_Nolva_Pelvar2Kaelo = 344,
        SubDevice_Nolva_Pelvar2Zemba = 345,
        SubDevice_Nolva_Pelvar2Roskwin = 346,
        SubDevice_Nolva_Pelvar2Ironmarten = 347,
    };
    Q_ENUM(SubDeviceType)
    using SubDeviceTypeList = QList<SubDeviceType>;

    // Each activity is one bit, and the bits do not follow the order of the names: background
    // initialization is 16, migration 32 and foreground initialization 64. None is 0, so it has to
    // be compared, not masked.
    enum VDBGAType : int {
        VDBGA_Undefined = -1,
        VDBGA_None = 0,
        VDBGA_Rebuild = 1,
        VDBGA_CheckAndFix = 2,
        VDBGA_CheckOnly = 4,
        VDBGA_InitQuick = 8,
        VDBGA_InitBackGround = 16,
        VDBGA_Migrate = 32,
        VDBGA_InitForeGround = 64,
        VDBGA_MediaPatrol = 512,
    };
    Q_ENUM(VDBGAType)
    using VDBGATypeList = QList<VDBGAType>;

    // Zero selects performance, so a zeroed field is already a choice of mode.
    enum VDCacheType : int {
        VDCache_Undefined = -1,
        VDCache_Performance = 0,
        VDCache_Protection = 1,
    };
    Q_ENUM(VDCacheType)
    using VDCacheTypeList = QList<VDCacheType>;

    // Both ends of the range are functional states: 0 is functional but not initialized, 15
    // functional and initialized. The numbers do not rank health, so test for the states by name.
    enum VDStatusType : int {
        VDStatus_Undefined = -1,
        VDStatus_FunctionalButNotInitialized = 0,
        VDStatus_Degrade = 1,
        VDStatus_Offline = 4,
        VDStatus_PartiallyOptimal = 5,
        VDStatus_Foreign = 6,
        VDStatus_ImportableForeign = 7,
        VDStatus_NotImportableForeign = 8,
        VDStatus_Conflicted = 11,
        VDStatus_PluginConflicted = 12,
        VDStatus_FunctionalAndInitialized = 15,
    };
    Q_ENUM(VDStatusType)
    using VDStatusTypeList = QList<VDStatusType>;
};
