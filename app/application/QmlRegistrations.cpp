/*
 * Publishes the program's C++ classes to QML, so that documents can create them, name them or read
 * them as singletons. Four small templates cover the kinds of row: creatable, uncreatable, a
 * singleton that its own class provides, and a singleton held in a static pointer of
 * ApplicationPrivate. The register functions below only apply these templates to groups of
 * classes. Registration makes no objects: a singleton's provider runs when a document first reads
 * the name, and a held singleton's provider makes the application object before it reads the
 * pointer. The registrations must therefore be done before the engine loads a document that uses
 * the names.
 */
#include "QmlRegistrations.h"

#include "AbstractCommand.h"
#include "AbstractCondition.h"
#include "ActualVersionHelper.h"
#include "AdapterBridgeData.h"
#include "AdapterBuzzerRingStatusDetectionHelper.h"
#include "AdapterConfig.h"
#include "AdapterItem.h"
#include "AdapterListModel.h"
#include "AdapterSerialText.h"
#include "AddSchedule.h"
#include "Application.h"
#include "ApplicationPrivate.h"
#include "ArrayTemplatePDFilterProxyModel.h"
#include "AssignedOnlyPDFilterProxyModel.h"
#include "AuthorizationModel.h"
#include "AvailablePDsForRebuildPackageVDProxyModel.h"
#include "AvailablePackageVDTargetFilter.h"
#include "BackgroundTaskItem.h"
#include "BackgroundTaskListModel.h"
#include "BuzzerBridgeData.h"
#include "CancelRAIDRequest.h"
#include "CheckPackageVD.h"
#include "CheckSchedule.h"
#include "CreateArrayWizardProxyModel.h"
#include "CreatePackageVD.h"
#include "CurrentItemsAggregator.h"
#include "DedicatedSpareFreeFilterProxyModel.h"
#include "DeletePackageVD.h"
#include "DiskFormatter.h"
#include "DiskManagementLauncher.h"
#include "DownloadManager.h"
#include "EncryptedPDFilterProxyModel.h"
#include "EventBridgeData.h"
#include "EventItem.h"
#include "EventLastNthProxyModel.h"
#include "EventListModel.h"
#include "EventSortingProxyModel.h"
#include "ExtendedRAIDItem.h"
#include "FirmwareUploader.h"
#include "FreePD.h"
#include "FreePDFilterProxyModel.h"
#include "GetCreateTarget.h"
#include "GetFlashFileInfo.h"
#include "GetMigrateTarget.h"
#include "GetOEMStatus.h"
#include "GlobalSpareProxyModel.h"
#include "InitPackageVD.h"
#include "InitSchedule.h"
#include "LanguageListModel.h"
#include "LanguageSortingProxyModel.h"
#include "LimitedProxyModel.h"
#include "LogUI.h"
#include "MailNotificationSender.h"
#include "Manager.h"
#include "MediaPatrolPD.h"
#include "MigratePackageVD.h"
#include "ModifyArrayWizardProxyModel.h"
#include "ModifyExtendedRAIDItem.h"
#include "ModifyPackageVD.h"
#include "NotificationReceiver.h"
#include "OEMCommand.h"
#include "PDBGAControl.h"
#include "PDBridgeData.h"
#include "PDConfig.h"
#include "PDItem.h"
#include "PDItemManageFunctionHelper.h"
#include "PDListModel.h"
#include "PDSMARTListProxyModel.h"
#include "PackageVDBGAControl.h"
#include "PackageVDBridgeData.h"
#include "PackageVDConfig.h"
#include "PackageVDDSpare.h"
#include "PackageVDItem.h"
#include "PackageVDItemManageFunctionHelper.h"
#include "PackageVDListModel.h"
#include "RAIDFirmwareValidator.h"
#include "RangeModel.h"
#include "RebuildPackageVD.h"
#include "RemoveSchedule.h"
#include "Rescan.h"
#include "RestoreRAID.h"
#include "RoundedRectangle.h"
#include "SaveRestoreSettingsManager.h"
#include "ScheduleBridgeData.h"
#include "ScheduleItem.h"
#include "ScheduleListModel.h"
#include "ScheduleSortingProxyModel.h"
#include "ScriptLauncher.h"
#include "SetPDFree.h"
#include "SettingsManager.h"
#include "SimpleRAIDItem.h"
#include "SparePD.h"
#include "UpdateProcessBridgeData.h"
#include "UpgradeWizardProxyModel.h"
#include "Upload.h"
#include "VexaPelloreLauncher.h"

#include <QAbstractItemModel>
#include <QQmlEngine>

namespace {

// T must derive from QObject and be constructible without arguments, since the engine makes the
// object. The QML name is separate text: renaming the class does not rename it for documents.
template <typename T>
void creatable(const char *name)
{
    qmlRegisterType<T>(QmlModule, QmlMajor, QmlMinor, name);
}

// For types that QML may name, for example as the type of a property, but not instantiate. T needs
// no default constructor and may be abstract.
template <typename T>
void uncreatable(const char *name, const char *message)
{
    // The message is what the engine reports when a document tries to create the type. It is read
    // as Latin-1, so keep it to plain ASCII.
    qmlRegisterUncreatableType<T>(QmlModule, QmlMajor, QmlMinor, name,
                                  QString::fromLatin1(message));
}

// For a class that provides its own single object through a static instance(QQmlEngine *,
// QJSEngine *).
template <typename T>
void patternSingleton(const char *name)
{
    // Only the function's address is passed, so nothing is made yet. C++ code calls the same
    // function with null engines, as runProgram does for Application, and may do so before any
    // document reads the name.
    qmlRegisterSingletonType<T>(QmlModule, QmlMajor, QmlMinor, name, &T::instance);
}

// The application object makes the held objects when it is made. The engine keeps what the
// provider answers the first time, so the provider makes the application object first: a
// document that reads a held singleton before "App" still gets the object, not null.
template <typename T, T *&Pointer>
void holderSingleton(const char *module, const char *name)
{
    // The pointer is a template argument bound by reference, so the lambda captures nothing and
    // reads the variable when it is called. Passing the pointer's value instead would freeze what
    // it held at registration.
    qmlRegisterSingletonType<T>(module, QmlMajor, QmlMinor, name,
                                [](QQmlEngine *engine, QJSEngine *scriptEngine) -> QObject * {
                                    // The result is dropped: the call is made for its effect of
                                    // filling the held pointers, and must stay before the return.
                                    Application::instance(engine, scriptEngine);
                                    return Pointer;
                                });
}

// The one-argument form registers under the program's own module. With two strings the first is
// the module, so their order matters.
template <typename T, T *&Pointer>
void holderSingleton(const char *name)
{
    holderSingleton<T, Pointer>(QmlModule, name);
}

} // namespace

void registerApplicationSingleton()
{
    // The QML name differs from the class name: documents write App, and a search for Application
    // in them finds nothing of this singleton.
    patternSingleton<Application>("App");
}

void registerListModels()
{
    // Two kinds of singleton mix in this routine. A class with its own instance() uses
    // patternSingleton, while one whose object sits in ApplicationPrivate uses holderSingleton and
    // must name the matching pointer.
    patternSingleton<Models::PackageVDListModel>("PackageVDListModel");
    patternSingleton<Models::PDListModel>("PDListModel");
    patternSingleton<Models::AdapterListModel>("AdapterListModel");
    holderSingleton<Models::EventListModel, ApplicationPrivate::eventListModel>("EventListModel");
    holderSingleton<Models::BackgroundTaskListModel, ApplicationPrivate::backgroundTaskListModel>(
            "BackgroundTaskListModel");
    patternSingleton<Models::ScheduleListModel>("ScheduleListModel");
    // The one row here that is not a singleton: each document that declares it gets its own
    // object, so state is not shared between them.
    creatable<Models::AuthorizationModel>("AuthorizationModel");
    holderSingleton<Models::LanguageListModel, ApplicationPrivate::languageListModel>(
            "LanguageListModel");
    holderSingleton<Models::RangeModel, ApplicationPrivate::rangeModel>("RangeModel");
}

void registerRecordsAndSettings()
{
    // QAbstractItemModel has pure virtual functions, so creatable would not compile for it. The
    // QML name drops the Q.
    uncreatable<QAbstractItemModel>("AbstractItemModel",
                                    "QAbstractItemModel can't be created by qml");
    creatable<Models::UpdateProcessBridgeData>("UpdateProcessBridgeData");
    creatable<Models::BuzzerBridgeData>("BuzzerBridgeData");
    creatable<Models::PackageVDBridgeData>("PackageVDBridgeData");
    creatable<Models::PackageVDItem>("PackageVDItem");
    creatable<Models::PDBridgeData>("PDBridgeData");
    creatable<Models::PDItem>("PDItem");
    creatable<Models::AdapterBridgeData>("AdapterBridgeData");
    creatable<Models::AdapterItem>("AdapterItem");
    creatable<Models::AdapterSerialText>("AdapterSerialText");
    creatable<Models::EventBridgeData>("EventBridgeData");
    creatable<Models::EventItem>("EventItem");
    creatable<Models::BackgroundTaskItem>("BackgroundTaskItem");
    creatable<Models::ScheduleBridgeData>("ScheduleBridgeData");
    creatable<Models::ScheduleItem>("ScheduleItem");
    creatable<SettingsManager>("SettingsManager");
    // An object made by QML is given no adapter list, so its adapters() falls back to
    // AdapterListModel::instance().
    creatable<SaveRestoreSettingsManager>("SaveRestoreSettingsManager");
}

void registerProxyModels()
{
    using namespace ProxyModels;
    // The using directive ends with this function. The short class names below are looked up in
    // ProxyModels and in the global namespace.
    creatable<ArrayTemplatePDFilterProxyModel>("ArrayTemplatePDFilterProxyModel");
    creatable<AssignedOnlyPDFilterProxyModel>("AssignedOnlyPDFilterProxyModel");
    creatable<AvailablePDsForRebuildPackageVDProxyModel>(
            "AvailablePDsForRebuildPackageVDProxyModel");
    creatable<AvailablePackageVDTargetFilter>("AvailablePackageVDTargetFilter");
    creatable<DedicatedSpareFreeFilterProxyModel>("DedicatedSpareFreeFilterProxyModel");
    creatable<EventLastNthProxyModel>("EventLastNthProxyModel");
    creatable<EventSortingProxyModel>("EventSortingProxyModel");
    creatable<ExtendedRAIDItem>("ExtendedRAIDItem");
    creatable<ModifyExtendedRAIDItem>("ModifyExtendedRAIDItem");
    creatable<FreePDFilterProxyModel>("FreePDFilterProxyModel");
    creatable<GlobalSpareProxyModel>("GlobalSpareProxyModel");
    creatable<LanguageSortingProxyModel>("LanguageSortingProxyModel");
    creatable<LimitedProxyModel>("LimitedProxyModel");
    creatable<PDSMARTListProxyModel>("PDSMARTListProxyModel");
    creatable<ScheduleSortingProxyModel>("ScheduleSortingProxyModel");
    creatable<SimpleRAIDItem>("SimpleRAIDItem");
    // Documents can declare a property of this type, but the object itself has to come from C++.
    uncreatable<CreateArrayWizardProxyModel>("CreateArrayWizardProxyModel",
                                             "CreateArrayWizardProxyModel can't be created by qml");
    // Unlike CreateArrayWizardProxyModel and UpgradeWizardProxyModel, this one is made by
    // documents, so it must keep a constructor that needs no arguments.
    creatable<ModifyArrayWizardProxyModel>("ModifyArrayWizardProxyModel");
    uncreatable<UpgradeWizardProxyModel>("UpgradeWizardProxyModel",
                                         "UpgradeWizardProxyModel can't be created by qml");
    // Every document in the engine reads the same object here, whereas each use of a creatable row
    // makes a new one.
    holderSingleton<CurrentItemsAggregator, ApplicationPrivate::currentItemsAggregator>(
            "CurrentItemsAggregator");
    creatable<EncryptedPDFilterProxyModel>("EncryptedPDFilterProxyModel");
}

void registerCommands()
{
    using namespace Commands;
    // Registered so that QML knows the type's name. The rows after it are concrete commands, and a
    // document makes its own object for each one it declares.
    uncreatable<AbstractCommand>("AbstractCommand", "can't create type from qml");
    creatable<CreatePackageVD>("CreatePackageVD");
    creatable<DeletePackageVD>("DeletePackageVD");
    creatable<ModifyPackageVD>("ModifyPackageVD");
    creatable<InitPackageVD>("InitPackageVD");
    creatable<CheckPackageVD>("CheckPackageVD");
    creatable<MigratePackageVD>("MigratePackageVD");
    creatable<RebuildPackageVD>("RebuildPackageVD");
    creatable<PackageVDBGAControl>("PackageVDBGAControl");
    creatable<SparePD>("SparePD");
    creatable<PackageVDDSpare>("PackageVDDSpare");
    creatable<FreePD>("FreePD");
    // The same class that SaveRestoreSettingsManager fills with five speeds and three flags and
    // hands to Bridge::sendCommand.
    creatable<AdapterConfig>("AdapterConfig");
    creatable<PackageVDConfig>("PackageVDConfig");
    creatable<PDConfig>("PDConfig");
    creatable<Upload>("Upload");
    creatable<AddSchedule>("AddSchedule");
    creatable<RemoveSchedule>("RemoveSchedule");
    creatable<Rescan>("Rescan");
    creatable<OEMCommand>("OEMCommand");
    creatable<SetPDFree>("SetPDFree");
    creatable<MediaPatrolPD>("MediaPatrolPD");
    creatable<PDBGAControl>("PDBGAControl");
    creatable<InitSchedule>("InitSchedule");
    creatable<CheckSchedule>("CheckSchedule");
    creatable<CancelRAIDRequest>("CancelRAIDRequest");
    creatable<RestoreRAID>("RestoreRAID");
}

void registerConditions()
{
    using namespace Conditions;
    // Follows the pattern of the commands: one uncreatable type first, then the types that
    // documents create.
    uncreatable<AbstractCondition>("AbstractCondition", "can't create type from qml");
    creatable<GetOEMStatus>("GetOEMStatus");
    creatable<GetCreateTarget>("GetCreateTarget");
    creatable<GetMigrateTarget>("GetMigrateTarget");
    creatable<GetFlashFileInfo>("GetFlashFileInfo");
}

void registerTelemetry()
{
    // Both strings are given, so this row lands in the module "Telemetry" under the name Manager.
    // A document needs its own import of Telemetry 2.9, because importing com.nolva does not bring
    // it in.
    holderSingleton<Telemetry::Manager, ApplicationPrivate::telemetryManager>("Telemetry",
                                                                              "Manager");
}

void registerLaunchers()
{
    // The launchers are plain creatable rows, so none of them depends on the application object
    // being made first.
    creatable<DiskManagementLauncher>("DiskManagementLauncher");
    creatable<VexaPelloreLauncher>("VexaPelloreLauncher");
    creatable<ScriptLauncher>("ScriptLauncher");
}

void registerServices()
{
    creatable<DownloadManager>("DownloadManager");
    creatable<FirmwareUploader>("FirmwareUploader");
    creatable<MailNotificationSender>("MailNotificationSender");
    // This class provides its own object, while the next two rows read theirs from
    // ApplicationPrivate. The choice of template must follow where the object is kept.
    patternSingleton<NotificationReceiver>("NotificationReceiver");
    holderSingleton<DiskFormatter, ApplicationPrivate::diskFormatter>("DiskFormatter");
    holderSingleton<LogUI, ApplicationPrivate::logUI>("LogUI");
}

void registerHelpers()
{
    using namespace Helpers;
    creatable<AdapterBuzzerRingStatusDetectionHelper>("AdapterBuzzerRingStatusDetectionHelper");
    creatable<RAIDFirmwareValidator>("RAIDFirmwareValidator");
    creatable<PackageVDItemManageFunctionHelper>("PackageVDItemManageFunctionHelper");
    creatable<PDItemManageFunctionHelper>("PDItemManageFunctionHelper");
    // The only helper that is shared; the four above are made afresh wherever a document declares
    // them.
    holderSingleton<ActualVersionHelper, ApplicationPrivate::actualVersionHelper>(
            "ActualVersionHelper");
}

void registerPaintedItems()
{
    // Calls Qt directly because creatable always uses QmlModule. The version numbers are still the
    // shared ones, so raising them also changes the import that documents need for this module.
    qmlRegisterType<QQuickItemsCollection::RoundedRectangle>("QQuickItemsCollection", QmlMajor,
                                                             QmlMinor, "RoundedRectangle");
}
