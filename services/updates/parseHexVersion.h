#pragma once

#include <QString>
#include <QVersionNumber>

namespace Helpers {

// The version that a text of "."-separated hexadecimal parts names: "2.0.3.1057" gives 2, 0, 3,
// 4183. Empty parts are kept, so "1..2" has an empty part. The empty version (no segments) for an
// empty text, or when any part is empty, holds anything but the digits 0-9, A-F (either case), or
// does not fit an int. Compare results with QVersionNumber::compare.
QVersionNumber parseHexVersion(const QString &text);

} // namespace Helpers
