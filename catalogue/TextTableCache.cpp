#include "TextTableCache.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>

#include <unordered_map>

namespace Models {

namespace {

// Empties the cache at every language change of the application it is installed on; a child of
// that application, so it goes with it.
class LanguageChangeFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            TextTableCache::clear();
        return QObject::eventFilter(watched, event);
    }
};

struct Cache
{
    QMutex mutex;
    std::unordered_map<TextTableCache::Builder, TextTableCache::Table> tables;
    // Only touched on the application's thread.
    QPointer<LanguageChangeFilter> filter;
};

Cache &cache()
{
    static Cache instance;
    return instance;
}

// Whether tables may be kept: on the application's thread, with the filter watching the current
// application object. A new application object (the old one gone with its filter) starts with an
// empty cache.
bool watchingLanguage()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return false;
    Cache &c = cache();
    if (!c.filter || c.filter->parent() != app) {
        TextTableCache::clear();
        c.filter = new LanguageChangeFilter(app);
        app->installEventFilter(c.filter);
    }
    return true;
}

} // namespace

TextTableCache::Table TextTableCache::table(Builder builder)
{
    if (!watchingLanguage())
        return builder();
    Cache &c = cache();
    {
        QMutexLocker lock(&c.mutex);
        const auto found = c.tables.find(builder);
        if (found != c.tables.end())
            return found->second;
    }
    // Built outside the lock: building translates, and a translator may call back into here.
    Table built = builder();
    QMutexLocker lock(&c.mutex);
    return c.tables.emplace(builder, std::move(built)).first->second;
}

void TextTableCache::clear()
{
    Cache &c = cache();
    QMutexLocker lock(&c.mutex);
    c.tables.clear();
}

} // namespace Models
