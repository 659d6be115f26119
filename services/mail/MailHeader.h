#pragma once

#include <QByteArray>
#include <QString>

// One header line, "\r\n" included: "name: " + prefix + the value. A value the Latin-1 codec can
// encode, that holds no "=?" and no CR, LF or NUL, is folded at spaces once a line exceeds 78
// characters; any other value is written as RFC 2047 encoded words ("=?utf-8?b?" when more than
// 20 of its first 100 UTF-8 bytes need escaping, else "=?utf-8?q?"), so outside text can never
// start a header of its own.
QByteArray encodeMailHeader(const QString &name, const QString &value,
                            const QString &prefix = QString());

// The mailbox part of an address text in Latin-1: the text between the first "<" outside quoted
// strings and comments and the next ">", or the whole text when there is no such pair.
QByteArray mailboxAddress(const QString &text);

namespace Nolva::MailDetail {
// True when every character of text has a Latin-1 code.
bool isLatin1(const QString &text);
// Appends "=" and the byte as two upper-case hexadecimal digits.
void appendHexEscape(QByteArray &out, unsigned char byte);
} // namespace Nolva::MailDetail
