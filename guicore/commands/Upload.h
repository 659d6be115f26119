/*
 * Declares a command with a writable address and a read-only file type.
 */
#pragma once

#include "AbstractCommand.h"

namespace Commands {

class UploadPrivate;

// Uploads a controller firmware file (address is its path).
class Upload : public AbstractCommand
{
    Q_OBJECT
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(EnumTypes::FileType fileType READ fileType CONSTANT)

public:
    explicit Upload(QObject *parent = nullptr);

    QString address() const;
    void setAddress(const QString &address);
    // No setter goes with it: the type is set when the private part is created and holds for the
    // object's lifetime.
    EnumTypes::FileType fileType() const;

signals:
    void addressChanged(const QString &value);

private:
    Q_DECLARE_PRIVATE(Upload)
};

} // namespace Commands
