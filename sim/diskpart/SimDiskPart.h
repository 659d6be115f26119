#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>

namespace Nolva::Sim {

// What the simulated tool does besides the plain dialogue (a JSON script, all keys optional):
// "lowerCasePrompt", "chunked" (every answer written in small flushed pieces), "noPartition"
// ("create partition primary" adds nothing), "volumeAfterAssigns" (the k-th "assign" mounts a
// volume, default 1; 0 never), "hangAtStep"/"crashAtStep" (on the N-th received line, counted
// from 1: stop answering / die by SIGKILL), "refuseSelect" ("select disk" is refused),
// "transcript" (a file that gets every received line), "volumeRoot" (folder of the volume
// folders; default "volumes" beside the state file).
struct SimDiskPartScript
{
    bool lowerCasePrompt = false;
    bool chunked = false;
    bool noPartition = false;
    int volumeAfterAssigns = 1;
    int hangAtStep = 0;
    int crashAtStep = 0;
    bool refuseSelect = false;
    std::string transcript;
    std::string volumeRoot;
};

// False with a reason for an unreadable file or a malformed document.
bool loadSimDiskPartScript(const std::string &path, SimDiskPartScript &out, std::string &error);

// Runs the dialogue until "exit" or the end of input. The disks live in stateFile. Returns the
// exit status.
int runSimDiskPart(std::istream &in, std::ostream &out, const std::string &stateFile,
                   const SimDiskPartScript &script);

} // namespace Nolva::Sim
