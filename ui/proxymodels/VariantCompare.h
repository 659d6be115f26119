#pragma once

#include <QVariant>

namespace ProxyModels {

// The order of two values, with an "unordered" outcome for values that have none.
enum class VariantOrder { Less, Equal, Greater, Unordered };

// Orders two values by their content, never through conversion to text:
// - numbers compare numerically whatever their types: every integer type, float and double,
//   bool, and registered enumerations by their value (so an enumeration compares with an int
//   constant);
// - values of the same type compare by value: QString case-sensitively, QByteArray, QChar,
//   QDate, QTime and QDateTime in time;
// - anything else (other types, different non-numeric types, invalid values, NaN) is unordered.
VariantOrder compareVariants(const QVariant &left, const QVariant &right);

// True only when left orders before right; unordered values are not less.
inline bool variantLess(const QVariant &left, const QVariant &right)
{
    return compareVariants(left, right) == VariantOrder::Less;
}

} // namespace ProxyModels
