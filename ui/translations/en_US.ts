<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AdapterInfo</name>
    <message>
        <source>Firmware version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Bootloader version</translation>
    </message>
    <message>
        <source>Driver version</source>
        <translation>Driver version</translation>
    </message>
    <message>
        <source>Vendor version</source>
        <translation>Vendor version</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Vendor ID</translation>
    </message>
    <message>
        <source>Subvendor ID</source>
        <translation>Subvendor ID</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Device ID</translation>
    </message>
    <message>
        <source>Subdevice ID</source>
        <translation>Subdevice ID</translation>
    </message>
    <message>
        <source>Port count</source>
        <translation>Port count</translation>
    </message>
    <message>
        <source>Supported RAID</source>
        <translation>Supported RAID</translation>
    </message>
    <message>
        <source>Supported stripe size</source>
        <translation>Supported stripe size</translation>
    </message>
    <message>
        <source>Max disks / Device</source>
        <translation>Max disks / Device</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>Device details</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>AdapterSettingsWarning</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>AddGlobalSpareToArrayWizard</name>
    <message>
        <source>Add global spare to array</source>
        <translation>Add global spare to array</translation>
    </message>
    <message>
        <source>Are you sure you want to remove disk %1 as a global spare and add it to the array?</source>
        <translation>Are you sure you want to remove disk %1 as a global spare and add it to the array?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>AddSparePage</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Add a spare drive</source>
        <translation>Add a spare drive</translation>
    </message>
    <message>
        <source>Click a hard drive to add it as a spare.</source>
        <translation>Click a hard drive to add it as a spare.</translation>
    </message>
</context>
<context>
    <name>AlarmMute</name>
    <message>
        <source>Audible alarm</source>
        <translation>Audible alarm</translation>
    </message>
    <message>
        <source>Do you want to mute the alarm?</source>
        <translation>Do you want to mute the alarm?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
</context>
<context>
    <name>ArrayInfoWizard</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translation>RAID level</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Disk block</source>
        <translation>Disk block</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation>Stripe size</translation>
    </message>
    <message>
        <source>Array cache status</source>
        <translation>Array cache status</translation>
    </message>
    <message>
        <source>Disk cache status</source>
        <translation>Disk cache status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>AssignDisksPage</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Assigning disks</source>
        <translation>Assigning disks</translation>
    </message>
    <message>
        <source>For optimal performance, Nolva recommends creating a single array with 12 hard drives or, 11 hard drives with a spare disk. If you create multiple arrays, avoid adding neighbor hard drives to a single array.</source>
        <translation>For optimal performance, Nolva recommends creating a single array with 12 hard drives or, 11 hard drives with a spare disk. If you create multiple arrays, avoid adding neighbor hard drives to a single array.</translation>
    </message>
    <message>
        <source>For example, do not use disks 1 and 2 in the same array. With smaller arrays, you will have better results by combining even number hard drives in one array and odd number hard drives in another array.</source>
        <translation>For example, do not use disks 1 and 2 in the same array. With smaller arrays, you will have better results by combining even number hard drives in one array and odd number hard drives in another array.</translation>
    </message>
    <message>
        <source>Array examples:</source>
        <translation>Array examples:</translation>
    </message>
</context>
<context>
    <name>BellNotificationsPopup</name>
    <message>
        <source>View all notifications</source>
        <translation>View all notifications</translation>
    </message>
</context>
<context>
    <name>BrokenAdapterSettingsFile</name>
    <message>
        <source>Unable to apply settings from the selected file.</source>
        <translation>Unable to apply settings from the selected file.</translation>
    </message>
</context>
<context>
    <name>ChoiceNotSaved</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Your choice could not be saved. It applies until Nolva RAID Manager closes.</source>
        <translation>Your choice could not be saved. It applies until Nolva RAID Manager closes.</translation>
    </message>
</context>
<context>
    <name>ChooseRaidPage</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Choose RAID level</source>
        <translation>Choose RAID level</translation>
    </message>
    <message>
        <source>1. Click a hard drive to select/deselect it for the array.</source>
        <translation>1. Click a hard drive to select/deselect it for the array.</translation>
    </message>
    <message>
        <source>2. Select RAID</source>
        <translation>2. Select RAID</translation>
    </message>
</context>
<context>
    <name>ClearAllNotificationsWarning</name>
    <message>
        <source>Delete notifications</source>
        <translation>Delete notifications</translation>
    </message>
    <message>
        <source>Delete all notifications?</source>
        <translation>Delete all notifications?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>ConfigurationFileDialog</name>
    <message>
        <source>Load a file</source>
        <translation>Load a file</translation>
    </message>
    <message>
        <source>Save a file</source>
        <translation>Save a file</translation>
    </message>
    <message>
        <source>Nolva configuration files (*.cfg)</source>
        <translation>Nolva configuration files (*.cfg)</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>All files</translation>
    </message>
</context>
<context>
    <name>ConfigurePage</name>
    <message>
        <source>No effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.</source>
        <translation>No effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.</translation>
    </message>
    <message>
        <source>Minimum effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.</source>
        <translation>Minimum effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.</translation>
    </message>
    <message>
        <source>Fixes sector errors that can lead to corrupt data. Faster than background but the array is not available during initialization.</source>
        <translation>Fixes sector errors that can lead to corrupt data. Faster than background but the array is not available during initialization.</translation>
    </message>
    <message>
        <source>Fixes sector errors that can lead to corrupt data. A background initialization can run for hours or days based upon the array&apos;s capacity.</source>
        <translation>Fixes sector errors that can lead to corrupt data. A background initialization can run for hours or days based upon the array&apos;s capacity.</translation>
    </message>
    <message>
        <source>Initialize the array to optimize data handling.</source>
        <translation>Initialize the array to optimize data handling.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Configure RAID</source>
        <translation>Configure RAID</translation>
    </message>
    <message>
        <source>Array name</source>
        <translation>Array name</translation>
    </message>
    <message>
        <source>Auto format</source>
        <translation>Auto format</translation>
    </message>
    <message>
        <source>Automatically format the hard drives when creating a RAID array. Formatting is optimized for the operation system via a single volume.</source>
        <translation>Automatically format the hard drives when creating a RAID array. Formatting is optimized for the operation system via a single volume.</translation>
    </message>
    <message>
        <source>Spare drive</source>
        <translation>Spare drive</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translation>Disk cache</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1: &lt;/b&gt;%2&lt;br&gt;&lt;b&gt;%3: &lt;/b&gt;%4</source>
        <translation>&lt;b&gt;%1: &lt;/b&gt;%2&lt;br&gt;&lt;b&gt;%3: &lt;/b&gt;%4</translation>
    </message>
    <message>
        <source>Optimize performance (default)</source>
        <translation>Optimize performance (default)</translation>
    </message>
    <message>
        <source>Enabling the cache optimizes performance. However, protection is decreased since a power loss or system error clears all cached data.</source>
        <translation>Enabling the cache optimizes performance. However, protection is decreased since a power loss or system error clears all cached data.</translation>
    </message>
    <message>
        <source>Optimize protection</source>
        <translation>Optimize protection</translation>
    </message>
    <message>
        <source>To prevent data loss in case of system error or power loss, disable the cache on the disks. Performance can be affected.</source>
        <translation>To prevent data loss in case of system error or power loss, disable the cache on the disks. Performance can be affected.</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation>Stripe size</translation>
    </message>
    <message>
        <source>Use a large stripe size for big files (e.g. video)
Use a small stripe size for smaller files (e.g. databases)</source>
        <translation>Use a large stripe size for big files (e.g. video)
Use a small stripe size for smaller files (e.g. databases)</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Initialization</translation>
    </message>
</context>
<context>
    <name>ConfirmationPage</name>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the array? All files will be deleted.</source>
        <translation>Are you sure you want to modify the array? All files will be deleted.</translation>
    </message>
</context>
<context>
    <name>CreateArrayWizard</name>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
</context>
<context>
    <name>DataUsePolicies</name>
    <message>
        <source>Nolva&apos;s application and data policies</source>
        <translation>Nolva&apos;s application and data policies</translation>
    </message>
    <message>
        <source>I accept the</source>
        <translation>I accept the</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Please read Nolva&apos;s policies regarding app use and privacy. Policies must be accepted to continue.</source>
        <translation>Please read Nolva&apos;s policies regarding app use and privacy. Policies must be accepted to continue.</translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>Terms and Conditions</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translation>End User License Agreement</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Privacy Statement</translation>
    </message>
</context>
<context>
    <name>DeletePage</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Are you sure you want to delete %1?</translation>
    </message>
</context>
<context>
    <name>DiskManagementLauncher</name>
    <message>
        <source>Disk Management</source>
        <comment>Windows Disk Management application</comment>
        <translation>Disk Management</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateWizard</name>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>DuplicateNamePage</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>Duplicate name</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translation>The array name already exists.</translation>
    </message>
</context>
<context>
    <name>FormattingStoragePopup</name>
    <message>
        <source>Formatting Nolva storage</source>
        <translation>Formatting Nolva storage</translation>
    </message>
    <message>
        <source>Please do not disconnect your Nolva storage device during the format and do not connect another storage device.</source>
        <translation>Please do not disconnect your Nolva storage device during the format and do not connect another storage device.</translation>
    </message>
</context>
<context>
    <name>HamburgerButton</name>
    <message>
        <source>No Device</source>
        <translation>No Device</translation>
    </message>
    <message>
        <source>Scan for new devices</source>
        <translation>Scan for new devices</translation>
    </message>
    <message>
        <source>Mute on/off</source>
        <translation>Mute on/off</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identify</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
</context>
<context>
    <name>Helpers::ActualVersionHelper</name>
    <message>
        <source>Never</source>
        <comment>Last update checking date time format</comment>
        <translation>Never</translation>
    </message>
</context>
<context>
    <name>Helpers::PDItemManageFunctionHelper</name>
    <message>
        <source>You can run disk check after the current operation is complete.</source>
        <translation>You can run disk check after the current operation is complete.</translation>
    </message>
    <message>
        <source>Checking disk (%1%)</source>
        <comment>For example: Checking disk (85%)</comment>
        <translation>Checking disk (%1%)</translation>
    </message>
    <message>
        <source>Checking disk %1</source>
        <translation>Checking disk %1</translation>
    </message>
    <message>
        <source>Rebuild in progress</source>
        <translation>Rebuild in progress</translation>
    </message>
    <message>
        <source>Consistency check and fix in progress</source>
        <translation>Consistency check and fix in progress</translation>
    </message>
    <message>
        <source>Consistency check in progress</source>
        <translation>Consistency check in progress</translation>
    </message>
    <message>
        <source>Initialization in progress</source>
        <translation>Initialization in progress</translation>
    </message>
    <message>
        <source>Upgrade in progress</source>
        <translation>Upgrade in progress</translation>
    </message>
    <message>
        <source>Disk check in progress</source>
        <translation>Disk check in progress</translation>
    </message>
</context>
<context>
    <name>InitializeArraySingleWizard</name>
    <message>
        <source>Initialize %1</source>
        <translation>Initialize %1</translation>
    </message>
    <message>
        <source>Background initialization</source>
        <translation>Background initialization</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Initialize</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Initializing the array helps to prevent errors while handling data. Also, consistency checks to review and repair data errors are only available for initialized arrays.</source>
        <translation>Initializing the array helps to prevent errors while handling data. Also, consistency checks to review and repair data errors are only available for initialized arrays.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Back up the array before you start since existing data is deleted during the initialization. However, you can safely write and access new data while the initialization is in progress.</source>
        <translation>&lt;b&gt;Note:&lt;/b&gt; Back up the array before you start since existing data is deleted during the initialization. However, you can safely write and access new data while the initialization is in progress.</translation>
    </message>
</context>
<context>
    <name>LicenseDetails</name>
    <message>
        <source>Licence details</source>
        <translation>Licence details</translation>
    </message>
    <message>
        <source>Software Legal Notices</source>
        <translation>Software Legal Notices</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LoginWizard</name>
    <message>
        <source>Log into %1</source>
        <translation>Log into %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>Enter the computer&apos;s administrator username and password.</source>
        <translation>Enter the computer&apos;s administrator username and password.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Computer administrator</source>
        <translation>Computer administrator</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>MailServerUnreachable</name>
    <message>
        <source>Email notifications</source>
        <translation>Email notifications</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Do not show again</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The email notification feature has been removed. Please excuse the inconvenience but our records indicate that Nolva RAID Manager users did not enable email notifications.</source>
        <translation>The email notification feature has been removed. Please excuse the inconvenience but our records indicate that Nolva RAID Manager users did not enable email notifications.</translation>
    </message>
</context>
<context>
    <name>MediaPatrolPDWizard</name>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>HEALTH:</source>
        <translation>HEALTH:</translation>
    </message>
    <message>
        <source>Running disk check...</source>
        <translation>Running disk check...</translation>
    </message>
    <message>
        <source>Run disk check</source>
        <translation>Run disk check</translation>
    </message>
    <message>
        <source>SIZE:</source>
        <translation>SIZE:</translation>
    </message>
    <message>
        <source>Remove as spare</source>
        <translation>Remove as spare</translation>
    </message>
</context>
<context>
    <name>MediaPatrolPdIsRunningWarning</name>
    <message>
        <source>Unable to start %1 due to a Disk check in progress. 
You can schedule the %1 for another day or return here once the disk check is complete.</source>
        <translation>Unable to start %1 due to a Disk check in progress. 
You can schedule the %1 for another day or return here once the disk check is complete.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
</context>
<context>
    <name>MenuPage</name>
    <message>
        <source>Manage array</source>
        <translation>Manage array</translation>
    </message>
    <message>
        <source>UPGRADE RAID LEVEL</source>
        <translation>UPGRADE RAID LEVEL</translation>
    </message>
    <message>
        <source>Improve data protection.</source>
        <translation>Improve data protection.</translation>
    </message>
    <message>
        <source>ADD A SPARE DRIVE</source>
        <translation>ADD A SPARE DRIVE</translation>
    </message>
    <message>
        <source>A spare drive automatically replaces a failed hard drive.</source>
        <translation>A spare drive automatically replaces a failed hard drive.</translation>
    </message>
    <message>
        <source>DELETE ARRAY</source>
        <translation>DELETE ARRAY</translation>
    </message>
    <message>
        <source>Warning: Deleting the array deletes all of its data. It cannot be undone.</source>
        <translation>Warning: Deleting the array deletes all of its data. It cannot be undone.</translation>
    </message>
</context>
<context>
    <name>Models::AdapterSerialText</name>
    <message>
        <source>a space at the start</source>
        <translation>a space at the start</translation>
    </message>
    <message>
        <source>spaces at the start: %1</source>
        <translation>spaces at the start: %1</translation>
    </message>
    <message>
        <source>%1 at position %2 cannot be shown</source>
        <translation>%1 at position %2 cannot be shown</translation>
    </message>
    <message>
        <source>a space at the end</source>
        <translation>a space at the end</translation>
    </message>
    <message>
        <source>spaces at the end: %1</source>
        <translation>spaces at the end: %1</translation>
    </message>
    <message>
        <source>No serial number</source>
        <translation>No serial number</translation>
    </message>
    <message>
        <source>enclosure %1 of %2 without a serial number</source>
        <translation>enclosure %1 of %2 without a serial number</translation>
    </message>
    <message>
        <source>enclosure %1 of %2 with this serial number</source>
        <translation>enclosure %1 of %2 with this serial number</translation>
    </message>
    <message>
        <source>direction control %1</source>
        <translation>direction control %1</translation>
    </message>
    <message>
        <source>zero-width character %1</source>
        <translation>zero-width character %1</translation>
    </message>
    <message>
        <source>format character %1</source>
        <translation>format character %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln spaces</source>
        <translation>
            <numerusform>%Ln spaces</numerusform>
            <numerusform>%Ln spaces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln direction controls %1</source>
        <translation>
            <numerusform>%Ln direction controls %1</numerusform>
            <numerusform>%Ln direction controls %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero-width characters %1</source>
        <translation>
            <numerusform>%Ln zero-width characters %1</numerusform>
            <numerusform>%Ln zero-width characters %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln format characters %1</source>
        <translation>
            <numerusform>%Ln format characters %1</numerusform>
            <numerusform>%Ln format characters %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln × %1</source>
        <translation>
            <numerusform>%Ln × %1</numerusform>
            <numerusform>%Ln × %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at positions %2 to %3 cannot be shown</source>
        <translation>%1 at positions %2 to %3 cannot be shown</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more characters that are not shown</source>
        <translation>
            <numerusform>and %Ln more characters that are not shown</numerusform>
            <numerusform>and %Ln more characters that are not shown</numerusform>
        </translation>
    </message>
    <message>
        <source>space %1</source>
        <translation>space %1</translation>
    </message>
    <message>
        <source>combining mark %1</source>
        <translation>combining mark %1</translation>
    </message>
    <message>
        <source>variation selector %1</source>
        <translation>variation selector %1</translation>
    </message>
    <message>
        <source>filler character %1</source>
        <translation>filler character %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln spaces %1</source>
        <translation>
            <numerusform>%Ln spaces %1</numerusform>
            <numerusform>%Ln spaces %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln combining marks %1</source>
        <translation>
            <numerusform>%Ln combining marks %1</numerusform>
            <numerusform>%Ln combining marks %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln variation selectors %1</source>
        <translation>
            <numerusform>%Ln variation selectors %1</numerusform>
            <numerusform>%Ln variation selectors %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln filler characters %1</source>
        <translation>
            <numerusform>%Ln filler characters %1</numerusform>
            <numerusform>%Ln filler characters %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Models::EventItem</name>
    <message>
        <source>just now</source>
        <comment>Elapsed event time</comment>
        <translation>just now</translation>
    </message>
    <message>
        <source>seconds ago</source>
        <comment>Elapsed event time</comment>
        <translation>seconds ago</translation>
    </message>
    <message>
        <source>minutes ago</source>
        <comment>Elapsed event time</comment>
        <translation>minutes ago</translation>
    </message>
    <message>
        <source>hours ago</source>
        <comment>Elapsed event time</comment>
        <translation>hours ago</translation>
    </message>
    <message>
        <source>days ago</source>
        <comment>Elapsed event time</comment>
        <translation>days ago</translation>
    </message>
</context>
<context>
    <name>Models::PDItem</name>
    <message>
        <source>No features found</source>
        <comment>Physical disk features not found</comment>
        <translation>No features found</translation>
    </message>
</context>
<context>
    <name>Models::PackageVDItem</name>
    <message>
        <source>RAID broken</source>
        <translation>RAID broken</translation>
    </message>
    <message>
        <source>No protection</source>
        <translation>No protection</translation>
    </message>
    <message>
        <source>OK (Not initialized)</source>
        <translation>OK (Not initialized)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>No protection (%n disk(s))</source>
        <translation>
            <numerusform>No protection (%n disk(s))</numerusform>
            <numerusform>No protection (%n disk(s))</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Models::RangeModel</name>
    <message>
        <source>Thunderbolt connection</source>
        <comment>Quintor Bridge API: Adapter link type enum description</comment>
        <translation>Thunderbolt connection</translation>
    </message>
    <message>
        <source>USB connection</source>
        <comment>Quintor Bridge API: Adapter link type enum description</comment>
        <translation>USB connection</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translation>Abort</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translation>None</translation>
    </message>
    <message>
        <source>Running</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translation>Running</translation>
    </message>
    <message>
        <source>Aborted</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translation>Aborted</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Auto paused</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translation>Auto paused</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Check only</source>
        <comment>Quintor Bridge API: Check type enum description</comment>
        <translation>Check only</translation>
    </message>
    <message>
        <source>Check and fix</source>
        <comment>Quintor Bridge API: Check type enum description</comment>
        <translation>Check and fix</translation>
    </message>
    <message>
        <source>Direct access block</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translation>Direct access block</translation>
    </message>
    <message>
        <source>Sequential access</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translation>Sequential access</translation>
    </message>
    <message>
        <source>Printer</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Processor</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translation>Processor</translation>
    </message>
    <message>
        <source>Write once</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translation>Write once</translation>
    </message>
    <message>
        <source>CD/DVD</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translation>CD/DVD</translation>
    </message>
    <message>
        <source>Optical memory</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translation>Optical memory</translation>
    </message>
    <message>
        <source>Media changer</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translation>Media changer</translation>
    </message>
    <message>
        <source>Storage array controller</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translation>Storage array controller</translation>
    </message>
    <message>
        <source>No error.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>No error.</translation>
    </message>
    <message>
        <source>Failed.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Failed.</translation>
    </message>
    <message>
        <source>Resource not available.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Resource not available.</translation>
    </message>
    <message>
        <source>Data out of range.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Data out of range.</translation>
    </message>
    <message>
        <source>Invalid request.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Invalid request.</translation>
    </message>
    <message>
        <source>Invalid request parameter.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Invalid request parameter.</translation>
    </message>
    <message>
        <source>Invalid array ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Invalid array ID.</translation>
    </message>
    <message>
        <source>Invalid disk ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Invalid disk ID.</translation>
    </message>
    <message>
        <source>Invalid expander ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Invalid expander ID.</translation>
    </message>
    <message>
        <source>Invalid port multiplexer ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Invalid port multiplexer ID.</translation>
    </message>
    <message>
        <source>Invalid block disk ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Invalid block disk ID.</translation>
    </message>
    <message>
        <source>Invalid device ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Invalid device ID.</translation>
    </message>
    <message>
        <source>Invalid RAID mode.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Invalid RAID mode.</translation>
    </message>
    <message>
        <source>Not supported.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Not supported.</translation>
    </message>
    <message>
        <source>Failed to pass the command because the target is busy.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Failed to pass the command because the target is busy.</translation>
    </message>
    <message>
        <source>The disk is part of the array and functional.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>The disk is part of the array and functional.</translation>
    </message>
    <message>
        <source>Target size cannot be less than the source.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Target size cannot be less than the source.</translation>
    </message>
    <message>
        <source>The disk is not a spare drive.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>The disk is not a spare drive.</translation>
    </message>
    <message>
        <source>The disk is a spare drive.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>The disk is a spare drive.</translation>
    </message>
    <message>
        <source>The requested disk does not exist.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>The requested disk does not exist.</translation>
    </message>
    <message>
        <source>The disk has already been assigned.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>The disk has already been assigned.</translation>
    </message>
    <message>
        <source>The number of disks does not meet the requirements for the specified RAID level.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>The number of disks does not meet the requirements for the specified RAID level.</translation>
    </message>
    <message>
        <source>The array is not ready to receive requests.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>The array is not ready to receive requests.</translation>
    </message>
    <message>
        <source>The array does not exist.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>The array does not exist.</translation>
    </message>
    <message>
        <source>The array is ready.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>The array is ready.</translation>
    </message>
    <message>
        <source>The array is currently having BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>The array is currently having BGA.</translation>
    </message>
    <message>
        <source>The array has not had a BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>The array has not had a BGA.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>BGA is running.</translation>
    </message>
    <message>
        <source>Internal error. Array ID unavailable.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Internal error. Array ID unavailable.</translation>
    </message>
    <message>
        <source>Cannot create an array with an ATAPI hard drive.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Cannot create an array with an ATAPI hard drive.</translation>
    </message>
    <message>
        <source>Invalid RAID 6 parity disk count.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Invalid RAID 6 parity disk count.</translation>
    </message>
    <message>
        <source>Invalid block size.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Invalid block size.</translation>
    </message>
    <message>
        <source>An upgrade is not required.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>An upgrade is not required.</translation>
    </message>
    <message>
        <source>Stripe block size mismatch.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Stripe block size mismatch.</translation>
    </message>
    <message>
        <source>An upgrade is not supported.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>An upgrade is not supported.</translation>
    </message>
    <message>
        <source>The array is not fully initialized.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>The array is not fully initialized.</translation>
    </message>
    <message>
        <source>Invalid array name.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Invalid array name.</translation>
    </message>
    <message>
        <source>The disks are not the same type.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>The disks are not the same type.</translation>
    </message>
    <message>
        <source>The disks are not the same block size.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>The disks are not the same block size.</translation>
    </message>
    <message>
        <source>Another array is upgrading. You can upgrade one array at a time.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Another array is upgrading. You can upgrade one array at a time.</translation>
    </message>
    <message>
        <source>The array is performing a BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>The array is performing a BGA.</translation>
    </message>
    <message>
        <source>Unable to perform more than one disk check at a time.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Unable to perform more than one disk check at a time.</translation>
    </message>
    <message>
        <source>The device and product IDs do not match.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>The device and product IDs do not match.</translation>
    </message>
    <message>
        <source>Invalid disk count.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Invalid disk count.</translation>
    </message>
    <message>
        <source>Invalid BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Invalid BGA.</translation>
    </message>
    <message>
        <source>The selected disks are part of another device.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>The selected disks are part of another device.</translation>
    </message>
    <message>
        <source>Invalid flash type.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Invalid flash type.</translation>
    </message>
    <message>
        <source>Invalid flash action.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Invalid flash action.</translation>
    </message>
    <message>
        <source>The array has an operating system that is running.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>The array has an operating system that is running.</translation>
    </message>
    <message>
        <source>The disk has an operating system that is running.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>The disk has an operating system that is running.</translation>
    </message>
    <message>
        <source>The device is busy.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>The device is busy.</translation>
    </message>
    <message>
        <source>Invalid flash descriptor data.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Invalid flash descriptor data.</translation>
    </message>
    <message>
        <source>Unable to perform multiple disk checks. Wait for the current disk check to finish before running another disk check.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>Unable to perform multiple disk checks. Wait for the current disk check to finish before running another disk check.</translation>
    </message>
    <message>
        <source>The spare disk is in use.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translation>The spare disk is in use.</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translation>Device</translation>
    </message>
    <message>
        <source>Array</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translation>Array</translation>
    </message>
    <message>
        <source>Hard drive</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translation>Hard drive</translation>
    </message>
    <message>
        <source>Flash memory</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translation>Flash memory</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>OEM</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translation>OEM</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translation>Other</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Minor</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translation>Minor</translation>
    </message>
    <message>
        <source>Major</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translation>Major</translation>
    </message>
    <message>
        <source>Critical</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translation>Critical</translation>
    </message>
    <message>
        <source>Fatal</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translation>Fatal</translation>
    </message>
    <message>
        <source>Firmware</source>
        <comment>Quintor Bridge API: File type enum description</comment>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>Quintor Bridge API: Init type cache enum description</comment>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Foreground</source>
        <comment>Quintor Bridge API: Init type enum description</comment>
        <translation>Foreground</translation>
    </message>
    <message>
        <source>Background</source>
        <comment>Quintor Bridge API: Init type enum description</comment>
        <translation>Background</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quintor Bridge API: Init type enum description</comment>
        <translation>None</translation>
    </message>
    <message>
        <source>Low power selected.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translation>Low power selected.</translation>
    </message>
    <message>
        <source>Alarm sound muted.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translation>Alarm sound muted.</translation>
    </message>
    <message>
        <source>Device identification.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translation>Device identification.</translation>
    </message>
    <message>
        <source>Alarm sound unmuted.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translation>Alarm sound unmuted.</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quintor Bridge API: Physical disk BGA type enum description</comment>
        <translation>None</translation>
    </message>
    <message>
        <source>Disk check</source>
        <comment>Quintor Bridge API: Physical disk BGA type enum description</comment>
        <translation>Disk check</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Quintor Bridge API: Physical disk cache enum description</comment>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Quintor Bridge API: Physical disk cache enum description</comment>
        <translation>Enable</translation>
    </message>
    <message>
        <source>NCQ</source>
        <comment>Quintor Bridge API: Physical disk feature type enum description</comment>
        <translation>NCQ</translation>
    </message>
    <message>
        <source>TCQ</source>
        <comment>Quintor Bridge API: Physical disk feature type enum description</comment>
        <translation>TCQ</translation>
    </message>
    <message>
        <source>%1G</source>
        <comment>Quintor Bridge API: Physical disk feature type enum description</comment>
        <translation>%1G</translation>
    </message>
    <message>
        <source>Array Cache</source>
        <comment>Quintor Bridge API: Physical disk feature type enum description</comment>
        <translation>Array Cache</translation>
    </message>
    <message>
        <source>48Bits</source>
        <comment>Quintor Bridge API: Physical disk feature type enum description</comment>
        <translation>48Bits</translation>
    </message>
    <message>
        <source>SMART</source>
        <comment>Quintor Bridge API: Physical disk feature type enum description</comment>
        <translation>SMART</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translation>Free</translation>
    </message>
    <message>
        <source>Assigned</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translation>Assigned</translation>
    </message>
    <message>
        <source>Spare</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translation>Spare</translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Offline (free)</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translation>Offline (free)</translation>
    </message>
    <message>
        <source>Offline (assigned)</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translation>Offline (assigned)</translation>
    </message>
    <message>
        <source>SMART running</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translation>SMART running</translation>
    </message>
    <message>
        <source>Disk check</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translation>Disk check</translation>
    </message>
    <message>
        <source>Disk check (assigned)</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translation>Disk check (assigned)</translation>
    </message>
    <message>
        <source>Disk check (spare)</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translation>Disk check (spare)</translation>
    </message>
    <message>
        <source>RAID 0</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translation>RAID 0</translation>
    </message>
    <message>
        <source>RAID 1</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translation>RAID 1</translation>
    </message>
    <message>
        <source>RAID 5</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translation>RAID 5</translation>
    </message>
    <message>
        <source>RAID 6</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translation>RAID 6</translation>
    </message>
    <message>
        <source>RAID 10</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translation>RAID 10</translation>
    </message>
    <message>
        <source>RAID 50</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translation>RAID 50</translation>
    </message>
    <message>
        <source>RAID 60</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translation>RAID 60</translation>
    </message>
    <message>
        <source>JBOD</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translation>JBOD</translation>
    </message>
    <message>
        <source>No GB rounding</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation>No GB rounding</translation>
    </message>
    <message>
        <source>1 GB rounding</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation>1 GB rounding</translation>
    </message>
    <message>
        <source>10 GB rounding</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation>10 GB rounding</translation>
    </message>
    <message>
        <source>Once</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translation>Once</translation>
    </message>
    <message>
        <source>Daily</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translation>Daily</translation>
    </message>
    <message>
        <source>Weekly</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>Monthly</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>Not started</source>
        <comment>Quintor Bridge API: Schedule status type enum description</comment>
        <translation>Not started</translation>
    </message>
    <message>
        <source>Unsupported schedule</source>
        <comment>Quintor Bridge API: Schedule status type enum description</comment>
        <translation>Unsupported schedule</translation>
    </message>
    <message>
        <source>Run</source>
        <comment>Quintor Bridge API: Schedule status type enum description</comment>
        <translation>Run</translation>
    </message>
    <message>
        <source>32 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translation>32 K</translation>
    </message>
    <message>
        <source>64 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translation>64 K</translation>
    </message>
    <message>
        <source>128 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translation>128 K</translation>
    </message>
    <message>
        <source>256 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translation>256 K</translation>
    </message>
    <message>
        <source>512 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translation>512 K</translation>
    </message>
    <message>
        <source>1024 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translation>1024 K</translation>
    </message>
    <message>
        <source>Nolva 8tarn Thunderbolt 2</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation>Nolva 8tarn Thunderbolt 2</translation>
    </message>
    <message>
        <source>Nolva 5tarn Thunderbolt 2</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation>Nolva 5tarn Thunderbolt 2</translation>
    </message>
    <message>
        <source>Nolva 6tarn Thunderbolt 3</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation>Nolva 6tarn Thunderbolt 3</translation>
    </message>
    <message>
        <source>Nolva 12tarn Thunderbolt 3</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation>Nolva 12tarn Thunderbolt 3</translation>
    </message>
    <message>
        <source>Nolva 2tarn Dock Thunderbolt 3</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation>Nolva 2tarn Dock Thunderbolt 3</translation>
    </message>
    <message>
        <source>Nolva Tundro RAID Pro</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation>Nolva Tundro RAID Pro</translation>
    </message>
    <message>
        <source>Nolva 2tarn RAID</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation>Nolva 2tarn RAID</translation>
    </message>
    <message>
        <source>Nolva Tundro RAID Shuttle</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation>Nolva Tundro RAID Shuttle</translation>
    </message>
    <message>
        <source>Nolva 2tarn RAID v2</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation>Nolva 2tarn RAID v2</translation>
    </message>
    <message>
        <source>2tarn Dock</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translation>2tarn Dock</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Rebuilding</translation>
    </message>
    <message>
        <source>Consistency check and fix</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Consistency check and fix</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Consistency check</translation>
    </message>
    <message>
        <source>Quick initialization</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Quick initialization</translation>
    </message>
    <message>
        <source>Background initialization</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Background initialization</translation>
    </message>
    <message>
        <source>Upgrading</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Upgrading</translation>
    </message>
    <message>
        <source>Foreground initialization</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Foreground initialization</translation>
    </message>
    <message>
        <source>Checking the disk</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Checking the disk</translation>
    </message>
    <message>
        <source>Performance</source>
        <comment>Quintor Bridge API: Virtual disk cache enum description</comment>
        <translation>Performance</translation>
    </message>
    <message>
        <source>Protection</source>
        <comment>Quintor Bridge API: Virtual disk cache enum description</comment>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Ready but not initialized</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translation>Ready but not initialized</translation>
    </message>
    <message>
        <source>Degraded</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translation>Degraded</translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Partially optimized</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translation>Partially optimized</translation>
    </message>
    <message>
        <source>Foreign</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translation>Foreign</translation>
    </message>
    <message>
        <source>Importable foreign</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translation>Importable foreign</translation>
    </message>
    <message>
        <source>Not importable foreign</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translation>Not importable foreign</translation>
    </message>
    <message>
        <source>Conflict</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translation>Conflict</translation>
    </message>
    <message>
        <source>Plugin conflict</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translation>Plugin conflict</translation>
    </message>
    <message>
        <source>Ready and initialized</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translation>Ready and initialized</translation>
    </message>
    <message>
        <source>SMART has been enabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>SMART has been enabled on %1.</translation>
    </message>
    <message>
        <source>SMART has been disabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>SMART has been disabled on %1.</translation>
    </message>
    <message>
        <source>Alarm has been enabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>Alarm has been enabled on %1.</translation>
    </message>
    <message>
        <source>Alarm has been disabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>Alarm has been disabled on %1.</translation>
    </message>
    <message>
        <source>Auto rebuild has been enabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>Auto rebuild has been enabled on %1.</translation>
    </message>
    <message>
        <source>Auto rebuild has been disabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>Auto rebuild has been disabled on %1.</translation>
    </message>
    <message>
        <source>Disk check rate has been changed on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>Disk check rate has been changed on %1.</translation>
    </message>
    <message>
        <source>%1 is locked and cannot be accessed.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>%1 is locked and cannot be accessed.</translation>
    </message>
    <message>
        <source>%1 is unlocked and ready to use.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>%1 is unlocked and ready to use.</translation>
    </message>
    <message>
        <source>%1 lost %2 event(s) / %3 cover %4 event(s).</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>%1 lost %2 event(s) / %3 cover %4 event(s).</translation>
    </message>
    <message>
        <source>%1 is offline.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 is offline.</translation>
    </message>
    <message>
        <source>%1 is online.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 is online.</translation>
    </message>
    <message>
        <source>%1 created.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 created.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 deleted.</translation>
    </message>
    <message>
        <source>%1 is degraded.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 is degraded.</translation>
    </message>
    <message>
        <source>Redundancy disk for %1 is missing.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Redundancy disk for %1 is missing.</translation>
    </message>
    <message>
        <source>Cache mode on %1 has been changed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Cache mode on %1 has been changed.</translation>
    </message>
    <message>
        <source>Synchronization on %1 succeeded.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Synchronization on %1 succeeded.</translation>
    </message>
    <message>
        <source>Consistency check on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Consistency check on %1 started.</translation>
    </message>
    <message>
        <source>Consistency check on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Consistency check on %1 restarted.</translation>
    </message>
    <message>
        <source>Consistency check on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Consistency check on %1 paused.</translation>
    </message>
    <message>
        <source>Consistency check on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Consistency check on %1 resumed.</translation>
    </message>
    <message>
        <source>Consistency check on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Consistency check on %1 aborted.</translation>
    </message>
    <message>
        <source>Consistency check on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Consistency check on %1 completed.</translation>
    </message>
    <message>
        <source>Consistency check on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Consistency check on %1 is %2% done.</translation>
    </message>
    <message>
        <source>Consistency check on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Consistency check on %1 failed.</translation>
    </message>
    <message>
        <source>Consistency check on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Consistency check on %1 auto paused.</translation>
    </message>
    <message>
        <source>Consistency check on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Consistency check on %1 auto resumed.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Consistency fix on %1 started.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Consistency fix on %1 restarted.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Consistency fix on %1 paused.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Consistency fix on %1 resumed.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Consistency fix on %1 aborted.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Consistency fix on %1 completed.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Consistency fix on %1 is %2% done.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Consistency fix on %1 failed.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Consistency fix on %1 auto paused.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Consistency fix on %1 auto resumed.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Fast initialization on %1 started.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Fast initialization on %1 restarted.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Fast initialization on %1 paused.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Fast initialization on %1 resumed.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Fast initialization on %1 aborted.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Fast initialization on %1 completed.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Fast initialization on %1 is %2% done.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Fast initialization on %1 failed.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Fast initialization on %1 auto paused.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Fast initialization on %1 auto resumed.</translation>
    </message>
    <message>
        <source>Full initialization on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Full initialization on %1 started.</translation>
    </message>
    <message>
        <source>Full initialization on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Full initialization on %1 restarted.</translation>
    </message>
    <message>
        <source>Full initialization on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Full initialization on %1 paused.</translation>
    </message>
    <message>
        <source>Full initialization on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Full initialization on %1 resumed.</translation>
    </message>
    <message>
        <source>Full initialization on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Full initialization on %1 aborted.</translation>
    </message>
    <message>
        <source>Full initialization on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Full initialization on %1 completed.</translation>
    </message>
    <message>
        <source>Full initialization on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Full initialization on %1 is %2% done.</translation>
    </message>
    <message>
        <source>Full initialization on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Full initialization on %1 failed.</translation>
    </message>
    <message>
        <source>Full initialization on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Full initialization on %1 auto paused.</translation>
    </message>
    <message>
        <source>Full initialization on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Full initialization on %1 auto resumed.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Foreground initialization on %1 started.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Foreground initialization on %1 restarted.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Foreground initialization on %1 paused.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Foreground initialization on %1 resumed.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Foreground initialization on %1 aborted.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Foreground initialization on %1 completed.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Foreground initialization on %1 is %2% done.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Foreground initialization on %1 failed.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Foreground initialization on %1 auto paused.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Foreground initialization on %1 auto resumed.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Rebuild disk on %1 started.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Rebuild disk on %1 restarted.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Rebuild disk on %1 paused.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Rebuild disk on %1 resumed.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Rebuild disk on %1 aborted.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Rebuild disk on %1 completed.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Rebuild disk on %1 is %2% done.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Rebuild disk on %1 failed.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Rebuild disk on %1 auto paused.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Rebuild disk on %1 auto resumed.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>RAID upgrade on %1 started.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>RAID upgrade on %1 restarted.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>RAID upgrade on %1 paused.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>RAID upgrade on %1 resumed.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>RAID upgrade on %1 aborted.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>RAID upgrade on %1 completed.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>RAID upgrade on %1 is %2% done.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>RAID upgrade on %1 failed.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>RAID upgrade on %1 auto paused.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>RAID upgrade on %1 auto resumed.</translation>
    </message>
    <message>
        <source>Consistency check found serious errors on %1 (inconsistent LBA %2 %3).</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Consistency check found serious errors on %1 (inconsistent LBA %2 %3).</translation>
    </message>
    <message>
        <source>%1 modified to %2.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced with virtual disk name. Placeholder %2 will be replaced with destination RAID type name</comment>
        <translation>%1 modified to %2.</translation>
    </message>
    <message>
        <source>%1 is locked.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 is locked.</translation>
    </message>
    <message>
        <source>%1 is unlocked.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 is unlocked.</translation>
    </message>
    <message>
        <source>Disk %1 is offline.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 is offline.</translation>
    </message>
    <message>
        <source>Disk %1 is online.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 is online.</translation>
    </message>
    <message>
        <source>Disk %1 is missing.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 is missing.</translation>
    </message>
    <message>
        <source>Disk %1 timed out.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 timed out.</translation>
    </message>
    <message>
        <source>Disk %1 read/write error.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 read/write error.</translation>
    </message>
    <message>
        <source>Disk %1 SMART started.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 SMART started.</translation>
    </message>
    <message>
        <source>Fixing disk %1 error.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Fixing disk %1 error.</translation>
    </message>
    <message>
        <source>Disk %1 is connected.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 is connected.</translation>
    </message>
    <message>
        <source>Disk %1 is not connected.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 is not connected.</translation>
    </message>
    <message>
        <source>Disk %1 has been assigned as a spare drive.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 has been assigned as a spare drive.</translation>
    </message>
    <message>
        <source>Disk %1 has been removed as a spare drive.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 has been removed as a spare drive.</translation>
    </message>
    <message>
        <source>SMART was over the threshold on disk %1.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>SMART was over the threshold on disk %1.</translation>
    </message>
    <message>
        <source>SMART polling failed on disk %1.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>SMART polling failed on disk %1.</translation>
    </message>
    <message>
        <source>Bad block table on disk %1 is 80% full.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Bad block table on disk %1 is 80% full.</translation>
    </message>
    <message>
        <source>Bad block table on disk %1 is full.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Bad block table on disk %1 is full.</translation>
    </message>
    <message>
        <source>Bad block reassigned on disk %1.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Bad block reassigned on disk %1.</translation>
    </message>
    <message>
        <source>The cache mode for disk %1 has been changed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>The cache mode for disk %1 has been changed.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 started.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk check on disk %1 started.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 restarted.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk check on disk %1 restarted.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 paused.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk check on disk %1 paused.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 resumed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk check on disk %1 resumed.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 aborted.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk check on disk %1 aborted.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 completed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk check on disk %1 completed.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 is %2% done.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk check on disk %1 is %2% done.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 failed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk check on disk %1 failed.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 auto paused.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk check on disk %1 auto paused.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 auto resumed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk check on disk %1 auto resumed.</translation>
    </message>
    <message>
        <source>Command [0x%2] on disk %1 failed. Sense key=0x%3, ASC=0x%4, ASCQ=0x%5.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Command [0x%2] on disk %1 failed. Sense key=0x%3, ASC=0x%4, ASCQ=0x%5.</translation>
    </message>
    <message>
        <source>Bad sector detected on disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Bad sector detected on disk %1 at LBA 0x%2%08x, count=%3.</translation>
    </message>
    <message>
        <source>Bad sector fixed on disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Bad sector fixed on disk %1 at LBA 0x%2%08x, count=%3.</translation>
    </message>
    <message>
        <source>Disk %1 has been changed to a free disk.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 has been changed to a free disk.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a plain disk on the AES enabled port.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 is offline due to a plain disk on the AES enabled port.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a crypto disk on the AES disabled port.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 is offline due to a crypto disk on the AES disabled port.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a cipher mismatch between the disk and port.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 is offline due to a cipher mismatch between the disk and port.</translation>
    </message>
    <message>
        <source>Spare disk %1 used by array %2.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Spare disk %1 used by array %2.</translation>
    </message>
    <message>
        <source>Bad sector detected while reading disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Bad sector detected while reading disk %1 at LBA 0x%2%08x, count=%3.</translation>
    </message>
    <message>
        <source>Bad sector detected while writing to disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Bad sector detected while writing to disk %1 at LBA 0x%2%08x, count=%3.</translation>
    </message>
    <message>
        <source>Disk %1 is locked.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 is locked.</translation>
    </message>
    <message>
        <source>Disk %1 is unlocked.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 is unlocked.</translation>
    </message>
    <message>
        <source>Downloaded flash image is corrupt.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation>Downloaded flash image is corrupt.</translation>
    </message>
    <message>
        <source>Flash erase error.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation>Flash erase error.</translation>
    </message>
    <message>
        <source>Flash timeout during erase.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation>Flash timeout during erase.</translation>
    </message>
    <message>
        <source>Flash error.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation>Flash error.</translation>
    </message>
    <message>
        <source>Flashing image: %1.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation>Flashing image: %1.</translation>
    </message>
    <message>
        <source>Flash of new firmware image(s) complete.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation>Flash of new firmware image(s) complete.</translation>
    </message>
    <message>
        <source>Flash programming error.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation>Flash programming error.</translation>
    </message>
    <message>
        <source>Flash timeout during programming.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation>Flash timeout during programming.</translation>
    </message>
    <message>
        <source>Flash chip type unknown.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation>Flash chip type unknown.</translation>
    </message>
    <message>
        <source>Flash command set unknown.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation>Flash command set unknown.</translation>
    </message>
    <message>
        <source>Flash verify failure.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation>Flash verify failure.</translation>
    </message>
    <message>
        <source>Flash rate changed to %1 seconds.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation>Flash rate changed to %1 seconds.</translation>
    </message>
    <message>
        <source>Normal flash write operation failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation>Normal flash write operation failed.</translation>
    </message>
    <message>
        <source>Normal flash read operation failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation>Normal flash read operation failed.</translation>
    </message>
    <message>
        <source>Update image succeeded.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation>Update image succeeded.</translation>
    </message>
    <message>
        <source>Backup image succeeded.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation>Backup image succeeded.</translation>
    </message>
    <message>
        <source>Update image failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation>Update image failed.</translation>
    </message>
    <message>
        <source>Backup image failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation>Backup image failed.</translation>
    </message>
    <message>
        <source>Invalid image generation.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation>Invalid image generation.</translation>
    </message>
    <message>
        <source>Invalid dual image generation.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation>Invalid dual image generation.</translation>
    </message>
    <message>
        <source>Corrupt image header (invalid signature).</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation>Corrupt image header (invalid signature).</translation>
    </message>
    <message>
        <source>Invalid flash image data.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation>Invalid flash image data.</translation>
    </message>
    <message>
        <source>Invalid data and header image.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translation>Invalid data and header image.</translation>
    </message>
    <message>
        <source>Configuration cleared.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>Configuration cleared.</translation>
    </message>
    <message>
        <source>Background activity rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>Background activity rate changed to %1%.</translation>
    </message>
    <message>
        <source>Fatal firmware error: %1.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>Fatal firmware error: %1.</translation>
    </message>
    <message>
        <source>Factory defaults restored.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>Factory defaults restored.</translation>
    </message>
    <message>
        <source>Hibernation command received from host.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>Hibernation command received from host.</translation>
    </message>
    <message>
        <source>Multi-bit ECC error: ECAR=%x ELOG=%x, (%1).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>Multi-bit ECC error: ECAR=%x ELOG=%x, (%1).</translation>
    </message>
    <message>
        <source>Single-bit ECC error: ECAR=%x ELOG=%x, (%1).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>Single-bit ECC error: ECAR=%x ELOG=%x, (%1).</translation>
    </message>
    <message>
        <source>Shutdown command received from the host.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>Shutdown command received from the host.</translation>
    </message>
    <message>
        <source>Time established as %1; (%2 seconds since power on).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>Time established as %1; (%2 seconds since power on).</translation>
    </message>
    <message>
        <source>User entered firmware debugger.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>User entered firmware debugger.</translation>
    </message>
    <message>
        <source>Format complete on %1.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>Format complete on %1.</translation>
    </message>
    <message>
        <source>Format started on %1.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>Format started on %1.</translation>
    </message>
    <message>
        <source>Reassign write operation on %1 is %2%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>Reassign write operation on %1 is %2%.</translation>
    </message>
    <message>
        <source>Unexpected sense: %1, CDB%2, Sense: %3.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>Unexpected sense: %1, CDB%2, Sense: %3.</translation>
    </message>
    <message>
        <source>Replaced missing as %1 on array %2 row %3.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>Replaced missing as %1 on array %2 row %3.</translation>
    </message>
    <message>
        <source>%1 is not a compatible device.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>%1 is not a compatible device.</translation>
    </message>
    <message>
        <source>Disk missing from array %1 configuration on boot.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>Disk missing from array %1 configuration on boot.</translation>
    </message>
    <message>
        <source>Array %1 will go offline at boot due to missing disk(s).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>Array %1 will go offline at boot due to missing disk(s).</translation>
    </message>
    <message>
        <source>Array %1 missing at boot.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>Array %1 missing at boot.</translation>
    </message>
    <message>
        <source>The previous configuration is missing at boot.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>The previous configuration is missing at boot.</translation>
    </message>
    <message>
        <source>Disk %1 is too small to be used for auto rebuild.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>Disk %1 is too small to be used for auto rebuild.</translation>
    </message>
    <message>
        <source>Synchronize rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>Synchronize rate changed to %1%.</translation>
    </message>
    <message>
        <source>Initialization rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>Initialization rate changed to %1%.</translation>
    </message>
    <message>
        <source>Rebuild rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>Rebuild rate changed to %1%.</translation>
    </message>
    <message>
        <source>Upgrade rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>Upgrade rate changed to %1%.</translation>
    </message>
    <message>
        <source>Disk check rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>Disk check rate changed to %1%.</translation>
    </message>
    <message>
        <source>Adapter alarm set to mute.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translation>Adapter alarm set to mute.</translation>
    </message>
    <message>
        <source>Request to create RAID %1 (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation>Request to create RAID %1 (power button).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 acknowledged (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation>Request to create RAID %1 acknowledged (power button).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 canceled (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation>Request to create RAID %1 canceled (power button).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 timed out (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation>Request to create RAID %1 timed out (power button).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 finished (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation>Request to create RAID %1 finished (power button).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation>Request to delete RAID %1 (power button).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 acknowledged (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation>Request to delete RAID %1 acknowledged (power button).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 canceled (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation>Request to delete RAID %1 canceled (power button).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 timed out (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation>Request to delete RAID %1 timed out (power button).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 finished (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation>Request to delete RAID %1 finished (power button).</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation>Request to modify configuration (power button).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation>Request to modify configuration is acknowledged (power button).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation>Request to modify configuration is canceled (power button).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation>Request to modify configuration is timed out (power button).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translation>Request to modify configuration is finished (power button).</translation>
    </message>
    <message>
        <source>Request to modify configuration.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translation>Request to modify configuration.</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translation>Request to modify configuration is acknowledged.</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translation>Request to modify configuration is canceled.</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translation>Request to modify configuration is timed out.</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translation>Request to modify configuration is finished.</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translation>Request to modify configuration (power button).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translation>Request to modify configuration is acknowledged (power button).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translation>Request to modify configuration is canceled (power button).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translation>Request to modify configuration is timed out (power button).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translation>Request to modify configuration is finished (power button).</translation>
    </message>
    <message>
        <source>Request to modify configuration.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translation>Request to modify configuration.</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translation>Request to modify configuration is acknowledged.</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translation>Request to modify configuration is canceled.</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translation>Request to modify configuration is timed out.</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translation>Request to modify configuration is finished.</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translation>Request to modify configuration (power button).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translation>Request to modify configuration is acknowledged (power button).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translation>Request to modify configuration is canceled (power button).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translation>Request to modify configuration is timed out (power button).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translation>Request to modify configuration is finished (power button).</translation>
    </message>
    <message>
        <source>%1 temperature check pass.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>%1 temperature check pass.</translation>
    </message>
    <message>
        <source>%1 high temperature.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>%1 high temperature.</translation>
    </message>
    <message>
        <source>%1 critical temperature. Immediate action required.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>%1 critical temperature. Immediate action required.</translation>
    </message>
    <message>
        <source>%1 fan %2 check pass.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>%1 fan %2 check pass.</translation>
    </message>
    <message>
        <source>%1 defective fan %2 found.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>%1 defective fan %2 found.</translation>
    </message>
    <message>
        <source>%1 missing fan %2 found.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>%1 missing fan %2 found.</translation>
    </message>
    <message>
        <source>%1 power supply %2 alert.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>%1 power supply %2 alert.</translation>
    </message>
    <message>
        <source>%1 power supply %2 is ready.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>%1 power supply %2 is ready.</translation>
    </message>
    <message>
        <source>%1 mute selected.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>%1 mute selected.</translation>
    </message>
    <message>
        <source>%1 identification selected.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>%1 identification selected.</translation>
    </message>
    <message>
        <source>%1 identification is on.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>%1 identification is on.</translation>
    </message>
    <message>
        <source>%1 identification is off.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>%1 identification is off.</translation>
    </message>
    <message>
        <source>%1 casing is open.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>%1 casing is open.</translation>
    </message>
    <message>
        <source>%1 casing is closed.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>%1 casing is closed.</translation>
    </message>
    <message>
        <source>%1 experiencing low power status.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>%1 experiencing low power status.</translation>
    </message>
    <message>
        <source>%1 is idle.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>%1 is idle.</translation>
    </message>
    <message>
        <source>%1 has been connected.</source>
        <comment>Quintor Bridge API: Internal event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>%1 has been connected.</translation>
    </message>
    <message>
        <source>%1 has been disconnected.</source>
        <comment>Quintor Bridge API: Internal event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translation>%1 has been disconnected.</translation>
    </message>
    <message>
        <source>%1 B</source>
        <comment>Byte abbreviation</comment>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>KB</source>
        <comment>Kilobyte abbreviation</comment>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <comment>Megabytes abbreviation</comment>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <comment>Gigabytes abbreviation</comment>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <comment>Terabytes abbreviation</comment>
        <translation>TB</translation>
    </message>
    <message>
        <source>PB</source>
        <comment>Petabytes abbreviation</comment>
        <translation>PB</translation>
    </message>
    <message>
        <source>EB</source>
        <comment>Exobytes abbreviation</comment>
        <translation>EB</translation>
    </message>
    <message>
        <source>KiB</source>
        <comment>Kibibyte abbreviation</comment>
        <translation>KiB</translation>
    </message>
    <message>
        <source>MiB</source>
        <comment>Mebibyte abbreviation</comment>
        <translation>MiB</translation>
    </message>
    <message>
        <source>GiB</source>
        <comment>Gibibytes abbreviation</comment>
        <translation>GiB</translation>
    </message>
    <message>
        <source>TiB</source>
        <comment>Tebibyte abbreviation</comment>
        <translation>TiB</translation>
    </message>
    <message>
        <source>PiB</source>
        <comment>Pebibyte abbreviation</comment>
        <translation>PiB</translation>
    </message>
    <message>
        <source>EiB</source>
        <comment>Exbibyte abbreviation</comment>
        <translation>EiB</translation>
    </message>
    <message>
        <source>RAID 1E</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translation>RAID 1E</translation>
    </message>
    <message>
        <source>16 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translation>16 K</translation>
    </message>
</context>
<context>
    <name>ModifyRAIDRequest</name>
    <message>
        <source>Use the end of a small pointed object to push the RAID confirmation button.</source>
        <translation>Use the end of a small pointed object to push the RAID confirmation button.</translation>
    </message>
    <message>
        <source>Push the power button to confirm the modification to the array.</source>
        <translation>Push the power button to confirm the modification to the array.</translation>
    </message>
    <message>
        <source>Push to confirm</source>
        <translation>Push to confirm</translation>
    </message>
    <message>
        <source>Modifying the array</source>
        <translation>Modifying the array</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>The request has been canceled due to a timeout.</source>
        <translation>The request has been canceled due to a timeout.</translation>
    </message>
</context>
<context>
    <name>NeedPermissions</name>
    <message>
        <source>Permission Required</source>
        <translation>Permission Required</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Do not show again</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nolva RAID Manager requires permission to manage compatible Nolva storage devices. Please go to Privacy &amp; Security Preferences to allow Nolva RAID Manager access removable volumes.</source>
        <translation>Nolva RAID Manager requires permission to manage compatible Nolva storage devices. Please go to Privacy &amp; Security Preferences to allow Nolva RAID Manager access removable volumes.</translation>
    </message>
</context>
<context>
    <name>NewDeviceDetected</name>
    <message>
        <source>New device detected</source>
        <translation>New device detected</translation>
    </message>
    <message>
        <source>Do you want to go to %1?</source>
        <translation>Do you want to go to %1?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NoProtectionOneDiskFailsWarning</name>
    <message>
        <source>No protection</source>
        <translation>No protection</translation>
    </message>
    <message>
        <source>A disk is missing or experiencing errors. No data has been lost but RAID protection is no longer available. Replace the missing disk as soon as possible to avoid potential data loss.</source>
        <translation>A disk is missing or experiencing errors. No data has been lost but RAID protection is no longer available. Replace the missing disk as soon as possible to avoid potential data loss.</translation>
    </message>
</context>
<context>
    <name>NoProtectionRAID0Warning</name>
    <message>
        <source>No protection</source>
        <translation>No protection</translation>
    </message>
    <message>
        <source>RAID 0 does not protect data on the array.</source>
        <translation>RAID 0 does not protect data on the array.</translation>
    </message>
</context>
<context>
    <name>NotDoneOnTwin</name>
    <message>
        <source>Not done</source>
        <translation>Not done</translation>
    </message>
    <message>
        <source>This was not done, and nothing on the enclosure has changed.</source>
        <translation>This was not done, and nothing on the enclosure has changed.</translation>
    </message>
</context>
<context>
    <name>NotOptimalSlidersSetting</name>
    <message>
        <source>Moving multiple sliders to High can affect performance.</source>
        <translation>Moving multiple sliders to High can affect performance.</translation>
    </message>
</context>
<context>
    <name>NotOptimizedPage</name>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The array is not optimized for performance. Select all disks for a single array or, create an array comprised of all odd number disks or all even number disks.</source>
        <translation>The array is not optimized for performance. Select all disks for a single array or, create an array comprised of all odd number disks or all even number disks.</translation>
    </message>
</context>
<context>
    <name>NotReadNotice</name>
    <message>
        <source>cannot be read now</source>
        <translation>cannot be read now</translation>
    </message>
</context>
<context>
    <name>NoticeWizard</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PDDetailsBlock</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Current speed</source>
        <translation>Current speed</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Device ID</translation>
    </message>
    <message>
        <source>Feature support</source>
        <translation>Feature support</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware version</translation>
    </message>
</context>
<context>
    <name>PageApplicationSettings</name>
    <message>
        <source>App Settings</source>
        <translation>App Settings</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Send usage information</source>
        <translation>Send usage information</translation>
    </message>
    <message>
        <source>Help Nolva improve your user experience.</source>
        <translation>Help Nolva improve your user experience.</translation>
    </message>
    <message>
        <source>Anonymous usage data is reported when you are connected to the internet.</source>
        <translation>Anonymous usage data is reported when you are connected to the internet.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Nolva RAID Manager is built with Qt framework under LGPL v.3 license.</source>
        <translation>Nolva RAID Manager is built with Qt framework under LGPL v.3 license.</translation>
    </message>
    <message>
        <source>License details</source>
        <translation>License details</translation>
    </message>
</context>
<context>
    <name>PageArray</name>
    <message>
        <source>Disks</source>
        <translation>Disks</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
</context>
<context>
    <name>PageArrayDisks</name>
    <message numerus="yes">
        <source>%n disk(s)</source>
        <translation>
            <numerusform>%n disk(s)</numerusform>
            <numerusform>%n disk(s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spare(s)</source>
        <translation>
            <numerusform>%n spare(s)</numerusform>
            <numerusform>%n spare(s)</numerusform>
        </translation>
    </message>
    <message>
        <source>spare</source>
        <translation>spare</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Missing</translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>Disk check</source>
        <translation>Disk check</translation>
    </message>
    <message>
        <source>SMART running</source>
        <translation>SMART running</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(Not initialized)</source>
        <translation>(Not initialized)</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Manage</translation>
    </message>
    <message>
        <source>Array details</source>
        <translation>Array details</translation>
    </message>
    <message>
        <source>DISK</source>
        <translation>DISK</translation>
    </message>
    <message>
        <source>CAPACITY</source>
        <translation>CAPACITY</translation>
    </message>
    <message>
        <source>SMART</source>
        <translation>SMART</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATUS</translation>
    </message>
    <message>
        <source>RAID broken.</source>
        <translation>RAID broken.</translation>
    </message>
    <message>
        <source>No protection.</source>
        <translation>No protection.</translation>
    </message>
    <message>
        <source>More info.</source>
        <translation>More info.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translation>Disk %1 (spare)</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>PageArrayMaintenance</name>
    <message>
        <source>Background initialization</source>
        <translation>Background initialization</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <translation>Consistency check</translation>
    </message>
    <message>
        <source>Consistency check and fix</source>
        <translation>Consistency check and fix</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 at %2</translation>
    </message>
    <message>
        <source>Unavailable due to one of the following: the array has already been initialized or another disk activity is in progress.</source>
        <translation>Unavailable due to one of the following: the array has already been initialized or another disk activity is in progress.</translation>
    </message>
    <message>
        <source>Erases the array and fixes sector errors that can lead to corrupt data. An initialization can run for hours or days based upon the array&apos;s capacity. You can safely write new data during the initialization.</source>
        <translation>Erases the array and fixes sector errors that can lead to corrupt data. An initialization can run for hours or days based upon the array&apos;s capacity. You can safely write new data during the initialization.</translation>
    </message>
    <message>
        <source>Unavailable due to one or some of the following: a background initialization must be run first; another disk activity is in progress; the RAID is degraded, broken or only partially optimized.</source>
        <translation>Unavailable due to one or some of the following: a background initialization must be run first; another disk activity is in progress; the RAID is degraded, broken or only partially optimized.</translation>
    </message>
    <message>
        <source>Scan the array to check data integrity. Run this test to check the health of the array without fixing errors.</source>
        <translation>Scan the array to check data integrity. Run this test to check the health of the array without fixing errors.</translation>
    </message>
    <message>
        <source>Scan the array to check data integrity and repair any errors. There is a risk of losing data since changes are made to the array.</source>
        <translation>Scan the array to check data integrity and repair any errors. There is a risk of losing data since changes are made to the array.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>JOB NAME</source>
        <translation>JOB NAME</translation>
    </message>
    <message>
        <source>TARGET</source>
        <translation>TARGET</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>TIME</translation>
    </message>
    <message>
        <source>FREQUENCY</source>
        <translation>FREQUENCY</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>PageDisk</name>
    <message>
        <source>Run disk check</source>
        <translation>Run disk check</translation>
    </message>
    <message>
        <source>Check disk</source>
        <translation>Check disk</translation>
    </message>
    <message>
        <source>Add to array</source>
        <translation>Add to array</translation>
    </message>
    <message>
        <source>Add spare</source>
        <translation>Add spare</translation>
    </message>
    <message>
        <source>Remove as spare</source>
        <translation>Remove as spare</translation>
    </message>
    <message>
        <source>Remove as global spare</source>
        <translation>Remove as global spare</translation>
    </message>
    <message>
        <source>Global spare</source>
        <translation>Global spare</translation>
    </message>
    <message>
        <source>Disk %1 (Global spare)</source>
        <translation>Disk %1 (Global spare)</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translation>Disk %1 (spare)</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>please choose</source>
        <translation>please choose</translation>
    </message>
</context>
<context>
    <name>PageNotifications</name>
    <message>
        <source>%1 at %2</source>
        <translation>%1 at %2</translation>
    </message>
    <message>
        <source>Download events log</source>
        <translation>Download events log</translation>
    </message>
    <message>
        <source>Nolva log files</source>
        <translation>Nolva log files</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Download log</source>
        <translation>Download log</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>CATEGORY</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Informational</source>
        <translation>Informational</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>PageOverview</name>
    <message>
        <source>Array</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>RAID ARRAYS</source>
        <translation>RAID ARRAYS</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>CAPACITY</source>
        <translation>CAPACITY</translation>
    </message>
    <message>
        <source>RAID</source>
        <translation>RAID</translation>
    </message>
    <message>
        <source>DISTRIBUTION</source>
        <translation>DISTRIBUTION</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATUS</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Create array</source>
        <translation>Create array</translation>
    </message>
    <message>
        <source>You can create multiple arrays but a USB connection limits access to the array that includes disk 1. A Thunderbolt connection allows your %1 to access multiple arrays.</source>
        <translation>You can create multiple arrays but a USB connection limits access to the array that includes disk 1. A Thunderbolt connection allows your %1 to access multiple arrays.</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>Mac</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>For details on disk capacity, see</source>
        <translation>For details on disk capacity, see</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(Not initialized)</source>
        <translation>(Not initialized)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Add spare</source>
        <translation>Add spare</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Disk Cache</translation>
    </message>
    <message>
        <source>Array Cache</source>
        <translation>Array Cache</translation>
    </message>
    <message>
        <source>Rebuild array</source>
        <translation>Rebuild array</translation>
    </message>
</context>
<context>
    <name>PageOverviewDeviceEncrypted</name>
    <message>
        <source>Adapter</source>
        <translation>Adapter</translation>
    </message>
    <message>
        <source>Your device is locked.</source>
        <translation>Your device is locked.</translation>
    </message>
    <message>
        <source>Unlock with Pellore.</source>
        <translation>Unlock with Pellore.</translation>
    </message>
    <message>
        <source>Your %1 is locked and cannot be accessed. Unlock the device with %2.</source>
        <translation>Your %1 is locked and cannot be accessed. Unlock the device with %2.</translation>
    </message>
</context>
<context>
    <name>PageOverviewEmpty</name>
    <message>
        <source>Create an array to get started</source>
        <translation>Create an array to get started</translation>
    </message>
    <message>
        <source>Create array</source>
        <translation>Create array</translation>
    </message>
</context>
<context>
    <name>PageOverviewFirmwareOutOfDate</name>
    <message>
        <source>Adapter</source>
        <translation>Adapter</translation>
    </message>
    <message>
        <source>RAID Firmware</source>
        <translation>RAID Firmware</translation>
    </message>
    <message>
        <source>System Firmware</source>
        <translation>System Firmware</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Incompatible firmware</source>
        <translation>Incompatible firmware</translation>
    </message>
    <message>
        <source>The version of %1 on your %2 is not compatible with this version of Nolva RAID Manager.</source>
        <translation>The version of %1 on your %2 is not compatible with this version of Nolva RAID Manager.</translation>
    </message>
    <message>
        <source>To use Nolva RAID Manager, please</source>
        <translation>To use Nolva RAID Manager, please</translation>
    </message>
    <message>
        <source>update the firmware</source>
        <translation>update the firmware</translation>
    </message>
</context>
<context>
    <name>PageOverviewLowPower</name>
    <message>
        <source>Adapter</source>
        <translation>Adapter</translation>
    </message>
    <message>
        <source>Low power mode.</source>
        <translation>Low power mode.</translation>
    </message>
    <message>
        <source>More info.</source>
        <translation>More info.</translation>
    </message>
    <message>
        <source>Your &lt;b&gt;%1&lt;/b&gt; is in idle mode. To access your storage, apply a short push to the power button.</source>
        <translation>Your &lt;b&gt;%1&lt;/b&gt; is in idle mode. To access your storage, apply a short push to the power button.</translation>
    </message>
    <message>
        <source>Your &lt;b&gt;%1&lt;/b&gt; is in idle mode. You can daisy chain Thunderbolt 3 devices when your &lt;b&gt;%1&lt;/b&gt; is idle. To access your storage, apply a short push to the power button.</source>
        <translation>Your &lt;b&gt;%1&lt;/b&gt; is in idle mode. You can daisy chain Thunderbolt 3 devices when your &lt;b&gt;%1&lt;/b&gt; is idle. To access your storage, apply a short push to the power button.</translation>
    </message>
</context>
<context>
    <name>PageOverviewRescan</name>
    <message>
        <source>Connect your Nolva storage device to get started.</source>
        <translation>Connect your Nolva storage device to get started.</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Rescan</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Device Name</translation>
    </message>
    <message>
        <source>PERFORMANCE</source>
        <translation>PERFORMANCE</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>Device details</translation>
    </message>
    <message>
        <source>Move the slider to assign the CPU level. A higher CPU level can result in slower performance.</source>
        <translation>Move the slider to assign the CPU level. A higher CPU level can result in slower performance.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Initialization</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronization</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Rebuild</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Disk check</source>
        <translation>Disk check</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Poll SMART status</source>
        <translation>Poll SMART status</translation>
    </message>
    <message>
        <source>Auto rebuild</source>
        <translation>Auto rebuild</translation>
    </message>
    <message>
        <source>Audible alarm</source>
        <translation>Audible alarm</translation>
    </message>
    <message>
        <source>Mute alarm</source>
        <translation>Mute alarm</translation>
    </message>
    <message>
        <source>Save device settings</source>
        <translation>Save device settings</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Register your device</source>
        <translation>Register your device</translation>
    </message>
    <message>
        <source>Another attached enclosure has the same serial number, name and contents, so this program cannot tell which one is which. Until you detach one, only the name can be changed here: type a name of its own for this enclosure and press Enter, and its other settings can be changed again.</source>
        <translation>Another attached enclosure has the same serial number, name and contents, so this program cannot tell which one is which. Until you detach one, only the name can be changed here: type a name of its own for this enclosure and press Enter, and its other settings can be changed again.</translation>
    </message>
    <message>
        <source>Another attached enclosure has the same serial number, name and contents, so this program cannot tell which one is which. Nothing can be changed here until you detach one.</source>
        <translation>Another attached enclosure has the same serial number, name and contents, so this program cannot tell which one is which. Nothing can be changed here until you detach one.</translation>
    </message>
</context>
<context>
    <name>PageUpdates</name>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Check now</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>Manual update</source>
        <translation>Manual update</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Use system proxy settings</translation>
    </message>
    <message>
        <source>Download installer</source>
        <translation>Download installer</translation>
    </message>
    <message>
        <source>SYSTEM FIRMWARE</source>
        <translation>SYSTEM FIRMWARE</translation>
    </message>
    <message>
        <source>RAID FIRMWARE</source>
        <translation>RAID FIRMWARE</translation>
    </message>
    <message>
        <source>Download and update</source>
        <translation>Download and update</translation>
    </message>
</context>
<context>
    <name>Paginator</name>
    <message>
        <source>Next</source>
        <comment>Next notification page</comment>
        <translation>Next</translation>
    </message>
    <message>
        <source>Previous</source>
        <comment>Previous notification page</comment>
        <translation>Previous</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message numerus="yes">
        <source>%n job(s) ready</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n job(s) ready</numerusform>
            <numerusform>%n job(s) ready</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) running</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n job(s) running</numerusform>
            <numerusform>%n job(s) running</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) paused</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n job(s) paused</numerusform>
            <numerusform>%n job(s) paused</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) aborted</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n job(s) aborted</numerusform>
            <numerusform>%n job(s) aborted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) failed</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n job(s) failed</numerusform>
            <numerusform>%n job(s) failed</numerusform>
        </translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Show more</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Device</source>
        <comment>Key, which will replace placeholder in event code description string. WARNING: use capitalized first letter in key, because we use toLower() function, if string doesn&apos;t start with placeholder... Otherwise we will use this key as is</comment>
        <translation>Device</translation>
    </message>
    <message>
        <source>Array</source>
        <comment>Key, which will replace placeholder in event code description string. WARNING: use capitalized first letter in key, because we use toLower() function, if string doesn&apos;t start with placeholder... Otherwise we will use this key as is</comment>
        <translation>Array</translation>
    </message>
    <message>
        <source>Undefined event</source>
        <translation>Undefined event</translation>
    </message>
    <message>
        <source>Broken event parameters</source>
        <translation>Broken event parameters</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Undefined</source>
        <comment>Undefined property, undefined name and etc. It&apos;s key for broken parameters.</comment>
        <translation>Undefined</translation>
    </message>
    <message>
        <source>Minimum 2 hard drives.</source>
        <translation>Minimum 2 hard drives.</translation>
    </message>
    <message>
        <source>2 hard drives required.</source>
        <translation>2 hard drives required.</translation>
    </message>
    <message>
        <source>Minimum 3 hard drives.</source>
        <translation>Minimum 3 hard drives.</translation>
    </message>
    <message>
        <source>Minimum 4 hard drives.</source>
        <translation>Minimum 4 hard drives.</translation>
    </message>
    <message>
        <source>Minimum 6 hard drives.</source>
        <translation>Minimum 6 hard drives.</translation>
    </message>
    <message>
        <source>Minimum 8 hard drives.</source>
        <translation>Minimum 8 hard drives.</translation>
    </message>
</context>
<context>
    <name>RAIDBrokenWarning</name>
    <message>
        <source>RAID broken</source>
        <translation>RAID broken</translation>
    </message>
    <message>
        <source>The RAID array has failed due to missing hard drives or disk errors.</source>
        <translation>The RAID array has failed due to missing hard drives or disk errors.</translation>
    </message>
    <message>
        <source>Unfortunately, all data is lost when a RAID array fails. To confirm that the RAID is broken, try powering off the device and reseating all hard drives. Power on the device and check Nolva RAID Manager for the array&apos;s status.</source>
        <translation>Unfortunately, all data is lost when a RAID array fails. To confirm that the RAID is broken, try powering off the device and reseating all hard drives. Power on the device and check Nolva RAID Manager for the array&apos;s status.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Not now</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Power off</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>RAIDLegendArea</name>
    <message>
        <source>Available</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parity</translation>
    </message>
</context>
<context>
    <name>RAIDSelectorV2</name>
    <message>
        <source>Disk %1</source>
        <extracomment>placeholder is the disk ID</extracomment>
        <translation>Disk %1</translation>
    </message>
</context>
<context>
    <name>RaidChoicePage</name>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>Current configuration:</translation>
    </message>
    <message>
        <source>Modify RAID</source>
        <translation>Modify RAID</translation>
    </message>
</context>
<context>
    <name>RemoveDiskAsSpareWizard</name>
    <message>
        <source>Remove disk %1 as spare</source>
        <translation>Remove disk %1 as spare</translation>
    </message>
    <message>
        <source>Are you sure you want to remove Disk %1 as a spare drive?</source>
        <translation>Are you sure you want to remove Disk %1 as a spare drive?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>RenameArrayWizard</name>
    <message>
        <source>Array</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Rename %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>Duplicate name</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translation>The array name already exists.</translation>
    </message>
</context>
<context>
    <name>SMARTPollingReducePerformanceWarning</name>
    <message>
        <source>Enabling SMART polling can reduce performance. Do you want to enable SMART?</source>
        <translation>Enabling SMART polling can reduce performance. Do you want to enable SMART?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>ScheduleNeedsOwnSerialWarning</name>
    <message>
        <source>Schedule not added</source>
        <translation>Schedule not added</translation>
    </message>
    <message>
        <source>Another connected device reports the same serial number as this one, so a schedule could not tell them apart. The schedule was not added.</source>
        <translation>Another connected device reports the same serial number as this one, so a schedule could not tell them apart. The schedule was not added.</translation>
    </message>
    <message>
        <source>Schedule not changed</source>
        <translation>Schedule not changed</translation>
    </message>
    <message>
        <source>Schedule cannot be saved</source>
        <translation>Schedule cannot be saved</translation>
    </message>
    <message>
        <source>Another connected device reports the same serial number as this one, so a schedule could not tell them apart. The schedule was not changed.</source>
        <translation>Another connected device reports the same serial number as this one, so a schedule could not tell them apart. The schedule was not changed.</translation>
    </message>
    <message>
        <source>Another connected device reports the same serial number as this one, so a schedule could not tell them apart. A schedule for this device can be saved once the other one is disconnected.</source>
        <translation>Another connected device reports the same serial number as this one, so a schedule could not tell them apart. A schedule for this device can be saved once the other one is disconnected.</translation>
    </message>
</context>
<context>
    <name>ScheduleNotSavedWarning</name>
    <message>
        <source>Schedule not changed</source>
        <translation>Schedule not changed</translation>
    </message>
    <message>
        <source>Schedule not added</source>
        <translation>Schedule not added</translation>
    </message>
    <message>
        <source>The schedule could not be saved, and the scheduled jobs are unchanged. You can try again.</source>
        <translation>The schedule could not be saved, and the scheduled jobs are unchanged. You can try again.</translation>
    </message>
</context>
<context>
    <name>SchedulePage</name>
    <message>
        <source>Mon</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Repeat: </source>
        <translation>Repeat: </translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>at</source>
        <translation>at</translation>
    </message>
</context>
<context>
    <name>ScheduleWizard</name>
    <message>
        <source>Edit schedule</source>
        <translation>Edit schedule</translation>
    </message>
    <message>
        <source>New schedule</source>
        <translation>New schedule</translation>
    </message>
</context>
<context>
    <name>ScreenLogin</name>
    <message>
        <source>Welcome to %1</source>
        <translation>Welcome to %1</translation>
    </message>
    <message>
        <source>Sign into Nolva RAID Manager to review and manage settings.</source>
        <translation>Sign into Nolva RAID Manager to review and manage settings.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
</context>
<context>
    <name>SetupTypePage</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>RAID setup</source>
        <translation>RAID setup</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Quick</translation>
    </message>
    <message>
        <source>Nolva RAID Manager automatically creates the array based upon the number of available disks:
2 disks = RAID 1
3 disks or more = RAID 5</source>
        <translation>Nolva RAID Manager automatically creates the array based upon the number of available disks:
2 disks = RAID 1
3 disks or more = RAID 5</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Choose the RAID level and array settings.</source>
        <translation>Choose the RAID level and array settings.</translation>
    </message>
</context>
<context>
    <name>SharedTexts</name>
    <message>
        <source>Another attached enclosure has the same serial number, name and contents, so this program cannot tell which one is which. Nothing can be changed on either of them until you detach one, or give one a name of its own in Device settings.</source>
        <translation>Another attached enclosure has the same serial number, name and contents, so this program cannot tell which one is which. Nothing can be changed on either of them until you detach one, or give one a name of its own in Device settings.</translation>
    </message>
    <message>
        <source>This enclosure cannot be read now, so this program cannot be sure it is the same enclosure as before. Nothing is done on it until it can be read again; it comes back by itself as soon as it can. A sounding alarm can still be muted.</source>
        <translation>This enclosure cannot be read now, so this program cannot be sure it is the same enclosure as before. Nothing is done on it until it can be read again; it comes back by itself as soon as it can. A sounding alarm can still be muted.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>OVERVIEW</source>
        <translation>OVERVIEW</translation>
    </message>
    <message>
        <source>ARRAYS</source>
        <translation>ARRAYS</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translation>Disk %1 (spare)</translation>
    </message>
    <message>
        <source>GLOBAL SPARES</source>
        <translation>GLOBAL SPARES</translation>
    </message>
    <message>
        <source>GLOBAL SPARE</source>
        <translation>GLOBAL SPARE</translation>
    </message>
    <message>
        <source>AVAILABLE DISKS</source>
        <translation>AVAILABLE DISKS</translation>
    </message>
    <message>
        <source>MANAGEMENT</source>
        <translation>MANAGEMENT</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Device settings</translation>
    </message>
    <message>
        <source>App settings</source>
        <translation>App settings</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
</context>
<context>
    <name>SinglePDInfoWizard</name>
    <message>
        <source>Disk %1 details</source>
        <translation>Disk %1 details</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>SleepModeWarning</name>
    <message>
        <source>Nolva adapter</source>
        <translation>Nolva adapter</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Sleep mode</translation>
    </message>
    <message>
        <source>Are you sure you want to place %1 into sleep mode?</source>
        <translation>Are you sure you want to place %1 into sleep mode?</translation>
    </message>
    <message>
        <source>All data transfers in progress will be lost. However, initialization and synchronization tasks will continue when the device is powered on.</source>
        <translation>All data transfers in progress will be lost. However, initialization and synchronization tasks will continue when the device is powered on.</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SmartStatusInfo</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>SMART status - Drive [%1]</source>
        <translation>SMART status - Drive [%1]</translation>
    </message>
    <message>
        <source>SMART stands for Self-Monitoring, Analysis, and Reporting Technology. Use SMART status only for information purposes to diagnose hard drives.</source>
        <translation>SMART stands for Self-Monitoring, Analysis, and Reporting Technology. Use SMART status only for information purposes to diagnose hard drives.</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATUS</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ATTRIBUTE</source>
        <translation>ATTRIBUTE</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALUE</translation>
    </message>
    <message>
        <source>WORST</source>
        <translation>WORST</translation>
    </message>
    <message>
        <source>THRESHOLD</source>
        <translation>THRESHOLD</translation>
    </message>
    <message>
        <source>RAW VALUE 0</source>
        <translation>RAW VALUE 0</translation>
    </message>
    <message>
        <source>RAW VALUE 1</source>
        <translation>RAW VALUE 1</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>No connection</source>
        <translation>No connection</translation>
    </message>
    <message>
        <source>Hardware: OK</source>
        <translation>Hardware: OK</translation>
    </message>
    <message>
        <source>Hardware: Warning</source>
        <translation>Hardware: Warning</translation>
    </message>
    <message>
        <source>Hardware: Serious</source>
        <translation>Hardware: Serious</translation>
    </message>
</context>
<context>
    <name>StorageView</name>
    <message>
        <source>Spare</source>
        <translation>Spare</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <source>Mirror, parity</source>
        <translation>Mirror, parity</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Array name</source>
        <translation>Array name</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translation>RAID level</translation>
    </message>
    <message>
        <source>Number of disks</source>
        <translation>Number of disks</translation>
    </message>
    <message>
        <source>Available capacity</source>
        <translation>Available capacity</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>You must format the drives using your operating system&apos;s format utility.</source>
        <translation>You must format the drives using your operating system&apos;s format utility.</translation>
    </message>
    <message>
        <source>Auto (%1)</source>
        <translation>Auto (%1)</translation>
    </message>
    <message>
        <source>Manual format required</source>
        <translation>Manual format required</translation>
    </message>
    <message>
        <source>Spare disk</source>
        <translation>Spare disk</translation>
    </message>
    <message>
        <source>1 (%1)</source>
        <translation>1 (%1)</translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translation>Redundancy</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translation>Disk cache</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation>Stripe size</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Initialization</translation>
    </message>
</context>
<context>
    <name>TaskView</name>
    <message>
        <source>Show less</source>
        <translation>Show less</translation>
    </message>
</context>
<context>
    <name>TaskViewItem</name>
    <message>
        <source>Aborted</source>
        <translation>Aborted</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>TelemetryNotification</name>
    <message>
        <source>Help us improve %1</source>
        <translation>Help us improve %1</translation>
    </message>
    <message>
        <source>Send anonymous usage data</source>
        <translation>Send anonymous usage data</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>By enabling the collection of anonymous data, you can help us build a better application. Please know that we do not collect personal data and we never track your location.</source>
        <translation>By enabling the collection of anonymous data, you can help us build a better application. Please know that we do not collect personal data and we never track your location.</translation>
    </message>
</context>
<context>
    <name>UnableToPerformConsistencyCheckWarning</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Unable to perform consistency check.</source>
        <translation>Unable to perform consistency check.</translation>
    </message>
    <message>
        <source>If applicable, perform a background initialization before trying a consistency check.</source>
        <translation>If applicable, perform a background initialization before trying a consistency check.</translation>
    </message>
</context>
<context>
    <name>UnableToPerformDiskCheckWarning</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Unable to perform more than one disk check at a time. Please wait for the first disk check to finish.</source>
        <translation>Unable to perform more than one disk check at a time. Please wait for the first disk check to finish.</translation>
    </message>
</context>
<context>
    <name>UnableToPerformMigratePackageVDWarning</name>
    <message>
        <source>Cannot upgrade RAID</source>
        <translation>Cannot upgrade RAID</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is a problem upgrading the RAID. Please check the array for errors and try again.</source>
        <translation>There is a problem upgrading the RAID. Please check the array for errors and try again.</translation>
    </message>
</context>
<context>
    <name>UnableToRebuildArrayWarning</name>
    <message>
        <source>No spare disk is available to rebuild the array. Add a spare disk, then try again.</source>
        <translation>No spare disk is available to rebuild the array. Add a spare disk, then try again.</translation>
    </message>
    <message>
        <source>The array does not need a rebuild.</source>
        <translation>The array does not need a rebuild.</translation>
    </message>
    <message>
        <source>Another task is running on the array. Wait for it to finish, then try again.</source>
        <translation>Another task is running on the array. Wait for it to finish, then try again.</translation>
    </message>
    <message>
        <source>The spare disk chosen for the rebuild cannot be used. Check the array&apos;s disks, then try again.</source>
        <translation>The spare disk chosen for the rebuild cannot be used. Check the array&apos;s disks, then try again.</translation>
    </message>
    <message>
        <source>The device cannot be reached. Check its connection, then try again.</source>
        <translation>The device cannot be reached. Check its connection, then try again.</translation>
    </message>
    <message>
        <source>The device did not start the rebuild (error %1). Check the array and its disks, then try again.</source>
        <translation>The device did not start the rebuild (error %1). Check the array and its disks, then try again.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Unable to rebuild the array.</source>
        <translation>Unable to rebuild the array.</translation>
    </message>
</context>
<context>
    <name>UnableToRenameToExistingName</name>
    <message>
        <source>Duplicate name</source>
        <translation>Duplicate name</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translation>The array name already exists.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableWizard</name>
    <message>
        <source>Update available</source>
        <translation>Update available</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>An update for %1 is available.</source>
        <translation>An update for %1 is available.</translation>
    </message>
</context>
<context>
    <name>UpdateInProgressWizard</name>
    <message>
        <source>Update in progress</source>
        <translation>Update in progress</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A firmware update is in progress. Please wait for the update to finish before quitting the application.</source>
        <translation>A firmware update is in progress. Please wait for the update to finish before quitting the application.</translation>
    </message>
</context>
<context>
    <name>UpdateInfoItem</name>
    <message>
        <source>(v %1)</source>
        <translation>(v %1)</translation>
    </message>
    <message>
        <source>checking</source>
        <translation>checking</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Up to date</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update available</translation>
    </message>
    <message>
        <source>Cannot reach the update server</source>
        <translation>Cannot reach the update server</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareManualWizard</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; selected</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; selected</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translation>The firmware file is not valid.</translation>
    </message>
    <message>
        <source>Select the firmware file.</source>
        <translation>Select the firmware file.</translation>
    </message>
    <message>
        <source>Update RAID Firmware</source>
        <translation>Update RAID Firmware</translation>
    </message>
    <message>
        <source>Select RAID firmware</source>
        <translation>Select RAID firmware</translation>
    </message>
    <message>
        <source>Binary files (*.bin)</source>
        <translation>Binary files (*.bin)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareWizard</name>
    <message>
        <source>Update RAID Firmware</source>
        <translation>Update RAID Firmware</translation>
    </message>
    <message>
        <source>The RAID firmware file successfully downloaded.&lt;br&gt;Choose Update to continue.</source>
        <translation>The RAID firmware file successfully downloaded.&lt;br&gt;Choose Update to continue.</translation>
    </message>
    <message>
        <source>Error downloading the RAID firmware. Please try again.</source>
        <translation>Error downloading the RAID firmware. Please try again.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; selected</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; selected</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translation>The firmware file is not valid.</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDManagerWizard</name>
    <message>
        <source>Update Nolva RAID Manager</source>
        <translation>Update Nolva RAID Manager</translation>
    </message>
    <message>
        <source>The installer file is ready. Choose Update to continue.</source>
        <translation>The installer file is ready. Choose Update to continue.</translation>
    </message>
    <message>
        <source>Error downloading the installer. Please try again.</source>
        <translation>Error downloading the installer. Please try again.</translation>
    </message>
</context>
<context>
    <name>UpdateSystemFirmwareWizard</name>
    <message>
        <source>Update System Firmware</source>
        <translation>Update System Firmware</translation>
    </message>
    <message>
        <source>The system firmware file successfully downloaded.&lt;br&gt;Choose Update to continue.</source>
        <translation>The system firmware file successfully downloaded.&lt;br&gt;Choose Update to continue.</translation>
    </message>
    <message>
        <source>Error downloading the system firmware. Please try again.</source>
        <translation>Error downloading the system firmware. Please try again.</translation>
    </message>
</context>
<context>
    <name>UpgradePage</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Upgrade RAID level</source>
        <translation>Upgrade RAID level</translation>
    </message>
    <message>
        <source>1. Click a hard drive to select/deselect for the array.</source>
        <translation>1. Click a hard drive to select/deselect for the array.</translation>
    </message>
    <message>
        <source>2. Select RAID</source>
        <translation>2. Select RAID</translation>
    </message>
</context>
<context>
    <name>UpgradeSummaryPage</name>
    <message>
        <source>Array name</source>
        <translation>Array name</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translation>RAID level</translation>
    </message>
    <message>
        <source>Number of disks</source>
        <translation>Number of disks</translation>
    </message>
    <message>
        <source>Available capacity</source>
        <translation>Available capacity</translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translation>Redundancy</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translation>Disk cache</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation>Stripe size</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Initialization</translation>
    </message>
    <message>
        <source>Mirror, parity</source>
        <translation>Mirror, parity</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
</context>
<context>
    <name>UploadRAIDFirmwareWizard</name>
    <message>
        <source>Updating (%1%).</source>
        <translation>Updating (%1%).</translation>
    </message>
    <message>
        <source>Error updating the firmware.</source>
        <translation>Error updating the firmware.</translation>
    </message>
    <message>
        <source>To complete the update, please eject the Nolva volumes in %1 and then unplug the %2 cable on the back of the device. Wait 10 seconds as your device powers off and then reconnect the cable.

The firmware update is applied when the device powers on.</source>
        <translation>To complete the update, please eject the Nolva volumes in %1 and then unplug the %2 cable on the back of the device. Wait 10 seconds as your device powers off and then reconnect the cable.

The firmware update is applied when the device powers on.</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Finder</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Explorer</translation>
    </message>
    <message>
        <source>Thunderbolt</source>
        <translation>Thunderbolt</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Update firmware</translation>
    </message>
    <message>
        <source>Firmware successfully installed</source>
        <translation>Firmware successfully installed</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>VolumeNamePage</name>
    <message>
        <source>Volume name</source>
        <translation>Volume name</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Name the volumes that appear in %1.</source>
        <translation>Name the volumes that appear in %1.</translation>
    </message>
    <message>
        <source>Name the volume that appears in %1.</source>
        <translation>Name the volume that appears in %1.</translation>
    </message>
    <message>
        <source>Volume 1 name</source>
        <translation>Volume 1 name</translation>
    </message>
    <message>
        <source>Volume 2 name</source>
        <translation>Volume 2 name</translation>
    </message>
</context>
<context>
    <name>WrongAdapterSettingsFile</name>
    <message>
        <source>Nolva adapter</source>
        <translation>Nolva adapter</translation>
    </message>
    <message>
        <source>Unable to apply settings for %1.</source>
        <translation>Unable to apply settings for %1.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Nolva RAID Manager is already open. Do you want to close the current session and then open Nolva RAID Manager again?</source>
        <translation>Nolva RAID Manager is already open. Do you want to close the current session and then open Nolva RAID Manager again?</translation>
    </message>
    <message>
        <source>Unable to close Nolva RAID Manager. Check the current session to see if there is a problem.</source>
        <translation>Unable to close Nolva RAID Manager. Check the current session to see if there is a problem.</translation>
    </message>
    <message>
        <source>Nolva RAID Manager cannot be closed while a firmware update is in progress. Wait for the update to finish, then open Nolva RAID Manager again.</source>
        <translation>Nolva RAID Manager cannot be closed while a firmware update is in progress. Wait for the update to finish, then open Nolva RAID Manager again.</translation>
    </message>
    <message>
        <source>Nolva RAID Manager cannot be closed while disks are being formatted. Wait for the formatting to finish, then open Nolva RAID Manager again.</source>
        <translation>Nolva RAID Manager cannot be closed while disks are being formatted. Wait for the formatting to finish, then open Nolva RAID Manager again.</translation>
    </message>
</context>
</TS>
