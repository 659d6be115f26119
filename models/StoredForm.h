#pragma once

#include <QDataStream>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <type_traits>

// The stored form of the records: field encodings and bounded list readers. Records never set
// the stream version; the code that opens events.dat or the settings backup sets StreamVersion
// on its stream and leaves the default big-endian byte order.
//
// The list readers never trust a stored count: they set aside at most what the remaining bytes
// can hold, read element by element and stop at the first read that leaves the stream status
// other than Ok. A failed list is empty and the stream keeps its status.
namespace Models::StoredForm {

constexpr int StreamVersion = QDataStream::Qt_5_9;

inline void write(QDataStream &out, int value)
{
    out << qint32(value);
}
inline void write(QDataStream &out, uint value)
{
    out << quint32(value);
}
inline void write(QDataStream &out, bool value)
{
    out << value;
}
inline void write(QDataStream &out, qulonglong value)
{
    out << qint64(value);
}
inline void write(QDataStream &out, const QString &value)
{
    out << value;
}
template <typename E, typename = std::enable_if_t<std::is_enum_v<E>>>
void write(QDataStream &out, E value)
{
    out << qint32(value);
}
template <typename T>
void write(QDataStream &out, const QList<T> &list)
{
    out << quint32(list.size());
    for (const T &value : list)
        write(out, value);
}

inline void read(QDataStream &in, int &value)
{
    qint32 raw = 0;
    in >> raw;
    value = raw;
}
inline void read(QDataStream &in, uint &value)
{
    quint32 raw = 0;
    in >> raw;
    value = raw;
}
inline void read(QDataStream &in, bool &value)
{
    in >> value;
}
inline void read(QDataStream &in, qulonglong &value)
{
    qint64 raw = 0;
    in >> raw;
    value = qulonglong(raw);
}
inline void read(QDataStream &in, QString &value)
{
    in >> value;
}
template <typename E, typename = std::enable_if_t<std::is_enum_v<E>>>
void read(QDataStream &in, E &value)
{
    qint32 raw = 0;
    in >> raw;
    value = E(raw);
}

// How many elements of at least minimumSize bytes can still follow in the stream.
int affordableCount(QDataStream &in, quint32 count, qint64 minimumSize);

// A 32-bit count, then the elements (32-bit values or texts).
template <typename T>
void read(QDataStream &in, QList<T> &list)
{
    list.clear();
    if (in.status() != QDataStream::Ok)
        return;
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return;
    QList<T> result;
    result.reserve(affordableCount(in, count, 4));
    for (quint32 i = 0; i < count; ++i) {
        T value{};
        read(in, value);
        if (in.status() != QDataStream::Ok)
            return;
        result.append(value);
    }
    list = result;
}

inline void read(QDataStream &in, QStringList &list)
{
    read<QString>(in, static_cast<QList<QString> &>(list));
}

} // namespace Models::StoredForm
