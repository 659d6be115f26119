#include "Bridge.h"
#include "QmlTestSetup.h"

#include <QApplication>
#include <QtQuickTest>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#endif

#ifdef __SANITIZE_ADDRESS__
namespace {

// The names of the process's threads (their ids), sorted.
std::vector<std::string> threadIds()
{
    std::vector<std::string> ids;
    if (DIR *tasks = ::opendir("/proc/self/task")) {
        while (const dirent *entry = ::readdir(tasks))
            ids.emplace_back(entry->d_name);
        ::closedir(tasks);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Waits, at most two seconds, until no thread has started or ended for 50 ms: a thread that the
// libraries let end on its own (a loader, a reader) and that is still ending when the checker
// stops the threads can crash the checker's tracer.
void waitForThreadsToSettle()
{
    using namespace std::chrono;
    const auto bound = steady_clock::now() + seconds(2);
    std::vector<std::string> seen = threadIds();
    while (steady_clock::now() < bound) {
        std::this_thread::sleep_for(milliseconds(50));
        std::vector<std::string> now = threadIds();
        if (now == seen)
            return;
        seen = std::move(now);
    }
}

} // namespace
#endif

// The Qt Quick Test runner. The tests run under a widget application, as the program does: the
// platform file dialogs of the pages are then Qt's widget dialogs, which tests can answer. The
// device layer is built once the application object exists, as the program's entry builds it.
// Under the address sanitizer the leak check runs when the window, the application and the
// threads they started are gone, before the exit handlers: at exit the checker would stop threads
// that the X, D-Bus and OpenGL libraries are still tearing down, and its tracer can crash on one
// of them. A check made here is not repeated at exit.
int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    int result = 0;
    {
        QmlTestSetup setup;
        QApplication application(argc, argv);
        Bridge::createAdapterWrapper();
#ifdef QUICK_TEST_SOURCE_DIR
        result = quick_test_main_with_setup(argc, argv, "ui_qml", QUICK_TEST_SOURCE_DIR, &setup);
#else
        result = quick_test_main_with_setup(argc, argv, "ui_qml", nullptr, &setup);
#endif
    }
#ifdef __SANITIZE_ADDRESS__
    waitForThreadsToSettle();
    __lsan_do_leak_check();
#endif
    return result;
}
