#include "ScheduleChecker.h"

#include "Bridge.h"
#include "CheckSchedule.h"
#include "EnumTypes.h"
#include "Log.h"
#include "XmlAnswerReader.h"

#include <QDomElement>

namespace {

bool isControllerKind(int subDevice)
{
    return subDevice >= EnumTypes::SubDevice_Nolva_8tarn &&
           subDevice <= EnumTypes::SubDevice_Nolva_12tarn;
}

} // namespace

ScheduleChecker::ScheduleChecker(QObject *parent)
    : QObject(parent)
    , m_timer(this)
    , m_first(this)
    , m_command(std::make_unique<Commands::CheckSchedule>())
{
    m_timer.setInterval(IntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &ScheduleChecker::check);
    m_first.setSingleShot(true);
    m_first.setInterval(0);
    connect(&m_first, &QTimer::timeout, this, &ScheduleChecker::check);
}

ScheduleChecker::~ScheduleChecker()
{
    // A call the builder thread has already posted is dropped with this object.
    Bridge::whenAdapterWrapperReady(this, {});
}

void ScheduleChecker::start()
{
    // Made on the builder thread as its build ends (or here when no build runs): posted, so the
    // first check comes on a later turn of the event loop.
    Bridge::whenAdapterWrapperReady(this, [this] {
        QMetaObject::invokeMethod(this, &ScheduleChecker::begin, Qt::QueuedConnection);
    });
}

void ScheduleChecker::begin()
{
    m_timer.start();
    // The end of the build also lists the last family's enclosures, posted at the same moment;
    // the check reads every family's adapters once more, and waits its turn behind the input and
    // the timers that came meanwhile instead of holding them up further.
    m_first.start();
}

int ScheduleChecker::check()
{
    if (!Bridge::isAdapterWrapperReady() || Bridge::isFirmwareUploading())
        return -1;
    const QString previous = Bridge::currentAdapterSerial();
    const QString target = controllerSerial(previous);
    if (target.isEmpty())
        return -1;
    if (target != previous && !Bridge::selectAdapter(target)) {
        logWarning() << "Scheduled maintenance not checked: " << target << " cannot be selected";
        return -1;
    }
    const int result = Bridge::sendCommand(m_command.get());
    if (target != previous && !previous.isEmpty())
        Bridge::selectAdapter(previous);
    return result;
}

QString ScheduleChecker::controllerSerial(const QString &selected)
{
    const XmlAnswerReader list(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter));
    QString first;
    for (QDomElement adapter = list.documentElement().firstChildElement(QStringLiteral("Adapter"));
         !adapter.isNull(); adapter = adapter.nextSiblingElement(QStringLiteral("Adapter"))) {
        const QDomNode child = adapter.firstChild();
        const QString serial =
                XmlAnswerReader::typedValue<QString>(child, QStringLiteral("Serial"), QString());
        if (serial.isEmpty() || !isControllerKind(XmlAnswerReader::typedValue<int>(
                                        child, QStringLiteral("SubDevice"), -1)))
            continue;
        if (serial == selected)
            return serial;
        if (first.isEmpty())
            first = serial;
    }
    return first;
}
