#include "AttachedAdapters.h"

#include "BridgeText.h"

#include <zr_api.h>

#include <algorithm>

AttachedAdapters::AttachedAdapters()
{
    constexpr std::size_t MaxAdapters = ZrApi::AdapterInfo::MaxAdapters;
    std::vector<uint8_t> records(MaxAdapters * ZrApi::AdapterInfo::Size);
    uint8_t count = MaxAdapters;
    if (ZR_Adapter_GetInfo(ZrApi::NoAdapter, &count, records.data()) != 0)
        return;
    m_listed = true;
    count = static_cast<uint8_t>(std::min<std::size_t>(count, MaxAdapters));
    std::vector<Nolva::Platform::SerialForms> forms;
    for (std::size_t d = 0; d < count; ++d) {
        const uint8_t *serial =
                records.data() + d * ZrApi::AdapterInfo::Size + ZrApi::AdapterInfo::Serial;
        constexpr std::size_t length = ZrApi::AdapterInfo::SerialLength;
        m_adapters.push_back(
                {adapterSerialForms(serial, length), earlierScheduleSerial(serial, length), {}});
        forms.push_back(m_adapters.back().forms);
    }
    const std::vector<std::string> keys = Nolva::Platform::listedSerialKeys(forms);
    for (std::size_t d = 0; d < m_adapters.size(); ++d)
        m_adapters[d].listed = keys[d];
}

std::string AttachedAdapters::listedKeyOf(uint8_t id, const uint8_t *serial) const
{
    std::vector<Nolva::Platform::SerialForms> forms;
    for (const Adapter &adapter : m_adapters)
        forms.push_back(adapter.forms);
    const Nolva::Platform::SerialForms own =
            adapterSerialForms(serial, ZrApi::AdapterInfo::SerialLength);
    std::size_t place = id;
    if (place < forms.size()) {
        forms[place] = own;
    } else {
        place = forms.size();
        forms.push_back(own);
    }
    return Nolva::Platform::listedSerialKeys(forms)[place];
}
