#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>

class QtLocalPeer;
class QWindow;

// The program's application object and its single-instance guard: the first copy of the
// program of a user becomes the primary and receives the commands of later copies,
// "ActivateInstanceCmd" (bring the activation window forward) and "CloseInstanceCmd" (quit).
// Every message received is logged as a Qt warning. GUI thread.
class QtSingleApplication : public QApplication
{
    Q_OBJECT

public:
    // Runs Qt's start-up routines (inside QApplication's constructor), then creates the peer
    // and tries once to become the primary.
    QtSingleApplication(const QString &appId, int &argc, char **argv);

    bool otherInstanceRunning();
    bool sendToRunningInstance(const QString &message, int timeoutMs);
    // With the flag set, sending waits until the primary drops the connection (it does so
    // when it exits), up to the send time-out.
    void setWaitForPeerClose(bool wait);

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

private:
    QString m_appId;
    QtLocalPeer *m_peer;
    QPointer<QWindow> m_activationTarget;
    bool m_waitForPeerClose = false;
    bool m_activationPending = false;
    QMetaObject::Connection m_activateOnMessage;
};
