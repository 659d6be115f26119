#include "Application.h"

#include "AbstractCommand.h"
#include "AbstractCondition.h"
#include "ActualVersionHelper.h"
#include "AdapterListModel.h"
#include "AdapterListing.h"
#include "ApplicationPrivate.h"
#include "BackgroundTaskListModel.h"
#include "Bridge.h"
#include "EventListModel.h"
#include "Log.h"
#include "Manager.h"
#include "NotificationReceiver.h"
#include "PDListModel.h"
#include "PackageVDListModel.h"
#include "ProgramEntry.h"
#include "ProgramIdentity.h"
#include "ScheduleListModel.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

constexpr auto ApplicationName = "Nolva RAID Manager";

} // namespace

QString currentAppVersion()
{
    return programVersion();
}

Application::Application(QQmlEngine *engine, QJSEngine *scriptEngine, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<ApplicationPrivate>(engine, scriptEngine))
{
    logInfo() << name() << " " << version() << " started!";
    d->createArrayWizardProxy.reset(new ProxyModels::CreateArrayWizardProxyModel);
    d->upgradeWizardProxy.reset(new ProxyModels::UpgradeWizardProxyModel);
    connect(Bridge::refusals(), &Bridge::Refusals::invalidAdapterId, this,
            &Application::noteRefusal);
}

Application::~Application()
{
    if (d->waitingForDeviceLayer) {
        Bridge::whenFamilyJoins(this, {});
        Bridge::whenAdapterWrapperReady(this, {});
    }
}

QString Application::name() const
{
    return QString::fromLatin1(ApplicationName);
}

QString Application::version() const
{
    return currentAppVersion();
}

ProxyModels::CreateArrayWizardProxyModel *Application::createArrayWizardProxy() const
{
    return d->createArrayWizardProxy.data();
}

ProxyModels::UpgradeWizardProxyModel *Application::upgradeWizardProxy() const
{
    return d->upgradeWizardProxy.data();
}

MailNotificationSender *Application::notificationSender() const
{
    return ApplicationPrivate::eventListModel
                   ? dynamic_cast<MailNotificationSender *>(
                             ApplicationPrivate::eventListModel->notificationSender())
                   : nullptr;
}

bool Application::visibilityMinimized() const
{
    return isMinimizedRequested(QCoreApplication::arguments());
}

bool Application::deviceLayerReady() const
{
    return !d->waitingForDeviceLayer;
}

void Application::init()
{
    QCoreApplication *application = QCoreApplication::instance();
    // The quit flush needs no device: a quit while the devices are still being prepared flushes
    // too.
    if (application)
        connect(application, &QCoreApplication::aboutToQuit, ApplicationPrivate::telemetryManager,
                &Telemetry::Manager::flushOnQuit);
    if (Bridge::isAdapterWrapperReady() || !application) {
        wireAndFetch();
        return;
    }
    // Each device family's preparing thread posts its joining to this object, the last one the
    // end of the preparation too; families that join together are listed by one fetch, as a
    // notice posts no call while one is still to come. A program that ends before then deletes
    // this object, which withdraws the notices and drops a call already posted.
    d->waitingForDeviceLayer = true;
    d->idleListing.setSingleShot(true);
    d->idleListing.setInterval(0);
    connect(&d->idleListing, &QTimer::timeout, this, &Application::familyJoined);
    Bridge::whenFamilyJoins(this, [this] {
        if (!d->listingPosted.exchange(true))
            QMetaObject::invokeMethod(this, &Application::listWhenIdle, Qt::QueuedConnection);
    });
    Bridge::whenAdapterWrapperReady(this, [this] {
        QMetaObject::invokeMethod(this, &Application::deviceLayerPrepared, Qt::QueuedConnection);
    });
    // Families that joined before this call are listed from the loop.
    d->listingPosted = true;
    listWhenIdle();
}

void Application::listWhenIdle()
{
    // A listing reads every joined family's devices on this thread, for tens of milliseconds:
    // it runs from a timer, so the input, timers and frames that came meanwhile go first, and a
    // family that joined during a listing is not listed in the same pass of posted calls.
    d->idleListing.start();
}

void Application::holdListingUntilShown(QQuickWindow *window)
{
    // A window started minimized draws nothing: its enclosures are listed (and their events
    // read) at once.
    if (!window || !window->isVisible() || window->visibility() == QWindow::Minimized ||
        !d->waitingForDeviceLayer || d->wired)
        return;
    d->listingHeld = true;
    auto *once = new QObject(this);
    // The swap is told from the render thread; the listing is posted once more, behind what the
    // swap itself posted to the GUI thread.
    connect(window, &QQuickWindow::frameSwapped, once, [this, once] {
        once->deleteLater();
        QMetaObject::invokeMethod(this, &Application::releaseListing, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
    // A window that is never exposed (on another desktop, say) holds nothing for long.
    QTimer::singleShot(ListingHoldLimitMs, once, [this, once] {
        once->deleteLater();
        releaseListing();
    });
}

void Application::releaseListing()
{
    if (!d->listingHeld)
        return;
    d->listingHeld = false;
    familyJoined();
    // The end of the preparation, when it came during the hold or during that listing.
    if (Bridge::isAdapterWrapperReady())
        deviceLayerPrepared();
}

void Application::familyJoined()
{
    // Held: the release lists. Not posted: a call made since has listed every family that
    // joined before it.
    if (d->listingHeld || !d->listingPosted.exchange(false))
        return;
    if (!d->wired)
        wireAndFetch();
    else
        Models::AdapterListModel::instance(d->engine, d->scriptEngine)->fetchJoined();
}

void Application::deviceLayerPrepared()
{
    if (!d->waitingForDeviceLayer || d->listingHeld)
        return;
    Bridge::whenFamilyJoins(this, {});
    // A family that joined during the last listing, after the hub read its adapters, has its
    // listing posted and still to come: it runs now, so the layer reads ready only once every
    // family's enclosures are listed.
    familyJoined();
    if (!d->wired)
        wireAndFetch();
    d->waitingForDeviceLayer = false;
    emit deviceLayerReadyChanged();
}

void Application::wireAndFetch()
{
    d->wired = true;
    auto *adapters = Models::AdapterListModel::instance(d->engine, d->scriptEngine);
    auto *arrays = Models::PackageVDListModel::instance(d->engine, d->scriptEngine);
    auto *disks = Models::PDListModel::instance(d->engine, d->scriptEngine);
    auto *schedules = Models::ScheduleListModel::instance(d->engine, d->scriptEngine);
    auto *receiver = NotificationReceiver::instance(d->engine, d->scriptEngine);
    auto *events = ApplicationPrivate::eventListModel;
    auto *tasks = ApplicationPrivate::backgroundTaskListModel;
    auto *versions = ApplicationPrivate::actualVersionHelper;
    auto *telemetry = ApplicationPrivate::telemetryManager;
    using Models::EventListModel;
    constexpr auto Queued = Qt::QueuedConnection;

    connect(this, &Application::fetchAll, adapters, &Models::AdapterListModel::fetchAll, Queued);
    connect(this, &Application::fetchAll, arrays, &Models::PackageVDListModel::fetchAll, Queued);
    connect(this, &Application::fetchAll, disks, &Models::PDListModel::fetchAll, Queued);
    connect(adapters, &Models::AdapterListModel::currentItemChanged, arrays,
            &Models::PackageVDListModel::fetchAll);
    connect(adapters, &Models::AdapterListModel::currentItemChanged, disks,
            &Models::PDListModel::fetchAll);
    connect(receiver, &NotificationReceiver::rawEventsReceived, events,
            &EventListModel::processRAWEvents, Queued);
    // A list that could not be read is read again at the next poll.
    connect(receiver, &NotificationReceiver::polled, arrays,
            &Models::PackageVDListModel::fetchIfNotRead, Queued);
    connect(receiver, &NotificationReceiver::polled, disks, &Models::PDListModel::fetchIfNotRead,
            Queued);
    connect(events, &EventListModel::adapterEventsReceived, adapters,
            &Models::AdapterListModel::adapterEventListReceived, Queued);
    connect(events, &EventListModel::miscEventsReceived, adapters,
            &Models::AdapterListModel::miscEventListReceived, Queued);
    connect(events, &EventListModel::oemEventsReceived, adapters,
            &Models::AdapterListModel::oemEventListReceived, Queued);
    connect(events, &EventListModel::internalForceUpdateEventsReceived, adapters,
            &Models::AdapterListModel::internalForceUpdateEventListReceived, Queued);
    // Plug events are named by their adapter's alias before the interface reads their text and
    // before the refresh drops a departed adapter's row.
    connect(events, &EventListModel::internalBridgeEventsReceived, adapters,
            &Models::AdapterListModel::nameInternalBridgeEvents, Qt::DirectConnection);
    connect(events, &EventListModel::internalBridgeEventsReceived, adapters,
            &Models::AdapterListModel::fetchAll, Queued);
    connect(events, &EventListModel::vdEventsReceived, arrays,
            &Models::PackageVDListModel::vdEventListReceived, Queued);
    connect(events, &EventListModel::hdEventsReceived, arrays,
            &Models::PackageVDListModel::hdEventListReceived, Queued);
    connect(events, &EventListModel::internalForceUpdateEventsReceived, arrays,
            &Models::PackageVDListModel::internalForceUpdateEventListReceived, Queued);
    connect(events, &EventListModel::vdEventsReceived, disks,
            &Models::PDListModel::vdEventListReceived, Queued);
    connect(events, &EventListModel::hdEventsReceived, disks,
            &Models::PDListModel::hdEventListReceived, Queued);
    connect(events, &EventListModel::internalForceUpdateEventsReceived, disks,
            &Models::PDListModel::internalForceUpdateEventListReceived, Queued);
    connect(events, &EventListModel::eventsReceived, tasks,
            &Models::BackgroundTaskListModel::eventDataListReceived, Queued);
    connect(events, &EventListModel::vdEventsReceived, schedules,
            &Models::ScheduleListModel::vdEventListReceived, Queued);
    using RecordList = std::vector<Telemetry::ActionData::Ptr>;
    connect(adapters, &Models::AdapterListModel::telemetryRecordFound, telemetry,
            qOverload<RecordList>(&Telemetry::Manager::addAction));
    connect(arrays, &Models::PackageVDListModel::telemetryRecordFound, telemetry,
            qOverload<RecordList>(&Telemetry::Manager::addAction));
    connect(versions, &Helpers::ActualVersionHelper::telemetryRecordFound, telemetry,
            qOverload<Telemetry::ActionData::Ptr>(&Telemetry::Manager::addAction));
    connect(adapters, &Models::AdapterListModel::newAdapterSelected, receiver,
            &NotificationReceiver::newAdapterSelected);

    // The poller's first event read shares the first listing's read of the adapter lists.
    const Bridge::AdapterListing listing;
    adapters->fetchAll();
    receiver->init();
}

void Application::noteRefusal(const QString &adapterKey)
{
    // The refusal is heard inside the Bridge front, perhaps in the middle of a model's work: the
    // enclosure's record is read on the loop's next turn, once for all refused meanwhile.
    if (adapterKey.isEmpty())
        return;
    if (!d->refusedKeys.contains(adapterKey))
        d->refusedKeys.append(adapterKey);
    if (d->refusalsPosted)
        return;
    d->refusalsPosted = true;
    QMetaObject::invokeMethod(this, &Application::announceRefusals, Qt::QueuedConnection);
}

void Application::announceRefusals()
{
    d->refusalsPosted = false;
    const QStringList keys = std::exchange(d->refusedKeys, {});
    for (const QString &key : keys) {
        if (const Standing standing = standingNow(key); standing != Standing::Known) {
            emit commandNotDoneOnTwin(standing == Standing::Held);
            return;
        }
    }
}

Application::Standing Application::standingNow(const QString &adapterKey) const
{
    // The row's mark may be older than the library's: twins turn alike, and an enclosure is
    // held, at a rescan that no listing of the adapter list has followed yet. The enclosure's
    // record is read as it is now.
    auto *adapters = Models::AdapterListModel::instance(d->engine, d->scriptEngine);
    const Models::AdapterItem::Ptr row = adapters->rereadItem(adapterKey);
    if (!row)
        return Standing::Known;
    if (row->held())
        return Standing::Held;
    return row->alike() ? Standing::Alike : Standing::Known;
}

bool Application::notDoneOnTwin(EnumTypes::ErrorType code)
{
    if (code != EnumTypes::Error_InvalidAdapterId)
        return false;
    const QString key = Bridge::currentAdapterSerial();
    return !key.isEmpty() && standingNow(key) != Standing::Known;
}

EnumTypes::ErrorType Application::execCommand(Commands::AbstractCommand *command)
{
    if (!command)
        return EnumTypes::Error_Failed;
    return static_cast<EnumTypes::ErrorType>(Bridge::sendCommand(command));
}

EnumTypes::ErrorType Application::hardExecCommand(Commands::AbstractCommand *command,
                                                  const QString &targetAdapterSerial)
{
    if (!command)
        return EnumTypes::Error_Failed;
    // During an upload the front refuses selections and commands alike (1).
    if (Bridge::isFirmwareUploading())
        return static_cast<EnumTypes::ErrorType>(Bridge::sendCommand(command));
    const QString previous = Bridge::currentAdapterSerial();
    if (previous == targetAdapterSerial)
        return static_cast<EnumTypes::ErrorType>(Bridge::sendCommand(command));
    // A target that cannot be selected must not receive the command through whichever adapter
    // stays selected: the command completes as refused, with "invalid adapter id".
    if (!Bridge::selectAdapter(targetAdapterSerial)) {
        command->emitStarted();
        command->setAnswer(EnumTypes::Error_InvalidAdapterId);
        command->emitFinished();
        Bridge::selectAdapter(previous);
        return EnumTypes::Error_InvalidAdapterId;
    }
    const int result = Bridge::sendCommand(command);
    Bridge::selectAdapter(previous);
    return static_cast<EnumTypes::ErrorType>(result);
}

QString Application::execCondition(Conditions::AbstractCondition *condition)
{
    if (!condition)
        return {};
    return Bridge::getCondition(condition);
}
