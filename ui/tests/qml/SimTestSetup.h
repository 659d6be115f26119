#pragma once

#include <QString>

// The runner's mode on the simulated devices, chosen by NOLVA_QML_TEST_DEVICES=sim: the program's
// own back ends (the start-up routines' installSelectedBackends() and the hub's full factory
// list) over the scenario that NOLVA_QML_TEST_SCENARIO (else NOLVA_SIM_SCENARIO) names, with
// libzrbridge.so loaded from a private copy, so parallel tests never share its db.xml. The fake
// back end is then not installed, and "NolvaSim" (module "NolvaTest" 1.0) stands for "TestBackend".
namespace SimTestSetup {

// True when the environment asks for the simulated devices.
bool requested();

// Before the application object: copies libzrbridge.so into a new private folder (below
// XDG_DATA_HOME, else the temporary folder) and names that copy to the bridge's loader; selects
// the simulated platform and the hub's full family list. False, with error set, when the copy
// cannot be made.
bool prepare(QString &error);

// Registers the "NolvaSim" singleton.
void registerTypes();

} // namespace SimTestSetup
