#pragma once

#include <QString>

#include <string>

// A copy of the file ".brennoxsecure.config" that a volume may carry in its root folder, kept
// in the user's private folder while the volume is re-created and then put back. Any thread.

// The path of the copy in the private folder; empty when no private folder is usable.
QString secureConfigBackupPath();

// Copies <folder>/.brennoxsecure.config over the previous copy. An absent source answers false
// and keeps the previous copy.
bool backupSecureConfigFile(const std::wstring &folder);

// Deletes the copy when there is one.
void removeSecureConfigBackup();

// Copies the copy to <folder>/.brennoxsecure.config, never over an existing file, and makes
// the restored file read-only for everyone. The copy stays.
bool restoreSecureConfigFile(const std::wstring &folder);
