#pragma once

#include "AbstractBridgeDataPrivate.h"
#include "EnumTypes.h"

namespace Models {

// A task read from an array or disk row's element; no stored form.
class BackgroundTaskItemPrivate : public AbstractBridgeDataPrivate
{
public:
    bool parseXml(const QString &xml) override;

    bool vdTaskType = false;
    EnumTypes::VDBGAType vdBGAType = EnumTypes::VDBGA_Undefined;
    QString name;
    bool pdTaskType = false;
    EnumTypes::PDBGAType pdBGAType = EnumTypes::PDBGA_Undefined;
    int diskID = -1;
    int deviceID = -1;
    EnumTypes::BGAStatusType status = EnumTypes::BGAStatus_Undefined;
    int percentage = -1;
    bool supportBGAControl = false;
    bool supportBGAPercentage = false;
    bool taskFinished = false;
    bool deviceGone = false;
};

} // namespace Models
