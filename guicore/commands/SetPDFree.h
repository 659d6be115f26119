/*
 * Declares a command whose only property is the disk to set free.
 */
#pragma once

#include "AbstractCommand.h"

namespace Commands {

class SetPDFreePrivate;

// Sets a disk free.
class SetPDFree : public AbstractCommand
{
    Q_OBJECT
    Q_PROPERTY(int pdID READ pdID WRITE setPdID NOTIFY idChanged)

public:
    explicit SetPDFree(QObject *parent = nullptr);

    int pdID() const;
    void setPdID(int pdID);

signals:
    // Serves as the NOTIFY signal of pdID, despite the shorter name.
    void idChanged(int value);

private:
    Q_DECLARE_PRIVATE(SetPDFree)
};

} // namespace Commands
