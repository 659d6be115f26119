#pragma once

#include "AdapterBridgeDataPrivate.h"

namespace Models {

// The adapter record's private plus the duplicate-name number; nothing is added to the stored
// form.
class AdapterItemPrivate : public AdapterBridgeDataPrivate
{
public:
    int subDeviceCurrentNamePostfix = 1;
};

} // namespace Models
