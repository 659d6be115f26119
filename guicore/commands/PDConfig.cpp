/*
 * Collects a disk ID and a cache setting and writes them as a PDConfig request. The setters store
 * and signal changes, and toXml reads the stored values.
 */
#include "PDConfig.h"
#include "AbstractCommandPrivate.h"

namespace Commands {

class PDConfigPrivate : public AbstractCommandPrivate
{
public:
    bool isValid() const override;
    QString toXml() const override;

    int pdID = -1;
    int pdCache = -1;
};

// The ID test accepts 0 and up. The cache must also be chosen, since this request has nothing else
// to change.
bool PDConfigPrivate::isValid() const
{
    return pdID >= 0 && pdCache != EnumTypes::PDCache_Undefined;
}

QString PDConfigPrivate::toXml() const
{
    return writeRequest(QStringLiteral("PDConfig"), [this](QXmlStreamWriter &writer) {
        // The disk is written as ID in this request, while PDBGAControl writes it as PDID, so the
        // names cannot be shared between the two.
        XmlRequestWriter::writeValue(writer, QStringLiteral("ID"), QVariant(pdID));
        XmlRequestWriter::writeValue(writer, QStringLiteral("PDCache"),
                                     enumVariant<EnumTypes::PDCacheType>(pdCache));
    });
}

PDConfig::PDConfig(QObject *parent)
    : AbstractCommand(std::make_unique<PDConfigPrivate>(), parent)
{}

int PDConfig::pdID() const
{
    Q_D(const PDConfig);
    return d->pdID;
}

void PDConfig::setPdID(int pdID)
{
    Q_D(PDConfig);
    if (d->pdID == pdID)
        return;
    d->pdID = pdID;
    // The signal for pdID is named idChanged; it fires after the store, so pdID() already gives
    // the new value.
    emit idChanged(pdID);
}

EnumTypes::PDCacheType PDConfig::pdCache() const
{
    Q_D(const PDConfig);
    return static_cast<EnumTypes::PDCacheType>(d->pdCache);
}

void PDConfig::setPdCache(EnumTypes::PDCacheType pdCache)
{
    Q_D(PDConfig);
    if (d->pdCache == pdCache)
        return;
    d->pdCache = pdCache;
    emit pdCacheChanged(pdCache);
}

} // namespace Commands
