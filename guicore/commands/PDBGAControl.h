/*
 * Declares a command with a control and a disk ID as properties, which can be set one by one or
 * together at construction.
 */
#pragma once

#include "AbstractCommand.h"

namespace Commands {

class PDBGAControlPrivate;

// Restarts, pauses, resumes or aborts the background task of a disk.
class PDBGAControl : public AbstractCommand
{
    Q_OBJECT
    Q_PROPERTY(EnumTypes::BGAControlType bgaControl READ bgaControl WRITE setBgaControl NOTIFY
                       bgaControlChanged)
    Q_PROPERTY(int pdID READ pdID WRITE setPdID NOTIFY pdIDChanged)

public:
    explicit PDBGAControl(QObject *parent = nullptr);
    // The id argument becomes pdID. Neither value is checked here; an unusable one shows up in
    // isValid.
    PDBGAControl(EnumTypes::BGAControlType bgaControl, int id, QObject *parent = nullptr);

    EnumTypes::BGAControlType bgaControl() const;
    void setBgaControl(EnumTypes::BGAControlType bgaControl);
    int pdID() const;
    void setPdID(int pdID);

signals:
    // Carries the value just stored; setting the same control again does not emit it.
    void bgaControlChanged(EnumTypes::BGAControlType value);
    void pdIDChanged(int value);

private:
    Q_DECLARE_PRIVATE(PDBGAControl)
};

} // namespace Commands
