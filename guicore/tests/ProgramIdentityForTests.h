#pragma once

// For test programs that run without the program's start-up routines: gives the running
// application object the program's identity, then prepares the settings location as the
// program does (the result of that step, as in the program, is returned and may be ignored).
// Call it after the application object exists.
bool useProgramIdentityAndSettings();
