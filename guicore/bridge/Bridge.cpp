/*
 * Passes requests to one process-wide hub after checking the upload flag, and turns its UTF-8
 * answers into Qt text. Commands and conditions are given their answer before they announce that
 * they finished, so a receiver finds the result in place. The hub is built either on the calling
 * thread or with its families joining from their own threads. In the second case the listener maps
 * are shared with those threads under one lock. The hub pointer, its key and the upload flag have
 * no lock and belong to the GUI thread.
 */
#include "Bridge.h"

#include "AbstractCommand.h"
#include "AbstractCondition.h"
#include "Backends.h"
#include "DunmarrowDCv2PID0x1101.h"
#include "Log.h"
#include "QuintorBridgeWrapper.h"
#include "SteadyClock.h"
#include "TwoBayFamilies.h"
#include "ZADUrivuzi2.h"

#include <array>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>

namespace Bridge {

namespace {

// The device layer's answer to a command on no enclosure it acts on.
constexpr int InvalidAdapterId = 13;

// Indexed by ArrayInfoType, so the order must follow that enum. Index 3 is "Schedule" here but
// "UpdateProcess" in the table below, so the two tables can't be merged.
constexpr std::array<const char *, 6> arrayWords = {"Adapter",  "PackageVD", "PD",
                                                    "Schedule", "Buzzer",    "VDDistribution"};
constexpr std::array<const char *, 6> singleWords = {
        "Adapter", "PackageVD", "PD", "UpdateProcess", "Buzzer", "VDDistribution"};

// Process-wide state, used from the GUI thread only. A hub still alive at exit (the program
// normally releases it before) is deleted by an exit handler: its adapters' threads use the
// installed platform back ends and the log, which static destruction would take first.
std::vector<UniversalAdapterWrapper::Factory> &factories()
{
    // Filled at the first call, even when that call comes from setBackendFactories, which then
    // overwrites the list.
    static std::vector<UniversalAdapterWrapper::Factory> list = defaultBackendFactories();
    return list;
}
bool firmwareUploading = false;
bool buildInBackground = false;
std::unique_ptr<UniversalAdapterWrapper> wrapper;
// Counts the hubs made, so a listing ends only in the hub it was opened in; 0 names none.
std::uint64_t wrapperKey = 0;

// The notices of a hub whose families join as they are prepared. A family's preparing thread
// makes the calls under the lock, so a withdrawal (under the same lock) ends every call. Never
// freed: a family may still join while the program exits.
struct ReadyNotice
{
    std::mutex lock;
    // True from just before a background build starts until its last family has reported.
    bool building = false;                                // under lock
    // Called once and then forgotten, unlike the joined listeners, which stay for later families
    // and later hubs.
    std::map<const void *, std::function<void()>> notify; // under lock, by listener
    std::map<const void *, std::function<void()>> joined; // under lock, by listener
};

ReadyNotice &readyNotice()
{
    static ReadyNotice *const notice = new ReadyNotice;
    return *notice;
}

// The hub calls this with the number of families still preparing. A call with 3 runs only the
// joined listeners; a call with 0 runs them, ends the build and then runs the pending ready calls.
// The lock is held throughout and is not recursive, so a listener that registers or withdraws from
// within its call would deadlock.
void announceJoined(std::size_t stillPreparing)
{
    ReadyNotice &notice = readyNotice();
    std::lock_guard<std::mutex> guard(notice.lock);
    for (const auto &listener : notice.joined)
        listener.second();
    if (stillPreparing > 0)
        return;
    notice.building = false;
    const std::map<const void *, std::function<void()>> notify = std::move(notice.notify);
    // A moved-from map has no guaranteed content, so clearing it makes sure that no ready call is
    // left for the next build.
    notice.notify.clear();
    for (const auto &listener : notify)
        listener.second();
}

QString fromDevice(const std::optional<std::string> &answer)
{
    // No answer and an empty answer both give an empty text, so callers that log them differently
    // test the optional first.
    return answer ? deviceText(*answer) : QString();
}

} // namespace

const char *arrayInfoTypeName(int kind)
{
    return kind >= 0 && kind < static_cast<int>(arrayWords.size()) ? arrayWords[kind] : "";
}

const char *singleInfoTypeName(int kind)
{
    return kind >= 0 && kind < static_cast<int>(singleWords.size()) ? singleWords[kind] : "";
}

int sendCommand(Commands::AbstractCommand *command)
{
    if (!command)
        return -1;
    command->emitStarted();
    const QString request = command->toXml();
    logInfo() << "--> Bridge::sendCommand request: " << request;
    if (firmwareUploading) {
        logInfo() << "Send command while binary firmware is uploading to adapter";
        // A refused command goes through the same answer and finish steps as one that was sent, so
        // whoever waits for its end isn't left waiting.
        command->setAnswer(1);
        command->emitFinished();
        return 1;
    }
    UniversalAdapterWrapper *hub = adapterWrapper();
    // Read before the send, so that a refusal names the enclosure the command was meant for even
    // if the selection changes meanwhile.
    const QString target = deviceText(hub->selectedAdapterSerial());
    const int code = hub->sendCommand(request.toUtf8().constData());
    logInfo() << "<-- Bridge::sendCommand answer: " << code;
    command->setAnswer(code);
    command->emitFinished();
    // Only the local code and target are used from here on; the command isn't touched again after
    // it has finished.
    if (code == InvalidAdapterId)
        emit refusals()->invalidAdapterId(target);
    return code;
}

Refusals *refusals()
{
    // Never deleted: commands may still be sent while static objects are destroyed at exit.
    static Refusals *const announcer = new Refusals;
    return announcer;
}

QString getCondition(Conditions::AbstractCondition *condition)
{
    if (!condition)
        return {};
    condition->emitStarted();
    const QString request = condition->requestXml();
    logInfo() << "--> Bridge::getCondition request: " << request;
    if (firmwareUploading) {
        logInfo() << "Get condition while binary firmware is uploading to adapter";
        // A refusal and a missing answer both reach the condition as an empty text.
        condition->applyAnswer(QString());
        condition->emitFinished();
        return {};
    }
    const auto answer = adapterWrapper()->getCondition(request.toUtf8().constData());
    if (!answer) {
        logInfo() << "<-- Bridge::getCondition answer";
        condition->applyAnswer(QString());
        condition->emitFinished();
        return {};
    }
    const QString text = fromDevice(answer);
    logInfo() << "<-- Bridge::getCondition answer:\n" << text;
    condition->applyAnswer(text);
    condition->emitFinished();
    return text;
}

QString getArrayInfo(int kind)
{
    const char *type = arrayInfoTypeName(kind);
    logInfo() << "--> Bridge::getArrayInfo request: " << type;
    if (firmwareUploading) {
        logInfo() << "getArrayInfo while binary firmware is uploading to adapter: " << type;
        return {};
    }
    const auto answer = adapterWrapper()->getArrayInfo(type);
    if (!answer) {
        logInfo() << "<-- Bridge::getArrayInfo answer: " << type;
        return {};
    }
    const QString text = fromDevice(answer);
    logInfo() << "<-- Bridge::getArrayInfo answer: " << type << "\n" << text;
    return text;
}

QString getSingleInfo(int kind, const QString &id)
{
    const char *type = singleInfoTypeName(kind);
    logInfo() << "--> Bridge::getSingleInfo request: " << type << ", serial: " << id;
    // During an upload kind 3 goes on to the hub, so progress can still be read, while kind 0, for
    // example, stops here with an empty text.
    if (firmwareUploading && kind != SingleInfo_UpdateProcess) {
        logInfo() << "getSingleInfo while binary firmware is uploading to adapter: " << type
                  << ", serial: " << id;
        return {};
    }
    const auto answer = adapterWrapper()->getSingleInfo(type, id.toUtf8().constData()).answer;
    if (!answer) {
        logInfo() << "<-- Bridge::getSingleInfo answer: " << type << ", serial: " << id;
        return {};
    }
    const QString text = fromDevice(answer);
    logInfo() << "<-- Bridge::getSingleInfo answer: " << type << ", serial: " << id << "---\n"
              << text;
    return text;
}

QString getSingleInfoById(int kind, int id)
{
    return getSingleInfo(kind, QStringLiteral("%1").arg(id, 0, 10));
}

QString getEvent()
{
    logDebug() << "--> Bridge::getEvent request";
    if (firmwareUploading) {
        logWarning() << "getEvent while binary firmware is uploading to adapter: ---";
        return {};
    }
    const auto answer = adapterWrapper()->getEvent();
    if (!answer) {
        logDebug() << "<-- Bridge::getEvent answer:---";
        return {};
    }
    const QString text = fromDevice(answer);
    logDebug() << "<-- Bridge::getEvent answer:\n" << text;
    return text;
}

bool selectAdapter(const QString &serial)
{
    logInfo() << "--> Bridge::selectAdapter request: " << serial;
    if (firmwareUploading) {
        logInfo() << "selectAdapter while binary firmware is uploading to adapter: " << serial;
        return false;
    }
    // A false result can mean either the hub's own refusal or, from the check above, a running
    // upload.
    const bool selected = adapterWrapper()->selectAdapter(serial.toUtf8().constData());
    logWarning() << "<-- Adapter was selected: " << serial << ", status: " << (selected ? 1 : 0);
    return selected;
}

QString currentAdapterSerial()
{
    // Doesn't look at the upload flag, and makes the hub if there is none.
    return deviceText(adapterWrapper()->selectedAdapterSerial());
}

QString deviceText(std::string_view utf8)
{
    // The U+FEFF values before any other are taken over as they are, so that the decoder meets
    // no byte-order mark to drop, whatever its rule for one.
    constexpr std::string_view feff = "\xef\xbb\xbf";
    // Counts whole three-byte marks. The bytes EF BB BF 41 give leading = 1 and rest = "A", so the
    // result is U+FEFF followed by "A". The start position can't pass the end of the text, because
    // each match proves that three more bytes exist; at the very end substr gives an empty view
    // and the loop stops.
    std::size_t leading = 0;
    while (utf8.substr(leading * feff.size(), feff.size()) == feff)
        ++leading;
    const std::string_view rest = utf8.substr(leading * feff.size());
    // The length is passed along, so a zero byte inside the text doesn't cut it short.
    return QString(static_cast<int>(leading), QChar(0xFEFF)) +
           QString::fromUtf8(rest.data(), static_cast<int>(rest.size()));
}

bool isFirmwareUploading()
{
    return firmwareUploading;
}

void setFirmwareUploading(bool uploading)
{
    // Nothing in the bridge clears the flag by itself: requests stay refused until the caller
    // passes false.
    firmwareUploading = uploading;
}

namespace {

void releaseAtExit()
{
    releaseAdapterWrapper();
}

// Exit handlers run before the destruction of every static object made before their
// registration, so the back ends' store is made first and the handler is registered once the
// hub exists (the hub's destructor waits for the families still preparing).
void makeWrapper(bool background)
{
    static_cast<void>(Nolva::Platform::installedBackends());
    if (background) {
        {
            // Set before the hub is constructed, because a family may report before the
            // constructor returns. Set afterwards, it could overwrite the last family's false and
            // leave the ready listeners waiting forever.
            std::lock_guard<std::mutex> guard(readyNotice().lock);
            readyNotice().building = true;
        }
        try {
            wrapper = std::make_unique<UniversalAdapterWrapper>(factories(), &announceJoined);
        } catch (const std::system_error &error) {
            // Ends the announced build, so its listeners aren't left pending. They run on this
            // thread before the hub below exists, one more reason why they may only post.
            announceJoined(0);
            logWarning() << "Bridge: no threads for the device families (" << error.what()
                         << "), preparing them now";
        }
    }
    // Reached without a hub when background building is off or its threads could not be started.
    // This hub gets no join callback, so its families aren't announced.
    if (!wrapper)
        wrapper = std::make_unique<UniversalAdapterWrapper>(factories());
    // The first hub gets key 1, which leaves 0 free to mean no listing.
    ++wrapperKey;
    // A static initialiser runs once, so the handler is registered once however many hubs are
    // made; it releases the one that exists at exit.
    static const bool registered = std::atexit(releaseAtExit) == 0;
    static_cast<void>(registered);
}

} // namespace

UniversalAdapterWrapper *adapterWrapper()
{
    // A hub made on demand is built with every family ready, even when background building is
    // switched on.
    if (!wrapper)
        makeWrapper(false);
    return wrapper.get();
}

void createAdapterWrapper()
{
    // The old hub must be gone first: makeWrapper builds the plain hub only if the pointer is
    // null, and two hubs never exist side by side.
    wrapper.reset();
    makeWrapper(buildInBackground);
}

void releaseAdapterWrapper()
{
    wrapper.reset();
}

std::uint64_t beginAdapterListing()
{
    if (firmwareUploading)
        return 0;
    adapterWrapper()->beginListing();
    // Read after adapterWrapper(), which may just have made the hub and raised the key.
    return wrapperKey;
}

void endAdapterListing(std::uint64_t key)
{
    // If a listing opened under key 1 outlives its hub and hub 2 is in place, the keys differ and
    // hub 2 gets no endListing without a matching beginListing.
    if (key != 0 && wrapper && key == wrapperKey)
        wrapper->endListing();
}

void setBuildInBackground(bool background)
{
    buildInBackground = background;
}

void whenAdapterWrapperReady(const void *listener, std::function<void()> ready)
{
    ReadyNotice &notice = readyNotice();
    {
        std::lock_guard<std::mutex> guard(notice.lock);
        if (!ready) {
            notice.notify.erase(listener);
            return;
        }
        // Checked and stored under the lock that announceJoined holds, so the last family can't
        // finish in between and leave this call stored but never made.
        if (notice.building) {
            notice.notify[listener] = std::move(ready);
            return;
        }
    }
    // Runs after the lock is released, unlike a call made from announceJoined.
    ready();
}

void whenFamilyJoins(const void *listener, std::function<void()> joined)
{
    ReadyNotice &notice = readyNotice();
    std::lock_guard<std::mutex> guard(notice.lock);
    // The registration isn't tied to a hub: it also serves hubs built later. Families that joined
    // earlier aren't reported again.
    if (joined)
        notice.joined[listener] = std::move(joined);
    else
        notice.joined.erase(listener);
}

bool isAdapterWrapperReady()
{
    ReadyNotice &notice = readyNotice();
    std::lock_guard<std::mutex> guard(notice.lock);
    // Also true when there is no hub at all, since only a background build sets the flag.
    return !notice.building;
}

std::vector<UniversalAdapterWrapper::Factory> defaultBackendFactories()
{
    return defaultBackendFactories(Nolva::Platform::SteadyClock::system());
}

std::vector<UniversalAdapterWrapper::Factory>
defaultBackendFactories(const Nolva::Platform::SteadyClock &clock)
{
    // Copied into the lambdas that use it, as this local ends with the function. The clock is held
    // by reference or pointer, so copies of the list still depend on the caller's clock object.
    Nolva::HIDLegendAdapterSettings hidLegend;
    hidLegend.clock = &clock;
    hidLegend.ipcClock = &clock;
    return {
            [] { return std::make_unique<Nolva::Quintor::BridgeWrapper>(); },
            [&clock] { return std::make_unique<Nolva::Wendrel::BridgeWrapper>(clock); },
            [&clock] { return std::make_unique<Nolva::Korvel::BridgeWrapper>(clock); },
            [&clock] { return std::make_unique<Nolva::TundroRaidPro::BridgeWrapper>(clock); },
            [&clock] { return std::make_unique<Nolva::TundroRaidShuttle::BridgeWrapper>(clock); },
            [&clock] { return std::make_unique<Nolva::Eskvin::BridgeWrapper>(clock); },
            [hidLegend] { return std::make_unique<Nolva::ZADUrivuzi2::BridgeWrapper>(hidLegend); },
            [hidLegend] {
                return std::make_unique<Nolva::DunmarrowDCv2PID0x1101::BridgeWrapper>(hidLegend);
            },
    };
}

void setBackendFactories(std::vector<UniversalAdapterWrapper::Factory> factories)
{
    // Qualified because the parameter hides the function of the same name. An existing hub keeps
    // the back ends it was built with.
    Bridge::factories() = std::move(factories);
}

} // namespace Bridge
