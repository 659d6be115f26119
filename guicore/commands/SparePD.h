/*
 * Declares a command whose only property is the disk to turn into a spare.
 */
#pragma once

#include "AbstractCommand.h"

namespace Commands {

class SparePDPrivate;

// Makes a disk a global spare.
class SparePD : public AbstractCommand
{
    Q_OBJECT
    Q_PROPERTY(int diskID READ diskID WRITE setDiskID NOTIFY diskIDChanged)

public:
    explicit SparePD(QObject *parent = nullptr);

    int diskID() const;
    void setDiskID(int diskID);

signals:
    // Fires after the new ID is stored, and not for a repeated one.
    void diskIDChanged(int value);

private:
    Q_DECLARE_PRIVATE(SparePD)
};

} // namespace Commands
