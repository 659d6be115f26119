#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

namespace Commands {
class CheckSchedule;
}

// Starts the scheduled maintenance that is due. The bridge library keeps the schedules of the
// controller-based enclosures and starts the due ones only when it is sent "CheckSchedule";
// this object sends it through the Bridge front when started and once a minute while it runs, so
// a schedule runs within a minute of its time while the program runs, and one that fell due
// while it was closed runs at its next start.
//
// The command goes to a controller-based enclosure (sub-device kinds 1 to 4): the selected one
// when it is one, else the first one listed, selected for the command and the earlier selection
// restored afterwards. With none attached, or while a firmware upload runs, nothing is sent.
// Nothing is asked of the device layer while it is still being built: the checks begin once it
// is ready, and a check made before then returns at once. GUI thread only.
class ScheduleChecker : public QObject
{
    Q_OBJECT

public:
    static constexpr int IntervalMs = 60000;

    explicit ScheduleChecker(QObject *parent = nullptr);
    ~ScheduleChecker() override;

    // Checks once the device layer is ready (at once when it is), from a timer of the event
    // loop, then every IntervalMs.
    void start();

    // The command's result code; -1 when nothing was sent, also while the device layer is
    // being built.
    int check();

private:
    void begin();

    // `selected` when the adapter list shows it as a controller-based enclosure, else the first
    // such enclosure listed; empty when none is.
    static QString controllerSerial(const QString &selected);

    QTimer m_timer;
    // The first check's: a zero timer, which fires among the loop's timers, after the posted
    // calls and the input already waiting.
    QTimer m_first;
    const std::unique_ptr<Commands::CheckSchedule> m_command;
};
