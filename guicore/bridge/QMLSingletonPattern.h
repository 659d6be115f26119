#pragma once

#include <QQmlEngine>

#include <memory>
#include <mutex>

class QJSEngine;

// Base of a QML singleton that the program creates once on demand and owns: every engine gets
// the same object, which carries Qt's mark that the program, not the engine, owns it. The
// instance lives in a process-wide shared pointer until static destruction after main, so its
// destructor must not call into the Bridge front or other singletons.
template <typename T>
class QMLSingletonPattern
{
public:
    virtual ~QMLSingletonPattern() = default;

    // Creates T from (engine, scriptEngine) on the first call; later calls return the same
    // object. An exception from T's constructor passes out and the next call tries again.
    // Any thread may call it. A mutex rather than std::call_once: libstdc++'s call_once can
    // hang on the retry after a throwing first call (GCC bug 66146).
    static T *instance(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        std::lock_guard<std::mutex> lock(creationMutex());
        if (!holder()) {
            auto created = std::make_shared<T>(engine, scriptEngine);
            QQmlEngine::setObjectOwnership(created.get(), QQmlEngine::CppOwnership);
            holder() = std::move(created);
        }
        return holder().get();
    }

private:
    static std::shared_ptr<T> &holder()
    {
        static std::shared_ptr<T> object;
        return object;
    }
    static std::mutex &creationMutex()
    {
        static std::mutex mutex;
        return mutex;
    }
};
