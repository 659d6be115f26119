#pragma once

#include "APISingleData.h"

// Base of the readers of one OEM data type (_Adapter_OEM_Data) per adapter.
class APIOEMData : public APISingleData<OemDataRecord>
{
protected:
    APIOEMData() = default;
    ~APIOEMData() = default;

    // Clears the record, writes the OEM header with the type and reads the adapter's data;
    // returns the controller's status.
    uint8_t readOemData(uint8_t adapterId, uint8_t type);
};
