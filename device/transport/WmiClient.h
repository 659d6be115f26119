#pragma once

#include "HostFacts.h"
#include "WmiValue.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Nolva {

// A WMI value: the host facts' tagged variant.
using WmiVariant = Platform::WmiValue;

// One cell of a result row: the property name and its value.
struct WmiCell
{
    std::wstring name;
    WmiVariant value;
};
using WmiRow = std::vector<WmiCell>;

// Runs WQL queries against the host facts of one namespace ("ROOT\CIMV2", "ROOT\WMI").
// The WQL understood:
//   SELECT * FROM <class> [WHERE <property> = '<value>' | "<value>"]
//   ASSOCIATORS OF {<class>.<property>='<value>'} WHERE ResultClass = <class>
// keywords, class and property names in any case; in quoted values a backslash escapes the
// next character. Any other text, and every failure, gives no rows. Not thread-safe: one
// client per thread, as with COM.
class WmiClient
{
public:
    // Connects to the installed catalogue (Platform::hostFacts()); an empty namespace or one
    // the catalogue does not hold leaves the client unconnected.
    explicit WmiClient(const std::wstring &nameSpace);
    WmiClient(const std::wstring &nameSpace, std::shared_ptr<Platform::HostFacts> facts);
    ~WmiClient();
    WmiClient(const WmiClient &) = delete;
    WmiClient &operator=(const WmiClient &) = delete;

    bool isConnected() const;

    // One row per result object, holding each of its non-null properties in its order.
    std::vector<WmiRow> queryAll(const std::wstring &wql) const;
    // One row per result object that has every requested property (names compared without
    // regard to case), holding their cells in the order of the request.
    std::vector<WmiRow> query(const std::wstring &wql,
                              const std::vector<std::wstring> &properties) const;

private:
    std::wstring m_nameSpace;
    std::shared_ptr<Platform::HostFacts> m_facts;
    bool m_connected = false;
};

// Int32 and UInt32 values as they are (bits kept); a text read as a decimal unsigned 32-bit
// number after leading white space (0 when it holds none or one past 32 bits); 0 for every
// other type.
uint32_t wmiVariantToULong(const WmiVariant &value);
// The text of a Text value, otherwise empty.
std::wstring wmiVariantToWString(const WmiVariant &value);

} // namespace Nolva
