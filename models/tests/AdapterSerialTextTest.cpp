#include "AdapterSerialText.h"

#include "AdapterListModel.h"
#include "Bridge.h"
#include "ListBackend.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>

#include <iterator>
#include <random>

#include <gtest/gtest.h>

using namespace Models;

namespace {

// "\uFFFD" as it stands in a key.
const QString R = QString(QChar(0xFFFD));

QString twin(const QString &key, int place)
{
    return key + R + QStringLiteral(" (#%1)").arg(place);
}

// The exact key of a serial whose every value the key marks (blanks, control characters).
QString marked(const QString &serial)
{
    QStringList codes;
    for (const QChar c : serial)
        codes.append(QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper());
    return QString(serial.size(), QChar(0xFFFD)) + " (" + codes.join(' ') + ")";
}

class AdapterSerialTextTest : public ::testing::Test
{
protected:
    AdapterSerialTextTest() { fake = install.backend(); }

    // Lists one enclosure per key, in order, through the adapter list of a hub that has listed
    // nothing before; each with the serial it reports (its exact key) where exacts gives one.
    void list(const QStringList &keys, const QStringList &exacts = {})
    {
        Bridge::releaseAdapterWrapper();
        fake = install.backend();
        QStringList elements;
        for (int at = 0; at < keys.size(); ++at) {
            const QString exact = at < exacts.size() && !exacts.at(at).isNull()
                                          ? "<ExactSerial>" + exacts.at(at) + "</ExactSerial>"
                                          : QString();
            elements.append(adapterXml(keys.at(at), at, 4, 0, exact));
        }
        fake->setAdapters(listXml("Adapters", elements));
        ASSERT_TRUE(AdapterListModel::instance(nullptr, nullptr)->fetchAll());
    }

    ListBackendInstall install;
    ListBackend *fake = nullptr;
    int argc = 1;
    char name[5] = "test";
    char *argv[1] = {name};
    QCoreApplication application{argc, argv};
};

// Each case lists its enclosures together; every row of the adapter list reads as expected.
TEST_F(AdapterSerialTextTest, ListedKeysReadAsTheSerialAndWords)
{
    const QString same = QStringLiteral(" with this serial number)");
    const QString none = QStringLiteral(" without a serial number)");
    const QString nv = QStringLiteral("NV12T24C0021");
    struct Case
    {
        const char *what;
        QStringList keys;
        QStringList texts;
        // The serials the enclosures report (exact keys); none where empty.
        QStringList exacts = {};
    };
    const Case cases[] = {
            {"plain", {nv}, {nv}},
            {"blank at the end", {nv + R + " (U+0020)"}, {nv + " (a space at the end)"}},
            {"blanks at both ends",
             {R + R + "NV1" + R + R + " (U+0020 U+0020 U+0020 U+0020)"},
             {"NV1 (spaces at the start: 2; spaces at the end: 2)"}},
            {"carriage return at the end",
             {"NV1" + R + " (U+000D)"},
             {"NV1 (U+000D at position 4 cannot be shown)"}},
            {"carriage return inside",
             {"NV" + R + "1 (U+000D)"},
             {"NV1 (U+000D at position 3 cannot be shown)"}},
            {"control character and tab at the start",
             {R + "HL" + R + "X (U+0009 U+0001)"},
             {"HLX (U+0009 at position 1 cannot be shown; U+0001 at position 4 cannot be shown)"}},
            {"byte outside UTF-8", {"AB" + R + " (U+DC80)"}, {"AB (U+DC80 at position 3 cannot be shown)"}},
            {"blanks only",
             {R + R + " (U+0020 U+0020)"},
             {"2 spaces"}},
            {"twenty blanks", {marked(QString(20, ' '))}, {"20 spaces"}},
            {"run of control characters inside",
             {"NV" + R + R + R + R + "1 (U+0001 U+0001 U+0001 U+0001)"},
             {"NV1 (4 \u00D7 U+0001 at positions 3 to 6 cannot be shown)"}},
            // Characters that change how text is shown are never shown: the key holds them as
            // they are, the text names them.
            {"right-to-left override",
             {QString::fromUtf8("NV\u202E1000")},
             {"NV1000 (direction control U+202E at position 3 cannot be shown)"}},
            {"zero-width space beside the bare serial",
             {QString::fromUtf8("NV\u200B1000"), "NV1000"},
             {"NV1000 (zero-width character U+200B at position 3 cannot be shown)", "NV1000"}},
            {"run of zero-width spaces",
             {QString::fromUtf8("NV\u200B\u200B\u200B1")},
             {"NV1 (3 zero-width characters U+200B at positions 3 to 5 cannot be shown)"}},
            {"marks, isolates and other format characters",
             {QString::fromUtf8("A\u200EB\u2067C\u00ADD\uFEFFE")},
             {"ABCDE (direction control U+200E at position 2 cannot be shown; direction control "
              "U+2067 at position 4 cannot be shown; format character U+00AD at position 6 cannot "
              "be shown; zero-width character U+FEFF at position 8 cannot be shown)"}},
            {"tab and line feed inside", {"NV\t1\n2"},
             {"NV12 (U+0009 at position 3 cannot be shown; U+000A at position 5 cannot be shown)"}},
            {"twins", {nv, twin(nv, 2)}, {nv + " (enclosure 1 of 2" + same, nv + " (enclosure 2 of 2" + same}},
            // Places leave gaps and need not follow the listing; the rank counts the listed ones.
            {"twins by place",
             {twin("NV1", 5), "X", "NV1", twin("NV1", 3)},
             {"NV1 (enclosure 3 of 3" + same, "X", "NV1 (enclosure 1 of 3" + same,
              "NV1 (enclosure 2 of 3" + same}},
            {"last twin left", {twin("NV1", 2)}, {"NV1"}},
            {"twin keys of twin keys where families meet",
             {twin(twin("NV1", 2), 2), "NV1", twin("NV1", 2)},
             {"NV1 (enclosure 3 of 3" + same, "NV1 (enclosure 1 of 3" + same,
              "NV1 (enclosure 2 of 3" + same}},
            {"exact-key twins beside the plain serial",
             {"NV1" + R + " (U+0020)", twin("NV1" + R + " (U+0020)", 2), "NV1"},
             {"NV1 (a space at the end; enclosure 1 of 2" + same,
              "NV1 (a space at the end; enclosure 2 of 2" + same, "NV1"}},
            {"no serial", {twin(QString(), 1)}, {"No serial number"}},
            {"no serial twice",
             {twin(QString(), 2), twin(QString(), 1)},
             {"No serial number (enclosure 2 of 2" + none, "No serial number (enclosure 1 of 2" + none}},
            {"real serials spelled like twin keys",
             {nv + " (#2)", nv + R + " (#2) (U+FFFD)", nv},
             {nv + " (#2)", nv + " (#2) (U+FFFD at position 13 cannot be shown)", nv}},
            // The serial the enclosure reports speaks, not the key it is listed by: the padded
            // one attached alone kept the serial's key when the bare one came.
            {"padded beside bare",
             {"NVPAD0001", twin("NVPAD0001", 2)},
             {"NVPAD0001 (a space at the end)", "NVPAD0001"},
             {"NVPAD0001" + R + " (U+0020)", "NVPAD0001"}},
            {"bare beside padded",
             {"NVPAD0001", "NVPAD0001" + R + " (U+0020)"},
             {"NVPAD0001", "NVPAD0001 (a space at the end)"},
             {"NVPAD0001", "NVPAD0001" + R + " (U+0020)"}},
            {"padded twins beside bare",
             {"NV7", twin("NV7" + R + " (U+0020)", 2), twin("NV7", 2)},
             {"NV7 (a space at the end; enclosure 1 of 2" + same,
              "NV7 (a space at the end; enclosure 2 of 2" + same, "NV7"},
             {"NV7" + R + " (U+0020)", "NV7" + R + " (U+0020)", "NV7"}},
            {"blank at the start and at the end are different serials",
             {"NV8", "NV8" + R + " (U+0020)", twin("NV8", 2)},
             {"NV8 (a space at the start)", "NV8 (a space at the end)", "NV8"},
             {R + "NV8 (U+0020)", "NV8" + R + " (U+0020)", "NV8"}},
            {"no serial beside a serial of blanks",
             {R + " (U+0020)", twin(QString(), 3)},
             {"U+0020 at position 1 cannot be shown", "No serial number"},
             {R + " (U+0020)", QString("")}},
    };
    for (const Case &c : cases) {
        list(c.keys, c.exacts);
        const QVector<AdapterItem::Ptr> &rows = AdapterListModel::instance(nullptr, nullptr)->items();
        ASSERT_EQ(rows.size(), c.keys.size()) << c.what;
        for (int at = 0; at < rows.size(); ++at) {
            EXPECT_EQ(rows.at(at)->serial(), c.keys.at(at)) << c.what << ": keys are kept";
            AdapterSerialText text;
            text.setSerial(rows.at(at)->serial());
            EXPECT_EQ(text.text(), c.texts.at(at))
                    << c.what << ", row " << at << ": " << text.text().toStdString();
        }
    }
}

// Texts as they read: canonically equivalent texts show alike.
QStringList readAlike(const QStringList &texts)
{
    QStringList read;
    for (const QString &text : texts)
        read.append(text.normalized(QString::NormalizationForm_C));
    return read;
}

// Values that show as nothing, as another value or as a blank are named with their codes and
// positions, so that serials listed together that differ only by them never read the same.
TEST(AdapterSerialTextDescribe, LookAlikeValuesAreNamed)
{
    struct Case
    {
        const char *what;
        // Listed together, each the enclosure's key.
        QStringList keys;
        QStringList texts;
    };
    // Not QString::fromUcs4, which drops a leading U+FEFF as a byte-order mark.
    const auto u = [](uint code) {
        const QChar pair[] = {QChar(QChar::highSurrogate(code)), QChar(QChar::lowSurrogate(code))};
        return QChar::requiresSurrogates(code) ? QString(pair, 2) : QString(QChar(code));
    };
    const Case cases[] = {
            {"no-break space beside a space",
             {"NV" + u(0xA0) + "1000", "NV 1000"},
             {"NV1000 (space U+00A0 at position 3 cannot be shown)", "NV 1000"}},
            {"other spaces and a run of them",
             {"A" + u(0x2002) + "B" + u(0x3000) + "C" + u(0x202F) + u(0x202F) + "D"},
             {"ABCD (space U+2002 at position 2 cannot be shown; space U+3000 at position 4 "
              "cannot be shown; 2 spaces U+202F at positions 6 to 7 cannot be shown)"}},
            {"variation selectors beside the bare serial",
             {"NV1000" + u(0xFE0F), "NV1000", "N" + u(0xE0100) + "V1000"},
             {"NV1000 (variation selector U+FE0F at position 7 cannot be shown)", "NV1000",
              "NV1000 (variation selector U+E0100 at position 2 cannot be shown)"}},
            {"combining marks alone, on a digit and on a Latin letter",
             {u(0x301) + "NV1" + u(0x300) + "e" + u(0x301) + u(0x301), "NV1" + u(0xE9),
              "NV1" + u(0x34F) + "0"},
             {"NV1e (combining mark U+0301 at position 1 cannot be shown; combining mark U+0300 "
              "at position 5 cannot be shown; 2 combining marks U+0301 at positions 7 to 8 "
              "cannot be shown)",
              "NV1" + u(0xE9), "NV10 (combining mark U+034F at position 4 cannot be shown)"}},
            // A mark of a script that writes with marks shows on its letter, but not after a
            // value left out, where it would stand on another.
            {"combining marks of another script",
             {"NV" + u(0xE01) + u(0xE31) + u(0xE48), "NV" + u(0xE01) + u(0x200B) + u(0xE31)},
             {"NV" + u(0xE01) + u(0xE31) + u(0xE48),
              "NV" + u(0xE01) +
                      " (zero-width character U+200B at position 4 cannot be shown; "
                      "combining mark U+0E31 at position 5 cannot be shown)"}},
            {"Hangul fillers and the Braille blank",
             {"A" + u(0x115F) + "B" + u(0x3164) + "C" + u(0xFFA0) + "D" + u(0x2800)},
             {"ABCD (filler character U+115F at position 2 cannot be shown; filler character "
              "U+3164 at position 4 cannot be shown; filler character U+FFA0 at position 6 cannot "
              "be shown; filler character U+2800 at position 8 cannot be shown)"}},
            // Default-ignorable values of no other kind: unassigned ones, which a later Unicode
            // may give a character that shows as nothing, and one that shows nothing on its own
            // letter.
            {"other default-ignorable values",
             {"A" + u(0x2065) + "B" + u(0xFFF0) + "C" + u(0xE0080) + u(0x1780) + u(0x17B4)},
             {"ABC" + u(0x1780) +
              " (U+2065 at position 2 cannot be shown; U+FFF0 at position 4 "
              "cannot be shown; U+E0080 at position 6 cannot be shown; combining mark U+17B4 at "
              "position 8 cannot be shown)"}},
            {"private use and unassigned values",
             {"A" + u(0xE000) + "B" + u(0x10FFFD) + "C" + u(0x0378)},
             {"ABC (U+E000 at position 2 cannot be shown; U+10FFFD at position 4 cannot be shown; "
              "U+0378 at position 6 cannot be shown)"}},
            // Canonically equivalent serials show alike: of one not in Unicode's composed form
            // (NFC), the values that stand where the composed form has others are named, in
            // every script.
            {"a letter and its mark beside the composed letter",
             {"NV" + u(0x438) + u(0x306), "NV" + u(0x439), "NV" + u(0x3B1) + u(0x301),
              "NV" + u(0x3AC)},
             {"NV" + u(0x438) + " (combining mark U+0306 at position 4 cannot be shown)",
              "NV" + u(0x439),
              "NV" + u(0x3B1) + " (combining mark U+0301 at position 4 cannot be shown)",
              "NV" + u(0x3AC)}},
            {"marks out of their order beside marks in order",
             {"NV" + u(0x438) + u(0x301) + u(0x323), "NV" + u(0x438) + u(0x323) + u(0x301)},
             {"NV" + u(0x438) +
                      " (combining mark U+0301 at position 4 cannot be shown; combining mark "
                      "U+0323 at position 5 cannot be shown)",
              "NV" + u(0x438) + u(0x323) + u(0x301)}},
            {"a value the composed form decomposes beside its decomposition",
             {"NV" + u(0x958), "NV" + u(0x915) + u(0x93C), "NV" + u(0x212B), "NV" + u(0xC5)},
             {"NV (U+0958 at position 3 cannot be shown)", "NV" + u(0x915) + u(0x93C),
              "NV (U+212B at position 3 cannot be shown)", "NV" + u(0xC5)}},
            {"Hangul letters beside their syllable",
             {"NV" + u(0x1100) + u(0x1161), "NV" + u(0xAC00), "NV" + u(0xAC00) + u(0x11A8),
              "NV" + u(0xAC01)},
             {"NV" + u(0x1100) + " (U+1161 at position 4 cannot be shown)", "NV" + u(0xAC00),
              "NV" + u(0xAC00) + " (U+11A8 at position 4 cannot be shown)", "NV" + u(0xAC01)}},
            {"serial of no-break spaces only",
             {u(0xA0) + u(0xA0) + u(0xA0), u(0xA0)},
             {"3 spaces U+00A0", "space U+00A0 at position 1 cannot be shown"}},
            // The key of an enclosure without its record's serial is read as it is, first value
            // and all.
            {"zero-width no-break space first, twice, beside the bare serial",
             {u(0xFEFF) + "NV1000", twin(u(0xFEFF) + "NV1000", 2), "NV1000"},
             {"NV1000 (zero-width character U+FEFF at position 1 cannot be shown; enclosure 1 of "
              "2 with this serial number)",
              "NV1000 (zero-width character U+FEFF at position 1 cannot be shown; enclosure 2 of "
              "2 with this serial number)",
              "NV1000"}},
    };
    for (const Case &c : cases) {
        QVector<AdapterSerialText::Listed> listed;
        for (const QString &key : c.keys)
            listed.append({key, {}});
        QStringList texts;
        for (const QString &key : c.keys)
            texts.append(AdapterSerialText::describe(key, listed));
        for (int at = 0; at < texts.size(); ++at) {
            EXPECT_EQ(texts.at(at).toStdString(), c.texts.value(at).toStdString())
                    << c.what << ", row " << at;
            EXPECT_EQ(readAlike(texts).indexOf(readAlike(texts).at(at)), at)
                    << c.what << ": two serials read the same";
        }
    }
}

// Serials of letters of several scripts, their precomposed forms, combining marks in and out of
// their order, Hangul letters and values that the composed form replaces, each beside its
// composed (NFC) and decomposed (NFD) forms: no two different serials read the same.
TEST(AdapterSerialTextDescribe, DifferentSerialsNeverReadTheSame)
{
    const uint pool[] = {'N',   'V',   '1',    'e',    0xE9,   0xC5,   0x212B, 0x438,
                         0x439, 0x306, 0x301,  0x300,  0x323,  0x308,  0x3B1,  0x3AC,
                         0x915, 0x93C, 0x958,  0x1100, 0x1161, 0x11A8, 0xAC00, 0xAC01,
                         0xE01, 0xE31, 0xE48,  0xF40,  0xF71,  0xF72,  0xF73,  0xF80,
                         0x5D0, 0x5B7, 0xFB2E, 0x627,  0x653,  0x622,  0xA0,   0x200B};
    std::mt19937 random(82);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pool) - 1);
    std::uniform_int_distribution<int> length(1, 5);
    QSet<QString> serials;
    for (int round = 0; round < 4000; ++round) {
        QString serial;
        for (int at = length(random); at > 0; --at)
            serial.append(QString::fromUcs4(&pool[pick(random)], 1));
        serials.insert(serial);
        serials.insert(serial.normalized(QString::NormalizationForm_C));
        serials.insert(serial.normalized(QString::NormalizationForm_D));
    }
    QHash<QString, QString> readFrom;
    for (const QString &serial : qAsConst(serials)) {
        const QString read = AdapterSerialText::describe(serial, {{serial, {}}})
                                     .normalized(QString::NormalizationForm_C);
        const auto same = readFrom.constFind(read);
        if (same != readFrom.constEnd()) {
            ADD_FAILURE() << "two serials read as " << read.toStdString() << ": "
                          << same.value().toStdString() << " and " << serial.toStdString();
            continue;
        }
        readFrom.insert(read, serial);
    }
    EXPECT_GT(serials.size(), 5000);
    EXPECT_EQ(readFrom.size(), serials.size());
}

// A long serial is described up to a bound that the dialog shows in a few lines; the rest is
// counted in words, so that the values described and the values counted make the whole serial.
TEST(AdapterSerialTextDescribe, LongSerialsAreDescribedWithinABound)
{
    QString controls;
    QString bytes;
    QString spaces;
    QString marks;
    QString selectors;
    for (int at = 0; at < 4096; ++at) {
        controls.append(QChar(1 + at % 8));
        bytes.append(QChar(0xDC80 + at % 128));
        spaces.append(QChar(0x2000 + at % 11));
        marks.append(QChar(0x300 + at % 8));
        const uint selector = 0xE0100 + at % 16;
        selectors.append(QString::fromUcs4(&selector, 1));
    }
    const QString keys[] = {marked(controls), marked(bytes), QString(4096, 'A'),
                            spaces,           marks,         selectors};
    const QRegularExpression rest(
            QStringLiteral("and ([0-9,]+) more characters that are not shown\\)?$"));
    const QRegularExpression lastPosition(QStringLiteral("([0-9]+) cannot be shown$"));
    for (const QString &key : keys) {
        const QString text = AdapterSerialText::describe(key, {{key, {}}});
        const std::string what = text.toStdString();
        EXPECT_LE(text.size(), 347) << what;
        const QRegularExpressionMatch left = rest.match(text);
        ASSERT_TRUE(left.hasMatch()) << what;
        // Either values shown (before the brackets) or values named with their positions.
        const QString described = text.left(left.capturedStart()).chopped(2);
        const QRegularExpressionMatch last = lastPosition.match(described);
        const int count = last.hasMatch() ? last.captured(1).toInt() : described.size();
        EXPECT_EQ(count + left.captured(1).remove(',').toInt(), 4096) << what;
    }
}

// The rank follows the list: a twin that comes or goes changes the text of the others.
TEST_F(AdapterSerialTextTest, FollowsTheAdapterList)
{
    list({"NV1"});
    AdapterSerialText text;
    QSignalSpy changed(&text, &AdapterSerialText::textChanged);
    text.setSerial(QStringLiteral("NV1"));
    EXPECT_EQ(text.text(), QStringLiteral("NV1"));
    list({twin("NV1", 2), "NV1"});
    EXPECT_EQ(text.text(), QStringLiteral("NV1 (enclosure 1 of 2 with this serial number)"));
    list({"NV1"});
    EXPECT_EQ(text.text(), QStringLiteral("NV1"));
    EXPECT_EQ(changed.count(), 3);
}

// Texts that no key rule writes are shown as they are.
TEST_F(AdapterSerialTextTest, UnreadableMarksShowTheKey)
{
    for (const QString &key :
         {QString("NV" + R + "1"), QString("NV" + R + "1 (U+0001 U+0002)"),
          QString("NV" + R + "1 (U+00e9)"), QString("NV" + R + "1 (0001)"),
          QString("NV" + R + "1 (U+123456789)")})
        EXPECT_EQ(AdapterSerialText::describe(key, {{key, {}}}), key);
    EXPECT_EQ(AdapterSerialText::describe(QString(), {}), QString());
    EXPECT_EQ(AdapterSerialText::describe(twin("NV1", 1) + "9999999999999", {}),
              twin("NV1", 1) + "9999999999999");
    const QString huge = twin("NV1", 1).chopped(2) + "99999999999999999999)";
    EXPECT_EQ(AdapterSerialText::describe(huge, {{huge, {}}, {twin("NV1", 2), {}}}),
              QStringLiteral("NV1 (enclosure 2 of 2 with this serial number)"));
    // A reported serial that no key rule writes is shown as it is.
    for (const QString &exact : {QString("NV" + R + "1 (U+0041)"), QString("NV1 (U+0020)" + R)})
        EXPECT_EQ(AdapterSerialText::describe("NV1", {{"NV1", exact}}), exact);
    // But for what changes how text is shown.
    const QString turned = QString::fromUtf8("NV\u202E") + R + "1 (U+0041)";
    EXPECT_EQ(AdapterSerialText::describe("NV1", {{"NV1", turned}}),
              "NV" + R + "1 (U+0041) (direction control U+202E at position 3 cannot be shown)");
}

} // namespace
