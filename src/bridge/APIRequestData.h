#pragma once

#include "APIAdapterInfoData.h"
#include "APIData.h"
#include "ApiRecord.h"
#include "PageBuffer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

// A list the controller hands out page by page. The wrapper keeps one page (the 16-byte
// ZrApi::Page header and the records) and an index of the page's record keys in ascending
// order. A page request asks for at most 32 records, and never for more than fit into the
// adapter's maximum transfer size.
//
// The page buffer is sized for the records a request asks for (bounded by the maximum transfer
// size), grows when a later request asks for more and comes from the library's store of page
// buffers (PageBuffer), so a wrapper costs neither an allocation of the whole transfer size nor
// its zero-filling.
//
// A walk visits the records of each page in key order and asks for the next page as soon as
// the current one is used up, so n pages take n + 1 requests, the last one an empty page.
// It ends when a page reports no following key, and also when a page brings no record or a
// following key that is not above its own start key: every walk is bounded, whatever the
// controller answers. A page whose return field claims more records than it holds is cut to
// what it holds.
//
// Named wrappers supply the record type, the key's offset in the record and fetch(), the
// controller call that fills the page (through page(), then indexPage()).
template <typename T>
class APIRequestData : public APIData<T>
{
public:
    // Returns the slot holding the record with `key`: from the index when the current page
    // holds it, else by fetching a page that starts at `key` (a page of records after
    // requestAll, one record after requestOne), after which the cursor stands at that page's
    // first record. The record copied is the one carrying the key, wherever the page placed
    // it. The walk's saved next key is kept.
    T *find(uint16_t key, bool &found) override
    {
        const uint8_t *record = locate(key);
        found = record != nullptr;
        if (record)
            std::memcpy(m_slot.bytes, record, T::Size);
        return &m_slot;
    }

    // The T::Size bytes of the record with `key` where the page holds them, found as find()
    // finds the record (with the same controller calls) but not copied; nullptr when find()
    // would not find it. The bytes stay valid until the next find, peek, moveToNext, reset or
    // request of this wrapper.
    const uint8_t *peek(uint16_t key) { return locate(key); }

    // Empties the index and zero-fills the page. Only the bytes a request may have written
    // since the last reset are cleared (the header and the records a call returned, every
    // record asked for after a failed call): the rest of the page is still zero.
    void reset() override
    {
        m_indexSize = 0;
        m_page.clear();
    }

    uint16_t currentKey() override { return m_cursor < m_indexSize ? m_index[m_cursor].first : 0; }

    void moveToNext() override
    {
        if (!hasPage())
            return;
        if (m_cursor < m_indexSize)
            ++m_cursor;
        if (m_cursor < m_indexSize || m_walkOver)
            return;
        BridgeLog &log = *this->m_log;
        if (log.enabled(BridgeLog::ApiData)) {
            log.entry(BridgeLog::ApiData, "moveToNext");
            log.fragment("move to next %d", m_nextKey);
            log.endLine();
        }
        reset();
        resetHeader(m_nextKey);
        walkFetch();
    }

    bool isEnd() override
    {
        if (!hasPage())
            return true;
        return m_cursor >= m_indexSize && (pageNext() == ZrApi::Page::End || m_walkOver);
    }

    void requestAll(uint8_t adapterId) override
    {
        switchAdapter(adapterId);
        reset();
        m_requestType = ZrApi::Page::TypePage;
        m_requestCount = m_recordsPerPage;
        m_cursor = 0;
        m_walkOver = true;
        m_failed = false;
        if (!hasPage())
            return;
        resetHeader(0);
        walkFetch();
    }

    void requestOne(uint8_t adapterId) override
    {
        switchAdapter(adapterId);
        m_requestType = ZrApi::Page::TypeOne;
        m_requestCount = 1;
    }

    // Bytes of the page exchanged with the controller: the header and room for the records
    // of the largest request made since the wrapper was pointed at its adapter; 0 before the
    // first request and for an adapter that gets no page.
    uint32_t pageSize() const { return static_cast<uint32_t>(m_page.size()); }
    // Bytes of memory behind the page.
    std::size_t pageCapacity() const { return m_page.capacity(); }
    uint16_t recordsPerPage() const { return m_recordsPerPage; }
    // Whether a list call since the last request failed, or the adapter gets no page: what the
    // walk saw is then not the whole list.
    bool failed() const { return m_failed || !hasPage(); }

protected:
    explicit APIRequestData(std::size_t keyOffset)
        : m_keyOffset(keyOffset)
    {}
    ~APIRequestData() = default;

    // The controller call that fills the page, made only while a page exists; returns
    // whether the page's return field is not zero (also when the call failed, leaving the
    // index empty).
    virtual bool fetch() = 0;

    uint8_t adapterId() const { return m_adapterId; }
    uint8_t *page() { return m_page.data(); }
    uint16_t startKey() const { return m_startKey; }

    // Writes the page header for a request that starts at `key`, with the wrapper's request
    // type and count, first making the page large enough for the records asked for.
    void resetHeader(uint16_t key)
    {
        const std::size_t wanted = std::min(
                ZrApi::Page::HeaderSize + std::size_t(m_requestCount) * T::Size, m_pageLimit);
        if (m_page.size() < wanted)
            m_page.resize(wanted);
        m_startKey = key;
        m_page.noteWritten(ZrApi::Page::HeaderSize);
        uint8_t *header = m_page.data();
        std::memset(header, 0, ZrApi::Page::HeaderSize);
        ZrApi::put8(header, ZrApi::Page::Type, static_cast<uint8_t>(m_requestType));
        ZrApi::put16(header, ZrApi::Page::Key, key);
        ZrApi::put16(header, ZrApi::Page::Req, m_requestCount);
        ZrApi::put16(header, ZrApi::Page::Return, 0);
        ZrApi::put16(header, ZrApi::Page::Next, ZrApi::Page::End);

        BridgeLog &log = *this->m_log;
        if (log.enabled(BridgeLog::ApiData)) {
            log.entry(BridgeLog::ApiData, "resetHeader");
            log.fragment("key is %d", key);
            log.fragment("req is %d", m_requestCount);
            log.fragment("type is %d", m_requestType);
            log.endLine();
        }
    }

    // Logs a list call as "title(ret ..)(return ..)(next ..)".
    void logFetch(const char *title, uint8_t status)
    {
        BridgeLog &log = *this->m_log;
        if (!log.enabled(BridgeLog::ApiData))
            return;
        log.entry(BridgeLog::ApiData, title);
        log.fragment("ret %d", status);
        log.fragment("return %d", pageReturn());
        log.fragment("next %d", pageNext());
        log.endLine();
    }

    // Notes that a call which failed may have written any record asked for, for a fetch that
    // makes a second call into the same page.
    void noteFailedCall()
    {
        m_page.noteWritten(ZrApi::Page::HeaderSize + std::size_t(m_requestCount) * T::Size);
    }

    // After the list call: indexes the page's records when the call succeeded (a key that
    // repeats keeps its first position); returns whether the return field is not zero. No more
    // records are indexed than the request asked for and the page holds.
    bool indexPage(uint8_t status)
    {
        const std::size_t count = std::min<std::size_t>(
                {std::size_t(pageReturn()), std::size_t(m_requestCount), capacity()});
        // A call that succeeded wrote the records it returns; one that failed may have written
        // any of the records asked for.
        m_page.noteWritten(ZrApi::Page::HeaderSize +
                           (status == 0 ? count : std::size_t(m_requestCount)) * T::Size);
        m_failed = m_failed || status != 0;
        if (status == 0) {
            // Insertion in key order, the earlier position first among equal keys: pages
            // come in key order, so this is one pass in the usual case, and allocates nothing.
            const uint8_t *records = m_page.data() + ZrApi::Page::HeaderSize;
            std::size_t size = 0;
            for (std::size_t i = 0; i < count; ++i) {
                const uint16_t key = ZrApi::get16(records + i * T::Size, m_keyOffset);
                std::size_t at = size;
                while (at > 0 && m_index[at - 1].first > key)
                    --at;
                if (at > 0 && m_index[at - 1].first == key)
                    continue;
                std::move_backward(m_index.begin() + at, m_index.begin() + size,
                                   m_index.begin() + size + 1);
                m_index[at] = Entry(key, static_cast<uint16_t>(i));
                ++size;
            }
            m_indexSize = size;
        }
        return pageReturn() != 0;
    }

private:
    using Entry = std::pair<uint16_t, uint16_t>; // key, position in the page

    bool hasPage() const { return m_pageLimit != 0; }

    // Points the wrapper at an adapter and takes the page's bounds from the adapter's maximum
    // transfer size; nothing happens when it already reads that adapter (so adapter 255, the
    // initial id, never gets a page).
    void switchAdapter(uint8_t adapterId)
    {
        if (adapterId == m_adapterId)
            return;
        m_adapterId = adapterId;
        m_indexSize = 0;
        m_cursor = 0;
        m_page.release();

        APIAdapterInfoData info;
        info.requestOne(adapterId);
        bool found = false;
        const AdapterInfoRecord *record = info.find(adapterId, found);
        // An adapter whose information cannot be read gets pages of 2 records, bounded by
        // 2048 bytes.
        uint32_t transfer = 2048;
        m_recordsPerPage = 2;
        if (found) {
            transfer = uint32_t(ZrApi::get16(record->bytes, ZrApi::AdapterInfo::MaxTransferKiB)) *
                       1024;
            const uint32_t fit = transfer > ZrApi::Page::HeaderSize
                                         ? (transfer - ZrApi::Page::HeaderSize) / T::Size
                                         : 0;
            m_recordsPerPage =
                    static_cast<uint16_t>(std::min<uint32_t>(fit, ZrApi::Page::MaxRecords));
        }
        m_pageLimit = transfer;
    }

    // A fetch that moves the walk: the page's next key becomes the saved one, the cursor
    // stands at the first record, and the walk is over after this page when it brought no
    // record or does not advance.
    void walkFetch()
    {
        fetch();
        m_nextKey = pageNext();
        m_cursor = 0;
        m_walkOver = m_indexSize == 0 || (m_nextKey != ZrApi::Page::End && m_nextKey <= m_startKey);
    }

    bool lookUp(uint16_t key, std::size_t &position) const
    {
        const Entry *const end = m_index.data() + m_indexSize;
        const Entry *const it =
                std::lower_bound(m_index.data(), end, key,
                                 [](const Entry &entry, uint16_t k) { return entry.first < k; });
        if (it == end || it->first != key)
            return false;
        position = it->second;
        return true;
    }

    const uint8_t *recordAt(std::size_t position) const
    {
        return m_page.data() + ZrApi::Page::HeaderSize + position * T::Size;
    }

    // The bytes of the record with `key` in the page: the current one, else one fetched from
    // `key` on; nullptr when neither holds it.
    const uint8_t *locate(uint16_t key)
    {
        if (!hasPage())
            return nullptr;
        std::size_t position = 0;
        if (lookUp(key, position))
            return recordAt(position);
        reset();
        resetHeader(key);
        if (!fetch())
            return nullptr;
        m_cursor = 0;
        return lookUp(key, position) ? recordAt(position) : nullptr;
    }

    // Records the page has room for; never more than one request may ask for.
    std::size_t capacity() const
    {
        const std::size_t room = m_page.size() > ZrApi::Page::HeaderSize
                                         ? (m_page.size() - ZrApi::Page::HeaderSize) / T::Size
                                         : 0;
        return std::min<std::size_t>(room, ZrApi::Page::MaxRecords);
    }

    uint16_t pageReturn() const
    {
        return m_page.empty() ? 0 : ZrApi::get16(m_page.data(), ZrApi::Page::Return);
    }

    uint16_t pageNext() const
    {
        return m_page.empty() ? ZrApi::Page::End : ZrApi::get16(m_page.data(), ZrApi::Page::Next);
    }

    const std::size_t m_keyOffset;
    PageBuffer m_page;           // empty until the first request on an adapter with a page
    std::size_t m_pageLimit = 0; // largest page: the maximum transfer size; 0 for no page
    uint16_t m_recordsPerPage = 0;
    uint8_t m_adapterId = ZrApi::NoAdapter;
    std::size_t m_cursor = 0;
    uint16_t m_nextKey = ZrApi::Page::End;
    uint16_t m_startKey = 0;
    bool m_walkOver = true;
    bool m_failed = false;
    uint16_t m_requestType = ZrApi::Page::TypeOne;
    uint16_t m_requestCount = 1;
    std::array<Entry, ZrApi::Page::MaxRecords> m_index{}; // ascending keys
    std::size_t m_indexSize = 0;
    T m_slot{};
};
