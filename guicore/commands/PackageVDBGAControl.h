/*
 * Declares a command that pairs a background task control with an array ID, both exposed as
 * properties and both open to being set at construction.
 */
#pragma once

#include "AbstractCommand.h"

namespace Commands {

class PackageVDBGAControlPrivate;

// Restarts, pauses, resumes or aborts the background task of an array.
class PackageVDBGAControl : public AbstractCommand
{
    Q_OBJECT
    Q_PROPERTY(EnumTypes::BGAControlType bgaControl READ bgaControl WRITE setBgaControl NOTIFY
                       bgaControlChanged)
    Q_PROPERTY(int packageVDID READ packageVDID WRITE setPackageVDID NOTIFY packageVDIDChanged)

public:
    explicit PackageVDBGAControl(QObject *parent = nullptr);
    // Without a parent the caller owns the object. The id argument becomes packageVDID.
    PackageVDBGAControl(EnumTypes::BGAControlType bgaControl, int id, QObject *parent = nullptr);

    EnumTypes::BGAControlType bgaControl() const;
    void setBgaControl(EnumTypes::BGAControlType bgaControl);
    int packageVDID() const;
    void setPackageVDID(int packageVDID);

signals:
    // Both signals pass the new value and stay silent when a setter is given the value already
    // held.
    void bgaControlChanged(EnumTypes::BGAControlType value);
    void packageVDIDChanged(int value);

private:
    Q_DECLARE_PRIVATE(PackageVDBGAControl)
};

} // namespace Commands
