/*
 * Opens a shared library on demand and offers its exports as ordinary functions. Each lazy
 * function asks resolve for its symbol; resolve opens the library at the first request and
 * remembers every outcome in one state under a mutex. The path and the absent mark therefore count
 * only before that first request. The mutex covers the lookup, not the call into the library that
 * follows.
 */
#include "BridgeLibrary.h"

#include "Log.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <mutex>

namespace Nolva::Quintor {

namespace {

// The values index exportNames, looked and symbols, so ExportCount must stay last.
enum Export {
    ExportGetBridgeVersion,
    ExportSelectAdapter,
    ExportGetSingleInfo,
    ExportGetArrayInfo,
    ExportGetCondition,
    ExportSendCommand,
    ExportGetEvent,
    ExportCount
};

// Same order as Export: ExportGetCondition is 4 and finds "getCondition" at index 4.
constexpr std::array<const char *, ExportCount> exportNames = {
        "getBridgeVersion", "selectAdapter", "getSingleInfo", "getArrayInfo",
        "getCondition",     "sendCommand",   "getEvent"};

struct LoaderState
{
    std::mutex mutex;
    std::string path;
    // Also true after a failed open or setAbsent, so a null handle with tried set means there is
    // no library for this run.
    bool tried = false;
    void *handle = nullptr;
    // Tells an export not yet looked up from one found missing, as both have a null symbol.
    std::array<bool, ExportCount> looked{};
    std::array<void *, ExportCount> symbols{};
};

LoaderState &loader()
{
    static LoaderState state;
    return state;
}

std::string executableFolder()
{
    std::array<char, 4096> buffer{};
    // readlink adds no terminating zero, so the text is built from the returned length. A failure
    // gives -1 and ends in an empty folder.
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0)
        return {};
    const std::string executable(buffer.data(), static_cast<std::size_t>(length));
    const auto slash = executable.rfind('/');
    return slash == std::string::npos ? std::string() : executable.substr(0, slash);
}

// Empty when the executable's folder is unknown: never a relative or bare name.
std::string defaultPath()
{
    const std::string folder = executableFolder();
    return folder.empty() ? std::string() : folder + "/libzrbridge.so";
}

void openLibrary(LoaderState &state)
{
    if (state.path.empty())
        state.path = defaultPath();
    if (state.path.empty()) {
        logError() << "Bridge library can't be loaded: the program's folder is unknown";
        return;
    }
    // RTLD_NOW makes unresolved references fail here and not in the middle of a later call;
    // RTLD_LOCAL keeps the library's symbols out of the lookup for libraries loaded later.
    state.handle = ::dlopen(state.path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!state.handle) {
        const char *message = ::dlerror();
        logError() << "Bridge library can't be loaded: " << state.path << ": "
                   << (message ? message : "unknown error");
    }
}

void *resolve(Export which)
{
    LoaderState &state = loader();
    std::lock_guard<std::mutex> lock(state.mutex);
    // Returns a stored null as well, so a missing export is logged once and not at every call.
    if (state.looked[which])
        return state.symbols[which];
    if (!state.tried) {
        state.tried = true;
        openLibrary(state);
    }
    state.looked[which] = true;
    // Without a handle the symbol stays null and nothing more is logged. The bare dlerror call
    // drops any older message, so that the one read after dlsym belongs to this lookup.
    if (state.handle) {
        ::dlerror();
        state.symbols[which] = ::dlsym(state.handle, exportNames[which]);
        if (!state.symbols[which]) {
            const char *message = ::dlerror();
            logError() << "Bridge library export " << exportNames[which]
                       << " not found: " << state.path << ": "
                       << (message ? message : "null symbol");
        }
    }
    return state.symbols[which];
}

template <typename Function>
Function exported(Export which)
{
    // The compiler can't check that Function fits the export; each caller must pair the two
    // correctly.
    return reinterpret_cast<Function>(resolve(which));
}

const char *lazyGetBridgeVersion()
{
    const auto function = exported<GetBridgeVersionFn>(ExportGetBridgeVersion);
    return function ? function() : nullptr;
}

void lazySelectAdapter(const char *adapterId)
{
    if (const auto function = exported<SelectAdapterFn>(ExportSelectAdapter))
        function(adapterId);
}

unsigned char lazyGetSingleInfo(const char *name, const char *key, const char **answer)
{
    const auto function = exported<GetSingleInfoFn>(ExportGetSingleInfo);
    // Without the export the answer pointer isn't written, so the caller must set it beforehand.
    return function ? function(name, key, answer) : 0;
}

void lazyGetArrayInfo(const char *name, const char **answer)
{
    if (const auto function = exported<GetArrayInfoFn>(ExportGetArrayInfo))
        function(name, answer);
}

void lazyGetCondition(const char *request, const char **answer)
{
    if (const auto function = exported<GetConditionFn>(ExportGetCondition))
        function(request, answer);
}

unsigned char lazySendCommand(const char *request)
{
    const auto function = exported<SendCommandFn>(ExportSendCommand);
    return function ? function(request) : 1;
}

void lazyGetEvent(const char **answer)
{
    if (const auto function = exported<GetEventFn>(ExportGetEvent))
        function(answer);
}

} // namespace

const BridgeApi &BridgeLibrary::api()
{
    // Filled by position, so the order must follow BridgeApi's fields. lazyGetArrayInfo and
    // lazyGetCondition have the same signature, so swapping them would still compile.
    static const BridgeApi lazyApi{lazyGetBridgeVersion, lazySelectAdapter, lazyGetSingleInfo,
                                   lazyGetArrayInfo,     lazyGetCondition,  lazySendCommand,
                                   lazyGetEvent};
    return lazyApi;
}

void BridgeLibrary::setPath(const std::string &path)
{
    LoaderState &state = loader();
    std::lock_guard<std::mutex> lock(state.mutex);
    // An empty path leaves the default in force, because openLibrary fills in an empty one.
    if (!state.tried)
        state.path = path;
}

void BridgeLibrary::setAbsent()
{
    LoaderState &state = loader();
    std::lock_guard<std::mutex> lock(state.mutex);
    // With tried set and no handle, resolve skips both the open and the lookup and hands out null
    // for each export.
    state.tried = true;
}

} // namespace Nolva::Quintor
