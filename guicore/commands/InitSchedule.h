#pragma once

#include "AbstractCommand.h"

namespace Commands {

class InitSchedulePrivate;

// Names the schedule store; the bridge library accepts it and reads nothing.
class InitSchedule : public AbstractCommand
{
    Q_OBJECT
    Q_PROPERTY(QString dbPath READ dbPath WRITE setDbPath NOTIFY dbPathChanged)

public:
    explicit InitSchedule(QObject *parent = nullptr);

    QString dbPath() const;
    void setDbPath(const QString &dbPath);

signals:
    void dbPathChanged(const QString &value);

private:
    Q_DECLARE_PRIVATE(InitSchedule)
};

} // namespace Commands
