/*
 * Declares a command that ties one disk to one array; SparePD is the variant that takes a disk
 * alone.
 */
#pragma once

#include "AbstractCommand.h"

namespace Commands {

class PackageVDDSparePrivate;

// Makes a disk the dedicated spare of an array.
class PackageVDDSpare : public AbstractCommand
{
    Q_OBJECT
    Q_PROPERTY(int diskID READ diskID WRITE setDiskID NOTIFY diskIDChanged)
    Q_PROPERTY(int packageVDID READ packageVDID WRITE setPackageVDID NOTIFY packageVDIDChanged)

public:
    explicit PackageVDDSpare(QObject *parent = nullptr);

    int diskID() const;
    void setDiskID(int diskID);
    int packageVDID() const;
    void setPackageVDID(int packageVDID);

signals:
    // The two signals are independent, so a slot run after the first setter may still see the
    // other ID at -1.
    void diskIDChanged(int value);
    void packageVDIDChanged(int value);

private:
    Q_DECLARE_PRIVATE(PackageVDDSpare)
};

} // namespace Commands
