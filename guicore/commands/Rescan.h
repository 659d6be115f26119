#pragma once

#include "AbstractCommand.h"

namespace Commands {

class RescanPrivate;

// Makes every back end look for adapters again. Always valid.
class Rescan : public AbstractCommand
{
    Q_OBJECT

public:
    explicit Rescan(QObject *parent = nullptr);

private:
    Q_DECLARE_PRIVATE(Rescan)
};

} // namespace Commands
