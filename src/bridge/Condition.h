#pragma once

#include "ConditionInterface.h"

// A condition with a parameter record of type T, zero-filled at construction. The record
// belongs to the condition object and keeps what earlier requests left in it.
template <typename T>
class Condition : public ConditionInterface
{
protected:
    using ConditionInterface::ConditionInterface;

    T m_param{};
};
