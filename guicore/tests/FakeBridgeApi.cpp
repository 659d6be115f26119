/*
 * Implements the bridge exports as plain functions that read their answers from one process-wide
 * script. Each export records its call; those that give scripted text copy it into one shared
 * buffer and hand out a pointer to that. A test calls reset, fills in the returned script and
 * passes the table from api to the code under test. Nothing is locked, so the calls must not
 * overlap between threads.
 */
#include "FakeBridgeApi.h"

namespace {

FakeBridgeScript script;
std::string result;

// Replaces the result text, as the library does on every call.
const char *answerWith(const std::string &text)
{
    // The text must not refer to the shared buffer itself, because this fill would destroy it
    // before the copy. Callers pass strings held by the script.
    result.assign(text.size(), '#');
    result = text;
    // The pointer is good only until the next export that clears or refills the buffer.
    return result.c_str();
}

const char *fakeGetBridgeVersion()
{
    script.calls.push_back("getBridgeVersion");
    return "9.8.7.6";
}

void fakeSelectAdapter(const char *adapterId)
{
    script.calls.push_back(std::string("selectAdapter(") + adapterId + ")");
    script.selected = adapterId;
}

unsigned char fakeGetSingleInfo(const char *name, const char *key, const char **answer)
{
    script.calls.push_back(std::string("getSingleInfo(") + name + "," + key + ")");
    // Cleared before the lookup, so an earlier answer ends here even when this call has none to
    // give.
    result.clear();
    const auto found = script.singles.find(std::string(name) + "|" + key);
    if (found == script.singles.end())
        return 0;
    // Success and text are independent: an entry may report ok without an answer, and the caller's
    // pointer then keeps its old value.
    if (found->second.answer)
        *answer = answerWith(*found->second.answer);
    return found->second.ok;
}

void fakeGetArrayInfo(const char *name, const char **answer)
{
    script.calls.push_back(std::string("getArrayInfo(") + name + ")");
    result.clear();
    if (std::string(name) == "Adapter" && script.adapterList)
        *answer = answerWith(*script.adapterList);
}

void fakeGetCondition(const char *request, const char **answer)
{
    script.calls.push_back(std::string("getCondition(") + request + ")");
    result.clear();
    // The answer depends on the selected adapter alone; the request is recorded but does not
    // influence it.
    const auto found = script.conditions.find(script.selected);
    if (found != script.conditions.end())
        *answer = answerWith(found->second);
}

unsigned char fakeSendCommand(const char *request)
{
    script.calls.push_back(std::string("sendCommand(") + request + ")");
    result.clear();
    return script.commandCode;
}

void fakeGetEvent(const char **answer)
{
    script.calls.push_back("getEvent");
    result.clear();
    if (script.events)
        *answer = answerWith(*script.events);
}

} // namespace

FakeBridgeScript &FakeBridgeScript::reset()
{
    // Assigns in place, so a reference from an earlier reset still refers to the live script and
    // now sees the defaults.
    script = FakeBridgeScript();
    return script;
}

Nolva::Quintor::BridgeApi FakeBridgeScript::api()
{
    // The entries are matched by position, so their order must follow the declaration of
    // BridgeApi.
    return {fakeGetBridgeVersion, fakeSelectAdapter, fakeGetSingleInfo, fakeGetArrayInfo,
            fakeGetCondition,     fakeSendCommand,   fakeGetEvent};
}
