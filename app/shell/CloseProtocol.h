#pragma once

#include <QObject>
#include <QString>

// The words of a later copy's close request ("CloseInstanceCmd") on the instance channel, in one
// place for both ends and the main document. The running copy closes its window as a user's
// close does and answers accepted(), or refused() with the Refusal its main window holds in the
// property windowProperty; the later copy reads the Refusal back (isRefusal) and tells its user
// why. The main document writes the Refusal by name through the QML type "CloseProtocol" of
// "com.nolva" 2.9 (CloseProtocol.Upload), so a name that changes on one side fails where it is
// used, never as another reason.
class CloseProtocol
{
    Q_GADGET

public:
    // Why the main window refused its last close. NoReason: the close was not refused, or was
    // refused for a reason without a name of its own; the later copy then says only that the
    // close failed.
    enum Refusal : int {
        NoReason = 0,
        Upload = 1,     // a firmware upload runs
        Formatting = 2, // disks are being formatted
    };
    Q_ENUM(Refusal)

    // The main window's property (an int) that holds the Refusal of its last close.
    static constexpr const char *windowProperty = "closeRefusal";

    // "Closing": the window closed, the copy quits.
    static QString accepted();
    // "Refused " and the reason's name ("upload", "formatting"; nothing for NoReason or a
    // value that names no Refusal).
    static QString refused(Refusal reason);
    // Whether answer refuses the close; then reason (when given) is set to the Refusal it names,
    // NoReason for a name this copy does not know or none.
    static bool isRefusal(const QString &answer, Refusal *reason = nullptr);
};
