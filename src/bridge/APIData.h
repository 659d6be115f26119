#pragma once

#include "BridgeLog.h"

#include <cstdint>

// Base of the controller data wrappers. A wrapper owns the memory a controller read fills,
// remembers the adapter it reads, and offers one way to walk all records of a kind
//
//     wrapper.requestAll(adapter);
//     while (!wrapper.isEnd()) {
//         bool found;
//         const auto *record = wrapper.find(wrapper.currentKey(), found);
//         ...
//         wrapper.moveToNext();
//     }
//
// and to look records up by key (requestOne, then find). Wrappers are local objects of one
// export call, used on that call's thread only; they are destroyed as their own type, never
// through this base.
template <typename T>
class APIData
{
public:
    APIData(const APIData &) = delete;
    APIData &operator=(const APIData &) = delete;

    // Returns the record slot; `found` tells whether it now holds the record with `key`. On a
    // miss the slot keeps its previous content. The slot stays valid and unchanged until the
    // next find or reset.
    virtual T *find(uint16_t key, bool &found) = 0;
    virtual void reset() = 0;
    virtual uint16_t currentKey() = 0;
    virtual void moveToNext() = 0;
    virtual bool isEnd() = 0;
    // Prepares a walk over every record of the adapter.
    virtual void requestAll(uint8_t adapterId) = 0;
    // Prepares lookups on the adapter, without a controller call.
    virtual void requestOne(uint8_t adapterId) = 0;

protected:
    APIData() = default;
    ~APIData() = default;

    BridgeLog::Holder m_log;
};
