#pragma once

#include "CurrentRowList.h"
#include "PDItem.h"

#include <QHash>
#include <QString>
#include <QVector>

namespace Models {

class PDListModelPrivate : public CurrentRowListPrivate<PDItem>
{
public:
    // The last disk-list answer whose disk ids were read in one pass, and those ids in document
    // order: the same answer again names the same disks, so it is not read again.
    QString listAnswer;
    QVector<int> listIds;
    // Per disk of the last fetch, a row read from that disk's single answer (kept as its rawXml).
    // Never shown nor handed out, so nothing changes it: the same answer again gives a copy of
    // this row instead of being read again.
    QHash<int, PDItem::Ptr> readRows;
};

} // namespace Models
