#pragma once

#include "AbstractCommand.h"

namespace Commands {

class CancelRAIDRequestPrivate;

// Cancels a pending RAID request of a native enclosure. Always valid.
class CancelRAIDRequest : public AbstractCommand
{
    Q_OBJECT

public:
    explicit CancelRAIDRequest(QObject *parent = nullptr);

private:
    Q_DECLARE_PRIVATE(CancelRAIDRequest)
};

} // namespace Commands
