// The key book against its own rules over random sequences: enclosures of a few serials (bare,
// padded, none) arrive, leave and are renumbered by a simulated controller, their reads fail and
// come back fact by fact, the program renames them, disks are replaced and newcomers copy what
// others hold. Each listing is checked against the sequence's own truth, the enclosure that
// stands at each place:
//  - a key listed without a mark names the enclosure it was given to, or one the book cannot
//    tell from it by design: the only enclosure of its exact serial taking that serial's own key,
//    or a copy of what it holds where the enclosure it names is not attached, or is attached and
//    a fact read of it differs (weighed, not left unweighed);
//  - a held key that a read again at its place showed to be another enclosure's is listed again
//    only on an enclosure it names;
//  - an enclosure attached all along, whose holds were read at both listings, that nothing else
//    of its serial holds alike and whose key was unmarked, keeps its key;
//  - enclosures of one exact serial, the same ones attached since each was last read whole,
//    whose every read failed since (however they were renumbered meanwhile), are listed under
//    the keys they had then, unmarked, once all read whole holding what each held then, where
//    no two hold the same: so an enclosure read whole and unchanged keeps its key, twins get
//    their own keys back, and a book that marks every key fails.
#include "SerialKeyBook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Nolva::Platform::SerialForms;
using Nolva::Platform::SerialKeyBook;

// The forms of a serial as a controller reports it, in bytes.
SerialForms formsOf(const std::string &bytes)
{
    return Nolva::Platform::serialForms(Nolva::Platform::serialCodesOfBytes(bytes));
}

// One physical enclosure: what it reports and holds, and which of its reads work.
struct Enclosure
{
    int id;
    std::string serial;
    SerialForms forms;
    std::string alias;
    std::vector<std::string> arrays;
    std::set<std::string> disks;
    bool aliasReads = true;
    bool arraysReads = true;
    bool disksReads = true;
    // What it holds changed since the book last read it whole.
    bool changedUnread = true;
    // Since it was last read whole: the key it was listed under, that listing, what it held
    // then, whether the book was given a fact of it since (a listing, a read again or a command)
    // and whether a command changed it whose read back failed.
    std::string wholeKey;
    int wholeAt = -1;
    bool readSince = false;
    bool blindCommandSince = false;
    SerialKeyBook::Holds wholeHolds;

    bool readsWhole() const { return aliasReads && arraysReads && disksReads; }
    // The facts as the controller gives them: every one that can be read.
    SerialKeyBook::Holds read() const
    {
        SerialKeyBook::Holds holds;
        if (aliasReads)
            holds.alias = alias;
        if (arraysReads)
            holds.arrays = arrays;
        if (disksReads)
            holds.disks = disks;
        return holds;
    }
    bool holdsAs(const Enclosure &other) const
    {
        return alias == other.alias && arrays == other.arrays && disks == other.disks;
    }
    SerialKeyBook::Holds truth() const { return {alias, disks, arrays}; }
};

// Whether the listing marks the key at `at`: alike or held, so that nothing acts on it as on
// the enclosure it names.
bool marked(const SerialKeyBook::Listing &listing, std::size_t at)
{
    return listing.alike[at] || listing.held[at];
}

// One listing as the book gave it, with the truth beside it.
struct Seen
{
    int index = -1;
    std::vector<int> ids;
    SerialKeyBook::Listing listing;
    std::map<int, bool> readWhole;
    // What the book was given of each.
    std::map<int, SerialKeyBook::Holds> read;
    // Whether a rescan came before the listing, and a read failed or came back between the
    // reads again before it and the listing.
    bool rescanned = false;
    bool readChanged = false;
    std::map<int, Enclosure> truth;
};

class Walk
{
public:
    explicit Walk(unsigned seed)
        : m_random(seed)
    {}

    // Runs `steps` steps; the first failure of a rule is returned, described, or "" for none.
    // With `trail`, the description goes on with every listing up to the failure.
    std::string run(int steps, bool trail)
    {
        for (int step = 0; step < steps && m_failure.empty(); ++step) {
            const int moves = pick(0, 3);
            for (int move = 0; move < moves; ++move)
                moveOnce();
            const bool rescan = m_pending != m_placed || chance(60);
            list(rescan, step);
            if (!trail)
                continue;
            m_trail << "-- listing " << step << (rescan ? " after a rescan" : "") << ":";
            for (std::size_t at = 0; at < m_last.ids.size(); ++at) {
                const Enclosure &e = m_last.truth.at(m_last.ids[at]);
                m_trail << " [" << e.id << " '" << printable(e.serial) << "' " << e.alias << "/"
                        << e.disks.size() << (e.aliasReads ? "" : " -alias")
                        << (e.arraysReads ? "" : " -arrays") << (e.disksReads ? "" : " -disks")
                        << (root(e.id) != e.id ? " copy of " + std::to_string(root(e.id)) : "")
                        << ": " << printable(m_last.listing.keys[at])
                        << (m_last.listing.held[at]    ? " held"
                            : m_last.listing.alike[at] ? " alike"
                                                       : "")
                        << "]";
            }
            m_trail << "\n";
        }
        return m_failure.empty() ? "" : m_failure + "\n" + m_trail.str();
    }

private:
    static std::string printable(const std::string &key)
    {
        std::string shown;
        for (const char c : key) {
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x80)
                shown += '~';
            else
                shown += c;
        }
        return shown;
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool chance(int percent) { return pick(1, 100) <= percent; }

    Enclosure &byId(int id) { return m_all.at(static_cast<std::size_t>(id)); }

    int root(int id)
    {
        while (m_copyOf.count(id) && m_copyOf[id] != id)
            id = m_copyOf[id];
        return id;
    }

    void moveOnce()
    {
        switch (pick(0, 9)) {
        case 0:
        case 1:
            arrive();
            break;
        case 2:
            if (!m_pending.empty())
                m_pending.erase(m_pending.begin() + pick(0, int(m_pending.size()) - 1));
            break;
        case 3:
            std::shuffle(m_pending.begin(), m_pending.end(), m_random);
            break;
        case 4:
        case 5:
        case 6:
            toggleARead();
            break;
        case 7:
            command();
            break;
        case 8:
            if (!m_all.empty()) {
                Enclosure &e = byId(pick(0, int(m_all.size()) - 1));
                if (!e.disks.empty() && chance(70))
                    e.disks.erase(e.disks.begin());
                if (chance(70))
                    e.disks.insert("d" + std::to_string(m_disks++));
                e.changedUnread = true;
            }
            break;
        default:
            arrive();
            break;
        }
    }

    // One read of one enclosure fails from now on, or comes back; or all its reads at once.
    void toggleARead()
    {
        if (m_all.empty())
            return;
        Enclosure &e = byId(pick(0, int(m_all.size()) - 1));
        bool *fact[] = {&e.aliasReads, &e.arraysReads, &e.disksReads};
        if (chance(30)) {
            const bool reads = !e.readsWhole();
            for (bool *each : fact)
                *each = reads;
            return;
        }
        bool *chosen = fact[pick(0, 2)];
        *chosen = !*chosen;
    }

    void arrive()
    {
        static const char *const serials[] = {"T", "T", "T ", "", "U"};
        Enclosure e;
        e.id = int(m_all.size());
        // A twin holding what an enclosure held at the last listing holds.
        std::vector<int> held;
        for (std::size_t at = 0; at < m_last.ids.size(); ++at) {
            if (m_last.listing.held[at])
                held.push_back(m_last.ids[at]);
        }
        const bool copyHeld = !held.empty() && chance(30);
        const bool copy = copyHeld || (!m_all.empty() && chance(15));
        if (copy) {
            const Enclosure &source =
                    copyHeld ? byId(held[std::size_t(pick(0, int(held.size()) - 1))])
                             : byId(pick(0, int(m_all.size()) - 1));
            e.serial = source.serial;
            e.alias = source.alias;
            e.arrays = source.arrays;
            e.disks = source.disks;
            m_copyOf[e.id] = root(source.id);
        } else {
            e.serial = serials[pick(0, 4)];
            e.alias = "alias" + std::to_string(e.id);
            if (chance(50))
                e.arrays.push_back(chance(50) ? "Projects" : "Archive");
            for (int d = pick(0, 2); d > 0; --d)
                e.disks.insert("d" + std::to_string(m_disks++));
        }
        e.aliasReads = !chance(15);
        e.arraysReads = !chance(10);
        e.disksReads = !chance(20);
        e.forms = formsOf(e.serial);
        m_all.push_back(e);
        m_pending.insert(m_pending.begin() + pick(0, int(m_pending.size())), e.id);
    }

    // The program's own command on the enclosure listed at a place, as the library carries it
    // out: only where no rescan came since the listing, through a key that is not held; a rename
    // on an alike one, a rename or an array deleted or made on a known one, whether or not its
    // reads work. Then it tells the book what it reads there.
    void command()
    {
        if (m_placed.empty())
            return;
        const std::size_t at = std::size_t(pick(0, int(m_placed.size()) - 1));
        if (m_last.listing.held[at])
            return;
        Enclosure &e = byId(m_placed[at]);
        if (m_last.listing.alike[at] || chance(50))
            e.alias = "renamed" + std::to_string(m_renames++);
        else if (!e.arrays.empty())
            e.arrays.pop_back();
        else
            e.arrays.push_back("made" + std::to_string(m_renames++));
        e.changedUnread = true;
        const std::string &key = m_last.listing.keys[at];
        m_book.changed(key, e.read());
        if (e.readsWhole()) {
            learn(key, e.id, e.read());
            e.changedUnread = false;
            e.readSince = true;
        } else {
            // What the key was known by is no longer what its enclosure holds, nor is it known
            // what it holds now.
            m_known.erase(key);
            e.blindCommandSince = true;
        }
    }

    void list(bool rescan, int index)
    {
        Seen seen;
        seen.index = index;
        seen.rescanned = rescan;
        // Held keys that a read again at their places showed to name another enclosure -> that
        // enclosure.
        std::map<std::string, int> exposed;
        std::set<int> readAgainSome;
        if (rescan) {
            for (const std::string &key : m_book.unknownHolds()) {
                for (std::size_t at = 0; at < m_last.ids.size(); ++at) {
                    if (m_last.listing.keys[at] == key) {
                        Enclosure &e = byId(m_last.ids[at]);
                        m_book.readAgain(key, e.read());
                        if (!m_last.listing.held[at])
                            learn(key, e.id, e.read());
                        else if (const auto known = m_known.find(key);
                                 !names(key, e.id) && known != m_known.end() &&
                                 e.read().differsFrom(known->second))
                            exposed[key] = e.id;
                        if (e.readsWhole())
                            e.changedUnread = false;
                        if (e.read() != SerialKeyBook::Holds())
                            readAgainSome.insert(e.id);
                    }
                }
            }
            // A read may fail or come back between the reads again and the rescan.
            seen.readChanged = chance(30);
            if (seen.readChanged)
                toggleARead();
            m_placed = m_pending;
            m_book.rescanned();
        }
        std::vector<SerialKeyBook::Entry> entries;
        for (std::size_t at = 0; at < m_placed.size(); ++at) {
            const SerialForms &forms = byId(m_placed[at]).forms;
            entries.push_back({forms, forms.exact, std::to_string(at)});
        }
        const std::vector<bool> needs = m_book.needsHolds(entries);
        seen.ids = m_placed;
        for (std::size_t at = 0; at < m_placed.size(); ++at) {
            Enclosure &e = byId(m_placed[at]);
            seen.readWhole[e.id] = e.readsWhole() && !e.changedUnread;
            seen.truth[e.id] = e;
            seen.read[e.id] = needs[at] ? e.read() : SerialKeyBook::Holds();
            if (needs[at]) {
                entries[at].holds = e.read();
                if (e.readsWhole())
                    e.changedUnread = false;
            }
        }
        seen.listing = m_book.list(entries);
        for (std::size_t at = 0; at < seen.ids.size(); ++at) {
            const std::string &key = seen.listing.keys[at];
            if (exposed.count(key) && !names(key, seen.ids[at]))
                fail("the held key " + printable(key) + ", read again at its place as enclosure " +
                     std::to_string(exposed[key]) + ", is listed on enclosure " +
                     std::to_string(seen.ids[at]) + ", which it does not name");
        }
        std::set<std::string> serials;
        for (const int id : seen.ids)
            serials.insert(byId(id).forms.exact);
        for (const int id : m_last.ids)
            serials.insert(byId(id).forms.exact);
        for (const std::string &exact : serials) {
            if (idsOf(seen, exact) != idsOf(m_last, exact))
                m_membershipChanged[exact] = seen.index;
        }
        check(seen);
        checkReturn(seen);
        for (const int id : readAgainSome)
            byId(id).readSince = true;
        for (std::size_t at = 0; at < seen.ids.size(); ++at) {
            Enclosure &e = byId(seen.ids[at]);
            if (seen.readWhole.at(e.id)) {
                e.wholeKey = seen.listing.keys[at];
                e.wholeAt = seen.index;
                e.wholeHolds = e.truth();
                e.readSince = false;
                e.blindCommandSince = false;
            } else if (seen.read.at(e.id) != SerialKeyBook::Holds()) {
                e.readSince = true;
            }
        }
        m_last = std::move(seen);
    }

    std::set<int> idsOf(const Seen &seen, const std::string &exact)
    {
        std::set<int> ids;
        for (const int id : seen.ids) {
            if (byId(id).forms.exact == exact)
                ids.insert(id);
        }
        return ids;
    }

    // Twins each listed under a key when last read whole, held since through every read failing
    // (no fact of theirs given), with none of their serial arriving or leaving, get those keys back
    // unmarked once all of them read whole holding what each held then, where no two of them hold
    // the same.
    void checkReturn(const Seen &seen)
    {
        std::map<std::string, std::vector<std::size_t>> groups;
        for (std::size_t at = 0; at < seen.ids.size(); ++at)
            groups[byId(seen.ids[at]).forms.exact].push_back(at);
        for (const auto &[exact, places] : groups) {
            const auto changed = m_membershipChanged.find(exact);
            bool returns = true;
            for (const std::size_t at : places) {
                const Enclosure &e = byId(seen.ids[at]);
                returns = returns && e.wholeAt >= 0 &&
                          (changed == m_membershipChanged.end() || changed->second <= e.wholeAt) &&
                          !e.readSince && !e.blindCommandSince && seen.readWhole.at(e.id) &&
                          e.wholeHolds == e.truth();
                for (const std::size_t other : places)
                    returns = returns && (other == at || !byId(seen.ids[other]).holdsAs(e));
            }
            for (const std::size_t at : places) {
                const Enclosure &e = byId(seen.ids[at]);
                if (returns && (seen.listing.keys[at] != e.wholeKey || marked(seen.listing, at)))
                    fail("enclosure " + std::to_string(e.id) +
                         ", its reads back whole, is listed " + printable(seen.listing.keys[at]) +
                         (marked(seen.listing, at) ? " marked" : "") + ", not under its key " +
                         printable(e.wholeKey));
            }
        }
    }

    void fail(const std::string &what)
    {
        if (m_failure.empty())
            m_failure = what;
    }

    // Whether the enclosure `id` is the only one of its exact serial listed in `seen`.
    bool aloneOfItsSerial(const Seen &seen, int id)
    {
        const std::string &exact = byId(id).forms.exact;
        std::size_t count = 0;
        for (const int other : seen.ids)
            count += byId(other).forms.exact == exact ? 1 : 0;
        return count == 1;
    }

    // Whether `key` may name the enclosure `id`: the one it was given to, or one the book cannot
    // tell from it by design.
    bool names(const std::string &key, int id)
    {
        bool named = false;
        for (const int first : m_names[key])
            named = named || root(first) == root(id);
        return named;
    }

    // What the book read of the enclosure `id` under `key`: where the key names it, what the key
    // is known by.
    void learn(const std::string &key, int id, const SerialKeyBook::Holds &read)
    {
        const bool named = names(key, id);
        const auto known = m_known.find(key);
        if (named && known != m_known.end())
            known->second = known->second.updatedBy(read);
        else if (named && read.whole())
            m_known[key] = read;
    }

    void check(const Seen &seen)
    {
        const SerialKeyBook::Listing &listing = seen.listing;
        std::set<std::string> distinct(listing.keys.begin(), listing.keys.end());
        if (distinct.size() != listing.keys.size())
            fail("a key is listed twice");
        for (std::size_t at = 0; at < seen.ids.size(); ++at) {
            const int id = seen.ids[at];
            const std::string &key = listing.keys[at];
            std::set<int> &given = m_names[key];
            const bool plainOwn = key == byId(id).forms.key || key == byId(id).forms.exact;
            // A serial's own key goes with the serial to the only enclosure that reports it: what
            // the key was known by is that one's from then on.
            if (given.empty() || (plainOwn && aloneOfItsSerial(seen, id) && !given.count(id))) {
                given.insert(id);
                m_owner[key] = id;
                m_known.erase(key);
            }
            const bool named = names(key, id);
            const auto known = m_known.find(key);
            if (!named && known != m_known.end() && seen.read.at(id).differsFrom(known->second))
                fail("the key " + printable(key) + " is listed on enclosure " + std::to_string(id) +
                     ", which reads as another");
            // What a key is known by stays as it was while the key is held.
            if (!listing.held[at])
                learn(key, id, seen.read.at(id));
            if (marked(listing, at))
                continue;
            if (!named) {
                fail("the unmarked key " + printable(key) + " names enclosure " +
                     std::to_string(id) + ", which it was never given to");
                continue;
            }
            // A copy takes the key of the enclosure whose holds it copied only where that one is
            // gone, or was read whole as holding something else.
            const int owner = m_owner[key];
            if (owner == id)
                continue;
            const bool attached =
                    std::find(seen.ids.begin(), seen.ids.end(), owner) != seen.ids.end();
            // Twins alike in what they hold keep the keys they stood at once told apart.
            bool toldApart = false;
            for (std::size_t was = 0; was < m_last.ids.size(); ++was)
                toldApart =
                        toldApart || (m_last.ids[was] == id && m_last.listing.keys[was] == key &&
                                      m_last.listing.alike[was]);
            if (attached && !toldApart &&
                !seen.read.at(owner).differsFrom(seen.truth.at(id).truth()))
                fail("the unmarked key " + printable(key) + " of enclosure " +
                     std::to_string(owner) + ", still attached and not read as another, is " +
                     "listed on its copy " + std::to_string(id));
            m_owner[key] = id;
        }
        // Where nothing changed but that another rescan came, no key moves to another
        // enclosure.
        if (seen.rescanned && m_last.rescanned && seen.ids == m_last.ids &&
            seen.read == m_last.read && !seen.readChanged) {
            for (std::size_t at = 0; at < seen.ids.size(); ++at) {
                if (listing.keys[at] != m_last.listing.keys[at])
                    fail("the key " + printable(m_last.listing.keys[at]) + " of enclosure " +
                         std::to_string(seen.ids[at]) + " became " + printable(listing.keys[at]) +
                         " where nothing changed");
            }
        }
        // Who kept their keys.
        for (std::size_t at = 0; at < seen.ids.size(); ++at) {
            const int id = seen.ids[at];
            const auto before = std::find(m_last.ids.begin(), m_last.ids.end(), id);
            if (before == m_last.ids.end())
                continue;
            const std::size_t was = std::size_t(before - m_last.ids.begin());
            if (!m_last.readWhole.at(id) || !seen.readWhole.at(id) || marked(m_last.listing, was))
                continue;
            const Enclosure &now = seen.truth.at(id);
            const std::string &exact = now.forms.exact;
            bool alone = true;
            for (const Seen *listing : {static_cast<const Seen *>(&m_last), &seen}) {
                for (const auto &[other, held] : listing->truth) {
                    if (other != id && held.forms.exact == exact &&
                        (held.holdsAs(now) || held.holdsAs(m_last.truth.at(id)) ||
                         root(other) == root(id)))
                        alone = false;
                }
            }
            if (alone && m_last.listing.keys[was] != listing.keys[at])
                fail("enclosure " + std::to_string(id) + ", read whole all along, was announced: " +
                     printable(m_last.listing.keys[was]) + " became " +
                     printable(listing.keys[at]));
        }
    }

    std::mt19937 m_random;
    SerialKeyBook m_book{SerialKeyBook::Identity::Serial};
    std::vector<Enclosure> m_all;
    std::map<int, int> m_copyOf;
    // The controller's list (ids at their places), and what it lists after the next rescan.
    std::vector<int> m_placed;
    std::vector<int> m_pending;
    Seen m_last;
    // Each key -> the enclosures it may name.
    std::map<std::string, std::set<int>> m_names;
    // Each key -> the enclosure it names now: the one it was given to, or the copy that took it
    // where the book cannot tell the two apart by design.
    std::map<std::string, int> m_owner;
    // Each exact serial -> the last listing at which the enclosures of it attached changed.
    std::map<std::string, int> m_membershipChanged;
    // Each key -> what an enclosure it names was last read to hold, once read whole.
    std::map<std::string, SerialKeyBook::Holds> m_known;
    int m_disks = 0;
    int m_renames = 0;
    std::string m_failure;
    std::ostringstream m_trail;
};

// Runs the sequences of the seeds `first` to `last`, 40 steps each.
void walkSeeds(unsigned first, unsigned last)
{
    constexpr int Steps = 40;
    for (unsigned seed = first; seed <= last; ++seed) {
        // A sequence is run again, the same, to describe a failure.
        if (!Walk(seed).run(Steps, false).empty())
            FAIL() << "seed " << seed << ": " << Walk(seed).run(Steps, true);
    }
}

// 3000 sequences, in two tests that run side by side.
TEST(SerialKeyBookPropertyTest, AKeyNamesTheEnclosureItWasGivenToAndWhatWasReadKeepsItsKey)
{
    walkSeeds(1, 1500);
}

TEST(SerialKeyBookPropertyTest, AKeyNamesTheEnclosureItWasGivenToOverFurtherSequences)
{
    walkSeeds(1501, 3000);
}

} // namespace
