/*
 * Declares a command whose ID, type and value are Qt properties, with the storage hidden in a
 * private class that the .cpp file defines.
 */
#pragma once

#include "AbstractCommand.h"

namespace Commands {

// The forward declaration is enough because Q_DECLARE_PRIVATE only handles pointers to the class.
class OEMCommandPrivate;

// Sets an OEM item of the enclosure (buzzer, identify, low power).
class OEMCommand : public AbstractCommand
{
    Q_OBJECT
    Q_PROPERTY(int oemID READ oemID WRITE setOemID NOTIFY oemIDChanged)
    Q_PROPERTY(EnumTypes::OEMType oemType READ oemType WRITE setOemType NOTIFY oemTypeChanged)
    Q_PROPERTY(
            EnumTypes::OEMValueType oemValue READ oemValue WRITE setOemValue NOTIFY oemValueChanged)

public:
    explicit OEMCommand(QObject *parent = nullptr);

    int oemID() const;
    void setOemID(int oemID);
    EnumTypes::OEMType oemType() const;
    void setOemType(EnumTypes::OEMType oemType);
    EnumTypes::OEMValueType oemValue() const;
    void setOemValue(EnumTypes::OEMValueType oemValue);

signals:
    // Sent only when the setter gets a different value, and after it is stored, so a slot that
    // calls the getter sees the new one.
    void oemIDChanged(int value);
    void oemTypeChanged(EnumTypes::OEMType value);
    void oemValueChanged(EnumTypes::OEMValueType value);

private:
    Q_DECLARE_PRIVATE(OEMCommand)
};

} // namespace Commands
