/*
 * Tests how XmlRequestWriter turns QVariant values, lists and enums into request XML. The value
 * and list tables run each row through a helper that gives the writer a string to fill, then
 * compare both the text and the returned success flag. Further tests cover the enum helpers and
 * whole documents, where a callback writes the content of the root element.
 */
#include "XmlRequestWriter.h"
#include "EnumTypes.h"

#include <QDateTime>
#include <QVariantMap>
#include <QXmlStreamWriter>

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `write` on a stream writer that appends to a local string and returns that string. No
// document start is written here, so the text holds just what the callback produced. The
// callback's success flag goes to `result` when the caller passes one.
QString written(const std::function<bool(QXmlStreamWriter &)> &write, bool *result = nullptr)
{
    QString text;
    QXmlStreamWriter writer(&text);
    const bool ok = write(writer);
    if (result)
        *result = ok;
    return text;
}

// A value that is accepted becomes one element; one that is refused must return false and leave no
// text behind, not even an opening tag.
TEST(XmlRequestWriterTest, WriteValueTable)
{
    struct Row
    {
        QVariant value;
        bool ok;
        QString text;
    };
    // Booleans are written as 1 and 0, enums as their number (RAID_10 as 16), and a QDateTime
    // keeps only its date. A null string is still a value and gives an empty element, while an
    // invalid QVariant is refused, as are lists and maps.
    const Row table[] = {
            {QVariant(true), true, "<X>1</X>"},
            {QVariant(false), true, "<X>0</X>"},
            {QVariant(-5), true, "<X>-5</X>"},
            {QVariant(4294967295u), true, "<X>4294967295</X>"},
            {QVariant(qlonglong(-9000000000)), true, "<X>-9000000000</X>"},
            {QVariant(qulonglong(18446744073709551615ull)), true, "<X>18446744073709551615</X>"},
            {QVariant(1.5), true, "<X>1.5</X>"},
            {QVariant(QChar('c')), true, "<X>c</X>"},
            {QVariant(QString()), true, "<X></X>"},
            {QVariant(QStringLiteral("a<b&c>\"")), true, "<X>a&lt;b&amp;c&gt;&quot;</X>"},
            {QVariant(QByteArray("raw")), true, "<X>raw</X>"},
            {QVariant(QDate(2026, 2, 3)), true, "<X>2026-02-03</X>"},
            {QVariant(QTime(7, 5, 9)), true, "<X>07:05:09</X>"},
            {QVariant(QDateTime(QDate(2026, 2, 3), QTime(23, 59))), true, "<X>2026-02-03</X>"},
            {QVariant::fromValue(EnumTypes::RAID_10), true, "<X>16</X>"},
            {QVariant::fromValue(EnumTypes::Error_DeviceIsBusy), true, "<X>181</X>"},
            {QVariant(QStringList{"a"}), false, ""},
            {QVariant(QVariantMap{{"a", 1}}), false, ""},
            {QVariant::fromValue(EnumTypes::RAIDTypeList{EnumTypes::RAID_1}), false, ""},
            {QVariant(), false, ""},
    };
    for (const Row &row : table) {
        // typeName() is null for an invalid QVariant, so the trace needs a text of its own for
        // that row.
        SCOPED_TRACE(row.value.typeName() ? row.value.typeName() : "invalid");
        // Starts as the opposite of the expected flag, so a result that is never stored fails the
        // check.
        bool ok = !row.ok;
        EXPECT_EQ(written(
                          [&](QXmlStreamWriter &w) {
                              return XmlRequestWriter::writeValue(w, QStringLiteral("X"),
                                                                  row.value);
                          },
                          &ok),
                  row.text);
        EXPECT_EQ(ok, row.ok);
    }
}

TEST(XmlRequestWriterTest, WriteListTable)
{
    struct Row
    {
        QString listName;
        QVariant value;
        bool ok;
        QString text;
    };
    // The two kinds of empty list differ: an empty QList<int> gives one empty ID element, an empty
    // QStringList just the self-closing list element. An empty list name succeeds but writes
    // nothing, whereas a plain number or a single enum is refused because it is no list.
    const Row table[] = {
            {"Disks", QVariant::fromValue(QList<int>{3, 0}), true,
             "<Disks><ID>3</ID><ID>0</ID></Disks>"},
            {"Disks", QVariant::fromValue(QList<int>()), true, "<Disks><ID></ID></Disks>"},
            {"", QVariant::fromValue(QList<int>{1}), true, ""},
            {"Disks", QVariant(QStringList{"a", ""}), true, "<Disks><ID>a</ID><ID></ID></Disks>"},
            {"Disks", QVariant(QStringList()), true, "<Disks/>"},
            {"Levels",
             QVariant::fromValue(EnumTypes::RAIDTypeList{EnumTypes::RAID_60, EnumTypes::RAID_JBOD}),
             true, "<Levels><ID>96</ID><ID>255</ID></Levels>"},
            {"Disks", QVariant(7), false, ""},
            {"Disks", QVariant::fromValue(EnumTypes::RAID_1), false, ""},
    };
    for (const Row &row : table) {
        SCOPED_TRACE(row.text.toStdString());
        bool ok = !row.ok;
        EXPECT_EQ(written(
                          [&](QXmlStreamWriter &w) {
                              return XmlRequestWriter::writeList(w, row.listName,
                                                                 QStringLiteral("ID"), row.value);
                          },
                          &ok),
                  row.text);
        EXPECT_EQ(ok, row.ok);
    }
}

// Enum values and enum lists are recognised separately: a list of enums is not an enum value, and
// a list of plain ints is not an enum list.
TEST(XmlRequestWriterTest, EnumDetectionAndConversion)
{
    EXPECT_TRUE(XmlRequestWriter::isEnumValue(QVariant::fromValue(EnumTypes::VDStatus_Degrade)));
    EXPECT_FALSE(XmlRequestWriter::isEnumValue(QVariant(1)));
    EXPECT_FALSE(XmlRequestWriter::isEnumValue(QVariant::fromValue(EnumTypes::RAIDTypeList())));
    EXPECT_TRUE(XmlRequestWriter::isEnumList(QVariant::fromValue(EnumTypes::SubDeviceTypeList())));
    EXPECT_FALSE(XmlRequestWriter::isEnumList(QVariant::fromValue(QList<int>())));
    EXPECT_EQ(XmlRequestWriter::enumToInt(QVariant::fromValue(EnumTypes::BGAStatus_Failed)), 1024);
    // The -1 for a value that is no enum can also be a real result, as StripeSize_Undefined
    // converts to -1 below. Callers that need the difference have to ask isEnumValue first.
    EXPECT_EQ(XmlRequestWriter::enumToInt(QVariant(5)), -1);
    EXPECT_EQ(XmlRequestWriter::enumListToInts(QVariant::fromValue(EnumTypes::StripeSizeTypeList{
                      EnumTypes::StripeSize_64, EnumTypes::StripeSize_Undefined})),
              (QList<int>{64, -1}));
    // A list of another type converts to an empty list, the same result that an empty enum list
    // would have.
    EXPECT_TRUE(XmlRequestWriter::enumListToInts(QVariant::fromValue(QList<int>{1})).isEmpty());
}

TEST(XmlRequestWriterTest, DocumentIsOneLineWithoutDeclaration)
{
    // Without a callback the root stays empty and is written as a self-closing tag.
    EXPECT_EQ(XmlRequestWriter::writeDocument(QStringLiteral("Rescan"), nullptr),
              QStringLiteral("<Rescan/>"));
    EXPECT_EQ(XmlRequestWriter::writeDocument(
                      QStringLiteral("R"),
                      [](QXmlStreamWriter &w) {
                          // The callback writes between the root's opening and closing tags, so
                          // its elements become children in call order. The empty string gives a
                          // tag pair for B, not the self-closing form an empty root gets.
                          XmlRequestWriter::writeValue(w, QStringLiteral("A"), QVariant(1));
                          XmlRequestWriter::writeValue(w, QStringLiteral("B"), QVariant(""));
                      }),
              QStringLiteral("<R><A>1</A><B></B></R>"));
}

} // namespace
