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

// The key before a twin mark and the mark's place, as twinSerialKey wrote them (key, ordinal);
// none for a key that ends with no twin mark. An ordinal beyond nine digits reads as 999999999.
// The one reader of the mark: the book, the foundation and the interface read it here.
struct TwinMark
{
    std::string key;
    unsigned long place;
};

inline std::optional<TwinMark> readTwinMark(std::string_view listed)
{
    const std::optional<std::size_t> at = twinMarkAt(listed);
    if (!at)
        return std::nullopt;
    constexpr std::size_t opening = 6; // U+FFFD, " (#"
    const std::string_view digits = listed.substr(*at + opening, listed.size() - *at - opening - 1);
    unsigned long place = 0;
    for (const char digit : digits)
        place = place > 99999999ul ? 999999999ul : place * 10 + static_cast<unsigned long>(digit - '0');
    return TwinMark{std::string(listed.substr(0, *at)), std::min(place, 999999999ul)};
}

// Keys that stay with their enclosures, and one enclosure to each key for the whole run.
// listedSerialKeys gives the keys of one listing; a book remembers what it gave. Its rules:
//  - a key is never given to an enclosure while another holds it, never to another owner than
//    the one it was first given to, and never to an enclosure of another exact serial than the
//    one it was given for (a bare and a padded serial keep their keys apart). A plain key (a
//    serial's key or exact key) may return to its owner, but only to an enclosure that singles
//    itself out: the only one of its exact serial in the listing, or among several the only one
//    that holds what the key's last holder held. A twin key is given once;
//  - where the book cannot tell which of several enclosures with one serial (or none) is which
//    after a change, it counts them as gone and new: their keys are retired for the rest of the
//    run, and the ones attached get new keys, so that nothing chosen by an old key reaches an
//    enclosure that the key did not name.
// An entry's token tells how the source knows an enclosure again. With Identity::Token the token
// is the enclosure itself for as long as it is attached (an interface's device path, a family
// and its key). With Identity::Serial the token is only a place that a rescan may change (a
// controller's adapter number); where no rescan came since the last listing the places hold.
// What an enclosure holds (Holds: what a rescan does not change, its alias, its arrays and its
// disks' serials) is read when it is first listed and carried while its key stays; changed()
// tells the book of the user's own change to it, or of a read made again.
//
// A listing (list()) takes these steps, one function each, over the enclosures of each exact
// serial (groupsOf, the one grouping):
//  1. keep: who keeps the key held. By token and serial (Identity::Token); else the only one of
//     its exact serial before and after under a plain key, or anyone where no rescan came; else
//     after a rescan by holds only (keepByHolds):
//     a. where every one is known by what it holds: equal holds, exactly one before and one
//        after; twins that hold the same (alike) keep their keys in the order of their places
//        where as many hold it after as before; then one left over that holds what one held but
//        for one disk replaced, taken out or put in, where one of its disks that no other of the
//        group reports stays and the match is one to one (fitsChanged);
//     b. where a read failed (holds unknown before or now: keepUnread): the group keeps its keys
//        while as many are listed as before and each one read holds what one before was last
//        known to hold (or one before was never known); an enclosure whose reads keep failing is
//        neither singled out nor new at every rescan, and once its read succeeds it is known
//        again against what it was last known to hold (step 1a);
//     c. otherwise the group is gone and new.
//     A key kept by place (1a's alike, 1b) is uncertain (Listing::uncertain): it may now name
//     another of the group, so what its user remembers by it starts anew;
//  2. letGo: the keys of those not kept go; twin keys and retired plain keys for good
//     (Listing::released);
//  3. give: a newcomer gets its listedSerialKeys key where that key is free and may go to it,
//     else its serial's key or exact key, else a twin key of its exact key at a place above
//     every place given for that exact key in this run (from 2, or from 1 without a serial). An
//     entry that the source lists under a twin key of its own (Entry::twinPlace) gets a twin key
//     of the book's own making, at the source's place where no place above it was given yet: a
//     twin key from below is a token, never a key passed on for its own sake;
//  4. markAlike: one kept by place, or alike before, stays alike (Listing::alike: nothing acts
//     on it) while another of its exact serial could hold what it holds (the same, or unknown).
// The book remembers each plain key's owner, exact serial and last holds and each exact key's
// next twin place, besides the attached enclosures, so its memory and a listing's cost follow
// the serials seen and the enclosures attached, not how often enclosures came and went. The
// owner of an entry is who may have a plain key back: its exact serial for a controller, its
// family for the hub. Not thread-safe: its user serialises the calls.
class SerialKeyBook
{
public:
    enum class Identity { Token, Serial };

    // What an enclosure holds that a rescan leaves as it is: what only the user changes (its
    // alias, its arrays' names), and the serials of its disks that tell something, each of
    // which a disk replaced, taken out or put in changes.
    struct Holds
    {
        std::string fixed;
        std::set<std::string> disks;

        Holds(std::string fixed = {}, std::set<std::string> disks = {})
            : fixed(std::move(fixed))
            , disks(std::move(disks))
        {}

        friend bool operator==(const Holds &a, const Holds &b)
        {
            return a.fixed == b.fixed && a.disks == b.disks;
        }
        friend bool operator!=(const Holds &a, const Holds &b) { return !(a == b); }
        friend bool operator<(const Holds &a, const Holds &b)
        {
            return a.fixed != b.fixed ? a.fixed < b.fixed : a.disks < b.disks;
        }
    };

    struct Entry
    {
        SerialForms forms;
        std::string owner;
        std::string token;
        // What the enclosure holds (Identity::Serial); none where it was not read or could not
        // be.
        std::optional<Holds> holds = std::nullopt;
        // Where the source lists it under a twin key of its own (one of several of its exact
        // serial there), that key's place; 0 otherwise. Such an entry never gets a plain key.
        unsigned long twinPlace = 0;
    };

    // What a listing gives, in the entries' order, and what it lets go.
    struct Listing
    {
        std::vector<std::string> keys;
        // Known only as one of twins that nothing read tells apart: nothing may act on it.
        std::vector<bool> alike;
        // Kept by its place among enclosures that nothing told apart after a rescan: the key may
        // now name another enclosure than at the last listing, so whatever its user remembers by
        // the key (the last event read) starts anew.
        std::vector<bool> uncertain;
        // The keys let go for good: twin keys of enclosures no longer listed and retired plain
        // keys. None of them is given again in this run.
        std::vector<std::string> released;
    };

    explicit SerialKeyBook(Identity identity)
        : m_identity(identity)
    {}

    // The places of the enclosures may have changed since the last listing (a controller's
    // rescan): the next listing knows them by their holds.
    void rescanned() { m_rescanned = true; }
    // Whether a rescan came since the last listing.
    bool rescannedSinceListing() const { return m_rescanned; }

    // Which of the entries to list now the book wants the holds of (none with Identity::Token):
    // all but those of an exact serial that one enclosure under a plain key, whose holds are
    // known, reports alone before and now.
    std::vector<bool> needsHolds(const std::vector<Entry> &now) const
    {
        std::vector<bool> needs(now.size(), m_identity == Identity::Serial);
        if (m_identity != Identity::Serial)
            return needs;
        for (const auto &[exact, group] : groupsOf(now)) {
            (void)exact;
            if (group.before.size() == 1 && group.after.size() == 1 &&
                isPlain(m_held[group.before.front()]) && m_held[group.before.front()].entry.holds)
                needs[group.after.front()] = false;
        }
        return needs;
    }

    // The keys of the enclosures listed now, each different from every other; the book then
    // holds them as the attached enclosures'.
    Listing list(const std::vector<Entry> &now)
    {
        Kept kept(now.size());
        std::vector<Fate> fates(m_held.size(), Fate::Gone);
        keep(now, kept, fates);
        m_rescanned = false;
        Listing listing;
        listing.released = letGo(fates);
        give(now, kept.keys);

        std::vector<Held> held;
        held.reserve(now.size());
        for (std::size_t at = 0; at < now.size(); ++at) {
            held.push_back({now[at], *kept.keys[at], kept.alike[at], kept.lastKnown[at]});
            Held &added = held.back();
            if (!added.entry.holds)
                added.entry.holds = kept.carried[at];
            if (added.entry.holds)
                added.lastKnown = added.entry.holds;
            if (isPlain(added))
                m_plain[added.key].holds = added.entry.holds;
        }
        m_held = std::move(held);
        markAlike();
        for (std::size_t at = 0; at < now.size(); ++at) {
            listing.keys.push_back(m_held[at].key);
            listing.alike.push_back(m_held[at].alike);
        }
        listing.uncertain = std::move(kept.uncertain);
        return listing;
    }

    // What the enclosure listed under `key` holds, learnt since its listing (after the user's own
    // change to it, or read again where the listing could not): it is known by `holds` from now
    // on (none: unknown), and twins of it that now hold something else each are no longer alike.
    void changed(const std::string &key, std::optional<Holds> holds)
    {
        const auto found = std::find_if(m_held.begin(), m_held.end(),
                                        [&key](const Held &held) { return held.key == key; });
        if (found == m_held.end())
            return;
        found->entry.holds = std::move(holds);
        if (found->entry.holds)
            found->lastKnown = found->entry.holds;
        if (isPlain(*found))
            m_plain[key].holds = found->entry.holds;
        markAlike();
    }

    // The keys of the enclosures listed whose holds the book does not know (Identity::Serial):
    // read now, before a rescan, while their places still hold, they tell each of them at the
    // next listing (changed()); otherwise each would be gone and new at every rescan.
    std::vector<std::string> unknownHolds() const
    {
        std::vector<std::string> keys;
        for (const Held &held : m_held) {
            if (m_identity == Identity::Serial && !held.entry.holds)
                keys.push_back(held.key);
        }
        return keys;
    }

    // Whether the enclosure listed under `key` is one of twins that nothing tells apart.
    bool isAlike(const std::string &key) const
    {
        for (const Held &held : m_held) {
            if (held.key == key)
                return held.alike;
        }
        return false;
    }

    // Whether `key` may name an enclosure later in this run: one is listed under it now, or it is
    // a plain key that is not retired (its owner may have it back). Whatever is remembered by
    // any other key can be forgotten.
    bool mayNameAgain(const std::string &key) const
    {
        for (const Held &held : m_held) {
            if (held.key == key)
                return true;
        }
        const auto plain = m_plain.find(key);
        return plain != m_plain.end() && !plain->second.retired;
    }

    // How many keys, owners and places the book remembers.
    std::size_t size() const { return m_held.size() + m_plain.size() + m_nextPlace.size(); }

private:
    struct Held
    {
        Entry entry;
        std::string key;
        bool alike = false;
        // What it was last known to hold: its holds, or where its last reads failed, what they
        // were before.
        std::optional<Holds> lastKnown = std::nullopt;
    };

    // What step one makes of the enclosures listed now, each at its place in the listing.
    struct Kept
    {
        explicit Kept(std::size_t count)
            : keys(count)
            , alike(count, false)
            , uncertain(count, false)
            , carried(count)
            , lastKnown(count)
        {}

        std::vector<std::optional<std::string>> keys;
        // Alike before, or kept by its place among enclosures that nothing told apart: whether
        // it is alike now is decided once the listing is held (markAlike).
        std::vector<bool> alike;
        // Listing::uncertain.
        std::vector<bool> uncertain;
        // The holds a kept enclosure was known by, for one whose holds were not read now; none
        // where it is to stay unknown.
        std::vector<std::optional<Holds>> carried;
        std::vector<std::optional<Holds>> lastKnown;
    };

    struct Plain
    {
        std::string owner;
        // The exact key of the serial it was given for: it goes to no enclosure of another.
        std::string exact;
        bool retired = false;
        // What its last holder held.
        std::optional<Holds> holds = std::nullopt;
    };

    // What a listing makes of an enclosure held before.
    enum class Fate { Gone, Kept, Retired };

    // The enclosures of one exact serial: held before, and listed now.
    struct Group
    {
        std::vector<std::size_t> before;
        std::vector<std::size_t> after;
    };

    static bool isOwnForm(const std::string &key, const SerialForms &forms)
    {
        return key == forms.key || key == forms.exact;
    }

    // Whether an enclosure is held under a plain key, one that may come back to its owner.
    static bool isPlain(const Held &held)
    {
        return held.entry.twinPlace == 0 && isOwnForm(held.key, held.entry.forms);
    }

    // The one grouping of the enclosures by exact serial: those held, and those of `now`.
    std::map<std::string, Group> groupsOf(const std::vector<Entry> &now) const
    {
        std::map<std::string, Group> groups;
        for (std::size_t h = 0; h < m_held.size(); ++h)
            groups[m_held[h].entry.forms.exact].before.push_back(h);
        for (std::size_t at = 0; at < now.size(); ++at)
            groups[now[at].forms.exact].after.push_back(at);
        return groups;
    }

    // Step 1: who keeps the key held.
    void keep(const std::vector<Entry> &now, Kept &kept, std::vector<Fate> &fates) const
    {
        // `carry`: what h was known by stays known (its holds were read before and are not
        // doubted); otherwise only what it was last known by is carried.
        const auto keepHeld = [&](std::size_t h, std::size_t at, bool byPlace, bool carry) {
            fates[h] = Fate::Kept;
            kept.keys[at] = m_held[h].key;
            kept.alike[at] = byPlace || m_held[h].alike;
            kept.uncertain[at] = byPlace;
            kept.carried[at] = carry ? m_held[h].entry.holds : std::nullopt;
            kept.lastKnown[at] = m_held[h].lastKnown;
        };
        if (m_identity == Identity::Token) {
            for (std::size_t at = 0; at < now.size(); ++at) {
                for (std::size_t h = 0; h < m_held.size(); ++h) {
                    const Entry &was = m_held[h].entry;
                    if (fates[h] == Fate::Gone && was.token == now[at].token &&
                        was.twinPlace == now[at].twinPlace && was.forms.key == now[at].forms.key &&
                        was.forms.exact == now[at].forms.exact) {
                        keepHeld(h, at, false, true);
                        break;
                    }
                }
            }
            return;
        }
        for (const auto &[exact, group] : groupsOf(now)) {
            (void)exact;
            const std::vector<std::size_t> &before = group.before;
            const std::vector<std::size_t> &after = group.after;
            if (before.empty() || after.empty())
                continue;
            // One of its exact serial before and after: a plain key holds across a rescan, any
            // key where no rescan came.
            if (before.size() == 1 && after.size() == 1 &&
                (isPlain(m_held[before.front()]) || !m_rescanned)) {
                keepHeld(before.front(), after.front(), false, true);
                continue;
            }
            if (!m_rescanned && samePlaces(before, now, after)) {
                for (const std::size_t h : before) {
                    for (const std::size_t at : after) {
                        if (now[at].token == m_held[h].entry.token)
                            keepHeld(h, at, false, true);
                    }
                }
                continue;
            }
            keepByHolds(now, before, after, keepHeld, fates);
        }
    }

    // What the enclosure held at h is known by: its holds, or where they could not be read, what
    // it was last known to hold; none where it never was.
    const std::optional<Holds> &knownBy(std::size_t h) const
    {
        return m_held[h].entry.holds ? m_held[h].entry.holds : m_held[h].lastKnown;
    }

    // Twins (or one without a plain key) after a rescan: by their holds only. Where every one is
    // known by what it holds: first by equal holds; then each left of those before by the one
    // left after that holds what it held but for one disk replaced, taken out or put in
    // (fitsChanged), where neither fits another. Where a read failed, keepUnread.
    template <typename KeepHeld>
    void keepByHolds(const std::vector<Entry> &now, const std::vector<std::size_t> &before,
                     const std::vector<std::size_t> &after, KeepHeld keepHeld,
                     std::vector<Fate> &fates) const
    {
        bool unknown = false;
        for (const std::size_t h : before)
            unknown = unknown || !knownBy(h);
        for (const std::size_t at : after)
            unknown = unknown || !now[at].holds;
        if (unknown) {
            if (!keepUnread(now, before, after, keepHeld)) {
                for (const std::size_t h : before)
                    fates[h] = Fate::Retired;
            }
            return;
        }
        // Each holds value with who holds it, before and after, in the order of the places.
        std::map<Holds, std::pair<std::vector<std::size_t>, std::vector<std::size_t>>> by;
        for (const std::size_t h : before)
            by[*knownBy(h)].first.push_back(h);
        for (const std::size_t at : after)
            by[*now[at].holds].second.push_back(at);
        std::set<std::size_t> taken;
        for (const auto &[holds, sides] : by) {
            (void)holds;
            const auto &[was, is] = sides;
            const bool singled = was.size() == 1 && is.size() == 1;
            const bool alike = was.size() > 1 && was.size() == is.size();
            if (!singled && !alike)
                continue;
            for (std::size_t n = 0; n < was.size(); ++n) {
                keepHeld(was[n], is[n], alike, true);
                taken.insert(is[n]);
            }
        }
        // Which of those left before fits which of those left after.
        std::vector<std::size_t> leftBefore;
        for (const std::size_t h : before) {
            if (fates[h] == Fate::Gone)
                leftBefore.push_back(h);
        }
        std::vector<std::size_t> leftAfter;
        for (const std::size_t at : after) {
            if (!taken.count(at))
                leftAfter.push_back(at);
        }
        const std::map<std::string, std::pair<std::size_t, std::size_t>> reports =
                diskReports(now, before, after);
        std::vector<std::vector<bool>> fits(leftBefore.size(), std::vector<bool>(leftAfter.size()));
        for (std::size_t b = 0; b < leftBefore.size(); ++b) {
            for (std::size_t a = 0; a < leftAfter.size(); ++a)
                fits[b][a] = fitsChanged(*knownBy(leftBefore[b]),
                                         *now[leftAfter[a]].holds, reports);
        }
        for (std::size_t b = 0; b < leftBefore.size(); ++b) {
            for (std::size_t a = 0; a < leftAfter.size(); ++a) {
                if (!fits[b][a])
                    continue;
                std::size_t fitting = 0;
                for (std::size_t other = 0; other < leftBefore.size(); ++other)
                    fitting += fits[other][a] ? 1 : 0;
                for (std::size_t other = 0; other < leftAfter.size(); ++other)
                    fitting += fits[b][other] ? 1 : 0;
                if (fitting == 2)
                    keepHeld(leftBefore[b], leftAfter[a], false, true);
            }
        }
        for (const std::size_t h : before) {
            if (fates[h] == Fate::Gone)
                fates[h] = Fate::Retired;
        }
    }

    // A group with an enclosure whose holds could not be read (before or now), after a rescan:
    // as many before as now, and each one read now holds what one before was known by, or one
    // before was never known. Then nothing changed in it that could be read: each keeps a key,
    // by equal holds first, then by its place, and all are uncertain (a key may now name
    // another of them) and candidates for the alike mark, until a read tells them apart. Keeps
    // nothing and returns false otherwise: the group is gone and new.
    template <typename KeepHeld>
    bool keepUnread(const std::vector<Entry> &now, const std::vector<std::size_t> &before,
                    const std::vector<std::size_t> &after, KeepHeld keepHeld) const
    {
        if (before.size() != after.size())
            return false;
        std::vector<std::optional<std::size_t>> match(after.size());
        std::vector<bool> used(before.size(), false);
        const auto take = [&](std::size_t a, auto fits) {
            for (std::size_t b = 0; b < before.size() && !match[a]; ++b) {
                if (!used[b] && fits(knownBy(before[b]))) {
                    used[b] = true;
                    match[a] = b;
                }
            }
        };
        for (std::size_t a = 0; a < after.size(); ++a) {
            if (now[after[a]].holds)
                take(a, [&](const std::optional<Holds> &was) { return was == now[after[a]].holds; });
        }
        for (std::size_t a = 0; a < after.size(); ++a) {
            if (now[after[a]].holds)
                take(a, [](const std::optional<Holds> &was) { return !was; });
        }
        for (std::size_t a = 0; a < after.size(); ++a) {
            if (!now[after[a]].holds)
                take(a, [](const std::optional<Holds> &) { return true; });
        }
        if (std::any_of(match.begin(), match.end(),
                        [](const std::optional<std::size_t> &m) { return !m; }))
            return false;
        for (std::size_t a = 0; a < after.size(); ++a)
            keepHeld(before[*match[a]], after[a], true, false);
        return true;
    }

    // How many of the group report each disk serial: of those held (`before`) and of those
    // listed now (`after`, of `now`).
    std::map<std::string, std::pair<std::size_t, std::size_t>>
    diskReports(const std::vector<Entry> &now, const std::vector<std::size_t> &before,
                const std::vector<std::size_t> &after) const
    {
        std::map<std::string, std::pair<std::size_t, std::size_t>> reports;
        for (const std::size_t h : before) {
            for (const std::string &disk : knownBy(h)->disks)
                ++reports[disk].first;
        }
        for (const std::size_t at : after) {
            for (const std::string &disk : now[at].holds->disks)
                ++reports[disk].second;
        }
        return reports;
    }

    // Whether `is` is what `was` holds but for at most one disk taken out and one put in, with
    // at least one disk of `was` still in it that no other of the group reports, before or now
    // (`reports`): a replaced disk leaves the rest of what an enclosure holds as it was, and a
    // disk that only it reports tells it apart.
    static bool fitsChanged(const Holds &was, const Holds &is,
                            const std::map<std::string, std::pair<std::size_t, std::size_t>> &reports)
    {
        if (was.fixed != is.fixed)
            return false;
        std::size_t common = 0;
        bool telling = false;
        for (const std::string &disk : was.disks) {
            if (!is.disks.count(disk))
                continue;
            ++common;
            telling = telling || reports.at(disk) == std::make_pair(std::size_t{1}, std::size_t{1});
        }
        return telling && was.disks.size() - common <= 1 && is.disks.size() - common <= 1;
    }

    // Whether the enclosures `before` (held) and `after` (of `now`) stand at the same places,
    // one at each.
    bool samePlaces(const std::vector<std::size_t> &before, const std::vector<Entry> &now,
                    const std::vector<std::size_t> &after) const
    {
        std::set<std::string> placesBefore;
        for (const std::size_t h : before)
            placesBefore.insert(m_held[h].entry.token);
        std::set<std::string> placesAfter;
        for (const std::size_t at : after)
            placesAfter.insert(now[at].token);
        return placesBefore.size() == before.size() && placesAfter.size() == after.size() &&
               placesBefore == placesAfter;
    }

    // Step 2: the keys of those not kept go; a retired plain key never comes back.
    std::vector<std::string> letGo(const std::vector<Fate> &fates)
    {
        std::vector<std::string> released;
        for (std::size_t h = 0; h < m_held.size(); ++h) {
            if (fates[h] == Fate::Kept)
                continue;
            const bool plain = isPlain(m_held[h]);
            if (plain && fates[h] == Fate::Retired)
                m_plain[m_held[h].key].retired = true;
            if (!plain || fates[h] == Fate::Retired)
                released.push_back(m_held[h].key);
        }
        return released;
    }

    // Step 3: keys for the newcomers. Those whose listed key is a plain one first, so that a
    // twin key never takes a key that another reports as its own; then those a source lists
    // under twin keys, in the order of their places, so that each keeps its place where it can;
    // then the others.
    void give(const std::vector<Entry> &now, std::vector<std::optional<std::string>> &keys)
    {
        std::vector<SerialForms> forms;
        forms.reserve(now.size());
        for (const Entry &entry : now)
            forms.push_back(entry.forms);
        const std::vector<std::string> preferred = listedSerialKeys(forms);
        const std::map<std::string, Group> groups = groupsOf(now);
        std::vector<bool> newcomer(now.size());
        for (std::size_t at = 0; at < now.size(); ++at)
            newcomer[at] = !keys[at];
        std::set<std::string> inUse;
        for (const auto &key : keys) {
            if (key)
                inUse.insert(*key);
        }
        const auto rank = [&](std::size_t at) {
            return now[at].twinPlace != 0                            ? 1
                   : isOwnForm(preferred[at], now[at].forms) ? 0
                                                                     : 2;
        };
        std::vector<std::size_t> order;
        for (std::size_t at = 0; at < now.size(); ++at) {
            if (!keys[at])
                order.push_back(at);
        }
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return rank(a) != rank(b) ? rank(a) < rank(b) : now[a].twinPlace < now[b].twinPlace;
        });
        for (const std::size_t at : order) {
            const Entry &entry = now[at];
            std::optional<std::string> key;
            if (entry.twinPlace == 0) {
                for (const std::string *candidate :
                     {&preferred[at], &entry.forms.key, &entry.forms.exact}) {
                    if (!key && mayGivePlain(*candidate, now, groups.at(entry.forms.exact).after,
                                             newcomer, at, inUse))
                        key = *candidate;
                }
            }
            if (!key) {
                const unsigned long first = entry.forms.exact.empty() ? 1 : 2;
                unsigned long &next = m_nextPlace[entry.forms.exact];
                next = std::max({next, first, entry.twinPlace});
                while (inUse.count(twinSerialKey(entry.forms.exact, static_cast<unsigned>(next))))
                    ++next;
                key = twinSerialKey(entry.forms.exact, static_cast<unsigned>(next++));
            } else {
                m_plain.emplace(*key, Plain{entry.owner, entry.forms.exact, false, std::nullopt});
            }
            inUse.insert(*key);
            keys[at] = key;
        }
    }

    // Whether `key` is a plain key of now[at] (one of its own forms, not a twin key
    // listedSerialKeys made) that may go to it, the newcomers of the listing marked; `group`, the
    // places in `now` of its exact serial.
    bool mayGivePlain(const std::string &key, const std::vector<Entry> &now,
                      const std::vector<std::size_t> &group, const std::vector<bool> &newcomer,
                      std::size_t at, const std::set<std::string> &inUse) const
    {
        const Entry &entry = now[at];
        if (key.empty() || inUse.count(key) || !isOwnForm(key, entry.forms))
            return false;
        const auto plain = m_plain.find(key);
        if (plain == m_plain.end())
            return true;
        if (plain->second.owner != entry.owner || plain->second.exact != entry.forms.exact ||
            plain->second.retired)
            return false;
        // Back to its owner: to the newcomer that singles itself out among those that could
        // have it (not listed by their source under a twin key).
        std::size_t sharing = 0;
        std::size_t holding = 0;
        for (const std::size_t other : group) {
            if (!newcomer[other] || now[other].twinPlace != 0)
                continue;
            ++sharing;
            holding += !now[other].holds || now[other].holds == plain->second.holds ? 1 : 0;
        }
        return sharing == 1 ||
               (plain->second.holds && entry.holds == plain->second.holds && holding == 1);
    }

    // Step 4, once the listing is held: an enclosure kept by its place, or alike before,
    // stays alike while another of its exact serial could hold what it holds: holds the same,
    // or either's holds are unknown. The one rule of the alike mark.
    void markAlike()
    {
        for (const auto &[exact, group] : groupsOf({})) {
            (void)exact;
            for (const std::size_t h : group.before) {
                Held &held = m_held[h];
                if (!held.alike)
                    continue;
                bool another = false;
                for (const std::size_t o : group.before) {
                    const Held &other = m_held[o];
                    another = another || (o != h && (!other.entry.holds || !held.entry.holds ||
                                                     other.entry.holds == held.entry.holds));
                }
                held.alike = another;
            }
        }
    }

    Identity m_identity;
    bool m_rescanned = false;
    std::vector<Held> m_held;
    // Every plain key given in this run -> its owner, whether it is retired, its last holds.
    std::map<std::string, Plain> m_plain;
    // Each exact key -> the lowest place of its twin keys not given in this run.
    std::map<std::string, unsigned long> m_nextPlace;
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
