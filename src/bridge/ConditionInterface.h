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
    // Whether it addresses the adapter its request names, as the command it predicts does
    // (CommandKind::Target::Named), rather than the selected one: the dispatcher then checks no
    // selection, and the condition checks what that command's dispatch would.
    virtual bool addressesNamed() const { return false; }
};
