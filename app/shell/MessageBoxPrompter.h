#pragma once

#include "InstancePrompter.h"

#include <QString>

// The prompter of the program: modal message boxes without a parent window.
class MessageBoxPrompter : public InstancePrompter
{
public:
    bool askToCloseRunningInstance() override;
    void warnCloseFailed() override;
    void tellCloseRefused(const QString &reason) override;

    // What tellCloseRefused shows for the reason, translated.
    static QString closeRefusedText(const QString &reason);
};
