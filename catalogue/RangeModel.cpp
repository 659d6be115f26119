/*
 * Turns the numeric codes of adapters, disks, arrays and events into translated texts and back,
 * and formats byte counts. Each enumeration has a table function that builds a map from code to
 * text; the function itself is handed to TextTableCache::table, and the shared helpers search the
 * map that comes back. A macro generates four conversions per enumeration from those helpers, so
 * they treat odd input alike: an unknown code becomes the undefined text, an unknown text becomes
 * -1, and an empty list stands for the whole table. The two "supported" lists use wider tables
 * that have no way back from text to code. Event tables are handed out whole, with their
 * placeholders still to be filled by the caller.
 */
#include "RangeModel.h"

#include "TextTableCache.h"

#include <QCoreApplication>
#include <QLocale>

namespace Models {

namespace {

using Table = QMap<int, QString>;

// Fallback for a code that its table does not hold. The tables used for text lookups have no entry
// with this source text, so passing "Undefined" back to a ByTag conversion does not recover the
// original code; it gives -1.
QString undefinedText()
{
    // The lookup uses the context "QObject" instead of this class's own tr, and the long remark is
    // the disambiguation, which is part of the key as well. Changing the context, the source text
    // or the remark detaches the call from its entry in the translation files, and the plain
    // English "Undefined" is shown then.
    return QCoreApplication::translate(
            "QObject", "Undefined",
            "Undefined property, undefined name and etc. It's key for broken parameters.");
}

// Gives the texts for a list of codes. The result follows the order of the request and keeps
// duplicates: with raidTable, the codes 5, 0, 5 give "RAID 5", "RAID 0", "RAID 5". Only the empty
// request is different, see below.
QStringList descriptionList(const Table &table, const QList<int> &values)
{
    // An empty request means no restriction, not no result. The texts then come in ascending order
    // of code, so raidTable gives eight texts from "RAID 0" to "JBOD". A caller that has filtered
    // its codes down to nothing gets the full table and must handle that case before calling.
    if (values.isEmpty())
        return table.values();
    // One text is appended for each requested code, known or not, so the text at position i
    // belongs to the code at position i. Skipping unknown codes would shift the later texts
    // against the caller's own list.
    QStringList result;
    result.reserve(values.size());
    // The fallback is an ordinary argument, so undefinedText runs for each code, also when the
    // table has the code. With raidTable, 10 is not a key (RAID 10 is stored under 16), so the
    // code 10 yields the undefined text.
    for (const int value : values)
        result.append(table.value(value, undefinedText()));
    return result;
}

// The map is ordered by value, so the first match is the smallest value sharing the text.
int valueOf(const Table &table, const QString &text)
{
    // A map has an index for its keys only, so a text is found by walking the entries from the
    // lowest code up. The comparison is exact, including case: "RAID 5" gives 5 while "raid 5"
    // matches nothing. The text must also be in the language the table was built in, since the
    // stored texts are already translated.
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (it.value() == text)
            return it.key();
    }
    // Reached when no entry has the text. No table in this file uses -1 as a key, so the result
    // cannot be confused with a real code, and turning it into a text again gives the undefined
    // text.
    return -1;
}

// The reverse of descriptionList. It shares the rules on order, duplicates and length, so "RAID
// 6", "nonsense", "RAID 0" become 6, -1, 0 with raidTable.
QList<int> valueList(const Table &table, const QStringList &texts)
{
    // As in descriptionList, an empty request selects everything, here the table's codes in
    // ascending order. Both directions have to keep this rule together, or a caller using an empty
    // list for "all" would get different sets from the two.
    if (texts.isEmpty())
        return table.keys();
    // Unknown texts stay in the result as -1 and are not dropped, which keeps the codes aligned
    // with the texts they were asked for. The caller has to look for -1 if it wants to tell a bad
    // text from a good one.
    QList<int> result;
    result.reserve(texts.size());
    for (const QString &text : texts)
        result.append(valueOf(table, text));
    // Texts shared by several codes come back as the lowest of them. The codes 2, 6 and 66 of
    // pdStatusTable all read "Assigned", so converting them to texts and back gives 2, 2, 2.
    return result;
}

// Lets one descriptionList serve all the enumerations, since the tables are keyed by plain int. An
// empty list stays empty here, which matters because descriptionList reads emptiness as a request
// for the whole table.
template <typename E>
QList<int> toIntList(const QList<E> &values)
{
    // The values are copied one for one in their order; nothing is sorted, merged or checked
    // against a table at this stage.
    QList<int> result;
    result.reserve(values.size());
    for (const E value : values)
        result.append(int(value));
    return result;
}

// The way back from int codes to a typed list. E appears only in the return type, so the compiler
// cannot deduce it from the argument and the macro has to name it, as in
// toEnumList<EnumTypes::Type>.
template <typename E>
QList<E> toEnumList(const QList<int> &values)
{
    QList<E> result;
    result.reserve(values.size());
    // The cast does not look at any table. The -1 that valueOf gives for an unknown text is cast
    // like a real code, so the caller compares against that value to notice a failed lookup.
    for (const int value : values)
        result.append(E(value));
    return result;
}

// Code 0 is a real choice here and has its own text, so it must not be used to mean that the link
// is not known. A code other than 0 and 1 reads as undefined.
Table adapterLinkTable()
{
    // tr runs when the function is called, so the texts are in the language of the translators
    // installed at that moment. A table built as a global constant before main would hold the
    // untranslated source texts. The second argument of tr is the disambiguation and belongs to
    // the lookup key: editing it has the same effect as editing the text, the existing translation
    // is no longer found.
    return {
            {0, RangeModel::tr("Thunderbolt connection",
                               "Quintor Bridge API: Adapter link type enum description")},
            {1, RangeModel::tr("USB connection",
                               "Quintor Bridge API: Adapter link type enum description")},
    };
}

// Commands that can be given to a background activity, unlike bgaStatusTable, which holds the
// states it can be in. The two number their entries independently: 2 is "Pause" here and "Aborted"
// there, so a code must not be carried from one to the other.
Table bgaControlTable()
{
    // The codes start at 1. A zero, for instance from a variable that was never set, is therefore
    // not a command and reads as undefined.
    return {
            {1, RangeModel::tr("Restart", "Quintor Bridge API: BGA control type enum description")},
            {2, RangeModel::tr("Pause", "Quintor Bridge API: BGA control type enum description")},
            {3, RangeModel::tr("Resume", "Quintor Bridge API: BGA control type enum description")},
            {4, RangeModel::tr("Abort", "Quintor Bridge API: BGA control type enum description")},
    };
}

// States of a background activity. "None" is code 0 here, as in pdBGATable, but code 3 in
// initTable, so a text has a meaning only together with the conversion it is passed to.
Table bgaStatusTable()
{
    // The codes run from 0 to 4 and then jump to 1024 and 1025. They cannot be used as positions
    // in a list: the texts are seven, and "Failed" is the sixth of them but has the code 1024.
    return {
            {0, RangeModel::tr("None", "Quintor Bridge API: BGA status type enum description")},
            {1, RangeModel::tr("Running", "Quintor Bridge API: BGA status type enum description")},
            {2, RangeModel::tr("Aborted", "Quintor Bridge API: BGA status type enum description")},
            {3, RangeModel::tr("Paused", "Quintor Bridge API: BGA status type enum description")},
            {4,
             RangeModel::tr("Auto paused", "Quintor Bridge API: BGA status type enum description")},
            {1024,
             RangeModel::tr("Failed", "Quintor Bridge API: BGA status type enum description")},
            {1025, RangeModel::tr("Ready", "Quintor Bridge API: BGA status type enum description")},
    };
}

// The two modes differ in whether problems are repaired: 0 only looks, 1 also fixes. Swapping the
// codes would make a request for a plain check read as one that changes data.
Table checkTable()
{
    return {
            {0, RangeModel::tr("Check only", "Quintor Bridge API: Check type enum description")},
            {1, RangeModel::tr("Check and fix", "Quintor Bridge API: Check type enum description")},
    };
}

// Device types with gaps in the numbering: 6 and 9 to 11 have no entry and read as undefined. A
// list of all types therefore has nine texts, and the position of a text in it is not its code
// from "Optical memory" on, which is seventh in the list's order but has code 7 after six earlier
// entries.
Table deviceTable()
{
    // The first entry has the code 0, so a device type left at zero shows as "Direct access block"
    // and not as undefined.
    return {
            {0, RangeModel::tr("Direct access block",
                               "Quintor Bridge API: Device type enum description")},
            {1, RangeModel::tr("Sequential access",
                               "Quintor Bridge API: Device type enum description")},
            {2, RangeModel::tr("Printer", "Quintor Bridge API: Device type enum description")},
            {3, RangeModel::tr("Processor", "Quintor Bridge API: Device type enum description")},
            {4, RangeModel::tr("Write once", "Quintor Bridge API: Device type enum description")},
            {5, RangeModel::tr("CD/DVD", "Quintor Bridge API: Device type enum description")},
            {7,
             RangeModel::tr("Optical memory", "Quintor Bridge API: Device type enum description")},
            {8,
             RangeModel::tr("Media changer", "Quintor Bridge API: Device type enum description")},
            {12, RangeModel::tr("Storage array controller",
                                "Quintor Bridge API: Device type enum description")},
    };
}

// Messages for the result codes of requests. They are whole sentences with their full stop, ready
// to be shown on their own, unlike the short labels of most other tables.
Table errorTable()
{
    // Success has a text too: 0 gives "No error.". A caller has to test the code to see whether a
    // request failed, because the text is not empty on success. The numbering has wide gaps, for
    // example 2, 3 and 15 to 18, and a code that falls in one reads as undefined, which hides the
    // number; code that needs it for a log must keep it separately.
    return {
            {0, RangeModel::tr("No error.", "Quintor Bridge API: Error type enum description")},
            {1, RangeModel::tr("Failed.", "Quintor Bridge API: Error type enum description")},
            {4, RangeModel::tr("Resource not available.",
                               "Quintor Bridge API: Error type enum description")},
            {5, RangeModel::tr("Data out of range.",
                               "Quintor Bridge API: Error type enum description")},
            {6,
             RangeModel::tr("Invalid request.", "Quintor Bridge API: Error type enum description")},
            {7, RangeModel::tr("Invalid request parameter.",
                               "Quintor Bridge API: Error type enum description")},
            {8, RangeModel::tr("Invalid array ID.",
                               "Quintor Bridge API: Error type enum description")},
            {9,
             RangeModel::tr("Invalid disk ID.", "Quintor Bridge API: Error type enum description")},
            {10, RangeModel::tr("Invalid expander ID.",
                                "Quintor Bridge API: Error type enum description")},
            {11, RangeModel::tr("Invalid port multiplexer ID.",
                                "Quintor Bridge API: Error type enum description")},
            {12, RangeModel::tr("Invalid block disk ID.",
                                "Quintor Bridge API: Error type enum description")},
            {13, RangeModel::tr("Invalid device ID.",
                                "Quintor Bridge API: Error type enum description")},
            {14, RangeModel::tr("Invalid RAID mode.",
                                "Quintor Bridge API: Error type enum description")},
            {19,
             RangeModel::tr("Not supported.", "Quintor Bridge API: Error type enum description")},
            {31, RangeModel::tr("Failed to pass the command because the target is busy.",
                                "Quintor Bridge API: Error type enum description")},
            {51, RangeModel::tr("The disk is part of the array and functional.",
                                "Quintor Bridge API: Error type enum description")},
            {52, RangeModel::tr("Target size cannot be less than the source.",
                                "Quintor Bridge API: Error type enum description")},
            {53, RangeModel::tr("The disk is not a spare drive.",
                                "Quintor Bridge API: Error type enum description")},
            {54, RangeModel::tr("The disk is a spare drive.",
                                "Quintor Bridge API: Error type enum description")},
            {55, RangeModel::tr("The requested disk does not exist.",
                                "Quintor Bridge API: Error type enum description")},
            {56, RangeModel::tr("The disk has already been assigned.",
                                "Quintor Bridge API: Error type enum description")},
            {57, RangeModel::tr("The number of disks does not meet the requirements for the "
                                "specified RAID level.",
                                "Quintor Bridge API: Error type enum description")},
            {58, RangeModel::tr("The array is not ready to receive requests.",
                                "Quintor Bridge API: Error type enum description")},
            {59, RangeModel::tr("The array does not exist.",
                                "Quintor Bridge API: Error type enum description")},
            {60, RangeModel::tr("The array is ready.",
                                "Quintor Bridge API: Error type enum description")},
            {61, RangeModel::tr("The array is currently having BGA.",
                                "Quintor Bridge API: Error type enum description")},
            {62, RangeModel::tr("The array has not had a BGA.",
                                "Quintor Bridge API: Error type enum description")},
            {63,
             RangeModel::tr("BGA is running.", "Quintor Bridge API: Error type enum description")},
            {64, RangeModel::tr("Internal error. Array ID unavailable.",
                                "Quintor Bridge API: Error type enum description")},
            {65, RangeModel::tr("Cannot create an array with an ATAPI hard drive.",
                                "Quintor Bridge API: Error type enum description")},
            {66, RangeModel::tr("Invalid RAID 6 parity disk count.",
                                "Quintor Bridge API: Error type enum description")},
            {67, RangeModel::tr("Invalid block size.",
                                "Quintor Bridge API: Error type enum description")},
            {68, RangeModel::tr("An upgrade is not required.",
                                "Quintor Bridge API: Error type enum description")},
            {69, RangeModel::tr("Stripe block size mismatch.",
                                "Quintor Bridge API: Error type enum description")},
            {70, RangeModel::tr("An upgrade is not supported.",
                                "Quintor Bridge API: Error type enum description")},
            {71, RangeModel::tr("The array is not fully initialized.",
                                "Quintor Bridge API: Error type enum description")},
            {72, RangeModel::tr("Invalid array name.",
                                "Quintor Bridge API: Error type enum description")},
            {73, RangeModel::tr("The disks are not the same type.",
                                "Quintor Bridge API: Error type enum description")},
            {74, RangeModel::tr("The disks are not the same block size.",
                                "Quintor Bridge API: Error type enum description")},
            {81, RangeModel::tr("Another array is upgrading. You can upgrade one array at a time.",
                                "Quintor Bridge API: Error type enum description")},
            {82, RangeModel::tr("The array is performing a BGA.",
                                "Quintor Bridge API: Error type enum description")},
            {88, RangeModel::tr("Unable to perform more than one disk check at a time.",
                                "Quintor Bridge API: Error type enum description")},
            {151, RangeModel::tr("The device and product IDs do not match.",
                                 "Quintor Bridge API: Error type enum description")},
            {152, RangeModel::tr("Invalid disk count.",
                                 "Quintor Bridge API: Error type enum description")},
            {153,
             RangeModel::tr("Invalid BGA.", "Quintor Bridge API: Error type enum description")},
            {154, RangeModel::tr("The selected disks are part of another device.",
                                 "Quintor Bridge API: Error type enum description")},
            {155, RangeModel::tr("Invalid flash type.",
                                 "Quintor Bridge API: Error type enum description")},
            {156, RangeModel::tr("Invalid flash action.",
                                 "Quintor Bridge API: Error type enum description")},
            {158, RangeModel::tr("The array has an operating system that is running.",
                                 "Quintor Bridge API: Error type enum description")},
            {159, RangeModel::tr("The disk has an operating system that is running.",
                                 "Quintor Bridge API: Error type enum description")},
            {181, RangeModel::tr("The device is busy.",
                                 "Quintor Bridge API: Error type enum description")},
            {185, RangeModel::tr("Invalid flash descriptor data.",
                                 "Quintor Bridge API: Error type enum description")},
            {188, RangeModel::tr("Unable to perform multiple disk checks. Wait for the current "
                                 "disk check to finish before running another disk check.",
                                 "Quintor Bridge API: Error type enum description")},
            {189, RangeModel::tr("The spare disk is in use.",
                                 "Quintor Bridge API: Error type enum description")},
    };
}

// Names of the event classes. The messages of a class live in separate tables, which
// eventDescriptions selects; adding a class here gives it a name but no messages.
Table evtClassTable()
{
    // Entries 128 and 129 are plain literals and skip tr, so they read the same in each language,
    // while the entries before them follow the translation. A lookup by text finds "Bridge" in any
    // language but finds "Array" only when the table was built in English or the translation
    // leaves the word as it is.
    return {
            {0, RangeModel::tr("Device", "Quintor Bridge API: Event class type enum description")},
            {1, RangeModel::tr("Array", "Quintor Bridge API: Event class type enum description")},
            {2,
             RangeModel::tr("Hard drive", "Quintor Bridge API: Event class type enum description")},
            {10, RangeModel::tr("Flash memory",
                                "Quintor Bridge API: Event class type enum description")},
            {12, RangeModel::tr("Miscellaneous",
                                "Quintor Bridge API: Event class type enum description")},
            {15, RangeModel::tr("OEM", "Quintor Bridge API: Event class type enum description")},
            {128, QStringLiteral("Bridge")},
            {129, QStringLiteral("Force update")},
    };
}

// Severities numbered without gaps from 0 to 7. From 2 on they rise from "Info" to "Fatal", while
// 0 and 1 stand for events that have no place on that scale, so a comparison such as "at least 3"
// picks warnings and worse.
Table evtSeverityTable()
{
    // An empty request to evtSeverityDescriptionList gives the eight texts in this order, from
    // "Unknown" to "Fatal". Since the codes have no gaps and start at 0, a text's position in that
    // full list is equal to its code; that does not hold for most of the other tables.
    return {
            {0,
             RangeModel::tr("Unknown", "Quintor Bridge API: Event severity type enum description")},
            {1,
             RangeModel::tr("Other", "Quintor Bridge API: Event severity type enum description")},
            {2, RangeModel::tr("Info", "Quintor Bridge API: Event severity type enum description")},
            {3,
             RangeModel::tr("Warning", "Quintor Bridge API: Event severity type enum description")},
            {4,
             RangeModel::tr("Minor", "Quintor Bridge API: Event severity type enum description")},
            {5,
             RangeModel::tr("Major", "Quintor Bridge API: Event severity type enum description")},
            {6, RangeModel::tr("Critical",
                               "Quintor Bridge API: Event severity type enum description")},
            {7,
             RangeModel::tr("Fatal", "Quintor Bridge API: Event severity type enum description")},
    };
}

// Holds one file type, code 3. A list of all types has a single text at position 0, so the
// position must not be taken for the code.
Table fileTable()
{
    // Codes 0 to 2 are not keys and read as undefined, just as anything above 3 does.
    return {
            {3, RangeModel::tr("Firmware", "Quintor Bridge API: File type enum description")},
    };
}

// Ways to initialize an array. Here "None" comes last with code 3 and 0 means "Fast", so a zero is
// a request to initialize and not a request to leave the array alone.
Table initTable()
{
    // The codes are those of this enumeration only: a foreground initialization is 1 here, but the
    // activity it starts has code 64 in vdBGATable.
    return {
            {0, RangeModel::tr("Fast", "Quintor Bridge API: Init type cache enum description")},
            {1, RangeModel::tr("Foreground", "Quintor Bridge API: Init type enum description")},
            {2, RangeModel::tr("Background", "Quintor Bridge API: Init type enum description")},
            {3, RangeModel::tr("None", "Quintor Bridge API: Init type enum description")},
    };
}

// None of these texts goes through tr, so they stay in English whatever language is set, and a
// lookup by text works the same in all of them.
Table oemTable()
{
    // The keys have gaps: 0, 1, 4, 5, 7, 10 and 11 have no entry. Two entries sit on one source
    // line here, so a new one is best added by its number and not by counting lines; the map sorts
    // by key in any case.
    return {
            {2, QStringLiteral("RAID status")},     {3, QStringLiteral("Drive status")},
            {6, QStringLiteral("Fan status")},      {8, QStringLiteral("User request")},
            {9, QStringLiteral("NXP version")},     {12, QStringLiteral("Buzzer status")},
            {13, QStringLiteral("Buzzer ringing")},
    };
}

// Messages for the value that goes with an OEM report, kept apart from oemTable because the same
// number means something else there: 2 is "Device identification." here and "RAID status" in
// oemTable.
Table oemValueTable()
{
    // Muting and unmuting are not neighbours: 1 is muted and 10 is unmuted. Code that derives one
    // from the other by adding or flipping a bit would reach a code with no entry.
    return {
            {0, RangeModel::tr("Low power selected.",
                               "Quintor Bridge API: OEM value type enum description")},
            {1, RangeModel::tr("Alarm sound muted.",
                               "Quintor Bridge API: OEM value type enum description")},
            {2, RangeModel::tr("Device identification.",
                               "Quintor Bridge API: OEM value type enum description")},
            {10, RangeModel::tr("Alarm sound unmuted.",
                                "Quintor Bridge API: OEM value type enum description")},
    };
}

// Activities on a single disk, as opposed to vdBGATable for arrays. Code 0 means that nothing is
// running and has the text "None", so an idle disk is not shown as undefined.
Table pdBGATable()
{
    // A disk check has the code 1 here but 32 in pdStatusTable, so the activity and the status of
    // a disk need their own conversions even where the texts agree.
    return {
            {0,
             RangeModel::tr("None", "Quintor Bridge API: Physical disk BGA type enum description")},
            {1, RangeModel::tr("Disk check",
                               "Quintor Bridge API: Physical disk BGA type enum description")},
    };
}

// The texts name the setting as an action, "Disable" and "Enable", with the codes of a plain flag,
// 0 and 1. An array has its own table, vdCacheTable, where the same codes stand for other modes.
Table pdCacheTable()
{
    return {
            {0,
             RangeModel::tr("Disable", "Quintor Bridge API: Physical disk cache enum description")},
            {1,
             RangeModel::tr("Enable", "Quintor Bridge API: Physical disk cache enum description")},
    };
}

// Names of single disk features. Each key has exactly one bit set, but the lookup is by whole
// value and does not take a mask apart: 5, which is 4 and 1 together, is not a key and reads as
// undefined. A caller holding a mask has to split it and ask for 4 and 1 separately.
Table pdFeatureTable()
{
    // A default constructed QLocale takes the application's default locale, so the numbers below
    // follow it at the moment the table is built. If the default changes later, a table that has
    // already been built keeps the old decimal mark.
    const QLocale locale;
    // Four entries share the source "%1G" and so one translation; only the inserted number tells
    // them apart. With an English locale they read "1.5G" for 4, "3G" for 8, "6G" for 128 and
    // "12G" for 1024. The number of decimals is given for each: with one decimal throughout, 3
    // would show as "3.0G", with none, 1.5 could not be shown. A lookup by text has to use the
    // same locale: in German the first one is "1,5G", and "1.5G" gives -1.
    return {
            {1, RangeModel::tr("NCQ",
                               "Quintor Bridge API: Physical disk feature type enum description")},
            {2, RangeModel::tr("TCQ",
                               "Quintor Bridge API: Physical disk feature type enum description")},
            {4, RangeModel::tr("%1G",
                               "Quintor Bridge API: Physical disk feature type enum description")
                        .arg(locale.toString(1.5, 'f', 1))},
            {8, RangeModel::tr("%1G",
                               "Quintor Bridge API: Physical disk feature type enum description")
                        .arg(locale.toString(3.0, 'f', 0))},
            {16, RangeModel::tr("Array Cache",
                                "Quintor Bridge API: Physical disk feature type enum description")},
            {32, RangeModel::tr("48Bits",
                                "Quintor Bridge API: Physical disk feature type enum description")},
            {64, RangeModel::tr("SMART",
                                "Quintor Bridge API: Physical disk feature type enum description")},
            {128, RangeModel::tr("%1G",
                                 "Quintor Bridge API: Physical disk feature type enum description")
                          .arg(locale.toString(6.0, 'f', 0))},
            {1024, RangeModel::tr("%1G",
                                  "Quintor Bridge API: Physical disk feature type enum description")
                           .arg(locale.toString(12.0, 'f', 0))},
    };
}

// States of a single disk, several of which read alike. "Assigned" stands for 2, 6, 66 and 512,
// "Spare" for 5 and 65, and "Disk check" for 32, 97 and 98. The conversion to text therefore loses
// information: pdStatusByTag gives 2, 5 and 32 for them, so a status that is needed again has to
// be kept as a code.
Table pdStatusTable()
{
    // A combined state is found only if it has an entry of its own. 34 reads "Disk check
    // (assigned)" and 37 "Disk check (spare)", but 33 has no entry and reads as undefined. The
    // list of all states has sixteen texts with repeats, which is worth knowing before it is
    // offered as a list to choose from.
    return {
            {1, RangeModel::tr("Free",
                               "Quintor Bridge API: Physical disk status type enum description")},
            {2, RangeModel::tr("Assigned",
                               "Quintor Bridge API: Physical disk status type enum description")},
            {5, RangeModel::tr("Spare",
                               "Quintor Bridge API: Physical disk status type enum description")},
            {6, RangeModel::tr("Assigned",
                               "Quintor Bridge API: Physical disk status type enum description")},
            {8, RangeModel::tr("Offline",
                               "Quintor Bridge API: Physical disk status type enum description")},
            {9, RangeModel::tr("Offline (free)",
                               "Quintor Bridge API: Physical disk status type enum description")},
            {10, RangeModel::tr("Offline (assigned)",
                                "Quintor Bridge API: Physical disk status type enum description")},
            {16, RangeModel::tr("SMART running",
                                "Quintor Bridge API: Physical disk status type enum description")},
            {32, RangeModel::tr("Disk check",
                                "Quintor Bridge API: Physical disk status type enum description")},
            {34, RangeModel::tr("Disk check (assigned)",
                                "Quintor Bridge API: Physical disk status type enum description")},
            {37, RangeModel::tr("Disk check (spare)",
                                "Quintor Bridge API: Physical disk status type enum description")},
            {65, RangeModel::tr("Spare",
                                "Quintor Bridge API: Physical disk status type enum description")},
            {66, RangeModel::tr("Assigned",
                                "Quintor Bridge API: Physical disk status type enum description")},
            {97, RangeModel::tr("Disk check",
                                "Quintor Bridge API: Physical disk status type enum description")},
            {98, RangeModel::tr("Disk check",
                                "Quintor Bridge API: Physical disk status type enum description")},
            {512, RangeModel::tr("Assigned",
                                 "Quintor Bridge API: Physical disk status type enum description")},
    };
}

// The code is not the number in the name. Up to RAID 6 both agree, but RAID 10 is 16, RAID 50 is
// 80, RAID 60 is 96 and JBOD is 255. Casting the number 10 to the enumeration gives a value that
// reads as undefined.
Table raidTable()
{
    // Sorting by code puts RAID 10 after RAID 6 and JBOD at the very end, and that is the order of
    // the full list. RAID 1E is left out here, so raidDescription reads code 17 as undefined and
    // raidByTag gives -1 for "RAID 1E".
    return {
            {0, RangeModel::tr("RAID 0", "Quintor Bridge API: RAID enum description")},
            {1, RangeModel::tr("RAID 1", "Quintor Bridge API: RAID enum description")},
            {5, RangeModel::tr("RAID 5", "Quintor Bridge API: RAID enum description")},
            {6, RangeModel::tr("RAID 6", "Quintor Bridge API: RAID enum description")},
            {16, RangeModel::tr("RAID 10", "Quintor Bridge API: RAID enum description")},
            {80, RangeModel::tr("RAID 50", "Quintor Bridge API: RAID enum description")},
            {96, RangeModel::tr("RAID 60", "Quintor Bridge API: RAID enum description")},
            {255, RangeModel::tr("JBOD", "Quintor Bridge API: RAID enum description")},
    };
}

// The levels of raidTable plus RAID 1E. Only supportedRaidDescriptionList reads it; the four
// generated conversions stay with the narrower table. A text "RAID 1E" taken from that list cannot
// be turned back by raidByTag.
Table supportedRaidTable()
{
    // Starting from raidTable means that a level added there appears here by itself. The function
    // is called directly, so this is a map of its own, and the insertion below does not reach the
    // table that the other conversions use.
    Table table = raidTable();
    // The map places 17 between 16 and 80, so the full list shows RAID 1E right after RAID 10,
    // although it is added last. The text passes through tr with the same disambiguation as the
    // other levels.
    table.insert(17, RangeModel::tr("RAID 1E", "Quintor Bridge API: RAID enum description"));
    return table;
}

// Ways to round a capacity. The code is the number of a scheme and not a size in gigabytes: 1
// happens to mean 1 GB, but 2 means 10 GB.
Table roundingSchemeTable()
{
    // Zero is the choice not to round and has its own text, so a setting that was never changed
    // from zero reads as "No GB rounding".
    return {
            {0,
             RangeModel::tr("No GB rounding",
                            "Nolva adapter name, which will be used in project and other strings")},
            {1,
             RangeModel::tr("1 GB rounding",
                            "Nolva adapter name, which will be used in project and other strings")},
            {2,
             RangeModel::tr("10 GB rounding",
                            "Nolva adapter name, which will be used in project and other strings")},
    };
}

// How often a task repeats, from "Once" with code 0 to "Monthly" with code 3. The codes grow with
// the interval between runs, except that 0 stands for no repetition at all.
Table scheduleTable()
{
    // A zero is a complete answer here, a task that runs one time, and must not be read as the
    // absence of a schedule; whether a schedule has run is told by scheduleStatusTable.
    return {
            {0, RangeModel::tr("Once", "Quintor Bridge API: Schedule type enum description")},
            {1, RangeModel::tr("Daily", "Quintor Bridge API: Schedule type enum description")},
            {2, RangeModel::tr("Weekly", "Quintor Bridge API: Schedule type enum description")},
            {3, RangeModel::tr("Monthly", "Quintor Bridge API: Schedule type enum description")},
    };
}

// State of a schedule, as opposed to scheduleTable, which tells how often it repeats.
Table scheduleStatusTable()
{
    // Code 1 sits between "Not started" and "Run" but is no step on the way from one to the other:
    // it marks a schedule that is not supported. Comparing with greater than 0 to see whether a
    // schedule runs would count it in; the test has to be for 2.
    return {
            {0, RangeModel::tr("Not started",
                               "Quintor Bridge API: Schedule status type enum description")},
            {1, RangeModel::tr("Unsupported schedule",
                               "Quintor Bridge API: Schedule status type enum description")},
            {2, RangeModel::tr("Run", "Quintor Bridge API: Schedule status type enum description")},
    };
}

// Here the code is the size itself in K, so 128 reads "128 K" and the entries are sorted by size
// as well as by code. The sizes are powers of two; a value between them, such as 96, reads as
// undefined and is not rounded to a neighbour.
Table stripeSizeTable()
{
    // The smallest size here is 32. For 16, stripeSizeDescription gives the undefined text and
    // stripeSizeByTag does not know "16 K"; that size appears only in the supported list below.
    return {
            {32, RangeModel::tr("32 K", "Quintor Bridge API: Stripe size enum description")},
            {64, RangeModel::tr("64 K", "Quintor Bridge API: Stripe size enum description")},
            {128, RangeModel::tr("128 K", "Quintor Bridge API: Stripe size enum description")},
            {256, RangeModel::tr("256 K", "Quintor Bridge API: Stripe size enum description")},
            {512, RangeModel::tr("512 K", "Quintor Bridge API: Stripe size enum description")},
            {1024, RangeModel::tr("1024 K", "Quintor Bridge API: Stripe size enum description")},
    };
}

// The sizes of stripeSizeTable plus 16 K, built in the same way as supportedRaidTable: a copy of
// the narrow table with one more entry, read by a single list function and without a conversion
// from text to code.
Table supportedStripeSizeTable()
{
    // The copy keeps both tables in step, as a size added to stripeSizeTable is offered here too.
    // Inserting into it leaves the narrow table as it was.
    Table table = stripeSizeTable();
    // Though inserted last, 16 is the lowest key and therefore heads the full list, which then
    // runs from "16 K" to "1024 K" with seven texts. Code that takes the first text of the full
    // list as a default would pick 32 K from stripeSizeTable and 16 K from here.
    table.insert(16, RangeModel::tr("16 K", "Quintor Bridge API: Stripe size enum description"));
    return table;
}

// Names of the device models. The codes come in three runs, 1 to 4, 128 to 134 and 256 to 286, and
// a code outside them reads as undefined, so a new model shows no name until it has an entry here.
Table subDeviceTable()
{
    // The entries of the first two runs pass through tr, those from 256 on are literals and read
    // the same in each language. Codes 133 and 134 share one text, so subDeviceByTag gives 133 for
    // both; code that treats the two models differently has to keep the code and not the name.
    return {
            {1,
             RangeModel::tr("Nolva 8tarn Thunderbolt 2",
                            "Nolva adapter name, which will be used in project and other strings")},
            {2,
             RangeModel::tr("Nolva 5tarn Thunderbolt 2",
                            "Nolva adapter name, which will be used in project and other strings")},
            {3,
             RangeModel::tr("Nolva 6tarn Thunderbolt 3",
                            "Nolva adapter name, which will be used in project and other strings")},
            {4,
             RangeModel::tr("Nolva 12tarn Thunderbolt 3",
                            "Nolva adapter name, which will be used in project and other strings")},
            {128,
             RangeModel::tr("Nolva 2tarn Dock Thunderbolt 3",
                            "Nolva adapter name, which will be used in project and other strings")},
            {129,
             RangeModel::tr("Nolva Tundro RAID Pro",
                            "Nolva adapter name, which will be used in project and other strings")},
            {130,
             RangeModel::tr("Nolva 2tarn RAID",
                            "Nolva adapter name, which will be used in project and other strings")},
            {131,
             RangeModel::tr("Nolva Tundro RAID Shuttle",
                            "Nolva adapter name, which will be used in project and other strings")},
            {132,
             RangeModel::tr("Nolva 2tarn RAID v2",
                            "Nolva adapter name, which will be used in project and other strings")},
            {133,
             RangeModel::tr("2tarn Dock",
                            "Nolva adapter name, which will be used in project and other strings")},
            {134,
             RangeModel::tr("2tarn Dock",
                            "Nolva adapter name, which will be used in project and other strings")},
            {256, QStringLiteral("Nolva Tovik Development Board")},
            {257, QStringLiteral("Saltmere Gaming Dock")},
            {258, QStringLiteral("Zelk Gaming Dock")},
            {259, QStringLiteral("1tarn Dock")},
            {260, QStringLiteral("1tarn Dock SSD")},
            {261, QStringLiteral("Zelk Gaming Dock Revized")},
            {262, QStringLiteral("Pelvar HDD LED device")},
            {263, QStringLiteral("Quessel HDD LED device")},
            {264, QStringLiteral("Pelvar5TB HDD LED device")},
            {265, QStringLiteral("Talvane 7mm HDD LED device")},
            {266, QStringLiteral("Talvane 15mm HDD LED device")},
            {267, QStringLiteral("Solbrin HDD LED device")},
            {268, QStringLiteral("Gray Solbrin HDD LED device")},
            {269, QStringLiteral("Gray Talvane 7mm HDD LED device")},
            {270, QStringLiteral("Gray Talvane 15mm HDD LED device")},
            {271, QStringLiteral("Pimbre HDD LED device")},
            {272, QStringLiteral("Sarvelin 7mm HDD LED device")},
            {273, QStringLiteral("Sarvelin 15mm HDD LED device")},
            {274, QStringLiteral("Lintro HDD LED device")},
            {275, QStringLiteral("Ulkan1 Yon Tavrik HDD LED device")},
            {276, QStringLiteral("Ulkan1 Yolvi HDD LED device")},
            {277, QStringLiteral("Ulkan1 KeshRuil HDD LED device")},
            {278, QStringLiteral("Orvanne 7mm Black HDD LED device")},
            {279, QStringLiteral("Orvanne 7mm Grey HDD LED device")},
            {280, QStringLiteral("Orvanne 15mm Black HDD LED device")},
            {281, QStringLiteral("Orvanne 15mm Grey HDD LED device")},
            {282, QStringLiteral("Pelvar2 7mm HDD LED device")},
            {283, QStringLiteral("Pelvar2 15mm HDD LED device")},
            {284, QStringLiteral("Pelvar2 Harrowinder HDD LED device")},
            {285, QStringLiteral("Pelvar2 Yolvi HDD LED device")},
            {286, QStringLiteral("Pelvar2 Kesh Ruil HDD LED device")},
    };
}

// Activities on an array. Apart from 0, which reads "Ready", each key has a single bit set, and
// the lookup again takes the value as a whole: 3, with the bits of 1 and 2, has no entry and reads
// as undefined.
Table vdBGATable()
{
    // The check alone is 4 and the check with repair is 2, the reverse of the order in checkTable,
    // where the plain check comes first. The text "Ready" also occurs in bgaStatusTable with the
    // code 1025, so it has to be looked up with the conversion of the right enumeration.
    return {
            {0,
             RangeModel::tr("Ready", "Quintor Bridge API: Virtual disk BGA type enum description")},
            {1, RangeModel::tr("Rebuilding",
                               "Quintor Bridge API: Virtual disk BGA type enum description")},
            {2, RangeModel::tr("Consistency check and fix",
                               "Quintor Bridge API: Virtual disk BGA type enum description")},
            {4, RangeModel::tr("Consistency check",
                               "Quintor Bridge API: Virtual disk BGA type enum description")},
            {8, RangeModel::tr("Quick initialization",
                               "Quintor Bridge API: Virtual disk BGA type enum description")},
            {16, RangeModel::tr("Background initialization",
                                "Quintor Bridge API: Virtual disk BGA type enum description")},
            {32, RangeModel::tr("Upgrading",
                                "Quintor Bridge API: Virtual disk BGA type enum description")},
            {64, RangeModel::tr("Foreground initialization",
                                "Quintor Bridge API: Virtual disk BGA type enum description")},
            {512, RangeModel::tr("Checking the disk",
                                 "Quintor Bridge API: Virtual disk BGA type enum description")},
    };
}

// Cache modes of an array, named by what they favour. The codes are 0 and 1 as in pdCacheTable,
// but 0 does not mean that the cache is off, so the two tables must not be swapped.
Table vdCacheTable()
{
    // A mode left at zero reads as "Performance", so protection has to be chosen explicitly with
    // 1.
    return {
            {0, RangeModel::tr("Performance",
                               "Quintor Bridge API: Virtual disk cache enum description")},
            {1, RangeModel::tr("Protection",
                               "Quintor Bridge API: Virtual disk cache enum description")},
    };
}

// Condition of an array. Both ends of the numbering are good states: 0 is ready but not
// initialized and 15 is ready and initialized, while the codes between them describe trouble or
// foreign arrays. A test for zero alone would miss the fully initialized array, and a comparison
// by size has no meaning here.
Table vdStatusTable()
{
    // The codes 2, 3, 9, 10, 13 and 14 have no entry and read as undefined. The states 6, 7 and 8
    // all concern foreign arrays and differ in whether the array can be imported, so a caller that
    // wants to treat them as one group has to name all three.
    return {
            {0, RangeModel::tr("Ready but not initialized",
                               "Quintor Bridge API: Virtual disk status type enum description")},
            {1, RangeModel::tr("Degraded",
                               "Quintor Bridge API: Virtual disk status type enum description")},
            {4, RangeModel::tr("Offline",
                               "Quintor Bridge API: Virtual disk status type enum description")},
            {5, RangeModel::tr("Partially optimized",
                               "Quintor Bridge API: Virtual disk status type enum description")},
            {6, RangeModel::tr("Foreign",
                               "Quintor Bridge API: Virtual disk status type enum description")},
            {7, RangeModel::tr("Importable foreign",
                               "Quintor Bridge API: Virtual disk status type enum description")},
            {8, RangeModel::tr("Not importable foreign",
                               "Quintor Bridge API: Virtual disk status type enum description")},
            {11, RangeModel::tr("Conflict",
                                "Quintor Bridge API: Virtual disk status type enum description")},
            {12, RangeModel::tr("Plugin conflict",
                                "Quintor Bridge API: Virtual disk status type enum description")},
            {15, RangeModel::tr("Ready and initialized",
                                "Quintor Bridge API: Virtual disk status type enum description")},
    };
}

// Messages for events of the adapter itself. Unlike the tables above, this one and those below are
// not used by the generated conversions; they reach the caller only through eventDescriptions. The
// placeholders are returned as they stand, and the caller replaces %1 with the adapter's name.
Table adapterEvents()
{
    // Most messages take one argument, but 65535 takes four: %1 and %2 for the first half, %3 and
    // %4 for the second. A caller that fills in the name alone leaves the other three markers
    // visible in the text. The order of the placeholders is part of the contract with the caller,
    // and a translation may move them in the sentence but not renumber them.
    return {
            {0, RangeModel::tr("SMART has been enabled on %1.",
                               "Quintor Bridge API: Adapter event type. Placeholder %1 will be "
                               "replaced to adapter name, for example Nolva 12tarn Thunderbolt 3")},
            {1, RangeModel::tr("SMART has been disabled on %1.",
                               "Quintor Bridge API: Adapter event type. Placeholder %1 will be "
                               "replaced to adapter name, for example Nolva 12tarn Thunderbolt 3")},
            {2, RangeModel::tr("Alarm has been enabled on %1.",
                               "Quintor Bridge API: Adapter event type. Placeholder %1 will be "
                               "replaced to adapter name, for example Nolva 12tarn Thunderbolt 3")},
            {3, RangeModel::tr("Alarm has been disabled on %1.",
                               "Quintor Bridge API: Adapter event type. Placeholder %1 will be "
                               "replaced to adapter name, for example Nolva 12tarn Thunderbolt 3")},
            {4, RangeModel::tr("Auto rebuild has been enabled on %1.",
                               "Quintor Bridge API: Adapter event type. Placeholder %1 will be "
                               "replaced to adapter name, for example Nolva 12tarn Thunderbolt 3")},
            {5, RangeModel::tr("Auto rebuild has been disabled on %1.",
                               "Quintor Bridge API: Adapter event type. Placeholder %1 will be "
                               "replaced to adapter name, for example Nolva 12tarn Thunderbolt 3")},
            {6, RangeModel::tr("Disk check rate has been changed on %1.",
                               "Quintor Bridge API: Adapter event type. Placeholder %1 will be "
                               "replaced to adapter name, for example Nolva 12tarn Thunderbolt 3")},
            {512,
             RangeModel::tr("%1 is locked and cannot be accessed.",
                            "Quintor Bridge API: Adapter event type. Placeholder %1 will be "
                            "replaced to adapter name, for example Nolva 12tarn Thunderbolt 3")},
            {513,
             RangeModel::tr("%1 is unlocked and ready to use.",
                            "Quintor Bridge API: Adapter event type. Placeholder %1 will be "
                            "replaced to adapter name, for example Nolva 12tarn Thunderbolt 3")},
            {65535,
             RangeModel::tr("%1 lost %2 event(s) / %3 cover %4 event(s).",
                            "Quintor Bridge API: Adapter event type. Placeholder %1 will be "
                            "replaced to adapter name, for example Nolva 12tarn Thunderbolt 3")},
    };
}

// Messages for events of an array, by far the longest table here. %1 is the array's name. Some
// messages need more: the progress messages take a percentage as %2, code 90 takes two parts of a
// block address as %2 and %3, and code 256 takes the new RAID type as %2.
Table vdEvents()
{
    // The codes 20 to 89 form seven groups of ten, one per activity: consistency check,
    // consistency fix, fast, full and foreground initialization, rebuild and upgrade. Within a
    // group the last digit has a fixed meaning, from 0 started, 1 restarted, 2 paused, 3 resumed,
    // 4 aborted and 5 completed to 6 progress, 7 failed, 8 auto paused and 9 auto resumed. So 76
    // is the progress of a rebuild, 70 plus 6, and with the arguments "Data" and 45 it reads
    // "Rebuild disk on Data is 45% done.". The codes 8 to 19 are present with an empty text: a
    // lookup finds them and gives an empty string, not the caller's fallback.
    return {
            {0, RangeModel::tr("%1 is offline.",
                               "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                               "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {1, RangeModel::tr("%1 is online.",
                               "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                               "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {2, RangeModel::tr("%1 created.",
                               "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                               "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {3, RangeModel::tr("%1 deleted.",
                               "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                               "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {4, RangeModel::tr("%1 is degraded.",
                               "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                               "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {5, RangeModel::tr("Redundancy disk for %1 is missing.",
                               "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                               "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {6, RangeModel::tr("Cache mode on %1 has been changed.",
                               "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                               "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {7, RangeModel::tr("Synchronization on %1 succeeded.",
                               "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                               "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {8, QString()},
            {9, QString()},
            {10, QString()},
            {11, QString()},
            {12, QString()},
            {13, QString()},
            {14, QString()},
            {15, QString()},
            {16, QString()},
            {17, QString()},
            {18, QString()},
            {19, QString()},
            {20, RangeModel::tr("Consistency check on %1 started.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {21, RangeModel::tr("Consistency check on %1 restarted.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {22, RangeModel::tr("Consistency check on %1 paused.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {23, RangeModel::tr("Consistency check on %1 resumed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {24, RangeModel::tr("Consistency check on %1 aborted.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {25, RangeModel::tr("Consistency check on %1 completed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {26, RangeModel::tr("Consistency check on %1 is %2% done.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {27, RangeModel::tr("Consistency check on %1 failed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {28, RangeModel::tr("Consistency check on %1 auto paused.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {29, RangeModel::tr("Consistency check on %1 auto resumed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {30, RangeModel::tr("Consistency fix on %1 started.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {31, RangeModel::tr("Consistency fix on %1 restarted.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {32, RangeModel::tr("Consistency fix on %1 paused.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {33, RangeModel::tr("Consistency fix on %1 resumed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {34, RangeModel::tr("Consistency fix on %1 aborted.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {35, RangeModel::tr("Consistency fix on %1 completed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {36, RangeModel::tr("Consistency fix on %1 is %2% done.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {37, RangeModel::tr("Consistency fix on %1 failed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {38, RangeModel::tr("Consistency fix on %1 auto paused.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {39, RangeModel::tr("Consistency fix on %1 auto resumed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {40, RangeModel::tr("Fast initialization on %1 started.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {41, RangeModel::tr("Fast initialization on %1 restarted.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {42, RangeModel::tr("Fast initialization on %1 paused.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {43, RangeModel::tr("Fast initialization on %1 resumed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {44, RangeModel::tr("Fast initialization on %1 aborted.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {45, RangeModel::tr("Fast initialization on %1 completed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {46, RangeModel::tr("Fast initialization on %1 is %2% done.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {47, RangeModel::tr("Fast initialization on %1 failed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {48, RangeModel::tr("Fast initialization on %1 auto paused.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {49, RangeModel::tr("Fast initialization on %1 auto resumed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {50, RangeModel::tr("Full initialization on %1 started.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {51, RangeModel::tr("Full initialization on %1 restarted.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {52, RangeModel::tr("Full initialization on %1 paused.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {53, RangeModel::tr("Full initialization on %1 resumed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {54, RangeModel::tr("Full initialization on %1 aborted.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {55, RangeModel::tr("Full initialization on %1 completed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {56, RangeModel::tr("Full initialization on %1 is %2% done.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {57, RangeModel::tr("Full initialization on %1 failed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {58, RangeModel::tr("Full initialization on %1 auto paused.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {59, RangeModel::tr("Full initialization on %1 auto resumed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {60, RangeModel::tr("Foreground initialization on %1 started.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {61, RangeModel::tr("Foreground initialization on %1 restarted.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {62, RangeModel::tr("Foreground initialization on %1 paused.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {63, RangeModel::tr("Foreground initialization on %1 resumed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {64, RangeModel::tr("Foreground initialization on %1 aborted.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {65, RangeModel::tr("Foreground initialization on %1 completed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {66, RangeModel::tr("Foreground initialization on %1 is %2% done.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {67, RangeModel::tr("Foreground initialization on %1 failed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {68, RangeModel::tr("Foreground initialization on %1 auto paused.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {69, RangeModel::tr("Foreground initialization on %1 auto resumed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {70, RangeModel::tr("Rebuild disk on %1 started.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {71, RangeModel::tr("Rebuild disk on %1 restarted.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {72, RangeModel::tr("Rebuild disk on %1 paused.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {73, RangeModel::tr("Rebuild disk on %1 resumed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {74, RangeModel::tr("Rebuild disk on %1 aborted.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {75, RangeModel::tr("Rebuild disk on %1 completed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {76, RangeModel::tr("Rebuild disk on %1 is %2% done.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {77, RangeModel::tr("Rebuild disk on %1 failed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {78, RangeModel::tr("Rebuild disk on %1 auto paused.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {79, RangeModel::tr("Rebuild disk on %1 auto resumed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {80, RangeModel::tr("RAID upgrade on %1 started.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {81, RangeModel::tr("RAID upgrade on %1 restarted.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {82, RangeModel::tr("RAID upgrade on %1 paused.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {83, RangeModel::tr("RAID upgrade on %1 resumed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {84, RangeModel::tr("RAID upgrade on %1 aborted.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {85, RangeModel::tr("RAID upgrade on %1 completed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {86, RangeModel::tr("RAID upgrade on %1 is %2% done.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {87, RangeModel::tr("RAID upgrade on %1 failed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {88, RangeModel::tr("RAID upgrade on %1 auto paused.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {89, RangeModel::tr("RAID upgrade on %1 auto resumed.",
                                "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {90, RangeModel::tr(
                         "Consistency check found serious errors on %1 (inconsistent LBA %2 %3).",
                         "Quintor Bridge API: Virtual disk event type. Placeholder %1 will be "
                         "replaced to virtual disk name, for example Arch_Linux_Array")},
            {256, RangeModel::tr("%1 modified to %2.",
                                 "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                 "be replaced with virtual disk name. Placeholder %2 will be "
                                 "replaced with destination RAID type name")},
            {512, RangeModel::tr("%1 is locked.",
                                 "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                 "be replaced to virtual disk name, for example Arch_Linux_Array")},
            {513, RangeModel::tr("%1 is unlocked.",
                                 "Quintor Bridge API: Virtual disk event type. Placeholder %1 will "
                                 "be replaced to virtual disk name, for example Arch_Linux_Array")},
    };
}

// Messages for events of a single disk, with %1 for the disk's number. Codes shared with vdEvents
// mean other things here: 20 is a resumed disk check in this table and a started consistency check
// in that one, so an event's code can be read only together with its class.
Table hdEvents()
{
    // The codes 17 to 26 describe a disk check in the same ten steps that vdEvents uses, but
    // starting at 17 and not at a multiple of ten: progress is 23, which is 17 plus 6, and failure
    // is 24. The last digit therefore says nothing here. Code 36 writes "0x" in front of its
    // numbers, so the caller has to insert them as hexadecimal digits and without a prefix of
    // their own. The codes 27 to 35, 39 to 53 and 58 have no entry.
    return {
            {0, RangeModel::tr("Disk %1 is offline.",
                               "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                               "be replaced to physical disk ID")},
            {1, RangeModel::tr("Disk %1 is online.",
                               "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                               "be replaced to physical disk ID")},
            {2, RangeModel::tr("Disk %1 is missing.",
                               "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                               "be replaced to physical disk ID")},
            {3, RangeModel::tr("Disk %1 timed out.",
                               "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                               "be replaced to physical disk ID")},
            {4, RangeModel::tr("Disk %1 read/write error.",
                               "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                               "be replaced to physical disk ID")},
            {5, RangeModel::tr("Disk %1 SMART started.",
                               "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                               "be replaced to physical disk ID")},
            {6, RangeModel::tr("Fixing disk %1 error.",
                               "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                               "be replaced to physical disk ID")},
            {7, RangeModel::tr("Disk %1 is connected.",
                               "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                               "be replaced to physical disk ID")},
            {8, RangeModel::tr("Disk %1 is not connected.",
                               "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                               "be replaced to physical disk ID")},
            {9, RangeModel::tr("Disk %1 has been assigned as a spare drive.",
                               "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                               "be replaced to physical disk ID")},
            {10, RangeModel::tr("Disk %1 has been removed as a spare drive.",
                                "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                                "be replaced to physical disk ID")},
            {11, RangeModel::tr("SMART was over the threshold on disk %1.",
                                "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                                "be replaced to physical disk ID")},
            {12, RangeModel::tr("SMART polling failed on disk %1.",
                                "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                                "be replaced to physical disk ID")},
            {13, RangeModel::tr("Bad block table on disk %1 is 80% full.",
                                "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                                "be replaced to physical disk ID")},
            {14, RangeModel::tr("Bad block table on disk %1 is full.",
                                "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                                "be replaced to physical disk ID")},
            {15, RangeModel::tr("Bad block reassigned on disk %1.",
                                "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                                "be replaced to physical disk ID")},
            {16, RangeModel::tr("The cache mode for disk %1 has been changed.",
                                "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                                "be replaced to physical disk ID")},
            {17, RangeModel::tr("Disk check on disk %1 started.",
                                "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                                "be replaced to physical disk ID")},
            {18, RangeModel::tr("Disk check on disk %1 restarted.",
                                "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                                "be replaced to physical disk ID")},
            {19, RangeModel::tr("Disk check on disk %1 paused.",
                                "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                                "be replaced to physical disk ID")},
            {20, RangeModel::tr("Disk check on disk %1 resumed.",
                                "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                                "be replaced to physical disk ID")},
            {21, RangeModel::tr("Disk check on disk %1 aborted.",
                                "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                                "be replaced to physical disk ID")},
            {22, RangeModel::tr("Disk check on disk %1 completed.",
                                "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                                "be replaced to physical disk ID")},
            {23, RangeModel::tr("Disk check on disk %1 is %2% done.",
                                "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                                "be replaced to physical disk ID")},
            {24, RangeModel::tr("Disk check on disk %1 failed.",
                                "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                                "be replaced to physical disk ID")},
            {25, RangeModel::tr("Disk check on disk %1 auto paused.",
                                "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                                "be replaced to physical disk ID")},
            {26, RangeModel::tr("Disk check on disk %1 auto resumed.",
                                "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                                "be replaced to physical disk ID")},
            {36, RangeModel::tr(
                         "Command [0x%2] on disk %1 failed. Sense key=0x%3, ASC=0x%4, ASCQ=0x%5.",
                         "Quintor Bridge API: Physical disk event type. Placeholder %1 will be "
                         "replaced to physical disk ID")},
            {37, RangeModel::tr("Bad sector detected on disk %1 at LBA 0x%2%08x, count=%3.",
                                "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                                "be replaced to physical disk ID")},
            {38, RangeModel::tr("Bad sector fixed on disk %1 at LBA 0x%2%08x, count=%3.",
                                "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                                "be replaced to physical disk ID")},
            {54, RangeModel::tr("Disk %1 has been changed to a free disk.",
                                "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                                "be replaced to physical disk ID")},
            {55, RangeModel::tr("Disk %1 is offline due to a plain disk on the AES enabled port.",
                                "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                                "be replaced to physical disk ID")},
            {56, RangeModel::tr("Disk %1 is offline due to a crypto disk on the AES disabled port.",
                                "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                                "be replaced to physical disk ID")},
            {57, RangeModel::tr(
                         "Disk %1 is offline due to a cipher mismatch between the disk and port.",
                         "Quintor Bridge API: Physical disk event type. Placeholder %1 will be "
                         "replaced to physical disk ID")},
            {59, RangeModel::tr("Spare disk %1 used by array %2.",
                                "Quintor Bridge API: Physical disk event type. Placeholder %1 will "
                                "be replaced to physical disk ID")},
            {60,
             RangeModel::tr("Bad sector detected while reading disk %1 at LBA 0x%2%08x, count=%3.",
                            "Quintor Bridge API: Physical disk event type. Placeholder %1 will be "
                            "replaced to physical disk ID")},
            {61, RangeModel::tr(
                         "Bad sector detected while writing to disk %1 at LBA 0x%2%08x, count=%3.",
                         "Quintor Bridge API: Physical disk event type. Placeholder %1 will be "
                         "replaced to physical disk ID")},
            {512, RangeModel::tr("Disk %1 is locked.",
                                 "Quintor Bridge API: Physical disk event type. Placeholder %1 "
                                 "will be replaced to physical disk ID")},
            {513, RangeModel::tr("Disk %1 is unlocked.",
                                 "Quintor Bridge API: Physical disk event type. Placeholder %1 "
                                 "will be replaced to physical disk ID")},
    };
}

// Messages about writing firmware. Most are fixed sentences, and no adapter or disk is named in
// them, so a caller that wants to say which device is meant has to add it outside the text.
Table flashEvents()
{
    // Only two messages take an argument: 4 the image and 11 a number of seconds. Success and
    // failure are mixed in the numbering, with 5, 17 and 18 reporting success among errors on both
    // sides, so the range of a code does not tell the outcome. The codes 12 to 14 have no entry.
    return {
            {0, RangeModel::tr("Downloaded flash image is corrupt.",
                               "Quintor Bridge API: Flash event type")},
            {1, RangeModel::tr("Flash erase error.", "Quintor Bridge API: Flash event type")},
            {2,
             RangeModel::tr("Flash timeout during erase.", "Quintor Bridge API: Flash event type")},
            {3, RangeModel::tr("Flash error.", "Quintor Bridge API: Flash event type")},
            {4, RangeModel::tr("Flashing image: %1.", "Quintor Bridge API: Flash event type")},
            {5, RangeModel::tr("Flash of new firmware image(s) complete.",
                               "Quintor Bridge API: Flash event type")},
            {6, RangeModel::tr("Flash programming error.", "Quintor Bridge API: Flash event type")},
            {7, RangeModel::tr("Flash timeout during programming.",
                               "Quintor Bridge API: Flash event type")},
            {8, RangeModel::tr("Flash chip type unknown.", "Quintor Bridge API: Flash event type")},
            {9,
             RangeModel::tr("Flash command set unknown.", "Quintor Bridge API: Flash event type")},
            {10, RangeModel::tr("Flash verify failure.", "Quintor Bridge API: Flash event type")},
            {11, RangeModel::tr("Flash rate changed to %1 seconds.",
                                "Quintor Bridge API: Flash event type")},
            {15, RangeModel::tr("Normal flash write operation failed.",
                                "Quintor Bridge API: Flash event type")},
            {16, RangeModel::tr("Normal flash read operation failed.",
                                "Quintor Bridge API: Flash event type")},
            {17, RangeModel::tr("Update image succeeded.", "Quintor Bridge API: Flash event type")},
            {18, RangeModel::tr("Backup image succeeded.", "Quintor Bridge API: Flash event type")},
            {19, RangeModel::tr("Update image failed.", "Quintor Bridge API: Flash event type")},
            {20, RangeModel::tr("Backup image failed.", "Quintor Bridge API: Flash event type")},
            {21,
             RangeModel::tr("Invalid image generation.", "Quintor Bridge API: Flash event type")},
            {22, RangeModel::tr("Invalid dual image generation.",
                                "Quintor Bridge API: Flash event type")},
            {23, RangeModel::tr("Corrupt image header (invalid signature).",
                                "Quintor Bridge API: Flash event type")},
            {24,
             RangeModel::tr("Invalid flash image data.", "Quintor Bridge API: Flash event type")},
            {25, RangeModel::tr("Invalid data and header image.",
                                "Quintor Bridge API: Flash event type")},
    };
}

// Messages that belong to no other class. What %1 stands for depends on the code: a rate in
// percent for 1, a firmware error for 2, a time for 8, an array for 16. The caller cannot fill it
// with a device name throughout, as it can for adapterEvents.
Table miscEvents()
{
    // From 128 on, the requests come in groups of five with a fixed order: requested,
    // acknowledged, canceled, timed out, finished. Creating an array is 128 to 132 and deleting
    // one 133 to 137, so 136, which is 133 plus 3, is a deletion that timed out. The groups
    // starting at 256, 261, 512, 517 and 522 concern the configuration and repeat their English
    // texts: 256, 512 and 522 read alike. Their disambiguations differ, so each may have its own
    // translation, and the text does not identify the code. Rates such as code 1 read "%1%", where
    // the second sign is the printed percent sign.
    return {
            {0, RangeModel::tr("Configuration cleared.",
                               "Quintor Bridge API: Miscellaneous event type")},
            {1, RangeModel::tr("Background activity rate changed to %1%.",
                               "Quintor Bridge API: Miscellaneous event type")},
            {2, RangeModel::tr("Fatal firmware error: %1.",
                               "Quintor Bridge API: Miscellaneous event type")},
            {3, RangeModel::tr("Factory defaults restored.",
                               "Quintor Bridge API: Miscellaneous event type")},
            {4, RangeModel::tr("Hibernation command received from host.",
                               "Quintor Bridge API: Miscellaneous event type")},
            {5, RangeModel::tr("Multi-bit ECC error: ECAR=%x ELOG=%x, (%1).",
                               "Quintor Bridge API: Miscellaneous event type")},
            {6, RangeModel::tr("Single-bit ECC error: ECAR=%x ELOG=%x, (%1).",
                               "Quintor Bridge API: Miscellaneous event type")},
            {7, RangeModel::tr("Shutdown command received from the host.",
                               "Quintor Bridge API: Miscellaneous event type")},
            {8, RangeModel::tr("Time established as %1; (%2 seconds since power on).",
                               "Quintor Bridge API: Miscellaneous event type")},
            {9, RangeModel::tr("User entered firmware debugger.",
                               "Quintor Bridge API: Miscellaneous event type")},
            {10, RangeModel::tr("Format complete on %1.",
                                "Quintor Bridge API: Miscellaneous event type")},
            {11, RangeModel::tr("Format started on %1.",
                                "Quintor Bridge API: Miscellaneous event type")},
            {12, RangeModel::tr("Reassign write operation on %1 is %2%.",
                                "Quintor Bridge API: Miscellaneous event type")},
            {13, RangeModel::tr("Unexpected sense: %1, CDB%2, Sense: %3.",
                                "Quintor Bridge API: Miscellaneous event type")},
            {14, RangeModel::tr("Replaced missing as %1 on array %2 row %3.",
                                "Quintor Bridge API: Miscellaneous event type")},
            {15, RangeModel::tr("%1 is not a compatible device.",
                                "Quintor Bridge API: Miscellaneous event type")},
            {16, RangeModel::tr("Disk missing from array %1 configuration on boot.",
                                "Quintor Bridge API: Miscellaneous event type")},
            {17, RangeModel::tr("Array %1 will go offline at boot due to missing disk(s).",
                                "Quintor Bridge API: Miscellaneous event type")},
            {18, RangeModel::tr("Array %1 missing at boot.",
                                "Quintor Bridge API: Miscellaneous event type")},
            {19, RangeModel::tr("The previous configuration is missing at boot.",
                                "Quintor Bridge API: Miscellaneous event type")},
            {20, RangeModel::tr("Disk %1 is too small to be used for auto rebuild.",
                                "Quintor Bridge API: Miscellaneous event type")},
            {22, RangeModel::tr("Synchronize rate changed to %1%.",
                                "Quintor Bridge API: Miscellaneous event type")},
            {23, RangeModel::tr("Initialization rate changed to %1%.",
                                "Quintor Bridge API: Miscellaneous event type")},
            {24, RangeModel::tr("Rebuild rate changed to %1%.",
                                "Quintor Bridge API: Miscellaneous event type")},
            {25, RangeModel::tr("Upgrade rate changed to %1%.",
                                "Quintor Bridge API: Miscellaneous event type")},
            {27, RangeModel::tr("Disk check rate changed to %1%.",
                                "Quintor Bridge API: Miscellaneous event type")},
            {28, RangeModel::tr("Adapter alarm set to mute.",
                                "Quintor Bridge API: Miscellaneous event type")},
            {128, RangeModel::tr("Request to create RAID %1 (power button).",
                                 "Wendrel Bridge API: Miscellaneous event type")},
            {129, RangeModel::tr("Request to create RAID %1 acknowledged (power button).",
                                 "Wendrel Bridge API: Miscellaneous event type")},
            {130, RangeModel::tr("Request to create RAID %1 canceled (power button).",
                                 "Wendrel Bridge API: Miscellaneous event type")},
            {131, RangeModel::tr("Request to create RAID %1 timed out (power button).",
                                 "Wendrel Bridge API: Miscellaneous event type")},
            {132, RangeModel::tr("Request to create RAID %1 finished (power button).",
                                 "Wendrel Bridge API: Miscellaneous event type")},
            {133, RangeModel::tr("Request to delete RAID %1 (power button).",
                                 "Wendrel Bridge API: Miscellaneous event type")},
            {134, RangeModel::tr("Request to delete RAID %1 acknowledged (power button).",
                                 "Wendrel Bridge API: Miscellaneous event type")},
            {135, RangeModel::tr("Request to delete RAID %1 canceled (power button).",
                                 "Wendrel Bridge API: Miscellaneous event type")},
            {136, RangeModel::tr("Request to delete RAID %1 timed out (power button).",
                                 "Wendrel Bridge API: Miscellaneous event type")},
            {137, RangeModel::tr("Request to delete RAID %1 finished (power button).",
                                 "Wendrel Bridge API: Miscellaneous event type")},
            {256, RangeModel::tr("Request to modify configuration (power button).",
                                 "Wendrel Bridge API: Miscellaneous event type")},
            {257, RangeModel::tr("Request to modify configuration is acknowledged (power button).",
                                 "Wendrel Bridge API: Miscellaneous event type")},
            {258, RangeModel::tr("Request to modify configuration is canceled (power button).",
                                 "Wendrel Bridge API: Miscellaneous event type")},
            {259, RangeModel::tr("Request to modify configuration is timed out (power button).",
                                 "Wendrel Bridge API: Miscellaneous event type")},
            {260, RangeModel::tr("Request to modify configuration is finished (power button).",
                                 "Wendrel Bridge API: Miscellaneous event type")},
            {261, RangeModel::tr("Request to modify configuration.",
                                 "TundroRAIDPro Bridge API: Miscellaneous event type")},
            {262, RangeModel::tr("Request to modify configuration is acknowledged.",
                                 "TundroRAIDPro Bridge API: Miscellaneous event type")},
            {263, RangeModel::tr("Request to modify configuration is canceled.",
                                 "TundroRAIDPro Bridge API: Miscellaneous event type")},
            {264, RangeModel::tr("Request to modify configuration is timed out.",
                                 "TundroRAIDPro Bridge API: Miscellaneous event type")},
            {265, RangeModel::tr("Request to modify configuration is finished.",
                                 "TundroRAIDPro Bridge API: Miscellaneous event type")},
            {512, RangeModel::tr("Request to modify configuration (power button).",
                                 "Korvel Bridge API: Miscellaneous event type")},
            {513, RangeModel::tr("Request to modify configuration is acknowledged (power button).",
                                 "Korvel Bridge API: Miscellaneous event type")},
            {514, RangeModel::tr("Request to modify configuration is canceled (power button).",
                                 "Korvel Bridge API: Miscellaneous event type")},
            {515, RangeModel::tr("Request to modify configuration is timed out (power button).",
                                 "Korvel Bridge API: Miscellaneous event type")},
            {516, RangeModel::tr("Request to modify configuration is finished (power button).",
                                 "Korvel Bridge API: Miscellaneous event type")},
            {517, RangeModel::tr("Request to modify configuration.",
                                 "TundroRAIDShuttle Bridge API: Miscellaneous event type")},
            {518, RangeModel::tr("Request to modify configuration is acknowledged.",
                                 "TundroRAIDShuttle Bridge API: Miscellaneous event type")},
            {519, RangeModel::tr("Request to modify configuration is canceled.",
                                 "TundroRAIDShuttle Bridge API: Miscellaneous event type")},
            {520, RangeModel::tr("Request to modify configuration is timed out.",
                                 "TundroRAIDShuttle Bridge API: Miscellaneous event type")},
            {521, RangeModel::tr("Request to modify configuration is finished.",
                                 "TundroRAIDShuttle Bridge API: Miscellaneous event type")},
            {522, RangeModel::tr("Request to modify configuration (power button).",
                                 "Dunmarrow Bridge API: Miscellaneous event type")},
            {523, RangeModel::tr("Request to modify configuration is acknowledged (power button).",
                                 "Dunmarrow Bridge API: Miscellaneous event type")},
            {524, RangeModel::tr("Request to modify configuration is canceled (power button).",
                                 "Dunmarrow Bridge API: Miscellaneous event type")},
            {525, RangeModel::tr("Request to modify configuration is timed out (power button).",
                                 "Dunmarrow Bridge API: Miscellaneous event type")},
            {526, RangeModel::tr("Request to modify configuration is finished (power button).",
                                 "Dunmarrow Bridge API: Miscellaneous event type")},
    };
}

// Messages about the enclosure: temperature, fans, power supplies, identification and casing. %1
// is the adapter's name in each of them.
Table oemEvents()
{
    // The codes 3 to 7 also take %2, which numbers the fan for 3 to 5 and the power supply for 6
    // and 7; the rest need the name only. The numbering runs from 0 to 15 without a gap. It is not
    // the numbering of oemTable, where for instance 3 is "Drive status" while it is a passed fan
    // check here.
    return {
            {0, RangeModel::tr("%1 temperature check pass.",
                               "Quintor Bridge API: OEM event type. Placeholder %1 will be "
                               "replaced to adapter name, for example Nolva 12tarn Thunderbolt 3")},
            {1, RangeModel::tr("%1 high temperature.",
                               "Quintor Bridge API: OEM event type. Placeholder %1 will be "
                               "replaced to adapter name, for example Nolva 12tarn Thunderbolt 3")},
            {2, RangeModel::tr("%1 critical temperature. Immediate action required.",
                               "Quintor Bridge API: OEM event type. Placeholder %1 will be "
                               "replaced to adapter name, for example Nolva 12tarn Thunderbolt 3")},
            {3, RangeModel::tr("%1 fan %2 check pass.",
                               "Quintor Bridge API: OEM event type. Placeholder %1 will be "
                               "replaced to adapter name, for example Nolva 12tarn Thunderbolt 3")},
            {4, RangeModel::tr("%1 defective fan %2 found.",
                               "Quintor Bridge API: OEM event type. Placeholder %1 will be "
                               "replaced to adapter name, for example Nolva 12tarn Thunderbolt 3")},
            {5, RangeModel::tr("%1 missing fan %2 found.",
                               "Quintor Bridge API: OEM event type. Placeholder %1 will be "
                               "replaced to adapter name, for example Nolva 12tarn Thunderbolt 3")},
            {6, RangeModel::tr("%1 power supply %2 alert.",
                               "Quintor Bridge API: OEM event type. Placeholder %1 will be "
                               "replaced to adapter name, for example Nolva 12tarn Thunderbolt 3")},
            {7, RangeModel::tr("%1 power supply %2 is ready.",
                               "Quintor Bridge API: OEM event type. Placeholder %1 will be "
                               "replaced to adapter name, for example Nolva 12tarn Thunderbolt 3")},
            {8, RangeModel::tr("%1 mute selected.",
                               "Quintor Bridge API: OEM event type. Placeholder %1 will be "
                               "replaced to adapter name, for example Nolva 12tarn Thunderbolt 3")},
            {9, RangeModel::tr("%1 identification selected.",
                               "Quintor Bridge API: OEM event type. Placeholder %1 will be "
                               "replaced to adapter name, for example Nolva 12tarn Thunderbolt 3")},
            {10,
             RangeModel::tr("%1 identification is on.",
                            "Quintor Bridge API: OEM event type. Placeholder %1 will be replaced "
                            "to adapter name, for example Nolva 12tarn Thunderbolt 3")},
            {11,
             RangeModel::tr("%1 identification is off.",
                            "Quintor Bridge API: OEM event type. Placeholder %1 will be replaced "
                            "to adapter name, for example Nolva 12tarn Thunderbolt 3")},
            {12,
             RangeModel::tr("%1 casing is open.",
                            "Quintor Bridge API: OEM event type. Placeholder %1 will be replaced "
                            "to adapter name, for example Nolva 12tarn Thunderbolt 3")},
            {13,
             RangeModel::tr("%1 casing is closed.",
                            "Quintor Bridge API: OEM event type. Placeholder %1 will be replaced "
                            "to adapter name, for example Nolva 12tarn Thunderbolt 3")},
            {14,
             RangeModel::tr("%1 experiencing low power status.",
                            "Quintor Bridge API: OEM event type. Placeholder %1 will be replaced "
                            "to adapter name, for example Nolva 12tarn Thunderbolt 3")},
            {15,
             RangeModel::tr("%1 is idle.",
                            "Quintor Bridge API: OEM event type. Placeholder %1 will be replaced "
                            "to adapter name, for example Nolva 12tarn Thunderbolt 3")},
    };
}

// Messages for the arrival and the loss of an adapter. They form a class of their own, and their
// codes 0 and 1 overlap with those of adapterEvents, where the same numbers are about SMART.
Table internalBridgeEvents()
{
    // %1 is the adapter's name in both. For a disconnected adapter the caller needs the name from
    // what it already knows, as the text is only completed after the event.
    return {
            {0, RangeModel::tr("%1 has been connected.",
                               "Quintor Bridge API: Internal event type. Placeholder %1 will be "
                               "replaced to adapter name, for example Nolva 12tarn Thunderbolt 3")},
            {1, RangeModel::tr("%1 has been disconnected.",
                               "Quintor Bridge API: Internal event type. Placeholder %1 will be "
                               "replaced to adapter name, for example Nolva 12tarn Thunderbolt 3")},
    };
}

} // namespace

// Passes the parent to QObject, which deletes this object together with the parent; with a null
// parent the creator has to delete it. Nothing is loaded here: the tables are fetched by the
// conversions when they are called.
RangeModel::RangeModel(QObject *parent)
    : QObject(parent)
{}

// The four conversions of one enumeration over its table (declared in the header).
#define NOLVA_RANGE_CONVERSIONS(prefix, Type)                                                      \
    QString RangeModel::prefix##Description(EnumTypes::Type type)                                  \
    {                                                                                              \
        return TextTableCache::table(prefix##Table).value(int(type), undefinedText());             \
    }                                                                                              \
    QStringList RangeModel::prefix##DescriptionList(const EnumTypes::Type##List &enumList)         \
    {                                                                                              \
        return descriptionList(TextTableCache::table(prefix##Table), toIntList(enumList));         \
    }                                                                                              \
    EnumTypes::Type##List RangeModel::prefix##ListByTag(const QStringList &descriptionList)        \
    {                                                                                              \
        return toEnumList<EnumTypes::Type>(                                                        \
                valueList(TextTableCache::table(prefix##Table), descriptionList));                 \
    }                                                                                              \
    EnumTypes::Type RangeModel::prefix##ByTag(const QString &description)                          \
    {                                                                                              \
        return EnumTypes::Type(valueOf(TextTableCache::table(prefix##Table), description));        \
    }

// The first argument names both the table function and the methods, the second the enumeration.
// This line defines adapterLinkDescription, adapterLinkDescriptionList, adapterLinkListByTag and
// adapterLinkByTag over adapterLinkTable. A new enumeration needs a table function named prefix
// plus "Table", a type with a matching type plus "List" in EnumTypes, the four declarations in the
// header and one line here. The lines have no semicolon because each expansion ends with a
// function body. For adapterLinkType values the round trip is exact: 1 becomes "USB connection"
// and comes back as 1.
NOLVA_RANGE_CONVERSIONS(adapterLink, AdapterLinkType)
NOLVA_RANGE_CONVERSIONS(bgaControl, BGAControlType)
NOLVA_RANGE_CONVERSIONS(bgaStatus, BGAStatusType)
NOLVA_RANGE_CONVERSIONS(check, CheckType)
NOLVA_RANGE_CONVERSIONS(device, DeviceType)
NOLVA_RANGE_CONVERSIONS(error, ErrorType)
NOLVA_RANGE_CONVERSIONS(evtClass, EvtClassType)
NOLVA_RANGE_CONVERSIONS(evtSeverity, EvtSeverityType)
NOLVA_RANGE_CONVERSIONS(file, FileType)
NOLVA_RANGE_CONVERSIONS(init, InitType)
NOLVA_RANGE_CONVERSIONS(oem, OEMType)
NOLVA_RANGE_CONVERSIONS(oemValue, OEMValueType)
NOLVA_RANGE_CONVERSIONS(pdBGA, PDBGAType)
NOLVA_RANGE_CONVERSIONS(pdCache, PDCacheType)
NOLVA_RANGE_CONVERSIONS(pdFeature, PDFeatureType)
NOLVA_RANGE_CONVERSIONS(pdStatus, PDStatusType)
NOLVA_RANGE_CONVERSIONS(raid, RAIDType)
NOLVA_RANGE_CONVERSIONS(roundingScheme, RoundingSchemeType)
NOLVA_RANGE_CONVERSIONS(schedule, ScheduleType)
NOLVA_RANGE_CONVERSIONS(scheduleStatus, ScheduleStatusType)
NOLVA_RANGE_CONVERSIONS(stripeSize, StripeSizeType)
NOLVA_RANGE_CONVERSIONS(subDevice, SubDeviceType)
NOLVA_RANGE_CONVERSIONS(vdBGA, VDBGAType)
NOLVA_RANGE_CONVERSIONS(vdCache, VDCacheType)
NOLVA_RANGE_CONVERSIONS(vdStatus, VDStatusType)

#undef NOLVA_RANGE_CONVERSIONS

QStringList RangeModel::supportedRaidDescriptionList(const EnumTypes::RAIDTypeList &enumList)
{
    // With an empty list this gives nine texts, one more than raidDescriptionList: RAID 1E is in.
    // With a list, it gives the text for code 17 where raidDescriptionList would give the
    // undefined text; for the other codes both agree.
    return descriptionList(TextTableCache::table(supportedRaidTable), toIntList(enumList));
}

// The counterpart of supportedRaidDescriptionList for stripe sizes. It is written out by hand, as
// that one is, because the macro would add the three other conversions, which are not provided for
// the wider tables.
QStringList
RangeModel::supportedStripeSizeDescriptionList(const EnumTypes::StripeSizeTypeList &enumList)
{
    // An empty list gives seven sizes starting with "16 K", while stripeSizeDescriptionList starts
    // with "32 K". For the codes 16 and 64 the result is "16 K", "64 K"; the narrower table would
    // make the first one undefined.
    return descriptionList(TextTableCache::table(supportedStripeSizeTable), toIntList(enumList));
}

// Formats a byte count with the largest unit that leaves a value of at least 1. With si set, the
// units are KB, MB and so on in steps of 1000, otherwise KiB, MiB and so on in steps of 1024, so
// the same 1,500,000 bytes read "1.5 MB" or "1.4 MiB". The result is meant for display: it is
// rounded to one decimal and follows the locale and the translation, so it cannot be read back as
// the exact number.
QString RangeModel::sizeStr(qulonglong bytes, bool si)
{
    // Zero is shown as a dash and not as "0 B". A caller that has to display a true zero, such as
    // an empty disk, needs its own text for it. The early return also keeps zero out of the code
    // below, which relies on a value of at least one base unit.
    if (bytes == 0)
        return QStringLiteral("\u2014");
    // One number decides the threshold for plain bytes, the loop and the divisor, so they cannot
    // disagree. Only the unit names below are chosen by a second test of si, and both tests have
    // to be changed together if another system is added.
    const qulonglong base = si ? 1000 : 1024;
    // Below one unit the bytes are shown whole, without a decimal: 999 reads "999 B" in both
    // systems, and 1000 reads "1000 B" in binary but "1.0 KB" in decimal. Everything after this
    // line can count on bytes being at least the base, so the loop runs at least once and the
    // exponent is never 0 when the unit is chosen.
    if (bytes < base)
        return tr("%1 B", "Byte abbreviation").arg(bytes);

    // The exponent is counted in integers, so an exact power of the base reaches its unit.
    int exponent = 0;
    // Kept as a double beside the integer exponent because the final division needs its fraction.
    // The powers of 1000 and of 1024 up to the sixth can be held by a double exactly, so repeated
    // multiplication adds no error of its own.
    double divisor = 1.0;
    // Each round divides by the base, dropping the remainder, which does not affect how many units
    // fit. For 1,048,576 bytes in binary, rest goes 1,048,576, 1024, 1 and the loop ends with
    // exponent 2, giving "1.0 MiB". A logarithm could land just below 2 for such a value and pick
    // the smaller unit. The limit of 6 matches the largest unit name; a full 64-bit value reaches
    // it with 18 left over in decimal and 15 in binary, so it has no further unit to go to.
    for (qulonglong rest = bytes; rest >= base && exponent < 6; rest /= base) {
        // Exponent and divisor have to advance together: the first selects the unit name and the
        // second scales the number, so a step made by only one of them would show a value a
        // thousand times off for its unit.
        ++exponent;
        divisor *= double(base);
    }
    // A value just below the next unit shows as 1000.0, without a group separator.
    QLocale locale;
    // The separator can turn up in two cases. Rounding lifts 999,999 decimal bytes from 999.999 to
    // "1000.0 KB", and in binary the values from 1000 to 1023 are regular, as in 1,024,000 bytes,
    // which is "1000.0 KiB". The option is added to those already set, so other choices made for
    // the default locale stay in force. The change is made on a local copy and does not touch the
    // application's locale.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    // The division uses the original byte count and not the reduced rest, so the fraction is kept:
    // 1536 bytes in binary give 1.5, where the rest alone would be 1. One decimal is always shown,
    // also for whole values, and its mark follows the locale, as in "1,5" for German. Above 2 to
    // the power of 53 a double cannot hold each byte count exactly, but the difference is far
    // below one decimal of the units reached there.
    const QString value = locale.toString(double(bytes) / divisor, 'f', 1);

    // Filled by exactly one branch of the switches below, which both have a default, so it cannot
    // stay empty.
    QString unit;
    // The names are written out as separate tr calls with literal texts because the translation
    // tools collect their entries from the source; names put together at run time would not be
    // found. Both switches must list the units in the same order, as the exponent has the same
    // meaning in each.
    if (si) {
        // The exponent is between 1 and 6 here. The cases name 1 to 5 and the default takes 6.
        switch (exponent) {
        // From 1000 to 999,999 bytes. The top of the range rounds up to "1000.0 KB" and stays in
        // this unit, because the exponent is fixed before the rounding.
        case 1:
            unit = tr("KB", "Kilobyte abbreviation");
            break;
        // From 1,000,000 bytes on: 2,500,000 bytes read "2.5 MB".
        case 2:
            unit = tr("MB", "Megabytes abbreviation");
            break;
        // From 1,000,000,000 bytes on. A capacity of 500,107,862,016 bytes reads "500.1 GB" here
        // and "465.8 GiB" in the binary system.
        case 3:
            unit = tr("GB", "Gigabytes abbreviation");
            break;
        // From 1,000,000,000,000 bytes on, after four rounds of the loop: 4,000,000,000,000 bytes
        // read "4.0 TB", the same number as "3.6 TiB" in binary.
        case 4:
            unit = tr("TB", "Terabytes abbreviation");
            break;
        // Five rounds of the loop, from 10 to the power of 15 bytes on.
        case 5:
            unit = tr("PB", "Petabytes abbreviation");
            break;
        // Only exponent 6 gets here, from 10 to the power of 18 bytes on. The largest 64-bit count
        // reads "18.4 EB", so three digits before the decimal mark do not occur in this unit.
        default:
            unit = tr("EB", "Exobytes abbreviation");
            break;
        }
    } else {
        // The same six steps for the base 1024. The binary names keep the two systems apart on
        // screen: without the "i", 1024 and 1000 bytes would both read "1.0 KB".
        switch (exponent) {
        // From 1024 to 1,048,575 bytes. The last of these is 1023.999 units and reads "1024.0
        // KiB", not "1.0 MiB".
        case 1:
            unit = tr("KiB", "Kibibyte abbreviation");
            break;
        // From 1,048,576 bytes on: 1,572,864 bytes read "1.5 MiB".
        case 2:
            unit = tr("MiB", "Mebibyte abbreviation");
            break;
        // From 1,073,741,824 bytes on. A round decimal size falls below its number here:
        // 1,000,000,000 bytes do not reach this unit and read "953.7 MiB".
        case 3:
            unit = tr("GiB", "Gibibytes abbreviation");
            break;
        // From 1,099,511,627,776 bytes on. A disk of 1,000,000,000,000 bytes is still below it and
        // reads "931.3 GiB".
        case 4:
            unit = tr("TiB", "Tebibyte abbreviation");
            break;
        // Five rounds of the loop, from 2 to the power of 50 bytes on.
        case 5:
            unit = tr("PiB", "Pebibyte abbreviation");
            break;
        // Only exponent 6 gets here, from 2 to the power of 60 bytes on. The largest 64-bit count
        // is just short of 16 units and rounds to "16.0 EiB".
        default:
            unit = tr("EiB", "Exbibyte abbreviation");
            break;
        }
    }
    // Number, space and unit are joined in a fixed order, so a translation can change the unit's
    // name but not its place. The plain byte case above differs in this: there the whole pattern
    // "%1 B" is translated. The space is an ordinary one, and a text layout may break the line at
    // it.
    return value + QLatin1Char(' ') + unit;
}

// Selects the message table for an event class. The caller gets the whole map and looks up the
// event code itself, so the rules of the conversions do not apply: a missing code gives whatever
// default the caller asks for, not the undefined text. The map is returned by value and shares its
// data until it is changed, so filling in or removing entries in the result does not alter the
// table others receive.
QMap<int, QString> RangeModel::eventDescriptions(EnumTypes::EvtClassType evtClass)
{
    // The class has to be settled first because the codes overlap between tables: code 0 exists in
    // each of the seven and is an enabled SMART in one, an offline array in another and a corrupt
    // flash image in a third.
    switch (evtClass) {
    case EnumTypes::EvtClass_ADAPTER:
        return TextTableCache::table(adapterEvents);
    // The class for arrays, whose table also holds codes with an empty text. A caller that treats
    // a found entry as a printable message gets an empty line for the codes 8 to 19, so it has to
    // test the text as well as the presence of the key.
    case EnumTypes::EvtClass_VD:
        return TextTableCache::table(vdEvents);
    case EnumTypes::EvtClass_HD:
        return TextTableCache::table(hdEvents);
    case EnumTypes::EvtClass_FLASH:
        return TextTableCache::table(flashEvents);
    // The class in which the same English text can belong to several codes, so events have to be
    // compared or grouped by code and not by the message taken from here.
    case EnumTypes::EvtClass_MISC:
        return TextTableCache::table(miscEvents);
    // Gives the messages of oemEvents, not the labels of oemTable or oemValueTable. Those belong
    // to other enumerations with their own numbering and are reached through the generated
    // conversions.
    case EnumTypes::EvtClass_OEM:
        return TextTableCache::table(oemEvents);
    // Covers connecting and disconnecting only; an event code above 1 is not found in this map.
    case EnumTypes::EvtClass_INTERNAL_BRIDGE:
        return TextTableCache::table(internalBridgeEvents);
    // A class without messages gives an empty map, so a lookup finds nothing and there is no error
    // to handle. This is a case to expect and not only a guard: evtClassTable names eight classes
    // while seven have a table here. A new class needs its own case above, or its events will have
    // no text although the class has a name.
    default:
        return {};
    }
}

} // namespace Models
