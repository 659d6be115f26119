/*
 * Sets the identity first, then returns what preparing the settings reports.
 */
#include "ProgramIdentityForTests.h"

#include "ProgramIdentity.h"
#include "SettingsManager.h"

bool useProgramIdentityAndSettings()
{
    setProgramIdentity();
    return SettingsManager::initialize();
}
