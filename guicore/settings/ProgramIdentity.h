#pragma once

#include <QString>

// The program's identity as Qt keeps it: application name "Nolva RAID Manager", the application
// version, organisation domain "com.nolva" and organisation name "nolva". The settings location
// derives from it. Set by the program's first start-up routine, before anything reads settings.
void setProgramIdentity();

// The application version, a dotted four-part number fixed at build time.
QString programVersion();
