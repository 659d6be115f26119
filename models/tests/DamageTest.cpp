/*
 * Writes three event records as stored bytes, damages them in turn and checks how EventItem reads
 * the result. Each damaged copy goes through one shared check: records are read in order, and each
 * must either equal its undamaged original or fail, flag the stream and leave the item as newly
 * constructed. The damage covers cut-off data, oversized counts and text lengths, a wrong type
 * identifier and version zero. The positions to overwrite are noted by the byte builder while it
 * writes.
 */
#include "EventItem.h"
#include "RecordTestSupport.h"
#include "StoredBytes.h"
#include "StoredForm.h"

#include <QDataStream>

#include <gtest/gtest.h>

// Under AddressSanitizer an allocation beyond 256 MB ends this program with a report, so a
// reader that trusts a damaged count fails the test instead of passing slowly.
extern "C" const char *__asan_default_options()
{
    // The sanitizer runtime finds this hook by its exact C name at startup; in a build without the
    // sanitizer nothing calls it.
    return "max_allocation_size_mb=256:allocator_may_return_null=0";
}

using namespace Models;
using RecordTest::properties;

namespace {

// Its 36 characters take 72 bytes as UTF-16, which the version offset in the last test counts on.
constexpr const char *eventTypeId = "168B468C-7E91-4B6C-AB2E-4CFCECD164E2";

// Holds only the values that vary between records; history() writes the rest as constants. An
// initializer_list merely views its array, so rows must stay a namespace-scope object for the
// lists to remain valid.
struct Row
{
    qint32 adapterId;
    const char *serial;
    qint32 code;
    qint32 evtClass;
    const char *name;
    std::initializer_list<qint32> params;
    std::initializer_list<qint32> senseDatas;
    qint64 timeStamp;
    const char *adapterDescription;
};

// The rows mix empty and filled texts and lists. The last time stamp is 2 to the power 32, which a
// 32-bit read would lose.
const Row rows[] = {
        {0, "SN-1", 2, 1, "Data", {}, {}, 1700000000, "Office"},
        {1, "SN-2", 76, 1, "", {45}, {1, 2, 3}, 1700000100, ""},
        {2, "SN-3", 37, 2, "x", {3, 16, 7}, {9}, 4294967296LL, "Lab"},
};

// Three event rows as the saved history holds them, with the positions of their counts.
StoredBytes history()
{
    // The order of these calls is the stored layout and must match what deserialize reads. The
    // size of senseDatas is written once as a plain number and again as the list's own count.
    StoredBytes bytes;
    for (const Row &row : rows) {
        bytes.header(eventTypeId)
                .i32(row.adapterId)
                .text(QString::fromLatin1(row.serial))
                .i32(row.code)
                .i32(5)
                .i32(row.evtClass)
                .i32(2)
                .i32(100 + row.adapterId)
                .text(QString::fromLatin1(row.name))
                .list(row.params)
                .i32(-1)
                .i32(-1)
                .i32(int(row.senseDatas.size()))
                .list(row.senseDatas)
                .i64(row.timeStamp)
                .text(QString::fromLatin1(row.adapterDescription));
    }
    return bytes;
}

std::vector<std::map<std::string, QString>> originals()
{
    std::vector<std::map<std::string, QString>> result;
    const QByteArray bytes = history().bytes();
    QDataStream in(bytes);
    for (size_t i = 0; i < std::size(rows); ++i) {
        EventItem item;
        EXPECT_TRUE(item.deserialize(in));
        EXPECT_EQ(item.adapterDescription(), QString::fromLatin1(rows[i].adapterDescription));
        result.push_back(properties(item));
    }
    // Shows that three reads consume exactly the bytes written, so the baseline is not shifted.
    EXPECT_TRUE(in.atEnd());
    return result;
}

// Reads records the way the history loader does, until one fails; every record read must be
// the original at its place, and the failed one must be untouched.
void expectOriginalsOrUntouched(const QByteArray &bytes)
{
    // Built once, on the first call, because the truncation test comes here for each byte length.
    static const auto expected = originals();
    static const auto untouched = properties(EventItem());
    QDataStream in(bytes);
    in.setVersion(StoredForm::StreamVersion);
    for (size_t i = 0; i < expected.size(); ++i) {
        EventItem item;
        const bool ok = item.deserialize(in);
        // A false result and a bad stream status must come together, so either one alone leads
        // into the checks below.
        if (!ok || in.status() != QDataStream::Ok) {
            EXPECT_FALSE(ok) << "a record with a failed stream reported success";
            EXPECT_NE(in.status(), QDataStream::Ok);
            EXPECT_EQ(properties(item), untouched) << "record " << i << " partly filled";
            return;
        }
        EXPECT_EQ(properties(item), expected[i]) << "record " << i;
    }
}

// Works on its own copy of the bytes. Overwrites four bytes in big-endian order, QDataStream's
// default, so offset + 4 must not pass the end.
QByteArray withValue(QByteArray bytes, int offset, quint32 value)
{
    qToBigEndian(value, bytes.data() + offset);
    return bytes;
}

TEST(DamageTest, TruncationAtEveryOffset)
{
    const QByteArray bytes = history().bytes();
    for (int length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        expectOriginalsOrUntouched(bytes.left(length));
    }
}

TEST(DamageTest, DamagedCountsAndTextLengths)
{
    const StoredBytes bytes = history();
    int damaged = 0;
    for (const StoredBytes::Position &position : bytes.positions()) {
        SCOPED_TRACE(testing::Message() << "offset " << position.offset);
        if (position.kind == StoredBytes::Mark::ListCount) {
            // As signed 32-bit numbers these are a huge positive count and -1.
            for (const quint32 count : {0x7FFFFFF0u, 0xFFFFFFFFu}) {
                expectOriginalsOrUntouched(withValue(bytes.bytes(), position.offset, count));
                ++damaged;
            }
        } else {
            // Adding one makes a UTF-16 byte length odd. The other two are even but far too long;
            // 0xFFFFFFFF is left out because QDataStream reads it as a null string.
            for (const quint32 length : {position.value + 1, 0x7FFFFFFEu, 0xFFFFFFFEu}) {
                expectOriginalsOrUntouched(withValue(bytes.bytes(), position.offset, length));
                ++damaged;
            }
        }
    }
    // Each record has two lists with two bad values and four texts, the type identifier included,
    // with three: 3 * (4 + 12) = 48. A position left unmarked would lower the total.
    EXPECT_EQ(damaged, 3 * (2 * 2 + 4 * 3));
}

TEST(DamageTest, WrongTypeIdentifierAndVersionZero)
{
    const StoredBytes bytes = history();
    const int firstHeader = bytes.positions().front().offset;
    QByteArray wrongType = bytes.bytes();
    // Skips the four length bytes and the high byte of the first character, so the text still
    // reads and only its value differs.
    wrongType[firstHeader + 4 + 1] = 'X';
    expectOriginalsOrUntouched(wrongType);

    const int versionOffset = firstHeader + 4 + 2 * 36;
    expectOriginalsOrUntouched(withValue(bytes.bytes(), versionOffset, 0));

    // Read again directly, because the shared check accepts any failed status and this case must
    // give ReadCorruptData.
    QDataStream in(withValue(bytes.bytes(), versionOffset, 0));
    EventItem item;
    EXPECT_FALSE(item.deserialize(in));
    EXPECT_EQ(in.status(), QDataStream::ReadCorruptData);
}

} // namespace
