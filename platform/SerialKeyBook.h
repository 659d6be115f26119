#pragma once

#include "SerialKey.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace Nolva::Platform {

// Keys that stay with their enclosures: a key text names one enclosure for the whole run, or
// nothing. listedSerialKeys gives the keys of one listing; a book remembers what it gave.
//
// Its invariants, which every step below keeps:
//  - a key reaches the enclosure it was first given to, or nothing: where the book cannot tell
//    whether the enclosure under a key is that one, the key is marked (Listing::alike or
//    Listing::held) and nothing acts on it, and where it tells another, the key goes for good;
//  - a key is released or kept unmarked only where no attached enclosure that could hold what
//    it was last known by is left unweighed: one held, or not read whole, whose facts read do
//    not differ from it, makes it alike;
//  - unknown never confirms: a key stays unmarked, or is released to an enclosure, only by what
//    was read of that enclosure (its token; its place while no rescan came; its serial where it
//    is alone of its exact serial under its plain key; or its holds, read whole and equal to
//    what the key was last known by), and a fact read that differs from what the key was last
//    known by tells another enclosure, whatever failed beside it; a disk never read is evidence
//    of nothing, and after the program's own command whose read back fails the key is known by
//    nothing (held, but where its serial alone keeps it);
//  - a key is never given while its holder may be attached: a key held through a failed read
//    goes to no other enclosure, and a plain key comes back to its owner only where none of
//    that owner is attached under another key.
//
// An entry's token tells how the source knows an enclosure again. With Identity::Token the token
// is the enclosure itself for as long as it is attached (an interface's device path; a family,
// its key and attachment). With Identity::Serial the token is only a place that a rescan may
// change (a controller's adapter number); where no rescan came since the last listing the places
// hold, and after one the enclosures of one exact serial are told apart by what they hold (Holds:
// what a rescan leaves as it is, its alias, its arrays' names and its disks' serials, each fact
// read or not).
//
// Each attached enclosure stands under its key in one of three standings:
//  - known: the key names it;
//  - alike: one of twins that hold the same, kept by place: it may be the other, so nothing acts
//    on it but a new name, which tells it apart from then on (it keeps the key it stood at);
//  - held: kept through a read that failed after a rescan, or through the program's own command
//    whose read back failed, so it may be another enclosure and nothing acts on it at all. What
//    the key was last known by is frozen meanwhile; the key is released to an enclosure whose
//    holds read whole equal it. Where a fact read at its place differs (readAgain(), or a
//    listing with no rescan) it is lost: at that listing or the next it goes to the enclosure
//    whose holds, read whole, equal what it was last known by, where one does, else for good.
//
// A listing (list()) takes these steps, one function each, over the enclosures of each exact
// serial (groupsOf, the one grouping):
//  1. keep: who keeps a key. By token (Identity::Token); by serial where one known under its
//     plain key is alone of its exact serial before and now, whatever fails; by place where no
//     rescan came (keepByPlace; a held key whose enclosure now reads as another is lost, and
//     goes by a.'s first passes); else by what they hold (keepByHolds), one function a pass:
//     a. singleOut: the one enclosure whose holds, read whole, equal what one key was last known
//        by keeps that key, or of several keys known by them the one whose enclosure was known
//        (what was read keeps its key, whatever else cannot be read): known, or alike where an
//        enclosure not read whole could hold the same;
//        twinsByPlace, twinsLeft: twins that hold the same keep their keys as alike where as
//        many hold it now as before, counting those not read whole that could hold it, each the
//        key of its own place first, then in the order of the places;
//        replacedDisk: then one left over that holds what one held but for one disk out and one
//        in, where a disk that only it reports stays (fitsChanged), and every key of the group
//        was known; alike where an enclosure not read whole could hold what the key held;
//        a lost key goes only by these passes;
//     b. unread: each enclosure not read whole takes as held a key left whose knowledge no fact
//        read of it contradicts: the key of its own place first, then the key whose knowledge
//        most of what was read of it equals, then in the order of the places;
//     c. retire: the keys left are retired: they may name an enclosure still attached.
//     A key kept by place (a's alike, b) or newly released is uncertain (Listing::uncertain): it
//     may name another enclosure than at the last listing, so what its user remembers by it
//     starts anew.
//  2. letGo: the keys not kept go; twin keys and retired plain keys for good;
//  3. give: a newcomer gets its listedSerialKeys key where that key is free and may go to it,
//     else its serial's key or exact key, else a twin key of its exact key at a place above
//     every place given for that exact key in this run (from 2, or from 1 without a serial). An
//     entry that the source lists under a twin key of its own (Entry::twinPlace) gets a twin key
//     of the book's own making, at the source's place where no place above it was given yet: a
//     twin key from below is a token, never a key passed on for its own sake;
//  4. markAlike: an alike one stays alike while another of its exact serial could hold what it
//     holds (no fact read of both differs); held ones stay held until a read decides.
// What a listing gives names each standing: Listing::alike for alike, Listing::held for held.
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
    // alias, its arrays' names in order), and the serials of its disks that tell something, each
    // of which a disk replaced, taken out or put in changes. Each fact is none where its read
    // failed: unknown, never empty.
    struct Holds
    {
        std::optional<std::string> alias;
        std::optional<std::vector<std::string>> arrays;
        std::optional<std::set<std::string>> disks;

        // Nothing read.
        Holds() = default;
        // Every fact read.
        Holds(std::string alias, std::set<std::string> disks = {},
              std::vector<std::string> arrays = {})
            : alias(std::move(alias))
            , arrays(std::move(arrays))
            , disks(std::move(disks))
        {}

        bool whole() const { return alias && arrays && disks; }
        // These holds with each fact read in `read` as read there.
        Holds updatedBy(const Holds &read) const
        {
            Holds updated = *this;
            if (read.alias)
                updated.alias = read.alias;
            if (read.arrays)
                updated.arrays = read.arrays;
            if (read.disks)
                updated.disks = read.disks;
            return updated;
        }
        // Whether a fact read in both differs: then the two are not what one enclosure holds.
        bool differsFrom(const Holds &other) const
        {
            return differ(alias, other.alias) || differ(arrays, other.arrays) ||
                   differ(disks, other.disks);
        }

        friend bool operator==(const Holds &a, const Holds &b)
        {
            return std::tie(a.alias, a.arrays, a.disks) == std::tie(b.alias, b.arrays, b.disks);
        }
        friend bool operator!=(const Holds &a, const Holds &b) { return !(a == b); }
        friend bool operator<(const Holds &a, const Holds &b)
        {
            return std::tie(a.alias, a.arrays, a.disks) < std::tie(b.alias, b.arrays, b.disks);
        }

    private:
        template <typename Fact>
        static bool differ(const std::optional<Fact> &a, const std::optional<Fact> &b)
        {
            return a && b && *a != *b;
        }
    };

    struct Entry
    {
        SerialForms forms;
        std::string owner;
        std::string token;
        // What the enclosure holds (Identity::Serial); none where it was not asked.
        std::optional<Holds> holds = std::nullopt;
        // Where the source lists it under a twin key of its own (one of several of its exact
        // serial there), that key's place; 0 otherwise. Such an entry never gets a plain key.
        unsigned long twinPlace = 0;
    };

    // What a listing gives, in the entries' order.
    struct Listing
    {
        std::vector<std::string> keys;
        // Each standing by its name; neither: known. Alike: one of twins that hold the same, so
        // nothing may act on it but a new name.
        std::vector<bool> alike;
        // Held through a read that failed: it may be another enclosure, and nothing may act on
        // it at all.
        std::vector<bool> held;
        // The key may now name another enclosure than at the last listing, so whatever its user
        // remembers by the key (the last event read) starts anew.
        std::vector<bool> uncertain;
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
    // all but those of an exact serial that one enclosure known under a plain key, whose holds
    // are known, reports alone before and now.
    std::vector<bool> needsHolds(const std::vector<Entry> &now) const
    {
        std::vector<bool> needs(now.size(), m_identity == Identity::Serial);
        if (m_identity != Identity::Serial)
            return needs;
        for (const auto &[exact, group] : groupsOf(now)) {
            (void)exact;
            if (group.before.size() == 1 && group.after.size() == 1 &&
                keepsBySerial(m_attached[group.before.front()]) &&
                m_attached[group.before.front()].known)
                needs[group.after.front()] = false;
        }
        return needs;
    }

    // The keys of the enclosures listed now, each different from every other; the book then
    // holds them as the attached enclosures'.
    Listing list(const std::vector<Entry> &now)
    {
        std::vector<Kept> kept(now.size());
        std::vector<Fate> fates(m_attached.size(), Fate::Gone);
        keep(now, kept, fates);
        m_rescanned = false;
        letGo(fates);
        std::vector<std::optional<std::string>> keys(now.size());
        for (std::size_t at = 0; at < now.size(); ++at) {
            if (kept[at].from)
                keys[at] = m_attached[*kept[at].from].key;
        }
        give(now, keys);

        Listing listing;
        std::vector<Attached> attached;
        attached.reserve(now.size());
        for (std::size_t at = 0; at < now.size(); ++at) {
            attached.push_back(kept[at].from
                                       ? carried(m_attached[*kept[at].from], now[at], kept[at].mode)
                                       : Attached{now[at], *keys[at]});
            Attached &added = attached.back();
            if (!kept[at].from && added.entry.holds && added.entry.holds->whole())
                added.known = added.entry.holds;
            if (isPlain(added))
                m_plain[added.key].holds = added.known;
            listing.uncertain.push_back(!kept[at].from || kept[at].mode == Mode::ByPlace ||
                                        kept[at].mode == Mode::Through ||
                                        (kept[at].mode == Mode::ByHolds &&
                                         m_attached[*kept[at].from].standing != Standing::Known));
        }
        m_attached = std::move(attached);
        markAlike();
        for (const Attached &added : m_attached) {
            listing.keys.push_back(added.key);
            listing.alike.push_back(added.standing == Standing::Alike);
            listing.held.push_back(added.standing == Standing::Held);
        }
        return listing;
    }

    // The program's own command changed what the enclosure listed under `key` holds, and it now
    // holds `holds`, read at the place the command used: it is known by them from now on, and
    // twins of it that now hold something else each are no longer alike. A held key takes
    // nothing: nothing acts on it, and what stands at its place may be another enclosure.
    //
    // Where the read back fails in part, what the command changed is unknown: the key is no
    // longer known by what it was before, and it is held until its place reads whole (a twin
    // holding what it held before is not it), but for one that keeps its key by its serial
    // alone, which goes on doing so.
    void changed(const std::string &key, const Holds &holds)
    {
        Attached *found = attachedUnder(key);
        if (!found || found->standing == Standing::Held)
            return;
        if (holds.whole()) {
            learn(*found, holds);
            return;
        }
        found->entry.holds = holds;
        found->known = std::nullopt;
        if (isPlain(*found))
            m_plain[found->key].holds = std::nullopt;
        const std::string &exact = found->entry.forms.exact;
        const bool alone = std::count_if(m_attached.begin(), m_attached.end(),
                                         [&exact](const Attached &attached) {
                                             return attached.entry.forms.exact == exact;
                                         }) == 1;
        if (!keepsBySerial(*found) || !alone) {
            found->standing = Standing::Held;
            found->placeHolds = true;
        }
        markAlike();
    }

    // What the enclosure listed under `key` holds, read again at its place while no rescan came
    // since the listing (unknownHolds): a listing of that place. It tells a known or alike
    // enclosure's holds; a held key is released where they read whole as it was last known by,
    // and goes at the next listing where a fact read differs.
    void readAgain(const std::string &key, const Holds &holds)
    {
        Attached *found = attachedUnder(key);
        if (!found)
            return;
        if (found->standing != Standing::Held) {
            learn(*found, holds);
            return;
        }
        if (contradicts(*found, holds)) {
            found->lost = true;
            return;
        }
        found->entry.holds = holds;
        if (holds.whole()) {
            found->known = holds;
            found->standing = Standing::Alike;
            markAlike();
        }
    }

    // The keys of the enclosures listed whose holds the book has not read whole
    // (Identity::Serial): read now, before a rescan, while their places still hold (readAgain),
    // they tell each of them at the next listing; otherwise one that is alone of its serial
    // would be gone and new at every rescan.
    std::vector<std::string> unknownHolds() const
    {
        std::vector<std::string> keys;
        for (const Attached &attached : m_attached) {
            if (m_identity == Identity::Serial && !attached.lost &&
                (!attached.entry.holds || !attached.entry.holds->whole()))
                keys.push_back(attached.key);
        }
        return keys;
    }

    // Whether the enclosure listed under `key` is alike, one of twins that hold the same:
    // nothing acts on it but a new name.
    bool isAlike(const std::string &key) const
    {
        const Attached *found = attachedUnder(key);
        return found && found->standing == Standing::Alike;
    }

    // Whether the enclosure listed under `key` is held through a read that failed: nothing acts
    // on it at all, a new name included.
    bool isHeld(const std::string &key) const
    {
        const Attached *found = attachedUnder(key);
        return found && found->standing == Standing::Held;
    }

    // Whether `key` may name an enclosure later in this run: one is listed under it now, or it is
    // a plain key that is not retired (its owner may have it back). Whatever is remembered by
    // any other key can be forgotten.
    bool mayNameAgain(const std::string &key) const
    {
        if (attachedUnder(key))
            return true;
        const auto plain = m_plain.find(key);
        return plain != m_plain.end() && !plain->second.retired;
    }

    // How many keys, owners and places the book remembers.
    std::size_t size() const { return m_attached.size() + m_plain.size() + m_nextPlace.size(); }

private:
    enum class Standing { Known, Alike, Held };

    struct Attached
    {
        Entry entry;
        std::string key;
        Standing standing = Standing::Known;
        // What the enclosure the key names was last known to hold, read whole; none where it
        // never was. Frozen while held.
        std::optional<Holds> known = std::nullopt;
        // Held, and read again at its place as another enclosure: at the next listing it goes
        // to the enclosure whose holds, read whole, equal what it was last known by, or nowhere.
        bool lost = false;
        // Held since the program's own command, whose read back failed, with no rescan since:
        // its place still holds, so what is read there is what it holds.
        bool placeHolds = false;
    };

    // How step 1 keeps a key for an enclosure listed now.
    enum class Mode {
        // The enclosure it was listed for: by token, by place with no rescan, or alone of its
        // serial under its plain key.
        Same,
        // After a rescan, by holds read whole that single it out: known.
        ByHolds,
        // After a rescan, one of twins that hold the same, by place: alike.
        ByPlace,
        // After a rescan, through a read that failed: held.
        Through,
    };

    // What step 1 decides for an enclosure listed now: the attached one whose key it keeps, and
    // how; none for a newcomer.
    struct Kept
    {
        std::optional<std::size_t> from;
        Mode mode = Mode::Same;
    };

    struct Plain
    {
        std::string owner;
        // The exact key of the serial it was given for: it goes to no enclosure of another.
        std::string exact;
        bool retired = false;
        // What its last holder was known to hold.
        std::optional<Holds> holds = std::nullopt;
    };

    // What a listing makes of an enclosure attached before.
    enum class Fate { Gone, Kept, Retired };

    // The enclosures of one exact serial: attached before, and listed now.
    struct Group
    {
        std::vector<std::size_t> before;
        std::vector<std::size_t> after;
    };

    static bool isOwnForm(const std::string &key, const SerialForms &forms)
    {
        return key == forms.key || key == forms.exact;
    }

    // Whether an enclosure is attached under a plain key, one that may come back to its owner.
    static bool isPlain(const Attached &attached)
    {
        return attached.entry.twinPlace == 0 && isOwnForm(attached.key, attached.entry.forms);
    }

    // Whether an enclosure keeps its key by its serial where it stays alone of its exact serial:
    // known under its plain key.
    static bool keepsBySerial(const Attached &attached)
    {
        return isPlain(attached) && attached.standing == Standing::Known && !attached.lost;
    }

    // Whether `read` of the enclosure under a held key tells another enclosure than the one the
    // key was last known by: a fact read differs, or, where the key was never known, all were
    // read (unknown never confirms), but at a place that still holds (Attached::placeHolds).
    static bool contradicts(const Attached &held, const std::optional<Holds> &read)
    {
        if (held.lost)
            return true;
        if (!read)
            return false;
        if (held.known)
            return read->differsFrom(*held.known);
        return !held.placeHolds && read->whole();
    }

    // What the enclosure holds as far as it was read: its facts read now, and where a read failed
    // what it was last known to hold, but for one held (which may be another enclosure).
    static Holds factsOf(const Attached &attached)
    {
        Holds facts = attached.entry.holds ? *attached.entry.holds : Holds();
        if (attached.standing != Standing::Held && attached.known) {
            if (!facts.alias)
                facts.alias = attached.known->alias;
            if (!facts.arrays)
                facts.arrays = attached.known->arrays;
            if (!facts.disks)
                facts.disks = attached.known->disks;
        }
        return facts;
    }

    const Attached *attachedUnder(const std::string &key) const
    {
        const auto found =
                std::find_if(m_attached.begin(), m_attached.end(),
                             [&key](const Attached &attached) { return attached.key == key; });
        return found == m_attached.end() ? nullptr : &*found;
    }
    Attached *attachedUnder(const std::string &key)
    {
        return const_cast<Attached *>(std::as_const(*this).attachedUnder(key));
    }

    // What a known or alike enclosure was read to hold at its place: each fact read is what
    // the key is known by from now on.
    void learn(Attached &attached, const Holds &holds)
    {
        attached.entry.holds = holds;
        attached.known = knownAfter(attached.known, holds);
        if (isPlain(attached))
            m_plain[attached.key].holds = attached.known;
        markAlike();
    }

    // The enclosure `was` listed again as `now`, kept by step 1 in `mode`.
    static Attached carried(const Attached &was, const Entry &now, Mode mode)
    {
        Attached next{now, was.key, was.standing, was.known};
        if (!next.entry.holds)
            next.entry.holds = was.entry.holds;
        const bool whole = next.entry.holds && next.entry.holds->whole();
        switch (mode) {
        case Mode::Same:
            // A held key whose enclosure reads whole here reads as it was last known by (step 1
            // lets it go otherwise): it may still be one of twins, which markAlike decides.
            if (was.standing == Standing::Held && whole)
                next.standing = Standing::Alike;
            break;
        case Mode::ByHolds:
            next.standing = Standing::Known;
            break;
        case Mode::ByPlace:
            next.standing = Standing::Alike;
            break;
        case Mode::Through:
            next.standing = Standing::Held;
            break;
        }
        next.placeHolds = was.placeHolds && mode == Mode::Same && next.standing == Standing::Held;
        if (next.entry.holds && next.standing != Standing::Held)
            next.known = knownAfter(next.known, *next.entry.holds);
        return next;
    }

    // What an enclosure is known by once `read` of it is read: each fact read replaces the one
    // known; none where it was never known and is not read whole now.
    static std::optional<Holds> knownAfter(const std::optional<Holds> &known, const Holds &read)
    {
        if (known)
            return known->updatedBy(read);
        return read.whole() ? std::optional<Holds>(read) : std::nullopt;
    }

    // The one grouping of the enclosures by exact serial: those attached, and those of `now`.
    std::map<std::string, Group> groupsOf(const std::vector<Entry> &now) const
    {
        std::map<std::string, Group> groups;
        for (std::size_t h = 0; h < m_attached.size(); ++h)
            groups[m_attached[h].entry.forms.exact].before.push_back(h);
        for (std::size_t at = 0; at < now.size(); ++at)
            groups[now[at].forms.exact].after.push_back(at);
        return groups;
    }

    // Step 1: who keeps a key.
    void keep(const std::vector<Entry> &now, std::vector<Kept> &kept,
              std::vector<Fate> &fates) const
    {
        if (m_identity == Identity::Token) {
            for (std::size_t at = 0; at < now.size(); ++at) {
                for (std::size_t h = 0; h < m_attached.size(); ++h) {
                    const Entry &was = m_attached[h].entry;
                    if (fates[h] == Fate::Gone && was.token == now[at].token &&
                        was.twinPlace == now[at].twinPlace && was.forms.key == now[at].forms.key &&
                        was.forms.exact == now[at].forms.exact) {
                        fates[h] = Fate::Kept;
                        kept[at] = {h, Mode::Same};
                        break;
                    }
                }
            }
            return;
        }
        std::vector<bool> lost(m_attached.size());
        for (std::size_t h = 0; h < m_attached.size(); ++h)
            lost[h] = m_attached[h].lost;
        for (const auto &[exact, group] : groupsOf(now)) {
            (void)exact;
            if (group.before.empty() || group.after.empty())
                continue;
            Weighing w{now, group.before, group.after, kept, fates, lost};
            if (group.before.size() == 1 && group.after.size() == 1 &&
                keepsBySerial(m_attached[group.before.front()])) {
                w.take(group.before.front(), group.after.front(), Mode::Same);
                continue;
            }
            if (!m_rescanned && samePlaces(group.before, now, group.after))
                keepByPlace(w);
            else
                keepByHolds(w);
        }
    }

    // What step 1 weighs for the enclosures of one exact serial: the keys attached before
    // (`before`, of m_attached), the enclosures listed now (`after`, of `now`), and what is
    // decided so far.
    struct Weighing
    {
        const std::vector<Entry> &now;
        const std::vector<std::size_t> &before;
        const std::vector<std::size_t> &after;
        std::vector<Kept> &kept;
        std::vector<Fate> &fates;
        // Keys that a read showed at another enclosure than the one at their place: only holds
        // read whole equal to what they were last known by take them.
        std::vector<bool> &lost;
        // Step a's twins: each enclosure read whole -> the keys known by what it holds.
        std::map<std::size_t, std::vector<std::size_t>> twinOf = {};

        bool readWhole(std::size_t at) const { return now[at].holds && now[at].holds->whole(); }
        bool keyed(std::size_t at) const { return kept[at].from.has_value(); }
        bool open(std::size_t h) const { return fates[h] == Fate::Gone; }
        bool free(std::size_t h) const { return open(h) && !lost[h]; }
        void take(std::size_t h, std::size_t at, Mode mode)
        {
            fates[h] = Fate::Kept;
            kept[at] = {h, mode};
        }
        // How many enclosures of `after` not read whole could hold `holds`: no fact read differs.
        std::size_t couldHold(const Holds &holds) const
        {
            return std::size_t(std::count_if(after.begin(), after.end(), [&](std::size_t at) {
                return !readWhole(at) && (!now[at].holds || !now[at].holds->differsFrom(holds));
            }));
        }
    };

    // Step 1 with no rescan since the last listing, each enclosure at a place it stood at: by
    // place. A held key whose enclosure now reads as another is lost, and goes to the enclosure
    // whose holds, read whole, equal what it was last known by, where one does (holdsRelease).
    void keepByPlace(Weighing &w) const
    {
        std::vector<std::size_t> shown;
        for (const std::size_t h : w.before) {
            for (const std::size_t at : w.after) {
                if (w.now[at].token != m_attached[h].entry.token)
                    continue;
                if (m_attached[h].standing == Standing::Held &&
                    contradicts(m_attached[h], w.now[at].holds)) {
                    w.lost[h] = true;
                    shown.push_back(h);
                } else {
                    w.take(h, at, Mode::Same);
                }
            }
        }
        if (shown.empty())
            return;
        Weighing released{w.now, shown, w.after, w.kept, w.fates, w.lost};
        singleOut(released);
        twinsByPlace(released);
        twinsLeft(released);
        retire(released);
    }

    // Step 1 after a rescan, for a group that its serial does not tell: by what they hold, in
    // the passes of the class comment.
    void keepByHolds(Weighing &w) const
    {
        singleOut(w);
        twinsByPlace(w);
        twinsLeft(w);
        replacedDisk(w);
        unread(w);
        retire(w);
    }

    // a. Each holds value read whole, with the keys last known by it and the enclosures that
    // hold it now. The one enclosure that holds it keeps the one key that names for certain what
    // held it (the only key known by it, or the only one known of several): known where no
    // enclosure not read whole could hold it too, else alike. Twins that hold the same may each
    // keep one of the keys known by it (Weighing::twinOf), where as many hold it now as before,
    // counting those not read whole that could hold it.
    void singleOut(Weighing &w) const
    {
        std::map<Holds, std::pair<std::vector<std::size_t>, std::vector<std::size_t>>> by;
        for (const std::size_t h : w.before) {
            if (w.open(h) && m_attached[h].known)
                by[*m_attached[h].known].first.push_back(h);
        }
        for (const std::size_t at : w.after) {
            if (w.readWhole(at))
                by[*w.now[at].holds].second.push_back(at);
        }
        for (const auto &[holds, sides] : by) {
            const auto &[was, is] = sides;
            if (was.empty() || is.empty())
                continue;
            std::vector<std::size_t> certain;
            for (const std::size_t h : was) {
                if (m_attached[h].standing == Standing::Known)
                    certain.push_back(h);
            }
            const std::size_t couldHold = w.couldHold(holds);
            if (is.size() == 1 && (was.size() == 1 || certain.size() == 1)) {
                if (!w.keyed(is.front()))
                    w.take(was.size() == 1 ? was.front() : certain.front(), is.front(),
                           couldHold == 0 ? Mode::ByHolds : Mode::ByPlace);
                continue;
            }
            if (is.size() > was.size() || was.size() > is.size() + couldHold)
                continue;
            for (const std::size_t at : is) {
                if (!w.keyed(at))
                    w.twinOf[at] = was;
            }
        }
    }

    // a. A twin at the place of a key known by what it holds keeps that key, so that keys never
    // change places among twins from one listing to the next.
    void twinsByPlace(Weighing &w) const
    {
        for (const auto &[at, was] : w.twinOf) {
            for (const std::size_t h : was) {
                if (!w.keyed(at) && w.open(h) && m_attached[h].entry.token == w.now[at].token)
                    w.take(h, at, Mode::ByPlace);
            }
        }
    }

    // a. The twins left take the keys left known by what they hold, in the order of the places.
    void twinsLeft(Weighing &w) const
    {
        for (const auto &[at, was] : w.twinOf) {
            for (const std::size_t h : was) {
                if (!w.keyed(at) && w.open(h))
                    w.take(h, at, Mode::ByPlace);
            }
        }
    }

    // a. One left over read whole that holds what one key left was known by but for a replaced
    // disk, where that pair alone fits (fitsChanged): known where no enclosure not read whole
    // could hold what the key was known by, else alike. Only where every key of the group was
    // known: a disk never read is evidence of nothing.
    void replacedDisk(Weighing &w) const
    {
        std::vector<std::size_t> leftBefore;
        for (const std::size_t h : w.before) {
            if (!m_attached[h].known)
                return;
            if (w.free(h))
                leftBefore.push_back(h);
        }
        std::vector<std::size_t> leftAfter;
        for (const std::size_t at : w.after) {
            if (w.readWhole(at) && !w.keyed(at) && !w.twinOf.count(at))
                leftAfter.push_back(at);
        }
        const std::map<std::string, std::pair<std::size_t, std::size_t>> reports =
                diskReports(w.now, w.before, w.after);
        std::vector<std::vector<bool>> fits(leftBefore.size(), std::vector<bool>(leftAfter.size()));
        for (std::size_t b = 0; b < leftBefore.size(); ++b) {
            for (std::size_t a = 0; a < leftAfter.size(); ++a)
                fits[b][a] = fitsChanged(*m_attached[leftBefore[b]].known,
                                         *w.now[leftAfter[a]].holds, reports);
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
                    w.take(leftBefore[b], leftAfter[a],
                           w.couldHold(*m_attached[leftBefore[b]].known) == 0 ? Mode::ByHolds
                                                                              : Mode::ByPlace);
            }
        }
    }

    // b. Those not read whole take as held the keys left that they could be: the key of their
    // own place first, then the keys whose knowledge most of what was read of them equals, then
    // in the order of the places.
    void unread(Weighing &w) const
    {
        struct Candidate
        {
            bool ownPlace;
            int agreeing;
            std::size_t at;
            std::size_t h;
        };
        std::vector<Candidate> candidates;
        for (const std::size_t at : w.after) {
            for (const std::size_t h : w.before) {
                if (!w.readWhole(at) && !w.keyed(at) && w.free(h) &&
                    !contradicts(m_attached[h], w.now[at].holds))
                    candidates.push_back({m_attached[h].entry.token == w.now[at].token,
                                          agreeing(m_attached[h].known, w.now[at].holds), at, h});
            }
        }
        std::stable_sort(
                candidates.begin(), candidates.end(), [](const Candidate &x, const Candidate &y) {
                    return std::tie(x.ownPlace, x.agreeing) > std::tie(y.ownPlace, y.agreeing);
                });
        for (const Candidate &candidate : candidates) {
            if (!w.keyed(candidate.at) && w.free(candidate.h))
                w.take(candidate.h, candidate.at, Mode::Through);
        }
    }

    // c. The keys left may name an enclosure still attached: they go for good.
    static void retire(Weighing &w)
    {
        for (const std::size_t h : w.before) {
            if (w.fates[h] == Fate::Gone)
                w.fates[h] = Fate::Retired;
        }
    }

    // How many facts read of an enclosure equal what a key was last known by.
    static int agreeing(const std::optional<Holds> &known, const std::optional<Holds> &read)
    {
        if (!known || !read)
            return 0;
        return (read->alias && read->alias == known->alias ? 1 : 0) +
               (read->arrays && read->arrays == known->arrays ? 1 : 0) +
               (read->disks && read->disks == known->disks ? 1 : 0);
    }

    // How many of the group report each disk serial: of those attached (as last known) and of
    // those listed now (`after`, of `now`) whose disks were read.
    std::map<std::string, std::pair<std::size_t, std::size_t>>
    diskReports(const std::vector<Entry> &now, const std::vector<std::size_t> &before,
                const std::vector<std::size_t> &after) const
    {
        std::map<std::string, std::pair<std::size_t, std::size_t>> reports;
        for (const std::size_t h : before) {
            if (m_attached[h].known) {
                for (const std::string &disk : *m_attached[h].known->disks)
                    ++reports[disk].first;
            }
        }
        for (const std::size_t at : after) {
            if (now[at].holds && now[at].holds->disks) {
                for (const std::string &disk : *now[at].holds->disks)
                    ++reports[disk].second;
            }
        }
        return reports;
    }

    // Whether `is` is what `was` holds but for at most one disk taken out and one put in, with
    // at least one disk of `was` still in it that no other of the group reports, before or now
    // (`reports`): a replaced disk leaves the rest of what an enclosure holds as it was, and a
    // disk that only it reports tells it apart. Both are read whole.
    static bool
    fitsChanged(const Holds &was, const Holds &is,
                const std::map<std::string, std::pair<std::size_t, std::size_t>> &reports)
    {
        if (was.alias != is.alias || was.arrays != is.arrays)
            return false;
        std::size_t common = 0;
        bool telling = false;
        for (const std::string &disk : *was.disks) {
            if (!is.disks->count(disk))
                continue;
            ++common;
            telling = telling || reports.at(disk) == std::make_pair(std::size_t{1}, std::size_t{1});
        }
        return telling && was.disks->size() - common <= 1 && is.disks->size() - common <= 1;
    }

    // Whether the enclosures `before` (attached) and `after` (of `now`) stand at the same places,
    // one at each.
    bool samePlaces(const std::vector<std::size_t> &before, const std::vector<Entry> &now,
                    const std::vector<std::size_t> &after) const
    {
        std::set<std::string> placesBefore;
        for (const std::size_t h : before)
            placesBefore.insert(m_attached[h].entry.token);
        std::set<std::string> placesAfter;
        for (const std::size_t at : after)
            placesAfter.insert(now[at].token);
        return placesBefore.size() == before.size() && placesAfter.size() == after.size() &&
               placesBefore == placesAfter;
    }

    // Step 2: the keys of those not kept go; a retired plain key never comes back.
    void letGo(const std::vector<Fate> &fates)
    {
        for (std::size_t h = 0; h < m_attached.size(); ++h) {
            if (fates[h] == Fate::Retired && isPlain(m_attached[h]))
                m_plain[m_attached[h].key].retired = true;
        }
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
            return now[at].twinPlace != 0 ? 1 : isOwnForm(preferred[at], now[at].forms) ? 0 : 2;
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
        // Back to its owner, who can be nobody else: none of its owner stays attached under
        // another key, and it singles itself out among the newcomers that could have it (not
        // listed by their source under a twin key): the only one, or the only one that could
        // hold what the key's last holder held, holding it read whole.
        const std::optional<Holds> &last = plain->second.holds;
        std::size_t sharing = 0;
        std::size_t holding = 0;
        for (const std::size_t other : group) {
            if (!newcomer[other] && now[other].owner == entry.owner)
                return false;
            if (!newcomer[other])
                continue;
            if (now[other].twinPlace != 0)
                continue;
            ++sharing;
            holding += !last || !now[other].holds || !now[other].holds->differsFrom(*last) ? 1 : 0;
        }
        return sharing == 1 || (last && entry.holds && *entry.holds == *last && holding == 1);
    }

    // Step 4, once the listing is held: an alike one stays alike while another of its exact
    // serial could hold what it holds (no fact read of both differs); else the key it stood at
    // names it. The one rule of the alike mark.
    void markAlike()
    {
        for (const auto &[exact, group] : groupsOf({})) {
            (void)exact;
            for (const std::size_t h : group.before) {
                Attached &attached = m_attached[h];
                if (attached.standing != Standing::Alike)
                    continue;
                const Holds facts = factsOf(attached);
                bool another = false;
                for (const std::size_t o : group.before)
                    another = another || (o != h && !factsOf(m_attached[o]).differsFrom(facts));
                if (!another)
                    attached.standing = Standing::Known;
            }
        }
    }

    Identity m_identity;
    bool m_rescanned = false;
    std::vector<Attached> m_attached;
    // Every plain key given in this run -> its owner, whether it is retired, its last holds.
    std::map<std::string, Plain> m_plain;
    // Each exact key -> the lowest place of its twin keys not given in this run.
    std::map<std::string, unsigned long> m_nextPlace;
};

} // namespace Nolva::Platform
