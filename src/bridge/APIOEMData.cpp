/*
 * Builds the request in the record itself, after the reset that would otherwise erase it.
 */
#include "APIOEMData.h"

uint8_t APIOEMData::readOemData(uint8_t adapterId, uint8_t type)
{
    reset();
    ZrApi::Oem::putHeader(m_record.bytes);
    ZrApi::put8(m_record.bytes, ZrApi::OemData::Type, type);
    return ZR_Adapter_Get_OEM_Data(adapterId, m_record.bytes);
}
