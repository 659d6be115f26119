/*
 * Builds mail header lines and takes the mailbox out of an address text. The encoder has two
 * paths: a plain Latin-1 value is written as it is and folded at spaces, while other values go
 * through UTF-8 into base64 or hexadecimal escapes. Both paths keep the open line in one buffer
 * and the finished lines in another, so folding means moving the open line across and starting a
 * new one.
 */
#include "MailHeader.h"

#include <QList>

namespace {

bool needsEscape(unsigned char byte)
{
    // Space is not listed, so it does not count towards the choice of base64; the escaping loop
    // tests for it separately.
    return byte < 32 || byte > 126 || byte == '=' || byte == '?';
}

bool holdsLineBreakOrNul(const QString &value)
{
    for (const QChar ch : value) {
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n') || ch.unicode() == 0)
            return true;
    }
    return false;
}

} // namespace

namespace Nolva::MailDetail {

bool isLatin1(const QString &text)
{
    for (const QChar ch : text) {
        if (ch.unicode() > 0xff)
            return false;
    }
    return true;
}

// The high half comes first: 0xE9 gives 14 and 9, hence "=E9".
void appendHexEscape(QByteArray &out, unsigned char byte)
{
    static const char digits[] = "0123456789ABCDEF";
    out += '=';
    out += digits[byte >> 4];
    out += digits[byte & 0x0f];
}

} // namespace Nolva::MailDetail

QByteArray encodeMailHeader(const QString &name, const QString &value, const QString &prefix)
{
    QByteArray result;
    QByteArray line = name.toLatin1() + ": " + prefix.toLatin1();

    // A value holding "=?" is encoded as well, or a mail reader could take part of it for an
    // encoded word.
    if (!value.contains(QLatin1String("=?")) && Nolva::MailDetail::isLatin1(value) &&
        !holdsLineBreakOrNul(value)) {
        // A run of spaces splits into empty words, each of which puts its space back, so the
        // spacing survives.
        const QList<QByteArray> words = value.toLatin1().split(' ');
        for (int i = 0; i < words.size(); ++i) {
            if (line.size() > 78) {
                result += line + "\r\n";
                line.clear();
            }
            if (i > 0)
                line += ' ';
            line += words.at(i);
        }
        return result + line + "\r\n";
    }

    const QByteArray utf8 = value.toUtf8();
    int unusual = 0;
    for (int i = 0; i < utf8.size() && i < 100; ++i) {
        if (needsEscape(static_cast<unsigned char>(utf8.at(i))))
            ++unusual;
    }

    if (unusual > 20) {
        line += "=?utf-8?b?";
        const QByteArray encoded = utf8.toBase64();
        for (int i = 0; i < encoded.size(); i += 4) {
            // Cutting between groups of four characters leaves each encoded word decodable by
            // itself.
            if (line.size() > 72) {
                result += line + "?=\r\n";
                line = " =?utf-8?b?";
            }
            line += encoded.mid(i, 4);
        }
    } else {
        line += "=?utf-8?q?";
        for (const char c : utf8) {
            const auto byte = static_cast<unsigned char>(c);
            // A line of 73 can still take a three-character escape and the closing "?=", which
            // makes 78.
            if (line.size() > 73) {
                result += line + "?=\r\n";
                line = " =?utf-8?q?";
            }
            if (byte > 32 && !needsEscape(byte))
                line += c;
            else
                Nolva::MailDetail::appendHexEscape(line, byte);
        }
    }
    return result + line + "?=\r\n";
}

QByteArray mailboxAddress(const QString &text)
{
    bool quoted = false;
    int depth = 0;
    int start = -1;
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // Once a "<" is found only ">" matters; without one the loop runs out and the whole text
        // is returned.
        if (start >= 0) {
            if (ch == QLatin1Char('>'))
                return text.mid(start + 1, i - start - 1).toLatin1();
            continue;
        }
        if (ch == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (ch == QLatin1Char('(')) {
            ++depth;
        } else if (ch == QLatin1Char(')')) {
            // A stray ")" must not push the depth below zero, or a later "<" would be missed.
            if (depth > 0)
                --depth;
        } else if (ch == QLatin1Char('<') && depth == 0) {
            start = i;
        }
    }
    return text.toLatin1();
}
