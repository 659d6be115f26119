/*
 * Declares the command that deletes an array, named by a single number whose changes are reported
 * through idChanged.
 */
#pragma once

#include "AbstractCommand.h"

namespace Commands {

class DeletePackageVDPrivate;

// Deletes an array.
class DeletePackageVD : public AbstractCommand
{
    Q_OBJECT
    Q_PROPERTY(int packageVDID READ packageVDID WRITE setPackageVDID NOTIFY idChanged)

public:
    explicit DeletePackageVD(QObject *parent = nullptr);

    // Reads -1 until an array is set.
    int packageVDID() const;
    void setPackageVDID(int packageVDID);

signals:
    void idChanged(int value);

private:
    Q_DECLARE_PRIVATE(DeletePackageVD)
};

} // namespace Commands
