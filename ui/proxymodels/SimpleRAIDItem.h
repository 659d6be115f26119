#pragma once

#include "EnumTypes.h"

#include <QObject>
#include <QString>

namespace ProxyModels {

// One RAID level a wizard may offer: its display text, its minimum-disk text and its value.
// Setters store and notify only on change. GUI thread only.
class SimpleRAIDItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(EnumTypes::RAIDType type READ type WRITE setType NOTIFY typeChanged)

public:
    explicit SimpleRAIDItem(QObject *parent = nullptr);

    // The translated minimum-disk text of a level; empty for JBOD and unknown levels.
    static QString minimumDisksText(EnumTypes::RAIDType type);

    QString label() const;
    void setLabel(const QString &label);
    QString description() const;
    void setDescription(const QString &description);
    EnumTypes::RAIDType type() const;
    void setType(EnumTypes::RAIDType type);

signals:
    void labelChanged();
    void descriptionChanged();
    void typeChanged();

private:
    QString m_label;
    QString m_description;
    EnumTypes::RAIDType m_type = EnumTypes::RAID_Undefined;
};

} // namespace ProxyModels
