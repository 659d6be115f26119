#pragma once

#include <QSharedPointer>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <functional>

class DiskFormatter;
class LogUI;
class QJSEngine;
class QQmlEngine;

namespace Helpers {
class ActualVersionHelper;
}
namespace Models {
class BackgroundTaskListModel;
class EventListModel;
class LanguageListModel;
class RangeModel;
} // namespace Models
namespace ProxyModels {
class CreateArrayWizardProxyModel;
class CurrentItemsAggregator;
class UpgradeWizardProxyModel;
} // namespace ProxyModels
namespace Telemetry {
class Manager;
}

// Application's private part and the singleton holder: its constructor creates the singletons
// that Application does not make through QMLSingletonPattern, in a fixed order, each marked as
// owned by the program as soon as it exists, and keeps them in process-wide pointers that the QML
// providers return. The clean-up routine deletes them (deleteSingletons). GUI thread only.
class ApplicationPrivate
{
public:
    ApplicationPrivate(QQmlEngine *engine, QJSEngine *scriptEngine);

    QQmlEngine *const engine;
    QJSEngine *const scriptEngine;
    QSharedPointer<ProxyModels::CreateArrayWizardProxyModel> createArrayWizardProxy;
    QSharedPointer<ProxyModels::UpgradeWizardProxyModel> upgradeWizardProxy;
    // Set while init() waits for the device layer being built in the background.
    bool waitingForDeviceLayer = false;
    // Whether the singletons are wired and the event poller started: at init, or once the
    // first device family has joined.
    bool wired = false;
    // Whether a listing of the families that joined is posted and still to come (set by the
    // families' threads).
    std::atomic<bool> listingPosted{false};
    // Runs the listing that is still to come: a zero timer, which fires among the loop's timers,
    // after the posted calls and the input already waiting and the timers due before it.
    QTimer idleListing;
    // Set while the window has not drawn its first frame: the listing waits for it, and so does
    // the end of the preparation when it comes before.
    bool listingHeld = false;
    // The keys of the enclosures whose commands the device layer refused with "invalid adapter
    // id" since the last look at them, each once, and whether that look is posted.
    QStringList refusedKeys;
    bool refusalsPosted = false;

    // Null before "App" is first read and after the clean-up routine.
    static LogUI *logUI;
    static Models::LanguageListModel *languageListModel;
    static ProxyModels::CurrentItemsAggregator *currentItemsAggregator;
    static Models::RangeModel *rangeModel;
    static Models::EventListModel *eventListModel;
    static Models::BackgroundTaskListModel *backgroundTaskListModel;
    static Helpers::ActualVersionHelper *actualVersionHelper;
    static DiskFormatter *diskFormatter;
    static Telemetry::Manager *telemetryManager;

    // In the clean-up order; per singleton the pointer is cleared before the object is deleted,
    // and an empty pointer is skipped. Needs the device layer released already: no destructor
    // may reach the Bridge front then.
    static void deleteSingletons();

    // Called with the number (1 to 9) of each creation step as it ends; tests only.
    static void setStepObserverForTesting(std::function<void(int step)> observer);
};
