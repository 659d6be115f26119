#pragma once

#include "CommandInterface.h"

// A command with a parameter record of type T, zero-filled at construction. The record
// belongs to the command object and keeps what earlier requests left in it.
template <typename T>
class Command : public CommandInterface
{
protected:
    using CommandInterface::CommandInterface;

    T m_param{};
};
