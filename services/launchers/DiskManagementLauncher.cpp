/*
 * Looks for a running process of the configured tool by name and raises its window, or else starts
 * the tool. The name is derived from the tool path, so changing the path also changes which
 * process is searched for.
 */
#include "DiskManagementLauncher.h"

#include "WindowHelpers.h"
#include "WindowSystem.h"
#include "WmiClient.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

// The kernel keeps this many characters of a process name.
constexpr int ProcessNameLength = 15;

// The text as a double-quoted WQL value, with quotes and backslashes escaped.
std::wstring quotedWqlValue(const QString &value)
{
    // Backslashes are doubled first; in the other order the backslash put before a quote would
    // itself be doubled and the quote would end the value.
    QString quoted = value;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return L"\"" + quoted.toStdWString() + L"\"";
}

} // namespace

DiskManagementLauncher::DiskManagementLauncher(QObject *parent)
    : AbstractLaunchHelper(parent)
    , m_toolPath(QStringLiteral(NOLVA_DISK_TOOL_PATH))
{}

DiskManagementLauncher::~DiskManagementLauncher() = default;

QString DiskManagementLauncher::externalDiskUtilityName() const
{
    return tr("Disk Management", "Windows Disk Management application");
}

QString DiskManagementLauncher::toolPath() const
{
    return m_toolPath;
}

void DiskManagementLauncher::setToolPath(const QString &path)
{
    m_toolPath = path;
}

QString DiskManagementLauncher::toolProcessName() const
{
    // For example, "/usr/bin/disk-manager-tool" gives "disk-manager-to".
    return QFileInfo(m_toolPath).fileName().left(ProcessNameLength);
}

bool DiskManagementLauncher::launchExternalDiskManagementTool()
{
    // A bare name would be searched for in PATH.
    if (m_toolPath.isEmpty() || !QDir::isAbsolutePath(m_toolPath))
        return false;
    const QString processName = toolProcessName();
    {
        Nolva::WmiClient client(L"ROOT\\CIMV2");
        if (!client.isConnected())
            return false;
        const std::vector<Nolva::WmiRow> rows = client.query(
                L"Select * from Win32_Process Where Caption = " + quotedWqlValue(processName),
                {L"Caption", L"ProcessId"});
        const std::wstring wanted = processName.toStdWString();
        for (const Nolva::WmiRow &row : rows) {
            // Compared again exactly, so a row that differs even in letter case is skipped.
            // Columns follow the order of the requested property list.
            if (Nolva::wmiVariantToWString(row[0].value) != wanted)
                continue;
            const auto processId = pid_t(Nolva::wmiVariantToULong(row[1].value));
            if (const uint64_t window = Nolva::findProcessMainWindow(processId)) {
                Nolva::Platform::windowSystem()->raiseWindow(window);
                return true;
            }
            // Only the first matching process is tried; without a window it leads to a fresh start
            // below.
            break;
        }
    }
    return QProcess::startDetached(m_toolPath, QStringList());
}
