/*
 * Checks the shared list machinery through a small model whose rows are schedule records. The
 * helpers build XML text and parse it into rows, because the comparison of lists works on the raw
 * XML that parsing leaves in a record. Signal spies then show which row ranges a sync inserts,
 * removes or marks as changed, and a log capture shows what is reported for bad rows, roles and
 * answers. Some tests change the public row vector directly, without model signals, to reach
 * states that a sync would not produce.
 */
#include "AbstractListModel.h"
#include "ScheduleBridgeData.h"

#include "LogCapture.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QStringListModel>

#include <gtest/gtest.h>

using namespace Models;

namespace {

// A minimal list over the schedule record: the base's machinery with the property-backed data.
class ScheduleRows : public AbstractListModel
{
public:
    using Row = ScheduleBridgeData;
    using Rows = QVector<std::shared_ptr<Row>>;

    ScheduleRows()
        : AbstractListModel(std::make_unique<AbstractListModelPrivate>(), nullptr)
    {}

    int rowCount(const QModelIndex & = QModelIndex()) const override { return rows.size(); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // The text is the prefix of the logged error; the row number is appended, as in "Schedule
        // row not in range: 3".
        return propertyData(rows, index, role, "Schedule row not in range: ");
    }
    QHash<int, QByteArray> roleNames() const override { return roleTable<Row>(); }

    // createIndex does no range check, so a test can hold an index to a row that does not exist,
    // where index() would return an invalid one.
    QModelIndex rawIndex(int row) const { return createIndex(row, 0); }
    // Takes the vector by value: syncRows puts the replaced objects into it, and they are released
    // with this copy.
    bool sync(Rows fresh) { return syncRows(*this, fresh, rows); }

    Rows rows;
};

QString schedule(int id, const char *extra = "")
{
    // The second arg call fills the place after the index, so extra child elements land inside the
    // same record.
    return QStringLiteral("<Schedule><Index>%1</Index>%2</Schedule>").arg(id).arg(extra);
}

ScheduleRows::Rows freshRows(const QList<int> &ids)
{
    QString answer = QStringLiteral("<Schedules>");
    for (const int id : ids)
        answer += schedule(id);
    return parseItems<ScheduleBridgeData>(answer + QStringLiteral("</Schedules>"),
                                          ScheduleBridgeData::elementName());
}

struct Spies
{
    // Create the spies after the model's first fill, or the signals of that fill are counted too.
    explicit Spies(ScheduleRows &model)
        : inserted(&model, &QAbstractItemModel::rowsInserted)
        , removed(&model, &QAbstractItemModel::rowsRemoved)
        , changed(&model, &QAbstractItemModel::dataChanged)
        , count(&model, &AbstractListModel::countChanged)
    {}
    QSignalSpy inserted;
    QSignalSpy removed;
    QSignalSpy changed;
    QSignalSpy count;
};

std::pair<int, int> rowRange(const QSignalSpy &spy, int at)
{
    // The row signals carry parent, first and last, so the range sits in arguments 1 and 2.
    return {spy.at(at).at(1).toInt(), spy.at(at).at(2).toInt()};
}

std::pair<int, int> changedRange(const QSignalSpy &spy, int at)
{
    // Here the range comes from the top left and bottom right indexes, arguments 0 and 1.
    return {spy.at(at).at(0).value<QModelIndex>().row(),
            spy.at(at).at(1).value<QModelIndex>().row()};
}

class AbstractListModelTest : public ::testing::Test
{
protected:
    // QCoreApplication keeps a reference to argc and uses argv for its whole life, so these
    // members stand before it and are destroyed after it.
    int argc = 1;
    char name[5] = "test";
    char *argv[1] = {name};
    QCoreApplication application{argc, argv};
};

TEST_F(AbstractListModelTest, RolesFollowThePropertiesFrom257)
{
    // Roles start one above Qt::UserRole (256), so 14 properties take 257 to 270. The inherited
    // objectName gets no role.
    const QHash<int, QByteArray> roles = roleTable<ScheduleBridgeData>();
    ASSERT_EQ(roles.size(), 14);
    EXPECT_EQ(roles.value(257), "adapterID");
    EXPECT_EQ(roles.value(260), "id");
    EXPECT_EQ(roles.value(270), "vdStatus");
    EXPECT_FALSE(roles.values().contains("objectName"));
    // Equal addresses show that the table is built once per record type and handed out by
    // reference.
    EXPECT_EQ(&roleTable<ScheduleBridgeData>(), &roleTable<ScheduleBridgeData>());

    ScheduleRows model;
    LogCapture log;
    EXPECT_EQ(model.roleForName(QStringLiteral("id")), 260);
    EXPECT_EQ(model.roleForName(QStringLiteral("nothing")), -1);
    EXPECT_EQ(log.texts(LogCapture::Warning),
              std::vector<std::string>{"Missing role: \"nothing\""});
}

TEST_F(AbstractListModelTest, GetAndDataOutsideTheRows)
{
    ScheduleRows model;
    model.sync(freshRows({4, 9}));
    LogCapture log;

    EXPECT_EQ(model.get(1).value(QStringLiteral("id")).toInt(), 9);
    EXPECT_EQ(model.get(0, QStringLiteral("id")).toInt(), 4);
    EXPECT_TRUE(model.get(2).isEmpty());
    // A negative row differs from one past the end: it yields all 14 names with invalid values and
    // logs no error, while row 2 of two rows gives an empty map and an error.
    const QVariantMap negative = model.get(-1);
    EXPECT_EQ(negative.size(), 14);
    EXPECT_FALSE(negative.value(QStringLiteral("id")).isValid());
    EXPECT_FALSE(model.data(model.index(0, 0), 999).isValid());
    // Appended without a signal, so index(2, 0) becomes valid and leads to a null row, which gives
    // an invalid value and no log entry.
    model.rows.append(nullptr);
    EXPECT_FALSE(model.data(model.index(2, 0), 260).isValid());
    EXPECT_EQ(log.texts(LogCapture::Error),
              (std::vector<std::string>{"error: row 2 not in range!", "unknown role: 999"}));

    // With no rows left, index() could not produce row 3; the raw index reaches the range check in
    // data().
    model.rows.clear();
    EXPECT_FALSE(model.data(model.rawIndex(3), 260).isValid());
    EXPECT_EQ(log.texts(LogCapture::Error).back(), "Schedule row not in range: 3");
}

TEST_F(AbstractListModelTest, SyncRowsTable)
{
    struct Case
    {
        QList<int> shown;
        QList<int> fresh;
        std::vector<std::pair<int, int>> inserted;
        std::vector<std::pair<int, int>> removed;
        std::vector<std::pair<int, int>> changed;
    };
    // Rows present before and after are reported as changed, the rest as one block at the end.
    // Going from 3 to 5 rows inserts 3 to 4 and changes 0 to 2; going from 2 to none removes 0 to
    // 1 and changes nothing.
    const Case cases[] = {
            {{1, 2, 3}, {1, 2, 3, 4, 5}, {{3, 4}}, {}, {{0, 2}}},
            {{1, 2, 3, 4, 5}, {1, 2, 3}, {}, {{3, 4}}, {{0, 2}}},
            {{1, 2}, {}, {}, {{0, 1}}, {}},
            {{}, {7}, {{0, 0}}, {}, {}},
    };
    for (const Case &c : cases) {
        ScheduleRows model;
        model.sync(freshRows(c.shown));
        // Copies the shared pointers, so the checks below compare object identity and not content.
        const ScheduleRows::Rows before = model.rows;
        ScheduleRows::Rows fresh = freshRows(c.fresh);
        // Needed because syncRows exchanges the contents of the vector it is given.
        const ScheduleRows::Rows freshObjects = fresh;
        Spies spies(model);

        EXPECT_TRUE(syncRows(model, fresh, model.rows));

        std::vector<std::pair<int, int>> inserted, removed, changed;
        for (int i = 0; i < spies.inserted.count(); ++i)
            inserted.push_back(rowRange(spies.inserted, i));
        for (int i = 0; i < spies.removed.count(); ++i)
            removed.push_back(rowRange(spies.removed, i));
        for (int i = 0; i < spies.changed.count(); ++i) {
            changed.push_back(changedRange(spies.changed, i));
            // An empty role list tells views that every role of the row may have changed.
            EXPECT_TRUE(spies.changed.at(i).at(2).value<QVector<int>>().isEmpty());
        }
        const std::string label =
                std::to_string(c.shown.size()) + "->" + std::to_string(c.fresh.size());
        EXPECT_EQ(inserted, c.inserted) << label;
        EXPECT_EQ(removed, c.removed) << label;
        EXPECT_EQ(changed, c.changed) << label;
        // The count is signalled once per inserted or removed block, not once per row.
        EXPECT_EQ(spies.count.count(), int(c.inserted.size() + c.removed.size())) << label;
        // The model now shows the fresh objects; the fresh vector holds the replaced ones.
        EXPECT_EQ(model.rows, freshObjects) << label;
        for (int i = 0; i < std::min(before.size(), freshObjects.size()); ++i)
            EXPECT_EQ(fresh.at(i), before.at(i)) << label;
        EXPECT_EQ(model.count(), c.fresh.size()) << label;
    }
}

TEST_F(AbstractListModelTest, ListsDifferByRawXmlAtEachPosition)
{
    // The two lists are parsed separately, so equality here cannot come from shared objects.
    EXPECT_FALSE(listsDiffer(freshRows({1, 2}), freshRows({1, 2})));
    EXPECT_TRUE(listsDiffer(freshRows({1, 2}), freshRows({2, 1})));
    EXPECT_TRUE(listsDiffer(freshRows({1, 2}), freshRows({1})));
    EXPECT_FALSE(listsDiffer(freshRows({}), freshRows({})));
}

TEST_F(AbstractListModelTest, ParseItemsDropsElementsThatDoNotRead)
{
    const auto items = parseItems<ScheduleBridgeData>(
            QStringLiteral("<Schedules>%1%2%3</Schedules>")
                    .arg(schedule(1), schedule(2, "<RAID>5</RAID>"), schedule(3)),
            QStringLiteral("Schedule"));
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items.at(1)->raid(), EnumTypes::RAID_5);
    EXPECT_EQ(items.at(2)->id(), 3);
    // An answer whose root is never closed gives an empty list, as does an empty text.
    EXPECT_TRUE(parseItems<ScheduleBridgeData>(QStringLiteral("<Schedules>"),
                                               QStringLiteral("Schedule"))
                        .isEmpty());
    EXPECT_TRUE(parseItems<ScheduleBridgeData>(QString(), QStringLiteral("Schedule")).isEmpty());

    // Cut by another element name, no piece reads as a schedule record.
    LogCapture log;
    const auto none = parseItems<ScheduleBridgeData>(
            QStringLiteral("<Schedules>%1%2</Schedules>").arg(schedule(1), schedule(2)),
            QStringLiteral("Index"));
    EXPECT_TRUE(none.isEmpty());
    const std::vector<std::string> errors = log.texts(LogCapture::Error);
    // One error for each of the two pieces, with the text of the piece in the message.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("error: Can't parse data! ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("<Index>1</Index>"), std::string::npos) << errors[0];
}

TEST_F(AbstractListModelTest, CountFollowsResets)
{
    ScheduleRows model;
    QSignalSpy count(&model, &AbstractListModel::countChanged);
    // Two rows arrive together, so one signal is expected and not two.
    model.sync(freshRows({1, 2}));
    EXPECT_EQ(count.count(), 1);
    EXPECT_EQ(model.property("count").toInt(), 2);
}

TEST_F(AbstractListModelTest, CheckIndexOptions)
{
    // Switches on the category in which Qt reports failed index checks, so that the log capture
    // receives them.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.core.qabstractitemmodel.checkindex=true"));
    ScheduleRows model;
    model.sync(freshRows({1, 2}));
    QStringListModel other(QStringList{QStringLiteral("a")});
    LogCapture log;

    EXPECT_TRUE(model.checkIndex(QModelIndex()));
    EXPECT_FALSE(model.checkIndex(QModelIndex(), AbstractListModel::IndexIsValid));
    EXPECT_FALSE(model.checkIndex(other.index(0, 0)));
    EXPECT_TRUE(model.checkIndex(model.index(1, 0), AbstractListModel::IndexIsValid |
                                                            AbstractListModel::ParentIsInvalid));
    EXPECT_TRUE(model.checkIndex(model.index(1, 0), AbstractListModel::DoNotUseParent));
    // Dropped behind the model's back: row 1 still has a raw index while rowCount() is already 1.
    model.rows.removeLast();
    EXPECT_FALSE(model.checkIndex(model.rawIndex(1)));
    const std::vector<std::string> warnings = log.texts(LogCapture::Warning);
    // The three refused checks each log one warning, in call order; the accepted ones log none.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("is not valid (expected valid)"), std::string::npos);
    EXPECT_NE(warnings[1].find("which is different from this model"), std::string::npos);
    EXPECT_NE(warnings[2].find("has out of range row 1 rowCount() is 1"), std::string::npos);
}

} // namespace
