#pragma once

#include "AbstractCommand.h"

namespace Commands {

class MediaPatrolPDPrivate;

// Starts a media patrol of a disk.
class MediaPatrolPD : public AbstractCommand
{
    Q_OBJECT
    Q_PROPERTY(int pdID READ pdID WRITE setPdID NOTIFY idChanged)

public:
    explicit MediaPatrolPD(QObject *parent = nullptr);

    int pdID() const;
    void setPdID(int pdID);

signals:
    void idChanged(int value);

private:
    Q_DECLARE_PRIVATE(MediaPatrolPD)
};

} // namespace Commands
