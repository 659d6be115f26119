/*
 * Builds the request that controls an array's background task, the counterpart of PDBGAControl for
 * disks. The setters or the three-argument constructor fill the private part, isValid checks both
 * values, and toXml writes them under the names of this request.
 */
#include "PackageVDBGAControl.h"
#include "AbstractCommandPrivate.h"

namespace Commands {

class PackageVDBGAControlPrivate : public AbstractCommandPrivate
{
public:
    bool isValid() const override;
    QString toXml() const override;

    int bgaControl = -1;
    // Starts below the valid range, so a command that was never given an array fails isValid;
    // array 0 is accepted.
    int packageVDID = -1;
};

bool PackageVDBGAControlPrivate::isValid() const
{
    return bgaControl != EnumTypes::BGAControl_Undefined && packageVDID >= 0;
}

// The control is written before the array ID. The array goes out as PackageVDID here, but as ID in
// PackageVDConfig and RebuildPackageVD.
QString PackageVDBGAControlPrivate::toXml() const
{
    return writeRequest(QStringLiteral("PackageVDBGAControl"), [this](QXmlStreamWriter &writer) {
        XmlRequestWriter::writeValue(writer, QStringLiteral("BGAControl"),
                                     enumVariant<EnumTypes::BGAControlType>(bgaControl));
        XmlRequestWriter::writeValue(writer, QStringLiteral("PackageVDID"), QVariant(packageVDID));
    });
}

PackageVDBGAControl::PackageVDBGAControl(QObject *parent)
    : AbstractCommand(std::make_unique<PackageVDBGAControlPrivate>(), parent)
{}

// The delegated constructor must run first, as it creates the private part the setters use.
// Signals sent from here reach no one, since nothing can be connected yet.
PackageVDBGAControl::PackageVDBGAControl(EnumTypes::BGAControlType bgaControl, int id,
                                         QObject *parent)
    : PackageVDBGAControl(parent)
{
    setBgaControl(bgaControl);
    setPackageVDID(id);
}

EnumTypes::BGAControlType PackageVDBGAControl::bgaControl() const
{
    Q_D(const PackageVDBGAControl);
    return static_cast<EnumTypes::BGAControlType>(d->bgaControl);
}

void PackageVDBGAControl::setBgaControl(EnumTypes::BGAControlType bgaControl)
{
    Q_D(PackageVDBGAControl);
    if (d->bgaControl == bgaControl)
        return;
    // The enum is stored as int, and bgaControl() casts it back.
    d->bgaControl = bgaControl;
    emit bgaControlChanged(bgaControl);
}

int PackageVDBGAControl::packageVDID() const
{
    Q_D(const PackageVDBGAControl);
    return d->packageVDID;
}

void PackageVDBGAControl::setPackageVDID(int packageVDID)
{
    Q_D(PackageVDBGAControl);
    if (d->packageVDID == packageVDID)
        return;
    d->packageVDID = packageVDID;
    emit packageVDIDChanged(packageVDID);
}

} // namespace Commands
