#include "CloseProtocol.h"

namespace {

QString refusedPrefix()
{
    return QStringLiteral("Refused ");
}

// The reason's name on the channel: every Refusal but NoReason has one of its own.
QString nameOf(CloseProtocol::Refusal reason)
{
    switch (reason) {
    case CloseProtocol::NoReason:
        return QString();
    case CloseProtocol::Upload:
        return QStringLiteral("upload");
    case CloseProtocol::Formatting:
        return QStringLiteral("formatting");
    }
    return QString();
}

// The Refusal whose name is `name`; NoReason for a name that none has.
CloseProtocol::Refusal named(const QString &name)
{
    if (name == nameOf(CloseProtocol::Upload))
        return CloseProtocol::Upload;
    if (name == nameOf(CloseProtocol::Formatting))
        return CloseProtocol::Formatting;
    return CloseProtocol::NoReason;
}

} // namespace

QString CloseProtocol::accepted()
{
    return QStringLiteral("Closing");
}

QString CloseProtocol::refused(Refusal reason)
{
    return refusedPrefix() + nameOf(reason);
}

bool CloseProtocol::isRefusal(const QString &answer, Refusal *reason)
{
    if (!answer.startsWith(refusedPrefix()))
        return false;
    if (!reason)
        return true;
    *reason = named(answer.mid(refusedPrefix().size()));
    return true;
}
