/*
 * Lets QML tests steer the simulated controller and the simulated HID enclosures while the program
 * runs on them. Controller calls check that numbers fit the narrower simulator types, then go to
 * the one SimController instance. Enclosure calls turn a name into a device on the installed bus
 * through find(), which yields a pointer typed for one of two enclosure families, and act through
 * that pointer. The object itself keeps just the delayed button presses: a map keyed by bus path
 * and polled by a timer. That timer needs a running event loop, which waitUntil() provides while a
 * test waits.
 */
#include "SimControls.h"

#include "Backends.h"
#include "SimController.h"
#include "SimHidBus.h"
#include "SimHidLegendEnclosure.h"
#include "SimTwoBayEnclosure.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <array>
#include <optional>
#include <utility>

using Nolva::Sim::SimController;

namespace {

SimController &controller()
{
    return SimController::instance();
}

// Guards the casts to uint8_t in the methods below: without it 256 would wrap to 0 and so name
// adapter 0 or status 0. Both ends, 0 and 255, pass.
bool byte(int value)
{
    return value >= 0 && value <= 255;
}

QStringList toStringList(const std::vector<std::string> &texts)
{
    QStringList list;
    for (const std::string &text : texts)
        list << QString::fromStdString(text);
    return list;
}

// The serials a "hid" entry names its enclosure by, besides its HID serial number.
QStringList entrySerials(const std::string &entry)
{
    // Text that is not a JSON object, or that has no "enclosure" object, ends in an empty list,
    // because Qt's JSON accessors return empty values instead of failing.
    const QJsonObject enclosure = QJsonDocument::fromJson(QByteArray::fromStdString(entry))
                                          .object()
                                          .value("enclosure")
                                          .toObject();
    QStringList serials;
    for (const char *key : {"unitSerial", "bridgeSerial"})
        if (enclosure.contains(QLatin1String(key)))
            serials << enclosure.value(QLatin1String(key)).toString();
    return serials;
}

// Built on the first call and shared afterwards. patchField() compares an iterator from one call
// with end() from another, which is valid because both calls return the same map.
const std::map<QString, SimController::Record> &recordNames()
{
    using R = SimController::Record;
    static const std::map<QString, R> names = {{"AdapterInfo", R::AdapterInfo},
                                               {"AdapterConfig", R::AdapterConfig},
                                               {"OemInfo", R::OemInfo},
                                               {"OemNxpVersion", R::OemNxpVersion},
                                               {"OemRinging", R::OemRinging},
                                               {"LdInfo", R::LdInfo},
                                               {"DgInfo", R::DgInfo},
                                               {"HdInfo", R::HdInfo},
                                               {"DgConfig", R::DgConfig},
                                               {"LdStatus", R::LdStatus},
                                               {"LdConfig", R::LdConfig},
                                               {"HdConfig", R::HdConfig},
                                               {"LdTarget", R::LdTarget},
                                               {"BlockInfo", R::BlockInfo},
                                               {"HdBgaStatus", R::HdBgaStatus},
                                               {"HdRaidStatus", R::HdRaidStatus},
                                               {"Smart", R::Smart}};
    return names;
}

} // namespace

SimControls::SimControls(QObject *parent)
    : QObject(parent)
{
    // Sets the polling step without starting the timer; setAutoPress() runs it while at least one
    // enclosure is registered.
    m_autoPressTimer.setInterval(10);
    connect(&m_autoPressTimer, &QTimer::timeout, this, &SimControls::pressWaiting);
}

SimControls::~SimControls() = default;

// The range checks stand first in the chain, so a bad status or a count below 1 returns false
// before the controller is reached and before a cast can change the number.
bool SimControls::failNext(const QString &function, int status, int count)
{
    return byte(status) && count > 0 &&
           controller().failNext(function.toStdString(), static_cast<uint8_t>(status),
                                 static_cast<unsigned>(count));
}

bool SimControls::failAlways(const QString &function, int status)
{
    return byte(status) &&
           controller().failAlways(function.toStdString(), static_cast<uint8_t>(status));
}

bool SimControls::failAlwaysOn(int adapterId, const QString &function, int status)
{
    return byte(adapterId) && byte(status) &&
           controller().failAlwaysOn(static_cast<uint8_t>(adapterId), function.toStdString(),
                                     static_cast<uint8_t>(status));
}

void SimControls::clearFaults()
{
    controller().clearFaults();
}

int SimControls::callCount(const QString &function) const
{
    return static_cast<int>(controller().callCount(function.toStdString()));
}

void SimControls::clearCallLog()
{
    controller().clearCallLog();
}

void SimControls::setCallLogEnabled(bool enabled)
{
    controller().setCallLogEnabled(enabled);
}

QVariantList SimControls::calls(const QString &function) const
{
    QVariantList found;
    const std::string name = function.toStdString();
    for (const SimController::Call &call : controller().callLog()) {
        if (call.function != name)
            continue;
        // Each matching call becomes its own list, with the status as the last element, so a test
        // can read the answer without knowing how many arguments the function logs.
        QVariantList values;
        // Arguments go out as doubles, the number type of JavaScript, which holds integers exactly
        // up to 2^53.
        for (const int64_t argument : call.arguments)
            values << QVariant::fromValue(static_cast<double>(argument));
        values << static_cast<int>(call.status);
        // The QVariant wrapper keeps the nesting: appending the bare list would splice its
        // elements into the result. Two calls with arguments (0, 5) and (1, 5), both answered 0,
        // must give [[0, 5, 0], [1, 5, 0]] and not [0, 5, 0, 1, 5, 0].
        found << QVariant(values);
    }
    return found;
}

void SimControls::tick(int percent)
{
    // Zero and negative steps do nothing; cast to unsigned, -1 would become an advance of
    // 4294967295 percent.
    if (percent > 0)
        controller().tick(static_cast<unsigned>(percent));
}

int SimControls::adapterCount() const
{
    return controller().adapterCount();
}

bool SimControls::plugAdapter(const QVariant &adapter)
{
    // A string is passed on as it is, so a test can hand over JSON text of its own making. Another
    // value is read as a map, and one that is no map turns into an empty object.
    const QByteArray json =
            adapter.type() == QVariant::String
                    ? adapter.toString().toUtf8()
                    : QJsonDocument(QJsonObject::fromVariantMap(adapter.toMap())).toJson();
    return controller().plugAtRescan(json.toStdString());
}

bool SimControls::unplugAdapter(int adapterId)
{
    return byte(adapterId) && controller().unplugAtRescan(static_cast<uint8_t>(adapterId));
}

void SimControls::reorderAdapters(const QVariantList &order)
{
    std::vector<uint8_t> ids;
    // An entry outside 0 to 255 is dropped and the later ones move up: [1, 300, 0] reaches the
    // controller as {1, 0}, which gives the adapter at 0 the new id 1.
    for (const QVariant &id : order) {
        if (byte(id.toInt()))
            ids.push_back(static_cast<uint8_t>(id.toInt()));
    }
    controller().reorderAtRescan(ids);
}

int SimControls::pushEvent(int adapterId, const QVariantMap &event)
{
    if (!byte(adapterId))
        return 0;
    // Keys missing from the map become 0, except "severity", which becomes 2.
    SimController::Event record;
    record.eventClass = static_cast<uint16_t>(event.value("class").toUInt());
    record.code = static_cast<uint16_t>(event.value("code").toUInt());
    record.deviceId = static_cast<uint16_t>(event.value("device").toUInt());
    record.severity = static_cast<uint8_t>(event.value("severity", 2).toUInt());
    record.timeStamp = static_cast<uint32_t>(event.value("timeStamp").toLongLong());
    const QVariantList params = event.value("params").toList();
    // The record takes four parameters, so further ones are ignored. Each goes through a 64-bit
    // integer and keeps its low 32 bits, so -1 arrives as 0xFFFFFFFF.
    for (int i = 0; i < params.size() && i < 4; ++i)
        record.params[static_cast<size_t>(i)] = static_cast<uint32_t>(params.at(i).toLongLong());
    return static_cast<int>(controller().pushEvent(static_cast<uint8_t>(adapterId), record));
}

bool SimControls::patchField(int adapterId, const QString &record, int key, int offset,
                             double value, int width)
{
    const auto found = recordNames().find(record);
    // An unknown record name is refused here rather than passed on. The sign checks matter for the
    // casts below: a negative offset would become a huge size_t, and converting a negative double
    // to an unsigned integer is undefined in C++. The width is left to the controller.
    if (found == recordNames().end() || !byte(adapterId) || key < 0 || key > 0xFFFF || offset < 0 ||
        value < 0)
        return false;
    return controller().patchField(static_cast<uint8_t>(adapterId), found->second,
                                   static_cast<uint16_t>(key), static_cast<size_t>(offset),
                                   static_cast<uint64_t>(value), static_cast<unsigned>(width));
}

// A shorthand for patchField(): it writes one byte, 1 or 0, at the RingState offset of the
// "OemRinging" record with key 0, and so shares its checks and its result.
bool SimControls::setRinging(int adapterId, bool ringing)
{
    return patchField(adapterId, QStringLiteral("OemRinging"), 0,
                      static_cast<int>(ZrApi::OemData::RingState), ringing ? 1 : 0, 1);
}

bool SimControls::failWipeOf(int adapterId, int diskId, int status)
{
    return byte(adapterId) && diskId >= 0 && diskId <= 0xFFFF && byte(status) &&
           controller().failWipeOf(static_cast<uint8_t>(adapterId), static_cast<uint16_t>(diskId),
                                   static_cast<uint8_t>(status));
}

// A negative page is ignored with no sign to the caller, since the method returns nothing. Page 0
// is accepted.
void SimControls::holdFlashBefore(int page)
{
    if (page >= 0)
        controller().holdFlashBefore(static_cast<unsigned>(page));
}

void SimControls::releaseFlash()
{
    controller().releaseFlash();
}

void SimControls::refuseFlashPage(int page, int status)
{
    if (page >= 0 && byte(status))
        controller().refuseFlashPage(static_cast<unsigned>(page), static_cast<uint8_t>(status));
}

bool SimControls::writeFirmwareImage(int adapterId, const QString &path, int size,
                                     const QVariantList &version, int deviceId)
{
    // The version must have exactly four parts, which also keeps the version.at() calls below in
    // range. There is no lower limit on deviceId, because a negative one has a meaning of its own.
    if (!byte(adapterId) || size <= 0 || version.size() != 4 || deviceId > 0xFFFF)
        return false;
    std::array<uint16_t, 4> parts{};
    for (size_t i = 0; i < parts.size(); ++i)
        parts[i] = static_cast<uint16_t>(version.at(static_cast<int>(i)).toUInt());
    // Stays empty for a negative deviceId, which keeps "no id given" apart from the id 0.
    std::optional<uint16_t> device;
    if (deviceId >= 0)
        device = static_cast<uint16_t>(deviceId);
    return controller().writeFirmwareImage(path.toStdString(), static_cast<std::size_t>(size),
                                           ZrApi::FlashTypeFirmware, parts, device,
                                           static_cast<uint8_t>(adapterId));
}

// Looks the bus up afresh on each call and gives null when the installed HID bus is not the
// simulated one. Callers must check for that.
std::shared_ptr<Nolva::Sim::SimHidBus> SimControls::bus() const
{
    return std::dynamic_pointer_cast<Nolva::Sim::SimHidBus>(
            Nolva::Platform::installedBackends().hidBus);
}

// Resolves a name to the first device, in bus order, whose path, HID serial number or scenario
// serial equals it. An empty path in the result means no match. A match can still have both family
// pointers null, when its responder is of neither type, so callers test the pointers before using
// them.
SimControls::Found SimControls::find(const QString &enclosure) const
{
    Found found;
    const auto hidBus = bus();
    // An empty name has to be refused: a device without a serial number is compared below as an
    // empty string and would match it.
    if (!hidBus || enclosure.isEmpty())
        return found;
    for (const auto &setup : hidBus->devices()) {
        const QString path = QString::fromStdString(setup.path);
        const QString serial = QString::fromStdString(setup.serialNumber.value_or(std::string()));
        if (enclosure != path && enclosure != serial &&
            !entrySerials(setup.scenarioEntry).contains(enclosure))
            continue;
        found.path = setup.path;
        found.legend =
                std::dynamic_pointer_cast<Nolva::Sim::SimHidLegendEnclosure>(setup.responder);
        found.twoBay = std::dynamic_pointer_cast<Nolva::Sim::SimTwoBayEnclosure>(setup.responder);
        break;
    }
    return found;
}

QStringList SimControls::enclosures() const
{
    QStringList paths;
    if (const auto hidBus = bus())
        for (const auto &setup : hidBus->devices())
            paths << QString::fromStdString(setup.path);
    return paths;
}

QVariantMap SimControls::enclosure(const QString &enclosure) const
{
    const Found found = find(enclosure);
    if (found.path.empty())
        return {};
    // Path and family are set for every device found, and the family stays empty when neither
    // pointer is set. The other keys depend on the family: "raidState" exists for the first one
    // only and "powerMode" for the second only, so a test reads undefined for the missing one.
    QVariantMap state{{"path", QString::fromStdString(found.path)}, {"family", QString()}};
    if (found.legend) {
        state["family"] = QStringLiteral("hidlegend");
        state["raidMode"] = found.legend->raidMode();
        state["raidState"] = found.legend->raidState();
        state["awaitingButton"] = found.legend->awaitingButton();
        state["alias"] = QString::fromStdString(found.legend->alias());
        state["reattaching"] = found.legend->reattaching();
        state["disks"] = toStringList(found.legend->diskPaths());
    } else if (found.twoBay) {
        state["family"] = QStringLiteral("twobay");
        state["raidMode"] = found.twoBay->raidMode();
        state["awaitingButton"] = found.twoBay->awaitingButton();
        state["powerMode"] = found.twoBay->powerMode();
        state["alias"] = QString::fromStdString(found.twoBay->alias());
        state["reattaching"] = found.twoBay->reattaching();
        state["disks"] = toStringList(found.twoBay->diskPaths());
    }
    return state;
}

bool SimControls::pressButton(const QString &enclosure)
{
    const Found found = find(enclosure);
    // The second half also covers the unknown enclosure: with both pointers null the expression is
    // false. The methods below that use the same form rely on this.
    return found.legend ? found.legend->pressButton() : found.twoBay && found.twoBay->pressButton();
}

bool SimControls::expireButtonWait(const QString &enclosure)
{
    const Found found = find(enclosure);
    return found.legend ? found.legend->expireButtonWait()
                        : found.twoBay && found.twoBay->expireButtonWait();
}

bool SimControls::attachDisksNow(const QString &enclosure)
{
    const Found found = find(enclosure);
    return found.legend ? found.legend->attachDisksNow()
                        : found.twoBay && found.twoBay->attachDisksNow();
}

// Registers, replaces or, with a negative delay, removes an automatic press. Removing one that was
// never set still returns true; false means the enclosure was not found.
bool SimControls::setAutoPress(const QString &enclosure, int delayMs)
{
    const Found found = find(enclosure);
    if (found.path.empty())
        return false;
    // The key is the bus path and not the name passed in, so a test may register by serial and
    // cancel by path. Replacing an entry also discards its running wait, and the new delay counts
    // from the next poll.
    if (delayMs < 0)
        m_autoPress.erase(found.path);
    else
        m_autoPress[found.path] = AutoPress{delayMs, QElapsedTimer()};
    if (m_autoPress.empty())
        m_autoPressTimer.stop();
    else
        m_autoPressTimer.start();
    return true;
}

// Runs on each timer tick. The delay counts from the tick that first sees the enclosure waiting,
// so it is rounded up to the polling step: with 25 ms and ticks 10 ms apart, the ticks at 0, 10
// and 20 ms do nothing and the one at 30 ms presses. A delay of 0 presses on the first tick.
void SimControls::pressWaiting()
{
    for (auto &[path, press] : m_autoPress) {
        const Found found = find(QString::fromStdString(path));
        const bool awaiting = found.legend ? found.legend->awaitingButton()
                                           : found.twoBay && found.twoBay->awaitingButton();
        if (!awaiting) {
            // Forgets a wait that ended by other means, such as pressButton() or
            // expireButtonWait(). Otherwise the next wait would inherit the old start time and be
            // confirmed too early.
            press.waiting.invalidate();
            continue;
        }
        if (!press.waiting.isValid())
            press.waiting.start();
        if (press.waiting.elapsed() >= press.delayMs) {
            pressButton(QString::fromStdString(path));
            // Makes the next wait start its own count, even if it begins before another tick has
            // seen this one end.
            press.waiting.invalidate();
        }
    }
}

bool SimControls::pullDisk(const QString &enclosure, int bay)
{
    const Found found = find(enclosure);
    if (bay < 0)
        return false;
    return found.legend ? found.legend->pullDisk(static_cast<unsigned>(bay))
                        : found.twoBay && found.twoBay->pullDisk(static_cast<unsigned>(bay));
}

bool SimControls::insertDisk(const QString &enclosure, int bay, const QVariantMap &disk)
{
    const Found found = find(enclosure);
    if (bay < 0)
        return false;
    // Generic because the two families have separate bay types with the same field names. An empty
    // map describes a disk that is present, with state 0, no sectors and empty texts.
    const auto fill = [&disk](auto &target) {
        target.present = disk.value("present", true).toBool();
        target.state = static_cast<uint8_t>(disk.value("state", 0).toUInt());
        target.sectors = disk.value("sectors", 0).toULongLong();
        target.rebuilt = disk.value("rebuilt", 0).toULongLong();
        target.firmware = disk.value("firmware").toString().toStdString();
        target.serial = disk.value("serial").toString().toStdString();
        target.model = disk.value("model").toString().toStdString();
    };
    if (found.legend) {
        Nolva::Sim::SimHidLegendBay target;
        fill(target);
        return found.legend->insertDisk(static_cast<unsigned>(bay), std::move(target));
    }
    if (found.twoBay) {
        Nolva::Sim::SimTwoBayBay target;
        fill(target);
        return found.twoBay->insertDisk(static_cast<unsigned>(bay), std::move(target));
    }
    return false;
}

bool SimControls::setPowerMode(const QString &enclosure, int mode)
{
    const Found found = find(enclosure);
    if (!byte(mode))
        return false;
    // The result tells only whether an enclosure of either family was there to receive the mode,
    // not whether the mode had an effect.
    if (found.legend)
        found.legend->setPowerMode(static_cast<uint8_t>(mode));
    else if (found.twoBay)
        found.twoBay->setPowerMode(static_cast<uint8_t>(mode));
    return found.legend || found.twoBay;
}

bool SimControls::setFanState(const QString &enclosure, int fan, int state)
{
    const Found found = find(enclosure);
    if (fan < 0 || !byte(state))
        return false;
    const auto index = static_cast<unsigned>(fan);
    const auto value = static_cast<uint8_t>(state);
    return found.legend ? found.legend->setFanState(index, value)
                        : found.twoBay && found.twoBay->setFanState(index, value);
}

bool SimControls::setSensorState(const QString &enclosure, int sensor, int state)
{
    const Found found = find(enclosure);
    if (sensor < 0 || !byte(state))
        return false;
    const auto index = static_cast<unsigned>(sensor);
    const auto value = static_cast<uint8_t>(state);
    return found.legend ? found.legend->setSensorState(index, value)
                        : found.twoBay && found.twoBay->setSensorState(index, value);
}

bool SimControls::setDiskState(const QString &enclosure, int bay, int state)
{
    const Found found = find(enclosure);
    // Checking twoBay first makes this false for the other family as well as for an unknown name.
    return found.twoBay && bay >= 0 && byte(state) &&
           found.twoBay->setDiskState(static_cast<unsigned>(bay), static_cast<uint8_t>(state));
}

bool SimControls::setArrayState(const QString &enclosure, int state)
{
    const Found found = find(enclosure);
    if (!found.twoBay || !byte(state))
        return false;
    found.twoBay->setArrayState(static_cast<uint8_t>(state));
    return true;
}

bool SimControls::unplugEnclosure(const QString &enclosure)
{
    const Found found = find(enclosure);
    const auto hidBus = bus();
    return !found.path.empty() && hidBus && hidBus->unplug(found.path);
}

bool SimControls::plugEnclosure(const QString &enclosure)
{
    // The path comes from find(), so an enclosure can be plugged in again only while the bus still
    // lists it among its devices.
    const Found found = find(enclosure);
    const auto hidBus = bus();
    return !found.path.empty() && hidBus && hidBus->plug(found.path);
}

// The predicate runs before the clock is checked, so it is called at least once, even with a
// timeout of 0. A predicate that throws ends the wait at once with false, the same answer as a
// timeout.
bool SimControls::waitUntil(QJSValue predicate, int timeoutMs)
{
    if (!predicate.isCallable())
        return false;
    QElapsedTimer elapsed;
    elapsed.start();
    for (;;) {
        const QJSValue result = predicate.call();
        if (result.isError())
            return false;
        if (result.toBool())
            return true;
        if (elapsed.elapsed() >= timeoutMs)
            return false;
        // Delivers timers and queued events, among them the ticks behind setAutoPress(); without
        // this the awaited state might never come. processEvents() returns early when nothing is
        // pending, so the short sleep keeps the loop from spinning.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}
