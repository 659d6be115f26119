#include "ProgramStart.h"

#include "BackendSelection.h"
#include "Bridge.h"
#include "QtSingleApplication.h"
#include "ScheduleChecker.h"

int runProgram(int &argc, char **argv, InstancePrompter &prompter, const BeforeEventLoop &watch,
               const InstanceTiming &timing)
{
    // The window shows while the enclosures are prepared; the device calls of App.init() wait.
    Bridge::setBuildInBackground(true);
    // Simulated enclosures run their background tasks as time passes, as real ones do.
    Nolva::Platform::setSimulatedTaskClock(true);
    return programMain(argc, argv, prompter, timing,
                       [&watch](QtSingleApplication &app, QObject *root) {
                           // Scheduled maintenance runs while the program runs.
                           (new ScheduleChecker(&app))->start();
                           if (watch)
                               watch(app, root);
                       });
}
