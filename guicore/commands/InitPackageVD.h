/*
 * Declares the command that initialises an existing array, with the array number and the kind of
 * initialisation as independent properties.
 */
#pragma once

#include "AbstractCommand.h"

namespace Commands {

class InitPackageVDPrivate;

// Initialises an array.
class InitPackageVD : public AbstractCommand
{
    Q_OBJECT
    Q_PROPERTY(int packageVDID READ packageVDID WRITE setPackageVDID NOTIFY idChanged)
    Q_PROPERTY(EnumTypes::InitType initType READ initType WRITE setInitType NOTIFY initTypeChanged)

public:
    explicit InitPackageVD(QObject *parent = nullptr);

    int packageVDID() const;
    void setPackageVDID(int packageVDID);
    // Returned just as it was set, with no substitution like the one in CreatePackageVD for RAID
    // 0.
    EnumTypes::InitType initType() const;
    void setInitType(EnumTypes::InitType initType);

signals:
    void idChanged(int value);
    void initTypeChanged(EnumTypes::InitType value);

private:
    Q_DECLARE_PRIVATE(InitPackageVD)
};

} // namespace Commands
