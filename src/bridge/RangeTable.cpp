/*
 * Maps names such as VDCache or Error to fixed XML texts that list the possible values with a
 * label for each. The texts sit in one constant table; buildRangeTable enters its rows into a
 * registry supplied by the caller, and findRange looks a name up in that registry. The registry
 * must be filled first, since findRange does not consult the table itself and answers any name
 * with the fallback text while the registry is empty. Nothing here changes at run time apart from
 * the caller's registry, and the texts live as long as the program or library that holds them.
 */
#include "RangeTable.h"

namespace {

// Written byte for byte as hosts read them: the default item opens with
// "<Item default= 'true'>", an ampersand is "&amp;", and the texts (the doubled blank and the
// cut word in item 54 of "Error" included) are kept exactly.
const RangeTable::Entry ranges[RangeTable::Count] = {
        {"VDCache", "<VDCache>"
                    "<Item default= 'true'><Enum>0</Enum><String>Performance</String></Item>"
                    "<Item><Enum>1</Enum><String>Protection</String></Item>"
                    "</VDCache>"},
        {"PDCache", "<PDCache>"
                    "<Item default= 'true'><Enum>1</Enum><String>Enable</String></Item>"
                    "<Item><Enum>0</Enum><String>Disable</String></Item>"
                    "</PDCache>"},
        {"InitType", "<InitType>"
                     "<Item default= 'true'><Enum>0</Enum><String>Quick</String></Item>"
                     "<Item><Enum>1</Enum><String>ForeGround</String></Item>"
                     "<Item><Enum>2</Enum><String>BackGround</String></Item>"
                     "<Item><Enum>3</Enum><String>None</String></Item>"
                     "</InitType>"},
        {"CheckType", "<CheckType>"
                      "<Item><Enum>0</Enum><String>Check Only</String></Item>"
                      "<Item><Enum>1</Enum><String>Check &amp; Fix</String></Item>"
                      "</CheckType>"},
        {"VDBGAType", "<VDBGAType>"
                      "<Item><Enum>0</Enum><String>None</String></Item>"
                      "<Item><Enum>1</Enum><String>Rebuild</String></Item>"
                      "<Item><Enum>2</Enum><String>Check &amp; Fix</String></Item>"
                      "<Item><Enum>4</Enum><String>Check Only</String></Item>"
                      "<Item><Enum>8</Enum><String>Init Quick</String></Item>"
                      "<Item><Enum>16</Enum><String>Init BackGround</String></Item>"
                      "<Item><Enum>32</Enum><String>Migrate</String></Item>"
                      "<Item><Enum>512</Enum><String>Media Patrol</String></Item>"
                      "</VDBGAType>"},
        {"PDBGAType", "<PDBGAType>"
                      "<Item><Enum>0</Enum><String>None</String></Item>"
                      "<Item><Enum>1</Enum><String>Media Patrol</String></Item>"
                      "</PDBGAType>"},
        {"BGAStatus", "<BGAStatus>"
                      "<Item><Enum>0</Enum><String>None</String></Item>"
                      "<Item><Enum>1</Enum><String>Running</String></Item>"
                      "<Item><Enum>2</Enum><String>Aborted</String></Item>"
                      "<Item><Enum>3</Enum><String>Paused</String></Item>"
                      "<Item><Enum>4</Enum><String>Auto Paused</String></Item>"
                      "</BGAStatus>"},
        {"BGAControl", "<BGAControl>"
                       "<Item><Enum>1</Enum><String>Restart</String></Item>"
                       "<Item><Enum>2</Enum><String>Pause</String></Item>"
                       "<Item><Enum>3</Enum><String>Resume</String></Item>"
                       "<Item><Enum>4</Enum><String>Abort</String></Item>"
                       "</BGAControl>"},
        {"VDStatus", "<VDStatus>"
                     "<Item><Enum>0</Enum><String>Functional but not initialized</String></Item>"
                     "<Item><Enum>1</Enum><String>Degrade</String></Item>"
                     "<Item><Enum>4</Enum><String>Offline</String></Item>"
                     "<Item><Enum>5</Enum><String>Partially Optimal</String></Item>"
                     "<Item><Enum>6</Enum><String>Foreign</String></Item>"
                     "<Item><Enum>7</Enum><String>Importable foreign</String></Item>"
                     "<Item><Enum>8</Enum><String>Not importable foreign</String></Item>"
                     "<Item><Enum>11</Enum><String>Conflicted</String></Item>"
                     "<Item><Enum>12</Enum><String>Plugin conflicted</String></Item>"
                     "<Item><Enum>15</Enum><String>Functional and initialized</String></Item>"
                     "</VDStatus>"},
        {"PDStatus",
         "<PDStatus>"
         "<Item><Enum>1</Enum><String>Free</String></Item>"
         "<Item><Enum>2</Enum><String>Assigned</String></Item>"
         "<Item><Enum>5</Enum><String>Global Spare (Free)</String></Item>"
         "<Item><Enum>6</Enum><String>Global Spare (Assigned)</String></Item>"
         "<Item><Enum>9</Enum><String>Offline (Free)</String></Item>"
         "<Item><Enum>10</Enum><String>Offline (Assigned)</String></Item>"
         "<Item><Enum>16</Enum><String>Smart Checking</String></Item>"
         "<Item><Enum>32</Enum><String>Media Patrol</String></Item>"
         "<Item><Enum>34</Enum><String>Media Patrol (Assigned)</String></Item>"
         "<Item><Enum>37</Enum><String>Media Patrol (Spared)</String></Item>"
         "<Item><Enum>96</Enum><String>Media Patrol (Dedicated Spare)</String></Item>"
         "<Item><Enum>65</Enum><String>Dedicated Spare (Free)</String></Item>"
         "<Item><Enum>66</Enum><String>Dedicated Spare (Assigned)</String></Item>"
         "<Item><Enum>96</Enum><String>Media Patrol (Dedicated Spare)</String></Item>"
         "<Item><Enum>97</Enum><String>Media Patrol (Dedicated Spare,Free)</String></Item>"
         "<Item><Enum>98</Enum><String>Media Patrol (Dedicated Spare,Assigned)</String></Item>"
         "</PDStatus>"},
        {"FileType", "<FileType>"
                     "<Item><Enum>3</Enum><String>Firmware</String></Item>"
                     "</FileType>"},
        {"EvtClass", "<EvtClass>"
                     "<Item><Enum>0</Enum><String>Adapter</String></Item>"
                     "<Item><Enum>1</Enum><String>VD</String></Item>"
                     "<Item><Enum>2</Enum><String>HD</String></Item>"
                     "<Item><Enum>10</Enum><String>Flash</String></Item>"
                     "<Item><Enum>12</Enum><String>Misc</String></Item>"
                     "<Item><Enum>13</Enum><String>Disk Array</String></Item>"
                     "<Item><Enum>15</Enum><String>OEM</String></Item>"
                     "</EvtClass>"},
        {"EvtSeverity", "<EvtSeverity>"
                        "<Item><Enum>2</Enum><String>Info</String></Item>"
                        "<Item><Enum>3</Enum><String>Warning</String></Item>"
                        "<Item><Enum>6</Enum><String>Critical</String></Item>"
                        "</EvtSeverity>"},
        {"ScheduleType", "<ScheduleType>"
                         "<Item><Enum>0</Enum><String>Run Once</String></Item>"
                         "<Item><Enum>1</Enum><String>Daily</String></Item>"
                         "<Item><Enum>2</Enum><String>Weekly</String></Item>"
                         "<Item><Enum>3</Enum><String>Monthly</String></Item>"
                         "</ScheduleType>"},
        {"Error",
         "<Error>"
         "<Item><Enum>0</Enum><String>No error</String></Item>"
         "<Item><Enum>1</Enum><String>Failed</String></Item>"
         "<Item><Enum>4</Enum><String>Resource not available</String></Item>"
         "<Item><Enum>5</Enum><String>Data out of range</String></Item>"
         "<Item><Enum>6</Enum><String>Invalid request</String></Item>"
         "<Item><Enum>7</Enum><String>Invalid request parameter</String></Item>"
         "<Item><Enum>8</Enum><String>Invalid virtual disk id</String></Item>"
         "<Item><Enum>9</Enum><String>Invalid physical disk id</String></Item>"
         "<Item><Enum>10</Enum><String>Invalid expander id</String></Item>"
         "<Item><Enum>11</Enum><String>Invalid port multiplexer id</String></Item>"
         "<Item><Enum>12</Enum><String>Invalid block disk id</String></Item>"
         "<Item><Enum>13</Enum><String>Invalid adapter id</String></Item>"
         "<Item><Enum>14</Enum><String>Invalid RAID mode</String></Item>"
         "<Item><Enum>19</Enum><String>Not supported</String></Item>"
         "<Item><Enum>51</Enum>"
         "<String>Target physical disk is part of the virtual disk and is "
         "functional</String></Item>"
         "<Item><Enum>31</Enum>"
         "<String>Failed to pass command because target is busy</String></Item>"
         "<Item><Enum>52</Enum><String>Target size should no less than source</String></Item>"
         "<Item><Enum>53</Enum><String>Specified physical disk is not a spare drive</String></Item>"
         "<Item><Enum>54</Enum><String>Specified physical disk  is a spare driv</String></Item>"
         "<Item><Enum>55</Enum><String>Specified physical disk doesn't exist</String></Item>"
         "<Item><Enum>56</Enum><String>HD is assigned already</String></Item>"
         "<Item><Enum>57</Enum>"
         "<String>Number of physical disks doesn't fit the specified RAID level</String></Item>"
         "<Item><Enum>58</Enum><String>Virtual disk is not ready to receive command</String></Item>"
         "<Item><Enum>59</Enum><String>Specified virtual disk doesn't exist</String></Item>"
         "<Item><Enum>60</Enum><String>Specified virtual disk is functional</String></Item>"
         "<Item><Enum>61</Enum><String>Virtual disk is currently having BGA</String></Item>"
         "<Item><Enum>62</Enum><String>Virtual disk has not BGA</String></Item>"
         "<Item><Enum>63</Enum><String>BGA is running</String></Item>"
         "<Item><Enum>64</Enum><String>Internal error, no virtual disk id available</String></Item>"
         "<Item><Enum>65</Enum><String>Can not create virtual disk with ATAPI drive</String></Item>"
         "<Item><Enum>66</Enum><String>Invalid RAID6 parity disk count</String></Item>"
         "<Item><Enum>67</Enum><String>Invalid block size</String></Item>"
         "<Item><Enum>68</Enum><String>Migration is not necessary</String></Item>"
         "<Item><Enum>69</Enum><String>Stripe block size mismatch</String></Item>"
         "<Item><Enum>70</Enum><String>Migration is not supported</String></Item>"
         "<Item><Enum>71</Enum><String>Virtual disk is not fully initialized</String></Item>"
         "<Item><Enum>72</Enum><String>Virtual disk name is invalid</String></Item>"
         "<Item><Enum>73</Enum><String>Physical disks are not of the same type</String></Item>"
         "<Item><Enum>74</Enum>"
         "<String>Physical disks are not of the same block size</String></Item>"
         "<Item><Enum>81</Enum>"
         "<String>Another array is currently doing migration. Only one migration is allowed at any "
         "time</String></Item>"
         "<Item><Enum>82</Enum><String>Array is currently having BGA</String></Item>"
         "<Item><Enum>88</Enum><String>Media Patrol is running</String></Item>"
         "<Item><Enum>151</Enum><String>Adapter id and device id doesn't match</String></Item>"
         "<Item><Enum>152</Enum><String>Invalid physical disk count</String></Item>"
         "<Item><Enum>153</Enum><String>Invalid BGA action</String></Item>"
         "<Item><Enum>154</Enum>"
         "<String>Specified physical disks are on different adapter</String></Item>"
         "<Item><Enum>155</Enum><String>Invalid flash type</String></Item>"
         "<Item><Enum>156</Enum><String>Invalid flash action</String></Item>"
         "<Item><Enum>158</Enum><String>Virtual disk has running OS in it</String></Item>"
         "<Item><Enum>159</Enum><String>Disk has running OS in it</String></Item>"
         "<Item><Enum>181</Enum><String>Device is busy</String></Item>"
         "<Item><Enum>185</Enum><String>Invalid flash descriptor data</String></Item>"
         "<Item><Enum>188</Enum><String>Raid allows one media patrol only</String></Item>"
         "<Item><Enum>189</Enum><String>target spare disk is using</String></Item>"
         "</Error>"},
        {"DeviceType", "<DeviceType>"
                       "<Item><Enum>0x00</Enum><String>DIRECT_ACCESS_BLOCK</String></Item>"
                       "<Item><Enum>0x01</Enum><String>SEQ_ACCESS</String></Item>"
                       "<Item><Enum>0x02</Enum><String>PRINTER</String></Item>"
                       "<Item><Enum>0x03</Enum><String>PROCESSOR</String></Item>"
                       "<Item><Enum>0x04</Enum><String>WRITE_ONCE</String></Item>"
                       "<Item><Enum>0x05</Enum><String>CD_DVD</String></Item>"
                       "<Item><Enum>0x07</Enum><String>OPTICAL_MEMORY</String></Item>"
                       "<Item><Enum>0x08</Enum><String>MEDIA_CHANGER</String></Item>"
                       "<Item><Enum>0x0C</Enum><String>STORAGE_ARRAY_CTRL</String></Item>"
                       "</DeviceType>"},
        {"PDFeature", "<PDFeature>"
                      "<Item><Enum>1</Enum><String>NCQ</String></Item>"
                      "<Item><Enum>2</Enum><String>TCQ</String></Item>"
                      "<Item><Enum>4</Enum><String>1.5G</String></Item>"
                      "<Item><Enum>8</Enum><String>3G</String></Item>"
                      "<Item><Enum>16</Enum><String>Write Cache</String></Item>"
                      "<Item><Enum>32</Enum><String>48Bits</String></Item>"
                      "<Item><Enum>64</Enum><String>SMART</String></Item>"
                      "<Item><Enum>128</Enum><String>6G</String></Item>"
                      "<Item><Enum>1024</Enum><String>12G</String></Item>"
                      "</PDFeature>"},
        {"RAID", "<RAID>"
                 "<Item><Enum>0</Enum><String>RAID 0</String></Item>"
                 "<Item><Enum>1</Enum><String>RAID 1</String></Item>"
                 "<Item><Enum>16</Enum><String>RAID 10</String></Item>"
                 "<Item><Enum>17</Enum><String>RAID 1E</String></Item>"
                 "<Item><Enum>5</Enum><String>RAID 5</String></Item>"
                 "<Item><Enum>6</Enum><String>RAID 6</String></Item>"
                 "<Item><Enum>80</Enum><String>RAID 50</String></Item>"
                 "<Item><Enum>96</Enum><String>RAID 60</String></Item>"
                 "</RAID>"},
        {"StripeSize", "<StripeSize>"
                       "<Item><Enum>16</Enum><String>16 K</String></Item>"
                       "<Item><Enum>32</Enum><String>32 K</String></Item>"
                       "<Item default= 'true'><Enum>64</Enum><String>64 K</String></Item>"
                       "<Item><Enum>128</Enum><String>128 K</String></Item>"
                       "<Item><Enum>256</Enum><String>256 K</String></Item>"
                       "<Item><Enum>512</Enum><String>512 K</String></Item>"
                       "<Item><Enum>1024</Enum><String>1024 K</String></Item>"
                       "</StripeSize>"},
        {"OEMType", "<OEMType>"
                    "<Item><Enum>2</Enum><String>RAID Status</String></Item>"
                    "<Item><Enum>3</Enum><String>Drive Status</String></Item>"
                    "<Item><Enum>6</Enum><String>Fan Status</String></Item>"
                    "<Item><Enum>8</Enum><String>User Request</String></Item>"
                    "<Item><Enum>9</Enum><String>NXP Version</String></Item>"
                    "<Item><Enum>12</Enum><String>Buzzer Status</String></Item>"
                    "<Item><Enum>13</Enum><String>Buzzer Ringing</String></Item>"
                    "</OEMType>"},
        {"OEMValue", "<OEMValue>"
                     "<Item><Enum>0</Enum><String>User Req Low Power</String></Item>"
                     "<Item><Enum>1</Enum><String>User Req Buzz Off</String></Item>"
                     "<Item><Enum>2</Enum><String>User Req Identify</String></Item>"
                     "<Item><Enum>10</Enum><String>User Req Alarm</String></Item>"
                     "</OEMValue>"},
        {"AdapterLinkType", "<AdapterLinkType>"
                            "<Item><Enum>0</Enum><String>TB</String></Item>"
                            "<Item><Enum>1</Enum><String>USB</String></Item>"
                            "</AdapterLinkType>"},
        {"ScheduleStatus", "<ScheduleStatus>"
                           "<Item><Enum>0</Enum><String>notstart</String></Item>"
                           "<Item><Enum>2</Enum><String>run</String></Item>"
                           "</ScheduleStatus>"},
        {"RoundingScheme", "<RoundingScheme>"
                           "<Item><Enum>0</Enum><String>none</String></Item>"
                           "<Item><Enum>1</Enum><String>1G</String></Item>"
                           "<Item><Enum>2</Enum><String>10G</String></Item>"
                           "</RoundingScheme>"},
};

// The fallback is a well-formed empty element, so a caller that passes the answer on as XML needs
// no special case for an unknown name. It is a single named array rather than a literal repeated
// at each use, which gives findRange and notFound the same address to return. A caller can
// therefore recognise a miss by comparing the pointer from findRange with notFound(), without
// comparing characters.
const char notFoundText[] = "<NotFound/>";

} // namespace

// Gives direct access to the rows in the order they are written, without a registry. Each text is
// a single element named like its row, holding items that pair an Enum number with a String label.
// The numbers follow no common order: RAID lists 16 and 17 before 5, and Error lists 51 before 31,
// so a reader should search the items rather than index them. DeviceType alone writes its numbers
// in hexadecimal, where 0x0C means 12.
const RangeTable::Entry *RangeTable::entries()
{
    // The array decays to a pointer to its first row, so the length is lost and a caller must
    // bound its loop with RangeTable::Count; the table has no end marker. Count also sizes the
    // array: a row beyond it does not compile, while a count larger than the number of rows leaves
    // value-initialised rows at the end. Adding or removing a row therefore means changing Count
    // in the same step. The 24 rows written above take the indices 0 to 23.
    return ranges;
}

// Lets other code obtain the fallback text, which has internal linkage and cannot be named outside
// this source. Neither a registry nor a lookup is involved, so it can be called before
// buildRangeTable.
const char *RangeTable::notFound()
{
    // Points to static read-only storage, so the caller neither frees nor modifies it, and
    // repeated calls give the same pointer.
    return notFoundText;
}

// Fills the caller's registry with all rows, so that findRange can resolve them. Entries already
// in the registry are not removed first. The rows tie in with numbers that other code handles:
// check_migration_para can return 57, which Error labels as a number of disks that does not fit
// the RAID level, and a VDCache of 1 written by PackageVDInfo is labelled Protection. A new code
// in such a place stays without a label until its row here gains an item.
void RangeTable::buildRangeTable(Registry &registry)
{
    // The range-based loop takes its bound from the array, so a new row is registered without a
    // change here. Only the pointer to a text is stored, not a copy of its characters. On a
    // standard map with unique keys, emplace keeps the existing entry when the name is already
    // present: of two rows with the same name the first would win, and filling the same registry a
    // second time would change nothing.
    for (const Entry &entry : ranges)
        registry.emplace(entry.name, entry.text);
}

// Returns the text for `name`, or the fallback when there is none, so a registry filled by
// buildRangeTable does not lead to a null result. The result is a list of possible values, not the
// label of one value: turning a StripeSize of 64 into 64 K means finding the item with Enum 64 in
// the returned text. For PDFeature, whose numbers are single bits, a value of 68 matches no item
// as a whole; it splits into 64, SMART, and 4, 1.5G.
const char *RangeTable::findRange(const Registry &registry, const char *name)
{
    // A null name is answered like an unknown one. The test has to come before find, which needs a
    // usable key and could otherwise read through the null pointer. The registry is not touched on
    // this path.
    if (!name)
        return notFoundText;
    // A find on a const registry cannot insert, so asking for an unknown name leaves the registry
    // as it was, unlike operator[] on a standard map. The name has to be the row's own, which can
    // differ from the field in an answer: PdInfo writes its feature bits as Feature, while the row
    // is called PDFeature.
    const auto it = registry.find(name);
    // The end iterator must not be dereferenced, hence the comparison before it->second is read.
    // Asking for RAID after buildRangeTable takes the second branch and returns the RAID text.
    // That text has an item for 17, which valid_raid_mode rejects, and none for 15 or 102, which
    // it accepts. It therefore labels levels that may be reported and does not define which ones
    // an array can be created with; a change to one does not carry over to the other.
    return it == registry.end() ? notFoundText : it->second;
}
