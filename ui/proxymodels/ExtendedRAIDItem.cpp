/*
 * Holds the capacity split and the option flags of one RAID level as properties. Each setter goes
 * through one helper that stores the value and signals only on a real change, so writing an equal
 * value leaves bindings alone.
 */
#include "ExtendedRAIDItem.h"

namespace ProxyModels {

namespace {

// The caller passes the signal as a member function pointer, which is then called on the item. The
// field is written before that, so a handler that reads the property gets the new value.
template <typename T, typename Signal>
void assign(ExtendedRAIDItem *item, T &field, const T &value, Signal changed)
{
    if (field == value)
        return;
    field = value;
    emit(item->*changed)();
}

} // namespace

ExtendedRAIDItem::ExtendedRAIDItem(QObject *parent)
    : SimpleRAIDItem(parent)
{}

qulonglong ExtendedRAIDItem::availableSize() const
{
    return m_availableSize;
}

void ExtendedRAIDItem::setAvailableSize(qulonglong size)
{
    assign(this, m_availableSize, size, &ExtendedRAIDItem::availableSizeChanged);
}

qulonglong ExtendedRAIDItem::mirrorSize() const
{
    return m_mirrorSize;
}

void ExtendedRAIDItem::setMirrorSize(qulonglong size)
{
    assign(this, m_mirrorSize, size, &ExtendedRAIDItem::mirrorSizeChanged);
}

qulonglong ExtendedRAIDItem::paritySize() const
{
    return m_paritySize;
}

void ExtendedRAIDItem::setParitySize(qulonglong size)
{
    assign(this, m_paritySize, size, &ExtendedRAIDItem::paritySizeChanged);
}

bool ExtendedRAIDItem::spareEnabled() const
{
    return m_spareEnabled;
}

void ExtendedRAIDItem::setSpareEnabled(bool enabled)
{
    assign(this, m_spareEnabled, enabled, &ExtendedRAIDItem::spareEnabledChanged);
}

bool ExtendedRAIDItem::initializationEnabled() const
{
    return m_initializationEnabled;
}

void ExtendedRAIDItem::setInitializationEnabled(bool enabled)
{
    assign(this, m_initializationEnabled, enabled, &ExtendedRAIDItem::initializationEnabledChanged);
}

} // namespace ProxyModels
