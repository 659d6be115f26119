/*
 * Hands Qt the names and version it keeps for the running program.
 */
#include "ProgramIdentity.h"

#include <QCoreApplication>

void setProgramIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Nolva RAID Manager"));
    QCoreApplication::setApplicationVersion(programVersion());
    QCoreApplication::setOrganizationDomain(QStringLiteral("com.nolva"));
    QCoreApplication::setOrganizationName(QStringLiteral("nolva"));
}

QString programVersion()
{
    // NOLVA_APP_VERSION must expand to a string literal, as QStringLiteral needs one.
    return QStringLiteral(NOLVA_APP_VERSION);
}
