/*
 * Declares a command with an array ID and the list of disks for its rebuild, both as properties.
 */
#pragma once

#include "AbstractCommand.h"

#include <QList>

namespace Commands {

class RebuildPackageVDPrivate;

// Rebuilds an array onto the given disks.
class RebuildPackageVD : public AbstractCommand
{
    Q_OBJECT
    Q_PROPERTY(int packageVDID READ packageVDID WRITE setPackageVDID NOTIFY idChanged)
    Q_PROPERTY(QList<int> disks READ disks WRITE setDisks NOTIFY disksChanged)

public:
    explicit RebuildPackageVD(QObject *parent = nullptr);

    int packageVDID() const;
    void setPackageVDID(int packageVDID);
    // Returns a copy, so editing the result does not change the command; pass the edited list to
    // setDisks.
    QList<int> disks() const;
    void setDisks(const QList<int> &disks);

signals:
    void idChanged(int value);
    void disksChanged(const QList<int> &value);

private:
    Q_DECLARE_PRIVATE(RebuildPackageVD)
};

} // namespace Commands
