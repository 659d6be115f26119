/*
 * Shows a later copy's question and notices as message boxes, each of which holds up its caller
 * until the user closes it. The boxes share one untranslated title, while their texts are looked
 * up in the "main" translation context at each call, so a translator has to be installed before
 * the box is built.
 */
#include "MessageBoxPrompter.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

QString title()
{
    return QStringLiteral("Nolva RAID Manager");
}

QString closeFailedText()
{
    return QCoreApplication::translate("main",
                                       "Unable to close Nolva RAID Manager. Check the current "
                                       "session to see if there is a problem.");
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
    // Names neither button, so the code itself prefers no answer.
    box.setDefaultButton(QMessageBox::NoButton);
    // Escape gives No, the box's escape button, so it compares unequal here.
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxPrompter::warnCloseFailed()
{
    QMessageBox::warning(nullptr, title(), closeFailedText(), QMessageBox::Ok);
}

QString MessageBoxPrompter::closeRefusedText(CloseProtocol::Refusal reason)
{
    // Without a default label, a compiler's switch warning can point out a Refusal added without a
    // text; until it has one, it gets the general text after the switch.
    switch (reason) {
    case CloseProtocol::NoReason:
        break;
    case CloseProtocol::Upload:
        return QCoreApplication::translate(
                "main",
                "Nolva RAID Manager cannot be closed while a firmware update is in progress. Wait "
                "for the update to finish, then open Nolva RAID Manager again.");
    case CloseProtocol::Formatting:
        return QCoreApplication::translate(
                "main",
                "Nolva RAID Manager cannot be closed while disks are being formatted. Wait for "
                "the formatting to finish, then open Nolva RAID Manager again.");
    }
    return closeFailedText();
}

void MessageBoxPrompter::tellCloseRefused(CloseProtocol::Refusal reason)
{
    QMessageBox::information(nullptr, title(), closeRefusedText(reason), QMessageBox::Ok);
}
