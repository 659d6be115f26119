#pragma once

#include <QObject>
#include <QString>

// The QML singleton "LogUI". QML writes a line by calling a signal, e.g.
// LogUI.info("Main: complete loading"); the text is logged as "[UI] " and the message at that
// level on a later turn of the event loop, never inside the QML call. GUI thread only.
class LogUI : public QObject
{
    Q_OBJECT

public:
    explicit LogUI(QObject *parent = nullptr);
    ~LogUI() override;

signals:
    void trace(const QString &msg);
    void debug(const QString &msg);
    void info(const QString &msg);
    void warn(const QString &msg);
    void error(const QString &msg);

private slots:
    void doTrace(const QString &msg);
    void doDebug(const QString &msg);
    void doInfo(const QString &msg);
    void doWarn(const QString &msg);
    void doError(const QString &msg);

private:
    QMetaObject::Connection m_connections[5];
};
