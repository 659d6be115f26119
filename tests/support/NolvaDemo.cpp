// Loads libzrbridge.so from the folder of this program by absolute path and prints, indented,
// the bridge version, the adapter list and, per listed adapter, its disk and array lists and
// one event read. An answer pointer the bridge leaves untouched prints "(no answer)".

#include "zrbridge.h"

#include <tinyxml2.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Bridge
{
    GetBridgeVersionFn getBridgeVersion = nullptr;
    SelectAdapterFn selectAdapter = nullptr;
    GetArrayInfoFn getArrayInfo = nullptr;
    GetEventFn getEvent = nullptr;
};

std::string programFolder()
{
    std::vector<char> path(4096);
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0)
        return std::string();
    std::string program(path.data(), static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/') + 1);
}

template <typename Fn>
bool resolve(void *library, const char *name, Fn &function)
{
    function = reinterpret_cast<Fn>(dlsym(library, name));
    if (!function)
        std::fprintf(stderr, "nolva-demo: %s is not exported\n", name);
    return function != nullptr;
}

void printAnswer(int depth, const char *title, const char *answer)
{
    std::printf("%*s%s\n%*s%s\n", depth * 4, "", title, (depth + 1) * 4, "",
                answer ? answer : "(no answer)");
}

// The adapter ids of an "Adapters" answer, in document order.
std::vector<std::string> adapterIds(const char *answer)
{
    std::vector<std::string> ids;
    tinyxml2::XMLDocument document;
    if (!answer || document.Parse(answer) != tinyxml2::XML_SUCCESS)
        return ids;
    const tinyxml2::XMLElement *adapters = document.FirstChildElement("Adapters");
    if (!adapters)
        return ids;
    for (const tinyxml2::XMLElement *adapter = adapters->FirstChildElement("Adapter"); adapter;
         adapter = adapter->NextSiblingElement("Adapter")) {
        const tinyxml2::XMLElement *id = adapter->FirstChildElement("ID");
        if (id && id->GetText())
            ids.emplace_back(id->GetText());
    }
    return ids;
}

} // namespace

int main()
{
    // Without its own folder the program would hand dlopen a bare name, which searches the
    // library path: refuse instead.
    const std::string folder = programFolder();
    if (folder.empty()) {
        std::fprintf(stderr, "nolva-demo: cannot find the program's folder\n");
        return 1;
    }
    const std::string path = folder + "libzrbridge.so";
    void *library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "nolva-demo: cannot load %s: %s\n", path.c_str(), dlerror());
        return 1;
    }
    Bridge bridge;
    if (!resolve(library, "getBridgeVersion", bridge.getBridgeVersion) ||
        !resolve(library, "selectAdapter", bridge.selectAdapter) ||
        !resolve(library, "getArrayInfo", bridge.getArrayInfo) ||
        !resolve(library, "getEvent", bridge.getEvent)) {
        dlclose(library);
        return 1;
    }

    printAnswer(0, "getBridgeVersion", bridge.getBridgeVersion());

    // Answers point into the bridge's result text, valid until the next call: copy at once.
    const char *answer = nullptr;
    bridge.getArrayInfo("Adapter", &answer);
    printAnswer(0, "getArrayInfo Adapter", answer);
    const std::vector<std::string> ids = adapterIds(answer);

    for (const std::string &id : ids) {
        bridge.selectAdapter(id.c_str());
        std::printf("selectAdapter %s\n", id.c_str());
        for (const char *info : {"PD", "PackageVD"}) {
            answer = nullptr;
            bridge.getArrayInfo(info, &answer);
            printAnswer(1, (std::string("getArrayInfo ") + info).c_str(), answer);
        }
        answer = nullptr;
        bridge.getEvent(&answer);
        printAnswer(1, "getEvent", answer);
    }

    dlclose(library);
    return 0;
}
