// The program as bench_ui_history measures it: the program's own start-up (runProgram, as its
// main calls it) that opens the Notifications page through the sidebar, as a click on its entry
// does, and sorts it by date, and tells on stdout what each step cost. Lines, each flushed at once:
// - "content" once a frame with the main screen has been swapped on screen;
// - "rss <KiB>" the resident memory 3 s after the enclosures were first drawn;
// - "open <wall ms> <GUI-thread CPU ms> <rows>" per opening of the page (three, each after another
//   page was shown): from the sidebar's call until a frame with the page has been swapped, and
//   the rows the page's proxy holds;
// - "sort <wall ms> <GUI-thread CPU ms>" per date sort (five, each flipping the order): from the
//   call until the next frame has been swapped;
// - "done".
// A second copy is refused without asking. It runs on until it is killed.

#include "probe_main.h"

#include "AdapterListModel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>

namespace {

using bench::say;

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

QByteArray residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return "0";
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0);
    }
    return "0";
}

constexpr char NotificationsUrl[] = "qrc:///qml/PageNotifications.qml";

// The steps after the enclosures are drawn, each started by the previous one.
class Walk : public QObject
{
public:
    Walk(QQuickWindow *window, QObject *parent)
        : QObject(parent)
        , m_window(window)
    {
        connect(window, &QQuickWindow::frameSwapped, this, &Walk::swapped, Qt::QueuedConnection);
    }

private:
    QQuickItem *find(const char *name) const
    {
        return m_window->findChild<QQuickItem *>(QString::fromLatin1(name));
    }

    QObject *page() const
    {
        QQuickItem *loader = find("pageLoader");
        return loader ? loader->property("item").value<QObject *>() : nullptr;
    }

    bool notificationsShown() const
    {
        QQuickItem *loader = find("pageLoader");
        return loader && page() &&
               loader->property("source").toUrl() == QUrl(QString::fromLatin1(NotificationsUrl));
    }

    void swapped()
    {
        if (m_stage == Stage::Content) {
            QQuickItem *loader = find("pageLoader");
            if (loader && loader->property("item").value<QObject *>()) {
                say("content");
                m_stage = Stage::Enclosures;
            }
        }
        if (m_stage == Stage::Enclosures &&
            Models::AdapterListModel::instance(nullptr, nullptr)->rowCount() > 0) {
            m_stage = Stage::Settling;
            QTimer::singleShot(3000, this, [this] {
                say("rss " + residentKiB());
                nextRound();
            });
        }
        if (m_waiting && m_waiting())
            finishStep();
    }

    void measure(const char *what, const std::function<void()> &action,
                 std::function<bool()> done, std::function<QByteArray()> extra,
                 std::function<void()> next)
    {
        m_what = what;
        m_extra = std::move(extra);
        m_next = std::move(next);
        m_clock.start();
        m_cpu = threadCpuMs();
        action();
        m_waiting = std::move(done);
        if (!m_waiting)
            m_waiting = [] { return true; };
        m_window->update();
    }

    void finishStep()
    {
        const double wall = double(m_clock.nsecsElapsed()) / 1e6;
        const double cpu = threadCpuMs() - m_cpu;
        m_waiting = nullptr;
        QByteArray line = m_what + ' ' + QByteArray::number(wall, 'f', 1) + ' ' +
                          QByteArray::number(cpu, 'f', 1);
        if (m_extra)
            line += ' ' + m_extra();
        say(line);
        QTimer::singleShot(500, this, m_next);
    }

    void nextRound()
    {
        if (m_round == 3) {
            say("done");
            return;
        }
        ++m_round;
        QObject *sidebar = find("sidebar");
        // Another page first, so the next opening loads the page afresh.
        QMetaObject::invokeMethod(sidebar, "openPageApplicationSettings",
                                  Q_ARG(QVariant, QVariant(true)));
        QTimer::singleShot(500, this, [this, sidebar] {
            measure(
                    "open",
                    [sidebar] {
                        QMetaObject::invokeMethod(sidebar, "openPageNotification",
                                                  Q_ARG(QVariant, QVariant(true)));
                    },
                    [this] { return notificationsShown(); },
                    [this] {
                        QObject *proxy = page()->property("eventsModel").value<QObject *>();
                        return proxy ? QByteArray::number(proxy->property("count").toInt())
                                     : QByteArray("-1");
                    },
                    [this] { m_round == 1 ? sortStep(5) : nextRound(); });
        });
    }

    void sortStep(int left)
    {
        if (left == 0) {
            nextRound();
            return;
        }
        QObject *proxy = page()->property("eventsModel").value<QObject *>();
        measure(
                "sort", [proxy] { QMetaObject::invokeMethod(proxy, "sortByEventDate"); }, nullptr,
                nullptr, [this, left] { sortStep(left - 1); });
    }

    enum class Stage { Content, Enclosures, Settling };

    QQuickWindow *m_window;
    Stage m_stage = Stage::Content;
    int m_round = 0;
    QElapsedTimer m_clock;
    double m_cpu = 0;
    QByteArray m_what;
    std::function<bool()> m_waiting;
    std::function<QByteArray()> m_extra;
    std::function<void()> m_next;
};

} // namespace

int main(int argc, char **argv)
{
    return bench::probeMain(argc, argv, [](QtSingleApplication &app, QQuickWindow *window) {
        new Walk(window, &app);
    });
}
