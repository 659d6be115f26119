#pragma once

#include "AbstractSortFilterProxyModel.h"

namespace Models {
class LanguageListModel;
}

namespace ProxyModels {

// The language list sorted by language name; currentIndex is the current language's row in
// this sorted order (-1 when not shown or over another source), and writing it selects the
// language shown at that row. The source must be the language list; any other is reported.
class LanguageSortingProxyModel : public AbstractSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)

public:
    explicit LanguageSortingProxyModel(QObject *parent = nullptr);
    ~LanguageSortingProxyModel() override;

    int currentIndex() const;
    void setCurrentIndex(int index);

signals:
    void currentIndexChanged();

private:
    Models::LanguageListModel *languageList() const;
    void validateSource();
};

} // namespace ProxyModels
