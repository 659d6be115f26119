/*
 * Points the user-scope INI settings path at places where saving fails: a path below a regular
 * file, or a tmpfs with no space left. Both functions build their path under the runtime directory
 * and set it through QSettings::setPath, which is process-wide and reaches only settings objects
 * constructed afterwards. The tmpfs one can fail at several steps and then returns false with a
 * text in `reason`.
 */
#include "UnsavableSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace UnsavableSettings {

namespace {

QString runtimeFolder()
{
    const char *folder = std::getenv("XDG_RUNTIME_DIR");
    return QString::fromLocal8Bit(folder ? folder : "/tmp");
}

} // namespace

QString belowARegularFile()
{
    const QString blocker = QDir(runtimeFolder()).filePath(QStringLiteral("not-a-folder"));
    QFile file(blocker);
    if (file.open(QIODevice::WriteOnly))
        file.write("a regular file\n");
    // The parent of this path is a file, so creating the folder fails whatever the permissions
    // are.
    const QString folder = blocker + QStringLiteral("/settings");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    return folder;
}

bool onAFullTmpfs(QString *reason, void (*prepare)())
{
    if (::geteuid() != 0) {
        *reason = QStringLiteral("mounting a full tmpfs needs root");
        return false;
    }
    // The mount stays in this thread's namespace and ends with the test process.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        *reason = QStringLiteral("no mount namespace of its own: ") +
                  QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // The root was made private first, because a new namespace can still pass its mounts on to the
    // one it was copied from.
    const QString folder = QDir(runtimeFolder()).filePath(QStringLiteral("full-tmpfs"));
    QDir().mkpath(folder);
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=256k") != 0) {
        *reason = QStringLiteral("tmpfs cannot be mounted: ") +
                  QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    // Runs before the filler is written, while its files still find room.
    if (prepare)
        prepare();

    const QByteArray filler = QFile::encodeName(folder + QStringLiteral("/filler"));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) {
        *reason = QStringLiteral("no filler file");
        return false;
    }
    const std::vector<char> block(4096, 'x');
    // Each write takes 4096 bytes, so 256k is used up after at most 64 of them.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // errno is read before close, which may overwrite it.
    const bool full = errno == ENOSPC;
    ::close(fd);
    if (!full)
        *reason = QStringLiteral("the tmpfs did not fill up");
    return full;
}

} // namespace UnsavableSettings
