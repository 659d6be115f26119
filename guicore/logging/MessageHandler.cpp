/*
 * Feeds Qt's messages into the program's log, with the message type choosing the level.
 */
#include "MessageHandler.h"

#include "Log.h"

#include <QString>

#include <cstdlib>

void qtMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // A named local keeps the bytes alive for the constData() pointers used below.
    const QByteArray text = message.toUtf8();
    switch (type) {
    case QtDebugMsg:
        logDebug() << text.constData();
        break;
    case QtInfoMsg:
        logInfo() << text.constData();
        break;
    case QtWarningMsg:
        logWarning() << text.constData();
        break;
    case QtCriticalMsg:
        logError() << text.constData();
        break;
    case QtFatalMsg:
        logError() << text.constData();
        logError() << "Fatal error occured!";
        std::abort();
    }
}
