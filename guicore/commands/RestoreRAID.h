#pragma once

#include "AbstractCommand.h"

namespace Commands {

class RestoreRAIDPrivate;

// Asks a native enclosure to restore its RAID set-up. Always valid.
class RestoreRAID : public AbstractCommand
{
    Q_OBJECT

public:
    explicit RestoreRAID(QObject *parent = nullptr);

private:
    Q_DECLARE_PRIVATE(RestoreRAID)
};

} // namespace Commands
