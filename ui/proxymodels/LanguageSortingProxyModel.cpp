/*
 * Sorts the language list by name and translates its current index between list rows and sorted
 * rows. Setting the source runs validateSource(), which relays the list's index signal, sorts and
 * announces the index. Reading and writing currentIndex both map through the proxy, so callers
 * handle sorted positions only.
 */
#include "LanguageSortingProxyModel.h"

#include "LanguageListModel.h"

#include <QDebug>

namespace ProxyModels {

LanguageSortingProxyModel::LanguageSortingProxyModel(QObject *parent)
    : AbstractSortFilterProxyModel(parent)
{
    connect(this, &QAbstractProxyModel::sourceModelChanged, this,
            &LanguageSortingProxyModel::validateSource);
}

LanguageSortingProxyModel::~LanguageSortingProxyModel() = default;

Models::LanguageListModel *LanguageSortingProxyModel::languageList() const
{
    return qobject_cast<Models::LanguageListModel *>(sourceModel());
}

void LanguageSortingProxyModel::validateSource()
{
    QAbstractItemModel *source = sourceModel();
    if (!source)
        return;
    Models::LanguageListModel *list = languageList();
    if (!list) {
        qCritical().noquote() << "Can't validate source model" << source
                              << "for LanguageSortingProxyModel, because LanguageListModel "
                                 "expected!";
        return;
    }
    connect(list, &Models::LanguageListModel::currentIndexChanged, this,
            &LanguageSortingProxyModel::currentIndexChanged);
    setSortRole(roleOf("languageName"));
    sort(0, Qt::AscendingOrder);
    // Sorting can move the current language to another row while the list's own index stays the
    // same, so the change is announced by hand, after the sort.
    emit currentIndexChanged();
}

int LanguageSortingProxyModel::currentIndex() const
{
    const Models::LanguageListModel *list = languageList();
    if (!list)
        return -1;
    return mapFromSource(list->currentIndex());
}

void LanguageSortingProxyModel::setCurrentIndex(int index)
{
    Models::LanguageListModel *list = languageList();
    if (!list) {
        qWarning().noquote() << "Can't set current index for LanguageSortingProxyModel, because "
                                "LanguageListModel expected! Found source: "
                             << sourceModel() << "Please, set valid source model first!";
        return;
    }
    // A negative row, such as a view's "nothing selected", is ignored and the current language
    // stays.
    if (index < 0)
        return;
    list->setCurrentIndex(mapToSource(index));
}

} // namespace ProxyModels
