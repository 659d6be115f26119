#pragma once

#include "AbstractLaunchHelper.h"

// Starts the maker's companion utility where it is installed, or opens its support page.
// The install location is read from "nolva/uninstall.ini" under the key
// "Pellore/InstallLocation": first in the system configuration folders ($XDG_CONFIG_DIRS, by
// default /etc/xdg, in their order), then in the user's ($XDG_CONFIG_HOME, by default
// ~/.config). Both properties are read anew on every read. GUI thread only.
class VexaPelloreLauncher : public AbstractLaunchHelper
{
    Q_OBJECT
    Q_PROPERTY(QString installLocation READ installLocation CONSTANT)
    Q_PROPERTY(bool isInstalled READ isInstalled CONSTANT)

public:
    explicit VexaPelloreLauncher(QObject *parent = nullptr);
    ~VexaPelloreLauncher() override;

    // The first non-empty install location found; empty when none.
    QString installLocation() const;
    // Whether the install location is an absolute folder holding the utility's executable.
    bool isInstalled() const;
    // The utility's executable in the install location; empty when it is not installed.
    QString executablePath() const;

    // Starts the installed utility detached, without arguments; false when it is not
    // installed or did not start.
    Q_INVOKABLE bool launch();
    // Opens the utility's support page in the desktop's browser; whether that succeeded.
    Q_INVOKABLE bool openExternalURL();
};
