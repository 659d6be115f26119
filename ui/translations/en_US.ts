<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>HamburgerButton</name>
    <message>
        <source>No Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan for new devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute on/off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Models::EventItem</name>
    <message>
        <source>just now</source>
        <comment>Elapsed event time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds ago</source>
        <comment>Elapsed event time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes ago</source>
        <comment>Elapsed event time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours ago</source>
        <comment>Elapsed event time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days ago</source>
        <comment>Elapsed event time</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Models::PDItem</name>
    <message>
        <source>No features found</source>
        <comment>Physical disk features not found</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Models::PackageVDItem</name>
    <message>
        <source>RAID broken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK (Not initialized)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>No protection (%n disk(s))</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Models::RangeModel</name>
    <message>
        <source>Thunderbolt connection</source>
        <comment>Quintor Bridge API: Adapter link type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB connection</source>
        <comment>Quintor Bridge API: Adapter link type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aborted</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto paused</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check only</source>
        <comment>Quintor Bridge API: Check type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check and fix</source>
        <comment>Quintor Bridge API: Check type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct access block</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequential access</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processor</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write once</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD/DVD</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optical memory</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media changer</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage array controller</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No error.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource not available.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data out of range.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid request.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid request parameter.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid array ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid disk ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid expander ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid port multiplexer ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid block disk ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid device ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid RAID mode.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not supported.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to pass the command because the target is busy.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is part of the array and functional.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target size cannot be less than the source.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is not a spare drive.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is a spare drive.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The requested disk does not exist.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk has already been assigned.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of disks does not meet the requirements for the specified RAID level.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array is not ready to receive requests.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array does not exist.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array is ready.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array is currently having BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array has not had a BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal error. Array ID unavailable.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create an array with an ATAPI hard drive.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid RAID 6 parity disk count.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid block size.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An upgrade is not required.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stripe block size mismatch.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An upgrade is not supported.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array is not fully initialized.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid array name.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disks are not the same type.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disks are not the same block size.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another array is upgrading. You can upgrade one array at a time.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array is performing a BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to perform more than one disk check at a time.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device and product IDs do not match.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid disk count.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected disks are part of another device.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid flash type.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid flash action.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array has an operating system that is running.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk has an operating system that is running.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is busy.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid flash descriptor data.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to perform multiple disk checks. Wait for the current disk check to finish before running another disk check.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spare disk is in use.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard drive</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash memory</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OEM</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fatal</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <comment>Quintor Bridge API: File type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>Quintor Bridge API: Init type cache enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground</source>
        <comment>Quintor Bridge API: Init type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <comment>Quintor Bridge API: Init type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quintor Bridge API: Init type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low power selected.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm sound muted.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device identification.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm sound unmuted.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quintor Bridge API: Physical disk BGA type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check</source>
        <comment>Quintor Bridge API: Physical disk BGA type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Quintor Bridge API: Physical disk cache enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Quintor Bridge API: Physical disk cache enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NCQ</source>
        <comment>Quintor Bridge API: Physical disk feature type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCQ</source>
        <comment>Quintor Bridge API: Physical disk feature type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1G</source>
        <comment>Quintor Bridge API: Physical disk feature type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Cache</source>
        <comment>Quintor Bridge API: Physical disk feature type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>48Bits</source>
        <comment>Quintor Bridge API: Physical disk feature type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMART</source>
        <comment>Quintor Bridge API: Physical disk feature type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spare</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline (free)</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline (assigned)</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMART running</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check (assigned)</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check (spare)</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 0</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 1</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 5</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 6</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 10</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 50</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 60</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JBOD</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No GB rounding</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 GB rounding</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 GB rounding</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not started</source>
        <comment>Quintor Bridge API: Schedule status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported schedule</source>
        <comment>Quintor Bridge API: Schedule status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <comment>Quintor Bridge API: Schedule status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>128 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>256 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>512 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1024 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nolva 8tarn Thunderbolt 2</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nolva 5tarn Thunderbolt 2</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nolva 6tarn Thunderbolt 3</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nolva 12tarn Thunderbolt 3</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nolva 2tarn Dock Thunderbolt 3</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nolva Tundro RAID Pro</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nolva 2tarn RAID</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nolva Tundro RAID Shuttle</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nolva 2tarn RAID v2</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2tarn Dock</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check and fix</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick initialization</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background initialization</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground initialization</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the disk</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance</source>
        <comment>Quintor Bridge API: Virtual disk cache enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protection</source>
        <comment>Quintor Bridge API: Virtual disk cache enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready but not initialized</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degraded</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partially optimized</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreign</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importable foreign</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not importable foreign</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflict</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin conflict</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready and initialized</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMART has been enabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMART has been disabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm has been enabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm has been disabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto rebuild has been enabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto rebuild has been disabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check rate has been changed on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is locked and cannot be accessed.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is unlocked and ready to use.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lost %2 event(s) / %3 cover %4 event(s).</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is offline.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is online.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 created.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is degraded.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redundancy disk for %1 is missing.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache mode on %1 has been changed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization on %1 succeeded.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency fix on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency fix on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency fix on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency fix on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency fix on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency fix on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency fix on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency fix on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency fix on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency fix on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast initialization on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast initialization on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast initialization on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast initialization on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast initialization on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast initialization on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast initialization on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast initialization on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast initialization on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast initialization on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full initialization on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full initialization on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full initialization on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full initialization on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full initialization on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full initialization on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full initialization on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full initialization on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full initialization on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full initialization on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground initialization on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground initialization on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground initialization on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground initialization on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground initialization on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground initialization on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground initialization on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground initialization on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground initialization on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground initialization on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild disk on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild disk on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild disk on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild disk on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild disk on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild disk on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild disk on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild disk on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild disk on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild disk on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID upgrade on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID upgrade on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID upgrade on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID upgrade on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID upgrade on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID upgrade on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID upgrade on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID upgrade on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID upgrade on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID upgrade on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check found serious errors on %1 (inconsistent LBA %2 %3).</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 modified to %2.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced with virtual disk name. Placeholder %2 will be replaced with destination RAID type name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is locked.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is unlocked.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 is offline.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 is online.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 is missing.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 timed out.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 read/write error.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 SMART started.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixing disk %1 error.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 is connected.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 is not connected.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 has been assigned as a spare drive.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 has been removed as a spare drive.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMART was over the threshold on disk %1.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMART polling failed on disk %1.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad block table on disk %1 is 80% full.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad block table on disk %1 is full.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad block reassigned on disk %1.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cache mode for disk %1 has been changed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check on disk %1 started.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check on disk %1 restarted.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check on disk %1 paused.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check on disk %1 resumed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check on disk %1 aborted.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check on disk %1 completed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check on disk %1 is %2% done.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check on disk %1 failed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check on disk %1 auto paused.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check on disk %1 auto resumed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command [0x%2] on disk %1 failed. Sense key=0x%3, ASC=0x%4, ASCQ=0x%5.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad sector detected on disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad sector fixed on disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 has been changed to a free disk.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a plain disk on the AES enabled port.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a crypto disk on the AES disabled port.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a cipher mismatch between the disk and port.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spare disk %1 used by array %2.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad sector detected while reading disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad sector detected while writing to disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 is locked.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 is unlocked.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded flash image is corrupt.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash erase error.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash timeout during erase.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash error.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flashing image: %1.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash of new firmware image(s) complete.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash programming error.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash timeout during programming.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash chip type unknown.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash command set unknown.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash verify failure.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash rate changed to %1 seconds.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal flash write operation failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal flash read operation failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update image succeeded.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup image succeeded.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update image failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup image failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid image generation.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid dual image generation.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrupt image header (invalid signature).</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid flash image data.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid data and header image.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration cleared.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background activity rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fatal firmware error: %1.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory defaults restored.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hibernation command received from host.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-bit ECC error: ECAR=%x ELOG=%x, (%1).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single-bit ECC error: ECAR=%x ELOG=%x, (%1).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdown command received from the host.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time established as %1; (%2 seconds since power on).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User entered firmware debugger.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format complete on %1.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format started on %1.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reassign write operation on %1 is %2%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected sense: %1, CDB%2, Sense: %3.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaced missing as %1 on array %2 row %3.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a compatible device.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk missing from array %1 configuration on boot.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array %1 will go offline at boot due to missing disk(s).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array %1 missing at boot.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous configuration is missing at boot.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 is too small to be used for auto rebuild.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adapter alarm set to mute.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to create RAID %1 (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to create RAID %1 acknowledged (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to create RAID %1 canceled (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to create RAID %1 timed out (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to create RAID %1 finished (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to delete RAID %1 (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to delete RAID %1 acknowledged (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to delete RAID %1 canceled (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to delete RAID %1 timed out (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to delete RAID %1 finished (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is finished.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is finished.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 temperature check pass.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 high temperature.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 critical temperature. Immediate action required.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fan %2 check pass.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 defective fan %2 found.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 missing fan %2 found.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 power supply %2 alert.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 power supply %2 is ready.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mute selected.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 identification selected.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 identification is on.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 identification is off.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 casing is open.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 casing is closed.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 experiencing low power status.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is idle.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been connected.</source>
        <comment>Quintor Bridge API: Internal event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been disconnected.</source>
        <comment>Quintor Bridge API: Internal event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 B</source>
        <comment>Byte abbreviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB</source>
        <comment>Kilobyte abbreviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <comment>Megabytes abbreviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <comment>Gigabytes abbreviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TB</source>
        <comment>Terabytes abbreviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PB</source>
        <comment>Petabytes abbreviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EB</source>
        <comment>Exobytes abbreviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KiB</source>
        <comment>Kibibyte abbreviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MiB</source>
        <comment>Mebibyte abbreviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GiB</source>
        <comment>Gibibytes abbreviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TiB</source>
        <comment>Tebibyte abbreviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PiB</source>
        <comment>Pebibyte abbreviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EiB</source>
        <comment>Exbibyte abbreviation</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Paginator</name>
    <message>
        <source>Next</source>
        <comment>Next notification page</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <comment>Previous notification page</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Device</source>
        <comment>Key, which will replace placeholder in event code description string. WARNING: use capitalized first letter in key, because we use toLower() function, if string doesn&apos;t start with placeholder... Otherwise we will use this key as is</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array</source>
        <comment>Key, which will replace placeholder in event code description string. WARNING: use capitalized first letter in key, because we use toLower() function, if string doesn&apos;t start with placeholder... Otherwise we will use this key as is</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undefined event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broken event parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undefined</source>
        <comment>Undefined property, undefined name and etc. It&apos;s key for broken parameters.</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Nolva RAID Manager is already open. Do you want to close the current session and then open Nolva RAID Manager again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to close Nolva RAID Manager. Check the current session to see if there is a problem.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
