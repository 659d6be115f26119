#pragma once

#include "AbstractCondition.h"
#include "EnumTypes.h"

namespace Conditions {

class GetOEMStatusPrivate;

// Asks the value behind an OEM item of the enclosure; oemID holds it (-1 when the answer has
// none).
class GetOEMStatus : public AbstractCondition
{
    Q_OBJECT
    Q_PROPERTY(EnumTypes::OEMType oemType READ oemType WRITE setOemType NOTIFY oemTypeChanged)
    Q_PROPERTY(
            EnumTypes::OEMValueType oemValue READ oemValue WRITE setOemValue NOTIFY oemValueChanged)
    Q_PROPERTY(int oemID READ oemID NOTIFY oemIDChanged)

public:
    explicit GetOEMStatus(QObject *parent = nullptr);

    EnumTypes::OEMType oemType() const;
    void setOemType(EnumTypes::OEMType oemType);
    EnumTypes::OEMValueType oemValue() const;
    void setOemValue(EnumTypes::OEMValueType oemValue);
    int oemID() const;

signals:
    void oemTypeChanged();
    void oemValueChanged();
    void oemIDChanged();

private:
    Q_DECLARE_PRIVATE(GetOEMStatus)
};

} // namespace Conditions
