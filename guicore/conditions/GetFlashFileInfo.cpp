/*
 * Asks about a firmware file by its address and keeps the four facts of the answer. setAddress
 * feeds requestXml, and parseAnswer fills ret, type, deviceID and version for the getters, then
 * announces them through the public object. Those four keep their last values when another address
 * is set, until a further answer is parsed.
 */
#include "GetFlashFileInfo.h"
#include "AbstractConditionPrivate.h"
#include "XmlAnswerReader.h"

namespace Conditions {

class GetFlashFileInfoPrivate : public AbstractConditionPrivate
{
    Q_DECLARE_PUBLIC(GetFlashFileInfo)

public:
    QString requestXml() const override;
    bool isValid() const override;
    bool parseAnswer(const QString &answer) override;

    QString address = QStringLiteral("xxxxxx");
    // Reads as Error_NoError before the first answer, so this value alone does not show that an
    // answer came.
    int ret = EnumTypes::Error_NoError;
    int type = EnumTypes::File_Undefined;
    int deviceID = -1;
    QString version;
};

QString GetFlashFileInfoPrivate::requestXml() const
{
    return writeRequest(QStringLiteral("GetFlashFileInfo"), [this](QXmlStreamWriter &writer) {
        XmlRequestWriter::writeValue(writer, QStringLiteral("Address"), QVariant(address));
    });
}

bool GetFlashFileInfoPrivate::isValid() const
{
    // Only an empty address is refused; whether the file exists is not checked here.
    return !address.isEmpty();
}

bool GetFlashFileInfoPrivate::parseAnswer(const QString &answer)
{
    Q_Q(GetFlashFileInfo);
    const XmlAnswerReader reader(answer);
    // An answer with another root name is rejected before anything is stored or signalled.
    if (reader.rootTagName() != QLatin1String("GetFlashFileInfo"))
        return false;
    // The default here differs from the field's initial value: Error_Undefined, not Error_NoError,
    // so an answer without a result code does not read as success.
    ret = reader.typedValue<EnumTypes::ErrorType>(QStringLiteral("Ret"),
                                                  EnumTypes::Error_Undefined);
    type = reader.typedValue<EnumTypes::FileType>(QStringLiteral("Type"),
                                                  EnumTypes::File_Undefined);
    deviceID = reader.typedValue<int>(QStringLiteral("DeviceID"), -1);
    version = reader.typedValue<QString>(QStringLiteral("Version"), QString());
    // Raised once all four fields hold the new answer, and also when a value is the same as
    // before.
    emit q->retChanged(static_cast<EnumTypes::ErrorType>(ret));
    emit q->typeChanged(static_cast<EnumTypes::FileType>(type));
    emit q->deviceIDChanged(deviceID);
    emit q->versionChanged(version);
    return true;
}

GetFlashFileInfo::GetFlashFileInfo(QObject *parent)
    : AbstractCondition(std::make_unique<GetFlashFileInfoPrivate>(), parent)
{}

QString GetFlashFileInfo::address() const
{
    Q_D(const GetFlashFileInfo);
    return d->address;
}

void GetFlashFileInfo::setAddress(const QString &address)
{
    Q_D(GetFlashFileInfo);
    d->address = address;
}

EnumTypes::ErrorType GetFlashFileInfo::ret() const
{
    Q_D(const GetFlashFileInfo);
    return static_cast<EnumTypes::ErrorType>(d->ret);
}

EnumTypes::FileType GetFlashFileInfo::type() const
{
    Q_D(const GetFlashFileInfo);
    return static_cast<EnumTypes::FileType>(d->type);
}

int GetFlashFileInfo::deviceID() const
{
    Q_D(const GetFlashFileInfo);
    return d->deviceID;
}

QString GetFlashFileInfo::version() const
{
    Q_D(const GetFlashFileInfo);
    return d->version;
}

} // namespace Conditions
