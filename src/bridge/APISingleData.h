#pragma once

#include "APIData.h"
#include "ApiRecord.h"

#include <cstring>

// A wrapper around a record that exists once per adapter or per key. Every find calls the
// controller. By default a walk visits the adapters: requestAll reads their number, and
// currentKey counts from 0 to that number - 1, so find(currentKey()) reads adapter after
// adapter. Wrappers that only look records up override fetch, moveToNext and isEnd.
template <typename T>
class APISingleData : public APIData<T>
{
public:
    void reset() override { std::memset(m_record.bytes, 0, T::Size); }
    uint16_t currentKey() override { return m_counter; }
    void moveToNext() override { ++m_counter; }
    bool isEnd() override { return m_counter >= m_total; }

    void requestAll(uint8_t adapterId) override
    {
        m_adapterId = adapterId;
        m_counter = 0;
        fetch();
    }

    void requestOne(uint8_t adapterId) override
    {
        m_adapterId = adapterId;
        m_counter = 0;
    }

    // Reads the number of adapters a walk visits.
    virtual bool fetch()
    {
        m_total = ZR_Adapter_GetCount();
        return true;
    }

protected:
    APISingleData() = default;
    ~APISingleData() = default;

    // Logs "title(key is <key>)(file ...)" under api_data, with the record as the dump.
    void logRecord(const char *title, uint16_t key)
    {
        BridgeLog &log = *this->m_log;
        if (!log.enabled(BridgeLog::ApiData))
            return;
        log.entry(BridgeLog::ApiData, title);
        log.fragment("key is %d", key);
        log.dump(m_record.bytes, T::Size);
        log.endLine();
    }

    T m_record{};
    uint8_t m_adapterId = ZrApi::NoAdapter;
    uint16_t m_counter = 0;
    uint8_t m_total = 0;
};
