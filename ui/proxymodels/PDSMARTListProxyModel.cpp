/*
 * Presents the SMART lists of one disk to QML as a flat table. setSmartSource copies eight
 * parallel lists, the names and seven lists of numbers, inside a model reset; entry n of each list
 * belongs to row n. rowCount checks that the lists fit together, data relies on that check before
 * it indexes them, and roleNames gives QML the property names.
 */
#include "PDSMARTListProxyModel.h"

#include "PDItem.h"

#include <QDebug>
#include <QList>
#include <QStringList>

namespace ProxyModels {

class PDSMARTListProxyModelPrivate
{
public:
    Models::PDItem *source = nullptr;
    QStringList names;
    // In role order from 258: current, ID, raw 0, raw 1, status flag, threshold, worst.
    QList<int> numbers[7];
};

namespace {

// The order of the number roles must match the order in which setSmartSource fills the numbers
// array, because data turns a role into an array index by subtraction.
enum Role {
    Role_Name = Qt::UserRole + 1,
    Role_CurrentValue,
    Role_ID,
    Role_RAWValue0,
    Role_RAWValue1,
    Role_StatusFlag,
    Role_ThresholdValue,
    Role_WorstValue,
};

} // namespace

PDSMARTListProxyModel::PDSMARTListProxyModel(QObject *parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<PDSMARTListProxyModelPrivate>())
{}

PDSMARTListProxyModel::~PDSMARTListProxyModel() = default;

Models::PDItem *PDSMARTListProxyModel::smartSource() const
{
    return d->source;
}

void PDSMARTListProxyModel::setSmartSource(Models::PDItem *source)
{
    if (d->source == source)
        return;
    d->source = source;
    // All lists are replaced between the begin and end calls, so views drop their old rows and ask
    // again only once the new set is complete.
    beginResetModel();
    if (source) {
        d->names = source->smartAttributeNames();
        d->numbers[0] = source->smartCurrentValues();
        d->numbers[1] = source->smartIDs();
        d->numbers[2] = source->smartRAWValues0();
        d->numbers[3] = source->smartRAWValues1();
        d->numbers[4] = source->smartStatusFlags();
        d->numbers[5] = source->smartThresholdValues();
        d->numbers[6] = source->smartWorstValues();
    } else {
        // Without a disk all eight lists become empty, which gives a table of no rows.
        d->names.clear();
        for (QList<int> &list : d->numbers)
            list.clear();
    }
    endResetModel();
    emit smartSourceChanged();
}

int PDSMARTListProxyModel::rowCount(const QModelIndex &parent) const
{
    // In a flat list the rows have no children; only the invalid root index has rows.
    if (parent.isValid())
        return 0;
    const int size = d->names.size();
    for (const QList<int> &list : d->numbers) {
        if (list.size() != size)
            return 0;
    }
    return size;
}

QVariant PDSMARTListProxyModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    // A row that passes this test exists in every list, since rowCount returns zero when any
    // length differs. An invalid index has row -1 and is refused here too.
    if (row < 0 || row >= rowCount()) {
        qCritical().nospace() << "SMART row not in range: " << row;
        return {};
    }
    if (role == Role_Name)
        return d->names.at(row);
    // Qt::UserRole is 256, so Role_CurrentValue is 258 and Role_ThresholdValue 263; the latter
    // reads numbers[5].
    if (role >= Role_CurrentValue && role <= Role_WorstValue)
        return d->numbers[role - Role_CurrentValue].at(row);
    // Standard roles such as Qt::DisplayRole also end here, with a log line and an invalid value.
    qCritical().nospace() << "unknown role: " << role;
    return {};
}

QHash<int, QByteArray> PDSMARTListProxyModel::roleNames() const
{
    return {
            {Role_Name, "smartAttributeName"},
            {Role_CurrentValue, "smartCurrentValue"},
            {Role_ID, "smartID"},
            {Role_RAWValue0, "smartRAWValue0"},
            {Role_RAWValue1, "smartRAWValue1"},
            {Role_StatusFlag, "smartStatusFlag"},
            {Role_ThresholdValue, "smartThresholdValue"},
            {Role_WorstValue, "smartWorstValue"},
    };
}

} // namespace ProxyModels
