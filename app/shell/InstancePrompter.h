#pragma once

#include "CloseProtocol.h"

// What a later copy of the program asks and tells its user when another copy runs: message
// boxes in the program, scripted answers in tests. Called on the GUI thread, with the
// application object constructed.
class InstancePrompter
{
public:
    virtual ~InstancePrompter() = default;

    // "already open ... close the current session?": true for Yes; No or a closed box is false.
    virtual bool askToCloseRunningInstance() = 0;
    // The running copy could not be told to close, or did not end in time after it agreed to.
    virtual void warnCloseFailed() = 0;

    // Why the running copy refused to close, as its window's close names it (NoReason says no
    // more than that the close was refused). This copy then leaves.
    virtual void tellCloseRefused(CloseProtocol::Refusal reason) = 0;
};
