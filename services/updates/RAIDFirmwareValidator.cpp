/*
 * Keeps a firmware file path and an adapter, together with a verdict and a version text derived
 * from them. A new path recomputes both, a new adapter only the verdict, since the version depends
 * on the file alone. The getters return these stored results; the bridge is asked only when an
 * input changes or one of the invokable checks is called. A derived value is signalled only when
 * it differs from the stored one.
 */
#include "RAIDFirmwareValidator.h"

#include "AdapterItem.h"
#include "Bridge.h"
#include "EnumTypes.h"
#include "GetFlashFileInfo.h"
#include "parseHexVersion.h"

#include <QFileInfo>
#include <QPointer>
#include <QSharedData>
#include <QVersionNumber>

namespace Helpers {

class RAIDFirmwareValidatorData : public QSharedData
{
public:
    QPointer<Models::AdapterItem> adapterSource;
    QString path;
    QString version;
    bool valid = false;
};

RAIDFirmwareValidator::RAIDFirmwareValidator(QObject *parent)
    : QObject(parent)
    , d(new RAIDFirmwareValidatorData)
{}

// Defaulted here, where the data class is complete, because QSharedDataPointer needs the full type
// to delete it.
RAIDFirmwareValidator::~RAIDFirmwareValidator() = default;

QString RAIDFirmwareValidator::path() const
{
    return d->path;
}

void RAIDFirmwareValidator::setPath(const QString &path)
{
    if (path == d->path)
        return;
    d->path = path;
    emit pathChanged();
    emit urlChanged();
    // The path signals have gone out by now, so a slot on them still reads the verdict and version
    // of the previous path.
    updateValid();
    const QString version = firmwareVersion(path);
    if (version != d->version) {
        d->version = version;
        emit versionChanged();
    }
}

QUrl RAIDFirmwareValidator::url() const
{
    return QUrl::fromLocalFile(d->path);
}

void RAIDFirmwareValidator::setUrl(const QUrl &url)
{
    // A URL that is not a local file converts to an empty path, which clears the version and makes
    // the verdict false.
    setPath(url.toLocalFile());
}

Models::AdapterItem *RAIDFirmwareValidator::adapterSource() const
{
    return d->adapterSource.data();
}

void RAIDFirmwareValidator::setAdapterSource(Models::AdapterItem *adapter)
{
    if (adapter == d->adapterSource.data())
        return;
    d->adapterSource = adapter;
    emit adapterSourceChanged();
    updateValid();
}

bool RAIDFirmwareValidator::valid() const
{
    return d->valid;
}

QString RAIDFirmwareValidator::version() const
{
    return d->version;
}

bool RAIDFirmwareValidator::isFirmwareValid(const QString &path,
                                            const Models::AdapterItem *adapter) const
{
    if (path.isEmpty() || !adapter || !QFileInfo::exists(path))
        return false;
    Conditions::GetFlashFileInfo info;
    info.setAddress(path);
    Bridge::getCondition(&info);
    // compare also weighs the number of segments, so "0.0" does not equal this; only four zero
    // parts do.
    static const QVersionNumber nullVersion({0, 0, 0, 0});
    return info.ret() == EnumTypes::Error_NoError && info.type() == EnumTypes::File_Firmware &&
           QVersionNumber::compare(parseHexVersion(info.version()), nullVersion) != 0 &&
           adapter->device() == info.deviceID();
}

bool RAIDFirmwareValidator::isFirmwareValid(const QUrl &url,
                                            const Models::AdapterItem *adapter) const
{
    return isFirmwareValid(url.toLocalFile(), adapter);
}

QString RAIDFirmwareValidator::firmwareVersion(const QString &path) const
{
    if (path.isEmpty())
        return QString();
    Conditions::GetFlashFileInfo info;
    info.setAddress(path);
    Bridge::getCondition(&info);
    return info.version();
}

QString RAIDFirmwareValidator::firmwareVersion(const QUrl &url) const
{
    return firmwareVersion(url.toLocalFile());
}

void RAIDFirmwareValidator::updateValid()
{
    const bool valid = isFirmwareValid(d->path, d->adapterSource.data());
    if (valid != d->valid) {
        d->valid = valid;
        emit validChanged();
    }
}

} // namespace Helpers
