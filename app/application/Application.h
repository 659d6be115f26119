#pragma once

#include "CreateArrayWizardProxyModel.h"
#include "EnumTypes.h"
#include "MailNotificationSender.h"
#include "QMLSingletonPattern.h"
#include "UpgradeWizardProxyModel.h"

#include <QObject>
#include <QString>

#include <memory>

class ApplicationPrivate;
class QJSEngine;
class QQuickWindow;
class QQmlEngine;

namespace Commands {
class AbstractCommand;
}
namespace Conditions {
class AbstractCondition;
}
// The application version, fixed at build time ("2.9.0.0").
QString currentAppVersion();

// The QML singleton "App": created the first time QML reads it, and with it, through the
// holder, every other QML-visible singleton. init() wires them, fetches the adapter list and
// starts the event poller. QML sends its commands and conditions through it to the Bridge front.
// GUI thread only; owned by the program (static destruction after main), never by an engine.
class Application
    : public QObject
    , public QMLSingletonPattern<Application>
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(ProxyModels::CreateArrayWizardProxyModel *createArrayWizardProxy READ
                       createArrayWizardProxy CONSTANT)
    Q_PROPERTY(ProxyModels::UpgradeWizardProxyModel *upgradeWizardProxy READ upgradeWizardProxy
                       CONSTANT)
    Q_PROPERTY(MailNotificationSender *notificationSender READ notificationSender CONSTANT)
    Q_PROPERTY(bool visibilityMinimized READ visibilityMinimized CONSTANT)
    Q_PROPERTY(bool deviceLayerReady READ deviceLayerReady NOTIFY deviceLayerReadyChanged)

public:
    explicit Application(QQmlEngine *engine = nullptr, QJSEngine *scriptEngine = nullptr,
                         QObject *parent = nullptr);
    ~Application() override;

    QString name() const;
    QString version() const;
    ProxyModels::CreateArrayWizardProxyModel *createArrayWizardProxy() const;
    ProxyModels::UpgradeWizardProxyModel *upgradeWizardProxy() const;
    // The event history's sender, the only one; none before the holder made the history.
    MailNotificationSender *notificationSender() const;
    // The "minimized" option of the running application's arguments, parsed at every read.
    bool visibilityMinimized() const;

    // False only while the device families of a layer built in the background are still being
    // prepared; it turns true once the last one has joined and its enclosures are listed.
    bool deviceLayerReady() const;

    // Wires the singletons (no guard: a second call connects everything again), fetches the
    // adapter list and starts the event poller. While the device layer is still being built in
    // the background, returns at once and does all of it on the event loop's turn after the
    // first device family has joined, so the window works meanwhile and nothing reaches a device
    // before; each family that joins later has its enclosures listed as attached all along, and
    // the last one is followed by deviceLayerReadyChanged. The telemetry flush on quit, which
    // needs no device, is connected at once.
    Q_INVOKABLE void init();
    // While init() waits for the device families, the first listing (and the end of the wait)
    // waits until the window has drawn a frame, so the first frame is behind no device call; at
    // most ListingHoldLimitMs, and not at all for a window that is hidden or minimized.
    void holdListingUntilShown(QQuickWindow *window);
    static constexpr int ListingHoldLimitMs = 2000;
    // 1 for no command, otherwise the Bridge front's result code.
    Q_INVOKABLE EnumTypes::ErrorType execCommand(Commands::AbstractCommand *command);
    // Sends to the adapter of targetAdapterSerial and selects the previous adapter again. A
    // target that cannot be selected gets nothing: the command completes with 13.
    Q_INVOKABLE EnumTypes::ErrorType hardExecCommand(Commands::AbstractCommand *command,
                                                     const QString &targetAdapterSerial);
    // The answer document, or empty for no condition.
    Q_INVOKABLE QString execCondition(Conditions::AbstractCondition *condition);
    // Whether code, the answer of a command just sent to the selected enclosure, is a refusal
    // that the "Not done" notice (commandNotDoneOnTwin) stands for: "invalid adapter id" from
    // one of twins that nothing tells apart or from an enclosure held through a read that
    // failed, its record read as it is now. A notice of the
    // command's own would read such a refusal as another fault, so its caller shows none. For
    // QML's handling of an answer; a model at work must not call it (it reads the record).
    Q_INVOKABLE bool notDoneOnTwin(EnumTypes::ErrorType code);

signals:
    void fetchAll();
    void deviceLayerReadyChanged();
    // A command sent through any path (execCommand, hardExecCommand, a model's own) was refused
    // because its enclosure is one of twins that nothing tells apart, or is held through a read
    // that failed (`held`, of the first such enclosure refused): nothing was sent to it. Once per
    // turn of the event loop, however many were refused in it; a refusal for an enclosure that
    // is neither (one that left, say) is not announced.
    void commandNotDoneOnTwin(bool held);

private:
    void wireAndFetch();
    void listWhenIdle();
    void familyJoined();
    void deviceLayerPrepared();
    void releaseListing();
    void noteRefusal(const QString &adapterKey);
    void announceRefusals();
    // An enclosure's standing under its key, as its record reads now: one of twins that nothing
    // tells apart, or held through a read that failed (Models::AdapterItem::alike, held).
    enum class Standing { Known, Alike, Held };
    Standing standingNow(const QString &adapterKey) const;

    std::unique_ptr<ApplicationPrivate> d;
};
