<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AdapterInfo</name>
    <message>
        <source>Firmware version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Versione firmware</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Versione bootloader</translation>
    </message>
    <message>
        <source>Driver version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Versione driver</translation>
    </message>
    <message>
        <source>Vendor version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Versione fornitore</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID fornitore</translation>
    </message>
    <message>
        <source>Subvendor ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID sottofornitore</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID dispositivo</translation>
    </message>
    <message>
        <source>Subdevice ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID sottodispositivo</translation>
    </message>
    <message>
        <source>Port count</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Numero di porte</translation>
    </message>
    <message>
        <source>Supported RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID supportati</translation>
    </message>
    <message>
        <source>Supported stripe size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dimensione stripe supportata</translation>
    </message>
    <message>
        <source>Max disks / Device</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Max dischi / dispositivo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Numero di serie</translation>
    </message>
    <message>
        <source>Device details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dettagli dispositivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Chiudi</translation>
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
        <translation type="unfinished">Avviso</translation>
    </message>
</context>
<context>
    <name>AddGlobalSpareToArrayWizard</name>
    <message>
        <source>Add global spare to array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiungi riserva globale all&apos;array</translation>
    </message>
    <message>
        <source>Are you sure you want to remove disk %1 as a global spare and add it to the array?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rimuovere il disco %1 come riserva globale e aggiungerlo all&apos;array?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Annulla</translation>
    </message>
    <message>
        <source>Add</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiungi</translation>
    </message>
</context>
<context>
    <name>AddSparePage</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Annulla</translation>
    </message>
    <message>
        <source>Add</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiungi</translation>
    </message>
    <message>
        <source>Add a spare drive</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiungi un&apos;unità di riserva</translation>
    </message>
    <message>
        <source>Click a hard drive to add it as a spare.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Fare clic su un disco rigido per aggiungerlo come riserva.</translation>
    </message>
</context>
<context>
    <name>AlarmMute</name>
    <message>
        <source>Audible alarm</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Allarme acustico</translation>
    </message>
    <message>
        <source>Do you want to mute the alarm?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disattivare l&apos;allarme?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Annulla</translation>
    </message>
    <message>
        <source>Mute</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Silenzia</translation>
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
        <translation type="unfinished">Livello RAID</translation>
    </message>
    <message>
        <source>Status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stato</translation>
    </message>
    <message>
        <source>Size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dimensione</translation>
    </message>
    <message>
        <source>Disk block</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Blocco del disco</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dimensione stripe</translation>
    </message>
    <message>
        <source>Array cache status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stato della cache dell&apos;array</translation>
    </message>
    <message>
        <source>Disk cache status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stato della cache del disco</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Chiudi</translation>
    </message>
</context>
<context>
    <name>AssignDisksPage</name>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Avanti</translation>
    </message>
    <message>
        <source>Assigning disks</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Assegnazione dei dischi</translation>
    </message>
    <message>
        <source>For optimal performance, Nolva recommends creating a single array with 12 hard drives or, 11 hard drives with a spare disk. If you create multiple arrays, avoid adding neighbor hard drives to a single array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Per prestazioni ottimali, Nolva consiglia di creare un unico array con 12 dischi rigidi oppure con 11 dischi rigidi e un disco di riserva. Se crei più array, evita di aggiungere dischi rigidi adiacenti allo stesso array.</translation>
    </message>
    <message>
        <source>For example, do not use disks 1 and 2 in the same array. With smaller arrays, you will have better results by combining even number hard drives in one array and odd number hard drives in another array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ad esempio, non usare i dischi 1 e 2 nello stesso array. Con array più piccoli otterrai risultati migliori combinando i dischi rigidi pari in un array e quelli dispari in un altro.</translation>
    </message>
    <message>
        <source>Array examples:</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Esempi di array:</translation>
    </message>
</context>
<context>
    <name>BellNotificationsPopup</name>
    <message>
        <source>View all notifications</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Visualizza tutte le notifiche</translation>
    </message>
</context>
<context>
    <name>BrokenAdapterSettingsFile</name>
    <message>
        <source>Unable to apply settings from the selected file.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Impossibile applicare le impostazioni dal file selezionato.</translation>
    </message>
</context>
<context>
    <name>ChoiceNotSaved</name>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Avviso</translation>
    </message>
    <message>
        <source>Your choice could not be saved. It applies until Nolva RAID Manager closes.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Non è stato possibile salvare la scelta. Resta valida fino alla chiusura di Nolva RAID Manager.</translation>
    </message>
</context>
<context>
    <name>ChooseRaidPage</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Annulla</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Avanti</translation>
    </message>
    <message>
        <source>Choose RAID level</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Scegli il livello RAID</translation>
    </message>
    <message>
        <source>1. Click a hard drive to select/deselect it for the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">1. Fai clic su un disco rigido per selezionarlo o deselezionarlo per l&apos;array.</translation>
    </message>
    <message>
        <source>2. Select RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">2. Selezionare il RAID</translation>
    </message>
</context>
<context>
    <name>ClearAllNotificationsWarning</name>
    <message>
        <source>Delete notifications</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Elimina notifiche</translation>
    </message>
    <message>
        <source>Delete all notifications?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Eliminare tutte le notifiche?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Elimina</translation>
    </message>
</context>
<context>
    <name>ConfigurationFileDialog</name>
    <message>
        <source>Load a file</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Carica un file</translation>
    </message>
    <message>
        <source>Save a file</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Salva un file</translation>
    </message>
    <message>
        <source>Nolva configuration files (*.cfg)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">File di configurazione Nolva (*.cfg)</translation>
    </message>
    <message>
        <source>All files</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tutti i file</translation>
    </message>
</context>
<context>
    <name>ConfigurePage</name>
    <message>
        <source>No effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nessun intervento per correggere possibili errori di settore. L&apos;array è subito disponibile, ma non è consigliato per la possibilità di dati danneggiati.</translation>
    </message>
    <message>
        <source>Minimum effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Impegno minimo per correggere possibili errori di settore. L&apos;array è subito disponibile, ma non è consigliato per la possibilità di dati danneggiati.</translation>
    </message>
    <message>
        <source>Fixes sector errors that can lead to corrupt data. Faster than background but the array is not available during initialization.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Corregge gli errori di settore che possono danneggiare i dati. Più veloce che in background, ma l&apos;array non è disponibile durante l&apos;inizializzazione.</translation>
    </message>
    <message>
        <source>Fixes sector errors that can lead to corrupt data. A background initialization can run for hours or days based upon the array&apos;s capacity.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Corregge gli errori di settore che possono danneggiare i dati. Un&apos;inizializzazione in background può durare ore o giorni in base alla capacità dell&apos;array.</translation>
    </message>
    <message>
        <source>Initialize the array to optimize data handling.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inizializza l&apos;array per ottimizzare la gestione dei dati.</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Avanti</translation>
    </message>
    <message>
        <source>Configure RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Configura RAID</translation>
    </message>
    <message>
        <source>Array name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nome dell&apos;array</translation>
    </message>
    <message>
        <source>Auto format</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Formattazione automatica</translation>
    </message>
    <message>
        <source>Automatically format the hard drives when creating a RAID array. Formatting is optimized for the operation system via a single volume.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Formatta automaticamente i dischi rigidi durante la creazione di un array RAID. La formattazione è ottimizzata per il sistema operativo tramite un unico volume.</translation>
    </message>
    <message>
        <source>Spare drive</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Unità di riserva</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cache del disco</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1: &lt;/b&gt;%2&lt;br&gt;&lt;b&gt;%3: &lt;/b&gt;%4</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">&lt;b&gt;%1: &lt;/b&gt;%2&lt;br&gt;&lt;b&gt;%3: &lt;/b&gt;%4</translation>
    </message>
    <message>
        <source>Optimize performance (default)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ottimizza le prestazioni (predefinito)</translation>
    </message>
    <message>
        <source>Enabling the cache optimizes performance. However, protection is decreased since a power loss or system error clears all cached data.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;attivazione della cache ottimizza le prestazioni. Tuttavia la protezione diminuisce, poiché un&apos;interruzione di corrente o un errore di sistema cancella tutti i dati nella cache.</translation>
    </message>
    <message>
        <source>Optimize protection</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ottimizza la protezione</translation>
    </message>
    <message>
        <source>To prevent data loss in case of system error or power loss, disable the cache on the disks. Performance can be affected.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Per evitare la perdita di dati in caso di errore di sistema o interruzione di corrente, disattiva la cache dei dischi. Le prestazioni potrebbero risentirne.</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dimensione stripe</translation>
    </message>
    <message>
        <source>Use a large stripe size for big files (e.g. video)
Use a small stripe size for smaller files (e.g. databases)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Usa una dimensione di stripe grande per file grandi (ad es. video)
Usa una dimensione di stripe piccola per file più piccoli (ad es. database)</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inizializzazione</translation>
    </message>
</context>
<context>
    <name>ConfirmationPage</name>
    <message>
        <source>Modify</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Modifica</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Indietro</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the array? All files will be deleted.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Modificare l&apos;array? Tutti i file verranno eliminati.</translation>
    </message>
</context>
<context>
    <name>CreateArrayWizard</name>
    <message>
        <source>Disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disco %1</translation>
    </message>
</context>
<context>
    <name>DataUsePolicies</name>
    <message>
        <source>Nolva&apos;s application and data policies</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Informative di Nolva su applicazione e dati</translation>
    </message>
    <message>
        <source>I accept the</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Accetto il</translation>
    </message>
    <message>
        <source>Continue</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Continua</translation>
    </message>
    <message>
        <source>Please read Nolva&apos;s policies regarding app use and privacy. Policies must be accepted to continue.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Leggi le informative di Nolva sull&apos;uso dell&apos;app e sulla privacy. Per continuare è necessario accettarle.</translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Termini e condizioni</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Contratto di licenza con l&apos;utente finale</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Informativa sulla privacy</translation>
    </message>
</context>
<context>
    <name>DeletePage</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Elimina</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Elimina %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Eliminare davvero %1?</translation>
    </message>
</context>
<context>
    <name>DiskManagementLauncher</name>
    <message>
        <source>Disk Management</source>
        <comment>Windows Disk Management application</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Gestione disco</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateWizard</name>
    <message>
        <source>Downloading</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Download in corso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Annulla</translation>
    </message>
    <message>
        <source>Update</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiorna</translation>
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
        <translation type="unfinished">Nome duplicato</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il nome dell&apos;array esiste già.</translation>
    </message>
</context>
<context>
    <name>FormattingStoragePopup</name>
    <message>
        <source>Formatting Nolva storage</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Formattazione dell&apos;archiviazione Nolva</translation>
    </message>
    <message>
        <source>Please do not disconnect your Nolva storage device during the format and do not connect another storage device.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Non scollegare il dispositivo di archiviazione Nolva durante la formattazione e non collegare un altro dispositivo di archiviazione.</translation>
    </message>
</context>
<context>
    <name>HamburgerButton</name>
    <message>
        <source>No Device</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nessun dispositivo</translation>
    </message>
    <message>
        <source>Scan for new devices</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cerca nuovi dispositivi</translation>
    </message>
    <message>
        <source>Mute on/off</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Audio on/off</translation>
    </message>
    <message>
        <source>Identify</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Identifica</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Standby</translation>
    </message>
</context>
<context>
    <name>Helpers::ActualVersionHelper</name>
    <message>
        <source>Never</source>
        <comment>Last update checking date time format</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mai</translation>
    </message>
</context>
<context>
    <name>Helpers::PDItemManageFunctionHelper</name>
    <message>
        <source>You can run disk check after the current operation is complete.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">È possibile eseguire la verifica del disco al termine dell&apos;operazione in corso.</translation>
    </message>
    <message>
        <source>Checking disk (%1%)</source>
        <comment>For example: Checking disk (85%)</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verifica del disco (%1%)</translation>
    </message>
    <message>
        <source>Checking disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verifica del disco %1</translation>
    </message>
    <message>
        <source>Rebuild in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ricostruzione in corso</translation>
    </message>
    <message>
        <source>Consistency check and fix in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verifica e correzione della coerenza in corso</translation>
    </message>
    <message>
        <source>Consistency check in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verifica della coerenza in corso</translation>
    </message>
    <message>
        <source>Initialization in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inizializzazione in corso</translation>
    </message>
    <message>
        <source>Upgrade in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiornamento in corso</translation>
    </message>
    <message>
        <source>Disk check in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verifica del disco in corso</translation>
    </message>
</context>
<context>
    <name>InitializeArraySingleWizard</name>
    <message>
        <source>Initialize %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inizializza %1</translation>
    </message>
    <message>
        <source>Background initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inizializzazione in background</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inizializza</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Annulla</translation>
    </message>
    <message>
        <source>Initializing the array helps to prevent errors while handling data. Also, consistency checks to review and repair data errors are only available for initialized arrays.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione dell&apos;array aiuta a prevenire errori durante la gestione dei dati. Inoltre, le verifiche di coerenza per esaminare e riparare gli errori dei dati sono disponibili solo per gli array inizializzati.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Back up the array before you start since existing data is deleted during the initialization. However, you can safely write and access new data while the initialization is in progress.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">&lt;b&gt;Nota:&lt;/b&gt; esegui il backup dell&apos;array prima di iniziare, poiché i dati esistenti vengono eliminati durante l&apos;inizializzazione. Tuttavia, puoi scrivere e accedere a nuovi dati in sicurezza mentre l&apos;inizializzazione è in corso.</translation>
    </message>
</context>
<context>
    <name>LicenseDetails</name>
    <message>
        <source>Licence details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dettagli della licenza</translation>
    </message>
    <message>
        <source>Software Legal Notices</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Note legali sul software</translation>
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
        <translation type="unfinished">Accedi a %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Annulla</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Accedi</translation>
    </message>
    <message>
        <source>Enter the computer&apos;s administrator username and password.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Immettere il nome utente e la password dell&apos;amministratore del computer.</translation>
    </message>
    <message>
        <source>Username</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nome utente</translation>
    </message>
    <message>
        <source>Computer administrator</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Amministratore del computer</translation>
    </message>
    <message>
        <source>Password</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Password</translation>
    </message>
</context>
<context>
    <name>MailServerUnreachable</name>
    <message>
        <source>Email notifications</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Notifiche e-mail</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Non mostrare più</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>The email notification feature has been removed. Please excuse the inconvenience but our records indicate that Nolva RAID Manager users did not enable email notifications.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La funzione di notifica via e-mail è stata rimossa. Ci scusiamo per l&apos;inconveniente, ma dai nostri dati risulta che gli utenti di Nolva RAID Manager non abilitavano le notifiche e-mail.</translation>
    </message>
</context>
<context>
    <name>MediaPatrolPDWizard</name>
    <message>
        <source>Disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disco %1</translation>
    </message>
    <message>
        <source>Details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dettagli</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Chiudi</translation>
    </message>
    <message>
        <source>HEALTH:</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">STATO:</translation>
    </message>
    <message>
        <source>Running disk check...</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verifica del disco in corso...</translation>
    </message>
    <message>
        <source>Run disk check</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Esegui verifica del disco</translation>
    </message>
    <message>
        <source>SIZE:</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">DIMENSIONE:</translation>
    </message>
    <message>
        <source>Remove as spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rimuovi come riserva</translation>
    </message>
</context>
<context>
    <name>MediaPatrolPdIsRunningWarning</name>
    <message>
        <source>Unable to start %1 due to a Disk check in progress. 
You can schedule the %1 for another day or return here once the disk check is complete.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Impossibile avviare %1 perché è in corso una verifica del disco. 
Puoi pianificare %1 per un altro giorno o tornare qui al termine della verifica del disco.</translation>
    </message>
    <message>
        <source>Later</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Più tardi</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pianifica</translation>
    </message>
</context>
<context>
    <name>MenuPage</name>
    <message>
        <source>Manage array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Gestisci array</translation>
    </message>
    <message>
        <source>UPGRADE RAID LEVEL</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">AGGIORNA LIVELLO RAID</translation>
    </message>
    <message>
        <source>Improve data protection.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Migliora la protezione dei dati.</translation>
    </message>
    <message>
        <source>ADD A SPARE DRIVE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">AGGIUNGI UN&apos;UNITÀ DI RISERVA</translation>
    </message>
    <message>
        <source>A spare drive automatically replaces a failed hard drive.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Un&apos;unità di riserva sostituisce automaticamente un disco rigido guasto.</translation>
    </message>
    <message>
        <source>DELETE ARRAY</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ELIMINA ARRAY</translation>
    </message>
    <message>
        <source>Warning: Deleting the array deletes all of its data. It cannot be undone.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Avviso: l&apos;eliminazione dell&apos;array elimina tutti i suoi dati. L&apos;operazione non può essere annullata.</translation>
    </message>
</context>
<context>
    <name>Models::AdapterSerialText</name>
    <message>
        <source>a space at the start</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">uno spazio all&apos;inizio</translation>
    </message>
    <message>
        <source>spaces at the start: %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">spazi all&apos;inizio: %1</translation>
    </message>
    <message>
        <source>%1 at position %2 cannot be shown</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 in posizione %2 non può essere visualizzato</translation>
    </message>
    <message>
        <source>a space at the end</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">uno spazio alla fine</translation>
    </message>
    <message>
        <source>spaces at the end: %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">spazi alla fine: %1</translation>
    </message>
    <message>
        <source>No serial number</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nessun numero di serie</translation>
    </message>
    <message>
        <source>enclosure %1 of %2 without a serial number</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">contenitore %1 di %2 senza numero di serie</translation>
    </message>
    <message>
        <source>enclosure %1 of %2 with this serial number</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">contenitore %1 di %2 con questo numero di serie</translation>
    </message>
    <message>
        <source>direction control %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">carattere di controllo della direzione %1</translation>
    </message>
    <message>
        <source>zero-width character %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">carattere a larghezza zero %1</translation>
    </message>
    <message>
        <source>format character %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">carattere di formattazione %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln spaces</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln spazio</numerusform>
            <numerusform>%Ln spazi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln direction controls %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln carattere di controllo della direzione %1</numerusform>
            <numerusform>%Ln caratteri di controllo della direzione %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero-width characters %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln carattere a larghezza zero %1</numerusform>
            <numerusform>%Ln caratteri a larghezza zero %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln format characters %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln carattere di formattazione %1</numerusform>
            <numerusform>%Ln caratteri di formattazione %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln × %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln × %1</numerusform>
            <numerusform>%Ln × %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at positions %2 to %3 cannot be shown</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 nelle posizioni da %2 a %3 non possono essere visualizzati</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more characters that are not shown</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>e %Ln altro carattere non visualizzato</numerusform>
            <numerusform>e altri %Ln caratteri non visualizzati</numerusform>
        </translation>
    </message>
    <message>
        <source>space %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">spazio %1</translation>
    </message>
    <message>
        <source>combining mark %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">segno combinante %1</translation>
    </message>
    <message>
        <source>variation selector %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">selettore di variante %1</translation>
    </message>
    <message>
        <source>filler character %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">carattere di riempimento %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln spaces %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln spazio %1</numerusform>
            <numerusform>%Ln spazi %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln combining marks %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln segno combinante %1</numerusform>
            <numerusform>%Ln segni combinanti %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln variation selectors %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln selettore di variante %1</numerusform>
            <numerusform>%Ln selettori di variante %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln filler characters %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln carattere di riempimento %1</numerusform>
            <numerusform>%Ln caratteri di riempimento %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Models::EventItem</name>
    <message>
        <source>just now</source>
        <comment>Elapsed event time</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">proprio ora</translation>
    </message>
    <message>
        <source>seconds ago</source>
        <comment>Elapsed event time</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">pochi secondi fa</translation>
    </message>
    <message>
        <source>minutes ago</source>
        <comment>Elapsed event time</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">pochi minuti fa</translation>
    </message>
    <message>
        <source>hours ago</source>
        <comment>Elapsed event time</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">alcune ore fa</translation>
    </message>
    <message>
        <source>days ago</source>
        <comment>Elapsed event time</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">alcuni giorni fa</translation>
    </message>
</context>
<context>
    <name>Models::PDItem</name>
    <message>
        <source>No features found</source>
        <comment>Physical disk features not found</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nessuna funzione trovata</translation>
    </message>
</context>
<context>
    <name>Models::PackageVDItem</name>
    <message>
        <source>RAID broken</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID danneggiato</translation>
    </message>
    <message>
        <source>No protection</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nessuna protezione</translation>
    </message>
    <message>
        <source>OK (Not initialized)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK (non inizializzato)</translation>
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
            <numerusform>Nessuna protezione (%n disco)</numerusform>
            <numerusform>Nessuna protezione (%n dischi)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Models::RangeModel</name>
    <message>
        <source>Thunderbolt connection</source>
        <comment>Quintor Bridge API: Adapter link type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Connessione Thunderbolt</translation>
    </message>
    <message>
        <source>USB connection</source>
        <comment>Quintor Bridge API: Adapter link type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Connessione USB</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Riavvia</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sospendi</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Riprendi</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Interrompi</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nessuno</translation>
    </message>
    <message>
        <source>Running</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">In corso</translation>
    </message>
    <message>
        <source>Aborted</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Interrotto</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sospeso</translation>
    </message>
    <message>
        <source>Auto paused</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sospeso automaticamente</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Non riuscito</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pronto</translation>
    </message>
    <message>
        <source>Check only</source>
        <comment>Quintor Bridge API: Check type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solo verifica</translation>
    </message>
    <message>
        <source>Check and fix</source>
        <comment>Quintor Bridge API: Check type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verifica e correggi</translation>
    </message>
    <message>
        <source>Direct access block</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Blocco ad accesso diretto</translation>
    </message>
    <message>
        <source>Sequential access</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Accesso sequenziale</translation>
    </message>
    <message>
        <source>Printer</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stampante</translation>
    </message>
    <message>
        <source>Processor</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Processore</translation>
    </message>
    <message>
        <source>Write once</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Scrittura singola</translation>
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
        <translation type="unfinished">Memoria ottica</translation>
    </message>
    <message>
        <source>Media changer</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cambia supporti</translation>
    </message>
    <message>
        <source>Storage array controller</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Controller di array di archiviazione</translation>
    </message>
    <message>
        <source>No error.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nessun errore.</translation>
    </message>
    <message>
        <source>Failed.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Operazione non riuscita.</translation>
    </message>
    <message>
        <source>Resource not available.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Risorsa non disponibile.</translation>
    </message>
    <message>
        <source>Data out of range.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dati fuori intervallo.</translation>
    </message>
    <message>
        <source>Invalid request.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta non valida.</translation>
    </message>
    <message>
        <source>Invalid request parameter.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Parametro di richiesta non valido.</translation>
    </message>
    <message>
        <source>Invalid array ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID array non valido.</translation>
    </message>
    <message>
        <source>Invalid disk ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID disco non valido.</translation>
    </message>
    <message>
        <source>Invalid expander ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID expander non valido.</translation>
    </message>
    <message>
        <source>Invalid port multiplexer ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID moltiplicatore di porte non valido.</translation>
    </message>
    <message>
        <source>Invalid block disk ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID disco a blocchi non valido.</translation>
    </message>
    <message>
        <source>Invalid device ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID dispositivo non valido.</translation>
    </message>
    <message>
        <source>Invalid RAID mode.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Modalità RAID non valida.</translation>
    </message>
    <message>
        <source>Not supported.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Non supportato.</translation>
    </message>
    <message>
        <source>Failed to pass the command because the target is busy.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Impossibile inviare il comando perché la destinazione è occupata.</translation>
    </message>
    <message>
        <source>The disk is part of the array and functional.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il disco fa parte dell&apos;array ed è funzionante.</translation>
    </message>
    <message>
        <source>Target size cannot be less than the source.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La dimensione di destinazione non può essere inferiore all&apos;origine.</translation>
    </message>
    <message>
        <source>The disk is not a spare drive.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il disco non è un disco di riserva.</translation>
    </message>
    <message>
        <source>The disk is a spare drive.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il disco è un disco di riserva.</translation>
    </message>
    <message>
        <source>The requested disk does not exist.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il disco richiesto non esiste.</translation>
    </message>
    <message>
        <source>The disk has already been assigned.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il disco è già stato assegnato.</translation>
    </message>
    <message>
        <source>The number of disks does not meet the requirements for the specified RAID level.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il numero di dischi non soddisfa i requisiti del livello RAID specificato.</translation>
    </message>
    <message>
        <source>The array is not ready to receive requests.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;array non è pronto a ricevere richieste.</translation>
    </message>
    <message>
        <source>The array does not exist.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;array non esiste.</translation>
    </message>
    <message>
        <source>The array is ready.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;array è pronto.</translation>
    </message>
    <message>
        <source>The array is currently having BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sull&apos;array è in corso un&apos;attività in background.</translation>
    </message>
    <message>
        <source>The array has not had a BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sull&apos;array non è stata eseguita alcuna attività in background.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">È in corso un&apos;attività in background.</translation>
    </message>
    <message>
        <source>Internal error. Array ID unavailable.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Errore interno. ID array non disponibile.</translation>
    </message>
    <message>
        <source>Cannot create an array with an ATAPI hard drive.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Impossibile creare un array con un disco ATAPI.</translation>
    </message>
    <message>
        <source>Invalid RAID 6 parity disk count.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Numero di dischi di parità RAID 6 non valido.</translation>
    </message>
    <message>
        <source>Invalid block size.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dimensione del blocco non valida.</translation>
    </message>
    <message>
        <source>An upgrade is not required.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Non è necessario alcun aggiornamento.</translation>
    </message>
    <message>
        <source>Stripe block size mismatch.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Le dimensioni dei blocchi di stripe non corrispondono.</translation>
    </message>
    <message>
        <source>An upgrade is not supported.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;aggiornamento non è supportato.</translation>
    </message>
    <message>
        <source>The array is not fully initialized.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;array non è completamente inizializzato.</translation>
    </message>
    <message>
        <source>Invalid array name.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nome array non valido.</translation>
    </message>
    <message>
        <source>The disks are not the same type.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">I dischi non sono dello stesso tipo.</translation>
    </message>
    <message>
        <source>The disks are not the same block size.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">I dischi non hanno la stessa dimensione del blocco.</translation>
    </message>
    <message>
        <source>Another array is upgrading. You can upgrade one array at a time.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">È in corso l&apos;aggiornamento di un altro array. È possibile aggiornare un solo array alla volta.</translation>
    </message>
    <message>
        <source>The array is performing a BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;array sta eseguendo un&apos;attività in background.</translation>
    </message>
    <message>
        <source>Unable to perform more than one disk check at a time.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Impossibile eseguire più di una verifica del disco alla volta.</translation>
    </message>
    <message>
        <source>The device and product IDs do not match.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Gli ID del dispositivo e del prodotto non corrispondono.</translation>
    </message>
    <message>
        <source>Invalid disk count.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Numero di dischi non valido.</translation>
    </message>
    <message>
        <source>Invalid BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Attività in background non valida.</translation>
    </message>
    <message>
        <source>The selected disks are part of another device.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">I dischi selezionati fanno parte di un altro dispositivo.</translation>
    </message>
    <message>
        <source>Invalid flash type.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tipo di flash non valido.</translation>
    </message>
    <message>
        <source>Invalid flash action.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Azione flash non valida.</translation>
    </message>
    <message>
        <source>The array has an operating system that is running.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;array contiene un sistema operativo in esecuzione.</translation>
    </message>
    <message>
        <source>The disk has an operating system that is running.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il disco contiene un sistema operativo in esecuzione.</translation>
    </message>
    <message>
        <source>The device is busy.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il dispositivo è occupato.</translation>
    </message>
    <message>
        <source>Invalid flash descriptor data.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dati del descrittore flash non validi.</translation>
    </message>
    <message>
        <source>Unable to perform multiple disk checks. Wait for the current disk check to finish before running another disk check.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Impossibile eseguire più verifiche del disco. Attendere il termine della verifica in corso prima di avviarne un&apos;altra.</translation>
    </message>
    <message>
        <source>The spare disk is in use.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il disco di riserva è in uso.</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dispositivo</translation>
    </message>
    <message>
        <source>Array</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Array</translation>
    </message>
    <message>
        <source>Hard drive</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disco rigido</translation>
    </message>
    <message>
        <source>Flash memory</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Memoria flash</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Varie</translation>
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
        <translation type="unfinished">Sconosciuto</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Altro</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Info</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Avviso</translation>
    </message>
    <message>
        <source>Minor</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Lieve</translation>
    </message>
    <message>
        <source>Major</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Grave</translation>
    </message>
    <message>
        <source>Critical</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Critico</translation>
    </message>
    <message>
        <source>Fatal</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Fatale</translation>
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
        <translation type="unfinished">Rapida</translation>
    </message>
    <message>
        <source>Foreground</source>
        <comment>Quintor Bridge API: Init type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">In primo piano</translation>
    </message>
    <message>
        <source>Background</source>
        <comment>Quintor Bridge API: Init type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">In background</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quintor Bridge API: Init type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nessuno</translation>
    </message>
    <message>
        <source>Low power selected.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Modalità a basso consumo selezionata.</translation>
    </message>
    <message>
        <source>Alarm sound muted.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Suono dell&apos;allarme disattivato.</translation>
    </message>
    <message>
        <source>Device identification.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Identificazione del dispositivo.</translation>
    </message>
    <message>
        <source>Alarm sound unmuted.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Suono dell&apos;allarme riattivato.</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quintor Bridge API: Physical disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nessuno</translation>
    </message>
    <message>
        <source>Disk check</source>
        <comment>Quintor Bridge API: Physical disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verifica del disco</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Quintor Bridge API: Physical disk cache enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disattivata</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Quintor Bridge API: Physical disk cache enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Attivata</translation>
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
        <translation type="unfinished">Cache array</translation>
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
        <translation type="unfinished">Libero</translation>
    </message>
    <message>
        <source>Assigned</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Assegnato</translation>
    </message>
    <message>
        <source>Spare</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Riserva</translation>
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
        <translation type="unfinished">Offline (libero)</translation>
    </message>
    <message>
        <source>Offline (assigned)</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Offline (assegnato)</translation>
    </message>
    <message>
        <source>SMART running</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART in corso</translation>
    </message>
    <message>
        <source>Disk check</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verifica del disco</translation>
    </message>
    <message>
        <source>Disk check (assigned)</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verifica del disco (assegnato)</translation>
    </message>
    <message>
        <source>Disk check (spare)</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verifica del disco (riserva)</translation>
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
        <translation type="unfinished">Nessun arrotondamento GB</translation>
    </message>
    <message>
        <source>1 GB rounding</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Arrotondamento a 1 GB</translation>
    </message>
    <message>
        <source>10 GB rounding</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Arrotondamento a 10 GB</translation>
    </message>
    <message>
        <source>Once</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Una volta</translation>
    </message>
    <message>
        <source>Daily</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ogni giorno</translation>
    </message>
    <message>
        <source>Weekly</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ogni settimana</translation>
    </message>
    <message>
        <source>Monthly</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ogni mese</translation>
    </message>
    <message>
        <source>Not started</source>
        <comment>Quintor Bridge API: Schedule status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Non avviato</translation>
    </message>
    <message>
        <source>Unsupported schedule</source>
        <comment>Quintor Bridge API: Schedule status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pianificazione non supportata</translation>
    </message>
    <message>
        <source>Run</source>
        <comment>Quintor Bridge API: Schedule status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Esegui</translation>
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
        <translation type="unfinished">Pronto</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ricostruzione</translation>
    </message>
    <message>
        <source>Consistency check and fix</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verifica e correzione della coerenza</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verifica della coerenza</translation>
    </message>
    <message>
        <source>Quick initialization</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inizializzazione rapida</translation>
    </message>
    <message>
        <source>Background initialization</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inizializzazione in background</translation>
    </message>
    <message>
        <source>Upgrading</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiornamento in corso</translation>
    </message>
    <message>
        <source>Foreground initialization</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inizializzazione in primo piano</translation>
    </message>
    <message>
        <source>Checking the disk</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verifica del disco in corso</translation>
    </message>
    <message>
        <source>Performance</source>
        <comment>Quintor Bridge API: Virtual disk cache enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Prestazioni</translation>
    </message>
    <message>
        <source>Protection</source>
        <comment>Quintor Bridge API: Virtual disk cache enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Protezione</translation>
    </message>
    <message>
        <source>Ready but not initialized</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pronto ma non inizializzato</translation>
    </message>
    <message>
        <source>Degraded</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Degradato</translation>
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
        <translation type="unfinished">Parzialmente ottimizzato</translation>
    </message>
    <message>
        <source>Foreign</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Esterno</translation>
    </message>
    <message>
        <source>Importable foreign</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Esterno importabile</translation>
    </message>
    <message>
        <source>Not importable foreign</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Esterno non importabile</translation>
    </message>
    <message>
        <source>Conflict</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Conflitto</translation>
    </message>
    <message>
        <source>Plugin conflict</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Conflitto di plug-in</translation>
    </message>
    <message>
        <source>Ready and initialized</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pronto e inizializzato</translation>
    </message>
    <message>
        <source>SMART has been enabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART è stato attivato su %1.</translation>
    </message>
    <message>
        <source>SMART has been disabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART è stato disattivato su %1.</translation>
    </message>
    <message>
        <source>Alarm has been enabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;allarme è stato attivato su %1.</translation>
    </message>
    <message>
        <source>Alarm has been disabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;allarme è stato disattivato su %1.</translation>
    </message>
    <message>
        <source>Auto rebuild has been enabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La ricostruzione automatica è stata attivata su %1.</translation>
    </message>
    <message>
        <source>Auto rebuild has been disabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La ricostruzione automatica è stata disattivata su %1.</translation>
    </message>
    <message>
        <source>Disk check rate has been changed on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La velocità di verifica del disco è stata modificata su %1.</translation>
    </message>
    <message>
        <source>%1 is locked and cannot be accessed.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 è bloccato e non è accessibile.</translation>
    </message>
    <message>
        <source>%1 is unlocked and ready to use.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 è sbloccato e pronto per l&apos;uso.</translation>
    </message>
    <message>
        <source>%1 lost %2 event(s) / %3 cover %4 event(s).</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 ha perso %2 eventi / %3 copre %4 eventi.</translation>
    </message>
    <message>
        <source>%1 is offline.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 è offline.</translation>
    </message>
    <message>
        <source>%1 is online.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 è online.</translation>
    </message>
    <message>
        <source>%1 created.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 creato.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 eliminato.</translation>
    </message>
    <message>
        <source>%1 is degraded.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 è degradato.</translation>
    </message>
    <message>
        <source>Redundancy disk for %1 is missing.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Manca il disco di ridondanza per %1.</translation>
    </message>
    <message>
        <source>Cache mode on %1 has been changed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La modalità cache su %1 è stata modificata.</translation>
    </message>
    <message>
        <source>Synchronization on %1 succeeded.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La sincronizzazione su %1 è riuscita.</translation>
    </message>
    <message>
        <source>Consistency check on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La verifica di coerenza su %1 è stata avviata.</translation>
    </message>
    <message>
        <source>Consistency check on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La verifica di coerenza su %1 è stata riavviata.</translation>
    </message>
    <message>
        <source>Consistency check on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La verifica di coerenza su %1 è stata sospesa.</translation>
    </message>
    <message>
        <source>Consistency check on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La verifica di coerenza su %1 è stata ripresa.</translation>
    </message>
    <message>
        <source>Consistency check on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La verifica di coerenza su %1 è stata interrotta.</translation>
    </message>
    <message>
        <source>Consistency check on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La verifica di coerenza su %1 è stata completata.</translation>
    </message>
    <message>
        <source>Consistency check on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La verifica di coerenza su %1 è al %2%.</translation>
    </message>
    <message>
        <source>Consistency check on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La verifica di coerenza su %1 non è riuscita.</translation>
    </message>
    <message>
        <source>Consistency check on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La verifica di coerenza su %1 è stata sospesa automaticamente.</translation>
    </message>
    <message>
        <source>Consistency check on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La verifica di coerenza su %1 è stata ripresa automaticamente.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La correzione di coerenza su %1 è stata avviata.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La correzione di coerenza su %1 è stata riavviata.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La correzione di coerenza su %1 è stata sospesa.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La correzione di coerenza su %1 è stata ripresa.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La correzione di coerenza su %1 è stata interrotta.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La correzione di coerenza su %1 è stata completata.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La correzione di coerenza su %1 è al %2%.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La correzione di coerenza su %1 non è riuscita.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La correzione di coerenza su %1 è stata sospesa automaticamente.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La correzione di coerenza su %1 è stata ripresa automaticamente.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione rapida su %1 è stata avviata.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione rapida su %1 è stata riavviata.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione rapida su %1 è stata sospesa.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione rapida su %1 è stata ripresa.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione rapida su %1 è stata interrotta.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione rapida su %1 è stata completata.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione rapida su %1 è al %2%.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione rapida su %1 non è riuscita.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione rapida su %1 è stata sospesa automaticamente.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione rapida su %1 è stata ripresa automaticamente.</translation>
    </message>
    <message>
        <source>Full initialization on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione completa su %1 è stata avviata.</translation>
    </message>
    <message>
        <source>Full initialization on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione completa su %1 è stata riavviata.</translation>
    </message>
    <message>
        <source>Full initialization on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione completa su %1 è stata sospesa.</translation>
    </message>
    <message>
        <source>Full initialization on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione completa su %1 è stata ripresa.</translation>
    </message>
    <message>
        <source>Full initialization on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione completa su %1 è stata interrotta.</translation>
    </message>
    <message>
        <source>Full initialization on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione completa su %1 è stata completata.</translation>
    </message>
    <message>
        <source>Full initialization on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione completa su %1 è al %2%.</translation>
    </message>
    <message>
        <source>Full initialization on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione completa su %1 non è riuscita.</translation>
    </message>
    <message>
        <source>Full initialization on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione completa su %1 è stata sospesa automaticamente.</translation>
    </message>
    <message>
        <source>Full initialization on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione completa su %1 è stata ripresa automaticamente.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione in primo piano su %1 è stata avviata.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione in primo piano su %1 è stata riavviata.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione in primo piano su %1 è stata sospesa.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione in primo piano su %1 è stata ripresa.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione in primo piano su %1 è stata interrotta.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione in primo piano su %1 è stata completata.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione in primo piano su %1 è al %2%.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione in primo piano su %1 non è riuscita.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione in primo piano su %1 è stata sospesa automaticamente.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;inizializzazione in primo piano su %1 è stata ripresa automaticamente.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La ricostruzione del disco su %1 è stata avviata.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La ricostruzione del disco su %1 è stata riavviata.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La ricostruzione del disco su %1 è stata sospesa.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La ricostruzione del disco su %1 è stata ripresa.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La ricostruzione del disco su %1 è stata interrotta.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La ricostruzione del disco su %1 è stata completata.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La ricostruzione del disco su %1 è al %2%.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La ricostruzione del disco su %1 non è riuscita.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La ricostruzione del disco su %1 è stata sospesa automaticamente.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La ricostruzione del disco su %1 è stata ripresa automaticamente.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La migrazione RAID su %1 è stata avviata.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La migrazione RAID su %1 è stata riavviata.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La migrazione RAID su %1 è stata sospesa.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La migrazione RAID su %1 è stata ripresa.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La migrazione RAID su %1 è stata interrotta.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La migrazione RAID su %1 è stata completata.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La migrazione RAID su %1 è al %2%.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La migrazione RAID su %1 non è riuscita.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La migrazione RAID su %1 è stata sospesa automaticamente.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La migrazione RAID su %1 è stata ripresa automaticamente.</translation>
    </message>
    <message>
        <source>Consistency check found serious errors on %1 (inconsistent LBA %2 %3).</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La verifica di coerenza ha rilevato errori gravi su %1 (LBA incoerente %2 %3).</translation>
    </message>
    <message>
        <source>%1 modified to %2.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced with virtual disk name. Placeholder %2 will be replaced with destination RAID type name</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 modificato in %2.</translation>
    </message>
    <message>
        <source>%1 is locked.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 è bloccato.</translation>
    </message>
    <message>
        <source>%1 is unlocked.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 è sbloccato.</translation>
    </message>
    <message>
        <source>Disk %1 is offline.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il disco %1 è offline.</translation>
    </message>
    <message>
        <source>Disk %1 is online.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il disco %1 è online.</translation>
    </message>
    <message>
        <source>Disk %1 is missing.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il disco %1 è mancante.</translation>
    </message>
    <message>
        <source>Disk %1 timed out.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Timeout del disco %1.</translation>
    </message>
    <message>
        <source>Disk %1 read/write error.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Errore di lettura/scrittura sul disco %1.</translation>
    </message>
    <message>
        <source>Disk %1 SMART started.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART del disco %1 avviato.</translation>
    </message>
    <message>
        <source>Fixing disk %1 error.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Correzione dell&apos;errore del disco %1.</translation>
    </message>
    <message>
        <source>Disk %1 is connected.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il disco %1 è collegato.</translation>
    </message>
    <message>
        <source>Disk %1 is not connected.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il disco %1 non è collegato.</translation>
    </message>
    <message>
        <source>Disk %1 has been assigned as a spare drive.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il disco %1 è stato assegnato come disco di riserva.</translation>
    </message>
    <message>
        <source>Disk %1 has been removed as a spare drive.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il disco %1 non è più un disco di riserva.</translation>
    </message>
    <message>
        <source>SMART was over the threshold on disk %1.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART ha superato la soglia sul disco %1.</translation>
    </message>
    <message>
        <source>SMART polling failed on disk %1.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Interrogazione SMART non riuscita sul disco %1.</translation>
    </message>
    <message>
        <source>Bad block table on disk %1 is 80% full.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La tabella dei blocchi danneggiati del disco %1 è piena all&apos;80%.</translation>
    </message>
    <message>
        <source>Bad block table on disk %1 is full.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La tabella dei blocchi danneggiati del disco %1 è piena.</translation>
    </message>
    <message>
        <source>Bad block reassigned on disk %1.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Blocco danneggiato riassegnato sul disco %1.</translation>
    </message>
    <message>
        <source>The cache mode for disk %1 has been changed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La modalità cache del disco %1 è stata modificata.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 started.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La verifica del disco %1 è stata avviata.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 restarted.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La verifica del disco %1 è stata riavviata.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 paused.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La verifica del disco %1 è stata sospesa.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 resumed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La verifica del disco %1 è stata ripresa.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 aborted.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La verifica del disco %1 è stata interrotta.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 completed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La verifica del disco %1 è stata completata.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 is %2% done.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La verifica del disco %1 è al %2%.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 failed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La verifica del disco %1 non è riuscita.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 auto paused.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La verifica del disco %1 è stata sospesa automaticamente.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 auto resumed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La verifica del disco %1 è stata ripresa automaticamente.</translation>
    </message>
    <message>
        <source>Command [0x%2] on disk %1 failed. Sense key=0x%3, ASC=0x%4, ASCQ=0x%5.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Comando [0x%2] sul disco %1 non riuscito. Sense key=0x%3, ASC=0x%4, ASCQ=0x%5.</translation>
    </message>
    <message>
        <source>Bad sector detected on disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Settore danneggiato rilevato sul disco %1 a LBA 0x%2%08x, conteggio=%3.</translation>
    </message>
    <message>
        <source>Bad sector fixed on disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Settore danneggiato corretto sul disco %1 a LBA 0x%2%08x, conteggio=%3.</translation>
    </message>
    <message>
        <source>Disk %1 has been changed to a free disk.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il disco %1 è diventato un disco libero.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a plain disk on the AES enabled port.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il disco %1 è offline a causa di un disco non crittografato sulla porta con AES attivato.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a crypto disk on the AES disabled port.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il disco %1 è offline a causa di un disco crittografato sulla porta con AES disattivato.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a cipher mismatch between the disk and port.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il disco %1 è offline perché la crittografia del disco e della porta non corrispondono.</translation>
    </message>
    <message>
        <source>Spare disk %1 used by array %2.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disco di riserva %1 utilizzato dall&apos;array %2.</translation>
    </message>
    <message>
        <source>Bad sector detected while reading disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Settore danneggiato rilevato durante la lettura del disco %1 a LBA 0x%2%08x, conteggio=%3.</translation>
    </message>
    <message>
        <source>Bad sector detected while writing to disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Settore danneggiato rilevato durante la scrittura sul disco %1 a LBA 0x%2%08x, conteggio=%3.</translation>
    </message>
    <message>
        <source>Disk %1 is locked.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il disco %1 è bloccato.</translation>
    </message>
    <message>
        <source>Disk %1 is unlocked.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il disco %1 è sbloccato.</translation>
    </message>
    <message>
        <source>Downloaded flash image is corrupt.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;immagine flash scaricata è danneggiata.</translation>
    </message>
    <message>
        <source>Flash erase error.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Errore di cancellazione della memoria flash.</translation>
    </message>
    <message>
        <source>Flash timeout during erase.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Timeout durante la cancellazione della memoria flash.</translation>
    </message>
    <message>
        <source>Flash error.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Errore della memoria flash.</translation>
    </message>
    <message>
        <source>Flashing image: %1.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Scrittura dell&apos;immagine: %1.</translation>
    </message>
    <message>
        <source>Flash of new firmware image(s) complete.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Scrittura del nuovo firmware completata.</translation>
    </message>
    <message>
        <source>Flash programming error.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Errore di programmazione della memoria flash.</translation>
    </message>
    <message>
        <source>Flash timeout during programming.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Timeout durante la programmazione della memoria flash.</translation>
    </message>
    <message>
        <source>Flash chip type unknown.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tipo di chip flash sconosciuto.</translation>
    </message>
    <message>
        <source>Flash command set unknown.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Set di comandi flash sconosciuto.</translation>
    </message>
    <message>
        <source>Flash verify failure.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verifica della memoria flash non riuscita.</translation>
    </message>
    <message>
        <source>Flash rate changed to %1 seconds.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Frequenza flash modificata in %1 secondi.</translation>
    </message>
    <message>
        <source>Normal flash write operation failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Operazione di scrittura flash normale non riuscita.</translation>
    </message>
    <message>
        <source>Normal flash read operation failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Operazione di lettura flash normale non riuscita.</translation>
    </message>
    <message>
        <source>Update image succeeded.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiornamento dell&apos;immagine riuscito.</translation>
    </message>
    <message>
        <source>Backup image succeeded.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Backup dell&apos;immagine riuscito.</translation>
    </message>
    <message>
        <source>Update image failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiornamento dell&apos;immagine non riuscito.</translation>
    </message>
    <message>
        <source>Backup image failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Backup dell&apos;immagine non riuscito.</translation>
    </message>
    <message>
        <source>Invalid image generation.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Generazione dell&apos;immagine non valida.</translation>
    </message>
    <message>
        <source>Invalid dual image generation.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Generazione dell&apos;immagine doppia non valida.</translation>
    </message>
    <message>
        <source>Corrupt image header (invalid signature).</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Intestazione dell&apos;immagine danneggiata (firma non valida).</translation>
    </message>
    <message>
        <source>Invalid flash image data.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dati dell&apos;immagine flash non validi.</translation>
    </message>
    <message>
        <source>Invalid data and header image.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dati e intestazione dell&apos;immagine non validi.</translation>
    </message>
    <message>
        <source>Configuration cleared.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Configurazione cancellata.</translation>
    </message>
    <message>
        <source>Background activity rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Velocità dell&apos;attività in background modificata al %1%.</translation>
    </message>
    <message>
        <source>Fatal firmware error: %1.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Errore irreversibile del firmware: %1.</translation>
    </message>
    <message>
        <source>Factory defaults restored.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Impostazioni di fabbrica ripristinate.</translation>
    </message>
    <message>
        <source>Hibernation command received from host.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Comando di ibernazione ricevuto dall&apos;host.</translation>
    </message>
    <message>
        <source>Multi-bit ECC error: ECAR=%x ELOG=%x, (%1).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Errore ECC multibit: ECAR=%x ELOG=%x, (%1).</translation>
    </message>
    <message>
        <source>Single-bit ECC error: ECAR=%x ELOG=%x, (%1).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Errore ECC a bit singolo: ECAR=%x ELOG=%x, (%1).</translation>
    </message>
    <message>
        <source>Shutdown command received from the host.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Comando di arresto ricevuto dall&apos;host.</translation>
    </message>
    <message>
        <source>Time established as %1; (%2 seconds since power on).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ora impostata su %1; (%2 secondi dall&apos;accensione).</translation>
    </message>
    <message>
        <source>User entered firmware debugger.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;utente è entrato nel debugger del firmware.</translation>
    </message>
    <message>
        <source>Format complete on %1.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Formattazione di %1 completata.</translation>
    </message>
    <message>
        <source>Format started on %1.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Formattazione di %1 avviata.</translation>
    </message>
    <message>
        <source>Reassign write operation on %1 is %2%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Riassegnazione della scrittura su %1 al %2%.</translation>
    </message>
    <message>
        <source>Unexpected sense: %1, CDB%2, Sense: %3.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sense imprevisto: %1, CDB%2, Sense: %3.</translation>
    </message>
    <message>
        <source>Replaced missing as %1 on array %2 row %3.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Elemento mancante sostituito come %1 nell&apos;array %2, riga %3.</translation>
    </message>
    <message>
        <source>%1 is not a compatible device.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 non è un dispositivo compatibile.</translation>
    </message>
    <message>
        <source>Disk missing from array %1 configuration on boot.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">All&apos;avvio manca un disco nella configurazione dell&apos;array %1.</translation>
    </message>
    <message>
        <source>Array %1 will go offline at boot due to missing disk(s).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;array %1 andrà offline all&apos;avvio a causa di dischi mancanti.</translation>
    </message>
    <message>
        <source>Array %1 missing at boot.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">All&apos;avvio manca l&apos;array %1.</translation>
    </message>
    <message>
        <source>The previous configuration is missing at boot.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">All&apos;avvio manca la configurazione precedente.</translation>
    </message>
    <message>
        <source>Disk %1 is too small to be used for auto rebuild.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il disco %1 è troppo piccolo per la ricostruzione automatica.</translation>
    </message>
    <message>
        <source>Synchronize rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Velocità di sincronizzazione modificata al %1%.</translation>
    </message>
    <message>
        <source>Initialization rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Velocità di inizializzazione modificata al %1%.</translation>
    </message>
    <message>
        <source>Rebuild rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Velocità di ricostruzione modificata al %1%.</translation>
    </message>
    <message>
        <source>Upgrade rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Velocità di aggiornamento modificata al %1%.</translation>
    </message>
    <message>
        <source>Disk check rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Velocità di verifica del disco modificata al %1%.</translation>
    </message>
    <message>
        <source>Adapter alarm set to mute.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Allarme dell&apos;adattatore disattivato.</translation>
    </message>
    <message>
        <source>Request to create RAID %1 (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di creare il RAID %1 (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 acknowledged (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di creare il RAID %1 confermata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 canceled (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di creare il RAID %1 annullata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 timed out (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di creare il RAID %1 scaduta (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 finished (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di creare il RAID %1 completata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di eliminare il RAID %1 (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 acknowledged (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di eliminare il RAID %1 confermata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 canceled (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di eliminare il RAID %1 annullata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 timed out (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di eliminare il RAID %1 scaduta (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 finished (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di eliminare il RAID %1 completata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di modificare la configurazione (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di modificare la configurazione confermata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di modificare la configurazione annullata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di modificare la configurazione scaduta (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di modificare la configurazione completata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di modificare la configurazione.</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di modificare la configurazione confermata.</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di modificare la configurazione annullata.</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di modificare la configurazione scaduta.</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di modificare la configurazione completata.</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di modificare la configurazione (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di modificare la configurazione confermata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di modificare la configurazione annullata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di modificare la configurazione scaduta (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di modificare la configurazione completata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di modificare la configurazione.</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di modificare la configurazione confermata.</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di modificare la configurazione annullata.</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di modificare la configurazione scaduta.</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di modificare la configurazione completata.</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di modificare la configurazione (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di modificare la configurazione confermata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di modificare la configurazione annullata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di modificare la configurazione scaduta (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Richiesta di modificare la configurazione completata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>%1 temperature check pass.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: controllo della temperatura superato.</translation>
    </message>
    <message>
        <source>%1 high temperature.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: temperatura elevata.</translation>
    </message>
    <message>
        <source>%1 critical temperature. Immediate action required.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: temperatura critica. È necessario un intervento immediato.</translation>
    </message>
    <message>
        <source>%1 fan %2 check pass.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: controllo della ventola %2 superato.</translation>
    </message>
    <message>
        <source>%1 defective fan %2 found.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: rilevata ventola %2 difettosa.</translation>
    </message>
    <message>
        <source>%1 missing fan %2 found.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: ventola %2 mancante.</translation>
    </message>
    <message>
        <source>%1 power supply %2 alert.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: avviso dell&apos;alimentatore %2.</translation>
    </message>
    <message>
        <source>%1 power supply %2 is ready.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: l&apos;alimentatore %2 è pronto.</translation>
    </message>
    <message>
        <source>%1 mute selected.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: disattivazione audio selezionata.</translation>
    </message>
    <message>
        <source>%1 identification selected.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: identificazione selezionata.</translation>
    </message>
    <message>
        <source>%1 identification is on.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: l&apos;identificazione è attiva.</translation>
    </message>
    <message>
        <source>%1 identification is off.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: l&apos;identificazione è disattivata.</translation>
    </message>
    <message>
        <source>%1 casing is open.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: il case è aperto.</translation>
    </message>
    <message>
        <source>%1 casing is closed.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: il case è chiuso.</translation>
    </message>
    <message>
        <source>%1 experiencing low power status.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: stato di basso consumo.</translation>
    </message>
    <message>
        <source>%1 is idle.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 è inattivo.</translation>
    </message>
    <message>
        <source>%1 has been connected.</source>
        <comment>Quintor Bridge API: Internal event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 è stato collegato.</translation>
    </message>
    <message>
        <source>%1 has been disconnected.</source>
        <comment>Quintor Bridge API: Internal event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 è stato scollegato.</translation>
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
        <translation type="unfinished">Usa la punta di un piccolo oggetto appuntito per premere il pulsante di conferma RAID.</translation>
    </message>
    <message>
        <source>Push the power button to confirm the modification to the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Premi il pulsante di accensione per confermare la modifica dell&apos;array.</translation>
    </message>
    <message>
        <source>Push to confirm</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Premi per confermare</translation>
    </message>
    <message>
        <source>Modifying the array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Modifica dell&apos;array in corso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Attendere</translation>
    </message>
    <message>
        <source>The request has been canceled due to a timeout.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La richiesta è stata annullata per timeout.</translation>
    </message>
</context>
<context>
    <name>NeedPermissions</name>
    <message>
        <source>Permission Required</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Autorizzazione richiesta</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Non mostrare più</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Nolva RAID Manager requires permission to manage compatible Nolva storage devices. Please go to Privacy &amp; Security Preferences to allow Nolva RAID Manager access removable volumes.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager richiede l&apos;autorizzazione per gestire i dispositivi di archiviazione Nolva compatibili. Apri le preferenze Privacy e sicurezza per consentire a Nolva RAID Manager di accedere ai volumi rimovibili.</translation>
    </message>
</context>
<context>
    <name>NewDeviceDetected</name>
    <message>
        <source>New device detected</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nuovo dispositivo rilevato</translation>
    </message>
    <message>
        <source>Do you want to go to %1?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Passare a %1?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Annulla</translation>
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
        <translation type="unfinished">Nessuna protezione</translation>
    </message>
    <message>
        <source>A disk is missing or experiencing errors. No data has been lost but RAID protection is no longer available. Replace the missing disk as soon as possible to avoid potential data loss.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Un disco è mancante o presenta errori. Nessun dato è andato perso, ma la protezione RAID non è più disponibile. Sostituire il disco mancante il prima possibile per evitare una potenziale perdita di dati.</translation>
    </message>
</context>
<context>
    <name>NoProtectionRAID0Warning</name>
    <message>
        <source>No protection</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nessuna protezione</translation>
    </message>
    <message>
        <source>RAID 0 does not protect data on the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID 0 non protegge i dati dell&apos;array.</translation>
    </message>
</context>
<context>
    <name>NotDoneOnTwin</name>
    <message>
        <source>Not done</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Non eseguito</translation>
    </message>
    <message>
        <source>This was not done, and nothing on the enclosure has changed.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;operazione non è stata eseguita e sul contenitore non è cambiato nulla.</translation>
    </message>
</context>
<context>
    <name>NotOptimalSlidersSetting</name>
    <message>
        <source>Moving multiple sliders to High can affect performance.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Spostare più cursori su Alto può influire sulle prestazioni.</translation>
    </message>
</context>
<context>
    <name>NotOptimizedPage</name>
    <message>
        <source>Continue</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Continua</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Indietro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Avviso</translation>
    </message>
    <message>
        <source>The array is not optimized for performance. Select all disks for a single array or, create an array comprised of all odd number disks or all even number disks.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;array non è ottimizzato per le prestazioni. Seleziona tutti i dischi per un unico array oppure crea un array composto solo da dischi dispari o solo da dischi pari.</translation>
    </message>
</context>
<context>
    <name>NotReadNotice</name>
    <message>
        <source>cannot be read now</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">impossibile leggere ora</translation>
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
        <translation type="unfinished">Tipo</translation>
    </message>
    <message>
        <source>Model</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Modello</translation>
    </message>
    <message>
        <source>Size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dimensione</translation>
    </message>
    <message>
        <source>Status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stato</translation>
    </message>
    <message>
        <source>Current speed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Velocità attuale</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID dispositivo</translation>
    </message>
    <message>
        <source>Feature support</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Funzioni supportate</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Numero di serie</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Versione firmware</translation>
    </message>
</context>
<context>
    <name>PageApplicationSettings</name>
    <message>
        <source>App Settings</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Impostazioni app</translation>
    </message>
    <message>
        <source>Language</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Lingua</translation>
    </message>
    <message>
        <source>Send usage information</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Invia informazioni sull&apos;utilizzo</translation>
    </message>
    <message>
        <source>Help Nolva improve your user experience.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aiuta Nolva a migliorare la tua esperienza utente.</translation>
    </message>
    <message>
        <source>Anonymous usage data is reported when you are connected to the internet.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">I dati di utilizzo anonimi vengono inviati quando si è connessi a Internet.</translation>
    </message>
    <message>
        <source>Version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Versione</translation>
    </message>
    <message>
        <source>Nolva RAID Manager is built with Qt framework under LGPL v.3 license.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager è realizzato con il framework Qt con licenza LGPL v.3.</translation>
    </message>
    <message>
        <source>License details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dettagli licenza</translation>
    </message>
</context>
<context>
    <name>PageArray</name>
    <message>
        <source>Disks</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dischi</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Manutenzione</translation>
    </message>
</context>
<context>
    <name>PageArrayDisks</name>
    <message numerus="yes">
        <source>%n disk(s)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n disco</numerusform>
            <numerusform>%n dischi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spare(s)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n di riserva</numerusform>
            <numerusform>%n di riserva</numerusform>
        </translation>
    </message>
    <message>
        <source>spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">riserva</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 + %2</translation>
    </message>
    <message>
        <source>Missing</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mancante</translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 (%2%)</translation>
    </message>
    <message>
        <source>Disk check</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verifica del disco</translation>
    </message>
    <message>
        <source>SMART running</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART in corso</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Capacità</translation>
    </message>
    <message>
        <source>Status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stato</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>(Not initialized)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">(Non inizializzato)</translation>
    </message>
    <message>
        <source>Manage</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Gestisci</translation>
    </message>
    <message>
        <source>Array details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dettagli array</translation>
    </message>
    <message>
        <source>DISK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">DISCO</translation>
    </message>
    <message>
        <source>CAPACITY</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">CAPACITÀ</translation>
    </message>
    <message>
        <source>SMART</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">STATO</translation>
    </message>
    <message>
        <source>RAID broken.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID danneggiato.</translation>
    </message>
    <message>
        <source>No protection.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nessuna protezione.</translation>
    </message>
    <message>
        <source>More info.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Altre informazioni.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disco %1</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disco %1 (riserva)</translation>
    </message>
    <message>
        <source>Disk</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disco</translation>
    </message>
    <message>
        <source>Details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dettagli</translation>
    </message>
    <message>
        <source>Info</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Info</translation>
    </message>
</context>
<context>
    <name>PageArrayMaintenance</name>
    <message>
        <source>Background initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inizializzazione in background</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verifica della coerenza</translation>
    </message>
    <message>
        <source>Consistency check and fix</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verifica e correzione della coerenza</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 alle %2</translation>
    </message>
    <message>
        <source>Unavailable due to one of the following: the array has already been initialized or another disk activity is in progress.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Non disponibile per uno dei seguenti motivi: l&apos;array è già stato inizializzato oppure è in corso un&apos;altra attività del disco.</translation>
    </message>
    <message>
        <source>Erases the array and fixes sector errors that can lead to corrupt data. An initialization can run for hours or days based upon the array&apos;s capacity. You can safely write new data during the initialization.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cancella l&apos;array e corregge gli errori di settore che possono danneggiare i dati. Un&apos;inizializzazione può durare ore o giorni a seconda della capacità dell&apos;array. Durante l&apos;inizializzazione è possibile scrivere nuovi dati in sicurezza.</translation>
    </message>
    <message>
        <source>Unavailable due to one or some of the following: a background initialization must be run first; another disk activity is in progress; the RAID is degraded, broken or only partially optimized.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Non disponibile per uno o più dei seguenti motivi: occorre prima eseguire un&apos;inizializzazione in background; è in corso un&apos;altra attività del disco; il RAID è degradato, danneggiato o solo parzialmente ottimizzato.</translation>
    </message>
    <message>
        <source>Scan the array to check data integrity. Run this test to check the health of the array without fixing errors.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Analizza l&apos;array per verificare l&apos;integrità dei dati. Esegui questo test per controllare lo stato dell&apos;array senza correggere gli errori.</translation>
    </message>
    <message>
        <source>Scan the array to check data integrity and repair any errors. There is a risk of losing data since changes are made to the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Analizza l&apos;array per verificare l&apos;integrità dei dati e riparare gli errori. Esiste il rischio di perdere dati, poiché l&apos;array viene modificato.</translation>
    </message>
    <message>
        <source>Run</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Esegui</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pianifica</translation>
    </message>
    <message>
        <source>JOB NAME</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">NOME ATTIVITÀ</translation>
    </message>
    <message>
        <source>TARGET</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">DESTINAZIONE</translation>
    </message>
    <message>
        <source>TIME</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ORA</translation>
    </message>
    <message>
        <source>FREQUENCY</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">FREQUENZA</translation>
    </message>
    <message>
        <source>Edit</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Elimina</translation>
    </message>
</context>
<context>
    <name>PageDisk</name>
    <message>
        <source>Run disk check</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Esegui verifica del disco</translation>
    </message>
    <message>
        <source>Check disk</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verifica disco</translation>
    </message>
    <message>
        <source>Add to array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiungi all&apos;array</translation>
    </message>
    <message>
        <source>Add spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiungi disco di riserva</translation>
    </message>
    <message>
        <source>Remove as spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rimuovi come riserva</translation>
    </message>
    <message>
        <source>Remove as global spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rimuovi come riserva globale</translation>
    </message>
    <message>
        <source>Global spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Riserva globale</translation>
    </message>
    <message>
        <source>Disk %1 (Global spare)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disco %1 (riserva globale)</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disco %1 (riserva)</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disco %1</translation>
    </message>
    <message>
        <source>Actions</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Azioni</translation>
    </message>
    <message>
        <source>Apply</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Applica</translation>
    </message>
    <message>
        <source>Details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dettagli</translation>
    </message>
    <message>
        <source>please choose</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">scegli</translation>
    </message>
</context>
<context>
    <name>PageNotifications</name>
    <message>
        <source>%1 at %2</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 alle %2</translation>
    </message>
    <message>
        <source>Download events log</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Scarica il registro eventi</translation>
    </message>
    <message>
        <source>Nolva log files</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">File di registro Nolva</translation>
    </message>
    <message>
        <source>All files</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tutti i file</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Notifiche</translation>
    </message>
    <message>
        <source>Download log</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Scarica registro</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cancella tutto</translation>
    </message>
    <message>
        <source>Filter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Filtro</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">CATEGORIA</translation>
    </message>
    <message>
        <source>DATE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">DATA</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Elimina</translation>
    </message>
    <message>
        <source>Informational</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Informativo</translation>
    </message>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Errore</translation>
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
        <translation type="unfinished">ARRAY RAID</translation>
    </message>
    <message>
        <source>NAME</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">NOME</translation>
    </message>
    <message>
        <source>CAPACITY</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">CAPACITÀ</translation>
    </message>
    <message>
        <source>RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID</translation>
    </message>
    <message>
        <source>DISTRIBUTION</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">DISTRIBUZIONE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">STATO</translation>
    </message>
    <message>
        <source>Modify</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Modifica</translation>
    </message>
    <message>
        <source>Create array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Crea array</translation>
    </message>
    <message>
        <source>You can create multiple arrays but a USB connection limits access to the array that includes disk 1. A Thunderbolt connection allows your %1 to access multiple arrays.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">È possibile creare più array, ma una connessione USB limita l&apos;accesso all&apos;array che include il disco 1. Una connessione Thunderbolt consente al %1 di accedere a più array.</translation>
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
        <translation type="unfinished">Per i dettagli sulla capacità del disco, vedere</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>(Not initialized)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">(Non inizializzato)</translation>
    </message>
    <message>
        <source>Info</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Info</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiorna</translation>
    </message>
    <message>
        <source>Add spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiungi disco di riserva</translation>
    </message>
    <message>
        <source>Rename</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rinomina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Elimina</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cache disco</translation>
    </message>
    <message>
        <source>Array Cache</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cache array</translation>
    </message>
    <message>
        <source>Rebuild array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ricostruisci array</translation>
    </message>
</context>
<context>
    <name>PageOverviewDeviceEncrypted</name>
    <message>
        <source>Adapter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Adattatore</translation>
    </message>
    <message>
        <source>Your device is locked.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il dispositivo è bloccato.</translation>
    </message>
    <message>
        <source>Unlock with Pellore.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sbloccalo con Pellore.</translation>
    </message>
    <message>
        <source>Your %1 is locked and cannot be accessed. Unlock the device with %2.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il %1 è bloccato e non è accessibile. Sblocca il dispositivo con %2.</translation>
    </message>
</context>
<context>
    <name>PageOverviewEmpty</name>
    <message>
        <source>Create an array to get started</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Crea un array per iniziare</translation>
    </message>
    <message>
        <source>Create array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Crea array</translation>
    </message>
</context>
<context>
    <name>PageOverviewFirmwareOutOfDate</name>
    <message>
        <source>Adapter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Adattatore</translation>
    </message>
    <message>
        <source>RAID Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Firmware RAID</translation>
    </message>
    <message>
        <source>System Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Firmware di sistema</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Firmware</translation>
    </message>
    <message>
        <source>Incompatible firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Firmware incompatibile</translation>
    </message>
    <message>
        <source>The version of %1 on your %2 is not compatible with this version of Nolva RAID Manager.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La versione di %1 sul %2 non è compatibile con questa versione di Nolva RAID Manager.</translation>
    </message>
    <message>
        <source>To use Nolva RAID Manager, please</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Per usare Nolva RAID Manager,</translation>
    </message>
    <message>
        <source>update the firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">aggiorna il firmware</translation>
    </message>
</context>
<context>
    <name>PageOverviewLowPower</name>
    <message>
        <source>Adapter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Adattatore</translation>
    </message>
    <message>
        <source>Low power mode.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Modalità a basso consumo.</translation>
    </message>
    <message>
        <source>More info.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Altre informazioni.</translation>
    </message>
    <message>
        <source>Your &lt;b&gt;%1&lt;/b&gt; is in idle mode. To access your storage, apply a short push to the power button.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il &lt;b&gt;%1&lt;/b&gt; è in modalità inattiva. Per accedere all&apos;archiviazione, premi brevemente il pulsante di accensione.</translation>
    </message>
    <message>
        <source>Your &lt;b&gt;%1&lt;/b&gt; is in idle mode. You can daisy chain Thunderbolt 3 devices when your &lt;b&gt;%1&lt;/b&gt; is idle. To access your storage, apply a short push to the power button.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il &lt;b&gt;%1&lt;/b&gt; è in modalità inattiva. Quando il &lt;b&gt;%1&lt;/b&gt; è inattivo, puoi collegare in cascata dispositivi Thunderbolt 3. Per accedere all&apos;archiviazione, premi brevemente il pulsante di accensione.</translation>
    </message>
</context>
<context>
    <name>PageOverviewRescan</name>
    <message>
        <source>Connect your Nolva storage device to get started.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Collega il dispositivo di archiviazione Nolva per iniziare.</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ripeti ricerca</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <source>Please wait...</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Attendere...</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nome dispositivo</translation>
    </message>
    <message>
        <source>PERFORMANCE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">PRESTAZIONI</translation>
    </message>
    <message>
        <source>Device details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dettagli dispositivo</translation>
    </message>
    <message>
        <source>Move the slider to assign the CPU level. A higher CPU level can result in slower performance.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sposta il cursore per assegnare il livello di CPU. Un livello di CPU più alto può rallentare le prestazioni.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inizializzazione</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sincronizzazione</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ricostruzione</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiorna</translation>
    </message>
    <message>
        <source>Disk check</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verifica del disco</translation>
    </message>
    <message>
        <source>Low</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Basso</translation>
    </message>
    <message>
        <source>High</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Alto</translation>
    </message>
    <message>
        <source>Poll SMART status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Interroga stato SMART</translation>
    </message>
    <message>
        <source>Auto rebuild</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ricostruzione automatica</translation>
    </message>
    <message>
        <source>Audible alarm</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Allarme acustico</translation>
    </message>
    <message>
        <source>Mute alarm</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disattiva allarme</translation>
    </message>
    <message>
        <source>Save device settings</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Salva impostazioni dispositivo</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Salva su file</translation>
    </message>
    <message>
        <source>Restore</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ripristina</translation>
    </message>
    <message>
        <source>Register your device</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Registra il dispositivo</translation>
    </message>
    <message>
        <source>Another attached enclosure has the same serial number, name and contents, so this program cannot tell which one is which. Until you detach one, only the name can be changed here: type a name of its own for this enclosure and press Enter, and its other settings can be changed again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Un altro contenitore collegato ha lo stesso numero di serie, nome e contenuto, quindi questo programma non è in grado di distinguerli. Finché non ne scollega uno, qui è possibile modificare solo il nome: digiti un nome proprio per questo contenitore e prema Invio, e le sue altre impostazioni potranno di nuovo essere modificate.</translation>
    </message>
    <message>
        <source>Another attached enclosure has the same serial number, name and contents, so this program cannot tell which one is which. Nothing can be changed here until you detach one.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Un altro contenitore collegato ha lo stesso numero di serie, nome e contenuto, quindi questo programma non è in grado di distinguerli. Qui non è possibile modificare nulla finché non ne scollega uno.</translation>
    </message>
</context>
<context>
    <name>PageUpdates</name>
    <message>
        <source>Updates</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiornamenti</translation>
    </message>
    <message>
        <source>Check now</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verifica ora</translation>
    </message>
    <message>
        <source>Checking</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Verifica in corso</translation>
    </message>
    <message>
        <source>Manual update</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiornamento manuale</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Usa le impostazioni proxy di sistema</translation>
    </message>
    <message>
        <source>Download installer</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Scarica il programma di installazione</translation>
    </message>
    <message>
        <source>SYSTEM FIRMWARE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">FIRMWARE DI SISTEMA</translation>
    </message>
    <message>
        <source>RAID FIRMWARE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">FIRMWARE RAID</translation>
    </message>
    <message>
        <source>Download and update</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Scarica e aggiorna</translation>
    </message>
</context>
<context>
    <name>Paginator</name>
    <message>
        <source>Next</source>
        <comment>Next notification page</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Avanti</translation>
    </message>
    <message>
        <source>Previous</source>
        <comment>Previous notification page</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Indietro</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message numerus="yes">
        <source>%n job(s) ready</source>
        <comment>0</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n attività pronta</numerusform>
            <numerusform>%n attività pronte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) running</source>
        <comment>0</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n attività in corso</numerusform>
            <numerusform>%n attività in corso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) paused</source>
        <comment>0</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n attività sospesa</numerusform>
            <numerusform>%n attività sospese</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) aborted</source>
        <comment>0</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n attività interrotta</numerusform>
            <numerusform>%n attività interrotte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) failed</source>
        <comment>0</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n attività non riuscita</numerusform>
            <numerusform>%n attività non riuscite</numerusform>
        </translation>
    </message>
    <message>
        <source>Show more</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mostra altro</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Device</source>
        <comment>Key, which will replace placeholder in event code description string. WARNING: use capitalized first letter in key, because we use toLower() function, if string doesn&apos;t start with placeholder... Otherwise we will use this key as is</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dispositivo</translation>
    </message>
    <message>
        <source>Array</source>
        <comment>Key, which will replace placeholder in event code description string. WARNING: use capitalized first letter in key, because we use toLower() function, if string doesn&apos;t start with placeholder... Otherwise we will use this key as is</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Array</translation>
    </message>
    <message>
        <source>Undefined event</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Evento non definito</translation>
    </message>
    <message>
        <source>Broken event parameters</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Parametri dell&apos;evento danneggiati</translation>
    </message>
    <message>
        <source>Device</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dispositivo</translation>
    </message>
    <message>
        <source>Array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Array</translation>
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
        <translation type="unfinished">Non definito</translation>
    </message>
    <message>
        <source>Minimum 2 hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Minimo 2 dischi rigidi.</translation>
    </message>
    <message>
        <source>2 hard drives required.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sono necessari 2 dischi rigidi.</translation>
    </message>
    <message>
        <source>Minimum 3 hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Minimo 3 dischi rigidi.</translation>
    </message>
    <message>
        <source>Minimum 4 hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Minimo 4 dischi rigidi.</translation>
    </message>
    <message>
        <source>Minimum 6 hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Minimo 6 dischi rigidi.</translation>
    </message>
    <message>
        <source>Minimum 8 hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Minimo 8 dischi rigidi.</translation>
    </message>
</context>
<context>
    <name>RAIDBrokenWarning</name>
    <message>
        <source>RAID broken</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID danneggiato</translation>
    </message>
    <message>
        <source>The RAID array has failed due to missing hard drives or disk errors.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;array RAID si è guastato a causa di dischi rigidi mancanti o di errori dei dischi.</translation>
    </message>
    <message>
        <source>Unfortunately, all data is lost when a RAID array fails. To confirm that the RAID is broken, try powering off the device and reseating all hard drives. Power on the device and check Nolva RAID Manager for the array&apos;s status.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Purtroppo, quando un array RAID si guasta, tutti i dati vanno persi. Per verificare che il RAID sia guasto, spegnere il dispositivo e reinserire tutti i dischi rigidi. Riaccendere il dispositivo e controllare lo stato dell&apos;array in Nolva RAID Manager.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Non ora</translation>
    </message>
    <message>
        <source>Power off</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Spegni</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Chiudi</translation>
    </message>
</context>
<context>
    <name>RAIDLegendArea</name>
    <message>
        <source>Available</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disponibile</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mirror</translation>
    </message>
    <message>
        <source>Parity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Parità</translation>
    </message>
</context>
<context>
    <name>RAIDSelectorV2</name>
    <message>
        <source>Disk %1</source>
        <extracomment>placeholder is the disk ID</extracomment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disco %1</translation>
    </message>
</context>
<context>
    <name>RaidChoicePage</name>
    <message>
        <source>Modify</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Modifica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Annulla</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Avanti</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Configurazione attuale:</translation>
    </message>
    <message>
        <source>Modify RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Modifica RAID</translation>
    </message>
</context>
<context>
    <name>RemoveDiskAsSpareWizard</name>
    <message>
        <source>Remove disk %1 as spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rimuovi il disco %1 come riserva</translation>
    </message>
    <message>
        <source>Are you sure you want to remove Disk %1 as a spare drive?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rimuovere il disco %1 come unità di riserva?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Annulla</translation>
    </message>
    <message>
        <source>Remove</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rimuovi</translation>
    </message>
</context>
<context>
    <name>RenameArrayWizard</name>
    <message>
        <source>Array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Array</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rinomina %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nome duplicato</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il nome dell&apos;array esiste già.</translation>
    </message>
</context>
<context>
    <name>SMARTPollingReducePerformanceWarning</name>
    <message>
        <source>Enabling SMART polling can reduce performance. Do you want to enable SMART?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;attivazione dell&apos;interrogazione SMART può ridurre le prestazioni. Attivare SMART?</translation>
    </message>
    <message>
        <source>No</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sì</translation>
    </message>
</context>
<context>
    <name>ScheduleNeedsOwnSerialWarning</name>
    <message>
        <source>Schedule not added</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pianificazione non aggiunta</translation>
    </message>
    <message>
        <source>Another connected device reports the same serial number as this one, so a schedule could not tell them apart. The schedule was not added.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Un altro dispositivo collegato riporta lo stesso numero di serie di questo, quindi una pianificazione non potrebbe distinguerli. La pianificazione non è stata aggiunta.</translation>
    </message>
    <message>
        <source>Schedule not changed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pianificazione non modificata</translation>
    </message>
    <message>
        <source>Schedule cannot be saved</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Impossibile salvare la pianificazione</translation>
    </message>
    <message>
        <source>Another connected device reports the same serial number as this one, so a schedule could not tell them apart. The schedule was not changed.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Un altro dispositivo collegato riporta lo stesso numero di serie di questo, quindi una pianificazione non potrebbe distinguerli. La pianificazione non è stata modificata.</translation>
    </message>
    <message>
        <source>Another connected device reports the same serial number as this one, so a schedule could not tell them apart. A schedule for this device can be saved once the other one is disconnected.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Un altro dispositivo collegato riporta lo stesso numero di serie di questo, quindi una pianificazione non potrebbe distinguerli. Sarà possibile salvare una pianificazione per questo dispositivo dopo aver scollegato l&apos;altro.</translation>
    </message>
</context>
<context>
    <name>ScheduleNotSavedWarning</name>
    <message>
        <source>Schedule not changed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pianificazione non modificata</translation>
    </message>
    <message>
        <source>Schedule not added</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pianificazione non aggiunta</translation>
    </message>
    <message>
        <source>The schedule could not be saved, and the scheduled jobs are unchanged. You can try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Non è stato possibile salvare la pianificazione e le attività pianificate sono invariate. È possibile riprovare.</translation>
    </message>
</context>
<context>
    <name>SchedulePage</name>
    <message>
        <source>Mon</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sab</translation>
    </message>
    <message>
        <source>Sun</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dom</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Salva</translation>
    </message>
    <message>
        <source>Create</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Crea</translation>
    </message>
    <message>
        <source>Repeat: </source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ripeti: </translation>
    </message>
    <message>
        <source>Start date</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Data di inizio</translation>
    </message>
    <message>
        <source>at</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">alle</translation>
    </message>
</context>
<context>
    <name>ScheduleWizard</name>
    <message>
        <source>Edit schedule</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Modifica pianificazione</translation>
    </message>
    <message>
        <source>New schedule</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nuova pianificazione</translation>
    </message>
</context>
<context>
    <name>ScreenLogin</name>
    <message>
        <source>Welcome to %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Benvenuto in %1</translation>
    </message>
    <message>
        <source>Sign into Nolva RAID Manager to review and manage settings.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Accedi a Nolva RAID Manager per visualizzare e gestire le impostazioni.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Accedi</translation>
    </message>
</context>
<context>
    <name>SetupTypePage</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Annulla</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Avanti</translation>
    </message>
    <message>
        <source>RAID setup</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Configurazione RAID</translation>
    </message>
    <message>
        <source>Quick</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rapido</translation>
    </message>
    <message>
        <source>Nolva RAID Manager automatically creates the array based upon the number of available disks:
2 disks = RAID 1
3 disks or more = RAID 5</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager crea automaticamente l&apos;array in base al numero di dischi disponibili:
2 dischi = RAID 1
3 o più dischi = RAID 5</translation>
    </message>
    <message>
        <source>Custom</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Personalizzato</translation>
    </message>
    <message>
        <source>Choose the RAID level and array settings.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Scegli il livello RAID e le impostazioni dell&apos;array.</translation>
    </message>
</context>
<context>
    <name>SharedTexts</name>
    <message>
        <source>Another attached enclosure has the same serial number, name and contents, so this program cannot tell which one is which. Nothing can be changed on either of them until you detach one, or give one a name of its own in Device settings.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Un altro contenitore collegato ha lo stesso numero di serie, nome e contenuto, quindi questo programma non è in grado di distinguerli. Non è possibile modificare nulla su nessuno dei due finché non ne scollega uno o non assegna a uno un nome proprio in Impostazioni dispositivo.</translation>
    </message>
    <message>
        <source>This enclosure cannot be read now, so this program cannot be sure it is the same enclosure as before. Nothing is done on it until it can be read again; it comes back by itself as soon as it can. A sounding alarm can still be muted.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Questo contenitore non può essere letto ora, quindi questo programma non può essere certo che sia lo stesso contenitore di prima. Non viene eseguito nulla su di esso finché non può essere letto di nuovo; torna da solo non appena possibile. Un allarme che suona può comunque essere silenziato.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>OVERVIEW</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">PANORAMICA</translation>
    </message>
    <message>
        <source>ARRAYS</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ARRAY</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disco %1</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disco %1 (riserva)</translation>
    </message>
    <message>
        <source>GLOBAL SPARES</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RISERVE GLOBALI</translation>
    </message>
    <message>
        <source>GLOBAL SPARE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RISERVA GLOBALE</translation>
    </message>
    <message>
        <source>AVAILABLE DISKS</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">DISCHI DISPONIBILI</translation>
    </message>
    <message>
        <source>MANAGEMENT</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">GESTIONE</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Impostazioni dispositivo</translation>
    </message>
    <message>
        <source>App settings</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Impostazioni app</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Notifiche</translation>
    </message>
    <message>
        <source>Updates</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiornamenti</translation>
    </message>
</context>
<context>
    <name>SinglePDInfoWizard</name>
    <message>
        <source>Disk %1 details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dettagli del disco %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Chiudi</translation>
    </message>
</context>
<context>
    <name>SleepModeWarning</name>
    <message>
        <source>Nolva adapter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Adattatore Nolva</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Modalità di sospensione</translation>
    </message>
    <message>
        <source>Are you sure you want to place %1 into sleep mode?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mettere davvero %1 in modalità di sospensione?</translation>
    </message>
    <message>
        <source>All data transfers in progress will be lost. However, initialization and synchronization tasks will continue when the device is powered on.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tutti i trasferimenti di dati in corso andranno persi. Le attività di inizializzazione e sincronizzazione proseguiranno tuttavia all&apos;accensione del dispositivo.</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Standby</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Annulla</translation>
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
        <translation type="unfinished">Non riuscito</translation>
    </message>
    <message>
        <source>SMART status - Drive [%1]</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stato SMART - Unità [%1]</translation>
    </message>
    <message>
        <source>SMART stands for Self-Monitoring, Analysis, and Reporting Technology. Use SMART status only for information purposes to diagnose hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART sta per Self-Monitoring, Analysis, and Reporting Technology. Usa lo stato SMART solo a scopo informativo per diagnosticare i dischi rigidi.</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">STATO</translation>
    </message>
    <message>
        <source>ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID</translation>
    </message>
    <message>
        <source>ATTRIBUTE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ATTRIBUTO</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">VALORE</translation>
    </message>
    <message>
        <source>WORST</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">PEGGIORE</translation>
    </message>
    <message>
        <source>THRESHOLD</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SOGLIA</translation>
    </message>
    <message>
        <source>RAW VALUE 0</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">VALORE GREZZO 0</translation>
    </message>
    <message>
        <source>RAW VALUE 1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">VALORE GREZZO 1</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>No connection</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nessuna connessione</translation>
    </message>
    <message>
        <source>Hardware: OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Hardware: OK</translation>
    </message>
    <message>
        <source>Hardware: Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Hardware: avviso</translation>
    </message>
    <message>
        <source>Hardware: Serious</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Hardware: grave</translation>
    </message>
</context>
<context>
    <name>StorageView</name>
    <message>
        <source>Spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Riserva</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <source>Mirror, parity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mirror, parità</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mirror</translation>
    </message>
    <message>
        <source>Parity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Parità</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Indietro</translation>
    </message>
    <message>
        <source>Finish</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Fine</translation>
    </message>
    <message>
        <source>Summary</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Riepilogo</translation>
    </message>
    <message>
        <source>Array name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nome dell&apos;array</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Livello RAID</translation>
    </message>
    <message>
        <source>Number of disks</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Numero di dischi</translation>
    </message>
    <message>
        <source>Available capacity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Capacità disponibile</translation>
    </message>
    <message>
        <source>Format</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Formato</translation>
    </message>
    <message>
        <source>You must format the drives using your operating system&apos;s format utility.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Devi formattare le unità con l&apos;utilità di formattazione del sistema operativo.</translation>
    </message>
    <message>
        <source>Auto (%1)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatico (%1)</translation>
    </message>
    <message>
        <source>Manual format required</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Formattazione manuale necessaria</translation>
    </message>
    <message>
        <source>Spare disk</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disco di riserva</translation>
    </message>
    <message>
        <source>1 (%1)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">1 (%1)</translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ridondanza</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cache del disco</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dimensione stripe</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inizializzazione</translation>
    </message>
</context>
<context>
    <name>TaskView</name>
    <message>
        <source>Show less</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mostra meno</translation>
    </message>
</context>
<context>
    <name>TaskViewItem</name>
    <message>
        <source>Aborted</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Interrotto</translation>
    </message>
    <message>
        <source>Failed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Non riuscito</translation>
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
        <translation type="unfinished">Aiutaci a migliorare %1</translation>
    </message>
    <message>
        <source>Send anonymous usage data</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Invia dati di utilizzo anonimi</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>By enabling the collection of anonymous data, you can help us build a better application. Please know that we do not collect personal data and we never track your location.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Abilitando la raccolta di dati anonimi, ci aiuti a creare un&apos;applicazione migliore. Non raccogliamo dati personali e non tracciamo mai la tua posizione.</translation>
    </message>
</context>
<context>
    <name>UnableToPerformConsistencyCheckWarning</name>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Avviso</translation>
    </message>
    <message>
        <source>Unable to perform consistency check.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Impossibile eseguire il controllo di coerenza.</translation>
    </message>
    <message>
        <source>If applicable, perform a background initialization before trying a consistency check.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Se applicabile, eseguire un&apos;inizializzazione in background prima di tentare un controllo di coerenza.</translation>
    </message>
</context>
<context>
    <name>UnableToPerformDiskCheckWarning</name>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Avviso</translation>
    </message>
    <message>
        <source>Unable to perform more than one disk check at a time. Please wait for the first disk check to finish.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Impossibile eseguire più di una verifica del disco alla volta. Attendi il termine della prima verifica del disco.</translation>
    </message>
</context>
<context>
    <name>UnableToPerformMigratePackageVDWarning</name>
    <message>
        <source>Cannot upgrade RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Impossibile aggiornare il RAID</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>There is a problem upgrading the RAID. Please check the array for errors and try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Si è verificato un problema durante l&apos;aggiornamento del RAID. Verificare la presenza di errori nell&apos;array e riprovare.</translation>
    </message>
</context>
<context>
    <name>UnableToRebuildArrayWarning</name>
    <message>
        <source>No spare disk is available to rebuild the array. Add a spare disk, then try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nessun disco di riserva disponibile per ricostruire l&apos;array. Aggiungi un disco di riserva, quindi riprova.</translation>
    </message>
    <message>
        <source>The array does not need a rebuild.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">L&apos;array non ha bisogno di essere ricostruito.</translation>
    </message>
    <message>
        <source>Another task is running on the array. Wait for it to finish, then try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sull&apos;array è in corso un&apos;altra attività. Attendi che termini, quindi riprova.</translation>
    </message>
    <message>
        <source>The spare disk chosen for the rebuild cannot be used. Check the array&apos;s disks, then try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il disco di riserva scelto per la ricostruzione non può essere usato. Controlla i dischi dell&apos;array, quindi riprova.</translation>
    </message>
    <message>
        <source>The device cannot be reached. Check its connection, then try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Impossibile raggiungere il dispositivo. Controlla il collegamento, quindi riprova.</translation>
    </message>
    <message>
        <source>The device did not start the rebuild (error %1). Check the array and its disks, then try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il dispositivo non ha avviato la ricostruzione (errore %1). Controlla l&apos;array e i suoi dischi, quindi riprova.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Avviso</translation>
    </message>
    <message>
        <source>Unable to rebuild the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Impossibile ricostruire l&apos;array.</translation>
    </message>
</context>
<context>
    <name>UnableToRenameToExistingName</name>
    <message>
        <source>Duplicate name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nome duplicato</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il nome dell&apos;array esiste già.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableWizard</name>
    <message>
        <source>Update available</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Annulla</translation>
    </message>
    <message>
        <source>Update</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiorna</translation>
    </message>
    <message>
        <source>An update for %1 is available.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">È disponibile un aggiornamento per %1.</translation>
    </message>
</context>
<context>
    <name>UpdateInProgressWizard</name>
    <message>
        <source>Update in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiornamento in corso</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>A firmware update is in progress. Please wait for the update to finish before quitting the application.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">È in corso un aggiornamento del firmware. Attendi il termine dell’aggiornamento prima di uscire dall’applicazione.</translation>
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
        <translation type="unfinished">verifica in corso</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiornato</translation>
    </message>
    <message>
        <source>Update available</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Cannot reach the update server</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Impossibile raggiungere il server degli aggiornamenti</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sconosciuto</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareManualWizard</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; selected</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">&lt;b&gt;%1&lt;/b&gt; selezionato</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il file del firmware non è valido.</translation>
    </message>
    <message>
        <source>Select the firmware file.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Seleziona il file del firmware.</translation>
    </message>
    <message>
        <source>Update RAID Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiorna il firmware RAID</translation>
    </message>
    <message>
        <source>Select RAID firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Seleziona il firmware RAID</translation>
    </message>
    <message>
        <source>Binary files (*.bin)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">File binari (*.bin)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Annulla</translation>
    </message>
    <message>
        <source>Update</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiorna</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareWizard</name>
    <message>
        <source>Update RAID Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiorna il firmware RAID</translation>
    </message>
    <message>
        <source>The RAID firmware file successfully downloaded.&lt;br&gt;Choose Update to continue.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il file del firmware RAID è stato scaricato correttamente.&lt;br&gt;Scegli Aggiorna per continuare.</translation>
    </message>
    <message>
        <source>Error downloading the RAID firmware. Please try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Errore durante il download del firmware RAID. Riprova.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; selected</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">&lt;b&gt;%1&lt;/b&gt; selezionato</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il file del firmware non è valido.</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDManagerWizard</name>
    <message>
        <source>Update Nolva RAID Manager</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiorna Nolva RAID Manager</translation>
    </message>
    <message>
        <source>The installer file is ready. Choose Update to continue.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il file di installazione è pronto. Scegli Aggiorna per continuare.</translation>
    </message>
    <message>
        <source>Error downloading the installer. Please try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Errore durante il download del programma di installazione. Riprova.</translation>
    </message>
</context>
<context>
    <name>UpdateSystemFirmwareWizard</name>
    <message>
        <source>Update System Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiorna il firmware di sistema</translation>
    </message>
    <message>
        <source>The system firmware file successfully downloaded.&lt;br&gt;Choose Update to continue.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Il file del firmware di sistema è stato scaricato correttamente.&lt;br&gt;Scegli Aggiorna per continuare.</translation>
    </message>
    <message>
        <source>Error downloading the system firmware. Please try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Errore durante il download del firmware di sistema. Riprova.</translation>
    </message>
</context>
<context>
    <name>UpgradePage</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Annulla</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Avanti</translation>
    </message>
    <message>
        <source>Upgrade RAID level</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiorna livello RAID</translation>
    </message>
    <message>
        <source>1. Click a hard drive to select/deselect for the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">1. Fare clic su un disco rigido per selezionarlo o deselezionarlo per l&apos;array.</translation>
    </message>
    <message>
        <source>2. Select RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">2. Selezionare il RAID</translation>
    </message>
</context>
<context>
    <name>UpgradeSummaryPage</name>
    <message>
        <source>Array name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nome dell&apos;array</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Livello RAID</translation>
    </message>
    <message>
        <source>Number of disks</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Numero di dischi</translation>
    </message>
    <message>
        <source>Available capacity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Capacità disponibile</translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ridondanza</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cache del disco</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dimensione stripe</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inizializzazione</translation>
    </message>
    <message>
        <source>Mirror, parity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mirror, parità</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mirror</translation>
    </message>
    <message>
        <source>Parity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Parità</translation>
    </message>
    <message>
        <source>Summary</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Riepilogo</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Indietro</translation>
    </message>
    <message>
        <source>Finish</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Fine</translation>
    </message>
</context>
<context>
    <name>UploadRAIDFirmwareWizard</name>
    <message>
        <source>Updating (%1%).</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aggiornamento in corso (%1%).</translation>
    </message>
    <message>
        <source>Error updating the firmware.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Errore durante l’aggiornamento del firmware.</translation>
    </message>
    <message>
        <source>To complete the update, please eject the Nolva volumes in %1 and then unplug the %2 cable on the back of the device. Wait 10 seconds as your device powers off and then reconnect the cable.

The firmware update is applied when the device powers on.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Per completare l’aggiornamento, espelli i volumi Nolva in %1 e scollega il cavo %2 sul retro del dispositivo. Attendi 10 secondi che il dispositivo si spenga, quindi ricollega il cavo.

L’aggiornamento del firmware viene applicato all’accensione del dispositivo.</translation>
    </message>
    <message>
        <source>Finder</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Finder</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Esplora file</translation>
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
        <translation type="unfinished">Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Firmware successfully installed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Firmware installato correttamente</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Chiudi</translation>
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
        <translation type="unfinished">Nome del volume</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Indietro</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Conferma</translation>
    </message>
    <message>
        <source>Name the volumes that appear in %1.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Assegna un nome ai volumi visualizzati in %1.</translation>
    </message>
    <message>
        <source>Name the volume that appears in %1.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Assegna un nome al volume visualizzato in %1.</translation>
    </message>
    <message>
        <source>Volume 1 name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nome del volume 1</translation>
    </message>
    <message>
        <source>Volume 2 name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nome del volume 2</translation>
    </message>
</context>
<context>
    <name>WrongAdapterSettingsFile</name>
    <message>
        <source>Nolva adapter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Adattatore Nolva</translation>
    </message>
    <message>
        <source>Unable to apply settings for %1.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Impossibile applicare le impostazioni per %1.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Nolva RAID Manager is already open. Do you want to close the current session and then open Nolva RAID Manager again?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager è già aperto. Chiudere la sessione corrente e riaprire Nolva RAID Manager?</translation>
    </message>
    <message>
        <source>Unable to close Nolva RAID Manager. Check the current session to see if there is a problem.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Impossibile chiudere Nolva RAID Manager. Controlla se la sessione corrente presenta un problema.</translation>
    </message>
    <message>
        <source>Nolva RAID Manager cannot be closed while a firmware update is in progress. Wait for the update to finish, then open Nolva RAID Manager again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Impossibile chiudere Nolva RAID Manager mentre è in corso un aggiornamento del firmware. Attendi il termine dell’aggiornamento, quindi riapri Nolva RAID Manager.</translation>
    </message>
    <message>
        <source>Nolva RAID Manager cannot be closed while disks are being formatted. Wait for the formatting to finish, then open Nolva RAID Manager again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Impossibile chiudere Nolva RAID Manager mentre è in corso la formattazione dei dischi. Attendi il termine della formattazione, quindi riapri Nolva RAID Manager.</translation>
    </message>
</context>
</TS>
