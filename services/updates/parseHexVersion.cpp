/*
 * Turns dotted hexadecimal text into a version number: the text is split at the dots, each part is
 * read digit by digit, and the first bad part discards the whole result, so a caller never gets a
 * partly parsed version.
 */
#include "parseHexVersion.h"

#include <QStringList>
#include <QVector>

#include <limits>

namespace Helpers {

namespace {

// A part of digits 0-9 and A-F only (no sign, prefix or white space) that fits an int.
bool readHexPart(const QString &part, int *value)
{
    if (part.isEmpty())
        return false;
    qint64 result = 0;
    for (const QChar c : part) {
        int digit = -1;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digit = c.unicode() - '0';
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            digit = c.unicode() - 'A' + 10;
        else
            return false;
        // For "1057" result runs through 1, 16, 261 and 4183.
        result = result * 16 + digit;
        // Testing after each digit keeps result far from the qint64 limit, however long the part
        // is: "7FFFFFFF" passes, "80000000" stops here.
        if (result > std::numeric_limits<int>::max())
            return false;
    }
    *value = static_cast<int>(result);
    return true;
}

} // namespace

QVersionNumber parseHexVersion(const QString &text)
{
    if (text.isEmpty())
        return {};
    QVector<int> segments;
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    segments.reserve(parts.size());
    for (const QString &part : parts) {
        int value = 0;
        if (!readHexPart(part.toUpper(), &value))
            return {};
        segments.append(value);
    }
    return QVersionNumber(std::move(segments));
}

} // namespace Helpers
