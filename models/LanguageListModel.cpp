/*
 * Keeps the list of interface languages and switches the program between them. The rows come from
 * two locale lists read when the model is built, and the current row is an index into both.
 * restoreLanguage turns the saved choice into a row and hands it to setCurrentIndex, which sets
 * the locale, lets installTranslators save the choice and swap the translators, and signals last.
 * The swap is therefore over when a listener hears of the change.
 */
#include "LanguageListModel.h"

#include "Languages.h"
#include "SettingsManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace Models {

namespace {

const QString languageKey = QStringLiteral("i18n/language");
constexpr qint64 minimumTranslationSize = 32;

// The territory is dropped: "en_US" and "en_GB" both give "English", so several locales can share
// one result and a search by this name has to settle for one of them.
QString englishLanguageName(const QString &localeName)
{
    return QLocale::languageToString(QLocale(localeName).language());
}

QString translationPath(const QString &dir, const QStringList &locales, int index)
{
    // Qt's locale list can be shorter than the program's. With three entries, index 3 gives an
    // empty path, which the existence check in installTranslators then turns away.
    if (index < 0 || index >= locales.size())
        return QString();
    return QDir(dir).filePath(locales.at(index) + QStringLiteral(".qm"));
}

// Loads and installs the file into the translator. False ends the installation; a file too
// small to hold a catalogue is skipped with a warning and leaves the translator empty.
bool loadTranslator(QTranslator *translator, const QString &path)
{
    // A file of 31 bytes is skipped and one of 32 is tried. The skip returns true so that an empty
    // program catalogue does not keep Qt's from being loaded.
    if (QFileInfo(path).size() < minimumTranslationSize) {
        qWarning().noquote() << "Seems like translation is empty and can't be loaded:" << path;
        return true;
    }
    if (!translator->load(path, QString(), QString(), QString())) {
        qWarning().noquote() << "Translations was not successfully loaded from:" << path;
        return false;
    }
    if (!QCoreApplication::installTranslator(translator)) {
        qWarning() << "Translator installation is failed...";
        return false;
    }
    return true;
}

} // namespace

class LanguageListModelPrivate : public AbstractListModelPrivate
{
public:
    // Both lists are filled once, at construction. Entry i of one belongs with entry i of the
    // other, so neither may be sorted or filtered alone.
    QStringList appLocales = availableAppLocales();
    QStringList qtLocales = availableQtLocales();
    // -1 means that no language has been chosen yet, which lets a first call with row 0 count as a
    // change.
    int currentIndex = -1;
    QPointer<QTranslator> appTranslator;
    QPointer<QTranslator> qtTranslator;
};

LanguageListModel::LanguageListModel(QObject *parent)
    : AbstractListModel(std::make_unique<LanguageListModelPrivate>(), parent)
{}

LanguageListModel::~LanguageListModel() = default;

LanguageListModelPrivate *LanguageListModel::d() const
{
    return static_cast<LanguageListModelPrivate *>(listPrivate());
}

int LanguageListModel::currentIndex() const
{
    return d()->currentIndex;
}

bool LanguageListModel::setCurrentIndex(int index)
{
    if (index == d()->currentIndex)
        return false;
    // index() yields an invalid model index for a row outside the list, and IndexIsValid rejects
    // it before at() below could go out of range.
    if (!checkIndex(this->index(index, 0), IndexIsValid | DoNotUseParent)) {
        qCritical() << "Language index not in range:" << index;
        return false;
    }
    d()->currentIndex = index;
    setApplicationLocale(d()->appLocales.at(index));
    installTranslators();
    emit currentIndexChanged();
    return true;
}

void LanguageListModel::installTranslators()
{
    LanguageListModelPrivate *p = d();
    // The loop goes over pointers to the two members so that the null assignment reaches them.
    // Clearing them here means an early return below leaves no reference to a removed translator.
    for (QPointer<QTranslator> *installed : {&p->appTranslator, &p->qtTranslator}) {
        if (*installed)
            QCoreApplication::removeTranslator(*installed);
        *installed = nullptr;
    }

    const int index = p->currentIndex;
    // The choice is saved before the files are looked at, so it is kept even when a translation is
    // missing.
    SettingsManager().storeChoice(languageKey, p->appLocales.value(index));

    const QString appPath = translationPath(appTranslationsDir(), p->appLocales, index);
    const QString qtPath = translationPath(qtTranslationsDir(), p->qtLocales, index);
    for (const QString &path : {appPath, qtPath}) {
        if (!QFileInfo::exists(path)) {
            qWarning().noquote() << "Translation file does not exist:" << path;
            return;
        }
    }

    p->appTranslator = new QTranslator(this);
    p->qtTranslator = new QTranslator(this);
    // The program's file goes first, and if it fails Qt's is not tried. If only Qt's fails, the
    // program's translator stays installed.
    if (!loadTranslator(p->appTranslator, appPath) || !loadTranslator(p->qtTranslator, qtPath))
        return;

    QStringList installed;
    for (const QPointer<QTranslator> &translator : {p->appTranslator, p->qtTranslator}) {
        // A translator whose file was skipped as too small is still empty here and is left out of
        // the report.
        if (!translator->isEmpty())
            installed.append(translator == p->appTranslator ? appPath : qtPath);
    }
    if (installed.isEmpty())
        qWarning() << "No translations was successfully installed!";
    else
        qWarning() << "Next translations successfully installed:" << installed;
}

bool LanguageListModel::restoreLanguage()
{
    const QStringList &locales = d()->appLocales;
    const QString saved = SettingsManager().value(languageKey, defaultLocaleName()).toString();
    int index = locales.indexOf(saved);
    // The saved text is no known locale name, so it is compared with English language names. The
    // first match wins: "English" picks whichever English locale comes first.
    if (index < 0) {
        const QStringList all = availableAppLocales();
        for (const QString &locale : all) {
            if (englishLanguageName(locale) == saved) {
                index = locales.indexOf(locale);
                break;
            }
        }
    }
    if (index < 0) {
        qCritical() << "Can't find language in translation map!";
        index = locales.indexOf(defaultLocaleName());
        if (index < 0) {
            qCritical() << "Can't find default language in translation map!";
            return false;
        }
    }
    // The result is that of the switch, so it is false when the row found is already current.
    return setCurrentIndex(index);
}

int LanguageListModel::rowCount(const QModelIndex &) const
{
    return d()->appLocales.size();
}

QVariant LanguageListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, IndexIsValid | DoNotUseParent)) {
        qCritical() << "Language index not in range:" << index;
        return {};
    }
    // The only role is Qt::UserRole + 1, so even Qt::DisplayRole is logged and answered with an
    // invalid QVariant.
    if (!roleNames().contains(role)) {
        qCritical().nospace() << "unknown role: " << role;
        return {};
    }
    const QString locale = d()->appLocales.at(index.row());
    const auto &names = supportedLanguageNames();
    const auto name = names.constFind(locale);
    return name != names.constEnd() ? name.value() : englishLanguageName(locale);
}

QHash<int, QByteArray> LanguageListModel::roleNames() const
{
    return {{Qt::UserRole + 1, QByteArrayLiteral("languageName")}};
}

} // namespace Models
