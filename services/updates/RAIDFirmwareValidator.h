#pragma once

#include "AdapterItem.h"

#include <QObject>
#include <QSharedDataPointer>
#include <QString>
#include <QUrl>

namespace Helpers {

class RAIDFirmwareValidatorData;

// Tells whether a file is a controller firmware image for the selected adapter, and the version
// the image carries, by asking the bridge for the file's identity. The adapter row is not owned;
// a row deleted while set reads as no adapter. While a firmware upload runs the bridge answers
// nothing and every file reads as invalid. GUI thread only.
class RAIDFirmwareValidator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(Models::AdapterItem *adapterSource READ adapterSource WRITE setAdapterSource NOTIFY
                       adapterSourceChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)

public:
    explicit RAIDFirmwareValidator(QObject *parent = nullptr);
    ~RAIDFirmwareValidator() override;

    QString path() const;
    void setPath(const QString &path);
    // The path as a local-file URL; setting it sets the path to the URL's local file.
    QUrl url() const;
    void setUrl(const QUrl &url);
    Models::AdapterItem *adapterSource() const;
    void setAdapterSource(Models::AdapterItem *adapter);
    bool valid() const;
    QString version() const;

    // True when a file exists at the path, the adapter is set, and the bridge reads the file as
    // a firmware image without error, for the adapter's device id, of a version other than
    // 0.0.0.0 (a version that does not parse passes that test).
    Q_INVOKABLE bool isFirmwareValid(const QString &path, const Models::AdapterItem *adapter) const;
    Q_INVOKABLE bool isFirmwareValid(const QUrl &url, const Models::AdapterItem *adapter) const;
    // The version text the bridge reads from the file, whatever its result code; empty for an
    // empty path or when the bridge gives no answer.
    Q_INVOKABLE QString firmwareVersion(const QString &path) const;
    Q_INVOKABLE QString firmwareVersion(const QUrl &url) const;

signals:
    void pathChanged();
    void urlChanged();
    void adapterSourceChanged();
    void validChanged();
    void versionChanged();

private:
    void updateValid();

    QSharedDataPointer<RAIDFirmwareValidatorData> d;
};

} // namespace Helpers
