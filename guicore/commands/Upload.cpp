/*
 * Writes an Upload request from an address the caller sets and a file type that is fixed to
 * firmware. Only the address can change, so it alone has a setter and a signal.
 */
#include "Upload.h"
#include "AbstractCommandPrivate.h"

namespace Commands {

class UploadPrivate : public AbstractCommandPrivate
{
public:
    bool isValid() const override;
    QString toXml() const override;

    // Const, because the property is declared CONSTANT and has no change signal; making it
    // variable would need both changed.
    const int fileType = EnumTypes::File_Firmware;
    QString address;
};

// Tests only that an address is given, not that a file exists there.
bool UploadPrivate::isValid() const
{
    return !address.isEmpty();
}

QString UploadPrivate::toXml() const
{
    return writeRequest(QStringLiteral("Upload"), [this](QXmlStreamWriter &writer) {
        XmlRequestWriter::writeValue(writer, QStringLiteral("Address"), QVariant(address));
        XmlRequestWriter::writeValue(writer, QStringLiteral("FileType"),
                                     enumVariant<EnumTypes::FileType>(fileType));
    });
}

Upload::Upload(QObject *parent)
    : AbstractCommand(std::make_unique<UploadPrivate>(), parent)
{}

QString Upload::address() const
{
    Q_D(const Upload);
    return d->address;
}

void Upload::setAddress(const QString &address)
{
    Q_D(Upload);
    if (d->address == address)
        return;
    d->address = address;
    emit addressChanged(address);
}

// Casts the stored int back to the enum; the result is the same for each Upload object.
EnumTypes::FileType Upload::fileType() const
{
    Q_D(const Upload);
    return static_cast<EnumTypes::FileType>(d->fileType);
}

} // namespace Commands
