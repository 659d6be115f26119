#include "ProgramStart.h"

#include "Application.h"
#include "BackendSelection.h"
#include "Bridge.h"
#include "QtSingleApplication.h"
#include "ScheduleChecker.h"

#include <QQuickWindow>

int runProgram(int &argc, char **argv, InstancePrompter &prompter, const BeforeEventLoop &watch,
               const InstanceTiming &timing)
{
    // The window shows while the enclosures are prepared: each device family lists its
    // enclosures once it is ready, the first of them once the window has drawn its first frame.
    Bridge::setBuildInBackground(true);
    // Simulated enclosures run their background tasks as time passes, as real ones do.
    Nolva::Platform::setSimulatedTaskClock(true);
    return programMain(argc, argv, prompter, timing,
                       [&watch](QtSingleApplication &app, QObject *root) {
                           // The main document has read "App" when its window exists.
                           if (auto *window = qobject_cast<QQuickWindow *>(root))
                               Application::instance(nullptr, nullptr)
                                       ->holdListingUntilShown(window);
                           // Scheduled maintenance runs while the program runs.
                           (new ScheduleChecker(&app))->start();
                           if (watch)
                               watch(app, root);
                       });
}
