#include "QmlTestSetup.h"

#include <QApplication>
#include <QtQuickTest>

// The tests run under a widget application, as the program does: the platform file dialogs of
// the pages are then Qt's widget dialogs, which tests can answer.
int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    QmlTestSetup setup;
    QApplication application(argc, argv);
    return quick_test_main_with_setup(argc, argv, "ui_qml", nullptr, &setup);
}
