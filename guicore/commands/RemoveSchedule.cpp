/*
 * Writes a RemoveSchedule request from a single stored index.
 */
#include "RemoveSchedule.h"
#include "AbstractCommandPrivate.h"

namespace Commands {

class RemoveSchedulePrivate : public AbstractCommandPrivate
{
public:
    bool isValid() const override;
    QString toXml() const override;

    // Indexes count from 0, so -1 can stand for one that was not set, and isValid rejects it.
    int Index = -1;
};

bool RemoveSchedulePrivate::isValid() const
{
    return Index >= 0;
}

QString RemoveSchedulePrivate::toXml() const
{
    return writeRequest(QStringLiteral("RemoveSchedule"), [this](QXmlStreamWriter &writer) {
        XmlRequestWriter::writeValue(writer, QStringLiteral("Index"), QVariant(Index));
    });
}

RemoveSchedule::RemoveSchedule(QObject *parent)
    : AbstractCommand(std::make_unique<RemoveSchedulePrivate>(), parent)
{}

int RemoveSchedule::Index() const
{
    Q_D(const RemoveSchedule);
    return d->Index;
}

void RemoveSchedule::setIndex(int value)
{
    Q_D(RemoveSchedule);
    // Setting the index already held emits nothing; a new one is stored first, so slots can read
    // it through Index().
    if (d->Index == value)
        return;
    d->Index = value;
    emit indexChanged(value);
}

} // namespace Commands
