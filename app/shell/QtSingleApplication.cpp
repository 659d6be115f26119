#include "QtSingleApplication.h"

#include "QtLocalPeer.h"

#include <QFileOpenEvent>
#include <QWindow>

const QString QtSingleApplication::closeAccepted = QStringLiteral("Closing");
const QString QtSingleApplication::closeRefusedPrefix = QStringLiteral("Refused ");

QtSingleApplication::QtSingleApplication(const QString &appId, int &argc, char **argv)
    : QApplication(argc, argv)
    , m_appId(appId)
    , m_peer(new QtLocalPeer(this, appId))
{
    connect(m_peer, &QtLocalPeer::messageReceived, this, &QtSingleApplication::messageReceived);
    connect(m_peer, &QtLocalPeer::messageReceived, this, &QtSingleApplication::onCommandReceived);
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
        const QString refusal = m_activationTarget->property("closeRefusal").toString();
        qWarning("Close refused: %s", qUtf8Printable(refusal));
        QtLocalPeer::answer(socket, closeRefusedPrefix + refusal);
        raiseActivationTarget();
        return;
    }
    QtLocalPeer::answer(socket, closeAccepted);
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
