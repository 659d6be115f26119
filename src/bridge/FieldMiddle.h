#pragma once

#include "Mid2XML.h"

// One field of a record: a single value or a list. Records own their fields and delete them
// through this base.
class FieldMiddle : public Mid2XML
{
public:
    ~FieldMiddle() override = default;
};
