#include "QmlTestSetup.h"

#include <QApplication>
#include <QtQuickTest>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

// The Qt Quick Test runner. The tests run under a widget application, as the program does: the
// platform file dialogs of the pages are then Qt's widget dialogs, which tests can answer.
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
#ifdef QUICK_TEST_SOURCE_DIR
        result = quick_test_main_with_setup(argc, argv, "ui_qml", QUICK_TEST_SOURCE_DIR, &setup);
#else
        result = quick_test_main_with_setup(argc, argv, "ui_qml", nullptr, &setup);
#endif
    }
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check();
#endif
    return result;
}
