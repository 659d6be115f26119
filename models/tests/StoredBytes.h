/*
 * Builds expected bytes for tests by chaining: the writers append to one buffer and return the
 * object, and bytes() gives the result. The 32-bit values go through raw32, which sets their byte
 * order.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>

#include <initializer_list>
#include <vector>

// Writes the stored form's layout byte by byte (big-endian, texts as a 32-bit byte count and
// UTF-16 code units), independently of QDataStream, and remembers where each count starts.
class StoredBytes
{
public:
    enum class Mark { ListCount, TextLength };

    struct Position
    {
        Mark kind;
        int offset;
        quint32 value;
    };

    StoredBytes &i32(qint32 value) { return raw32(quint32(value)); }
    StoredBytes &i64(qint64 value)
    {
        // High half first: 4294967296 is written as 1, then 0.
        raw32(quint32(quint64(value) >> 32));
        return raw32(quint32(quint64(value)));
    }
    StoredBytes &byte(quint8 value)
    {
        m_bytes.append(char(value));
        return *this;
    }
    StoredBytes &text(const QString &value)
    {
        // Noted before the count is appended, so the offset is that of its first byte. "Data" has
        // the value 8, four units of two bytes.
        m_positions.push_back({Mark::TextLength, int(m_bytes.size()), quint32(value.size() * 2)});
        raw32(quint32(value.size() * 2));
        for (const QChar c : value) {
            m_bytes.append(char(c.unicode() >> 8));
            m_bytes.append(char(c.unicode() & 0xff));
        }
        return *this;
    }
    StoredBytes &list(std::initializer_list<qint32> values)
    {
        m_positions.push_back({Mark::ListCount, int(m_bytes.size()), quint32(values.size())});
        raw32(quint32(values.size()));
        for (const qint32 value : values)
            i32(value);
        return *this;
    }
    StoredBytes &header(const char *typeId, qint32 version = 1)
    {
        text(QString::fromLatin1(typeId));
        return i32(version);
    }

    // A reference into this object: copy it when the chain starts from a temporary.
    const QByteArray &bytes() const { return m_bytes; }
    const std::vector<Position> &positions() const { return m_positions; }

private:
    StoredBytes &raw32(quint32 value)
    {
        char buffer[4];
        qToBigEndian(value, buffer);
        m_bytes.append(buffer, 4);
        return *this;
    }

    QByteArray m_bytes;
    std::vector<Position> m_positions;
};
