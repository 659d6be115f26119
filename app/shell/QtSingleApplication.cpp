/*
 * Connects the single-instance channel to the activation window. A message from the peer is first
 * re-emitted for outside listeners, then compared with the two known commands, which lead to
 * raising the window or to closing it and quitting. An activation that finds no window leaves a
 * pending mark, which the next non-null window uses up.
 */
#include "QtSingleApplication.h"

#include "CloseProtocol.h"
#include "QtLocalPeer.h"

#include <QFileOpenEvent>
#include <QWindow>

QtSingleApplication::QtSingleApplication(const QString &appId, int &argc, char **argv)
    : QApplication(argc, argv)
    , m_appId(appId)
    , m_peer(new QtLocalPeer(this, appId))
{
    connect(m_peer, &QtLocalPeer::messageReceived, this, &QtSingleApplication::messageReceived);
    connect(m_peer, &QtLocalPeer::messageReceived, this, &QtSingleApplication::onCommandReceived);
    // Comes after the connects, so both receivers are in place before this copy can start
    // listening. The result is dropped because otherInstanceRunning asks again; as that retries
    // the lock, a later copy can still become the primary once the first has gone.
    m_peer->isSecondary();
}

bool QtSingleApplication::otherInstanceRunning()
{
    return m_peer->isSecondary();
}

bool QtSingleApplication::sendToRunningInstance(const QString &message, int timeoutMs,
                                                QString *reply)
{
    return m_peer->send(message, timeoutMs, reply);
}

QString QtSingleApplication::applicationId() const
{
    return m_appId;
}

QtLocalPeer *QtSingleApplication::peer() const
{
    return m_peer;
}

QWindow *QtSingleApplication::activationTarget() const
{
    return m_activationTarget;
}

void QtSingleApplication::setActivationTarget(QWindow *window, bool activateOnMessage)
{
    m_activationTarget = window;
    // Without this, a second call would add another connection and raise the window twice per
    // message. On the first call the handle is empty and nothing happens.
    disconnect(m_activateOnMessage);
    if (activateOnMessage)
        m_activateOnMessage = connect(m_peer, &QtLocalPeer::messageReceived, this,
                                      &QtSingleApplication::raiseActivationTarget);
    if (window && m_activationPending) {
        m_activationPending = false;
        raiseActivationTarget();
    }
}

void QtSingleApplication::raiseActivationTarget()
{
    // The window may not be set yet (the program turns the event loop while its device layer is
    // prepared): the activation is carried out once it is.
    if (!m_activationTarget) {
        m_activationPending = true;
        return;
    }
    m_activationTarget->raise();
    m_activationTarget->show();
    m_activationTarget->requestActivate();
}

void QtSingleApplication::onCommandReceived(const QString &message, QObject *socket)
{
    qWarning("%s", qUtf8Printable(message));
    if (message == QLatin1String("ActivateInstanceCmd"))
        raiseActivationTarget();
    else if (message == QLatin1String("CloseInstanceCmd"))
        closeForLaterCopy(socket);
}

void QtSingleApplication::closeForLaterCopy(QObject *socket)
{
    if (m_activationTarget && !m_activationTarget->close()) {
        // A missing property yields an invalid QVariant, whose toInt is 0, so the sender still
        // gets an answer: the refusal numbered 0.
        const QVariant named = m_activationTarget->property(CloseProtocol::windowProperty);
        if (!named.isValid())
            qWarning("The window has no property \"%s\"", CloseProtocol::windowProperty);
        const QString answer =
                CloseProtocol::refused(static_cast<CloseProtocol::Refusal>(named.toInt()));
        qWarning("Close request answered \"%s\"", qUtf8Printable(answer));
        QtLocalPeer::answer(socket, answer);
        raiseActivationTarget();
        return;
    }
    // Also reached without a window. The answer is written before quit tells the event loop to
    // end.
    QtLocalPeer::answer(socket, CloseProtocol::accepted());
    QCoreApplication::quit();
}

bool QtSingleApplication::event(QEvent *event)
{
    if (event->type() == QEvent::FileOpen) {
        emit fileOpenRequest(static_cast<QFileOpenEvent *>(event)->file());
        return true;
    }
    return QApplication::event(event);
}
