/*
 * Holds the path of the schedule store and writes it as the DBPath of an InitSchedule request.
 */
#include "InitSchedule.h"
#include "AbstractCommandPrivate.h"

namespace Commands {

class InitSchedulePrivate : public AbstractCommandPrivate
{
public:
    bool isValid() const override;
    QString toXml() const override;

    QString dbPath;
};

bool InitSchedulePrivate::isValid() const
{
    // Tests that there is some text, not that a file exists at the path.
    return !dbPath.isEmpty();
}

QString InitSchedulePrivate::toXml() const
{
    return writeRequest(QStringLiteral("InitSchedule"), [this](QXmlStreamWriter &writer) {
        XmlRequestWriter::writeValue(writer, QStringLiteral("DBPath"), QVariant(dbPath));
    });
}

InitSchedule::InitSchedule(QObject *parent)
    : AbstractCommand(std::make_unique<InitSchedulePrivate>(), parent)
{}

QString InitSchedule::dbPath() const
{
    Q_D(const InitSchedule);
    return d->dbPath;
}

void InitSchedule::setDbPath(const QString &dbPath)
{
    Q_D(InitSchedule);
    if (d->dbPath == dbPath)
        return;
    // The path is kept exactly as given, so two spellings of one location count as a change.
    d->dbPath = dbPath;
    emit dbPathChanged(dbPath);
}

} // namespace Commands
