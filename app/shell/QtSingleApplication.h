#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>

class QtLocalPeer;
class QWindow;

// The program's application object and its single-instance guard: the first copy of the
// program of a user becomes the primary and receives the commands of later copies,
// "ActivateInstanceCmd" (bring the activation window forward) and "CloseInstanceCmd" (close the
// activation window as a user's close does and quit; without a window, quit). A close command is
// answered (QtLocalPeer::answer) in the words of CloseProtocol: accepted, or refused with the
// Refusal the window holds in its CloseProtocol::windowProperty; a refused close quits nothing and
// brings the window forward. Every message received is logged as a Qt warning. GUI thread.
class QtSingleApplication : public QApplication
{
    Q_OBJECT

public:
    // Runs Qt's start-up routines (inside QApplication's constructor), then creates the peer
    // and tries once to become the primary.
    QtSingleApplication(const QString &appId, int &argc, char **argv);

    bool otherInstanceRunning();
    // With reply, also waits up to the time-out for the primary's answer (QtLocalPeer::send).
    bool sendToRunningInstance(const QString &message, int timeoutMs, QString *reply = nullptr);

    QString applicationId() const;
    QtLocalPeer *peer() const;
    QWindow *activationTarget() const;
    // With activateOnMessage, every message raises the window; without it only
    // "ActivateInstanceCmd" does. An activation asked for while no window was set raises this one.
    void setActivationTarget(QWindow *window, bool activateOnMessage = true);

public slots:
    void raiseActivationTarget();

signals:
    void messageReceived(const QString &message, QObject *socket);
    void fileOpenRequest(const QString &file);

protected:
    bool event(QEvent *event) override;

private slots:
    void onCommandReceived(const QString &message, QObject *socket);
    void closeForLaterCopy(QObject *socket);

private:
    QString m_appId;
    QtLocalPeer *m_peer;
    QPointer<QWindow> m_activationTarget;
    bool m_activationPending = false;
    QMetaObject::Connection m_activateOnMessage;
};
