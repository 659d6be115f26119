/*
 * Answers a progress query with one record read from the shared firmware operation, whatever
 * adapter or key is asked for.
 */
#include "UpdateProcess.h"

#include "DocumentMiddle.h"
#include "FWOperation.h"

UpdateProcess::UpdateProcess()
    : Info("UpdateProcess")
{}

bool UpdateProcess::getSingle(uint8_t, const std::string &, std::string &result)
{
    // Taken once, so both fields describe the same moment; taking can also reset the percentage.
    const FWOperation::Progress progress = FWOperation::instance()->takeProgress();
    DocumentMiddle document;
    StructMiddle &record = document.addRecord(name());
    addNumber<uint16_t>(record, "LastRet", progress.lastRet);
    addNumber<uint16_t>(record, "Percentage", progress.percentage);
    result = document.toXml();
    return true;
}

void UpdateProcess::getArray(uint8_t, std::string &) {}

bool UpdateProcess::allowedDuringFlash() const
{
    return true;
}
