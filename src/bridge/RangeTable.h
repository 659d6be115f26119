#pragma once

#include <cstddef>
#include <map>
#include <string>

// The value ranges: for each enumeration of the bridge documents, a fixed one-line XML text
// listing its values with an English text and marking the default item. The texts are
// constants of the library: their pointers stay valid and unchanged until it is unloaded,
// independent of any result text.
class RangeTable
{
public:
    struct Entry
    {
        const char *name;
        const char *text;
    };

    // Range name to range text; ordered by the bytes of the name, texts not owned.
    using Registry = std::map<std::string, const char *>;

    static constexpr std::size_t Count = 24;

    // The ranges in registration order.
    static const Entry *entries();
    // The answer for a name that no range has: "<NotFound/>".
    static const char *notFound();

    // Inserts the 24 ranges into the registry.
    static void buildRangeTable(Registry &registry);
    // The text of the range whose name equals name exactly (case-sensitive), else notFound();
    // a null name finds nothing.
    static const char *findRange(const Registry &registry, const char *name);
};
