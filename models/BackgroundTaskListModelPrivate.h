#pragma once

#include "AbstractListModel.h"
#include "AdapterItem.h"
#include "BackgroundTaskItem.h"

#include <QVector>

namespace Models {

class AdapterListModel;
class PackageVDListModel;
class PDListModel;

class BackgroundTaskListModelPrivate : public AbstractListModelPrivate
{
public:
    // A copy of the adapter list's current item.
    AdapterItem::Ptr adapter;
    QVector<BackgroundTaskItem::Ptr> rows;
    // One task per array row and per disk row, as last read.
    QVector<BackgroundTaskItem::Ptr> arrayCandidates;
    QVector<BackgroundTaskItem::Ptr> diskCandidates;

    const AdapterListModel *adapters = nullptr;
    const PackageVDListModel *arrays = nullptr;
    const PDListModel *disks = nullptr;
};

} // namespace Models
