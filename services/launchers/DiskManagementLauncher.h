#pragma once

#include "AbstractLaunchHelper.h"

// Starts the desktop's disk tool, or brings its window to the front when it already runs.
// GUI thread only.
class DiskManagementLauncher : public AbstractLaunchHelper
{
    Q_OBJECT
    Q_PROPERTY(QString externalDiskUtilityName READ externalDiskUtilityName CONSTANT)

public:
    explicit DiskManagementLauncher(QObject *parent = nullptr);
    ~DiskManagementLauncher() override;

    QString externalDiskUtilityName() const;

    // The absolute path of the disk tool; the build's default until set.
    QString toolPath() const;
    void setToolPath(const QString &path);
    // The name the running tool has in the process list: the file name of the tool, cut to
    // the 15 characters the kernel keeps.
    QString toolProcessName() const;

    // When a process of the tool runs and has a main window, raises that window and returns
    // true; otherwise starts the tool detached, without arguments, and returns whether it
    // started. False when the process list cannot be read or the tool path is not absolute.
    Q_INVOKABLE bool launchExternalDiskManagementTool();

private:
    QString m_toolPath;
};
