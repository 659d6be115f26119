#pragma once

#include <QString>

namespace Helpers {

// Whether the file's MD5 equals expectedHex, ignoring case. False for an empty expected hash or
// a file that cannot be read.
bool fileMD5Matches(const QString &path, const QString &expectedHex);

// The program to start for a downloaded installer or updater at path:
// - a ".zip" archive is extracted into folder (its previous content removed first) and the
//   first file entry, in archive order, that is executable after extraction is returned;
// - any other file is returned when it is executable itself.
// Empty when there is nothing to start. An archive with a symbolic-link entry, an absolute entry
// path or a ".." component (with "\" read as "/"), or whose entries declare more than
// MaxExtractedBytes in all, is refused before anything is removed or written. Entries are
// extracted piece by piece and each is held to the size it declares; an entry that cannot be
// read or written, or that is not the size it declares, ends the extraction with an empty result
// and removes the folder.
QString findInstallerExecutable(const QString &path, const QString &folder);

// Largest content of an installer archive, all entries together: the update host serves no
// installer or updater above 512 MiB, which bounds the disk an extraction may take.
constexpr qint64 MaxExtractedBytes = 512 * 1024 * 1024;

} // namespace Helpers
