// Fuzz entry over the stored form: a saved event history of event rows, and one adapter record
// as the settings backup holds it. Every read either yields a record or fails and leaves the
// record as it was.
#include "AdapterBridgeData.h"
#include "EventItem.h"
#include "StoredForm.h"

#include <QByteArray>
#include <QDataStream>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QByteArray storedForm(const Models::AbstractBridgeData &record)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(Models::StoredForm::StreamVersion);
    record.serialize(out);
    return bytes;
}

template <typename Record>
bool readOne(QDataStream &in)
{
    Record record;
    const QByteArray before = storedForm(record);
    if (record.deserialize(in))
        return in.status() == QDataStream::Ok;
    if (storedForm(record) != before)
        std::abort();
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes =
            QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    {
        QDataStream in(bytes);
        in.setVersion(Models::StoredForm::StreamVersion);
        while (!in.atEnd() && readOne<Models::EventItem>(in)) {
        }
    }
    {
        QDataStream in(bytes);
        in.setVersion(Models::StoredForm::StreamVersion);
        readOne<Models::AdapterBridgeData>(in);
    }
    return 0;
}
