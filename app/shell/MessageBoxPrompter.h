#pragma once

#include "InstancePrompter.h"

// The prompter of the program: modal message boxes without a parent window.
class MessageBoxPrompter : public InstancePrompter
{
public:
    bool askToCloseRunningInstance() override;
    void warnCloseFailed() override;
};
