#pragma once

#include "InstancePrompter.h"

#include <QString>

// The prompter of the program: modal message boxes without a parent window.
class MessageBoxPrompter : public InstancePrompter
{
public:
    bool askToCloseRunningInstance() override;
    void warnCloseFailed() override;
    void tellCloseRefused(CloseProtocol::Refusal reason) override;

    // What tellCloseRefused shows for the reason, translated: for NoReason, what warnCloseFailed
    // says.
    static QString closeRefusedText(CloseProtocol::Refusal reason);
};
