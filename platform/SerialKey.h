#pragma once

#include "Utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The one rule that gives an enclosure's serial its key: the text by which every device family,
// the bridge library and the program list, select and name the enclosure, and which every
// lookup compares. Header-only, so that the bridge library (which links no layer above this
// one) and the foundation apply the same rule.
namespace Nolva::Platform {

// Whether a key shows the value as it is: XML 1.0 holds it, and it is neither a carriage return
// (a reader turns it into a line feed) nor U+FFFD (which stands for the values not shown).
constexpr bool isShownInSerialKey(std::uint32_t value)
{
    return isXmlCharacter(value) && value != 0x0D && value != 0xFFFD;
}

namespace SerialKeyDetail {

// The key of the code values with each value at a place `shown(place, value)` refuses written
// as U+FFFD and its code in the closing brackets.
template <typename Shown>
std::string markedKey(const std::u32string &codes, Shown shown)
{
    std::string text;
    std::string marks;
    for (std::size_t at = 0; at < codes.size(); ++at) {
        const auto value = static_cast<std::uint32_t>(codes[at]);
        if (shown(at, value)) {
            appendUtf8(text, value);
            continue;
        }
        appendUtf8(text, 0xFFFD);
        char digits[16];
        std::snprintf(digits, sizeof digits, "U+%04X", static_cast<unsigned>(value));
        marks += marks.empty() ? " (" : " ";
        marks += digits;
    }
    return marks.empty() ? text : text + marks + ")";
}

template <typename Values>
std::u32string codesOf(const Values &values)
{
    std::u32string codes;
    for (const auto raw : values)
        codes.push_back(static_cast<char32_t>(static_cast<std::uint32_t>(raw)));
    return codes;
}

} // namespace SerialKeyDetail

// The key of a serial given as code values (any values of 32 bits at most, as a range of
// integers or characters). A serial whose every value isShownInSerialKey is its own text in
// UTF-8. In any other serial each value not shown is written as U+FFFD, and the text ends with
// those values in order, as "U+" and at least four upper-case hexadecimal digits, in brackets:
// "HL\x01X" is "HL\uFFFDX (U+0001)". Two serials that differ only in such values keep two keys,
// a clean serial never looks like a marked one (it holds no U+FFFD), and no key holds a
// character that an XML writer or reader on the way changes.
template <typename Values>
std::string serialKey(const Values &values)
{
    return SerialKeyDetail::markedKey(
            SerialKeyDetail::codesOf(values),
            [](std::size_t, std::uint32_t value) { return isShownInSerialKey(value); });
}

// Whether a value is a blank that a serial's key leaves out at the serial's ends: a space, a tab,
// a line feed, a vertical tab, a form feed or a carriage return.
constexpr bool isSerialEndBlank(std::uint32_t value)
{
    return value == ' ' || (value >= '\t' && value <= '\r');
}

namespace SerialKeyDetail {

// Where the values between the blanks at the ends of `codes` begin and end.
inline std::pair<std::size_t, std::size_t> unblankedRange(const std::u32string &codes)
{
    std::size_t begin = 0;
    std::size_t end = codes.size();
    while (begin < end && isSerialEndBlank(codes[begin]))
        ++begin;
    while (end > begin && isSerialEndBlank(codes[end - 1]))
        --end;
    return {begin, end};
}

} // namespace SerialKeyDetail

// The key of a serial exactly as reported, blanks at its ends included: its serialKey where no
// blank stands at either end; otherwise each end blank is written as a value not shown (U+FFFD,
// its code in the brackets), which no serial's serialKey shows that way, so the form is no
// serial's key. "NV1 " is "NV1\uFFFD (U+0020)"; "  " is "\uFFFD\uFFFD (U+0020 U+0020)".
template <typename Values>
std::string exactSerialKey(const Values &values)
{
    const std::u32string codes = SerialKeyDetail::codesOf(values);
    const auto [begin, end] = SerialKeyDetail::unblankedRange(codes);
    return SerialKeyDetail::markedKey(codes, [begin = begin, end = end](std::size_t at, std::uint32_t value) {
        return at >= begin && at < end && isShownInSerialKey(value);
    });
}

// The key that tells apart the ordinal-th (from 2) of several enclosures attached together
// whose keys are the same, and the ordinal-th (from 1) of those that report no serial: the key,
// U+FFFD and " (#<ordinal>)". A key that holds U+FFFD ends with the codes in brackets, so this
// form is no serial's key nor exact key, and two of them differ wherever their keys or
// ordinals do.
inline std::string twinSerialKey(const std::string &key, unsigned ordinal)
{
    std::string marked = key;
    appendUtf8(marked, 0xFFFD);
    return marked + " (#" + std::to_string(ordinal) + ")";
}

// Where the twin mark that `key` ends with begins (U+FFFD, " (#", an ordinal from 1 without
// leading zeros and ")", as twinSerialKey writes it), so that the key before it is
// key.substr(0, *at); none when key ends with no such mark.
inline std::optional<std::size_t> twinMarkAt(std::string_view key)
{
    if (key.size() < 2 || key.back() != ')')
        return std::nullopt;
    std::size_t digits = key.size() - 1;
    while (digits > 0 && key[digits - 1] >= '0' && key[digits - 1] <= '9')
        --digits;
    if (digits == key.size() - 1 || key[digits] == '0')
        return std::nullopt;
    constexpr std::string_view opening = "\xef\xbf\xbd (#";
    if (digits < opening.size() || key.substr(digits - opening.size(), opening.size()) != opening)
        return std::nullopt;
    return digits - opening.size();
}

// The two forms of one enclosure's serial: its key (blanks at the ends left out; empty for a
// serial that is empty or blank) and its exact key.
struct SerialForms
{
    std::string key;
    std::string exact;
};

// The keys by which enclosures attached together are listed, selected and named, in their
// order, each different from every other:
//  - its key, where no other enclosure has that key and the key is not empty, so an enclosure
//    with a serial of its own keeps the key it always had;
//  - otherwise its exact key, where no other has that exact key and it is not empty (serials
//    that differ only in blanks at their ends);
//  - otherwise its exact key as the first of those sharing it, and twinSerialKey of it, with the
//    enclosure's place among them, for each later one; an empty exact key (no serial at all)
//    is twinSerialKey from the first. The places follow the order given, so the keys stay the
//    same while the same enclosures stay attached in the same order.
inline std::vector<std::string> listedSerialKeys(const std::vector<SerialForms> &forms)
{
    const auto count = [&forms](std::string SerialForms::*form, const std::string &text) {
        std::size_t found = 0;
        for (const SerialForms &other : forms)
            found += other.*form == text ? 1 : 0;
        return found;
    };
    std::vector<std::string> listed;
    listed.reserve(forms.size());
    for (std::size_t at = 0; at < forms.size(); ++at) {
        const SerialForms &own = forms[at];
        if (!own.key.empty() && count(&SerialForms::key, own.key) == 1) {
            listed.push_back(own.key);
            continue;
        }
        if (!own.exact.empty() && count(&SerialForms::exact, own.exact) == 1) {
            listed.push_back(own.exact);
            continue;
        }
        unsigned earlier = 0;
        for (std::size_t before = 0; before < at; ++before)
            earlier += forms[before].exact == own.exact ? 1 : 0;
        if (earlier == 0 && !own.exact.empty())
            listed.push_back(own.exact);
        else
            listed.push_back(twinSerialKey(own.exact, earlier + 1));
    }
    return listed;
}

// Keys that stay with their enclosures while the enclosures stay attached. listedSerialKeys gives
// the keys of one listing; a book remembers what it gave, so that across listings:
//  - an enclosure known again keeps the key it has, whoever arrives or leaves beside it;
//  - a newcomer gets its listedSerialKeys key where that key is free, else its serial's key or
//    exact key where free, else a twin key of its exact key at a place above every place given
//    for that exact key in this run (from 2, or from 1 without a serial);
//  - a key is never given to an enclosure while another holds it, and never to another owner
//    than the one it was first given to: a plain key (a serial's key or exact key) may return
//    to its owner (an enclosure with a serial of its own that leaves and comes back keeps its
//    key, as such an enclosure always has), a twin key is given once;
//  - where the book cannot tell which of several enclosures with one serial (or none) is
//    which after a change, it counts them as gone and new: their keys are retired for the
//    rest of the run, and the ones attached get new keys, so that nothing chosen by an old key
//    reaches an enclosure that the key did not name.
// An entry's token tells how the source knows an enclosure again. With Identity::Token the token
// is the enclosure itself for as long as it is attached (an interface's device path, a family
// and its key): an enclosure is known again by its token and serial. With Identity::Serial the
// token is only a place that a rescan may change (a controller's adapter number):
//  - an enclosure that is the only one of its exact serial before and after is known again,
//    but one under a twin key (one of twins before, or without a serial) after a rescan only as
//    twins are below;
//  - the enclosures of an exact serial that several share are known again at their places
//    where they stand at the same places as before and no rescan came since the last listing
//    (rescanned()), or one came and each place holds what it held (nothing read tells a change
//    then);
//  - otherwise their places say nothing: such an enclosure is known again only where it is the
//    one before and the one after whose holds (what a rescan does not change, such as its alias
//    and its disks' serials; read only for the entries needsHolds names) are the same. One
//    whose holds are unknown (not read, or unreadable) is known again nowhere.
// The book remembers each plain key's owner and each exact key's next twin place, besides the
// attached enclosures, so its memory and a listing's cost follow the serials seen and the
// enclosures attached, not how often enclosures came and went. The owner of an entry is who may
// have a plain key back: its exact serial for a controller, its family for the hub. Not
// thread-safe: its user serialises the calls.
class SerialKeyBook
{
public:
    enum class Identity { Token, Serial };

    struct Entry
    {
        SerialForms forms;
        std::string owner;
        std::string token;
        // What the enclosure holds that a rescan leaves as it is (Identity::Serial); none where
        // it was not read or could not be.
        std::optional<std::string> holds = std::nullopt;
    };

    explicit SerialKeyBook(Identity identity)
        : m_identity(identity)
    {}

    // The places of the enclosures may have changed since the last listing (a controller's
    // rescan): the next listing knows twins by their holds.
    void rescanned() { m_rescanned = true; }

    // Which of the entries to list now the book compares by their holds (with Identity::Serial;
    // none with Identity::Token): those of an exact serial that several of them, or several of
    // the last listing's, share, or that one of the last listing's holds under a twin key, or
    // whose plain key is retired, and those without a serial.
    std::vector<bool> needsHolds(const std::vector<Entry> &now) const
    {
        std::vector<bool> needs(now.size(), false);
        if (m_identity != Identity::Serial)
            return needs;
        std::map<std::string, std::size_t> before;
        std::set<std::string> twinKeyed;
        for (const Held &held : m_held) {
            ++before[held.entry.forms.exact];
            if (!isPlain(held))
                twinKeyed.insert(held.entry.forms.exact);
        }
        std::map<std::string, std::size_t> after;
        for (const Entry &entry : now)
            ++after[entry.forms.exact];
        const auto retired = [this](const std::string &key) {
            const auto plain = m_plain.find(key);
            return plain != m_plain.end() && plain->second.retired;
        };
        for (std::size_t at = 0; at < now.size(); ++at) {
            const SerialForms &forms = now[at].forms;
            needs[at] = forms.exact.empty() || after[forms.exact] > 1 || before[forms.exact] > 1 ||
                        twinKeyed.count(forms.exact) || retired(forms.key) ||
                        retired(forms.exact);
        }
        return needs;
    }

    // The keys of the enclosures listed now, in their order, each different from every other;
    // the book then holds them as the attached enclosures'.
    std::vector<std::string> list(const std::vector<Entry> &now)
    {
        std::vector<std::optional<std::string>> keys(now.size());
        std::vector<bool> kept(m_held.size(), false);
        std::vector<bool> retire(m_held.size(), false);
        if (m_identity == Identity::Token)
            keepByToken(now, keys, kept);
        else
            keepBySerial(now, keys, kept, retire);
        m_rescanned = false;

        m_released.clear();
        std::set<std::string> inUse;
        for (const auto &key : keys) {
            if (key)
                inUse.insert(*key);
        }
        for (std::size_t h = 0; h < m_held.size(); ++h) {
            if (kept[h])
                continue;
            const Held &gone = m_held[h];
            const bool plain = isPlain(gone);
            if (plain && retire[h])
                m_plain[gone.key].retired = true;
            if (!plain || retire[h])
                m_released.push_back(gone.key);
            // A source's own key with a twin mark is given once: its place holds nothing more.
            if (twinMarkAt(gone.key) && isOwnForm(gone.key, gone.entry.forms))
                m_plain.erase(gone.key);
        }

        std::vector<SerialForms> forms;
        forms.reserve(now.size());
        for (const Entry &entry : now)
            forms.push_back(entry.forms);
        const std::vector<std::string> preferred = listedSerialKeys(forms);
        // Those whose listed key is their own serial's first, so that a twin key made for
        // another never takes a key that an entry reports as its own (a family's key may be a
        // twin key already); of those, twin keys in the order of their places, which are used
        // up in that order.
        std::vector<std::size_t> order;
        for (const bool own : {true, false}) {
            for (std::size_t at = 0; at < now.size(); ++at) {
                if (!keys[at] && isOwnForm(preferred[at], now[at].forms) == own)
                    order.push_back(at);
            }
        }
        const auto placeOf = [&preferred](std::size_t at) {
            const auto twin = twinPlace(preferred[at]);
            return twin ? twin->second : 0ul;
        };
        const auto ownEnd = std::find_if(order.begin(), order.end(), [&](std::size_t at) {
            return !isOwnForm(preferred[at], now[at].forms);
        });
        std::stable_sort(order.begin(), ownEnd, [&placeOf](std::size_t a, std::size_t b) {
            return placeOf(a) < placeOf(b);
        });
        for (const std::size_t at : order) {
            const Entry &entry = now[at];
            std::optional<std::string> key;
            for (const std::string *candidate :
                 {&preferred[at], &entry.forms.key, &entry.forms.exact}) {
                if (!key && mayGive(*candidate, entry.owner, inUse,
                                    isOwnForm(*candidate, entry.forms)))
                    key = *candidate;
            }
            if (!key) {
                const unsigned long first = entry.forms.exact.empty() ? 1 : 2;
                const auto next = m_nextPlace.find(entry.forms.exact);
                unsigned long place =
                        next == m_nextPlace.end() ? first : std::max(first, next->second);
                while (!mayGive(twinSerialKey(entry.forms.exact, static_cast<unsigned>(place)),
                                entry.owner, inUse, false))
                    ++place;
                key = twinSerialKey(entry.forms.exact, static_cast<unsigned>(place));
            }
            give(*key, entry);
            inUse.insert(*key);
            keys[at] = key;
        }

        m_held.clear();
        std::vector<std::string> listed;
        listed.reserve(now.size());
        for (std::size_t at = 0; at < now.size(); ++at) {
            m_held.push_back({now[at], *keys[at]});
            listed.push_back(*keys[at]);
        }
        return listed;
    }

    // The keys that the last listing let go for good: twin keys of enclosures no longer listed
    // and retired plain keys. None of them is given again in this run.
    const std::vector<std::string> &released() const { return m_released; }

    // How many keys, owners and places the book remembers.
    std::size_t size() const { return m_held.size() + m_plain.size() + m_nextPlace.size(); }

private:
    struct Held
    {
        Entry entry;
        std::string key;
    };

    struct Plain
    {
        std::string owner;
        bool retired = false;
    };

    static bool isOwnForm(const std::string &key, const SerialForms &forms)
    {
        return key == forms.key || key == forms.exact;
    }

    // Whether an enclosure is held under a plain key, one that may come back to its owner.
    static bool isPlain(const Held &held)
    {
        return !twinMarkAt(held.key) && isOwnForm(held.key, held.entry.forms);
    }

    // The exact key and the place of a twin key; none for a key without the mark. A place
    // beyond nine digits counts as 999999999.
    static std::optional<std::pair<std::string, unsigned long>> twinPlace(const std::string &key)
    {
        const std::optional<std::size_t> at = twinMarkAt(key);
        if (!at)
            return std::nullopt;
        constexpr std::size_t opening = 6; // U+FFFD, " (#"
        const std::string digits = key.substr(*at + opening, key.size() - *at - opening - 1);
        const unsigned long place = digits.size() > 9 ? 999999999ul : std::stoul(digits);
        return std::make_pair(key.substr(0, *at), place);
    }

    // Whether `key` may go to an entry of `owner`; `own` where it is one of the entry's forms
    // (a source's own key may bear a twin mark: a family's twin key, given once while it is
    // attached), otherwise a twin key the book makes, at a place not used up.
    bool mayGive(const std::string &key, const std::string &owner,
                 const std::set<std::string> &inUse, bool own) const
    {
        if (key.empty() || inUse.count(key))
            return false;
        const auto plain = m_plain.find(key);
        if (plain != m_plain.end())
            return plain->second.owner == owner && !plain->second.retired && !twinMarkAt(key);
        if (own)
            return true;
        if (const auto twin = twinPlace(key)) {
            const auto next = m_nextPlace.find(twin->first);
            return next == m_nextPlace.end() || twin->second >= next->second;
        }
        return true;
    }

    // Remembers what giving `key` to `entry` means for later listings: an entry's own key
    // belongs to its owner, the place of a twin key the book made is used up.
    void give(const std::string &key, const Entry &entry)
    {
        if (isOwnForm(key, entry.forms)) {
            m_plain.emplace(key, Plain{entry.owner, false});
            return;
        }
        if (const auto twin = twinPlace(key)) {
            unsigned long &next = m_nextPlace[twin->first];
            next = std::max(next, twin->second + 1);
        }
    }

    void keepByToken(const std::vector<Entry> &now, std::vector<std::optional<std::string>> &keys,
                     std::vector<bool> &kept) const
    {
        for (std::size_t at = 0; at < now.size(); ++at) {
            for (std::size_t h = 0; h < m_held.size(); ++h) {
                const Entry &was = m_held[h].entry;
                if (kept[h] || was.token != now[at].token || was.forms.key != now[at].forms.key ||
                    was.forms.exact != now[at].forms.exact)
                    continue;
                kept[h] = true;
                keys[at] = m_held[h].key;
                break;
            }
        }
    }

    void keepBySerial(const std::vector<Entry> &now, std::vector<std::optional<std::string>> &keys,
                      std::vector<bool> &kept, std::vector<bool> &retire) const
    {
        std::map<std::string, std::pair<std::vector<std::size_t>, std::vector<std::size_t>>> groups;
        for (std::size_t h = 0; h < m_held.size(); ++h)
            groups[m_held[h].entry.forms.exact].first.push_back(h);
        for (std::size_t at = 0; at < now.size(); ++at)
            groups[now[at].forms.exact].second.push_back(at);
        for (const auto &group : groups) {
            const std::vector<std::size_t> &before = group.second.first;
            const std::vector<std::size_t> &after = group.second.second;
            // One of its exact serial before and after keeps a plain key; a twin key (it was
            // one of twins, or has no serial) only where no rescan came, or by its holds.
            if (before.size() <= 1 && after.size() <= 1) {
                if (before.size() == 0 || after.size() == 0)
                    continue;
                if (!m_rescanned || isPlain(m_held[before.front()])) {
                    kept[before.front()] = true;
                    keys[after.front()] = m_held[before.front()].key;
                    continue;
                }
            }
            if (samePlaces(before, now, after, m_rescanned)) {
                for (const std::size_t h : before) {
                    for (const std::size_t at : after) {
                        if (now[at].token == m_held[h].entry.token) {
                            kept[h] = true;
                            keys[at] = m_held[h].key;
                        }
                    }
                }
                continue;
            }
            for (const std::size_t h : before) {
                const std::optional<std::string> &holds = m_held[h].entry.holds;
                std::size_t alike = 0;
                for (const std::size_t other : before)
                    alike += holds && m_held[other].entry.holds == holds ? 1 : 0;
                std::optional<std::size_t> match;
                std::size_t matches = 0;
                for (const std::size_t at : after) {
                    if (holds && now[at].holds == holds) {
                        match = at;
                        ++matches;
                    }
                }
                if (alike == 1 && matches == 1) {
                    kept[h] = true;
                    keys[*match] = m_held[h].key;
                } else {
                    retire[h] = true;
                }
            }
        }
    }

    // Whether the enclosures `before` (held) and `after` (of `now`) stand at the same places,
    // one at each, and, where `holdsToo`, each place holds what it held (known on both sides).
    bool samePlaces(const std::vector<std::size_t> &before, const std::vector<Entry> &now,
                    const std::vector<std::size_t> &after, bool holdsToo) const
    {
        std::map<std::string, const std::optional<std::string> *> placesBefore;
        for (const std::size_t h : before)
            placesBefore.emplace(m_held[h].entry.token, &m_held[h].entry.holds);
        if (placesBefore.size() != before.size() || after.size() != before.size())
            return false;
        std::set<std::string> placesAfter;
        for (const std::size_t at : after) {
            const auto was = placesBefore.find(now[at].token);
            if (was == placesBefore.end() || !placesAfter.insert(now[at].token).second)
                return false;
            if (holdsToo && (!now[at].holds || *was->second != now[at].holds))
                return false;
        }
        return true;
    }

    Identity m_identity;
    bool m_rescanned = false;
    std::vector<Held> m_held;
    // Every plain key given in this run -> its owner, and whether it is retired.
    std::map<std::string, Plain> m_plain;
    // Each exact key -> the lowest place of its twin keys not given in this run.
    std::map<std::string, unsigned long> m_nextPlace;
    std::vector<std::string> m_released;
};

// The code values of a serial given as bytes: the UTF-8 sequences' code points, and for each
// byte outside a well-formed sequence U+DC00 plus the byte (U+DC80..U+DCFF, values that no
// well-formed sequence gives), so two byte serials never share their values.
inline std::u32string serialCodesOfBytes(std::string_view bytes)
{
    std::u32string codes;
    codes.reserve(bytes.size());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t length = 1;
        const long code = decodeUtf8(p + at, bytes.size() - at, length);
        if (code < 0) {
            codes.push_back(static_cast<char32_t>(0xDC00 + p[at]));
            ++at;
            continue;
        }
        codes.push_back(static_cast<char32_t>(code));
        at += length;
    }
    return codes;
}

// The key of a serial given as bytes.
inline std::string serialKeyOfBytes(std::string_view bytes)
{
    return serialKey(serialCodesOfBytes(bytes));
}

// The exact key of a serial given as bytes.
inline std::string exactSerialKeyOfBytes(std::string_view bytes)
{
    return exactSerialKey(serialCodesOfBytes(bytes));
}

// The two forms of a serial given as code values: its key of the values without the blanks at
// its ends (isSerialEndBlank), and its exact key.
template <typename Values>
SerialForms serialForms(const Values &values)
{
    const std::u32string codes = SerialKeyDetail::codesOf(values);
    const auto [begin, end] = SerialKeyDetail::unblankedRange(codes);
    return {serialKey(codes.substr(begin, end - begin)), exactSerialKey(codes)};
}

// One value of a serial read back from its key, and whether the key marks it (writes U+FFFD for
// it, with its code in the closing brackets).
struct SerialKeyValue
{
    char32_t value;
    bool marked;
};

// The values of the serial whose serialKey or exactSerialKey is `key`, in order, each with
// whether the key marks it: the reader of what those two write. None for any other text (one
// that is not UTF-8, whose codes do not match its marks or are not written as the rule writes
// them, or that ends with a twin mark: take that off first, twinMarkAt).
inline std::optional<std::vector<SerialKeyValue>> serialValuesOfKey(std::string_view key)
{
    std::u32string codes;
    const auto *p = reinterpret_cast<const unsigned char *>(key.data());
    for (std::size_t at = 0, length = 1; at < key.size(); at += length) {
        const long code = decodeUtf8(p + at, key.size() - at, length);
        if (code < 0)
            return std::nullopt;
        codes.push_back(static_cast<char32_t>(code));
    }
    std::u32string text = codes;
    std::vector<char32_t> marks;
    if (codes.find(U'\uFFFD') != std::u32string::npos) {
        // The codes stand after the last " (": they hold no parenthesis themselves.
        const std::size_t open = codes.rfind(U" (");
        if (open == std::u32string::npos || codes.back() != U')')
            return std::nullopt;
        text = codes.substr(0, open);
        const std::u32string list = codes.substr(open + 2, codes.size() - open - 3);
        for (std::size_t start = 0; start <= list.size();) {
            const std::size_t blank = list.find(U' ', start);
            const std::size_t end = blank == std::u32string::npos ? list.size() : blank;
            if (end - start < 3 || end - start > 10 || list[start] != U'U' ||
                list[start + 1] != U'+')
                return std::nullopt;
            std::uint32_t value = 0;
            for (std::size_t digit = start + 2; digit < end; ++digit) {
                const char32_t c = list[digit];
                if (c >= U'0' && c <= U'9')
                    value = value << 4 | static_cast<std::uint32_t>(c - U'0');
                else if (c >= U'A' && c <= U'F')
                    value = value << 4 | static_cast<std::uint32_t>(c - U'A' + 10);
                else
                    return std::nullopt;
            }
            marks.push_back(static_cast<char32_t>(value));
            start = end + 1;
        }
    }
    std::vector<SerialKeyValue> values;
    std::u32string plain;
    std::size_t next = 0;
    for (const char32_t code : text) {
        const bool marked = code == U'\uFFFD';
        if (marked && next == marks.size())
            return std::nullopt;
        values.push_back({marked ? marks[next++] : code, marked});
        plain.push_back(values.back().value);
    }
    // Only a text that the rule writes for these values reads back: the codes' spelling, their
    // count and every value marked or shown are as serialKey or exactSerialKey give them.
    if (next != marks.size() || (serialKey(plain) != key && exactSerialKey(plain) != key))
        return std::nullopt;
    return values;
}

} // namespace Nolva::Platform
