/*
 * Carries log lines from QML to the program's log by connecting each signal of the object to its
 * own slot for that level.
 */
#include "LogUI.h"

#include "Log.h"

namespace {

const char uiPrefix[] = "[UI] ";

} // namespace

// Queued delivery copies the text, so the caller's string need not outlive the call. Lines of
// different levels keep their order, since all are posted to this one object.
LogUI::LogUI(QObject *parent)
    : QObject(parent)
    , m_connections{connect(this, &LogUI::trace, this, &LogUI::doTrace, Qt::QueuedConnection),
                    connect(this, &LogUI::debug, this, &LogUI::doDebug, Qt::QueuedConnection),
                    connect(this, &LogUI::info, this, &LogUI::doInfo, Qt::QueuedConnection),
                    connect(this, &LogUI::warn, this, &LogUI::doWarn, Qt::QueuedConnection),
                    connect(this, &LogUI::error, this, &LogUI::doError, Qt::QueuedConnection)}
{}

LogUI::~LogUI()
{
    // The handles kept by the constructor are released one by one.
    for (const QMetaObject::Connection &connection : m_connections)
        disconnect(connection);
}

void LogUI::doTrace(const QString &msg)
{
    logTrace() << uiPrefix << msg;
}

void LogUI::doDebug(const QString &msg)
{
    logDebug() << uiPrefix << msg;
}

void LogUI::doInfo(const QString &msg)
{
    logInfo() << uiPrefix << msg;
}

void LogUI::doWarn(const QString &msg)
{
    logWarning() << uiPrefix << msg;
}

void LogUI::doError(const QString &msg)
{
    logError() << uiPrefix << msg;
}
