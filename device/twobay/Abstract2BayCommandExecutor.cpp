/*
 * Turns one XML command document into calls on one adapter and a status byte. execute parses the
 * text, finds the handler by the root element's name and passes it the adapter, the root and
 * noCheck. A handler reads its fields first and looks at the adapter only afterwards, so a
 * malformed field answers 7 even when no adapter is attached. Most handlers then send one request
 * and translate its yes or no through done; rescan stops after the field check. Calls share no
 * changing state here, as the handlers are const and the parsed document lives on execute's stack.
 */
#include "Abstract2BayCommandExecutor.h"

#include "Abstract2BayAdapter.h"
#include "AdapterConfigCommandParser.h"
#include "LEDGroupMonoConfigurationCommandParser.h"
#include "LEDGroupRGBConfigurationCommandParser.h"
#include "LEDIntegrationCommandParser.h"
#include "ModifyPackageVDCommandParser.h"
#include "OEMCommandCommandParser.h"
#include "RaidModes.h"
#include "RescanCommandParser.h"

#include <tinyxml2.h>

#include <cstring>

namespace Nolva {

namespace {

using tinyxml2::XMLElement;

// The state byte of a read that failed.
constexpr std::uint8_t kUnknownState = 15;

// EnumTypes::ErrorType values.
constexpr std::uint8_t NoError = 0;
constexpr std::uint8_t Failed = 1;
constexpr std::uint8_t DataOutOfRange = 5;
constexpr std::uint8_t InvalidRequest = 6;
constexpr std::uint8_t InvalidRequestParameter = 7;
constexpr std::uint8_t InvalidAdapterId = 13;
constexpr std::uint8_t NotSupported = 19;

// Passed unchanged to requestRaidModeByte, unlike the mode of ModifyPackageVD, which
// raidModeFromRaidType derives from the request.
constexpr std::uint8_t kCancelRaidRequest = 166;
constexpr std::uint8_t kRestoreRaid = 176;
// Inclusive limit: 64 is accepted, 65 is refused.
constexpr std::uint8_t kMaxIntegrationIntensity = 64;
// OEMCommand's one accepted request: OEM_UserRequest, OEMValue_UserReqLowPower, OEMID 0.
constexpr int kOemUserRequest = 8;
constexpr int kOemUserRequestLowPower = 0;
constexpr std::uint8_t kLowPowerFeature = 3;

// The caller picks the failure status because the handlers differ: a refused configuration, RAID
// setup or low power request answers 1, while a refused mode byte or LED write answers 6.
std::uint8_t done(bool ok, std::uint8_t failure)
{
    return ok ? NoError : failure;
}

// The LED commands need the device records only, not the full status.
bool isUsableForLeds(const Abstract2BayCommandExecutor::AdapterPtr &adapter)
{
    return adapter && adapter->isAvailable() && adapter->hasDeviceInfo();
}

} // namespace

// The null test must stay first, since the later ones call through the pointer. The condition
// executor uses this same test, so commands and conditions agree on which adapter can be used.
bool isUsableTwoBayAdapter(const std::shared_ptr<Abstract2BayAdapter> &adapter)
{
    return adapter && adapter->isAvailable() && adapter->isMinConfigurationValid();
}

// Pairs a root element name with the member function that serves it. The header only declares the
// type, so the table can change without touching the header.
struct Abstract2BayCommandExecutor::Entry
{
    const char *root;
    Handler handler;
};

// A new command needs a row here; without one its document answers 6. Names must be unique, as the
// first match wins.
const Abstract2BayCommandExecutor::Entry Abstract2BayCommandExecutor::kHandlers[] = {
        {"AdapterConfig", &Abstract2BayCommandExecutor::adapterConfig},
        {"CancelRAIDRequest", &Abstract2BayCommandExecutor::cancelRaidRequest},
        {"ModifyPackageVD", &Abstract2BayCommandExecutor::modifyPackageVD},
        {"OEMCommand", &Abstract2BayCommandExecutor::oemCommand},
        {"Rescan", &Abstract2BayCommandExecutor::rescan},
        {"RestoreRAID", &Abstract2BayCommandExecutor::restoreRaid},
        {"LEDGroupMonoConfiguration", &Abstract2BayCommandExecutor::ledGroupMono},
        {"LEDGroupRGBConfiguration", &Abstract2BayCommandExecutor::ledGroupRgb},
        {"LEDIntegration", &Abstract2BayCommandExecutor::ledIntegration},
};

Abstract2BayCommandExecutor::Abstract2BayCommandExecutor(
        std::unique_ptr<Abstract2BayConstants> constants)
    : m_constants(std::move(constants))
{}

Abstract2BayCommandExecutor::~Abstract2BayCommandExecutor() = default;

// The adapter may be null: it goes to the handler untested, so an unknown root answers 6 and a bad
// field 7 before a missing adapter answers 13.
std::uint8_t Abstract2BayCommandExecutor::execute(const AdapterPtr &adapter, const char *command,
                                                  bool noCheck) const
{
    if (!command)
        return InvalidRequest;
    tinyxml2::XMLDocument document;
    if (document.Parse(command) != tinyxml2::XML_SUCCESS)
        return InvalidRequest;
    const XMLElement *root = document.RootElement();
    if (!root)
        return InvalidRequest;
    for (const Entry &entry : kHandlers) {
        // The comparison is exact and case-sensitive. root points into the local document, so a
        // handler must not keep it after returning.
        if (std::strcmp(root->Name(), entry.root) == 0)
            return (this->*entry.handler)(adapter, root, noCheck);
    }
    return InvalidRequest;
}

std::uint8_t Abstract2BayCommandExecutor::adapterConfig(const AdapterPtr &adapter,
                                                        const XMLElement *root, bool) const
{
    AdapterConfigArgs args;
    if (!AdapterConfigCommandParser().parse(root, args))
        return InvalidRequestParameter;
    if (!isUsableTwoBayAdapter(adapter))
        return InvalidAdapterId;
    return done(adapter->applyAdapterConfig(args), Failed);
}

std::uint8_t Abstract2BayCommandExecutor::cancelRaidRequest(const AdapterPtr &adapter,
                                                            const XMLElement *root, bool) const
{
    CancelRAIDRequestArgs args;
    if (!CancelRAIDRequestParser().parse(root, args))
        return InvalidRequestParameter;
    if (!isUsableTwoBayAdapter(adapter))
        return InvalidAdapterId;
    // Nothing is pending unless the enclosure waits for the button. An enclosure that did not
    // answer (15) may well be waiting: that is a failure, not "nothing to cancel".
    const std::uint8_t acknowledge = adapter->acknowledgeMode(false);
    // Must come before the test below, which would otherwise report 15 as success.
    if (acknowledge == kUnknownState)
        return Failed;
    if (acknowledge != 1)
        return NoError;
    return done(adapter->requestRaidModeByte(kCancelRaidRequest), InvalidRequest);
}

std::uint8_t Abstract2BayCommandExecutor::modifyPackageVD(const AdapterPtr &adapter,
                                                          const XMLElement *root, bool) const
{
    ModifyPackageVDArgs args;
    // With -1 preset, a field the parser leaves alone does not pass for a value taken from the
    // request.
    args.ID = -1;
    args.RAID = -1;
    if (!ModifyPackageVDCommandParser().parse(root, args))
        return InvalidRequestParameter;
    // Only the constants' package VD can be modified; another ID is a field error and answers 7
    // without asking the adapter.
    if (args.ID != m_constants->packageVDId())
        return InvalidRequestParameter;
    if (!isUsableTwoBayAdapter(adapter))
        return InvalidAdapterId;
    // The RAID type of the request is mapped to the device's mode first, because both the
    // permission check and the setup take the mode. A mode that is not allowed answers 6 with
    // nothing sent, while a setup that was sent and refused answers 1.
    const std::uint8_t mode = raidModeFromRaidType(args.RAID);
    if (!adapter->isRaidModeChangeAllowed(mode))
        return InvalidRequest;
    return done(adapter->requestRaidSetup(mode), Failed);
}

std::uint8_t Abstract2BayCommandExecutor::oemCommand(const AdapterPtr &adapter,
                                                     const XMLElement *root, bool) const
{
    OEMCommandArgs args;
    // The presets match none of the accepted values (8, 0 and 0), so a field left unset ends in 7.
    args.OEMID = -1;
    args.OEMType = -1;
    args.OEMValue = -1;
    if (!OEMCommandCommandParser().parse(root, args))
        return InvalidRequestParameter;
    if (args.OEMType != kOemUserRequest || args.OEMValue != kOemUserRequestLowPower ||
        args.OEMID != 0)
        return InvalidRequestParameter;
    if (!isUsableTwoBayAdapter(adapter))
        return InvalidAdapterId;
    // Asked only once the adapter is known to be usable, so 19 means that a usable enclosure lacks
    // the feature.
    if (!adapter->isFeatureSupported(kLowPowerFeature))
        return NotSupported;
    return done(adapter->enterLowPowerMode(), Failed);
}

// Checks the document and sends nothing. The adapter is not looked at, so a well-formed request
// answers 0 even with none attached.
std::uint8_t Abstract2BayCommandExecutor::rescan(const AdapterPtr &, const XMLElement *root,
                                                 bool) const
{
    RescanArgs args;
    return RescanCommandParser().parse(root, args) ? NoError : InvalidRequestParameter;
}

std::uint8_t Abstract2BayCommandExecutor::restoreRaid(const AdapterPtr &adapter,
                                                      const XMLElement *root, bool) const
{
    RestoreRAIDArgs args;
    if (!RestoreRAIDCommandParser().parse(root, args))
        return InvalidRequestParameter;
    if (!isUsableTwoBayAdapter(adapter))
        return InvalidAdapterId;
    return done(adapter->requestRaidModeByte(kRestoreRaid), InvalidRequest);
}

std::uint8_t Abstract2BayCommandExecutor::ledGroupMono(const AdapterPtr &adapter,
                                                       const XMLElement *root, bool noCheck) const
{
    LEDGroupMonoConfigurationArgs args;
    if (!LEDGroupMonoConfigurationCommandParser().parse(root, args))
        return InvalidRequestParameter;
    if (!isUsableForLeds(adapter))
        return InvalidAdapterId;
    const LedGroupMonoConfiguration config{args.ID, args.Intensity};
    // The mono check also runs for unchecked sends.
    if (!adapter->isLedGroupMonoValid(config))
        return DataOutOfRange;
    // noCheck lifts no test in this handler; it only goes on to the write.
    return done(adapter->setLedGroupMono(config, noCheck), InvalidRequest);
}

std::uint8_t Abstract2BayCommandExecutor::ledGroupRgb(const AdapterPtr &adapter,
                                                      const XMLElement *root, bool noCheck) const
{
    LEDGroupRGBConfigurationArgs args;
    if (!LEDGroupRGBConfigurationCommandParser().parse(root, args))
        return InvalidRequestParameter;
    if (!isUsableForLeds(adapter))
        return InvalidAdapterId;
    LedGroupRgbConfiguration config;
    config.bytes = {args.ID,
                    args.SequenceType,
                    args.GlobalBrightness,
                    args.ColorQuantity,
                    args.HighDelayValue,
                    args.LowDelayValue,
                    args.RampUpValue,
                    args.RampDownValue};
    for (std::size_t entry = 0; entry < args.ColorTable.size(); ++entry) {
        const auto &color = args.ColorTable[entry];
        // Each colour takes four bytes after the header, in the order red, green, blue, intensity.
        // Entry 2, for example, starts at kHeaderSize + 8 and ends at kHeaderSize + 11. bytes must
        // have room for the header plus four bytes per table entry.
        const std::size_t at = LedGroupRgbConfiguration::kHeaderSize + 4 * entry;
        config.bytes[at] = color.R;
        config.bytes[at + 1] = color.G;
        config.bytes[at + 2] = color.B;
        config.bytes[at + 3] = color.Intensity;
    }
    // Unlike the mono command, an unchecked send skips this test, so it never answers 5; a write
    // that then fails answers 6.
    if (!noCheck && !adapter->isLedGroupRgbValid(config))
        return DataOutOfRange;
    return done(adapter->setLedGroupRgb(config, noCheck), InvalidRequest);
}

std::uint8_t Abstract2BayCommandExecutor::ledIntegration(const AdapterPtr &adapter,
                                                         const XMLElement *root, bool) const
{
    LEDIntegrationArgs args;
    // The limit counts as a field error: an intensity of 65 answers 7, not 5, and noCheck does not
    // lift it.
    if (!LEDIntegrationCommandParser().parse(root, args) ||
        args.Intensity > kMaxIntegrationIntensity)
        return InvalidRequestParameter;
    if (!isUsableForLeds(adapter))
        return InvalidAdapterId;
    return done(adapter->setLedIntegration(args.Included, args.Intensity), InvalidRequest);
}

} // namespace Nolva
