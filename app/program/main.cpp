#include "BackendSelection.h"
#include "Bridge.h"
#include "MessageBoxPrompter.h"
#include "ProgramEntry.h"
#include "QtSingleApplication.h"
#include "ScheduleChecker.h"

int main(int argc, char **argv)
{
    // The window shows while the enclosures are prepared; the device calls of App.init() wait.
    Bridge::setBuildInBackground(true);
    // Simulated enclosures run their background tasks as time passes, as real ones do.
    Nolva::Platform::setSimulatedTaskClock(true);
    MessageBoxPrompter prompter;
    return programMain(argc, argv, prompter, InstanceTiming(),
                       [](QtSingleApplication &app, QObject *) {
                           // Scheduled maintenance runs while the program runs.
                           (new ScheduleChecker(&app))->start();
                       });
}
