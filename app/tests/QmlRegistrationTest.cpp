/*
 * Checks that C++ types reach QML and queued connections under the names used there. One test
 * builds types by name through a small QML factory and compares the error text of those that must
 * not be built; another sends registered argument types through string-based connections; a third
 * walks enum lists as QVariants and in QML; the last reads enum keys from QML. Where the
 * application object is needed, readApp comes before the code that relies on it, and its holder is
 * declared after the engine, so it is destroyed first.
 */
#include "ApplicationFixture.h"

#include "AdapterListModel.h"
#include "Application.h"
#include "ApplicationPrivate.h"
#include "CloseProtocol.h"
#include "EnumTypes.h"
#include "EventItem.h"
#include "EventListModel.h"
#include "QtPrinters.h"

#include <QMetaEnum>
#include <QMetaType>
#include <QSequentialIterable>
#include <QSignalSpy>

#include <string>
#include <vector>

namespace {

using QmlRegistrationTest = ApplicationFixture;

// Names that must be creatable in QML, tried one by one with an empty body. The last carries its
// module's qualifier, because the factory imports QQuickItemsCollection under that name, while
// com.nolva is imported without one.
const char *const creatableNames[] = {
        // Commands
        "CreatePackageVD", "DeletePackageVD", "ModifyPackageVD", "InitPackageVD", "CheckPackageVD",
        "MigratePackageVD", "RebuildPackageVD", "PackageVDBGAControl", "SparePD", "PackageVDDSpare",
        "FreePD", "AdapterConfig", "PackageVDConfig", "PDConfig", "Upload", "AddSchedule",
        "RemoveSchedule", "Rescan", "OEMCommand", "SetPDFree", "MediaPatrolPD", "PDBGAControl",
        "InitSchedule", "CheckSchedule", "CancelRAIDRequest", "RestoreRAID",
        // Conditions
        "GetOEMStatus", "GetCreateTarget", "GetMigrateTarget", "GetFlashFileInfo",
        // Helpers
        "AdapterBuzzerRingStatusDetectionHelper", "RAIDFirmwareValidator",
        "PackageVDItemManageFunctionHelper", "PDItemManageFunctionHelper",
        // Launchers and services
        "DiskManagementLauncher", "VexaPelloreLauncher", "ScriptLauncher", "DownloadManager",
        "FirmwareUploader", "MailNotificationSender",
        // Records, items and settings
        "UpdateProcessBridgeData", "BuzzerBridgeData", "PackageVDBridgeData", "PackageVDItem",
        "PDBridgeData", "PDItem", "AdapterBridgeData", "AdapterItem", "EventBridgeData",
        "EventItem", "BackgroundTaskItem", "ScheduleBridgeData", "ScheduleItem",
        "AuthorizationModel", "SettingsManager", "SaveRestoreSettingsManager",
        // Proxy models
        "ArrayTemplatePDFilterProxyModel", "AssignedOnlyPDFilterProxyModel",
        "AvailablePDsForRebuildPackageVDProxyModel", "AvailablePackageVDTargetFilter",
        "DedicatedSpareFreeFilterProxyModel", "EventLastNthProxyModel", "EventSortingProxyModel",
        "ExtendedRAIDItem", "ModifyExtendedRAIDItem", "FreePDFilterProxyModel",
        "GlobalSpareProxyModel", "LanguageSortingProxyModel", "LimitedProxyModel",
        "PDSMARTListProxyModel", "ScheduleSortingProxyModel", "SimpleRAIDItem",
        "ModifyArrayWizardProxyModel", "EncryptedPDFilterProxyModel",
        // Painted items
        "QQuickItemsCollection.RoundedRectangle"};

// A root whose make(name) creates the type through Qt.createQmlObject and answers "" on
// success, else the first error message.
const QByteArray factorySource =
        "import QtQml 2.15\n"
        "QtObject {\n"
        "  id: root\n"
        "  function make(name) {\n"
        "    try {\n"
        "      var o = Qt.createQmlObject('import com.nolva 2.9\\n'\n"
        "          + 'import QQuickItemsCollection 2.9 as QQuickItemsCollection\\n'\n"
        "          + name + ' {}', root, 'made');\n"
        "      if (!o) return 'null';\n"
        "      o.destroy();\n"
        "      return '';\n"
        "    } catch (e) {\n"
        "      return e.qmlErrors && e.qmlErrors.length ? e.qmlErrors[0].message : String(e);\n"
        "    }\n"
        "  }\n"
        "}";

// A QML function takes and returns QVariant, hence the wrapped argument types. If the call itself
// failed, answer would stay invalid and read as an empty string, the same as success; the
// EXPECT_TRUE is what tells the two apart.
QString makeNamed(QObject *factory, const QString &name)
{
    QVariant answer;
    EXPECT_TRUE(QMetaObject::invokeMethod(factory, "make", Q_RETURN_ARG(QVariant, answer),
                                          Q_ARG(QVariant, name)));
    return answer.toString();
}

TEST_F(QmlRegistrationTest, CreatableAndUncreatableTypes)
{
    QQmlEngine engine;
    std::unique_ptr<QObject> appHolder;
    ASSERT_NE(readApp(engine, appHolder), nullptr);
    auto factory = ApplicationFixture::make(engine, factorySource);
    ASSERT_TRUE(factory);

    // Pins the table's length, so that a name dropped from it by accident fails the test rather
    // than shrinking its reach.
    EXPECT_EQ(std::size(creatableNames), 75u);
    for (const char *name : creatableNames)
        EXPECT_EQ(makeNamed(factory.get(), QString::fromLatin1(name)), QString()) << name;

    // The texts are compared whole, so a reworded reason fails here. The last row differs in kind:
    // "is not a type" is the engine's answer to a name it does not know, whereas the other names
    // are known but refuse creation.
    const std::pair<const char *, const char *> uncreatable[] = {
            {"AbstractCommand", "can't create type from qml"},
            {"AbstractCondition", "can't create type from qml"},
            {"EnumTypes", "EnumTypes can't be created by qml"},
            {"EventTypes", "EventTypes can't be created by qml"},
            {"CloseProtocol", "CloseProtocol can't be created by qml"},
            {"AbstractItemModel", "QAbstractItemModel can't be created by qml"},
            {"CreateArrayWizardProxyModel", "CreateArrayWizardProxyModel can't be created by qml"},
            {"UpgradeWizardProxyModel", "UpgradeWizardProxyModel can't be created by qml"},
            {"GetModifyTarget", "GetModifyTarget is not a type"}};
    for (const auto &[name, message] : uncreatable)
        EXPECT_EQ(makeNamed(factory.get(), QString::fromLatin1(name)), QString::fromLatin1(message))
                << name;
}

// Receives the queued deliveries of signals connected by their signatures' text, as the
// program's string-based connections and QML's do.
class Receiver : public QObject
{
    Q_OBJECT

public:
    using EventItem = Models::EventItem;
    using RAIDType = EnumTypes::RAIDType;

    // The starting values differ from the 2 and 5 the test expects, so a delivery that never came
    // shows up.
    int events = 0;
    int raid = -1;

public slots:
    // String-based connections compare signatures as text, and moc records the parameter types as
    // written here. The aliases above allow the short spelling; writing Models::EventItem::Ptr
    // instead would no longer match the SLOT text.
    void takeEvents(QVector<EventItem::Ptr> list, bool) { events = list.size(); }
    void takeRaid(RAIDType type) { raid = type; }

signals:
    void raidSent(RAIDType type);
};

TEST_F(QmlRegistrationTest, QueuedSignalsCarryTheRegisteredNames)
{
    QQmlEngine engine;
    std::unique_ptr<QObject> appHolder;
    ASSERT_NE(readApp(engine, appHolder), nullptr);
    auto *history = ApplicationPrivate::eventListModel;
    ASSERT_NE(history, nullptr);

    Receiver receiver;
    // A queued connection copies its arguments into an event and needs their types by name; when a
    // name is not registered, connect fails, so these assertions already test the registration.
    ASSERT_TRUE(QObject::connect(history, SIGNAL(vdEventsReceived(QVector<EventItem::Ptr>, bool)),
                                 &receiver, SLOT(takeEvents(QVector<EventItem::Ptr>, bool)),
                                 Qt::QueuedConnection));
    ASSERT_TRUE(QObject::connect(&receiver, SIGNAL(raidSent(RAIDType)), &receiver,
                                 SLOT(takeRaid(RAIDType)), Qt::QueuedConnection));
    const QVector<Models::EventItem::Ptr> two = {std::make_shared<Models::EventItem>(),
                                                 std::make_shared<Models::EventItem>()};
    emit history->vdEventsReceived(two, false);
    emit receiver.raidSent(EnumTypes::RAIDType(5));
    // Nothing has arrived until here: the emits only posted events, and this call delivers them on
    // the same thread.
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.events, 2);
    EXPECT_EQ(receiver.raid, 5);
}

// Builds one table entry: for RAIDType it gives the name "RAIDTypeList" and a QVariant holding
// EnumTypes::RAIDTypeList with the values 0 and 1. The trailing comma belongs to the macro, so
// uses follow one another without separators.
#define NOLVA_LIST_CASE(Enum)                                                                      \
    {#Enum "List",                                                                                 \
     QVariant::fromValue(EnumTypes::Enum##List{EnumTypes::Enum(0), EnumTypes::Enum(1)})},

TEST_F(QmlRegistrationTest, EveryTypeListIterates)
{
    const std::pair<const char *, QVariant> lists[] = {
            NOLVA_LIST_CASE(AdapterLinkType) NOLVA_LIST_CASE(BGAControlType) NOLVA_LIST_CASE(
                    BGAStatusType) NOLVA_LIST_CASE(CheckType) NOLVA_LIST_CASE(DeviceType)
                    NOLVA_LIST_CASE(ErrorType) NOLVA_LIST_CASE(EvtClassType) NOLVA_LIST_CASE(
                            EvtSeverityType) NOLVA_LIST_CASE(FileType) NOLVA_LIST_CASE(InitType)
                            NOLVA_LIST_CASE(OEMType) NOLVA_LIST_CASE(OEMValueType) NOLVA_LIST_CASE(
                                    PDBGAType) NOLVA_LIST_CASE(PDCacheType)
                                    NOLVA_LIST_CASE(PDFeatureType) NOLVA_LIST_CASE(
                                            PDStatusType) NOLVA_LIST_CASE(RAIDType)
                                            NOLVA_LIST_CASE(RoundingSchemeType) NOLVA_LIST_CASE(
                                                    ScheduleStatusType) NOLVA_LIST_CASE(ScheduleType)
                                                    NOLVA_LIST_CASE(StripeSizeType) NOLVA_LIST_CASE(
                                                            SubDeviceType)
                                                            NOLVA_LIST_CASE(VDBGAType)
                                                                    NOLVA_LIST_CASE(VDCacheType)
                                                                            NOLVA_LIST_CASE(
                                                                                    VDStatusType)};
    EXPECT_EQ(std::size(lists), 25u);
    for (const auto &[name, value] : lists) {
        // The name must resolve to the very type the QVariant holds; an unknown name gives an id
        // that matches no list, so a missing registration fails here.
        const int id = QMetaType::type(name);
        EXPECT_EQ(id, value.userType()) << name;
        ASSERT_TRUE(value.canConvert<QVariantList>()) << name;
        // Walks the list without naming its element type; reading 0 and 1 back also needs the enum
        // values to convert to int.
        const QSequentialIterable items = value.value<QSequentialIterable>();
        std::vector<int> read;
        for (const QVariant &item : items)
            read.push_back(item.toInt());
        EXPECT_EQ(read, (std::vector<int>{0, 1})) << name;
    }

    QQmlEngine engine;
    std::unique_ptr<QObject> appHolder;
    ASSERT_NE(readApp(engine, appHolder), nullptr);
    // The same from the QML side: a length and an index are read from what raidListByTag returns,
    // and the first element goes back in as the argument of raidDescription.
    auto list = ApplicationFixture::make(
            engine, "import QtQml 2.15\nimport com.nolva 2.9\n"
                    "QtObject {\n"
                    "  property var levels: RangeModel.raidListByTag([])\n"
                    "  property int count: levels.length\n"
                    "  property string first: RangeModel.raidDescription(levels[0])\n"
                    "}");
    ASSERT_TRUE(list);
    EXPECT_GT(list->property("count").toInt(), 0);
    EXPECT_FALSE(list->property("first").toString().isEmpty());
}

// The main document names the reasons it refuses a later copy's close by the registered type:
// each reason the later copy reads is there under its own name, with its own value.
TEST_F(QmlRegistrationTest, CloseRefusalsByTheirNames)
{
    QQmlEngine engine;
    const QMetaEnum refusals = QMetaEnum::fromType<CloseProtocol::Refusal>();
    // Without a lower bound an empty enum would pass, since the loop would never run.
    ASSERT_GE(refusals.keyCount(), 3);
    for (int index = 0; index < refusals.keyCount(); ++index) {
        const QByteArray key = refusals.key(index);
        const QByteArray source = "import QtQml 2.15\nimport com.nolva 2.9\n"
                                  "QtObject { property var value: CloseProtocol." +
                                  key + " }";
        auto named = ApplicationFixture::make(engine, source);
        ASSERT_TRUE(named) << key.constData();
        const QVariant value = named->property("value");
        // An unknown name reads as undefined and arrives as an invalid QVariant, whose toInt() is
        // 0; without this check it could pass for a reason whose value is 0.
        EXPECT_TRUE(value.isValid()) << key.constData();
        EXPECT_EQ(value.toInt(), refusals.value(index)) << key.constData();
    }
}

} // namespace

#include "QmlRegistrationTest.moc"
