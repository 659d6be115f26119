#pragma once

#include "BridgeApi.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The bridge library's exports over scripted answers, for the controller binding's tests. One
// process-wide script (the exports are plain functions). Like the library, every call replaces
// the one result text, and a call without an answer leaves the caller's pointer untouched.
struct FakeBridgeScript
{
    struct Single
    {
        unsigned char ok = 1;
        std::optional<std::string> answer;
    };

    std::optional<std::string> adapterList;
    // getSingleInfo answers by "<type>|<key>".
    std::map<std::string, Single> singles;
    // getCondition answers by the selected adapter text.
    std::map<std::string, std::string> conditions;
    std::optional<std::string> events;
    unsigned char commandCode = 0;

    // Every call: "selectAdapter(1)", "getArrayInfo(Adapter)", "getSingleInfo(Adapter,0)",
    // "getCondition(<...>)", "sendCommand(<...>)", "getEvent", "getBridgeVersion".
    std::vector<std::string> calls;
    std::string selected;

    // Resets the script and answers the fake exports.
    static FakeBridgeScript &reset();
    static Nolva::Quintor::BridgeApi api();
};
