#pragma once

#include "ProgramEntry.h"

class InstancePrompter;

// The program as it ships: the device layer built in the background while the window shows,
// the simulated controller's task clock running, the program's entry (log, application object,
// a later copy's dialogue, "qrc:/qml/main.qml") and, once the main document has loaded, the
// schedule checker. Returns the exit code of programMain.
//
// The program's main calls it with the message-box prompter; the program walks and the
// start-up probes call it with their own prompter and their hooks, so that they run the same
// start-up. watch runs after the program's own steps, before the event loop.
int runProgram(int &argc, char **argv, InstancePrompter &prompter,
               const BeforeEventLoop &watch = BeforeEventLoop(),
               const InstanceTiming &timing = InstanceTiming());
