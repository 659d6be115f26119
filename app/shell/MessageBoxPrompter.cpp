#include "MessageBoxPrompter.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

QString title()
{
    return QStringLiteral("Nolva RAID Manager");
}

} // namespace

bool MessageBoxPrompter::askToCloseRunningInstance()
{
    QMessageBox box(QMessageBox::Question, title(),
                    QCoreApplication::translate(
                            "main",
                            "Nolva RAID Manager is already open. Do you want to close the current "
                            "session and then open Nolva RAID Manager again?"),
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::NoButton);
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxPrompter::warnCloseFailed()
{
    QMessageBox::warning(nullptr, title(),
                         QCoreApplication::translate("main",
                                                     "Unable to close Nolva RAID Manager. Check "
                                                     "the current session to see if there is a "
                                                     "problem."),
                         QMessageBox::Ok);
}
