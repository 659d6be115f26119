/*
 * Turns an XML command into a call on one adapter and answers with a one-byte code, 0 for success.
 * execute parses the text and picks a handler by the name of the root element. Apart from Rescan,
 * the handlers keep one order: parse the arguments (7 on failure), check that the adapter is ready
 * (13), make any check the command needs, then act. A malformed command therefore reports 7 even
 * when no adapter is ready. Nothing is kept between calls but the package identity given at
 * construction.
 */
#include "AbstractHIDLegendCommandExecutor.h"

#include "AbstractHIDLegendAdapter.h"
#include "AdapterConfigCommandParser.h"
#include "LEDGroupMonoConfigurationCommandParser.h"
#include "LEDGroupRGBConfigurationCommandParser.h"
#include "LEDIntegrationCommandParser.h"
#include "ModifyPackageVDCommandParser.h"
#include "OEMCommandCommandParser.h"
#include "RaidModes.h"
#include "RescanCommandParser.h"

#include <tinyxml2.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace Nolva {

namespace {

// EnumTypes::ErrorType values.
constexpr std::uint8_t kNoError = 0;
// The adapter passed the checks but the alias, array mode or power call failed.
constexpr std::uint8_t kFailed = 1;
// Only for LED group settings that the adapter does not allow for that group.
constexpr std::uint8_t kDataOutOfRange = 5;
// Covers unreadable text and unknown commands, and also calls the adapter turns down in several
// handlers.
constexpr std::uint8_t kInvalidRequest = 6;
constexpr std::uint8_t kInvalidRequestParameter = 7;
constexpr std::uint8_t kInvalidAdapterId = 13;
constexpr std::uint8_t kNotSupported = 19;

// EnumTypes::OEMType OEM_UserRequest and OEMValue_UserReqLowPower.
constexpr int kOEMUserRequest = 8;
constexpr int kOEMValueLowPower = 0;
constexpr std::uint8_t kLowPowerFeature = 3;
// The device RAID-mode byte that returns the enclosure to its previous array mode.
constexpr std::uint8_t kRestoreRaidMode = 176;
constexpr std::uint8_t kAcknowledgePending = 1;

using AdapterPtr = std::shared_ptr<AbstractHIDLegendAdapter>;

// Valid only during the handler's call: adapter is a reference and root points into the document
// that execute owns, so a handler must not keep either.
struct Request
{
    const AdapterPtr &adapter;
    const tinyxml2::XMLElement *root;
    std::uint8_t packageVDId;
};

using Handler = std::function<std::uint8_t(const Request &)>;

// The null test comes first and shields the two calls after it, so handlers may be given a null
// adapter.
bool isReady(const AdapterPtr &adapter)
{
    return adapter && adapter->isAvailable() && adapter->isMinConfigurationValid();
}

// Each handler picks the code for its own failure: 1 in some, 6 in others.
std::uint8_t status(bool done, std::uint8_t otherwise)
{
    return done ? kNoError : otherwise;
}

// LED group IDs count from 1; ID 0 becomes index 255, which no enclosure has.
std::uint8_t groupIndex(std::uint8_t id)
{
    // ID 1 gives index 0 and ID 4 gives 3. No upper bound is checked here; the adapter's
    // isMonoConfigurationAllowed and isRGBConfigurationAllowed get the index and decide.
    return static_cast<std::uint8_t>(id - 1);
}

std::uint8_t adapterConfig(const Request &r)
{
    AdapterConfigArgs args;
    if (!AdapterConfigCommandParser().parse(r.root, args))
        return kInvalidRequestParameter;
    if (!isReady(r.adapter))
        return kInvalidAdapterId;
    return status(r.adapter->setAlias(args.Alias), kFailed);
}

std::uint8_t cancelRaidRequest(const Request &r)
{
    CancelRAIDRequestArgs args;
    if (!CancelRAIDRequestParser().parse(r.root, args))
        return kInvalidRequestParameter;
    if (!isReady(r.adapter))
        return kInvalidAdapterId;
    // With no request pending there is nothing to cancel, so this counts as success and the cancel
    // call is not made.
    if (r.adapter->raidButtonAcknowledgeState() != kAcknowledgePending)
        return kNoError;
    return status(r.adapter->cancelRAIDTypeModification(), kInvalidRequest);
}

std::uint8_t modifyPackageVD(const Request &r)
{
    ModifyPackageVDArgs args;
    // A command for another package is refused as a bad parameter before the adapter is looked at.
    if (!ModifyPackageVDCommandParser().parse(r.root, args) || args.ID != r.packageVDId)
        return kInvalidRequestParameter;
    if (!isReady(r.adapter))
        return kInvalidAdapterId;
    // The request names a RAID type while the adapter takes a mode byte; the check and the request
    // must use the same converted value.
    const std::uint8_t mode = raidModeFromRaidType(args.RAID);
    if (!r.adapter->isRaidModeChangeAllowed(mode))
        return kInvalidRequest;
    return status(r.adapter->requestArrayRaidMode(mode), kFailed);
}

std::uint8_t oemCommand(const Request &r)
{
    OEMCommandArgs args;
    // One combination is accepted: OEMID 0, type 8 and value 0. Any other gets 7, even if it
    // parsed well.
    if (!OEMCommandCommandParser().parse(r.root, args) || args.OEMID != 0 ||
        args.OEMType != kOEMUserRequest || args.OEMValue != kOEMValueLowPower)
        return kInvalidRequestParameter;
    if (!isReady(r.adapter))
        return kInvalidAdapterId;
    if (!r.adapter->isFeatureSupported(kLowPowerFeature))
        return kNotSupported;
    return status(r.adapter->togglePower(), kFailed);
}

std::uint8_t restoreRaid(const Request &r)
{
    // Parsed only to validate the request; the mode sent below is fixed.
    RestoreRAIDArgs args;
    if (!RestoreRAIDCommandParser().parse(r.root, args))
        return kInvalidRequestParameter;
    if (!isReady(r.adapter))
        return kInvalidAdapterId;
    // Unlike modifyPackageVD, this does not ask isRaidModeChangeAllowed first; a refusal shows as
    // 6.
    return status(r.adapter->requestRaidMode(kRestoreRaidMode), kInvalidRequest);
}

// Succeeds without looking at the arguments or the adapter, so it answers 0 even when no adapter
// is ready.
std::uint8_t rescan(const Request &)
{
    return kNoError;
}

std::uint8_t ledGroupMono(const Request &r)
{
    LEDGroupMonoConfigurationArgs args;
    if (!LEDGroupMonoConfigurationCommandParser().parse(r.root, args))
        return kInvalidRequestParameter;
    if (!isReady(r.adapter))
        return kInvalidAdapterId;
    const LEDGroupMonoConfigurationTypeLegend config{args.Intensity, args.Blink};
    const std::uint8_t index = groupIndex(args.ID);
    // Asked before assigning, so a setting or group that is not allowed gives 5 and leaves the
    // LEDs as they were.
    if (!r.adapter->isMonoConfigurationAllowed(config, index))
        return kDataOutOfRange;
    return status(r.adapter->assignMonoConfiguration(config, index), kInvalidRequest);
}

// Sequence type 5 (rainbow) runs without the colour table's timing: bit 0 off.
LEDGroupRGBConfigurationTypeLegend rgbConfiguration(const LEDGroupRGBConfigurationArgs &args)
{
    LEDGroupRGBConfigurationTypeLegend config;
    config.sequenceType = args.SequenceType;
    // Bit 1 is set for every type: type 5 gives 0x02, the others 0x03.
    config.flags = static_cast<std::uint8_t>(0x02 | (args.SequenceType != 5 ? 0x01 : 0x00));
    config.globalBrightness = args.GlobalBrightness;
    config.colourCount = args.ColorQuantity;
    config.highDelay = args.HighDelayValue;
    config.lowDelay = args.LowDelayValue;
    config.rampUp = args.RampUpValue;
    config.rampDown = args.RampDownValue;
    // Keeps the copy inside config.colours when more colours are asked for than it holds;
    // colourCount above still carries the number requested.
    const std::size_t count = std::min<std::size_t>(args.ColorQuantity, config.colours.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto &colour = args.ColorTable[i];
        // White comes from a separate array, matched to the colour table by index.
        config.colours[i] = {colour.R, colour.G, colour.B, args.White[i], colour.Intensity};
    }
    return config;
}

std::uint8_t ledGroupRGB(const Request &r)
{
    LEDGroupRGBConfigurationArgs args;
    if (!LEDGroupRGBConfigurationCommandParser().parse(r.root, args))
        return kInvalidRequestParameter;
    if (!isReady(r.adapter))
        return kInvalidAdapterId;
    const LEDGroupRGBConfigurationTypeLegend config = rgbConfiguration(args);
    const std::uint8_t index = groupIndex(args.ID);
    // Judges the finished configuration, so the adapter sees the same values it would be assigned.
    if (!r.adapter->isRGBConfigurationAllowed(config, index))
        return kDataOutOfRange;
    return status(r.adapter->assignRGBConfiguration(config, index), kInvalidRequest);
}

std::uint8_t ledIntegration(const Request &r)
{
    LEDIntegrationArgs args;
    if (!LEDIntegrationCommandParser().parse(r.root, args))
        return kInvalidRequestParameter;
    if (!isReady(r.adapter))
        return kInvalidAdapterId;
    // The flag is passed as 1 or 0. There is no check beforehand, so a refusal by the adapter
    // gives 6.
    return status(r.adapter->setLEDIntegration(args.Included ? 1 : 0, args.Intensity),
                  kInvalidRequest);
}

const std::map<std::string, Handler> &handlers()
{
    // Built once, at the first command; C++ makes that initialisation thread-safe, and the table
    // does not change afterwards. The names are matched exactly, including case.
    static const std::map<std::string, Handler> table = {
            {"AdapterConfig", adapterConfig},
            {"CancelRAIDRequest", cancelRaidRequest},
            {"ModifyPackageVD", modifyPackageVD},
            {"OEMCommand", oemCommand},
            {"RestoreRAID", restoreRaid},
            {"Rescan", rescan},
            {"LEDGroupMonoConfiguration", ledGroupMono},
            {"LEDGroupRGBConfiguration", ledGroupRGB},
            {"LEDIntegration", ledIntegration},
    };
    return table;
}

} // namespace

AbstractHIDLegendCommandExecutor::AbstractHIDLegendCommandExecutor(PackageVDIdentity packageVD)
    : m_packageVD(std::move(packageVD))
{}

AbstractHIDLegendCommandExecutor::~AbstractHIDLegendCommandExecutor() = default;

std::uint8_t
AbstractHIDLegendCommandExecutor::execute(const std::shared_ptr<AbstractHIDLegendAdapter> &adapter,
                                          const char *request) const
{
    if (!request)
        return kInvalidRequest;
    tinyxml2::XMLDocument document;
    // An empty text fails here too, as tinyxml2 reports it as an error.
    if (document.Parse(request) != tinyxml2::XML_SUCCESS)
        return kInvalidRequest;
    const tinyxml2::XMLElement *root = document.RootElement();
    // Text with only a comment, for example, parses without error but has no root element.
    if (!root)
        return kInvalidRequest;
    const auto &table = handlers();
    const auto handler = table.find(root->Name());
    if (handler == table.end())
        return kInvalidRequest;
    // The document lives until the handler returns, which keeps root valid. The adapter is not
    // checked here; isReady does that in the handlers that use it.
    return handler->second(Request{adapter, root, m_packageVD.id});
}

} // namespace Nolva
