#pragma once

#include "XmlAnswerReader.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QDebug>
#include <QHash>
#include <QMetaProperty>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

#include <algorithm>
#include <memory>

namespace Models {

class AbstractListModel;

// The list model's private. Each concrete model's private derives from it and holds the rows as
// a QVector of row pointers plus the model's own state.
class AbstractListModelPrivate
{
public:
    AbstractListModelPrivate() = default;
    virtual ~AbstractListModelPrivate();
    AbstractListModelPrivate(const AbstractListModelPrivate &) = delete;
    AbstractListModelPrivate &operator=(const AbstractListModelPrivate &) = delete;

    AbstractListModel *q = nullptr;
};

template <typename Row>
bool syncRows(AbstractListModel &model, QVector<std::shared_ptr<Row>> &fresh,
              QVector<std::shared_ptr<Row>> &rows);

// Base of every list model that QML shows: count, get(row), get(row, roleName) and roleForName
// for access without a delegate, and a model-level index check. Rows are row objects held as
// std::shared_ptr by the concrete model; QML reaches their values only through roles. GUI thread
// only.
class AbstractListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum CheckIndexOption {
        NoOption = 0x0000,
        IndexIsValid = 0x0001,
        DoNotUseParent = 0x0002,
        ParentIsInvalid = 0x0004,
    };
    Q_ENUM(CheckIndexOption)
    Q_DECLARE_FLAGS(CheckIndexOptions, CheckIndexOption)
    Q_FLAG(CheckIndexOptions)

    ~AbstractListModel() override;

    // The row count under the root.
    int count() const;

    // The role whose name is the UTF-8 form of roleName, or -1 (logged as "Missing role:").
    Q_INVOKABLE int roleForName(const QString &roleName) const;
    // Every role's name with data(row, role); a row not below the count logs
    // "error: row <n> not in range!" and gives an empty map. A negative row is not caught: every
    // value is what data() yields for an invalid index.
    Q_INVOKABLE QVariantMap get(int row) const;
    Q_INVOKABLE QVariant get(int row, const QString &roleName) const;

    // Whether index may be used with this model under options; the warnings go to the category
    // "qt.core.qabstractitemmodel.checkindex".
    bool checkIndex(const QModelIndex &index, CheckIndexOptions options = NoOption) const;

signals:
    void countChanged();

protected:
    AbstractListModel(std::unique_ptr<AbstractListModelPrivate> d, QObject *parent);
    AbstractListModelPrivate *listPrivate() const { return m_d.get(); }

private:
    template <typename Row>
    friend bool syncRows(AbstractListModel &model, QVector<std::shared_ptr<Row>> &fresh,
                         QVector<std::shared_ptr<Row>> &rows);

    std::unique_ptr<AbstractListModelPrivate> m_d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AbstractListModel::CheckIndexOptions)

// Logs "error: <text>" at critical level.
void logListError(const char *text);

// Logs "error: Index not in range!" for a first or last index outside count rows, or
// "error: Start index is more than stop index!" for a reversed range, and gives false then.
bool checkRange(int first, int last, int count);

// The row indexes without adjacent repeats; a repeat with other rows between stays.
QVector<int> withoutAdjacentRepeats(const QVector<int> &rows);

// The position of the first non-null row that satisfies match, or -1.
template <typename Row, typename Match>
int findRow(const QVector<std::shared_ptr<Row>> &rows, Match match)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i) && match(*rows.at(i)))
            return i;
    }
    return -1;
}

// The position of the row holding object, or -1.
template <typename Row>
int rowOfObject(const QVector<std::shared_ptr<Row>> &rows, const Row *object)
{
    return findRow(rows, [object](const Row &row) { return &row == object; });
}

// Whether a single answer carries a record: a well-formed document whose root has at least one
// child element. The device layer answers "<Adapter/>", "<PackageVD/>" or "<PD/>" for an object
// that is gone or not selected; those count as no answer, not as a record of defaults.
bool answerHasFields(const QString &answer);

// The role table of a row class: every property after QObject's, in meta-object order (the
// record's properties, then the row's), role 257 + i named after the i-th property. Built on
// first use, shared by every model over Row and never changed.
template <typename Row>
const QHash<int, QByteArray> &roleTable()
{
    static const QHash<int, QByteArray> table = [] {
        QHash<int, QByteArray> roles;
        const QMetaObject &meta = Row::staticMetaObject;
        const int first = QObject::staticMetaObject.propertyCount();
        for (int i = first; i < meta.propertyCount(); ++i)
            roles.insert(Qt::UserRole + 1 + (i - first), QByteArray(meta.property(i).name()));
        return roles;
    }();
    return table;
}

// The property-backed data of a row for a role of Row's table. A negative row is invalid
// without a message; a row not below the count logs rangeText and the row; a role outside the
// table logs "unknown role: " and the role.
template <typename Row>
QVariant propertyData(const QVector<std::shared_ptr<Row>> &rows, const QModelIndex &index, int role,
                      const char *rangeText)
{
    const int row = index.row();
    if (row < 0)
        return {};
    if (row >= rows.size()) {
        qCritical().nospace() << rangeText << row;
        return {};
    }
    const auto &names = roleTable<Row>();
    const auto name = names.constFind(role);
    if (name == names.constEnd()) {
        qCritical().nospace() << "unknown role: " << role;
        return {};
    }
    const std::shared_ptr<Row> &item = rows.at(row);
    if (!item)
        return {};
    return item->property(name.value().constData());
}

// One fresh row per element named elementName in the answer that reads, in document order; an
// element that does not read is logged ("error: Can't parse data!" and its text) and left out.
// An empty or malformed answer gives an empty list.
template <typename Row>
QVector<std::shared_ptr<Row>> parseItems(const QString &answer, const QString &elementName)
{
    const QStringList elements = XmlAnswerReader::splitElements(answer, elementName);
    QVector<std::shared_ptr<Row>> items;
    items.reserve(elements.size());
    for (const QString &element : elements) {
        if (element.isEmpty())
            continue;
        auto item = std::make_shared<Row>();
        if (item->parseXml(element))
            items.append(std::move(item));
        else
            qCritical().noquote().nospace() << "error: Can't parse data! " << element;
    }
    return items;
}

// True when the lists differ in length or in the rawXml at any position (no matching by
// identity: the same rows in another order differ).
template <typename Row>
bool listsDiffer(const QVector<std::shared_ptr<Row>> &fresh,
                 const QVector<std::shared_ptr<Row>> &rows)
{
    if (fresh.size() != rows.size())
        return true;
    for (int i = 0; i < rows.size(); ++i) {
        const QString shown = rows.at(i) ? rows.at(i)->rawXml() : QString();
        const QString next = fresh.at(i) ? fresh.at(i)->rawXml() : QString();
        if (shown != next)
            return true;
    }
    return false;
}

// Brings rows in line with fresh by position: the kept positions take the fresh objects (fresh
// is left holding the old ones), then one insertion of the rows beyond the shown ones or one
// removal of the surplus, then one dataChanged over the kept positions. The objects are exchanged
// before the structural signal, so a receiver of rowsInserted or rowsRemoved reads the new list
// whole, never old rows beside fresh ones. Always true.
template <typename Row>
bool syncRows(AbstractListModel &model, QVector<std::shared_ptr<Row>> &fresh,
              QVector<std::shared_ptr<Row>> &rows)
{
    const int shown = rows.size();
    const int next = fresh.size();
    const int kept = std::min(shown, next);
    for (int i = 0; i < kept; ++i)
        rows[i].swap(fresh[i]);
    if (next > shown) {
        model.beginInsertRows(QModelIndex(), shown, next - 1);
        for (int i = shown; i < next; ++i)
            rows.append(fresh.at(i));
        model.endInsertRows();
    } else if (next < shown) {
        model.beginRemoveRows(QModelIndex(), next, shown - 1);
        rows.erase(rows.begin() + next, rows.end());
        model.endRemoveRows();
    }
    if (kept > 0)
        emit model.dataChanged(model.index(0, 0), model.index(kept - 1, 0), {});
    return true;
}

} // namespace Models
