/*
 * Holds a disk number and writes it as the ID of a MediaPatrolPD request. The field set by setPdID
 * is the one isValid tests and toXml sends.
 */
#include "MediaPatrolPD.h"
#include "AbstractCommandPrivate.h"

namespace Commands {

class MediaPatrolPDPrivate : public AbstractCommandPrivate
{
public:
    bool isValid() const override;
    QString toXml() const override;

    int pdID = -1;
};

bool MediaPatrolPDPrivate::isValid() const
{
    // Numbers from 0 up pass; the initial -1 fails until a disk is set.
    return pdID >= 0;
}

QString MediaPatrolPDPrivate::toXml() const
{
    return writeRequest(QStringLiteral("MediaPatrolPD"), [this](QXmlStreamWriter &writer) {
        XmlRequestWriter::writeValue(writer, QStringLiteral("ID"), QVariant(pdID));
    });
}

MediaPatrolPD::MediaPatrolPD(QObject *parent)
    : AbstractCommand(std::make_unique<MediaPatrolPDPrivate>(), parent)
{}

int MediaPatrolPD::pdID() const
{
    Q_D(const MediaPatrolPD);
    return d->pdID;
}

void MediaPatrolPD::setPdID(int pdID)
{
    Q_D(MediaPatrolPD);
    if (d->pdID == pdID)
        return;
    d->pdID = pdID;
    emit idChanged(pdID);
}

} // namespace Commands
