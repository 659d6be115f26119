/*
 * Starts the simulated tool on standard input and output, with the state file and an optional
 * script named by environment variables; a bad script or no state file ends it with status 2
 * before any dialogue.
 */
#include "SimDiskPart.h"
#include "SimDiskStateFile.h"

#include <cstdlib>
#include <iostream>

int main()
{
    const char *state = std::getenv(Nolva::Sim::kSimDiskStateVariable);
    const char *scriptPath = std::getenv("NOLVA_SIM_DISKPART_SCRIPT");
    Nolva::Sim::SimDiskPartScript script;
    std::string error;
    // An empty variable counts as unset, and the script then keeps its defaults.
    if (scriptPath && *scriptPath &&
        !Nolva::Sim::loadSimDiskPartScript(scriptPath, script, error)) {
        std::cerr << "nolva-diskpart-sim: " << error << std::endl;
        return 2;
    }
    if (!state || !*state) {
        std::cerr << "nolva-diskpart-sim: " << Nolva::Sim::kSimDiskStateVariable << " is not set"
                  << std::endl;
        return 2;
    }
    return Nolva::Sim::runSimDiskPart(std::cin, std::cout, state, script);
}
