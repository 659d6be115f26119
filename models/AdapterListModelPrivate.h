#pragma once

#include "AbstractListModel.h"
#include "AdapterItem.h"

#include <QDateTime>
#include <QString>
#include <QVector>

#include <atomic>
#include <map>

class QTimer;

namespace Models {

class AdapterListModelPrivate : public AbstractListModelPrivate
{
public:
    // The last reported connection of an adapter.
    struct Connection
    {
        QDateTime localTime;
        qint32 linkType = -1;
        qint32 subDevice = -1;
    };

    // Grows for the life of the program.
    std::map<QString, Connection> connected;
    // The alias each adapter's row had when it left the list, by serial; grows for the life of
    // the program.
    std::map<QString, QString> departedAliases;
    std::atomic<bool> firstFetchDone{false};
    QVector<AdapterItem::Ptr> rows;
    // Null or one of rows.
    AdapterItem::Ptr currentItem;
    QTimer *timer = nullptr;
};

} // namespace Models
