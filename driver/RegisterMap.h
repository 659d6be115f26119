#pragma once

#include "storport.h"

namespace Ptstor {

// Register offsets from the register base, and the bits and constants of one register map.
// Roles a map lacks hold offset 0.
struct RegisterMap
{
    ULONG interruptCause;
    ULONG interruptEnable;
    ULONG resetOutEnable;
    ULONG controlStatus;
    ULONG resetMask;
    ULONG softReset;
    ULONG resetRequest;
    ULONG resetEnable;
    ULONG hostDoorbell;
    ULONG firmwareDoorbell;
    ULONG firmwareDoorbellMask;
    ULONG hostMessage0;
    ULONG hostMessage1;
    ULONG firmwareMessage0;
    ULONG firmwareMessage1;
    ULONG inboundShadowBaseLow;
    ULONG inboundShadowBaseHigh;
    ULONG inboundWritePointer;
    ULONG inboundReadPointer;
    ULONG sourceMode;
    ULONG outboundShadowBaseLow;
    ULONG outboundShadowBaseHigh;
    ULONG outboundCopyPointer;
    ULONG outboundReadPointer;
    ULONG outboundCause;
    ULONG messageUnitBit;
    ULONG doorbellBit;
    ULONG toggleBit;
    ULONG slotMask;
    ULONG outboundReadyBit;
    ULONG outboundErrorBits;
};

extern const RegisterMap kOlderMap;
extern const RegisterMap kNewerMap;

} // namespace Ptstor
