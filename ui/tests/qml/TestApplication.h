#pragma once

#include <QObject>
#include <QString>

namespace Commands {
class AbstractCommand;
}

// The "App" singleton of the QML tests: the two calls the controls make on the application
// object, over the Bridge front (whose back ends are the runner's fakes). GUI thread only.
class TestApplication : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The result code of Bridge::sendCommand; 1 for no command. For another adapter than the
    // selected one it selects the target, sends and selects the previous adapter again.
    Q_INVOKABLE int execCommand(Commands::AbstractCommand *command);
    Q_INVOKABLE int hardExecCommand(Commands::AbstractCommand *command,
                                    const QString &targetAdapterSerial);

signals:
    // Refreshes the adapter list on a later turn of the event loop.
    void fetchAll();
};
