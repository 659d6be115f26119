#pragma once

#include "AbstractCondition.h"
#include "EnumTypes.h"

#include <QString>

namespace Conditions {

class GetFlashFileInfoPrivate;

// Asks the identity of a firmware file (address is its path, "xxxxxx" until set): the result
// code for the file, its type, the device id it is for and its version.
class GetFlashFileInfo : public AbstractCondition
{
    Q_OBJECT
    Q_PROPERTY(QString address READ address WRITE setAddress)
    Q_PROPERTY(EnumTypes::ErrorType ret READ ret NOTIFY retChanged)
    Q_PROPERTY(EnumTypes::FileType type READ type NOTIFY typeChanged)
    Q_PROPERTY(int deviceID READ deviceID NOTIFY deviceIDChanged)
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)

public:
    explicit GetFlashFileInfo(QObject *parent = nullptr);

    QString address() const;
    // Stores the path without comparison or signal.
    void setAddress(const QString &address);
    EnumTypes::ErrorType ret() const;
    EnumTypes::FileType type() const;
    int deviceID() const;
    QString version() const;

signals:
    void retChanged(EnumTypes::ErrorType value);
    void typeChanged(EnumTypes::FileType value);
    void deviceIDChanged(int value);
    void versionChanged(const QString &value);

private:
    Q_DECLARE_PRIVATE(GetFlashFileInfo)
};

} // namespace Conditions
