#pragma once

#include "CommandInterface.h"

// Base of the conditions: questions the host asks before it acts. Driven like a command; after
// run the dispatcher empties the result text and writeAnswer fills it.
class ConditionInterface : public CommandInterface
{
public:
    using CommandInterface::CommandInterface;
    ~ConditionInterface() override;

    // Writes the answer document into `result`.
    virtual void writeAnswer(std::string &result) = 0;
};
