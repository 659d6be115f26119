/*
 * Declares the command that frees a spare disk, with the disk number as its one property.
 */
#pragma once

#include "AbstractCommand.h"

namespace Commands {

class FreePDPrivate;

// Frees a spare disk.
class FreePD : public AbstractCommand
{
    Q_OBJECT
    Q_PROPERTY(int diskID READ diskID WRITE setDiskID NOTIFY diskIDChanged)

public:
    explicit FreePD(QObject *parent = nullptr);

    // Reads -1 until a disk is set.
    int diskID() const;
    void setDiskID(int diskID);

signals:
    void diskIDChanged(int value);

private:
    Q_DECLARE_PRIVATE(FreePD)
};

} // namespace Commands
