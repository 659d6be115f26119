#pragma once

#include "AbstractListModel.h"

#include <QStringList>

namespace Models {

class LanguageListModelPrivate;

// The user-interface languages: one row per translation file in ":/translations", with its
// native name (role 257, "languageName"). Switching the current language saves it under
// "i18n/language", makes it the default locale and replaces the two installed translators (the
// program's, from ":/translations", and Qt's, from ":/qt_translations", paired by row). The
// translators removed at a switch stay children of the model. GUI thread only.
class LanguageListModel : public AbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)

public:
    explicit LanguageListModel(QObject *parent = nullptr);
    ~LanguageListModel() override;

    int currentIndex() const;
    // Whether the language was switched: false for the current index and, logged, for a row
    // outside the list.
    bool setCurrentIndex(int index);

    // Installs the saved language (by locale name, or by Qt's English name of its language),
    // falling back to "en_US"; once, after construction.
    bool restoreLanguage();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void currentIndexChanged();

private:
    LanguageListModelPrivate *d() const;
    void installTranslators();
};

} // namespace Models
