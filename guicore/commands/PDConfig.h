/*
 * Declares a command with two properties, a disk ID and its cache setting, kept in a private
 * class.
 */
#pragma once

#include "AbstractCommand.h"

namespace Commands {

class PDConfigPrivate;

// Sets the cache of a disk.
class PDConfig : public AbstractCommand
{
    Q_OBJECT
    Q_PROPERTY(int pdID READ pdID WRITE setPdID NOTIFY idChanged)
    Q_PROPERTY(EnumTypes::PDCacheType pdCache READ pdCache WRITE setPdCache NOTIFY pdCacheChanged)

public:
    explicit PDConfig(QObject *parent = nullptr);

    int pdID() const;
    void setPdID(int pdID);
    EnumTypes::PDCacheType pdCache() const;
    void setPdCache(EnumTypes::PDCacheType pdCache);

signals:
    // This is the NOTIFY signal of pdID; renaming it means changing the Q_PROPERTY line and the
    // emit in setPdID too.
    void idChanged(int value);
    void pdCacheChanged(EnumTypes::PDCacheType value);

private:
    Q_DECLARE_PRIVATE(PDConfig)
};

} // namespace Commands
