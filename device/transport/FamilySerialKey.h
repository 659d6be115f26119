#pragma once

#include "SerialKeyBook.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Nolva {

// The keys of one device family's enclosures, kept by a Platform::SerialKeyBook (which states the
// policy) that knows each enclosure by its interface's device path, its serial as reported (its
// exact key, blanks at its ends and all) being the owner: an enclosure keeps its key while it
// stays attached, whoever joins or leaves beside it; one whose serial no other attached
// enclosure has gets its serial's key (blanks at the ends left out), one that differs from
// another only in such blanks its exact key, one that shares its exact serial (or reports none)
// a twin key; a twin key is given once in the family's run, and a serial's own key comes back
// only to a later enclosure of the family that reports that serial exactly as the first holder
// did, so a bare and a padded serial never pass a key to each other. Each
// interface that joins is an attachment of its own (attachmentOf), so that one who holds a key
// can tell the enclosure it chose from a later one that took the key back. Not thread-safe: the
// caller holds the lock that guards the family's list meanwhile.
class FamilySerialKeys
{
public:
    // Lists the interface at devicePath, which reports serial, after those attached (that
    // keep their keys), and answers its key. The caller lists an interface once until it leaves.
    std::string join(const std::wstring &devicePath, const std::wstring &serial)
    {
        const Platform::SerialForms forms = Platform::serialForms(serial);
        m_attached.push_back({{forms, forms.exact, tokenOf(devicePath)}, serial, ++m_joined});
        list();
        return m_attached.back().key;
    }

    // The attachment that the key names now: a number given to each interface as it joins, never
    // given again; none for a key that names no attached interface.
    std::optional<std::uint64_t> attachmentOf(const std::string &key) const
    {
        for (const Attached &attached : m_attached) {
            if (attached.key == key)
                return attached.attachment;
        }
        return std::nullopt;
    }

    // A selection chosen by `key` (null: none): `selected` becomes the key (empty for none) and
    // `bound` the attachment it names now (none while it names none, for leadOf to bind later).
    // Answers whether the key names an attached interface.
    bool select(const char *key, std::string &selected, std::optional<std::uint64_t> &bound) const
    {
        selected = key ? key : "";
        bound = key ? attachmentOf(selected) : std::nullopt;
        return bound.has_value();
    }

    // Where a selection of `key`, bound to the attachment `bound`, leads now. Reaches: the key
    // names the bound attachment, and it is the interface at `devicePath` (the one its family
    // keeps under the key; none for none). Elsewhere: the key names another attachment. A
    // selection chosen while its key named none is bound to the one it names now.
    enum class Lead { Nowhere, Reaches, Elsewhere };
    Lead leadOf(const std::string &key, std::optional<std::uint64_t> &bound,
                const std::optional<std::wstring> &devicePath) const
    {
        const std::optional<std::uint64_t> named = attachmentOf(key);
        if (!named)
            return Lead::Nowhere;
        if (!bound)
            bound = named;
        if (bound != named)
            return Lead::Elsewhere;
        return devicePath && attachmentAt(*devicePath) == bound ? Lead::Reaches : Lead::Nowhere;
    }

    // Lists those attached without the interface at devicePath.
    void leave(const std::wstring &devicePath)
    {
        const std::string token = tokenOf(devicePath);
        m_attached.erase(std::remove_if(m_attached.begin(), m_attached.end(),
                                        [&token](const Attached &attached) {
                                            return attached.entry.token == token;
                                        }),
                         m_attached.end());
        list();
    }

    // The serial that the interface at devicePath joined with; empty for one not attached.
    std::wstring serialOf(const std::wstring &devicePath) const
    {
        const std::string token = tokenOf(devicePath);
        for (const Attached &attached : m_attached) {
            if (attached.entry.token == token)
                return attached.serial;
        }
        return {};
    }

    // Lists none attached: the interfaces that join next are newcomers, in the order they join;
    // a twin key given before is not given again.
    void clear()
    {
        m_attached.clear();
        list();
    }

private:
    struct Attached
    {
        Platform::SerialKeyBook::Entry entry;
        std::wstring serial;
        std::uint64_t attachment;
        // The key the last listing gave it.
        std::string key = {};
    };

    // The attachment of the interface at devicePath; none for one not attached.
    std::optional<std::uint64_t> attachmentAt(const std::wstring &devicePath) const
    {
        const std::string token = tokenOf(devicePath);
        for (const Attached &attached : m_attached) {
            if (attached.entry.token == token)
                return attached.attachment;
        }
        return std::nullopt;
    }

    // The token of a device path: its key, which differs wherever two paths do.
    static std::string tokenOf(const std::wstring &devicePath)
    {
        return Platform::serialKey(devicePath);
    }

    void list()
    {
        std::vector<Platform::SerialKeyBook::Entry> entries;
        entries.reserve(m_attached.size());
        for (const Attached &attached : m_attached)
            entries.push_back(attached.entry);
        const std::vector<std::string> keys = m_book.list(entries).keys;
        for (std::size_t at = 0; at < m_attached.size(); ++at)
            m_attached[at].key = keys[at];
    }

    std::vector<Attached> m_attached;
    std::uint64_t m_joined = 0;
    Platform::SerialKeyBook m_book{Platform::SerialKeyBook::Identity::Token};
};

// The key an enclosure was given by its family (FamilySerialKeys), none until it is given; read
// and set from any thread.
class GivenSerialKey
{
public:
    std::optional<std::string> get() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_key;
    }
    void set(const std::string &key)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_key = key;
    }

private:
    mutable std::mutex m_mutex;
    std::optional<std::string> m_key;
};

} // namespace Nolva
