#pragma once

// The parity number of an EnumTypes::RAIDType value: 0 for RAID 0, 1, 10 and JBOD, 1 for
// RAID 5, 2 for RAID 6 and 50, 4 for RAID 60, and -1 (which makes a request invalid) for any
// other value.
int raidParityNumber(int raid);
