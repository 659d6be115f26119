/*
 * Holds the parts of the list models that do not depend on the row type. The constructor ties the
 * private object to the model and derives countChanged from the base class's structural signals,
 * so a concrete model only has to bracket its changes with the usual begin and end calls. Access
 * by role name goes through roleNames() and data(), which leaves the values to the concrete model.
 * The free functions check index ranges, thin out row lists and tell a filled answer from an empty
 * one.
 */
#include "AbstractListModel.h"

#include <QXmlStreamReader>

namespace Models {

void logListError(const char *text)
{
    qCritical().nospace() << "error: " << text;
}

bool checkRange(int first, int last, int count)
{
    // Bounds are tested before order, so a range that is both outside and reversed logs the bounds
    // message alone. With count 0 no range passes.
    if (first < 0 || last < 0 || first >= count || last >= count) {
        logListError("Index not in range!");
        return false;
    }
    if (last < first) {
        logListError("Start index is more than stop index!");
        return false;
    }
    return true;
}

QVector<int> withoutAdjacentRepeats(const QVector<int> &rows)
{
    QVector<int> result;
    for (const int row : rows) {
        // Only the last kept row is compared: 3, 3, 5, 3 gives 3, 5, 3.
        if (result.isEmpty() || result.last() != row)
            result.append(row);
    }
    return result;
}

bool answerHasFields(const QString &answer)
{
    QXmlStreamReader reader(answer);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // Depth 1 is the root, so "<Adapter/>" never gets here. The scan stops at the first
            // child; a parse error before it makes atEnd() true, and the result is false.
            if (++depth == 2)
                return true;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return false;
}

AbstractListModelPrivate::~AbstractListModelPrivate() = default;

AbstractListModel::AbstractListModel(std::unique_ptr<AbstractListModelPrivate> d, QObject *parent)
    : QAbstractListModel(parent)
    , m_d(std::move(d))
{
    if (m_d)
        m_d->q = this;
    // dataChanged is left out: a syncRows between lists of equal length does not signal the count.
    connect(this, &QAbstractItemModel::rowsInserted, this, &AbstractListModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &AbstractListModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &AbstractListModel::countChanged);
}

AbstractListModel::~AbstractListModel() = default;

int AbstractListModel::count() const
{
    return rowCount(QModelIndex());
}

int AbstractListModel::roleForName(const QString &roleName) const
{
    const QByteArray name = roleName.toUtf8();
    const QHash<int, QByteArray> roles = roleNames();
    for (auto it = roles.constBegin(); it != roles.constEnd(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    qWarning() << "Missing role:" << roleName;
    return -1;
}

QVariantMap AbstractListModel::get(int row) const
{
    if (row >= rowCount(QModelIndex())) {
        qCritical() << "error:"
                    << "row" << row << "not in range!";
        return {};
    }
    QVariantMap result;
    const QModelIndex at = index(row, 0);
    const QHash<int, QByteArray> roles = roleNames();
    for (auto it = roles.constBegin(); it != roles.constEnd(); ++it)
        result.insert(QString::fromUtf8(it.value()), data(at, it.key()));
    return result;
}

QVariant AbstractListModel::get(int row, const QString &roleName) const
{
    // An unknown name reaches data() as role -1, after roleForName has logged it.
    return data(index(row, 0), roleForName(roleName));
}

bool AbstractListModel::checkIndex(const QModelIndex &index, CheckIndexOptions options) const
{
    QAbstractItemModel::CheckIndexOptions qtOptions;
    if (options & IndexIsValid)
        qtOptions |= QAbstractItemModel::CheckIndexOption::IndexIsValid;
    if (options & DoNotUseParent)
        qtOptions |= QAbstractItemModel::CheckIndexOption::DoNotUseParent;
    if (options & ParentIsInvalid)
        qtOptions |= QAbstractItemModel::CheckIndexOption::ParentIsInvalid;
    // The call must be qualified, because this class's checkIndex hides the base one.
    return QAbstractItemModel::checkIndex(index, qtOptions);
}

} // namespace Models
