<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AdapterInfo</name>
    <message>
        <source>Firmware version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verze firmwaru</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verze zavaděče</translation>
    </message>
    <message>
        <source>Driver version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verze ovladače</translation>
    </message>
    <message>
        <source>Vendor version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verze dodavatele</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID dodavatele</translation>
    </message>
    <message>
        <source>Subvendor ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID subdodavatele</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID zařízení</translation>
    </message>
    <message>
        <source>Subdevice ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID podzařízení</translation>
    </message>
    <message>
        <source>Port count</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Počet portů</translation>
    </message>
    <message>
        <source>Supported RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Podporované RAID</translation>
    </message>
    <message>
        <source>Supported stripe size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Podporovaná velikost prokládání</translation>
    </message>
    <message>
        <source>Max disks / Device</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Max. disků / zařízení</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sériové číslo</translation>
    </message>
    <message>
        <source>Device details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Podrobnosti o zařízení</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zavřít</translation>
    </message>
</context>
<context>
    <name>AdapterSettingsWarning</name>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Varování</translation>
    </message>
</context>
<context>
    <name>AddGlobalSpareToArrayWizard</name>
    <message>
        <source>Add global spare to array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přidat globální náhradní disk do pole</translation>
    </message>
    <message>
        <source>Are you sure you want to remove disk %1 as a global spare and add it to the array?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Opravdu chcete odebrat disk %1 jako globální náhradní disk a přidat ho do pole?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zrušit</translation>
    </message>
    <message>
        <source>Add</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přidat</translation>
    </message>
</context>
<context>
    <name>AddSparePage</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zrušit</translation>
    </message>
    <message>
        <source>Add</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přidat</translation>
    </message>
    <message>
        <source>Add a spare drive</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přidat náhradní disk</translation>
    </message>
    <message>
        <source>Click a hard drive to add it as a spare.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kliknutím na pevný disk jej přidáte jako náhradní.</translation>
    </message>
</context>
<context>
    <name>AlarmMute</name>
    <message>
        <source>Audible alarm</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zvukový alarm</translation>
    </message>
    <message>
        <source>Do you want to mute the alarm?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Chcete ztlumit alarm?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zrušit</translation>
    </message>
    <message>
        <source>Mute</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ztlumit</translation>
    </message>
</context>
<context>
    <name>ArrayInfoWizard</name>
    <message>
        <source>ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Úroveň RAID</translation>
    </message>
    <message>
        <source>Status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stav</translation>
    </message>
    <message>
        <source>Size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Velikost</translation>
    </message>
    <message>
        <source>Disk block</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Blok disku</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Velikost prokládání</translation>
    </message>
    <message>
        <source>Array cache status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stav mezipaměti pole</translation>
    </message>
    <message>
        <source>Disk cache status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stav mezipaměti disku</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zavřít</translation>
    </message>
</context>
<context>
    <name>AssignDisksPage</name>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zpět</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Další</translation>
    </message>
    <message>
        <source>Assigning disks</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přiřazení disků</translation>
    </message>
    <message>
        <source>For optimal performance, Nolva recommends creating a single array with 12 hard drives or, 11 hard drives with a spare disk. If you create multiple arrays, avoid adding neighbor hard drives to a single array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pro optimální výkon Nolva doporučuje vytvořit jedno pole s 12 pevnými disky nebo s 11 pevnými disky a náhradním diskem. Pokud vytváříte více polí, nepřidávejte sousední pevné disky do jednoho pole.</translation>
    </message>
    <message>
        <source>For example, do not use disks 1 and 2 in the same array. With smaller arrays, you will have better results by combining even number hard drives in one array and odd number hard drives in another array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Například nepoužívejte disky 1 a 2 ve stejném poli. U menších polí dosáhnete lepších výsledků, když spojíte sudé pevné disky v jednom poli a liché v jiném.</translation>
    </message>
    <message>
        <source>Array examples:</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Příklady polí:</translation>
    </message>
</context>
<context>
    <name>BellNotificationsPopup</name>
    <message>
        <source>View all notifications</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zobrazit všechna oznámení</translation>
    </message>
</context>
<context>
    <name>BrokenAdapterSettingsFile</name>
    <message>
        <source>Unable to apply settings from the selected file.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nastavení z vybraného souboru nelze použít.</translation>
    </message>
</context>
<context>
    <name>ChoiceNotSaved</name>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Varování</translation>
    </message>
    <message>
        <source>Your choice could not be saved. It applies until Nolva RAID Manager closes.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vaši volbu nelze uložit. Platí, dokud se Nolva RAID Manager nezavře.</translation>
    </message>
</context>
<context>
    <name>ChooseRaidPage</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zrušit</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Další</translation>
    </message>
    <message>
        <source>Choose RAID level</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zvolte úroveň RAID</translation>
    </message>
    <message>
        <source>1. Click a hard drive to select/deselect it for the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">1. Kliknutím na pevný disk jej vyberete do pole nebo z něj odeberete.</translation>
    </message>
    <message>
        <source>2. Select RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">2. Vyberte RAID</translation>
    </message>
</context>
<context>
    <name>ClearAllNotificationsWarning</name>
    <message>
        <source>Delete notifications</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Odstranit oznámení</translation>
    </message>
    <message>
        <source>Delete all notifications?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Odstranit všechna oznámení?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zrušit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Odstranit</translation>
    </message>
</context>
<context>
    <name>ConfigurationFileDialog</name>
    <message>
        <source>Load a file</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Načíst soubor</translation>
    </message>
    <message>
        <source>Save a file</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Uložit soubor</translation>
    </message>
    <message>
        <source>Nolva configuration files (*.cfg)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Konfigurační soubory Nolva (*.cfg)</translation>
    </message>
    <message>
        <source>All files</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Všechny soubory</translation>
    </message>
</context>
<context>
    <name>ConfigurePage</name>
    <message>
        <source>No effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Žádná snaha o opravu možných chyb sektorů. Pole je dostupné okamžitě, ale nedoporučuje se kvůli možnosti poškození dat.</translation>
    </message>
    <message>
        <source>Minimum effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Minimální snaha o opravu možných chyb sektorů. Pole je dostupné okamžitě, ale nedoporučuje se kvůli možnosti poškození dat.</translation>
    </message>
    <message>
        <source>Fixes sector errors that can lead to corrupt data. Faster than background but the array is not available during initialization.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Opravuje chyby sektorů, které mohou vést k poškození dat. Rychlejší než na pozadí, ale pole není během inicializace dostupné.</translation>
    </message>
    <message>
        <source>Fixes sector errors that can lead to corrupt data. A background initialization can run for hours or days based upon the array&apos;s capacity.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Opravuje chyby sektorů, které mohou vést k poškození dat. Inicializace na pozadí může podle kapacity pole trvat hodiny nebo dny.</translation>
    </message>
    <message>
        <source>Initialize the array to optimize data handling.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicializujte pole pro optimální práci s daty.</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zpět</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Další</translation>
    </message>
    <message>
        <source>Configure RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Konfigurace RAID</translation>
    </message>
    <message>
        <source>Array name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Název pole</translation>
    </message>
    <message>
        <source>Auto format</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatické formátování</translation>
    </message>
    <message>
        <source>Automatically format the hard drives when creating a RAID array. Formatting is optimized for the operation system via a single volume.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Při vytváření pole RAID pevné disky automaticky naformátovat. Formátování je optimalizováno pro operační systém pomocí jednoho svazku.</translation>
    </message>
    <message>
        <source>Spare drive</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Náhradní jednotka</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mezipaměť disku</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1: &lt;/b&gt;%2&lt;br&gt;&lt;b&gt;%3: &lt;/b&gt;%4</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">&lt;b&gt;%1: &lt;/b&gt;%2&lt;br&gt;&lt;b&gt;%3: &lt;/b&gt;%4</translation>
    </message>
    <message>
        <source>Optimize performance (default)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Optimalizovat výkon (výchozí)</translation>
    </message>
    <message>
        <source>Enabling the cache optimizes performance. However, protection is decreased since a power loss or system error clears all cached data.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zapnutí mezipaměti optimalizuje výkon. Ochrana se však snižuje, protože výpadek napájení nebo chyba systému vymaže všechna data v mezipaměti.</translation>
    </message>
    <message>
        <source>Optimize protection</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Optimalizovat ochranu</translation>
    </message>
    <message>
        <source>To prevent data loss in case of system error or power loss, disable the cache on the disks. Performance can be affected.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Abyste předešli ztrátě dat při chybě systému nebo výpadku napájení, vypněte mezipaměť na discích. Může to ovlivnit výkon.</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Velikost prokládání</translation>
    </message>
    <message>
        <source>Use a large stripe size for big files (e.g. video)
Use a small stripe size for smaller files (e.g. databases)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pro velké soubory (např. video) použijte velkou velikost bloku
Pro menší soubory (např. databáze) použijte malou velikost bloku</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicializace</translation>
    </message>
</context>
<context>
    <name>ConfirmationPage</name>
    <message>
        <source>Modify</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Upravit</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zpět</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the array? All files will be deleted.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Opravdu chcete pole změnit? Všechny soubory budou odstraněny.</translation>
    </message>
</context>
<context>
    <name>CreateArrayWizard</name>
    <message>
        <source>Disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk %1</translation>
    </message>
</context>
<context>
    <name>DataUsePolicies</name>
    <message>
        <source>Nolva&apos;s application and data policies</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zásady aplikace a dat společnosti Nolva</translation>
    </message>
    <message>
        <source>I accept the</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přijímám</translation>
    </message>
    <message>
        <source>Continue</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pokračovat</translation>
    </message>
    <message>
        <source>Please read Nolva&apos;s policies regarding app use and privacy. Policies must be accepted to continue.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přečtěte si zásady společnosti Nolva týkající se používání aplikace a ochrany soukromí. Chcete-li pokračovat, musíte zásady přijmout.</translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Smluvní podmínky</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Licenční smlouva s koncovým uživatelem</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Prohlášení o ochraně osobních údajů</translation>
    </message>
</context>
<context>
    <name>DeletePage</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zrušit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Odstranit</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Odstranit %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Opravdu chcete odstranit %1?</translation>
    </message>
</context>
<context>
    <name>DiskManagementLauncher</name>
    <message>
        <source>Disk Management</source>
        <comment>Windows Disk Management application</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Správa disků</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateWizard</name>
    <message>
        <source>Downloading</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stahování</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zrušit</translation>
    </message>
    <message>
        <source>Update</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizovat</translation>
    </message>
</context>
<context>
    <name>DuplicateNamePage</name>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Duplicitní název</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Název pole již existuje.</translation>
    </message>
</context>
<context>
    <name>FormattingStoragePopup</name>
    <message>
        <source>Formatting Nolva storage</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Formátování úložiště Nolva</translation>
    </message>
    <message>
        <source>Please do not disconnect your Nolva storage device during the format and do not connect another storage device.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Během formátování neodpojujte úložné zařízení Nolva a nepřipojujte jiné úložné zařízení.</translation>
    </message>
</context>
<context>
    <name>HamburgerButton</name>
    <message>
        <source>No Device</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Žádné zařízení</translation>
    </message>
    <message>
        <source>Scan for new devices</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vyhledat nová zařízení</translation>
    </message>
    <message>
        <source>Mute on/off</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ztlumit zap./vyp.</translation>
    </message>
    <message>
        <source>Identify</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Identifikovat</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Uspat</translation>
    </message>
</context>
<context>
    <name>Helpers::ActualVersionHelper</name>
    <message>
        <source>Never</source>
        <comment>Last update checking date time format</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nikdy</translation>
    </message>
</context>
<context>
    <name>Helpers::PDItemManageFunctionHelper</name>
    <message>
        <source>You can run disk check after the current operation is complete.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kontrolu disku můžete spustit po dokončení aktuální operace.</translation>
    </message>
    <message>
        <source>Checking disk (%1%)</source>
        <comment>For example: Checking disk (85%)</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kontrola disku (%1%)</translation>
    </message>
    <message>
        <source>Checking disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kontrola disku %1</translation>
    </message>
    <message>
        <source>Rebuild in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Probíhá obnova</translation>
    </message>
    <message>
        <source>Consistency check and fix in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Probíhá kontrola a oprava konzistence</translation>
    </message>
    <message>
        <source>Consistency check in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Probíhá kontrola konzistence</translation>
    </message>
    <message>
        <source>Initialization in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Probíhá inicializace</translation>
    </message>
    <message>
        <source>Upgrade in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Probíhá upgrade</translation>
    </message>
    <message>
        <source>Disk check in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Probíhá kontrola disku</translation>
    </message>
</context>
<context>
    <name>InitializeArraySingleWizard</name>
    <message>
        <source>Initialize %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicializovat %1</translation>
    </message>
    <message>
        <source>Background initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicializace na pozadí</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicializovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zrušit</translation>
    </message>
    <message>
        <source>Initializing the array helps to prevent errors while handling data. Also, consistency checks to review and repair data errors are only available for initialized arrays.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicializace pole pomáhá předcházet chybám při práci s daty. Kontroly konzistence, které vyhledávají a opravují chyby dat, jsou navíc k dispozici pouze pro inicializovaná pole.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Back up the array before you start since existing data is deleted during the initialization. However, you can safely write and access new data while the initialization is in progress.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">&lt;b&gt;Poznámka:&lt;/b&gt; Před zahájením pole zálohujte, protože existující data budou během inicializace odstraněna. Během inicializace však můžete bezpečně zapisovat nová data a přistupovat k nim.</translation>
    </message>
</context>
<context>
    <name>LicenseDetails</name>
    <message>
        <source>Licence details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Podrobnosti licence</translation>
    </message>
    <message>
        <source>Software Legal Notices</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Právní upozornění k softwaru</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
</context>
<context>
    <name>LoginWizard</name>
    <message>
        <source>Log into %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přihlásit se k %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zrušit</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přihlásit se</translation>
    </message>
    <message>
        <source>Enter the computer&apos;s administrator username and password.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zadejte uživatelské jméno a heslo správce počítače.</translation>
    </message>
    <message>
        <source>Username</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Uživatelské jméno</translation>
    </message>
    <message>
        <source>Computer administrator</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Správce počítače</translation>
    </message>
    <message>
        <source>Password</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Heslo</translation>
    </message>
</context>
<context>
    <name>MailServerUnreachable</name>
    <message>
        <source>Email notifications</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">E-mailová oznámení</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Znovu nezobrazovat</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>The email notification feature has been removed. Please excuse the inconvenience but our records indicate that Nolva RAID Manager users did not enable email notifications.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Funkce e-mailových oznámení byla odebrána. Omlouváme se za nepříjemnosti, ale podle našich záznamů uživatelé aplikace Nolva RAID Manager e-mailová oznámení nepovolovali.</translation>
    </message>
</context>
<context>
    <name>MediaPatrolPDWizard</name>
    <message>
        <source>Disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk %1</translation>
    </message>
    <message>
        <source>Details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Podrobnosti</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zavřít</translation>
    </message>
    <message>
        <source>HEALTH:</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">STAV:</translation>
    </message>
    <message>
        <source>Running disk check...</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Probíhá kontrola disku...</translation>
    </message>
    <message>
        <source>Run disk check</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Spustit kontrolu disku</translation>
    </message>
    <message>
        <source>SIZE:</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">VELIKOST:</translation>
    </message>
    <message>
        <source>Remove as spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Odebrat jako náhradní</translation>
    </message>
</context>
<context>
    <name>MediaPatrolPdIsRunningWarning</name>
    <message>
        <source>Unable to start %1 due to a Disk check in progress. 
You can schedule the %1 for another day or return here once the disk check is complete.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 nelze spustit, protože probíhá kontrola disku. 
%1 můžete naplánovat na jiný den nebo se sem vrátit po dokončení kontroly disku.</translation>
    </message>
    <message>
        <source>Later</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Později</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Plán</translation>
    </message>
</context>
<context>
    <name>MenuPage</name>
    <message>
        <source>Manage array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Správa pole</translation>
    </message>
    <message>
        <source>UPGRADE RAID LEVEL</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ZVÝŠIT ÚROVEŇ RAID</translation>
    </message>
    <message>
        <source>Improve data protection.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zlepšete ochranu dat.</translation>
    </message>
    <message>
        <source>ADD A SPARE DRIVE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">PŘIDAT NÁHRADNÍ DISK</translation>
    </message>
    <message>
        <source>A spare drive automatically replaces a failed hard drive.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Náhradní disk automaticky nahradí selhaný pevný disk.</translation>
    </message>
    <message>
        <source>DELETE ARRAY</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ODSTRANIT POLE</translation>
    </message>
    <message>
        <source>Warning: Deleting the array deletes all of its data. It cannot be undone.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Upozornění: Odstraněním pole se odstraní všechna jeho data. Tuto akci nelze vrátit zpět.</translation>
    </message>
</context>
<context>
    <name>Models::AdapterSerialText</name>
    <message>
        <source>a space at the start</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">mezera na začátku</translation>
    </message>
    <message>
        <source>spaces at the start: %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">mezery na začátku: %1</translation>
    </message>
    <message>
        <source>%1 at position %2 cannot be shown</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 na pozici %2 nelze zobrazit</translation>
    </message>
    <message>
        <source>a space at the end</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">mezera na konci</translation>
    </message>
    <message>
        <source>spaces at the end: %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">mezery na konci: %1</translation>
    </message>
    <message>
        <source>No serial number</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Bez sériového čísla</translation>
    </message>
    <message>
        <source>enclosure %1 of %2 without a serial number</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">skříň %1 z %2 bez sériového čísla</translation>
    </message>
    <message>
        <source>enclosure %1 of %2 with this serial number</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">skříň %1 z %2 s tímto sériovým číslem</translation>
    </message>
    <message>
        <source>direction control %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">řídicí znak směru %1</translation>
    </message>
    <message>
        <source>zero-width character %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">znak nulové šířky %1</translation>
    </message>
    <message>
        <source>format character %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">formátovací znak %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln spaces</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln mezera</numerusform>
            <numerusform>%Ln mezery</numerusform>
            <numerusform>%Ln mezer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln direction controls %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln řídicí znak směru %1</numerusform>
            <numerusform>%Ln řídicí znaky směru %1</numerusform>
            <numerusform>%Ln řídicích znaků směru %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero-width characters %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln znak nulové šířky %1</numerusform>
            <numerusform>%Ln znaky nulové šířky %1</numerusform>
            <numerusform>%Ln znaků nulové šířky %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln format characters %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln formátovací znak %1</numerusform>
            <numerusform>%Ln formátovací znaky %1</numerusform>
            <numerusform>%Ln formátovacích znaků %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln × %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln × %1</numerusform>
            <numerusform>%Ln × %1</numerusform>
            <numerusform>%Ln × %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at positions %2 to %3 cannot be shown</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 na pozicích %2 až %3 nelze zobrazit</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more characters that are not shown</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>a %Ln další znak, který není zobrazen</numerusform>
            <numerusform>a %Ln další znaky, které nejsou zobrazeny</numerusform>
            <numerusform>a %Ln dalších znaků, které nejsou zobrazeny</numerusform>
        </translation>
    </message>
    <message>
        <source>space %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">mezera %1</translation>
    </message>
    <message>
        <source>combining mark %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">kombinující znak %1</translation>
    </message>
    <message>
        <source>variation selector %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">selektor variant %1</translation>
    </message>
    <message>
        <source>filler character %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">výplňový znak %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln spaces %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln mezera %1</numerusform>
            <numerusform>%Ln mezery %1</numerusform>
            <numerusform>%Ln mezer %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln combining marks %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln kombinující znak %1</numerusform>
            <numerusform>%Ln kombinující znaky %1</numerusform>
            <numerusform>%Ln kombinujících znaků %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln variation selectors %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln selektor variant %1</numerusform>
            <numerusform>%Ln selektory variant %1</numerusform>
            <numerusform>%Ln selektorů variant %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln filler characters %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln výplňový znak %1</numerusform>
            <numerusform>%Ln výplňové znaky %1</numerusform>
            <numerusform>%Ln výplňových znaků %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Models::EventItem</name>
    <message>
        <source>just now</source>
        <comment>Elapsed event time</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">právě teď</translation>
    </message>
    <message>
        <source>seconds ago</source>
        <comment>Elapsed event time</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">před několika sekundami</translation>
    </message>
    <message>
        <source>minutes ago</source>
        <comment>Elapsed event time</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">před několika minutami</translation>
    </message>
    <message>
        <source>hours ago</source>
        <comment>Elapsed event time</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">před několika hodinami</translation>
    </message>
    <message>
        <source>days ago</source>
        <comment>Elapsed event time</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">před několika dny</translation>
    </message>
</context>
<context>
    <name>Models::PDItem</name>
    <message>
        <source>No features found</source>
        <comment>Physical disk features not found</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nebyly nalezeny žádné funkce</translation>
    </message>
</context>
<context>
    <name>Models::PackageVDItem</name>
    <message>
        <source>RAID broken</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID poškozeno</translation>
    </message>
    <message>
        <source>No protection</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Bez ochrany</translation>
    </message>
    <message>
        <source>OK (Not initialized)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK (neinicializováno)</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message numerus="yes">
        <source>No protection (%n disk(s))</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>Bez ochrany (%n disk)</numerusform>
            <numerusform>Bez ochrany (%n disky)</numerusform>
            <numerusform>Bez ochrany (%n disků)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Models::RangeModel</name>
    <message>
        <source>Thunderbolt connection</source>
        <comment>Quintor Bridge API: Adapter link type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Připojení Thunderbolt</translation>
    </message>
    <message>
        <source>USB connection</source>
        <comment>Quintor Bridge API: Adapter link type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Připojení USB</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Restartovat</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pozastavit</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pokračovat</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přerušit</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Žádné</translation>
    </message>
    <message>
        <source>Running</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Probíhá</translation>
    </message>
    <message>
        <source>Aborted</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přerušeno</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pozastaveno</translation>
    </message>
    <message>
        <source>Auto paused</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automaticky pozastaveno</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Selhalo</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Připraveno</translation>
    </message>
    <message>
        <source>Check only</source>
        <comment>Quintor Bridge API: Check type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pouze kontrola</translation>
    </message>
    <message>
        <source>Check and fix</source>
        <comment>Quintor Bridge API: Check type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kontrola a oprava</translation>
    </message>
    <message>
        <source>Direct access block</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Blokové zařízení s přímým přístupem</translation>
    </message>
    <message>
        <source>Sequential access</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sekvenční přístup</translation>
    </message>
    <message>
        <source>Printer</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tiskárna</translation>
    </message>
    <message>
        <source>Processor</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Procesor</translation>
    </message>
    <message>
        <source>Write once</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Jednorázový zápis</translation>
    </message>
    <message>
        <source>CD/DVD</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">CD/DVD</translation>
    </message>
    <message>
        <source>Optical memory</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Optická paměť</translation>
    </message>
    <message>
        <source>Media changer</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Měnič médií</translation>
    </message>
    <message>
        <source>Storage array controller</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Řadič diskového pole</translation>
    </message>
    <message>
        <source>No error.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Žádná chyba.</translation>
    </message>
    <message>
        <source>Failed.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Selhalo.</translation>
    </message>
    <message>
        <source>Resource not available.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Prostředek není k dispozici.</translation>
    </message>
    <message>
        <source>Data out of range.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Data mimo rozsah.</translation>
    </message>
    <message>
        <source>Invalid request.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neplatný požadavek.</translation>
    </message>
    <message>
        <source>Invalid request parameter.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neplatný parametr požadavku.</translation>
    </message>
    <message>
        <source>Invalid array ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neplatné ID pole.</translation>
    </message>
    <message>
        <source>Invalid disk ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neplatné ID disku.</translation>
    </message>
    <message>
        <source>Invalid expander ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neplatné ID expandéru.</translation>
    </message>
    <message>
        <source>Invalid port multiplexer ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neplatné ID multiplexoru portů.</translation>
    </message>
    <message>
        <source>Invalid block disk ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neplatné ID blokového disku.</translation>
    </message>
    <message>
        <source>Invalid device ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neplatné ID zařízení.</translation>
    </message>
    <message>
        <source>Invalid RAID mode.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neplatný režim RAID.</translation>
    </message>
    <message>
        <source>Not supported.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Není podporováno.</translation>
    </message>
    <message>
        <source>Failed to pass the command because the target is busy.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Příkaz se nepodařilo předat, protože cíl je zaneprázdněn.</translation>
    </message>
    <message>
        <source>The disk is part of the array and functional.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk je součástí pole a je funkční.</translation>
    </message>
    <message>
        <source>Target size cannot be less than the source.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Velikost cíle nemůže být menší než zdroj.</translation>
    </message>
    <message>
        <source>The disk is not a spare drive.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk není náhradní disk.</translation>
    </message>
    <message>
        <source>The disk is a spare drive.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk je náhradní disk.</translation>
    </message>
    <message>
        <source>The requested disk does not exist.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadovaný disk neexistuje.</translation>
    </message>
    <message>
        <source>The disk has already been assigned.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk již byl přiřazen.</translation>
    </message>
    <message>
        <source>The number of disks does not meet the requirements for the specified RAID level.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Počet disků nesplňuje požadavky zadané úrovně RAID.</translation>
    </message>
    <message>
        <source>The array is not ready to receive requests.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pole není připraveno přijímat požadavky.</translation>
    </message>
    <message>
        <source>The array does not exist.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pole neexistuje.</translation>
    </message>
    <message>
        <source>The array is ready.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pole je připraveno.</translation>
    </message>
    <message>
        <source>The array is currently having BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Na poli právě probíhá operace na pozadí.</translation>
    </message>
    <message>
        <source>The array has not had a BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Na poli dosud neproběhla operace na pozadí.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Probíhá operace na pozadí.</translation>
    </message>
    <message>
        <source>Internal error. Array ID unavailable.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vnitřní chyba. ID pole není k dispozici.</translation>
    </message>
    <message>
        <source>Cannot create an array with an ATAPI hard drive.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pole nelze vytvořit s diskem ATAPI.</translation>
    </message>
    <message>
        <source>Invalid RAID 6 parity disk count.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neplatný počet paritních disků RAID 6.</translation>
    </message>
    <message>
        <source>Invalid block size.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neplatná velikost bloku.</translation>
    </message>
    <message>
        <source>An upgrade is not required.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Upgrade není nutný.</translation>
    </message>
    <message>
        <source>Stripe block size mismatch.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Velikosti bloků prokládání se neshodují.</translation>
    </message>
    <message>
        <source>An upgrade is not supported.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Upgrade není podporován.</translation>
    </message>
    <message>
        <source>The array is not fully initialized.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pole není plně inicializováno.</translation>
    </message>
    <message>
        <source>Invalid array name.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neplatný název pole.</translation>
    </message>
    <message>
        <source>The disks are not the same type.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disky nejsou stejného typu.</translation>
    </message>
    <message>
        <source>The disks are not the same block size.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disky nemají stejnou velikost bloku.</translation>
    </message>
    <message>
        <source>Another array is upgrading. You can upgrade one array at a time.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Probíhá upgrade jiného pole. Upgradovat lze vždy jen jedno pole.</translation>
    </message>
    <message>
        <source>The array is performing a BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Na poli probíhá operace na pozadí.</translation>
    </message>
    <message>
        <source>Unable to perform more than one disk check at a time.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nelze provádět více kontrol disků současně.</translation>
    </message>
    <message>
        <source>The device and product IDs do not match.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID zařízení a produktu se neshodují.</translation>
    </message>
    <message>
        <source>Invalid disk count.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neplatný počet disků.</translation>
    </message>
    <message>
        <source>Invalid BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neplatná operace na pozadí.</translation>
    </message>
    <message>
        <source>The selected disks are part of another device.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vybrané disky jsou součástí jiného zařízení.</translation>
    </message>
    <message>
        <source>Invalid flash type.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neplatný typ paměti flash.</translation>
    </message>
    <message>
        <source>Invalid flash action.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neplatná operace s pamětí flash.</translation>
    </message>
    <message>
        <source>The array has an operating system that is running.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Na poli běží operační systém.</translation>
    </message>
    <message>
        <source>The disk has an operating system that is running.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Na disku běží operační systém.</translation>
    </message>
    <message>
        <source>The device is busy.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zařízení je zaneprázdněno.</translation>
    </message>
    <message>
        <source>Invalid flash descriptor data.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neplatná data deskriptoru paměti flash.</translation>
    </message>
    <message>
        <source>Unable to perform multiple disk checks. Wait for the current disk check to finish before running another disk check.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nelze provádět více kontrol disků. Před spuštěním další kontroly počkejte na dokončení probíhající kontroly disku.</translation>
    </message>
    <message>
        <source>The spare disk is in use.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Náhradní disk se používá.</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zařízení</translation>
    </message>
    <message>
        <source>Array</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pole</translation>
    </message>
    <message>
        <source>Hard drive</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pevný disk</translation>
    </message>
    <message>
        <source>Flash memory</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Paměť flash</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Různé</translation>
    </message>
    <message>
        <source>OEM</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OEM</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neznámé</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Jiné</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Informace</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Varování</translation>
    </message>
    <message>
        <source>Minor</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Méně závažné</translation>
    </message>
    <message>
        <source>Major</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Závažné</translation>
    </message>
    <message>
        <source>Critical</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kritické</translation>
    </message>
    <message>
        <source>Fatal</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Fatální</translation>
    </message>
    <message>
        <source>Firmware</source>
        <comment>Quintor Bridge API: File type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Firmware</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>Quintor Bridge API: Init type cache enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rychlá</translation>
    </message>
    <message>
        <source>Foreground</source>
        <comment>Quintor Bridge API: Init type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">V popředí</translation>
    </message>
    <message>
        <source>Background</source>
        <comment>Quintor Bridge API: Init type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Na pozadí</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quintor Bridge API: Init type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Žádné</translation>
    </message>
    <message>
        <source>Low power selected.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vybrán úsporný režim.</translation>
    </message>
    <message>
        <source>Alarm sound muted.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zvuk alarmu ztlumen.</translation>
    </message>
    <message>
        <source>Device identification.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Identifikace zařízení.</translation>
    </message>
    <message>
        <source>Alarm sound unmuted.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zvuk alarmu zapnut.</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quintor Bridge API: Physical disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Žádné</translation>
    </message>
    <message>
        <source>Disk check</source>
        <comment>Quintor Bridge API: Physical disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kontrola disku</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Quintor Bridge API: Physical disk cache enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zakázáno</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Quintor Bridge API: Physical disk cache enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Povoleno</translation>
    </message>
    <message>
        <source>NCQ</source>
        <comment>Quintor Bridge API: Physical disk feature type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">NCQ</translation>
    </message>
    <message>
        <source>TCQ</source>
        <comment>Quintor Bridge API: Physical disk feature type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">TCQ</translation>
    </message>
    <message>
        <source>%1G</source>
        <comment>Quintor Bridge API: Physical disk feature type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1G</translation>
    </message>
    <message>
        <source>Array Cache</source>
        <comment>Quintor Bridge API: Physical disk feature type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mezipaměť pole</translation>
    </message>
    <message>
        <source>48Bits</source>
        <comment>Quintor Bridge API: Physical disk feature type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">48Bits</translation>
    </message>
    <message>
        <source>SMART</source>
        <comment>Quintor Bridge API: Physical disk feature type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Volný</translation>
    </message>
    <message>
        <source>Assigned</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přiřazený</translation>
    </message>
    <message>
        <source>Spare</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Náhradní</translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Offline</translation>
    </message>
    <message>
        <source>Offline (free)</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Offline (volný)</translation>
    </message>
    <message>
        <source>Offline (assigned)</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Offline (přiřazený)</translation>
    </message>
    <message>
        <source>SMART running</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Probíhá SMART</translation>
    </message>
    <message>
        <source>Disk check</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kontrola disku</translation>
    </message>
    <message>
        <source>Disk check (assigned)</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kontrola disku (přiřazený)</translation>
    </message>
    <message>
        <source>Disk check (spare)</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kontrola disku (náhradní)</translation>
    </message>
    <message>
        <source>RAID 0</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID 0</translation>
    </message>
    <message>
        <source>RAID 1</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID 1</translation>
    </message>
    <message>
        <source>RAID 5</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID 5</translation>
    </message>
    <message>
        <source>RAID 6</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID 6</translation>
    </message>
    <message>
        <source>RAID 10</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID 10</translation>
    </message>
    <message>
        <source>RAID 50</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID 50</translation>
    </message>
    <message>
        <source>RAID 60</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID 60</translation>
    </message>
    <message>
        <source>JBOD</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">JBOD</translation>
    </message>
    <message>
        <source>No GB rounding</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Bez zaokrouhlení GB</translation>
    </message>
    <message>
        <source>1 GB rounding</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zaokrouhlení na 1 GB</translation>
    </message>
    <message>
        <source>10 GB rounding</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zaokrouhlení na 10 GB</translation>
    </message>
    <message>
        <source>Once</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Jednou</translation>
    </message>
    <message>
        <source>Daily</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Denně</translation>
    </message>
    <message>
        <source>Weekly</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Týdně</translation>
    </message>
    <message>
        <source>Monthly</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Měsíčně</translation>
    </message>
    <message>
        <source>Not started</source>
        <comment>Quintor Bridge API: Schedule status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nezahájeno</translation>
    </message>
    <message>
        <source>Unsupported schedule</source>
        <comment>Quintor Bridge API: Schedule status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nepodporovaný plán</translation>
    </message>
    <message>
        <source>Run</source>
        <comment>Quintor Bridge API: Schedule status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Spustit</translation>
    </message>
    <message>
        <source>32 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">32 K</translation>
    </message>
    <message>
        <source>64 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">64 K</translation>
    </message>
    <message>
        <source>128 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">128 K</translation>
    </message>
    <message>
        <source>256 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">256 K</translation>
    </message>
    <message>
        <source>512 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">512 K</translation>
    </message>
    <message>
        <source>1024 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">1024 K</translation>
    </message>
    <message>
        <source>Nolva 8tarn Thunderbolt 2</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva 8tarn Thunderbolt 2</translation>
    </message>
    <message>
        <source>Nolva 5tarn Thunderbolt 2</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva 5tarn Thunderbolt 2</translation>
    </message>
    <message>
        <source>Nolva 6tarn Thunderbolt 3</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva 6tarn Thunderbolt 3</translation>
    </message>
    <message>
        <source>Nolva 12tarn Thunderbolt 3</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva 12tarn Thunderbolt 3</translation>
    </message>
    <message>
        <source>Nolva 2tarn Dock Thunderbolt 3</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva 2tarn Dock Thunderbolt 3</translation>
    </message>
    <message>
        <source>Nolva Tundro RAID Pro</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva Tundro RAID Pro</translation>
    </message>
    <message>
        <source>Nolva 2tarn RAID</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva 2tarn RAID</translation>
    </message>
    <message>
        <source>Nolva Tundro RAID Shuttle</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva Tundro RAID Shuttle</translation>
    </message>
    <message>
        <source>Nolva 2tarn RAID v2</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva 2tarn RAID v2</translation>
    </message>
    <message>
        <source>2tarn Dock</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">2tarn Dock</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Připraveno</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Obnova</translation>
    </message>
    <message>
        <source>Consistency check and fix</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kontrola a oprava konzistence</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kontrola konzistence</translation>
    </message>
    <message>
        <source>Quick initialization</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rychlá inicializace</translation>
    </message>
    <message>
        <source>Background initialization</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicializace na pozadí</translation>
    </message>
    <message>
        <source>Upgrading</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Probíhá upgrade</translation>
    </message>
    <message>
        <source>Foreground initialization</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicializace v popředí</translation>
    </message>
    <message>
        <source>Checking the disk</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kontrola disku</translation>
    </message>
    <message>
        <source>Performance</source>
        <comment>Quintor Bridge API: Virtual disk cache enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Výkon</translation>
    </message>
    <message>
        <source>Protection</source>
        <comment>Quintor Bridge API: Virtual disk cache enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ochrana</translation>
    </message>
    <message>
        <source>Ready but not initialized</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Připraveno, ale neinicializováno</translation>
    </message>
    <message>
        <source>Degraded</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Degradované</translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Offline</translation>
    </message>
    <message>
        <source>Partially optimized</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Částečně optimalizované</translation>
    </message>
    <message>
        <source>Foreign</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cizí</translation>
    </message>
    <message>
        <source>Importable foreign</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cizí, lze importovat</translation>
    </message>
    <message>
        <source>Not importable foreign</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cizí, nelze importovat</translation>
    </message>
    <message>
        <source>Conflict</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Konflikt</translation>
    </message>
    <message>
        <source>Plugin conflict</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Konflikt zásuvného modulu</translation>
    </message>
    <message>
        <source>Ready and initialized</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Připraveno a inicializováno</translation>
    </message>
    <message>
        <source>SMART has been enabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Na zařízení %1 byl povolen SMART.</translation>
    </message>
    <message>
        <source>SMART has been disabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Na zařízení %1 byl zakázán SMART.</translation>
    </message>
    <message>
        <source>Alarm has been enabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Na zařízení %1 byl povolen alarm.</translation>
    </message>
    <message>
        <source>Alarm has been disabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Na zařízení %1 byl zakázán alarm.</translation>
    </message>
    <message>
        <source>Auto rebuild has been enabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Na zařízení %1 byla povolena automatická obnova.</translation>
    </message>
    <message>
        <source>Auto rebuild has been disabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Na zařízení %1 byla zakázána automatická obnova.</translation>
    </message>
    <message>
        <source>Disk check rate has been changed on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Na zařízení %1 byla změněna rychlost kontroly disků.</translation>
    </message>
    <message>
        <source>%1 is locked and cannot be accessed.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 je uzamčeno a nelze k němu přistupovat.</translation>
    </message>
    <message>
        <source>%1 is unlocked and ready to use.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 je odemčeno a připraveno k použití.</translation>
    </message>
    <message>
        <source>%1 lost %2 event(s) / %3 cover %4 event(s).</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: ztracené události: %2 / %3 zahrnuje událostí: %4.</translation>
    </message>
    <message>
        <source>%1 is offline.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 je offline.</translation>
    </message>
    <message>
        <source>%1 is online.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 je online.</translation>
    </message>
    <message>
        <source>%1 created.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 vytvořeno.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 odstraněno.</translation>
    </message>
    <message>
        <source>%1 is degraded.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 je degradováno.</translation>
    </message>
    <message>
        <source>Redundancy disk for %1 is missing.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Chybí redundantní disk pro %1.</translation>
    </message>
    <message>
        <source>Cache mode on %1 has been changed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Režim mezipaměti na %1 byl změněn.</translation>
    </message>
    <message>
        <source>Synchronization on %1 succeeded.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Synchronizace na %1 byla úspěšná.</translation>
    </message>
    <message>
        <source>Consistency check on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Spuštění kontroly konzistence na %1.</translation>
    </message>
    <message>
        <source>Consistency check on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Restart kontroly konzistence na %1.</translation>
    </message>
    <message>
        <source>Consistency check on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pozastavení kontroly konzistence na %1.</translation>
    </message>
    <message>
        <source>Consistency check on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Obnovení kontroly konzistence na %1.</translation>
    </message>
    <message>
        <source>Consistency check on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přerušení kontroly konzistence na %1.</translation>
    </message>
    <message>
        <source>Consistency check on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dokončení kontroly konzistence na %1.</translation>
    </message>
    <message>
        <source>Consistency check on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Průběh kontroly konzistence na %1: %2%.</translation>
    </message>
    <message>
        <source>Consistency check on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Selhání kontroly konzistence na %1.</translation>
    </message>
    <message>
        <source>Consistency check on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatické pozastavení kontroly konzistence na %1.</translation>
    </message>
    <message>
        <source>Consistency check on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatické obnovení kontroly konzistence na %1.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Spuštění opravy konzistence na %1.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Restart opravy konzistence na %1.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pozastavení opravy konzistence na %1.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Obnovení opravy konzistence na %1.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přerušení opravy konzistence na %1.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dokončení opravy konzistence na %1.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Průběh opravy konzistence na %1: %2%.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Selhání opravy konzistence na %1.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatické pozastavení opravy konzistence na %1.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatické obnovení opravy konzistence na %1.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Spuštění rychlé inicializace na %1.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Restart rychlé inicializace na %1.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pozastavení rychlé inicializace na %1.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Obnovení rychlé inicializace na %1.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přerušení rychlé inicializace na %1.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dokončení rychlé inicializace na %1.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Průběh rychlé inicializace na %1: %2%.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Selhání rychlé inicializace na %1.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatické pozastavení rychlé inicializace na %1.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatické obnovení rychlé inicializace na %1.</translation>
    </message>
    <message>
        <source>Full initialization on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Spuštění úplné inicializace na %1.</translation>
    </message>
    <message>
        <source>Full initialization on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Restart úplné inicializace na %1.</translation>
    </message>
    <message>
        <source>Full initialization on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pozastavení úplné inicializace na %1.</translation>
    </message>
    <message>
        <source>Full initialization on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Obnovení úplné inicializace na %1.</translation>
    </message>
    <message>
        <source>Full initialization on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přerušení úplné inicializace na %1.</translation>
    </message>
    <message>
        <source>Full initialization on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dokončení úplné inicializace na %1.</translation>
    </message>
    <message>
        <source>Full initialization on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Průběh úplné inicializace na %1: %2%.</translation>
    </message>
    <message>
        <source>Full initialization on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Selhání úplné inicializace na %1.</translation>
    </message>
    <message>
        <source>Full initialization on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatické pozastavení úplné inicializace na %1.</translation>
    </message>
    <message>
        <source>Full initialization on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatické obnovení úplné inicializace na %1.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Spuštění inicializace v popředí na %1.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Restart inicializace v popředí na %1.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pozastavení inicializace v popředí na %1.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Obnovení inicializace v popředí na %1.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přerušení inicializace v popředí na %1.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dokončení inicializace v popředí na %1.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Průběh inicializace v popředí na %1: %2%.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Selhání inicializace v popředí na %1.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatické pozastavení inicializace v popředí na %1.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatické obnovení inicializace v popředí na %1.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Spuštění obnovy disku na %1.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Restart obnovy disku na %1.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pozastavení obnovy disku na %1.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Obnovení obnovy disku na %1.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přerušení obnovy disku na %1.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dokončení obnovy disku na %1.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Průběh obnovy disku na %1: %2%.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Selhání obnovy disku na %1.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatické pozastavení obnovy disku na %1.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatické obnovení obnovy disku na %1.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Spuštění upgradu RAID na %1.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Restart upgradu RAID na %1.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pozastavení upgradu RAID na %1.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Obnovení upgradu RAID na %1.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přerušení upgradu RAID na %1.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dokončení upgradu RAID na %1.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Průběh upgradu RAID na %1: %2%.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Selhání upgradu RAID na %1.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatické pozastavení upgradu RAID na %1.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatické obnovení upgradu RAID na %1.</translation>
    </message>
    <message>
        <source>Consistency check found serious errors on %1 (inconsistent LBA %2 %3).</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kontrola konzistence nalezla na %1 závažné chyby (nekonzistentní LBA %2 %3).</translation>
    </message>
    <message>
        <source>%1 modified to %2.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced with virtual disk name. Placeholder %2 will be replaced with destination RAID type name</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 změněno na %2.</translation>
    </message>
    <message>
        <source>%1 is locked.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 je uzamčeno.</translation>
    </message>
    <message>
        <source>%1 is unlocked.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 je odemčeno.</translation>
    </message>
    <message>
        <source>Disk %1 is offline.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk %1 je offline.</translation>
    </message>
    <message>
        <source>Disk %1 is online.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk %1 je online.</translation>
    </message>
    <message>
        <source>Disk %1 is missing.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk %1 chybí.</translation>
    </message>
    <message>
        <source>Disk %1 timed out.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vypršel časový limit disku %1.</translation>
    </message>
    <message>
        <source>Disk %1 read/write error.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Chyba čtení/zápisu na disku %1.</translation>
    </message>
    <message>
        <source>Disk %1 SMART started.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART disku %1 spuštěn.</translation>
    </message>
    <message>
        <source>Fixing disk %1 error.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Oprava chyby disku %1.</translation>
    </message>
    <message>
        <source>Disk %1 is connected.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk %1 je připojen.</translation>
    </message>
    <message>
        <source>Disk %1 is not connected.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk %1 není připojen.</translation>
    </message>
    <message>
        <source>Disk %1 has been assigned as a spare drive.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk %1 byl přiřazen jako náhradní disk.</translation>
    </message>
    <message>
        <source>Disk %1 has been removed as a spare drive.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk %1 byl odebrán jako náhradní disk.</translation>
    </message>
    <message>
        <source>SMART was over the threshold on disk %1.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART na disku %1 překročil prahovou hodnotu.</translation>
    </message>
    <message>
        <source>SMART polling failed on disk %1.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dotazování SMART na disku %1 selhalo.</translation>
    </message>
    <message>
        <source>Bad block table on disk %1 is 80% full.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tabulka vadných bloků na disku %1 je zaplněna z 80 %.</translation>
    </message>
    <message>
        <source>Bad block table on disk %1 is full.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tabulka vadných bloků na disku %1 je plná.</translation>
    </message>
    <message>
        <source>Bad block reassigned on disk %1.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vadný blok na disku %1 byl přemapován.</translation>
    </message>
    <message>
        <source>The cache mode for disk %1 has been changed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Režim mezipaměti disku %1 byl změněn.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 started.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Spuštění kontroly disku %1.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 restarted.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Restart kontroly disku %1.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 paused.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pozastavení kontroly disku %1.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 resumed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Obnovení kontroly disku %1.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 aborted.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přerušení kontroly disku %1.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 completed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dokončení kontroly disku %1.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 is %2% done.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Průběh kontroly disku %1: %2%.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 failed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Selhání kontroly disku %1.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 auto paused.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatické pozastavení kontroly disku %1.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 auto resumed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatické obnovení kontroly disku %1.</translation>
    </message>
    <message>
        <source>Command [0x%2] on disk %1 failed. Sense key=0x%3, ASC=0x%4, ASCQ=0x%5.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Příkaz [0x%2] na disku %1 selhal. Sense key=0x%3, ASC=0x%4, ASCQ=0x%5.</translation>
    </message>
    <message>
        <source>Bad sector detected on disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Na disku %1 zjištěn vadný sektor na LBA 0x%2%08x, počet=%3.</translation>
    </message>
    <message>
        <source>Bad sector fixed on disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vadný sektor na disku %1 na LBA 0x%2%08x opraven, počet=%3.</translation>
    </message>
    <message>
        <source>Disk %1 has been changed to a free disk.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk %1 byl změněn na volný disk.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a plain disk on the AES enabled port.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk %1 je offline, protože na portu s povoleným AES je nešifrovaný disk.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a crypto disk on the AES disabled port.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk %1 je offline, protože na portu se zakázaným AES je šifrovaný disk.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a cipher mismatch between the disk and port.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk %1 je offline kvůli neshodě šifrování mezi diskem a portem.</translation>
    </message>
    <message>
        <source>Spare disk %1 used by array %2.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Náhradní disk %1 použit polem %2.</translation>
    </message>
    <message>
        <source>Bad sector detected while reading disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Při čtení disku %1 zjištěn vadný sektor na LBA 0x%2%08x, počet=%3.</translation>
    </message>
    <message>
        <source>Bad sector detected while writing to disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Při zápisu na disk %1 zjištěn vadný sektor na LBA 0x%2%08x, počet=%3.</translation>
    </message>
    <message>
        <source>Disk %1 is locked.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk %1 je uzamčen.</translation>
    </message>
    <message>
        <source>Disk %1 is unlocked.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk %1 je odemčen.</translation>
    </message>
    <message>
        <source>Downloaded flash image is corrupt.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stažená bitová kopie flash je poškozená.</translation>
    </message>
    <message>
        <source>Flash erase error.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Chyba mazání paměti flash.</translation>
    </message>
    <message>
        <source>Flash timeout during erase.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vypršel časový limit při mazání paměti flash.</translation>
    </message>
    <message>
        <source>Flash error.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Chyba paměti flash.</translation>
    </message>
    <message>
        <source>Flashing image: %1.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zápis bitové kopie: %1.</translation>
    </message>
    <message>
        <source>Flash of new firmware image(s) complete.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zápis nového firmwaru je dokončen.</translation>
    </message>
    <message>
        <source>Flash programming error.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Chyba programování paměti flash.</translation>
    </message>
    <message>
        <source>Flash timeout during programming.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vypršel časový limit při programování paměti flash.</translation>
    </message>
    <message>
        <source>Flash chip type unknown.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neznámý typ čipu flash.</translation>
    </message>
    <message>
        <source>Flash command set unknown.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neznámá sada příkazů paměti flash.</translation>
    </message>
    <message>
        <source>Flash verify failure.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ověření paměti flash selhalo.</translation>
    </message>
    <message>
        <source>Flash rate changed to %1 seconds.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Frekvence zápisu flash změněna na %1 s.</translation>
    </message>
    <message>
        <source>Normal flash write operation failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Běžný zápis do paměti flash selhal.</translation>
    </message>
    <message>
        <source>Normal flash read operation failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Běžné čtení z paměti flash selhalo.</translation>
    </message>
    <message>
        <source>Update image succeeded.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizace bitové kopie byla úspěšná.</translation>
    </message>
    <message>
        <source>Backup image succeeded.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Záloha bitové kopie byla úspěšná.</translation>
    </message>
    <message>
        <source>Update image failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizace bitové kopie selhala.</translation>
    </message>
    <message>
        <source>Backup image failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Záloha bitové kopie selhala.</translation>
    </message>
    <message>
        <source>Invalid image generation.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neplatná generace bitové kopie.</translation>
    </message>
    <message>
        <source>Invalid dual image generation.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neplatná generace duální bitové kopie.</translation>
    </message>
    <message>
        <source>Corrupt image header (invalid signature).</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Poškozená hlavička bitové kopie (neplatný podpis).</translation>
    </message>
    <message>
        <source>Invalid flash image data.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neplatná data bitové kopie flash.</translation>
    </message>
    <message>
        <source>Invalid data and header image.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neplatná data a hlavička bitové kopie.</translation>
    </message>
    <message>
        <source>Configuration cleared.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Konfigurace vymazána.</translation>
    </message>
    <message>
        <source>Background activity rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rychlost činnosti na pozadí změněna na %1%.</translation>
    </message>
    <message>
        <source>Fatal firmware error: %1.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Fatální chyba firmwaru: %1.</translation>
    </message>
    <message>
        <source>Factory defaults restored.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Obnoveno výchozí nastavení z výroby.</translation>
    </message>
    <message>
        <source>Hibernation command received from host.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Od hostitele přijat příkaz k hibernaci.</translation>
    </message>
    <message>
        <source>Multi-bit ECC error: ECAR=%x ELOG=%x, (%1).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vícebitová chyba ECC: ECAR=%x ELOG=%x, (%1).</translation>
    </message>
    <message>
        <source>Single-bit ECC error: ECAR=%x ELOG=%x, (%1).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Jednobitová chyba ECC: ECAR=%x ELOG=%x, (%1).</translation>
    </message>
    <message>
        <source>Shutdown command received from the host.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Od hostitele přijat příkaz k vypnutí.</translation>
    </message>
    <message>
        <source>Time established as %1; (%2 seconds since power on).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Čas nastaven na %1; (%2 s od zapnutí).</translation>
    </message>
    <message>
        <source>User entered firmware debugger.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Uživatel spustil ladicí program firmwaru.</translation>
    </message>
    <message>
        <source>Format complete on %1.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Formátování %1 dokončeno.</translation>
    </message>
    <message>
        <source>Format started on %1.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Formátování %1 zahájeno.</translation>
    </message>
    <message>
        <source>Reassign write operation on %1 is %2%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přemapování zápisu na %1: %2%.</translation>
    </message>
    <message>
        <source>Unexpected sense: %1, CDB%2, Sense: %3.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neočekávaný sense: %1, CDB%2, Sense: %3.</translation>
    </message>
    <message>
        <source>Replaced missing as %1 on array %2 row %3.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Chybějící nahrazen jako %1 v poli %2, řádek %3.</translation>
    </message>
    <message>
        <source>%1 is not a compatible device.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 není kompatibilní zařízení.</translation>
    </message>
    <message>
        <source>Disk missing from array %1 configuration on boot.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Při spuštění chybí disk v konfiguraci pole %1.</translation>
    </message>
    <message>
        <source>Array %1 will go offline at boot due to missing disk(s).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pole %1 bude při spuštění offline kvůli chybějícím diskům.</translation>
    </message>
    <message>
        <source>Array %1 missing at boot.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Při spuštění chybí pole %1.</translation>
    </message>
    <message>
        <source>The previous configuration is missing at boot.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Při spuštění chybí předchozí konfigurace.</translation>
    </message>
    <message>
        <source>Disk %1 is too small to be used for auto rebuild.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk %1 je příliš malý pro automatickou obnovu.</translation>
    </message>
    <message>
        <source>Synchronize rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rychlost synchronizace změněna na %1%.</translation>
    </message>
    <message>
        <source>Initialization rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rychlost inicializace změněna na %1%.</translation>
    </message>
    <message>
        <source>Rebuild rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rychlost obnovy změněna na %1%.</translation>
    </message>
    <message>
        <source>Upgrade rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rychlost upgradu změněna na %1%.</translation>
    </message>
    <message>
        <source>Disk check rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rychlost kontroly disků změněna na %1%.</translation>
    </message>
    <message>
        <source>Adapter alarm set to mute.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Alarm adaptéru byl ztlumen.</translation>
    </message>
    <message>
        <source>Request to create RAID %1 (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na vytvoření RAID %1 (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 acknowledged (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na vytvoření RAID %1 potvrzen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 canceled (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na vytvoření RAID %1 zrušen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 timed out (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavku na vytvoření RAID %1 vypršel časový limit (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 finished (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na vytvoření RAID %1 dokončen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na odstranění RAID %1 (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 acknowledged (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na odstranění RAID %1 potvrzen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 canceled (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na odstranění RAID %1 zrušen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 timed out (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavku na odstranění RAID %1 vypršel časový limit (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 finished (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na odstranění RAID %1 dokončen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na změnu konfigurace (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na změnu konfigurace potvrzen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na změnu konfigurace zrušen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavku na změnu konfigurace vypršel časový limit (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na změnu konfigurace dokončen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na změnu konfigurace.</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na změnu konfigurace potvrzen.</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na změnu konfigurace zrušen.</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavku na změnu konfigurace vypršel časový limit.</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na změnu konfigurace dokončen.</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na změnu konfigurace (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na změnu konfigurace potvrzen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na změnu konfigurace zrušen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavku na změnu konfigurace vypršel časový limit (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na změnu konfigurace dokončen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na změnu konfigurace.</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na změnu konfigurace potvrzen.</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na změnu konfigurace zrušen.</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavku na změnu konfigurace vypršel časový limit.</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na změnu konfigurace dokončen.</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na změnu konfigurace (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na změnu konfigurace potvrzen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na změnu konfigurace zrušen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavku na změnu konfigurace vypršel časový limit (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek na změnu konfigurace dokončen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>%1 temperature check pass.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: kontrola teploty v pořádku.</translation>
    </message>
    <message>
        <source>%1 high temperature.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: vysoká teplota.</translation>
    </message>
    <message>
        <source>%1 critical temperature. Immediate action required.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: kritická teplota. Je nutný okamžitý zásah.</translation>
    </message>
    <message>
        <source>%1 fan %2 check pass.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: kontrola ventilátoru %2 v pořádku.</translation>
    </message>
    <message>
        <source>%1 defective fan %2 found.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: zjištěn vadný ventilátor %2.</translation>
    </message>
    <message>
        <source>%1 missing fan %2 found.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: chybí ventilátor %2.</translation>
    </message>
    <message>
        <source>%1 power supply %2 alert.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: výstraha napájecího zdroje %2.</translation>
    </message>
    <message>
        <source>%1 power supply %2 is ready.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: napájecí zdroj %2 je připraven.</translation>
    </message>
    <message>
        <source>%1 mute selected.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: vybráno ztlumení.</translation>
    </message>
    <message>
        <source>%1 identification selected.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: vybrána identifikace.</translation>
    </message>
    <message>
        <source>%1 identification is on.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: identifikace je zapnutá.</translation>
    </message>
    <message>
        <source>%1 identification is off.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: identifikace je vypnutá.</translation>
    </message>
    <message>
        <source>%1 casing is open.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: skříň je otevřená.</translation>
    </message>
    <message>
        <source>%1 casing is closed.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: skříň je zavřená.</translation>
    </message>
    <message>
        <source>%1 experiencing low power status.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: stav nízkého napájení.</translation>
    </message>
    <message>
        <source>%1 is idle.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 je nečinné.</translation>
    </message>
    <message>
        <source>%1 has been connected.</source>
        <comment>Quintor Bridge API: Internal event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 bylo připojeno.</translation>
    </message>
    <message>
        <source>%1 has been disconnected.</source>
        <comment>Quintor Bridge API: Internal event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 bylo odpojeno.</translation>
    </message>
    <message>
        <source>%1 B</source>
        <comment>Byte abbreviation</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 B</translation>
    </message>
    <message>
        <source>KB</source>
        <comment>Kilobyte abbreviation</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">KB</translation>
    </message>
    <message>
        <source>MB</source>
        <comment>Megabytes abbreviation</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">MB</translation>
    </message>
    <message>
        <source>GB</source>
        <comment>Gigabytes abbreviation</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">GB</translation>
    </message>
    <message>
        <source>TB</source>
        <comment>Terabytes abbreviation</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">TB</translation>
    </message>
    <message>
        <source>PB</source>
        <comment>Petabytes abbreviation</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">PB</translation>
    </message>
    <message>
        <source>EB</source>
        <comment>Exobytes abbreviation</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">EB</translation>
    </message>
    <message>
        <source>KiB</source>
        <comment>Kibibyte abbreviation</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">KiB</translation>
    </message>
    <message>
        <source>MiB</source>
        <comment>Mebibyte abbreviation</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">MiB</translation>
    </message>
    <message>
        <source>GiB</source>
        <comment>Gibibytes abbreviation</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">GiB</translation>
    </message>
    <message>
        <source>TiB</source>
        <comment>Tebibyte abbreviation</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">TiB</translation>
    </message>
    <message>
        <source>PiB</source>
        <comment>Pebibyte abbreviation</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">PiB</translation>
    </message>
    <message>
        <source>EiB</source>
        <comment>Exbibyte abbreviation</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">EiB</translation>
    </message>
    <message>
        <source>RAID 1E</source>
        <comment>Quintor Bridge API: RAID enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID 1E</translation>
    </message>
    <message>
        <source>16 K</source>
        <comment>Quintor Bridge API: Stripe size enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">16 K</translation>
    </message>
</context>
<context>
    <name>ModifyRAIDRequest</name>
    <message>
        <source>Use the end of a small pointed object to push the RAID confirmation button.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stiskněte tlačítko potvrzení RAID koncem malého špičatého předmětu.</translation>
    </message>
    <message>
        <source>Push the power button to confirm the modification to the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stisknutím tlačítka napájení potvrďte změnu pole.</translation>
    </message>
    <message>
        <source>Push to confirm</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Potvrďte stisknutím</translation>
    </message>
    <message>
        <source>Modifying the array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Změna pole</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zrušit</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Čekejte prosím</translation>
    </message>
    <message>
        <source>The request has been canceled due to a timeout.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Požadavek byl zrušen z důvodu vypršení časového limitu.</translation>
    </message>
</context>
<context>
    <name>NeedPermissions</name>
    <message>
        <source>Permission Required</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vyžadováno oprávnění</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Znovu nezobrazovat</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Nolva RAID Manager requires permission to manage compatible Nolva storage devices. Please go to Privacy &amp; Security Preferences to allow Nolva RAID Manager access removable volumes.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager potřebuje oprávnění ke správě kompatibilních úložných zařízení Nolva. Přejděte do předvoleb Soukromí a zabezpečení a povolte aplikaci Nolva RAID Manager přístup k vyměnitelným svazkům.</translation>
    </message>
</context>
<context>
    <name>NewDeviceDetected</name>
    <message>
        <source>New device detected</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zjištěno nové zařízení</translation>
    </message>
    <message>
        <source>Do you want to go to %1?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Chcete přejít na %1?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zrušit</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
</context>
<context>
    <name>NoProtectionOneDiskFailsWarning</name>
    <message>
        <source>No protection</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Bez ochrany</translation>
    </message>
    <message>
        <source>A disk is missing or experiencing errors. No data has been lost but RAID protection is no longer available. Replace the missing disk as soon as possible to avoid potential data loss.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk chybí nebo vykazuje chyby. Žádná data nebyla ztracena, ale ochrana RAID již není k dispozici. Chybějící disk co nejdříve vyměňte, abyste předešli možné ztrátě dat.</translation>
    </message>
</context>
<context>
    <name>NoProtectionRAID0Warning</name>
    <message>
        <source>No protection</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Bez ochrany</translation>
    </message>
    <message>
        <source>RAID 0 does not protect data on the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID 0 nechrání data v poli.</translation>
    </message>
</context>
<context>
    <name>NotDoneOnTwin</name>
    <message>
        <source>Not done</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neprovedeno</translation>
    </message>
    <message>
        <source>This was not done, and nothing on the enclosure has changed.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Akce nebyla provedena a na skříni se nic nezměnilo.</translation>
    </message>
</context>
<context>
    <name>NotOptimalSlidersSetting</name>
    <message>
        <source>Moving multiple sliders to High can affect performance.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nastavení více posuvníků na Vysoká může ovlivnit výkon.</translation>
    </message>
</context>
<context>
    <name>NotOptimizedPage</name>
    <message>
        <source>Continue</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pokračovat</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zpět</translation>
    </message>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Varování</translation>
    </message>
    <message>
        <source>The array is not optimized for performance. Select all disks for a single array or, create an array comprised of all odd number disks or all even number disks.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pole není optimalizováno pro výkon. Vyberte všechny disky pro jedno pole nebo vytvořte pole pouze z lichých, nebo pouze ze sudých disků.</translation>
    </message>
</context>
<context>
    <name>NotReadNotice</name>
    <message>
        <source>cannot be read now</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">nelze nyní načíst</translation>
    </message>
</context>
<context>
    <name>NoticeWizard</name>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
</context>
<context>
    <name>PDDetailsBlock</name>
    <message>
        <source>ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Typ</translation>
    </message>
    <message>
        <source>Model</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Model</translation>
    </message>
    <message>
        <source>Size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Velikost</translation>
    </message>
    <message>
        <source>Status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stav</translation>
    </message>
    <message>
        <source>Current speed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktuální rychlost</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID zařízení</translation>
    </message>
    <message>
        <source>Feature support</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Podporované funkce</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sériové číslo</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verze firmwaru</translation>
    </message>
</context>
<context>
    <name>PageApplicationSettings</name>
    <message>
        <source>App Settings</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nastavení aplikace</translation>
    </message>
    <message>
        <source>Language</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Jazyk</translation>
    </message>
    <message>
        <source>Send usage information</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Odesílat informace o používání</translation>
    </message>
    <message>
        <source>Help Nolva improve your user experience.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pomozte společnosti Nolva zlepšit uživatelské prostředí.</translation>
    </message>
    <message>
        <source>Anonymous usage data is reported when you are connected to the internet.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anonymní údaje o používání se odesílají, když jste připojeni k internetu.</translation>
    </message>
    <message>
        <source>Version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verze</translation>
    </message>
    <message>
        <source>Nolva RAID Manager is built with Qt framework under LGPL v.3 license.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager je vytvořen pomocí frameworku Qt v rámci licence LGPL v.3.</translation>
    </message>
    <message>
        <source>License details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Podrobnosti licence</translation>
    </message>
</context>
<context>
    <name>PageArray</name>
    <message>
        <source>Disks</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disky</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Údržba</translation>
    </message>
</context>
<context>
    <name>PageArrayDisks</name>
    <message numerus="yes">
        <source>%n disk(s)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n disk</numerusform>
            <numerusform>%n disky</numerusform>
            <numerusform>%n disků</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spare(s)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n náhradní</numerusform>
            <numerusform>%n náhradní</numerusform>
            <numerusform>%n náhradních</numerusform>
        </translation>
    </message>
    <message>
        <source>spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">náhradní</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 + %2</translation>
    </message>
    <message>
        <source>Missing</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Chybí</translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 (%2%)</translation>
    </message>
    <message>
        <source>Disk check</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kontrola disku</translation>
    </message>
    <message>
        <source>SMART running</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Probíhá SMART</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kapacita</translation>
    </message>
    <message>
        <source>Status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stav</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>(Not initialized)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">(Neinicializováno)</translation>
    </message>
    <message>
        <source>Manage</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Spravovat</translation>
    </message>
    <message>
        <source>Array details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Podrobnosti o poli</translation>
    </message>
    <message>
        <source>DISK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">DISK</translation>
    </message>
    <message>
        <source>CAPACITY</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">KAPACITA</translation>
    </message>
    <message>
        <source>SMART</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">STAV</translation>
    </message>
    <message>
        <source>RAID broken.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID poškozeno.</translation>
    </message>
    <message>
        <source>No protection.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Bez ochrany.</translation>
    </message>
    <message>
        <source>More info.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Další informace.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk %1</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk %1 (náhradní)</translation>
    </message>
    <message>
        <source>Disk</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk</translation>
    </message>
    <message>
        <source>Details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Podrobnosti</translation>
    </message>
    <message>
        <source>Info</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Informace</translation>
    </message>
</context>
<context>
    <name>PageArrayMaintenance</name>
    <message>
        <source>Background initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicializace na pozadí</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kontrola konzistence</translation>
    </message>
    <message>
        <source>Consistency check and fix</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kontrola a oprava konzistence</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 v %2</translation>
    </message>
    <message>
        <source>Unavailable due to one of the following: the array has already been initialized or another disk activity is in progress.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nedostupné z jednoho z těchto důvodů: pole již bylo inicializováno nebo probíhá jiná činnost disku.</translation>
    </message>
    <message>
        <source>Erases the array and fixes sector errors that can lead to corrupt data. An initialization can run for hours or days based upon the array&apos;s capacity. You can safely write new data during the initialization.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vymaže pole a opraví chyby sektorů, které mohou vést k poškození dat. Inicializace může podle kapacity pole trvat hodiny nebo dny. Během inicializace můžete bezpečně zapisovat nová data.</translation>
    </message>
    <message>
        <source>Unavailable due to one or some of the following: a background initialization must be run first; another disk activity is in progress; the RAID is degraded, broken or only partially optimized.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nedostupné z jednoho nebo více těchto důvodů: nejprve je nutné spustit inicializaci na pozadí; probíhá jiná činnost disku; RAID je degradované, poškozené nebo jen částečně optimalizované.</translation>
    </message>
    <message>
        <source>Scan the array to check data integrity. Run this test to check the health of the array without fixing errors.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Prohledá pole a zkontroluje integritu dat. Tento test zkontroluje stav pole bez opravy chyb.</translation>
    </message>
    <message>
        <source>Scan the array to check data integrity and repair any errors. There is a risk of losing data since changes are made to the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Prohledá pole, zkontroluje integritu dat a opraví chyby. Protože se pole mění, hrozí ztráta dat.</translation>
    </message>
    <message>
        <source>Run</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Spustit</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Plán</translation>
    </message>
    <message>
        <source>JOB NAME</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">NÁZEV ÚLOHY</translation>
    </message>
    <message>
        <source>TARGET</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">CÍL</translation>
    </message>
    <message>
        <source>TIME</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ČAS</translation>
    </message>
    <message>
        <source>FREQUENCY</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">FREKVENCE</translation>
    </message>
    <message>
        <source>Edit</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Odstranit</translation>
    </message>
</context>
<context>
    <name>PageDisk</name>
    <message>
        <source>Run disk check</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Spustit kontrolu disku</translation>
    </message>
    <message>
        <source>Check disk</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zkontrolovat disk</translation>
    </message>
    <message>
        <source>Add to array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přidat do pole</translation>
    </message>
    <message>
        <source>Add spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přidat náhradní disk</translation>
    </message>
    <message>
        <source>Remove as spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Odebrat jako náhradní</translation>
    </message>
    <message>
        <source>Remove as global spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Odebrat jako globální náhradní</translation>
    </message>
    <message>
        <source>Global spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Globální náhradní</translation>
    </message>
    <message>
        <source>Disk %1 (Global spare)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk %1 (globální náhradní)</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk %1 (náhradní)</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk %1</translation>
    </message>
    <message>
        <source>Actions</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Akce</translation>
    </message>
    <message>
        <source>Apply</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Použít</translation>
    </message>
    <message>
        <source>Details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Podrobnosti</translation>
    </message>
    <message>
        <source>please choose</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">vyberte</translation>
    </message>
</context>
<context>
    <name>PageNotifications</name>
    <message>
        <source>%1 at %2</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 v %2</translation>
    </message>
    <message>
        <source>Download events log</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stáhnout protokol událostí</translation>
    </message>
    <message>
        <source>Nolva log files</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Soubory protokolu Nolva</translation>
    </message>
    <message>
        <source>All files</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Všechny soubory</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Oznámení</translation>
    </message>
    <message>
        <source>Download log</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stáhnout protokol</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vymazat vše</translation>
    </message>
    <message>
        <source>Filter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Filtr</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">KATEGORIE</translation>
    </message>
    <message>
        <source>DATE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">DATUM</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Odstranit</translation>
    </message>
    <message>
        <source>Informational</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Informační</translation>
    </message>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Varování</translation>
    </message>
    <message>
        <source>Error</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Chyba</translation>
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
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">POLE RAID</translation>
    </message>
    <message>
        <source>NAME</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">NÁZEV</translation>
    </message>
    <message>
        <source>CAPACITY</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">KAPACITA</translation>
    </message>
    <message>
        <source>RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID</translation>
    </message>
    <message>
        <source>DISTRIBUTION</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ROZLOŽENÍ</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">STAV</translation>
    </message>
    <message>
        <source>Modify</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Upravit</translation>
    </message>
    <message>
        <source>Create array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vytvořit pole</translation>
    </message>
    <message>
        <source>You can create multiple arrays but a USB connection limits access to the array that includes disk 1. A Thunderbolt connection allows your %1 to access multiple arrays.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Můžete vytvořit více polí, ale připojení USB omezuje přístup na pole, které obsahuje disk 1. Připojení Thunderbolt umožňuje vašemu zařízení %1 přístup k více polím.</translation>
    </message>
    <message>
        <source>Mac</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mac</translation>
    </message>
    <message>
        <source>PC</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">PC</translation>
    </message>
    <message>
        <source>For details on disk capacity, see</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Podrobnosti o kapacitě disků naleznete zde:</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>(Not initialized)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">(Neinicializováno)</translation>
    </message>
    <message>
        <source>Info</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Informace</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Upgradovat</translation>
    </message>
    <message>
        <source>Add spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přidat náhradní disk</translation>
    </message>
    <message>
        <source>Rename</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přejmenovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Odstranit</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mezipaměť disku</translation>
    </message>
    <message>
        <source>Array Cache</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mezipaměť pole</translation>
    </message>
    <message>
        <source>Rebuild array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Obnovit pole</translation>
    </message>
</context>
<context>
    <name>PageOverviewDeviceEncrypted</name>
    <message>
        <source>Adapter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Adaptér</translation>
    </message>
    <message>
        <source>Your device is locked.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vaše zařízení je uzamčeno.</translation>
    </message>
    <message>
        <source>Unlock with Pellore.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Odemkněte pomocí aplikace Pellore.</translation>
    </message>
    <message>
        <source>Your %1 is locked and cannot be accessed. Unlock the device with %2.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zařízení %1 je uzamčeno a nelze k němu přistupovat. Odemkněte ho pomocí %2.</translation>
    </message>
</context>
<context>
    <name>PageOverviewEmpty</name>
    <message>
        <source>Create an array to get started</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Začněte vytvořením pole</translation>
    </message>
    <message>
        <source>Create array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vytvořit pole</translation>
    </message>
</context>
<context>
    <name>PageOverviewFirmwareOutOfDate</name>
    <message>
        <source>Adapter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Adaptér</translation>
    </message>
    <message>
        <source>RAID Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Firmware RAID</translation>
    </message>
    <message>
        <source>System Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Systémový firmware</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Firmware</translation>
    </message>
    <message>
        <source>Incompatible firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nekompatibilní firmware</translation>
    </message>
    <message>
        <source>The version of %1 on your %2 is not compatible with this version of Nolva RAID Manager.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verze %1 ve vašem zařízení %2 není kompatibilní s touto verzí aplikace Nolva RAID Manager.</translation>
    </message>
    <message>
        <source>To use Nolva RAID Manager, please</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Chcete-li používat Nolva RAID Manager,</translation>
    </message>
    <message>
        <source>update the firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">aktualizujte firmware</translation>
    </message>
</context>
<context>
    <name>PageOverviewLowPower</name>
    <message>
        <source>Adapter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Adaptér</translation>
    </message>
    <message>
        <source>Low power mode.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Úsporný režim.</translation>
    </message>
    <message>
        <source>More info.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Další informace.</translation>
    </message>
    <message>
        <source>Your &lt;b&gt;%1&lt;/b&gt; is in idle mode. To access your storage, apply a short push to the power button.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vaše zařízení &lt;b&gt;%1&lt;/b&gt; je v režimu nečinnosti. Pro přístup k úložišti krátce stiskněte tlačítko napájení.</translation>
    </message>
    <message>
        <source>Your &lt;b&gt;%1&lt;/b&gt; is in idle mode. You can daisy chain Thunderbolt 3 devices when your &lt;b&gt;%1&lt;/b&gt; is idle. To access your storage, apply a short push to the power button.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vaše zařízení &lt;b&gt;%1&lt;/b&gt; je v režimu nečinnosti. Když je zařízení &lt;b&gt;%1&lt;/b&gt; nečinné, můžete zřetězit zařízení Thunderbolt 3. Pro přístup k úložišti krátce stiskněte tlačítko napájení.</translation>
    </message>
</context>
<context>
    <name>PageOverviewRescan</name>
    <message>
        <source>Connect your Nolva storage device to get started.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Začněte připojením úložného zařízení Nolva.</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Znovu vyhledat</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <source>Please wait...</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Čekejte prosím...</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Název zařízení</translation>
    </message>
    <message>
        <source>PERFORMANCE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">VÝKON</translation>
    </message>
    <message>
        <source>Device details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Podrobnosti o zařízení</translation>
    </message>
    <message>
        <source>Move the slider to assign the CPU level. A higher CPU level can result in slower performance.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Posuvníkem nastavte úroveň využití procesoru. Vyšší úroveň může vést k nižšímu výkonu.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Obnovit výchozí</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicializace</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Synchronizace</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Obnova</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Upgradovat</translation>
    </message>
    <message>
        <source>Disk check</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kontrola disku</translation>
    </message>
    <message>
        <source>Low</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nízká</translation>
    </message>
    <message>
        <source>High</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vysoká</translation>
    </message>
    <message>
        <source>Poll SMART status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zjišťovat stav SMART</translation>
    </message>
    <message>
        <source>Auto rebuild</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatická obnova</translation>
    </message>
    <message>
        <source>Audible alarm</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zvukový alarm</translation>
    </message>
    <message>
        <source>Mute alarm</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ztlumit alarm</translation>
    </message>
    <message>
        <source>Save device settings</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Uložit nastavení zařízení</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Uložit do souboru</translation>
    </message>
    <message>
        <source>Restore</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Obnovit</translation>
    </message>
    <message>
        <source>Register your device</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zaregistrujte své zařízení</translation>
    </message>
    <message>
        <source>Another attached enclosure has the same serial number, name and contents, so this program cannot tell which one is which. Until you detach one, only the name can be changed here: type a name of its own for this enclosure and press Enter, and its other settings can be changed again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Jiná připojená skříň má stejné sériové číslo, název i obsah, takže tento program nerozliší, která je která. Dokud jednu neodpojíte, lze zde změnit pouze název: zadejte pro tuto skříň vlastní název a stiskněte Enter, pak půjde znovu měnit i její ostatní nastavení.</translation>
    </message>
    <message>
        <source>Another attached enclosure has the same serial number, name and contents, so this program cannot tell which one is which. Nothing can be changed here until you detach one.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Jiná připojená skříň má stejné sériové číslo, název i obsah, takže tento program nerozliší, která je která. Dokud jednu neodpojíte, nelze zde nic změnit.</translation>
    </message>
</context>
<context>
    <name>PageUpdates</name>
    <message>
        <source>Updates</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizace</translation>
    </message>
    <message>
        <source>Check now</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zkontrolovat nyní</translation>
    </message>
    <message>
        <source>Checking</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Probíhá kontrola</translation>
    </message>
    <message>
        <source>Manual update</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ruční aktualizace</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Použít nastavení proxy systému</translation>
    </message>
    <message>
        <source>Download installer</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stáhnout instalační program</translation>
    </message>
    <message>
        <source>SYSTEM FIRMWARE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SYSTÉMOVÝ FIRMWARE</translation>
    </message>
    <message>
        <source>RAID FIRMWARE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">FIRMWARE RAID</translation>
    </message>
    <message>
        <source>Download and update</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stáhnout a aktualizovat</translation>
    </message>
</context>
<context>
    <name>Paginator</name>
    <message>
        <source>Next</source>
        <comment>Next notification page</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Další</translation>
    </message>
    <message>
        <source>Previous</source>
        <comment>Previous notification page</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Předchozí</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message numerus="yes">
        <source>%n job(s) ready</source>
        <comment>0</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n úloha připravena</numerusform>
            <numerusform>%n úlohy připraveny</numerusform>
            <numerusform>%n úloh připraveno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) running</source>
        <comment>0</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n úloha probíhá</numerusform>
            <numerusform>%n úlohy probíhají</numerusform>
            <numerusform>%n úloh probíhá</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) paused</source>
        <comment>0</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n úloha pozastavena</numerusform>
            <numerusform>%n úlohy pozastaveny</numerusform>
            <numerusform>%n úloh pozastaveno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) aborted</source>
        <comment>0</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n úloha přerušena</numerusform>
            <numerusform>%n úlohy přerušeny</numerusform>
            <numerusform>%n úloh přerušeno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) failed</source>
        <comment>0</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n úloha selhala</numerusform>
            <numerusform>%n úlohy selhaly</numerusform>
            <numerusform>%n úloh selhalo</numerusform>
        </translation>
    </message>
    <message>
        <source>Show more</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zobrazit více</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Device</source>
        <comment>Key, which will replace placeholder in event code description string. WARNING: use capitalized first letter in key, because we use toLower() function, if string doesn&apos;t start with placeholder... Otherwise we will use this key as is</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zařízení</translation>
    </message>
    <message>
        <source>Array</source>
        <comment>Key, which will replace placeholder in event code description string. WARNING: use capitalized first letter in key, because we use toLower() function, if string doesn&apos;t start with placeholder... Otherwise we will use this key as is</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pole</translation>
    </message>
    <message>
        <source>Undefined event</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nedefinovaná událost</translation>
    </message>
    <message>
        <source>Broken event parameters</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Poškozené parametry události</translation>
    </message>
    <message>
        <source>Device</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zařízení</translation>
    </message>
    <message>
        <source>Array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pole</translation>
    </message>
    <message>
        <source>HDD</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">HDD</translation>
    </message>
    <message>
        <source>Flash</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Flash</translation>
    </message>
    <message>
        <source>Undefined</source>
        <comment>Undefined property, undefined name and etc. It&apos;s key for broken parameters.</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nedefinováno</translation>
    </message>
    <message>
        <source>Minimum 2 hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Minimálně 2 pevné disky.</translation>
    </message>
    <message>
        <source>2 hard drives required.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Jsou nutné 2 pevné disky.</translation>
    </message>
    <message>
        <source>Minimum 3 hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Minimálně 3 pevné disky.</translation>
    </message>
    <message>
        <source>Minimum 4 hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Minimálně 4 pevné disky.</translation>
    </message>
    <message>
        <source>Minimum 6 hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Minimálně 6 pevných disků.</translation>
    </message>
    <message>
        <source>Minimum 8 hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Minimálně 8 pevných disků.</translation>
    </message>
</context>
<context>
    <name>RAIDBrokenWarning</name>
    <message>
        <source>RAID broken</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID poškozeno</translation>
    </message>
    <message>
        <source>The RAID array has failed due to missing hard drives or disk errors.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pole RAID selhalo kvůli chybějícím pevným diskům nebo chybám disků.</translation>
    </message>
    <message>
        <source>Unfortunately, all data is lost when a RAID array fails. To confirm that the RAID is broken, try powering off the device and reseating all hard drives. Power on the device and check Nolva RAID Manager for the array&apos;s status.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Při selhání pole RAID bohužel dojde ke ztrátě všech dat. Chcete-li ověřit, že je RAID poškozeno, vypněte zařízení a znovu usaďte všechny pevné disky. Poté zařízení zapněte a zkontrolujte stav pole v aplikaci Nolva RAID Manager.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Teď ne</translation>
    </message>
    <message>
        <source>Power off</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vypnout</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zavřít</translation>
    </message>
</context>
<context>
    <name>RAIDLegendArea</name>
    <message>
        <source>Available</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">K dispozici</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zrcadlo</translation>
    </message>
    <message>
        <source>Parity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Parita</translation>
    </message>
</context>
<context>
    <name>RAIDSelectorV2</name>
    <message>
        <source>Disk %1</source>
        <extracomment>placeholder is the disk ID</extracomment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk %1</translation>
    </message>
</context>
<context>
    <name>RaidChoicePage</name>
    <message>
        <source>Modify</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Upravit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zrušit</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Další</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktuální konfigurace:</translation>
    </message>
    <message>
        <source>Modify RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Změnit RAID</translation>
    </message>
</context>
<context>
    <name>RemoveDiskAsSpareWizard</name>
    <message>
        <source>Remove disk %1 as spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Odebrat disk %1 jako náhradní</translation>
    </message>
    <message>
        <source>Are you sure you want to remove Disk %1 as a spare drive?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Opravdu chcete odebrat disk %1 jako náhradní jednotku?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zrušit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Odebrat</translation>
    </message>
</context>
<context>
    <name>RenameArrayWizard</name>
    <message>
        <source>Array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pole</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přejmenovat %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Duplicitní název</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Název pole již existuje.</translation>
    </message>
</context>
<context>
    <name>SMARTPollingReducePerformanceWarning</name>
    <message>
        <source>Enabling SMART polling can reduce performance. Do you want to enable SMART?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Povolení dotazování SMART může snížit výkon. Chcete SMART povolit?</translation>
    </message>
    <message>
        <source>No</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ano</translation>
    </message>
</context>
<context>
    <name>ScheduleNeedsOwnSerialWarning</name>
    <message>
        <source>Schedule not added</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Plán nebyl přidán</translation>
    </message>
    <message>
        <source>Another connected device reports the same serial number as this one, so a schedule could not tell them apart. The schedule was not added.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Jiné připojené zařízení hlásí stejné sériové číslo jako toto, takže plán by je nedokázal rozlišit. Plán nebyl přidán.</translation>
    </message>
    <message>
        <source>Schedule not changed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Plán nebyl změněn</translation>
    </message>
    <message>
        <source>Schedule cannot be saved</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Plán nelze uložit</translation>
    </message>
    <message>
        <source>Another connected device reports the same serial number as this one, so a schedule could not tell them apart. The schedule was not changed.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Jiné připojené zařízení hlásí stejné sériové číslo jako toto, takže plán by je nedokázal rozlišit. Plán nebyl změněn.</translation>
    </message>
    <message>
        <source>Another connected device reports the same serial number as this one, so a schedule could not tell them apart. A schedule for this device can be saved once the other one is disconnected.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Jiné připojené zařízení hlásí stejné sériové číslo jako toto, takže plán by je nedokázal rozlišit. Plán pro toto zařízení lze uložit, až bude druhé zařízení odpojeno.</translation>
    </message>
</context>
<context>
    <name>ScheduleNotSavedWarning</name>
    <message>
        <source>Schedule not changed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Plán nebyl změněn</translation>
    </message>
    <message>
        <source>Schedule not added</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Plán nebyl přidán</translation>
    </message>
    <message>
        <source>The schedule could not be saved, and the scheduled jobs are unchanged. You can try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Plán se nepodařilo uložit a naplánované úlohy zůstaly beze změny. Můžete to zkusit znovu.</translation>
    </message>
</context>
<context>
    <name>SchedulePage</name>
    <message>
        <source>Mon</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Po</translation>
    </message>
    <message>
        <source>Tue</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Út</translation>
    </message>
    <message>
        <source>Wed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">St</translation>
    </message>
    <message>
        <source>Thu</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Čt</translation>
    </message>
    <message>
        <source>Fri</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pá</translation>
    </message>
    <message>
        <source>Sat</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">So</translation>
    </message>
    <message>
        <source>Sun</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zrušit</translation>
    </message>
    <message>
        <source>Save</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Uložit</translation>
    </message>
    <message>
        <source>Create</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vytvořit</translation>
    </message>
    <message>
        <source>Repeat: </source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Opakovat: </translation>
    </message>
    <message>
        <source>Start date</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Datum zahájení</translation>
    </message>
    <message>
        <source>at</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">v</translation>
    </message>
</context>
<context>
    <name>ScheduleWizard</name>
    <message>
        <source>Edit schedule</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Upravit plán</translation>
    </message>
    <message>
        <source>New schedule</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nový plán</translation>
    </message>
</context>
<context>
    <name>ScreenLogin</name>
    <message>
        <source>Welcome to %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vítá vás %1</translation>
    </message>
    <message>
        <source>Sign into Nolva RAID Manager to review and manage settings.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přihlaste se do Nolva RAID Manager a zkontrolujte a spravujte nastavení.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přihlásit se</translation>
    </message>
</context>
<context>
    <name>SetupTypePage</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zrušit</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Další</translation>
    </message>
    <message>
        <source>RAID setup</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nastavení RAID</translation>
    </message>
    <message>
        <source>Quick</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rychlé</translation>
    </message>
    <message>
        <source>Nolva RAID Manager automatically creates the array based upon the number of available disks:
2 disks = RAID 1
3 disks or more = RAID 5</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager vytvoří pole automaticky podle počtu dostupných disků:
2 disky = RAID 1
3 a více disků = RAID 5</translation>
    </message>
    <message>
        <source>Custom</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vlastní</translation>
    </message>
    <message>
        <source>Choose the RAID level and array settings.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zvolte úroveň RAID a nastavení pole.</translation>
    </message>
</context>
<context>
    <name>SharedTexts</name>
    <message>
        <source>Another attached enclosure has the same serial number, name and contents, so this program cannot tell which one is which. Nothing can be changed on either of them until you detach one, or give one a name of its own in Device settings.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Jiná připojená skříň má stejné sériové číslo, název i obsah, takže tento program nerozliší, která je která. Na žádné z nich nelze nic změnit, dokud jednu neodpojíte nebo jedné nedáte vlastní název v Nastavení zařízení.</translation>
    </message>
    <message>
        <source>This enclosure cannot be read now, so this program cannot be sure it is the same enclosure as before. Nothing is done on it until it can be read again; it comes back by itself as soon as it can. A sounding alarm can still be muted.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tuto skříň teď nelze přečíst, takže si tento program nemůže být jistý, že jde o tutéž skříň jako dříve. Dokud ji nepůjde znovu přečíst, nic se na ní neprovede; jakmile to půjde, vrátí se sama. Znějící alarm lze i tak ztlumit.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>OVERVIEW</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">PŘEHLED</translation>
    </message>
    <message>
        <source>ARRAYS</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">POLE</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk %1</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disk %1 (náhradní)</translation>
    </message>
    <message>
        <source>GLOBAL SPARES</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">GLOBÁLNÍ NÁHRADNÍ DISKY</translation>
    </message>
    <message>
        <source>GLOBAL SPARE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">GLOBÁLNÍ NÁHRADNÍ DISK</translation>
    </message>
    <message>
        <source>AVAILABLE DISKS</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">DOSTUPNÉ DISKY</translation>
    </message>
    <message>
        <source>MANAGEMENT</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SPRÁVA</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nastavení zařízení</translation>
    </message>
    <message>
        <source>App settings</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nastavení aplikace</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Oznámení</translation>
    </message>
    <message>
        <source>Updates</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizace</translation>
    </message>
</context>
<context>
    <name>SinglePDInfoWizard</name>
    <message>
        <source>Disk %1 details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Podrobnosti disku %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zavřít</translation>
    </message>
</context>
<context>
    <name>SleepModeWarning</name>
    <message>
        <source>Nolva adapter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Adaptér Nolva</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Režim spánku</translation>
    </message>
    <message>
        <source>Are you sure you want to place %1 into sleep mode?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Opravdu chcete uvést %1 do režimu spánku?</translation>
    </message>
    <message>
        <source>All data transfers in progress will be lost. However, initialization and synchronization tasks will continue when the device is powered on.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Všechny probíhající přenosy dat budou ztraceny. Úlohy inicializace a synchronizace však budou po zapnutí zařízení pokračovat.</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Uspat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zrušit</translation>
    </message>
</context>
<context>
    <name>SmartStatusInfo</name>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Selhalo</translation>
    </message>
    <message>
        <source>SMART status - Drive [%1]</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stav SMART – disk [%1]</translation>
    </message>
    <message>
        <source>SMART stands for Self-Monitoring, Analysis, and Reporting Technology. Use SMART status only for information purposes to diagnose hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART znamená Self-Monitoring, Analysis, and Reporting Technology (technologie vlastního monitorování, analýzy a hlášení). Stav SMART používejte k diagnostice pevných disků pouze pro informaci.</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">STAV</translation>
    </message>
    <message>
        <source>ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID</translation>
    </message>
    <message>
        <source>ATTRIBUTE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ATRIBUT</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">HODNOTA</translation>
    </message>
    <message>
        <source>WORST</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">NEJHORŠÍ</translation>
    </message>
    <message>
        <source>THRESHOLD</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">PRÁH</translation>
    </message>
    <message>
        <source>RAW VALUE 0</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">NEZPRACOVANÁ HODNOTA 0</translation>
    </message>
    <message>
        <source>RAW VALUE 1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">NEZPRACOVANÁ HODNOTA 1</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>No connection</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Žádné připojení</translation>
    </message>
    <message>
        <source>Hardware: OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Hardware: OK</translation>
    </message>
    <message>
        <source>Hardware: Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Hardware: varování</translation>
    </message>
    <message>
        <source>Hardware: Serious</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Hardware: závažné</translation>
    </message>
</context>
<context>
    <name>StorageView</name>
    <message>
        <source>Spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Náhradní</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <source>Mirror, parity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zrcadlo, parita</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zrcadlo</translation>
    </message>
    <message>
        <source>Parity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Parita</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zpět</translation>
    </message>
    <message>
        <source>Finish</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dokončit</translation>
    </message>
    <message>
        <source>Summary</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Souhrn</translation>
    </message>
    <message>
        <source>Array name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Název pole</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Úroveň RAID</translation>
    </message>
    <message>
        <source>Number of disks</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Počet disků</translation>
    </message>
    <message>
        <source>Available capacity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dostupná kapacita</translation>
    </message>
    <message>
        <source>Format</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Formát</translation>
    </message>
    <message>
        <source>You must format the drives using your operating system&apos;s format utility.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Jednotky musíte naformátovat pomocí formátovacího nástroje operačního systému.</translation>
    </message>
    <message>
        <source>Auto (%1)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automaticky (%1)</translation>
    </message>
    <message>
        <source>Manual format required</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Je nutné ruční formátování</translation>
    </message>
    <message>
        <source>Spare disk</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Náhradní disk</translation>
    </message>
    <message>
        <source>1 (%1)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">1 (%1)</translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Redundance</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mezipaměť disku</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Velikost prokládání</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicializace</translation>
    </message>
</context>
<context>
    <name>TaskView</name>
    <message>
        <source>Show less</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zobrazit méně</translation>
    </message>
</context>
<context>
    <name>TaskViewItem</name>
    <message>
        <source>Aborted</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Přerušeno</translation>
    </message>
    <message>
        <source>Failed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Selhalo</translation>
    </message>
    <message>
        <source>%1%</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1%</translation>
    </message>
</context>
<context>
    <name>TelemetryNotification</name>
    <message>
        <source>Help us improve %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pomozte nám vylepšit %1</translation>
    </message>
    <message>
        <source>Send anonymous usage data</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Odesílat anonymní údaje o používání</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>By enabling the collection of anonymous data, you can help us build a better application. Please know that we do not collect personal data and we never track your location.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Povolením shromažďování anonymních dat nám můžete pomoci vytvořit lepší aplikaci. Nesbíráme žádné osobní údaje a nikdy nesledujeme vaši polohu.</translation>
    </message>
</context>
<context>
    <name>UnableToPerformConsistencyCheckWarning</name>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Varování</translation>
    </message>
    <message>
        <source>Unable to perform consistency check.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kontrolu konzistence nelze provést.</translation>
    </message>
    <message>
        <source>If applicable, perform a background initialization before trying a consistency check.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Je-li to možné, proveďte před kontrolou konzistence inicializaci na pozadí.</translation>
    </message>
</context>
<context>
    <name>UnableToPerformDiskCheckWarning</name>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Varování</translation>
    </message>
    <message>
        <source>Unable to perform more than one disk check at a time. Please wait for the first disk check to finish.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nelze provádět více kontrol disku současně. Počkejte prosím na dokončení první kontroly disku.</translation>
    </message>
</context>
<context>
    <name>UnableToPerformMigratePackageVDWarning</name>
    <message>
        <source>Cannot upgrade RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID nelze upgradovat</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>There is a problem upgrading the RAID. Please check the array for errors and try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Při upgradu RAID došlo k potížím. Zkontrolujte, zda pole neobsahuje chyby, a zkuste to znovu.</translation>
    </message>
</context>
<context>
    <name>UnableToRebuildArrayWarning</name>
    <message>
        <source>No spare disk is available to rebuild the array. Add a spare disk, then try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">K opětovnému sestavení pole není k dispozici žádný náhradní disk. Přidejte náhradní disk a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The array does not need a rebuild.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pole nepotřebuje opětovné sestavení.</translation>
    </message>
    <message>
        <source>Another task is running on the array. Wait for it to finish, then try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Na poli probíhá jiná úloha. Počkejte na její dokončení a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The spare disk chosen for the rebuild cannot be used. Check the array&apos;s disks, then try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Náhradní disk vybraný pro opětovné sestavení nelze použít. Zkontrolujte disky pole a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The device cannot be reached. Check its connection, then try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zařízení není dostupné. Zkontrolujte jeho připojení a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The device did not start the rebuild (error %1). Check the array and its disks, then try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zařízení nezahájilo opětovné sestavení (chyba %1). Zkontrolujte pole a jeho disky a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Varování</translation>
    </message>
    <message>
        <source>Unable to rebuild the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pole nelze znovu sestavit.</translation>
    </message>
</context>
<context>
    <name>UnableToRenameToExistingName</name>
    <message>
        <source>Duplicate name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Duplicitní název</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Název pole již existuje.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableWizard</name>
    <message>
        <source>Update available</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">K dispozici je aktualizace</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zrušit</translation>
    </message>
    <message>
        <source>Update</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizovat</translation>
    </message>
    <message>
        <source>An update for %1 is available.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Je k dispozici aktualizace pro %1.</translation>
    </message>
</context>
<context>
    <name>UpdateInProgressWizard</name>
    <message>
        <source>Update in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Probíhá aktualizace</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>A firmware update is in progress. Please wait for the update to finish before quitting the application.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Probíhá aktualizace firmwaru. Před ukončením aplikace počkejte na dokončení aktualizace.</translation>
    </message>
</context>
<context>
    <name>UpdateInfoItem</name>
    <message>
        <source>(v %1)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">(v %1)</translation>
    </message>
    <message>
        <source>checking</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">kontroluje se</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktuální</translation>
    </message>
    <message>
        <source>Update available</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">K dispozici je aktualizace</translation>
    </message>
    <message>
        <source>Cannot reach the update server</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Server aktualizací není dostupný</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Neznámé</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareManualWizard</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; selected</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vybráno: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Soubor firmwaru není platný.</translation>
    </message>
    <message>
        <source>Select the firmware file.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vyberte soubor firmwaru.</translation>
    </message>
    <message>
        <source>Update RAID Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizovat firmware RAID</translation>
    </message>
    <message>
        <source>Select RAID firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vyberte firmware RAID</translation>
    </message>
    <message>
        <source>Binary files (*.bin)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Binární soubory (*.bin)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zrušit</translation>
    </message>
    <message>
        <source>Update</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizovat</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareWizard</name>
    <message>
        <source>Update RAID Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizovat firmware RAID</translation>
    </message>
    <message>
        <source>The RAID firmware file successfully downloaded.&lt;br&gt;Choose Update to continue.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Soubor firmwaru RAID byl úspěšně stažen.&lt;br&gt;Pokračujte volbou Aktualizovat.</translation>
    </message>
    <message>
        <source>Error downloading the RAID firmware. Please try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Chyba při stahování firmwaru RAID. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; selected</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vybráno: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Soubor firmwaru není platný.</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDManagerWizard</name>
    <message>
        <source>Update Nolva RAID Manager</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizovat Nolva RAID Manager</translation>
    </message>
    <message>
        <source>The installer file is ready. Choose Update to continue.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Instalační soubor je připraven. Pokračujte volbou Aktualizovat.</translation>
    </message>
    <message>
        <source>Error downloading the installer. Please try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Chyba při stahování instalačního souboru. Zkuste to prosím znovu.</translation>
    </message>
</context>
<context>
    <name>UpdateSystemFirmwareWizard</name>
    <message>
        <source>Update System Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizovat systémový firmware</translation>
    </message>
    <message>
        <source>The system firmware file successfully downloaded.&lt;br&gt;Choose Update to continue.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Soubor systémového firmwaru byl úspěšně stažen.&lt;br&gt;Pokračujte volbou Aktualizovat.</translation>
    </message>
    <message>
        <source>Error downloading the system firmware. Please try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Chyba při stahování systémového firmwaru. Zkuste to prosím znovu.</translation>
    </message>
</context>
<context>
    <name>UpgradePage</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zrušit</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Další</translation>
    </message>
    <message>
        <source>Upgrade RAID level</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zvýšit úroveň RAID</translation>
    </message>
    <message>
        <source>1. Click a hard drive to select/deselect for the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">1. Kliknutím na pevný disk jej vyberete nebo zrušíte jeho výběr pro pole.</translation>
    </message>
    <message>
        <source>2. Select RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">2. Vyberte RAID</translation>
    </message>
</context>
<context>
    <name>UpgradeSummaryPage</name>
    <message>
        <source>Array name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Název pole</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Úroveň RAID</translation>
    </message>
    <message>
        <source>Number of disks</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Počet disků</translation>
    </message>
    <message>
        <source>Available capacity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dostupná kapacita</translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Redundance</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mezipaměť disku</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Velikost prokládání</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicializace</translation>
    </message>
    <message>
        <source>Mirror, parity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zrcadlo, parita</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zrcadlo</translation>
    </message>
    <message>
        <source>Parity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Parita</translation>
    </message>
    <message>
        <source>Summary</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Souhrn</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zpět</translation>
    </message>
    <message>
        <source>Finish</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dokončit</translation>
    </message>
</context>
<context>
    <name>UploadRAIDFirmwareWizard</name>
    <message>
        <source>Updating (%1%).</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Probíhá aktualizace (%1 %).</translation>
    </message>
    <message>
        <source>Error updating the firmware.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Chyba při aktualizaci firmwaru.</translation>
    </message>
    <message>
        <source>To complete the update, please eject the Nolva volumes in %1 and then unplug the %2 cable on the back of the device. Wait 10 seconds as your device powers off and then reconnect the cable.

The firmware update is applied when the device powers on.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizaci dokončíte vysunutím svazků Nolva v aplikaci %1 a odpojením kabelu %2 na zadní straně zařízení. Počkejte 10 sekund, než se zařízení vypne, a kabel znovu připojte.

Aktualizace firmwaru se použije po zapnutí zařízení.</translation>
    </message>
    <message>
        <source>Finder</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Finder</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Průzkumník</translation>
    </message>
    <message>
        <source>Thunderbolt</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Thunderbolt</translation>
    </message>
    <message>
        <source>USB</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">USB</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Firmware successfully installed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Firmware byl úspěšně nainstalován</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zavřít</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
</context>
<context>
    <name>VolumeNamePage</name>
    <message>
        <source>Volume name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Název svazku</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zpět</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Potvrdit</translation>
    </message>
    <message>
        <source>Name the volumes that appear in %1.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pojmenujte svazky, které se zobrazí v aplikaci %1.</translation>
    </message>
    <message>
        <source>Name the volume that appears in %1.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pojmenujte svazek, který se zobrazí v aplikaci %1.</translation>
    </message>
    <message>
        <source>Volume 1 name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Název svazku 1</translation>
    </message>
    <message>
        <source>Volume 2 name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Název svazku 2</translation>
    </message>
</context>
<context>
    <name>WrongAdapterSettingsFile</name>
    <message>
        <source>Nolva adapter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Adaptér Nolva</translation>
    </message>
    <message>
        <source>Unable to apply settings for %1.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nastavení pro %1 nelze použít.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Nolva RAID Manager is already open. Do you want to close the current session and then open Nolva RAID Manager again?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager je již otevřen. Chcete ukončit aktuální relaci a otevřít Nolva RAID Manager znovu?</translation>
    </message>
    <message>
        <source>Unable to close Nolva RAID Manager. Check the current session to see if there is a problem.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager nelze zavřít. Zkontrolujte, zda v aktuální relaci nedošlo k problému.</translation>
    </message>
    <message>
        <source>Nolva RAID Manager cannot be closed while a firmware update is in progress. Wait for the update to finish, then open Nolva RAID Manager again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager nelze zavřít, dokud probíhá aktualizace firmwaru. Počkejte na dokončení aktualizace a poté Nolva RAID Manager otevřete znovu.</translation>
    </message>
    <message>
        <source>Nolva RAID Manager cannot be closed while disks are being formatted. Wait for the formatting to finish, then open Nolva RAID Manager again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager nelze zavřít, dokud se formátují disky. Počkejte na dokončení formátování a poté Nolva RAID Manager otevřete znovu.</translation>
    </message>
</context>
</TS>
