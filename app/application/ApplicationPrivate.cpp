/*
 * Builds the program-wide objects in nine numbered steps and publishes them through static
 * pointers. The order carries dependencies: the adapter, array and disk models feed their current
 * items to one aggregator, which the event list, version helper and telemetry manager then take as
 * a constructor argument. Deletion follows its own order and covers only the objects held in the
 * static pointers, not the models obtained through instance().
 */
#include "ApplicationPrivate.h"

#include "ActualVersionHelper.h"
#include "AdapterListModel.h"
#include "BackgroundTaskListModel.h"
#include "CurrentItemsAggregator.h"
#include "DiskFormatter.h"
#include "EventListModel.h"
#include "LanguageListModel.h"
#include "LogUI.h"
#include "MailNotificationSender.h"
#include "Manager.h"
#include "NotificationReceiver.h"
#include "PDListModel.h"
#include "PackageVDListModel.h"
#include "RangeModel.h"
#include "ScheduleListModel.h"

#include <QQmlEngine>

LogUI *ApplicationPrivate::logUI = nullptr;
Models::LanguageListModel *ApplicationPrivate::languageListModel = nullptr;
ProxyModels::CurrentItemsAggregator *ApplicationPrivate::currentItemsAggregator = nullptr;
Models::RangeModel *ApplicationPrivate::rangeModel = nullptr;
Models::EventListModel *ApplicationPrivate::eventListModel = nullptr;
Models::BackgroundTaskListModel *ApplicationPrivate::backgroundTaskListModel = nullptr;
Helpers::ActualVersionHelper *ApplicationPrivate::actualVersionHelper = nullptr;
DiskFormatter *ApplicationPrivate::diskFormatter = nullptr;
Telemetry::Manager *ApplicationPrivate::telemetryManager = nullptr;

namespace {

// A function-local static is built on first use, so setting the observer does not depend on the
// initialization order of other globals.
std::function<void(int)> &stepObserver()
{
    static std::function<void(int)> observer;
    return observer;
}

void stepDone(int step)
{
    // Calling an empty std::function throws, and without a test observer it is empty.
    if (stepObserver())
        stepObserver()(step);
}

// Without explicit C++ ownership, the QML engine may garbage-collect a parentless QObject that an
// invokable method returned to it.
template <typename T>
T *programOwned(T *object)
{
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

// The reference parameter lets this clear the static itself, so code reached from the destructor,
// such as Application::notificationSender(), finds null instead of a half-destroyed object.
template <typename T>
void deleteSingleton(T *&pointer)
{
    T *object = pointer;
    pointer = nullptr;
    delete object;
}

} // namespace

ApplicationPrivate::ApplicationPrivate(QQmlEngine *engine, QJSEngine *scriptEngine)
    : engine(engine)
    , scriptEngine(scriptEngine)
{
    logUI = programOwned(new LogUI);
    stepDone(1);

    languageListModel = programOwned(new Models::LanguageListModel);
    languageListModel->restoreLanguage();
    stepDone(2);

    auto *adapters = Models::AdapterListModel::instance(engine, scriptEngine);
    auto *arrays = Models::PackageVDListModel::instance(engine, scriptEngine);
    auto *disks = Models::PDListModel::instance(engine, scriptEngine);
    stepDone(3);

    currentItemsAggregator = programOwned(new ProxyModels::CurrentItemsAggregator);
    // Connected before Application::wireAndFetch() ties the same signal to the array and disk
    // fetches. Direct slots run in connection order, so the aggregator holds the new adapter
    // before those lists are fetched again.
    QObject::connect(adapters, &Models::AdapterListModel::currentItemChanged,
                     currentItemsAggregator,
                     &ProxyModels::CurrentItemsAggregator::setCurrentAdapterItemPtr);
    QObject::connect(arrays, &Models::PackageVDListModel::currentItemChanged,
                     currentItemsAggregator,
                     &ProxyModels::CurrentItemsAggregator::setCurrentPackageVDItemPtr);
    QObject::connect(disks, &Models::PDListModel::currentItemChanged, currentItemsAggregator,
                     &ProxyModels::CurrentItemsAggregator::setCurrentPDItemItemPtr);
    stepDone(4);

    rangeModel = programOwned(new Models::RangeModel);
    eventListModel =
            programOwned(new Models::EventListModel(currentItemsAggregator, [](QObject *parent) {
                return new MailNotificationSender(parent);
            }));
    // The result is unused here: the call makes the model exist by this step.
    Models::ScheduleListModel::instance(engine, scriptEngine);
    backgroundTaskListModel = programOwned(new Models::BackgroundTaskListModel);
    backgroundTaskListModel->initExternalConnections(adapters, arrays, disks);
    stepDone(5);

    // Application's engine argument defaults to null, in which case the helper gets no network
    // manager.
    actualVersionHelper = programOwned(new Helpers::ActualVersionHelper(
            currentItemsAggregator, engine ? engine->networkAccessManager() : nullptr));
    stepDone(6);

    NotificationReceiver::instance(engine, scriptEngine);
    stepDone(7);

    diskFormatter = programOwned(new DiskFormatter);
    stepDone(8);

    telemetryManager = programOwned(new Telemetry::Manager(currentItemsAggregator));
    stepDone(9);
}

void ApplicationPrivate::deleteSingletons()
{
    deleteSingleton(diskFormatter);
    deleteSingleton(telemetryManager);
    deleteSingleton(eventListModel);
    deleteSingleton(backgroundTaskListModel);
    deleteSingleton(rangeModel);
    deleteSingleton(languageListModel);
    deleteSingleton(actualVersionHelper);
    // Goes after the event list, telemetry manager and version helper, which were all given this
    // pointer.
    deleteSingleton(currentItemsAggregator);
    deleteSingleton(logUI);
}

void ApplicationPrivate::setStepObserverForTesting(std::function<void(int step)> observer)
{
    // Replaces the previous observer; an empty function turns reporting off. Only steps that end
    // after this call are reported.
    stepObserver() = std::move(observer);
}
