#pragma once

#include "ActionData.h"

#include <QString>

namespace Telemetry {

// The application installed (code 6) or updated (7) to a new version, stamped with the record
// clock at creation.
class ApplicationUpdateData : public ActionData
{
public:
    enum Code : qint32 {
        Installed = 6,
        Updated = 7,
    };

    ApplicationUpdateData(const QString &newVersion, qint32 code);

    QString newVersion() const { return m_newVersion; }

    bool equals(const ActionData &other) const override;

private:
    QString m_newVersion;
};

} // namespace Telemetry
