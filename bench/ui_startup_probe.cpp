// The program as bench_ui_startup measures it: the program's own start-up (runProgram, as its
// main calls it) that also tells, on stdout, when the window has shown what the user waits for.
// Prints "content" once a frame with the main screen loaded has been swapped on screen, then
// "enclosures" once a frame has been swapped while the adapter list has a row; then, once the
// adapter list holds every enclosure of the scenario (NOLVA_SIM_SCENARIO, or the default one),
// "all enclosures", "longest wait <ms>": the longest time the GUI thread did not answer from
// the moment the main window exists until then, and "longest wait after content <ms>": the same
// from the first frame with content on. Each line is flushed at once. It then runs
// on until it is killed. A second copy is refused without asking.

#include "probe_main.h"

#include "AdapterListModel.h"
#include "ScenarioEnclosures.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QTimer>

#include <algorithm>

namespace {

// The enclosures of the scenario the program runs: the controller's adapters and the devices of
// its "hid" section; 0 when the file cannot be read.
int enclosuresOfScenario()
{
    const QString named = qEnvironmentVariable("NOLVA_SIM_SCENARIO");
    return Nolva::Test::scenarioEnclosures(named.isEmpty() ? QStringLiteral(NOLVA_DEFAULT_SCENARIO)
                                                           : named)
            .value_or(0);
}

// A precise timer on the GUI thread, every TickMs: the lateness of each tick against the time
// it was due is how long the GUI thread did not answer. Started before the event loop runs, so
// its first tick also counts what ran before the loop. Lives on the GUI thread.
class GuiWaitWatch : public QObject
{
public:
    static constexpr int TickMs = 5;

    GuiWaitWatch(int expected, QObject *parent)
        : QObject(parent)
        , m_expected(expected)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(TickMs);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_clock.start();
        m_timer.start();
    }

    // From now on, waits also count as after the first frame with content.
    void contentShown() { m_contentNs = m_clock.nsecsElapsed(); }

private:
    // The adapter list is read after the lateness is taken, so the listing that filled it is
    // counted.
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        const qint64 due = m_lastNs + qint64(TickMs) * 1000000;
        m_longestNs = std::max(m_longestNs, now - due);
        if (m_contentNs >= 0)
            m_longestAfterContentNs =
                    std::max(m_longestAfterContentNs, now - std::max(due, m_contentNs));
        m_lastNs = now;
        auto *adapters = Models::AdapterListModel::instance(nullptr, nullptr);
        if (m_expected <= 0 || adapters->rowCount() < m_expected)
            return;
        m_timer.stop();
        bench::say("all enclosures");
        bench::say("longest wait " + QByteArray::number(double(m_longestNs) / 1e6, 'f', 1));
        bench::say("longest wait after content " +
                   QByteArray::number(double(m_longestAfterContentNs) / 1e6, 'f', 1));
    }

    const int m_expected;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    qint64 m_longestNs = 0;
    qint64 m_longestAfterContentNs = 0;
    // When the first frame with content was seen; negative before.
    qint64 m_contentNs = -1;
};

} // namespace

int main(int argc, char **argv)
{
    return bench::probeMain(argc, argv, [](QtSingleApplication &app, QQuickWindow *window) {
        using bench::say;
        auto *waits = new GuiWaitWatch(enclosuresOfScenario(), &app);
        auto *slot = window->findChild<QQuickItem *>(QStringLiteral("screenLoader"));
        // Frames may be swapped on the render thread: the checks run on the GUI thread, after
        // the swap.
        auto *seen = new QObject(&app);
        seen->setProperty("content", false);
        QObject::connect(
                window, &QQuickWindow::frameSwapped, seen,
                [seen, slot, waits] {
                    if (!seen->property("content").toBool() && slot &&
                        slot->property("item").value<QObject *>()) {
                        seen->setProperty("content", true);
                        waits->contentShown();
                        say("content");
                    }
                    auto *adapters = Models::AdapterListModel::instance(nullptr, nullptr);
                    if (seen->property("content").toBool() &&
                        !seen->property("enclosures").toBool() && adapters->rowCount() > 0) {
                        seen->setProperty("enclosures", true);
                        say("enclosures");
                    }
                },
                Qt::QueuedConnection);
    });
}
