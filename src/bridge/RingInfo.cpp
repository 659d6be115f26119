/*
 * Reads the buzzer state through APIBuzzBing and writes it as XML, either as one record or as a
 * list. getSingle builds a whole document before converting it, whereas getArray prints each
 * adapter's record as soon as it is read.
 */
#include "RingInfo.h"

#include "APIBuzzBing.h"
#include "DocumentMiddle.h"
#include "XmlStreamPrinter.h"

RingInfo::RingInfo()
    : Info("Buzzer")
{}

bool RingInfo::getSingle(uint8_t adapterId, const std::string &, std::string &result)
{
    APIBuzzBing buzzer;
    buzzer.requestOne(adapterId);
    bool found = false;
    const OemDataRecord *reply = buzzer.find(adapterId, found);

    DocumentMiddle document;
    StructMiddle &record = document.addRecord(name());
    addNumber<uint8_t>(record, "RingStatus", ZrApi::get8(reply->data(), ZrApi::OemData::RingState));
    result = document.toXml();
    // The document is filled in either case; a failed read shows in this return value.
    return found;
}

void RingInfo::getArray(uint8_t adapterId, std::string &result)
{
    XmlStreamPrinter printer(result);
    printer.openElement(listName());
    APIBuzzBing buzzer;
    for (buzzer.requestAll(adapterId); !buzzer.isEnd(); buzzer.moveToNext()) {
        const uint8_t id = static_cast<uint8_t>(buzzer.currentKey());
        bool found = false;
        const OemDataRecord *reply = buzzer.find(id, found);
        // found is not consulted here, so an adapter whose read failed still gets its entry in the
        // list.
        FlatRecord &record = listRecord();
        addNumber<uint8_t>(record, "AdapterID", id);
        addNumber<uint8_t>(record, "RingStatus",
                           ZrApi::get8(reply->data(), ZrApi::OemData::RingState));
        record.writeTo(printer);
    }
    printer.closeElement(listName());
}
