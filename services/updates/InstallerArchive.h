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
// path or a ".." component (with "\" read as "/") is refused before anything is removed or
// written; an entry that cannot be written ends the extraction with an empty result.
QString findInstallerExecutable(const QString &path, const QString &folder);

} // namespace Helpers
