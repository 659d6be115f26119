#include "AttachedAdapters.h"

#include "BridgeText.h"

#include <zr_api.h>

#include <algorithm>
#include <optional>

namespace {

// The library's key book and what its last listing held; the exports' caller serialises all
// calls, so it needs no lock.
struct KeyState
{
    Nolva::Platform::SerialKeyBook book{Nolva::Platform::SerialKeyBook::Identity::Serial};
    std::vector<AttachedAdapters::Adapter> last;
    bool current = false; // no rescan since the last listing
};

KeyState &keyState()
{
    static KeyState state;
    return state;
}

AttachedAdapters::Adapter adapterOf(const uint8_t *serial)
{
    constexpr std::size_t length = ZrApi::AdapterInfo::SerialLength;
    return {adapterSerialForms(serial, length), earlierScheduleSerial(serial, length), {}};
}

bool sameForms(const Nolva::Platform::SerialForms &a, const Nolva::Platform::SerialForms &b)
{
    return a.key == b.key && a.exact == b.exact;
}

// Every adapter's serial from one ZR_Adapter_GetInfo call; nothing when it fails.
std::optional<std::vector<AttachedAdapters::Adapter>> readAdapters()
{
    constexpr std::size_t MaxAdapters = ZrApi::AdapterInfo::MaxAdapters;
    std::vector<uint8_t> records(MaxAdapters * ZrApi::AdapterInfo::Size);
    uint8_t count = MaxAdapters;
    if (ZR_Adapter_GetInfo(ZrApi::NoAdapter, &count, records.data()) != 0)
        return std::nullopt;
    count = static_cast<uint8_t>(std::min<std::size_t>(count, MaxAdapters));
    std::vector<AttachedAdapters::Adapter> adapters;
    for (std::size_t d = 0; d < count; ++d)
        adapters.push_back(adapterOf(records.data() + d * ZrApi::AdapterInfo::Size +
                                     ZrApi::AdapterInfo::Serial));
    return adapters;
}

// Gives the adapters their keys in the book, which keeps them as its last listing.
void listInBook(std::vector<AttachedAdapters::Adapter> &adapters)
{
    KeyState &state = keyState();
    std::vector<Nolva::Platform::SerialKeyBook::Entry> entries;
    for (std::size_t d = 0; d < adapters.size(); ++d)
        entries.push_back({adapters[d].forms, adapters[d].forms.exact, std::to_string(d)});
    const std::vector<std::string> keys = state.book.list(entries);
    for (std::size_t d = 0; d < adapters.size(); ++d)
        adapters[d].listed = keys[d];
    state.last = adapters;
    state.current = true;
}

} // namespace

AttachedAdapters::AttachedAdapters()
{
    std::optional<std::vector<Adapter>> adapters = readAdapters();
    if (!adapters)
        return;
    m_listed = true;
    m_adapters = std::move(*adapters);
    listInBook(m_adapters);
}

std::string AttachedAdapters::listedKeyOf(uint8_t id, const uint8_t *serial)
{
    KeyState &state = keyState();
    Adapter own = adapterOf(serial);
    if (state.current && id < state.last.size() && sameForms(state.last[id].forms, own.forms))
        return state.last[id].listed;
    std::optional<std::vector<Adapter>> read = readAdapters();
    if (!read) {
        // Without a list the book learns nothing: the last listing's key where it holds this
        // serial here, else the key this serial would have alone.
        if (id < state.last.size() && sameForms(state.last[id].forms, own.forms))
            return state.last[id].listed;
        return Nolva::Platform::listedSerialKeys({own.forms}).front();
    }
    std::vector<Adapter> adapters = std::move(*read);
    std::size_t place = id;
    if (place < adapters.size()) {
        adapters[place] = std::move(own);
    } else {
        place = adapters.size();
        adapters.push_back(std::move(own));
    }
    listInBook(adapters);
    return adapters[place].listed;
}

void AttachedAdapters::rescanned()
{
    keyState().current = false;
}

void AttachedAdapters::forgetKeys()
{
    keyState() = KeyState();
}
