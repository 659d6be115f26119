#include "CloseProtocol.h"

#include <QMetaEnum>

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
    *reason = NoReason;
    const QString name = answer.mid(refusedPrefix().size());
    const QMetaEnum refusals = QMetaEnum::fromType<Refusal>();
    for (int index = 0; index < refusals.keyCount(); ++index) {
        const auto candidate = static_cast<Refusal>(refusals.value(index));
        if (!name.isEmpty() && nameOf(candidate) == name)
            *reason = candidate;
    }
    return true;
}
