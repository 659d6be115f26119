/*
 * Declares the consistency check command, with the array and the check type as properties that
 * report their changes. The values live in a private class defined beside the methods.
 */
#pragma once

#include "AbstractCommand.h"

namespace Commands {

class CheckPackageVDPrivate;

// Starts a consistency check of an array.
class CheckPackageVD : public AbstractCommand
{
    Q_OBJECT
    Q_PROPERTY(EnumTypes::CheckType checkType READ checkType WRITE setCheckType NOTIFY
                       checkTypeChanged)
    Q_PROPERTY(int packageVDID READ packageVDID WRITE setPackageVDID NOTIFY idChanged)

public:
    explicit CheckPackageVD(QObject *parent = nullptr);

    EnumTypes::CheckType checkType() const;
    void setCheckType(EnumTypes::CheckType checkType);
    // Goes out as the request's ID, and its change signal is idChanged.
    int packageVDID() const;
    void setPackageVDID(int packageVDID);

signals:
    void checkTypeChanged(EnumTypes::CheckType value);
    void idChanged(int value);

private:
    Q_DECLARE_PRIVATE(CheckPackageVD)
};

} // namespace Commands
