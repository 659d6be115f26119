#pragma once

// The two questions a later copy of the program asks its user when another copy runs: message
// boxes in the program, scripted answers in tests. Called on the GUI thread, with the
// application object constructed.
class InstancePrompter
{
public:
    virtual ~InstancePrompter() = default;

    // "already open ... close the current session?": true for Yes; No or a closed box is false.
    virtual bool askToCloseRunningInstance() = 0;
    // The running copy could not be told to close; this copy goes on.
    virtual void warnCloseFailed() = 0;
};
