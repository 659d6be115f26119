/*
 * Compares two QVariant values by what they store and reports an explicit unordered result where
 * no order exists. compareVariants first tries to read both sides into a Number, which keeps
 * signed, unsigned and floating values apart, and hands them to compareNumbers. Only if a side is
 * not numeric does it require identical types and compare within that type.
 */
#include "VariantCompare.h"

#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QTime>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace ProxyModels {

namespace {

// A numeric value read without loss: an integer with its sign, or a floating-point number.
struct Number
{
    // Tells which one of s, u and f holds the value; the other two stay 0.
    enum Kind { Signed, Unsigned, Floating } kind = Signed;
    qint64 s = 0;
    quint64 u = 0;
    double f = 0;
};

template <typename T>
T read(const QVariant &value)
{
    // T must be exactly the stored type, since sizeof(T) bytes are copied with no conversion.
    T result;
    std::memcpy(&result, value.constData(), sizeof(T));
    return result;
}

bool isEnumeration(int type)
{
    // Registered types get ids from QMetaType::User up, so built-in types are ruled out before any
    // flags are looked up.
    return type >= QMetaType::User && (QMetaType::typeFlags(type) & QMetaType::IsEnumeration);
}

bool toNumber(const QVariant &value, Number &out)
{
    const int type = value.userType();
    switch (type) {
    case QMetaType::Bool:
        // true counts as 1 and therefore equals an integer 1.
        out = {Number::Signed, read<bool>(value) ? 1 : 0};
        return true;
    case QMetaType::Char:
        out = {Number::Signed, read<char>(value)};
        return true;
    case QMetaType::SChar:
        out = {Number::Signed, read<signed char>(value)};
        return true;
    case QMetaType::UChar:
        // The 0 fills s, so the value lands in u; the floating cases below skip s and u in the
        // same way.
        out = {Number::Unsigned, 0, read<unsigned char>(value)};
        return true;
    case QMetaType::Short:
        out = {Number::Signed, read<short>(value)};
        return true;
    case QMetaType::UShort:
        out = {Number::Unsigned, 0, read<unsigned short>(value)};
        return true;
    case QMetaType::Int:
        out = {Number::Signed, read<int>(value)};
        return true;
    case QMetaType::UInt:
        out = {Number::Unsigned, 0, read<unsigned int>(value)};
        return true;
    case QMetaType::Long:
        out = {Number::Signed, read<long>(value)};
        return true;
    case QMetaType::ULong:
        out = {Number::Unsigned, 0, read<unsigned long>(value)};
        return true;
    case QMetaType::LongLong:
        out = {Number::Signed, read<qlonglong>(value)};
        return true;
    case QMetaType::ULongLong:
        out = {Number::Unsigned, 0, read<qulonglong>(value)};
        return true;
    case QMetaType::Float:
        out = {Number::Floating, 0, 0, double(read<float>(value))};
        return true;
    case QMetaType::Double:
        out = {Number::Floating, 0, 0, read<double>(value)};
        return true;
    default:
        break;
    }
    if (!isEnumeration(type))
        return false;
    // An enumeration's value as stored, read by its size (enumerations are signed here, as Qt
    // reads them).
    switch (QMetaType::sizeOf(type)) {
    case 1:
        out = {Number::Signed, read<qint8>(value)};
        return true;
    case 2:
        out = {Number::Signed, read<qint16>(value)};
        return true;
    case 4:
        out = {Number::Signed, read<qint32>(value)};
        return true;
    case 8:
        out = {Number::Signed, read<qint64>(value)};
        return true;
    default:
        return false;
    }
}

template <typename T>
VariantOrder order(const T &left, const T &right)
{
    // Needs only operator<, and reports Equal when neither side is less, which is why NaN has to
    // be sorted out before calling it.
    if (left < right)
        return VariantOrder::Less;
    if (right < left)
        return VariantOrder::Greater;
    return VariantOrder::Equal;
}

double asDouble(const Number &n)
{
    switch (n.kind) {
    case Number::Signed:
        return double(n.s);
    case Number::Unsigned:
        return double(n.u);
    case Number::Floating:
        break;
    }
    return n.f;
}

VariantOrder compareNumbers(const Number &left, const Number &right)
{
    if (left.kind == Number::Floating || right.kind == Number::Floating) {
        const double l = asDouble(left);
        const double r = asDouble(right);
        if (std::isnan(l) || std::isnan(r))
            return VariantOrder::Unordered;
        return order(l, r);
    }
    // Like kinds compare directly. Across kinds the sign is settled first, because casting -1 to
    // quint64 gives 18446744073709551615, which would rank it above smaller unsigned values. A
    // non-negative signed value fits into quint64, so 5 against 7u compares as 5 < 7.
    if (left.kind == right.kind)
        return left.kind == Number::Signed ? order(left.s, right.s) : order(left.u, right.u);
    // One signed, one unsigned: a negative value is below every unsigned one.
    if (left.kind == Number::Signed)
        return left.s < 0 ? VariantOrder::Less : order(quint64(left.s), right.u);
    return right.s < 0 ? VariantOrder::Greater : order(left.u, quint64(right.s));
}

} // namespace

VariantOrder compareVariants(const QVariant &left, const QVariant &right)
{
    Number l;
    Number r;
    if (toNumber(left, l) && toNumber(right, r))
        return compareNumbers(l, r);
    const int type = left.userType();
    // A number against a non-number also ends here, as their types differ: int 5 and QString "5"
    // are unordered.
    if (type != right.userType() || !left.isValid())
        return VariantOrder::Unordered;
    switch (type) {
    case QMetaType::QString: {
        const int result = QString::compare(left.toString(), right.toString(), Qt::CaseSensitive);
        // QString::compare gives a negative, zero or positive int, so its relation to 0 is the
        // order: "B" is Less than "a", 66 being below 97.
        return order(result, 0);
    }
    case QMetaType::QByteArray:
        return order(left.toByteArray(), right.toByteArray());
    case QMetaType::QChar:
        return order(left.toChar().unicode(), right.toChar().unicode());
    case QMetaType::QDate:
        return order(left.toDate(), right.toDate());
    case QMetaType::QTime:
        return order(left.toTime(), right.toTime());
    case QMetaType::QDateTime:
        return order(left.toDateTime(), right.toDateTime());
    default:
        return VariantOrder::Unordered;
    }
}

} // namespace ProxyModels
