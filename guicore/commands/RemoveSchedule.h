/*
 * Declares a command with one property, the index of the schedule to remove.
 */
#pragma once

#include "AbstractCommand.h"

namespace Commands {

class RemoveSchedulePrivate;

// Removes the schedule of that index.
class RemoveSchedule : public AbstractCommand
{
    Q_OBJECT
    Q_PROPERTY(int Index READ Index WRITE setIndex NOTIFY indexChanged)

public:
    explicit RemoveSchedule(QObject *parent = nullptr);

    // The property is spelled Index with a capital, and bindings must use that spelling.
    int Index() const;
    void setIndex(int value);

signals:
    void indexChanged(int value);

private:
    Q_DECLARE_PRIVATE(RemoveSchedule)
};

} // namespace Commands
