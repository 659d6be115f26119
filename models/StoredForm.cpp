/*
 * Caps a stored element count by the bytes left in the stream: with 12 bytes left and a minimum of
 * 4, a count of 1000 becomes 3.
 */
#include "StoredForm.h"

#include <limits>

namespace Models::StoredForm {

int affordableCount(QDataStream &in, quint32 count, qint64 minimumSize)
{
    // Without a device nothing can follow, so the result is 0.
    const QIODevice *device = in.device();
    const qint64 remaining = device ? std::max<qint64>(device->bytesAvailable(), 0) : 0;
    return int(std::min<qint64>(
            {qint64(count), remaining / minimumSize, qint64(std::numeric_limits<int>::max())}));
}

} // namespace Models::StoredForm
