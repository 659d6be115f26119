#pragma once

#include <QString>

// Where the program's default settings file (INI, user scope) cannot be saved, for tests of
// choices that must hold without it. Both move the default file for settings objects made from
// now on; call them after the start-up routine that sets the settings location.
namespace UnsavableSettings {

// Below a regular file: the folder can never be made, whoever the user is (root included).
// Returns the settings folder.
QString belowARegularFile();

// On a tmpfs of this thread's own mount namespace, filled to the last block after `prepare`
// (run with the default file already there, so it can write values the file then holds).
// Needs root: false, with the reason, where it cannot be made.
bool onAFullTmpfs(QString *reason, void (*prepare)() = nullptr);

} // namespace UnsavableSettings
