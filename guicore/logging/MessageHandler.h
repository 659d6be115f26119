#pragma once

#include <QtGlobal>

class QMessageLogContext;
class QString;

// The program's Qt message handler (install it with qInstallMessageHandler). Debug, info and
// warning go to the records of their level, critical and fatal to error; a fatal message adds an
// error record "Fatal error occured!" and aborts. The context is not used.
void qtMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
