<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AdapterInfo</name>
    <message>
        <source>Firmware version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wersja oprogramowania układowego</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wersja programu rozruchowego</translation>
    </message>
    <message>
        <source>Driver version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wersja sterownika</translation>
    </message>
    <message>
        <source>Vendor version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wersja producenta</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Identyfikator producenta</translation>
    </message>
    <message>
        <source>Subvendor ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Identyfikator podproducenta</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Identyfikator urządzenia</translation>
    </message>
    <message>
        <source>Subdevice ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Identyfikator podurządzenia</translation>
    </message>
    <message>
        <source>Port count</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Liczba portów</translation>
    </message>
    <message>
        <source>Supported RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Obsługiwane RAID</translation>
    </message>
    <message>
        <source>Supported stripe size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Obsługiwany rozmiar paska</translation>
    </message>
    <message>
        <source>Max disks / Device</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Maks. dysków / urządzenie</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Numer seryjny</translation>
    </message>
    <message>
        <source>Device details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Szczegóły urządzenia</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zamknij</translation>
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
        <translation type="unfinished">Ostrzeżenie</translation>
    </message>
</context>
<context>
    <name>AddGlobalSpareToArrayWizard</name>
    <message>
        <source>Add global spare to array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dodaj globalny dysk zapasowy do macierzy</translation>
    </message>
    <message>
        <source>Are you sure you want to remove disk %1 as a global spare and add it to the array?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Czy na pewno chcesz usunąć dysk %1 jako globalny dysk zapasowy i dodać go do macierzy?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anuluj</translation>
    </message>
    <message>
        <source>Add</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dodaj</translation>
    </message>
</context>
<context>
    <name>AddSparePage</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anuluj</translation>
    </message>
    <message>
        <source>Add</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dodaj</translation>
    </message>
    <message>
        <source>Add a spare drive</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dodaj dysk zapasowy</translation>
    </message>
    <message>
        <source>Click a hard drive to add it as a spare.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kliknij dysk twardy, aby dodać go jako zapasowy.</translation>
    </message>
</context>
<context>
    <name>AlarmMute</name>
    <message>
        <source>Audible alarm</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Alarm dźwiękowy</translation>
    </message>
    <message>
        <source>Do you want to mute the alarm?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Czy chcesz wyciszyć alarm?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anuluj</translation>
    </message>
    <message>
        <source>Mute</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wycisz</translation>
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
        <translation type="unfinished">Poziom RAID</translation>
    </message>
    <message>
        <source>Status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stan</translation>
    </message>
    <message>
        <source>Size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rozmiar</translation>
    </message>
    <message>
        <source>Disk block</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Blok dysku</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rozmiar paska</translation>
    </message>
    <message>
        <source>Array cache status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stan pamięci podręcznej macierzy</translation>
    </message>
    <message>
        <source>Disk cache status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stan pamięci podręcznej dysku</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zamknij</translation>
    </message>
</context>
<context>
    <name>AssignDisksPage</name>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dalej</translation>
    </message>
    <message>
        <source>Assigning disks</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Przydzielanie dysków</translation>
    </message>
    <message>
        <source>For optimal performance, Nolva recommends creating a single array with 12 hard drives or, 11 hard drives with a spare disk. If you create multiple arrays, avoid adding neighbor hard drives to a single array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dla optymalnej wydajności Nolva zaleca utworzenie jednej macierzy z 12 dysków twardych lub z 11 dysków twardych i dysku zapasowego. Tworząc kilka macierzy, unikaj dodawania sąsiednich dysków twardych do tej samej macierzy.</translation>
    </message>
    <message>
        <source>For example, do not use disks 1 and 2 in the same array. With smaller arrays, you will have better results by combining even number hard drives in one array and odd number hard drives in another array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Na przykład nie używaj dysków 1 i 2 w tej samej macierzy. W przypadku mniejszych macierzy lepsze wyniki uzyskasz, łącząc dyski o numerach parzystych w jednej macierzy, a o numerach nieparzystych w innej.</translation>
    </message>
    <message>
        <source>Array examples:</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Przykłady macierzy:</translation>
    </message>
</context>
<context>
    <name>BellNotificationsPopup</name>
    <message>
        <source>View all notifications</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wyświetl wszystkie powiadomienia</translation>
    </message>
</context>
<context>
    <name>BrokenAdapterSettingsFile</name>
    <message>
        <source>Unable to apply settings from the selected file.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie można zastosować ustawień z wybranego pliku.</translation>
    </message>
</context>
<context>
    <name>ChoiceNotSaved</name>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ostrzeżenie</translation>
    </message>
    <message>
        <source>Your choice could not be saved. It applies until Nolva RAID Manager closes.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie można zapisać wybranej opcji. Obowiązuje do zamknięcia programu Nolva RAID Manager.</translation>
    </message>
</context>
<context>
    <name>ChooseRaidPage</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anuluj</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dalej</translation>
    </message>
    <message>
        <source>Choose RAID level</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wybierz poziom RAID</translation>
    </message>
    <message>
        <source>1. Click a hard drive to select/deselect it for the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">1. Kliknij dysk twardy, aby zaznaczyć go do macierzy lub usunąć zaznaczenie.</translation>
    </message>
    <message>
        <source>2. Select RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">2. Wybierz RAID</translation>
    </message>
</context>
<context>
    <name>ClearAllNotificationsWarning</name>
    <message>
        <source>Delete notifications</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Usuń powiadomienia</translation>
    </message>
    <message>
        <source>Delete all notifications?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Usunąć wszystkie powiadomienia?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Usuń</translation>
    </message>
</context>
<context>
    <name>ConfigurationFileDialog</name>
    <message>
        <source>Load a file</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wczytaj plik</translation>
    </message>
    <message>
        <source>Save a file</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zapisz plik</translation>
    </message>
    <message>
        <source>Nolva configuration files (*.cfg)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pliki konfiguracyjne Nolva (*.cfg)</translation>
    </message>
    <message>
        <source>All files</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wszystkie pliki</translation>
    </message>
</context>
<context>
    <name>ConfigurePage</name>
    <message>
        <source>No effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Brak naprawy możliwych błędów sektorów. Macierz jest od razu dostępna, ale nie jest to zalecane ze względu na możliwość uszkodzenia danych.</translation>
    </message>
    <message>
        <source>Minimum effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Minimalny nakład na naprawę możliwych błędów sektorów. Macierz jest od razu dostępna, ale nie jest to zalecane ze względu na możliwość uszkodzenia danych.</translation>
    </message>
    <message>
        <source>Fixes sector errors that can lead to corrupt data. Faster than background but the array is not available during initialization.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Naprawia błędy sektorów, które mogą prowadzić do uszkodzenia danych. Szybciej niż w tle, ale macierz jest niedostępna podczas inicjalizacji.</translation>
    </message>
    <message>
        <source>Fixes sector errors that can lead to corrupt data. A background initialization can run for hours or days based upon the array&apos;s capacity.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Naprawia błędy sektorów, które mogą prowadzić do uszkodzenia danych. Inicjalizacja w tle może trwać godziny lub dni, zależnie od pojemności macierzy.</translation>
    </message>
    <message>
        <source>Initialize the array to optimize data handling.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zainicjalizuj macierz, aby zoptymalizować obsługę danych.</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dalej</translation>
    </message>
    <message>
        <source>Configure RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Konfiguracja RAID</translation>
    </message>
    <message>
        <source>Array name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nazwa macierzy</translation>
    </message>
    <message>
        <source>Auto format</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatyczne formatowanie</translation>
    </message>
    <message>
        <source>Automatically format the hard drives when creating a RAID array. Formatting is optimized for the operation system via a single volume.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatycznie formatuj dyski twarde podczas tworzenia macierzy RAID. Formatowanie jest zoptymalizowane dla systemu operacyjnego za pomocą jednego woluminu.</translation>
    </message>
    <message>
        <source>Spare drive</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Napęd zapasowy</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pamięć podręczna dysku</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1: &lt;/b&gt;%2&lt;br&gt;&lt;b&gt;%3: &lt;/b&gt;%4</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">&lt;b&gt;%1: &lt;/b&gt;%2&lt;br&gt;&lt;b&gt;%3: &lt;/b&gt;%4</translation>
    </message>
    <message>
        <source>Optimize performance (default)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Optymalizuj wydajność (domyślnie)</translation>
    </message>
    <message>
        <source>Enabling the cache optimizes performance. However, protection is decreased since a power loss or system error clears all cached data.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Włączenie pamięci podręcznej optymalizuje wydajność. Ochrona jest jednak mniejsza, ponieważ awaria zasilania lub błąd systemu usuwa wszystkie dane z pamięci podręcznej.</translation>
    </message>
    <message>
        <source>Optimize protection</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Optymalizuj ochronę</translation>
    </message>
    <message>
        <source>To prevent data loss in case of system error or power loss, disable the cache on the disks. Performance can be affected.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aby zapobiec utracie danych w razie błędu systemu lub awarii zasilania, wyłącz pamięć podręczną dysków. Może to wpłynąć na wydajność.</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rozmiar paska</translation>
    </message>
    <message>
        <source>Use a large stripe size for big files (e.g. video)
Use a small stripe size for smaller files (e.g. databases)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dla dużych plików (np. wideo) używaj dużego rozmiaru paska
Dla mniejszych plików (np. baz danych) używaj małego rozmiaru paska</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicjalizacja</translation>
    </message>
</context>
<context>
    <name>ConfirmationPage</name>
    <message>
        <source>Modify</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Modyfikuj</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wstecz</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the array? All files will be deleted.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Czy na pewno chcesz zmienić macierz? Wszystkie pliki zostaną usunięte.</translation>
    </message>
</context>
<context>
    <name>CreateArrayWizard</name>
    <message>
        <source>Disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk %1</translation>
    </message>
</context>
<context>
    <name>DataUsePolicies</name>
    <message>
        <source>Nolva&apos;s application and data policies</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zasady Nolva dotyczące aplikacji i danych</translation>
    </message>
    <message>
        <source>I accept the</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Akceptuję</translation>
    </message>
    <message>
        <source>Continue</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kontynuuj</translation>
    </message>
    <message>
        <source>Please read Nolva&apos;s policies regarding app use and privacy. Policies must be accepted to continue.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Przeczytaj zasady Nolva dotyczące korzystania z aplikacji i prywatności. Aby kontynuować, musisz je zaakceptować.</translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Warunki korzystania</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Umowa licencyjna użytkownika końcowego</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Oświadczenie o ochronie prywatności</translation>
    </message>
</context>
<context>
    <name>DeletePage</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Usuń</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Usuń %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Czy na pewno chcesz usunąć %1?</translation>
    </message>
</context>
<context>
    <name>DiskManagementLauncher</name>
    <message>
        <source>Disk Management</source>
        <comment>Windows Disk Management application</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zarządzanie dyskami</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateWizard</name>
    <message>
        <source>Downloading</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pobieranie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anuluj</translation>
    </message>
    <message>
        <source>Update</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizuj</translation>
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
        <translation type="unfinished">Zduplikowana nazwa</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nazwa macierzy już istnieje.</translation>
    </message>
</context>
<context>
    <name>FormattingStoragePopup</name>
    <message>
        <source>Formatting Nolva storage</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Formatowanie pamięci masowej Nolva</translation>
    </message>
    <message>
        <source>Please do not disconnect your Nolva storage device during the format and do not connect another storage device.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie odłączaj urządzenia pamięci masowej Nolva podczas formatowania i nie podłączaj innego urządzenia pamięci masowej.</translation>
    </message>
</context>
<context>
    <name>HamburgerButton</name>
    <message>
        <source>No Device</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Brak urządzenia</translation>
    </message>
    <message>
        <source>Scan for new devices</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wyszukaj nowe urządzenia</translation>
    </message>
    <message>
        <source>Mute on/off</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wyciszenie wł./wył.</translation>
    </message>
    <message>
        <source>Identify</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Identyfikuj</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Uśpij</translation>
    </message>
</context>
<context>
    <name>Helpers::ActualVersionHelper</name>
    <message>
        <source>Never</source>
        <comment>Last update checking date time format</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nigdy</translation>
    </message>
</context>
<context>
    <name>Helpers::PDItemManageFunctionHelper</name>
    <message>
        <source>You can run disk check after the current operation is complete.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sprawdzanie dysku można uruchomić po zakończeniu bieżącej operacji.</translation>
    </message>
    <message>
        <source>Checking disk (%1%)</source>
        <comment>For example: Checking disk (85%)</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sprawdzanie dysku (%1%)</translation>
    </message>
    <message>
        <source>Checking disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sprawdzanie dysku %1</translation>
    </message>
    <message>
        <source>Rebuild in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Trwa odbudowa</translation>
    </message>
    <message>
        <source>Consistency check and fix in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Trwa sprawdzanie i naprawa spójności</translation>
    </message>
    <message>
        <source>Consistency check in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Trwa sprawdzanie spójności</translation>
    </message>
    <message>
        <source>Initialization in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Trwa inicjalizacja</translation>
    </message>
    <message>
        <source>Upgrade in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Trwa aktualizacja</translation>
    </message>
    <message>
        <source>Disk check in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Trwa sprawdzanie dysku</translation>
    </message>
</context>
<context>
    <name>InitializeArraySingleWizard</name>
    <message>
        <source>Initialize %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zainicjuj %1</translation>
    </message>
    <message>
        <source>Background initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicjalizacja w tle</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zainicjuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anuluj</translation>
    </message>
    <message>
        <source>Initializing the array helps to prevent errors while handling data. Also, consistency checks to review and repair data errors are only available for initialized arrays.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicjalizacja macierzy pomaga zapobiegać błędom podczas obsługi danych. Ponadto sprawdzanie spójności, które wykrywa i naprawia błędy danych, jest dostępne tylko dla zainicjowanych macierzy.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Back up the array before you start since existing data is deleted during the initialization. However, you can safely write and access new data while the initialization is in progress.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">&lt;b&gt;Uwaga:&lt;/b&gt; przed rozpoczęciem wykonaj kopię zapasową macierzy, ponieważ istniejące dane zostaną usunięte podczas inicjalizacji. W trakcie inicjalizacji można jednak bezpiecznie zapisywać nowe dane i uzyskiwać do nich dostęp.</translation>
    </message>
</context>
<context>
    <name>LicenseDetails</name>
    <message>
        <source>Licence details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Szczegóły licencji</translation>
    </message>
    <message>
        <source>Software Legal Notices</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Informacje prawne dotyczące oprogramowania</translation>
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
        <translation type="unfinished">Zaloguj się do %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anuluj</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zaloguj się</translation>
    </message>
    <message>
        <source>Enter the computer&apos;s administrator username and password.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wprowadź nazwę użytkownika i hasło administratora komputera.</translation>
    </message>
    <message>
        <source>Username</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Computer administrator</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Administrator komputera</translation>
    </message>
    <message>
        <source>Password</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Hasło</translation>
    </message>
</context>
<context>
    <name>MailServerUnreachable</name>
    <message>
        <source>Email notifications</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Powiadomienia e-mail</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>The email notification feature has been removed. Please excuse the inconvenience but our records indicate that Nolva RAID Manager users did not enable email notifications.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Funkcja powiadomień e-mail została usunięta. Przepraszamy za niedogodności, ale według naszych danych użytkownicy Nolva RAID Manager nie włączali powiadomień e-mail.</translation>
    </message>
</context>
<context>
    <name>MediaPatrolPDWizard</name>
    <message>
        <source>Disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk %1</translation>
    </message>
    <message>
        <source>Details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Szczegóły</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zamknij</translation>
    </message>
    <message>
        <source>HEALTH:</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">KONDYCJA:</translation>
    </message>
    <message>
        <source>Running disk check...</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Trwa sprawdzanie dysku...</translation>
    </message>
    <message>
        <source>Run disk check</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Uruchom sprawdzanie dysku</translation>
    </message>
    <message>
        <source>SIZE:</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ROZMIAR:</translation>
    </message>
    <message>
        <source>Remove as spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Usuń jako zapasowy</translation>
    </message>
</context>
<context>
    <name>MediaPatrolPdIsRunningWarning</name>
    <message>
        <source>Unable to start %1 due to a Disk check in progress. 
You can schedule the %1 for another day or return here once the disk check is complete.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie można uruchomić %1, ponieważ trwa sprawdzanie dysku. 
Możesz zaplanować %1 na inny dzień lub wrócić tutaj po zakończeniu sprawdzania dysku.</translation>
    </message>
    <message>
        <source>Later</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Później</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Harmonogram</translation>
    </message>
</context>
<context>
    <name>MenuPage</name>
    <message>
        <source>Manage array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zarządzaj macierzą</translation>
    </message>
    <message>
        <source>UPGRADE RAID LEVEL</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ZMIEŃ POZIOM RAID</translation>
    </message>
    <message>
        <source>Improve data protection.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Popraw ochronę danych.</translation>
    </message>
    <message>
        <source>ADD A SPARE DRIVE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">DODAJ DYSK ZAPASOWY</translation>
    </message>
    <message>
        <source>A spare drive automatically replaces a failed hard drive.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk zapasowy automatycznie zastępuje uszkodzony dysk twardy.</translation>
    </message>
    <message>
        <source>DELETE ARRAY</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">USUŃ MACIERZ</translation>
    </message>
    <message>
        <source>Warning: Deleting the array deletes all of its data. It cannot be undone.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ostrzeżenie: usunięcie macierzy usuwa wszystkie jej dane. Tej operacji nie można cofnąć.</translation>
    </message>
</context>
<context>
    <name>Models::AdapterSerialText</name>
    <message>
        <source>a space at the start</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">spacja na początku</translation>
    </message>
    <message>
        <source>spaces at the start: %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">spacje na początku: %1</translation>
    </message>
    <message>
        <source>%1 at position %2 cannot be shown</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 na pozycji %2 nie może zostać wyświetlony</translation>
    </message>
    <message>
        <source>a space at the end</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">spacja na końcu</translation>
    </message>
    <message>
        <source>spaces at the end: %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">spacje na końcu: %1</translation>
    </message>
    <message>
        <source>No serial number</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Brak numeru seryjnego</translation>
    </message>
    <message>
        <source>enclosure %1 of %2 without a serial number</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">obudowa %1 z %2 bez numeru seryjnego</translation>
    </message>
    <message>
        <source>enclosure %1 of %2 with this serial number</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">obudowa %1 z %2 z tym numerem seryjnym</translation>
    </message>
    <message>
        <source>direction control %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">znak sterujący kierunkiem %1</translation>
    </message>
    <message>
        <source>zero-width character %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">znak o zerowej szerokości %1</translation>
    </message>
    <message>
        <source>format character %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">znak formatujący %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln spaces</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln spacja</numerusform>
            <numerusform>%Ln spacje</numerusform>
            <numerusform>%Ln spacji</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln direction controls %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln znak sterujący kierunkiem %1</numerusform>
            <numerusform>%Ln znaki sterujące kierunkiem %1</numerusform>
            <numerusform>%Ln znaków sterujących kierunkiem %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero-width characters %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln znak o zerowej szerokości %1</numerusform>
            <numerusform>%Ln znaki o zerowej szerokości %1</numerusform>
            <numerusform>%Ln znaków o zerowej szerokości %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln format characters %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln znak formatujący %1</numerusform>
            <numerusform>%Ln znaki formatujące %1</numerusform>
            <numerusform>%Ln znaków formatujących %1</numerusform>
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
        <translation type="unfinished">%1 na pozycjach od %2 do %3 nie mogą zostać wyświetlone</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more characters that are not shown</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>i jeszcze %Ln znak, który nie jest wyświetlany</numerusform>
            <numerusform>i jeszcze %Ln znaki, które nie są wyświetlane</numerusform>
            <numerusform>i jeszcze %Ln znaków, które nie są wyświetlane</numerusform>
        </translation>
    </message>
    <message>
        <source>space %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">spacja %1</translation>
    </message>
    <message>
        <source>combining mark %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">znak łączący %1</translation>
    </message>
    <message>
        <source>variation selector %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">selektor wariantu %1</translation>
    </message>
    <message>
        <source>filler character %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">znak wypełniający %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln spaces %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln spacja %1</numerusform>
            <numerusform>%Ln spacje %1</numerusform>
            <numerusform>%Ln spacji %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln combining marks %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln znak łączący %1</numerusform>
            <numerusform>%Ln znaki łączące %1</numerusform>
            <numerusform>%Ln znaków łączących %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln variation selectors %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln selektor wariantu %1</numerusform>
            <numerusform>%Ln selektory wariantu %1</numerusform>
            <numerusform>%Ln selektorów wariantu %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln filler characters %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln znak wypełniający %1</numerusform>
            <numerusform>%Ln znaki wypełniające %1</numerusform>
            <numerusform>%Ln znaków wypełniających %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Models::EventItem</name>
    <message>
        <source>just now</source>
        <comment>Elapsed event time</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">przed chwilą</translation>
    </message>
    <message>
        <source>seconds ago</source>
        <comment>Elapsed event time</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">kilka sekund temu</translation>
    </message>
    <message>
        <source>minutes ago</source>
        <comment>Elapsed event time</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">kilka minut temu</translation>
    </message>
    <message>
        <source>hours ago</source>
        <comment>Elapsed event time</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">kilka godzin temu</translation>
    </message>
    <message>
        <source>days ago</source>
        <comment>Elapsed event time</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">kilka dni temu</translation>
    </message>
</context>
<context>
    <name>Models::PDItem</name>
    <message>
        <source>No features found</source>
        <comment>Physical disk features not found</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie znaleziono funkcji</translation>
    </message>
</context>
<context>
    <name>Models::PackageVDItem</name>
    <message>
        <source>RAID broken</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID uszkodzony</translation>
    </message>
    <message>
        <source>No protection</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Brak ochrony</translation>
    </message>
    <message>
        <source>OK (Not initialized)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK (niezainicjowana)</translation>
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
            <numerusform>Brak ochrony (%n dysk)</numerusform>
            <numerusform>Brak ochrony (%n dyski)</numerusform>
            <numerusform>Brak ochrony (%n dysków)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Models::RangeModel</name>
    <message>
        <source>Thunderbolt connection</source>
        <comment>Quintor Bridge API: Adapter link type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Połączenie Thunderbolt</translation>
    </message>
    <message>
        <source>USB connection</source>
        <comment>Quintor Bridge API: Adapter link type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Połączenie USB</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Uruchom ponownie</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wstrzymaj</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wznów</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Przerwij</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Brak</translation>
    </message>
    <message>
        <source>Running</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">W toku</translation>
    </message>
    <message>
        <source>Aborted</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Przerwano</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wstrzymano</translation>
    </message>
    <message>
        <source>Auto paused</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wstrzymano automatycznie</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Niepowodzenie</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Gotowe</translation>
    </message>
    <message>
        <source>Check only</source>
        <comment>Quintor Bridge API: Check type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tylko sprawdzanie</translation>
    </message>
    <message>
        <source>Check and fix</source>
        <comment>Quintor Bridge API: Check type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sprawdzanie i naprawa</translation>
    </message>
    <message>
        <source>Direct access block</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Urządzenie blokowe o dostępie bezpośrednim</translation>
    </message>
    <message>
        <source>Sequential access</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dostęp sekwencyjny</translation>
    </message>
    <message>
        <source>Printer</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Drukarka</translation>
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
        <translation type="unfinished">Jednokrotny zapis</translation>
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
        <translation type="unfinished">Pamięć optyczna</translation>
    </message>
    <message>
        <source>Media changer</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zmieniacz nośników</translation>
    </message>
    <message>
        <source>Storage array controller</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kontroler macierzy dyskowej</translation>
    </message>
    <message>
        <source>No error.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Brak błędów.</translation>
    </message>
    <message>
        <source>Failed.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Niepowodzenie.</translation>
    </message>
    <message>
        <source>Resource not available.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zasób niedostępny.</translation>
    </message>
    <message>
        <source>Data out of range.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dane poza zakresem.</translation>
    </message>
    <message>
        <source>Invalid request.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieprawidłowe żądanie.</translation>
    </message>
    <message>
        <source>Invalid request parameter.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieprawidłowy parametr żądania.</translation>
    </message>
    <message>
        <source>Invalid array ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieprawidłowy identyfikator macierzy.</translation>
    </message>
    <message>
        <source>Invalid disk ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieprawidłowy identyfikator dysku.</translation>
    </message>
    <message>
        <source>Invalid expander ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieprawidłowy identyfikator ekspandera.</translation>
    </message>
    <message>
        <source>Invalid port multiplexer ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieprawidłowy identyfikator multipleksera portów.</translation>
    </message>
    <message>
        <source>Invalid block disk ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieprawidłowy identyfikator dysku blokowego.</translation>
    </message>
    <message>
        <source>Invalid device ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieprawidłowy identyfikator urządzenia.</translation>
    </message>
    <message>
        <source>Invalid RAID mode.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieprawidłowy tryb RAID.</translation>
    </message>
    <message>
        <source>Not supported.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieobsługiwane.</translation>
    </message>
    <message>
        <source>Failed to pass the command because the target is busy.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie można przekazać polecenia, ponieważ cel jest zajęty.</translation>
    </message>
    <message>
        <source>The disk is part of the array and functional.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk należy do macierzy i działa.</translation>
    </message>
    <message>
        <source>Target size cannot be less than the source.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rozmiar docelowy nie może być mniejszy niż źródłowy.</translation>
    </message>
    <message>
        <source>The disk is not a spare drive.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk nie jest dyskiem zapasowym.</translation>
    </message>
    <message>
        <source>The disk is a spare drive.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk jest dyskiem zapasowym.</translation>
    </message>
    <message>
        <source>The requested disk does not exist.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Żądany dysk nie istnieje.</translation>
    </message>
    <message>
        <source>The disk has already been assigned.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk został już przypisany.</translation>
    </message>
    <message>
        <source>The number of disks does not meet the requirements for the specified RAID level.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Liczba dysków nie spełnia wymagań podanego poziomu RAID.</translation>
    </message>
    <message>
        <source>The array is not ready to receive requests.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Macierz nie jest gotowa do przyjmowania żądań.</translation>
    </message>
    <message>
        <source>The array does not exist.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Macierz nie istnieje.</translation>
    </message>
    <message>
        <source>The array is ready.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Macierz jest gotowa.</translation>
    </message>
    <message>
        <source>The array is currently having BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Na macierzy trwa operacja w tle.</translation>
    </message>
    <message>
        <source>The array has not had a BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Na macierzy nie wykonano operacji w tle.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Trwa operacja w tle.</translation>
    </message>
    <message>
        <source>Internal error. Array ID unavailable.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Błąd wewnętrzny. Identyfikator macierzy niedostępny.</translation>
    </message>
    <message>
        <source>Cannot create an array with an ATAPI hard drive.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie można utworzyć macierzy z dyskiem ATAPI.</translation>
    </message>
    <message>
        <source>Invalid RAID 6 parity disk count.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieprawidłowa liczba dysków parzystości RAID 6.</translation>
    </message>
    <message>
        <source>Invalid block size.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieprawidłowy rozmiar bloku.</translation>
    </message>
    <message>
        <source>An upgrade is not required.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizacja nie jest wymagana.</translation>
    </message>
    <message>
        <source>Stripe block size mismatch.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Niezgodne rozmiary bloków paska.</translation>
    </message>
    <message>
        <source>An upgrade is not supported.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizacja nie jest obsługiwana.</translation>
    </message>
    <message>
        <source>The array is not fully initialized.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Macierz nie jest w pełni zainicjowana.</translation>
    </message>
    <message>
        <source>Invalid array name.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieprawidłowa nazwa macierzy.</translation>
    </message>
    <message>
        <source>The disks are not the same type.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dyski nie są tego samego typu.</translation>
    </message>
    <message>
        <source>The disks are not the same block size.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dyski mają różne rozmiary bloku.</translation>
    </message>
    <message>
        <source>Another array is upgrading. You can upgrade one array at a time.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Trwa aktualizacja innej macierzy. Można aktualizować tylko jedną macierz naraz.</translation>
    </message>
    <message>
        <source>The array is performing a BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Macierz wykonuje operację w tle.</translation>
    </message>
    <message>
        <source>Unable to perform more than one disk check at a time.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie można wykonywać więcej niż jednego sprawdzania dysku naraz.</translation>
    </message>
    <message>
        <source>The device and product IDs do not match.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Identyfikatory urządzenia i produktu nie są zgodne.</translation>
    </message>
    <message>
        <source>Invalid disk count.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieprawidłowa liczba dysków.</translation>
    </message>
    <message>
        <source>Invalid BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieprawidłowa operacja w tle.</translation>
    </message>
    <message>
        <source>The selected disks are part of another device.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wybrane dyski należą do innego urządzenia.</translation>
    </message>
    <message>
        <source>Invalid flash type.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieprawidłowy typ pamięci flash.</translation>
    </message>
    <message>
        <source>Invalid flash action.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieprawidłowa operacja na pamięci flash.</translation>
    </message>
    <message>
        <source>The array has an operating system that is running.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Na macierzy działa system operacyjny.</translation>
    </message>
    <message>
        <source>The disk has an operating system that is running.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Na dysku działa system operacyjny.</translation>
    </message>
    <message>
        <source>The device is busy.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Urządzenie jest zajęte.</translation>
    </message>
    <message>
        <source>Invalid flash descriptor data.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieprawidłowe dane deskryptora pamięci flash.</translation>
    </message>
    <message>
        <source>Unable to perform multiple disk checks. Wait for the current disk check to finish before running another disk check.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie można wykonać wielu sprawdzań dysków. Przed uruchomieniem kolejnego poczekaj na zakończenie bieżącego sprawdzania dysku.</translation>
    </message>
    <message>
        <source>The spare disk is in use.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk zapasowy jest w użyciu.</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Urządzenie</translation>
    </message>
    <message>
        <source>Array</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Macierz</translation>
    </message>
    <message>
        <source>Hard drive</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk twardy</translation>
    </message>
    <message>
        <source>Flash memory</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pamięć flash</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Różne</translation>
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
        <translation type="unfinished">Nieznane</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inne</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Informacja</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ostrzeżenie</translation>
    </message>
    <message>
        <source>Minor</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Drobne</translation>
    </message>
    <message>
        <source>Major</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Poważne</translation>
    </message>
    <message>
        <source>Critical</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Krytyczne</translation>
    </message>
    <message>
        <source>Fatal</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Krytyczny błąd</translation>
    </message>
    <message>
        <source>Firmware</source>
        <comment>Quintor Bridge API: File type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Oprogramowanie układowe</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>Quintor Bridge API: Init type cache enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Szybka</translation>
    </message>
    <message>
        <source>Foreground</source>
        <comment>Quintor Bridge API: Init type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Na pierwszym planie</translation>
    </message>
    <message>
        <source>Background</source>
        <comment>Quintor Bridge API: Init type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">W tle</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quintor Bridge API: Init type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Brak</translation>
    </message>
    <message>
        <source>Low power selected.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wybrano tryb niskiego poboru energii.</translation>
    </message>
    <message>
        <source>Alarm sound muted.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dźwięk alarmu wyciszony.</translation>
    </message>
    <message>
        <source>Device identification.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Identyfikacja urządzenia.</translation>
    </message>
    <message>
        <source>Alarm sound unmuted.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dźwięk alarmu włączony.</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quintor Bridge API: Physical disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Brak</translation>
    </message>
    <message>
        <source>Disk check</source>
        <comment>Quintor Bridge API: Physical disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sprawdzanie dysku</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Quintor Bridge API: Physical disk cache enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wyłączona</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Quintor Bridge API: Physical disk cache enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Włączona</translation>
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
        <translation type="unfinished">Pamięć podręczna macierzy</translation>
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
        <translation type="unfinished">Wolny</translation>
    </message>
    <message>
        <source>Assigned</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Przypisany</translation>
    </message>
    <message>
        <source>Spare</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zapasowy</translation>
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
        <translation type="unfinished">Offline (wolny)</translation>
    </message>
    <message>
        <source>Offline (assigned)</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Offline (przypisany)</translation>
    </message>
    <message>
        <source>SMART running</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART w toku</translation>
    </message>
    <message>
        <source>Disk check</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sprawdzanie dysku</translation>
    </message>
    <message>
        <source>Disk check (assigned)</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sprawdzanie dysku (przypisany)</translation>
    </message>
    <message>
        <source>Disk check (spare)</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sprawdzanie dysku (zapasowy)</translation>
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
        <translation type="unfinished">Bez zaokrąglania GB</translation>
    </message>
    <message>
        <source>1 GB rounding</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zaokrąglanie do 1 GB</translation>
    </message>
    <message>
        <source>10 GB rounding</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zaokrąglanie do 10 GB</translation>
    </message>
    <message>
        <source>Once</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Jednorazowo</translation>
    </message>
    <message>
        <source>Daily</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Codziennie</translation>
    </message>
    <message>
        <source>Weekly</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Co tydzień</translation>
    </message>
    <message>
        <source>Monthly</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Co miesiąc</translation>
    </message>
    <message>
        <source>Not started</source>
        <comment>Quintor Bridge API: Schedule status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie rozpoczęto</translation>
    </message>
    <message>
        <source>Unsupported schedule</source>
        <comment>Quintor Bridge API: Schedule status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieobsługiwany harmonogram</translation>
    </message>
    <message>
        <source>Run</source>
        <comment>Quintor Bridge API: Schedule status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Uruchom</translation>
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
        <translation type="unfinished">Gotowe</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Odbudowa</translation>
    </message>
    <message>
        <source>Consistency check and fix</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sprawdzanie i naprawa spójności</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sprawdzanie spójności</translation>
    </message>
    <message>
        <source>Quick initialization</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Szybka inicjalizacja</translation>
    </message>
    <message>
        <source>Background initialization</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicjalizacja w tle</translation>
    </message>
    <message>
        <source>Upgrading</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizacja</translation>
    </message>
    <message>
        <source>Foreground initialization</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicjalizacja na pierwszym planie</translation>
    </message>
    <message>
        <source>Checking the disk</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sprawdzanie dysku</translation>
    </message>
    <message>
        <source>Performance</source>
        <comment>Quintor Bridge API: Virtual disk cache enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wydajność</translation>
    </message>
    <message>
        <source>Protection</source>
        <comment>Quintor Bridge API: Virtual disk cache enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ochrona</translation>
    </message>
    <message>
        <source>Ready but not initialized</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Gotowa, ale niezainicjowana</translation>
    </message>
    <message>
        <source>Degraded</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zdegradowana</translation>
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
        <translation type="unfinished">Częściowo zoptymalizowana</translation>
    </message>
    <message>
        <source>Foreign</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Obca</translation>
    </message>
    <message>
        <source>Importable foreign</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Obca, możliwa do zaimportowania</translation>
    </message>
    <message>
        <source>Not importable foreign</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Obca, niemożliwa do zaimportowania</translation>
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
        <translation type="unfinished">Konflikt wtyczki</translation>
    </message>
    <message>
        <source>Ready and initialized</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Gotowa i zainicjowana</translation>
    </message>
    <message>
        <source>SMART has been enabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Włączono SMART na urządzeniu %1.</translation>
    </message>
    <message>
        <source>SMART has been disabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wyłączono SMART na urządzeniu %1.</translation>
    </message>
    <message>
        <source>Alarm has been enabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Włączono alarm na urządzeniu %1.</translation>
    </message>
    <message>
        <source>Alarm has been disabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wyłączono alarm na urządzeniu %1.</translation>
    </message>
    <message>
        <source>Auto rebuild has been enabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Włączono automatyczną odbudowę na urządzeniu %1.</translation>
    </message>
    <message>
        <source>Auto rebuild has been disabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wyłączono automatyczną odbudowę na urządzeniu %1.</translation>
    </message>
    <message>
        <source>Disk check rate has been changed on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zmieniono szybkość sprawdzania dysków na urządzeniu %1.</translation>
    </message>
    <message>
        <source>%1 is locked and cannot be accessed.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 jest zablokowane i niedostępne.</translation>
    </message>
    <message>
        <source>%1 is unlocked and ready to use.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 jest odblokowane i gotowe do użycia.</translation>
    </message>
    <message>
        <source>%1 lost %2 event(s) / %3 cover %4 event(s).</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: utracone zdarzenia: %2 / %3 obejmuje zdarzeń: %4.</translation>
    </message>
    <message>
        <source>%1 is offline.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 jest w trybie offline.</translation>
    </message>
    <message>
        <source>%1 is online.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 jest w trybie online.</translation>
    </message>
    <message>
        <source>%1 created.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Utworzono %1.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Usunięto %1.</translation>
    </message>
    <message>
        <source>%1 is degraded.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 jest zdegradowane.</translation>
    </message>
    <message>
        <source>Redundancy disk for %1 is missing.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Brak dysku nadmiarowego dla %1.</translation>
    </message>
    <message>
        <source>Cache mode on %1 has been changed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zmieniono tryb pamięci podręcznej na %1.</translation>
    </message>
    <message>
        <source>Synchronization on %1 succeeded.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Synchronizacja na %1 zakończyła się powodzeniem.</translation>
    </message>
    <message>
        <source>Consistency check on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rozpoczęcie sprawdzania spójności na %1.</translation>
    </message>
    <message>
        <source>Consistency check on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ponowne uruchomienie sprawdzania spójności na %1.</translation>
    </message>
    <message>
        <source>Consistency check on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wstrzymanie sprawdzania spójności na %1.</translation>
    </message>
    <message>
        <source>Consistency check on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wznowienie sprawdzania spójności na %1.</translation>
    </message>
    <message>
        <source>Consistency check on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Przerwanie sprawdzania spójności na %1.</translation>
    </message>
    <message>
        <source>Consistency check on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zakończenie sprawdzania spójności na %1.</translation>
    </message>
    <message>
        <source>Consistency check on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Postęp sprawdzania spójności na %1: %2%.</translation>
    </message>
    <message>
        <source>Consistency check on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Niepowodzenie sprawdzania spójności na %1.</translation>
    </message>
    <message>
        <source>Consistency check on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatyczne wstrzymanie sprawdzania spójności na %1.</translation>
    </message>
    <message>
        <source>Consistency check on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatyczne wznowienie sprawdzania spójności na %1.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rozpoczęcie naprawy spójności na %1.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ponowne uruchomienie naprawy spójności na %1.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wstrzymanie naprawy spójności na %1.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wznowienie naprawy spójności na %1.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Przerwanie naprawy spójności na %1.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zakończenie naprawy spójności na %1.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Postęp naprawy spójności na %1: %2%.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Niepowodzenie naprawy spójności na %1.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatyczne wstrzymanie naprawy spójności na %1.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatyczne wznowienie naprawy spójności na %1.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rozpoczęcie szybkiej inicjalizacji na %1.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ponowne uruchomienie szybkiej inicjalizacji na %1.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wstrzymanie szybkiej inicjalizacji na %1.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wznowienie szybkiej inicjalizacji na %1.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Przerwanie szybkiej inicjalizacji na %1.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zakończenie szybkiej inicjalizacji na %1.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Postęp szybkiej inicjalizacji na %1: %2%.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Niepowodzenie szybkiej inicjalizacji na %1.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatyczne wstrzymanie szybkiej inicjalizacji na %1.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatyczne wznowienie szybkiej inicjalizacji na %1.</translation>
    </message>
    <message>
        <source>Full initialization on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rozpoczęcie pełnej inicjalizacji na %1.</translation>
    </message>
    <message>
        <source>Full initialization on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ponowne uruchomienie pełnej inicjalizacji na %1.</translation>
    </message>
    <message>
        <source>Full initialization on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wstrzymanie pełnej inicjalizacji na %1.</translation>
    </message>
    <message>
        <source>Full initialization on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wznowienie pełnej inicjalizacji na %1.</translation>
    </message>
    <message>
        <source>Full initialization on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Przerwanie pełnej inicjalizacji na %1.</translation>
    </message>
    <message>
        <source>Full initialization on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zakończenie pełnej inicjalizacji na %1.</translation>
    </message>
    <message>
        <source>Full initialization on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Postęp pełnej inicjalizacji na %1: %2%.</translation>
    </message>
    <message>
        <source>Full initialization on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Niepowodzenie pełnej inicjalizacji na %1.</translation>
    </message>
    <message>
        <source>Full initialization on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatyczne wstrzymanie pełnej inicjalizacji na %1.</translation>
    </message>
    <message>
        <source>Full initialization on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatyczne wznowienie pełnej inicjalizacji na %1.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rozpoczęcie inicjalizacji na pierwszym planie na %1.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ponowne uruchomienie inicjalizacji na pierwszym planie na %1.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wstrzymanie inicjalizacji na pierwszym planie na %1.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wznowienie inicjalizacji na pierwszym planie na %1.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Przerwanie inicjalizacji na pierwszym planie na %1.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zakończenie inicjalizacji na pierwszym planie na %1.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Postęp inicjalizacji na pierwszym planie na %1: %2%.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Niepowodzenie inicjalizacji na pierwszym planie na %1.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatyczne wstrzymanie inicjalizacji na pierwszym planie na %1.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatyczne wznowienie inicjalizacji na pierwszym planie na %1.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rozpoczęcie odbudowy dysku na %1.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ponowne uruchomienie odbudowy dysku na %1.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wstrzymanie odbudowy dysku na %1.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wznowienie odbudowy dysku na %1.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Przerwanie odbudowy dysku na %1.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zakończenie odbudowy dysku na %1.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Postęp odbudowy dysku na %1: %2%.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Niepowodzenie odbudowy dysku na %1.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatyczne wstrzymanie odbudowy dysku na %1.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatyczne wznowienie odbudowy dysku na %1.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rozpoczęcie aktualizacji RAID na %1.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ponowne uruchomienie aktualizacji RAID na %1.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wstrzymanie aktualizacji RAID na %1.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wznowienie aktualizacji RAID na %1.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Przerwanie aktualizacji RAID na %1.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zakończenie aktualizacji RAID na %1.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Postęp aktualizacji RAID na %1: %2%.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Niepowodzenie aktualizacji RAID na %1.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatyczne wstrzymanie aktualizacji RAID na %1.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatyczne wznowienie aktualizacji RAID na %1.</translation>
    </message>
    <message>
        <source>Consistency check found serious errors on %1 (inconsistent LBA %2 %3).</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sprawdzanie spójności wykryło poważne błędy na %1 (niespójny LBA %2 %3).</translation>
    </message>
    <message>
        <source>%1 modified to %2.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced with virtual disk name. Placeholder %2 will be replaced with destination RAID type name</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zmieniono %1 na %2.</translation>
    </message>
    <message>
        <source>%1 is locked.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 jest zablokowane.</translation>
    </message>
    <message>
        <source>%1 is unlocked.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 jest odblokowane.</translation>
    </message>
    <message>
        <source>Disk %1 is offline.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk %1 jest w trybie offline.</translation>
    </message>
    <message>
        <source>Disk %1 is online.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk %1 jest w trybie online.</translation>
    </message>
    <message>
        <source>Disk %1 is missing.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Brak dysku %1.</translation>
    </message>
    <message>
        <source>Disk %1 timed out.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Przekroczono limit czasu dysku %1.</translation>
    </message>
    <message>
        <source>Disk %1 read/write error.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Błąd odczytu/zapisu na dysku %1.</translation>
    </message>
    <message>
        <source>Disk %1 SMART started.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Uruchomiono SMART dysku %1.</translation>
    </message>
    <message>
        <source>Fixing disk %1 error.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Naprawianie błędu dysku %1.</translation>
    </message>
    <message>
        <source>Disk %1 is connected.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk %1 jest podłączony.</translation>
    </message>
    <message>
        <source>Disk %1 is not connected.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk %1 nie jest podłączony.</translation>
    </message>
    <message>
        <source>Disk %1 has been assigned as a spare drive.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk %1 przypisano jako dysk zapasowy.</translation>
    </message>
    <message>
        <source>Disk %1 has been removed as a spare drive.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk %1 usunięto z dysków zapasowych.</translation>
    </message>
    <message>
        <source>SMART was over the threshold on disk %1.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART przekroczył próg na dysku %1.</translation>
    </message>
    <message>
        <source>SMART polling failed on disk %1.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Odpytywanie SMART dysku %1 nie powiodło się.</translation>
    </message>
    <message>
        <source>Bad block table on disk %1 is 80% full.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tablica uszkodzonych bloków dysku %1 jest zapełniona w 80%.</translation>
    </message>
    <message>
        <source>Bad block table on disk %1 is full.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tablica uszkodzonych bloków dysku %1 jest pełna.</translation>
    </message>
    <message>
        <source>Bad block reassigned on disk %1.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ponownie przypisano uszkodzony blok na dysku %1.</translation>
    </message>
    <message>
        <source>The cache mode for disk %1 has been changed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zmieniono tryb pamięci podręcznej dysku %1.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 started.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rozpoczęcie sprawdzania dysku %1.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 restarted.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ponowne uruchomienie sprawdzania dysku %1.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 paused.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wstrzymanie sprawdzania dysku %1.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 resumed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wznowienie sprawdzania dysku %1.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 aborted.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Przerwanie sprawdzania dysku %1.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 completed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zakończenie sprawdzania dysku %1.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 is %2% done.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Postęp sprawdzania dysku %1: %2%.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 failed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Niepowodzenie sprawdzania dysku %1.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 auto paused.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatyczne wstrzymanie sprawdzania dysku %1.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 auto resumed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatyczne wznowienie sprawdzania dysku %1.</translation>
    </message>
    <message>
        <source>Command [0x%2] on disk %1 failed. Sense key=0x%3, ASC=0x%4, ASCQ=0x%5.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Polecenie [0x%2] na dysku %1 nie powiodło się. Sense key=0x%3, ASC=0x%4, ASCQ=0x%5.</translation>
    </message>
    <message>
        <source>Bad sector detected on disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wykryto uszkodzony sektor na dysku %1 pod LBA 0x%2%08x, liczba=%3.</translation>
    </message>
    <message>
        <source>Bad sector fixed on disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Naprawiono uszkodzony sektor na dysku %1 pod LBA 0x%2%08x, liczba=%3.</translation>
    </message>
    <message>
        <source>Disk %1 has been changed to a free disk.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk %1 zmieniono na dysk wolny.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a plain disk on the AES enabled port.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk %1 jest offline z powodu niezaszyfrowanego dysku na porcie z włączonym AES.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a crypto disk on the AES disabled port.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk %1 jest offline z powodu zaszyfrowanego dysku na porcie z wyłączonym AES.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a cipher mismatch between the disk and port.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk %1 jest offline z powodu niezgodności szyfrowania dysku i portu.</translation>
    </message>
    <message>
        <source>Spare disk %1 used by array %2.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk zapasowy %1 użyty przez macierz %2.</translation>
    </message>
    <message>
        <source>Bad sector detected while reading disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wykryto uszkodzony sektor podczas odczytu dysku %1 pod LBA 0x%2%08x, liczba=%3.</translation>
    </message>
    <message>
        <source>Bad sector detected while writing to disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wykryto uszkodzony sektor podczas zapisu na dysk %1 pod LBA 0x%2%08x, liczba=%3.</translation>
    </message>
    <message>
        <source>Disk %1 is locked.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk %1 jest zablokowany.</translation>
    </message>
    <message>
        <source>Disk %1 is unlocked.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk %1 jest odblokowany.</translation>
    </message>
    <message>
        <source>Downloaded flash image is corrupt.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pobrany obraz flash jest uszkodzony.</translation>
    </message>
    <message>
        <source>Flash erase error.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Błąd kasowania pamięci flash.</translation>
    </message>
    <message>
        <source>Flash timeout during erase.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Przekroczono limit czasu kasowania pamięci flash.</translation>
    </message>
    <message>
        <source>Flash error.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Błąd pamięci flash.</translation>
    </message>
    <message>
        <source>Flashing image: %1.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zapisywanie obrazu: %1.</translation>
    </message>
    <message>
        <source>Flash of new firmware image(s) complete.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zapis nowego oprogramowania układowego zakończony.</translation>
    </message>
    <message>
        <source>Flash programming error.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Błąd programowania pamięci flash.</translation>
    </message>
    <message>
        <source>Flash timeout during programming.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Przekroczono limit czasu programowania pamięci flash.</translation>
    </message>
    <message>
        <source>Flash chip type unknown.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieznany typ układu flash.</translation>
    </message>
    <message>
        <source>Flash command set unknown.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieznany zestaw poleceń pamięci flash.</translation>
    </message>
    <message>
        <source>Flash verify failure.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Weryfikacja pamięci flash nie powiodła się.</translation>
    </message>
    <message>
        <source>Flash rate changed to %1 seconds.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zmieniono częstotliwość flash na %1 s.</translation>
    </message>
    <message>
        <source>Normal flash write operation failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zwykły zapis do pamięci flash nie powiódł się.</translation>
    </message>
    <message>
        <source>Normal flash read operation failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zwykły odczyt z pamięci flash nie powiódł się.</translation>
    </message>
    <message>
        <source>Update image succeeded.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizacja obrazu powiodła się.</translation>
    </message>
    <message>
        <source>Backup image succeeded.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kopia zapasowa obrazu powiodła się.</translation>
    </message>
    <message>
        <source>Update image failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizacja obrazu nie powiodła się.</translation>
    </message>
    <message>
        <source>Backup image failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kopia zapasowa obrazu nie powiodła się.</translation>
    </message>
    <message>
        <source>Invalid image generation.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieprawidłowa generacja obrazu.</translation>
    </message>
    <message>
        <source>Invalid dual image generation.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieprawidłowa generacja obrazu podwójnego.</translation>
    </message>
    <message>
        <source>Corrupt image header (invalid signature).</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Uszkodzony nagłówek obrazu (nieprawidłowy podpis).</translation>
    </message>
    <message>
        <source>Invalid flash image data.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieprawidłowe dane obrazu flash.</translation>
    </message>
    <message>
        <source>Invalid data and header image.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieprawidłowe dane i nagłówek obrazu.</translation>
    </message>
    <message>
        <source>Configuration cleared.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wyczyszczono konfigurację.</translation>
    </message>
    <message>
        <source>Background activity rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zmieniono szybkość operacji w tle na %1%.</translation>
    </message>
    <message>
        <source>Fatal firmware error: %1.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Krytyczny błąd oprogramowania układowego: %1.</translation>
    </message>
    <message>
        <source>Factory defaults restored.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Przywrócono ustawienia fabryczne.</translation>
    </message>
    <message>
        <source>Hibernation command received from host.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Odebrano polecenie hibernacji od hosta.</translation>
    </message>
    <message>
        <source>Multi-bit ECC error: ECAR=%x ELOG=%x, (%1).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wielobitowy błąd ECC: ECAR=%x ELOG=%x, (%1).</translation>
    </message>
    <message>
        <source>Single-bit ECC error: ECAR=%x ELOG=%x, (%1).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Jednobitowy błąd ECC: ECAR=%x ELOG=%x, (%1).</translation>
    </message>
    <message>
        <source>Shutdown command received from the host.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Odebrano polecenie zamknięcia od hosta.</translation>
    </message>
    <message>
        <source>Time established as %1; (%2 seconds since power on).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ustawiono czas %1; (%2 s od włączenia).</translation>
    </message>
    <message>
        <source>User entered firmware debugger.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Użytkownik uruchomił debuger oprogramowania układowego.</translation>
    </message>
    <message>
        <source>Format complete on %1.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zakończono formatowanie %1.</translation>
    </message>
    <message>
        <source>Format started on %1.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rozpoczęto formatowanie %1.</translation>
    </message>
    <message>
        <source>Reassign write operation on %1 is %2%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ponowne przypisanie zapisu na %1: %2%.</translation>
    </message>
    <message>
        <source>Unexpected sense: %1, CDB%2, Sense: %3.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieoczekiwany sense: %1, CDB%2, Sense: %3.</translation>
    </message>
    <message>
        <source>Replaced missing as %1 on array %2 row %3.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zastąpiono brakujący jako %1 w macierzy %2, wiersz %3.</translation>
    </message>
    <message>
        <source>%1 is not a compatible device.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 nie jest zgodnym urządzeniem.</translation>
    </message>
    <message>
        <source>Disk missing from array %1 configuration on boot.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Przy rozruchu brak dysku w konfiguracji macierzy %1.</translation>
    </message>
    <message>
        <source>Array %1 will go offline at boot due to missing disk(s).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Macierz %1 przy rozruchu przejdzie w tryb offline z powodu brakujących dysków.</translation>
    </message>
    <message>
        <source>Array %1 missing at boot.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Przy rozruchu brak macierzy %1.</translation>
    </message>
    <message>
        <source>The previous configuration is missing at boot.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Przy rozruchu brak poprzedniej konfiguracji.</translation>
    </message>
    <message>
        <source>Disk %1 is too small to be used for auto rebuild.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk %1 jest za mały do automatycznej odbudowy.</translation>
    </message>
    <message>
        <source>Synchronize rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zmieniono szybkość synchronizacji na %1%.</translation>
    </message>
    <message>
        <source>Initialization rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zmieniono szybkość inicjalizacji na %1%.</translation>
    </message>
    <message>
        <source>Rebuild rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zmieniono szybkość odbudowy na %1%.</translation>
    </message>
    <message>
        <source>Upgrade rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zmieniono szybkość aktualizacji na %1%.</translation>
    </message>
    <message>
        <source>Disk check rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zmieniono szybkość sprawdzania dysków na %1%.</translation>
    </message>
    <message>
        <source>Adapter alarm set to mute.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Alarm adaptera wyciszony.</translation>
    </message>
    <message>
        <source>Request to create RAID %1 (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Żądanie utworzenia RAID %1 (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 acknowledged (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Potwierdzono żądanie utworzenia RAID %1 (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 canceled (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anulowano żądanie utworzenia RAID %1 (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 timed out (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Upłynął limit czasu żądania utworzenia RAID %1 (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 finished (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zakończono żądanie utworzenia RAID %1 (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Żądanie usunięcia RAID %1 (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 acknowledged (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Potwierdzono żądanie usunięcia RAID %1 (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 canceled (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anulowano żądanie usunięcia RAID %1 (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 timed out (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Upłynął limit czasu żądania usunięcia RAID %1 (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 finished (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zakończono żądanie usunięcia RAID %1 (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Żądanie zmiany konfiguracji (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Potwierdzono żądanie zmiany konfiguracji (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anulowano żądanie zmiany konfiguracji (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Upłynął limit czasu żądania zmiany konfiguracji (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zakończono żądanie zmiany konfiguracji (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Żądanie zmiany konfiguracji.</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Potwierdzono żądanie zmiany konfiguracji.</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anulowano żądanie zmiany konfiguracji.</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Upłynął limit czasu żądania zmiany konfiguracji.</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zakończono żądanie zmiany konfiguracji.</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Żądanie zmiany konfiguracji (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Potwierdzono żądanie zmiany konfiguracji (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anulowano żądanie zmiany konfiguracji (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Upłynął limit czasu żądania zmiany konfiguracji (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zakończono żądanie zmiany konfiguracji (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Żądanie zmiany konfiguracji.</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Potwierdzono żądanie zmiany konfiguracji.</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anulowano żądanie zmiany konfiguracji.</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Upłynął limit czasu żądania zmiany konfiguracji.</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zakończono żądanie zmiany konfiguracji.</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Żądanie zmiany konfiguracji (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Potwierdzono żądanie zmiany konfiguracji (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anulowano żądanie zmiany konfiguracji (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Upłynął limit czasu żądania zmiany konfiguracji (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zakończono żądanie zmiany konfiguracji (przycisk zasilania).</translation>
    </message>
    <message>
        <source>%1 temperature check pass.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: kontrola temperatury zakończona pomyślnie.</translation>
    </message>
    <message>
        <source>%1 high temperature.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: wysoka temperatura.</translation>
    </message>
    <message>
        <source>%1 critical temperature. Immediate action required.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: temperatura krytyczna. Wymagane natychmiastowe działanie.</translation>
    </message>
    <message>
        <source>%1 fan %2 check pass.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: kontrola wentylatora %2 zakończona pomyślnie.</translation>
    </message>
    <message>
        <source>%1 defective fan %2 found.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: wykryto uszkodzony wentylator %2.</translation>
    </message>
    <message>
        <source>%1 missing fan %2 found.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: brak wentylatora %2.</translation>
    </message>
    <message>
        <source>%1 power supply %2 alert.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: alert zasilacza %2.</translation>
    </message>
    <message>
        <source>%1 power supply %2 is ready.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: zasilacz %2 jest gotowy.</translation>
    </message>
    <message>
        <source>%1 mute selected.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: wybrano wyciszenie.</translation>
    </message>
    <message>
        <source>%1 identification selected.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: wybrano identyfikację.</translation>
    </message>
    <message>
        <source>%1 identification is on.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: identyfikacja jest włączona.</translation>
    </message>
    <message>
        <source>%1 identification is off.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: identyfikacja jest wyłączona.</translation>
    </message>
    <message>
        <source>%1 casing is open.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: obudowa jest otwarta.</translation>
    </message>
    <message>
        <source>%1 casing is closed.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: obudowa jest zamknięta.</translation>
    </message>
    <message>
        <source>%1 experiencing low power status.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: stan niskiego poboru energii.</translation>
    </message>
    <message>
        <source>%1 is idle.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 jest bezczynne.</translation>
    </message>
    <message>
        <source>%1 has been connected.</source>
        <comment>Quintor Bridge API: Internal event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Podłączono %1.</translation>
    </message>
    <message>
        <source>%1 has been disconnected.</source>
        <comment>Quintor Bridge API: Internal event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Odłączono %1.</translation>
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
        <translation type="unfinished">Naciśnij przycisk potwierdzenia RAID końcem małego, ostro zakończonego przedmiotu.</translation>
    </message>
    <message>
        <source>Push the power button to confirm the modification to the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Naciśnij przycisk zasilania, aby potwierdzić zmianę macierzy.</translation>
    </message>
    <message>
        <source>Push to confirm</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Naciśnij, aby potwierdzić</translation>
    </message>
    <message>
        <source>Modifying the array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zmienianie macierzy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Proszę czekać</translation>
    </message>
    <message>
        <source>The request has been canceled due to a timeout.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Żądanie zostało anulowane z powodu przekroczenia limitu czasu.</translation>
    </message>
</context>
<context>
    <name>NeedPermissions</name>
    <message>
        <source>Permission Required</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wymagane uprawnienie</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Nolva RAID Manager requires permission to manage compatible Nolva storage devices. Please go to Privacy &amp; Security Preferences to allow Nolva RAID Manager access removable volumes.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager wymaga uprawnień do zarządzania zgodnymi urządzeniami pamięci masowej Nolva. Przejdź do preferencji Prywatność i ochrona, aby zezwolić aplikacji Nolva RAID Manager na dostęp do woluminów wymiennych.</translation>
    </message>
</context>
<context>
    <name>NewDeviceDetected</name>
    <message>
        <source>New device detected</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wykryto nowe urządzenie</translation>
    </message>
    <message>
        <source>Do you want to go to %1?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Czy chcesz przejść do %1?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anuluj</translation>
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
        <translation type="unfinished">Brak ochrony</translation>
    </message>
    <message>
        <source>A disk is missing or experiencing errors. No data has been lost but RAID protection is no longer available. Replace the missing disk as soon as possible to avoid potential data loss.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Brakuje dysku lub dysk zgłasza błędy. Żadne dane nie zostały utracone, ale ochrona RAID nie jest już dostępna. Jak najszybciej wymień brakujący dysk, aby uniknąć możliwej utraty danych.</translation>
    </message>
</context>
<context>
    <name>NoProtectionRAID0Warning</name>
    <message>
        <source>No protection</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Brak ochrony</translation>
    </message>
    <message>
        <source>RAID 0 does not protect data on the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID 0 nie chroni danych w macierzy.</translation>
    </message>
</context>
<context>
    <name>NotDoneOnTwin</name>
    <message>
        <source>Not done</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie wykonano</translation>
    </message>
    <message>
        <source>This was not done, and nothing on the enclosure has changed.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie wykonano tej czynności i w obudowie nic się nie zmieniło.</translation>
    </message>
</context>
<context>
    <name>NotOptimalSlidersSetting</name>
    <message>
        <source>Moving multiple sliders to High can affect performance.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ustawienie wielu suwaków na Wysoki może wpłynąć na wydajność.</translation>
    </message>
</context>
<context>
    <name>NotOptimizedPage</name>
    <message>
        <source>Continue</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kontynuuj</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wstecz</translation>
    </message>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ostrzeżenie</translation>
    </message>
    <message>
        <source>The array is not optimized for performance. Select all disks for a single array or, create an array comprised of all odd number disks or all even number disks.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Macierz nie jest zoptymalizowana pod kątem wydajności. Wybierz wszystkie dyski do jednej macierzy lub utwórz macierz tylko z dysków o numerach nieparzystych albo tylko parzystych.</translation>
    </message>
</context>
<context>
    <name>NotReadNotice</name>
    <message>
        <source>cannot be read now</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">nie można teraz odczytać</translation>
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
        <translation type="unfinished">Rozmiar</translation>
    </message>
    <message>
        <source>Status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stan</translation>
    </message>
    <message>
        <source>Current speed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Bieżąca szybkość</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Identyfikator urządzenia</translation>
    </message>
    <message>
        <source>Feature support</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Obsługiwane funkcje</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Numer seryjny</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wersja oprogramowania układowego</translation>
    </message>
</context>
<context>
    <name>PageApplicationSettings</name>
    <message>
        <source>App Settings</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ustawienia aplikacji</translation>
    </message>
    <message>
        <source>Language</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Język</translation>
    </message>
    <message>
        <source>Send usage information</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wysyłaj informacje o użytkowaniu</translation>
    </message>
    <message>
        <source>Help Nolva improve your user experience.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pomóż firmie Nolva ulepszyć środowisko użytkownika.</translation>
    </message>
    <message>
        <source>Anonymous usage data is reported when you are connected to the internet.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anonimowe dane o użytkowaniu są wysyłane po połączeniu z internetem.</translation>
    </message>
    <message>
        <source>Version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wersja</translation>
    </message>
    <message>
        <source>Nolva RAID Manager is built with Qt framework under LGPL v.3 license.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager został zbudowany na platformie Qt na licencji LGPL v.3.</translation>
    </message>
    <message>
        <source>License details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Szczegóły licencji</translation>
    </message>
</context>
<context>
    <name>PageArray</name>
    <message>
        <source>Disks</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dyski</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Konserwacja</translation>
    </message>
</context>
<context>
    <name>PageArrayDisks</name>
    <message numerus="yes">
        <source>%n disk(s)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n dysk</numerusform>
            <numerusform>%n dyski</numerusform>
            <numerusform>%n dysków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spare(s)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n zapasowy</numerusform>
            <numerusform>%n zapasowe</numerusform>
            <numerusform>%n zapasowych</numerusform>
        </translation>
    </message>
    <message>
        <source>spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">zapasowy</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 + %2</translation>
    </message>
    <message>
        <source>Missing</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Brak</translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 (%2%)</translation>
    </message>
    <message>
        <source>Disk check</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sprawdzanie dysku</translation>
    </message>
    <message>
        <source>SMART running</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART w toku</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pojemność</translation>
    </message>
    <message>
        <source>Status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stan</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>(Not initialized)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">(Niezainicjowana)</translation>
    </message>
    <message>
        <source>Manage</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zarządzaj</translation>
    </message>
    <message>
        <source>Array details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Szczegóły macierzy</translation>
    </message>
    <message>
        <source>DISK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">DYSK</translation>
    </message>
    <message>
        <source>CAPACITY</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">POJEMNOŚĆ</translation>
    </message>
    <message>
        <source>SMART</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">STAN</translation>
    </message>
    <message>
        <source>RAID broken.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID uszkodzony.</translation>
    </message>
    <message>
        <source>No protection.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Brak ochrony.</translation>
    </message>
    <message>
        <source>More info.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Więcej informacji.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk %1</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk %1 (zapasowy)</translation>
    </message>
    <message>
        <source>Disk</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk</translation>
    </message>
    <message>
        <source>Details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Szczegóły</translation>
    </message>
    <message>
        <source>Info</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Informacja</translation>
    </message>
</context>
<context>
    <name>PageArrayMaintenance</name>
    <message>
        <source>Background initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicjalizacja w tle</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sprawdzanie spójności</translation>
    </message>
    <message>
        <source>Consistency check and fix</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sprawdzanie i naprawa spójności</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 o %2</translation>
    </message>
    <message>
        <source>Unavailable due to one of the following: the array has already been initialized or another disk activity is in progress.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Niedostępne z jednego z następujących powodów: macierz została już zainicjowana lub trwa inna operacja dyskowa.</translation>
    </message>
    <message>
        <source>Erases the array and fixes sector errors that can lead to corrupt data. An initialization can run for hours or days based upon the array&apos;s capacity. You can safely write new data during the initialization.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Czyści macierz i naprawia błędy sektorów, które mogą prowadzić do uszkodzenia danych. Inicjalizacja może trwać godziny lub dni, zależnie od pojemności macierzy. W trakcie inicjalizacji można bezpiecznie zapisywać nowe dane.</translation>
    </message>
    <message>
        <source>Unavailable due to one or some of the following: a background initialization must be run first; another disk activity is in progress; the RAID is degraded, broken or only partially optimized.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Niedostępne z jednego lub kilku następujących powodów: najpierw należy przeprowadzić inicjalizację w tle; trwa inna operacja dyskowa; RAID jest zdegradowany, uszkodzony lub tylko częściowo zoptymalizowany.</translation>
    </message>
    <message>
        <source>Scan the array to check data integrity. Run this test to check the health of the array without fixing errors.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Skanuje macierz w celu sprawdzenia integralności danych. Ten test sprawdza stan macierzy bez naprawiania błędów.</translation>
    </message>
    <message>
        <source>Scan the array to check data integrity and repair any errors. There is a risk of losing data since changes are made to the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Skanuje macierz w celu sprawdzenia integralności danych i naprawy błędów. Ponieważ macierz jest modyfikowana, istnieje ryzyko utraty danych.</translation>
    </message>
    <message>
        <source>Run</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Uruchom</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Harmonogram</translation>
    </message>
    <message>
        <source>JOB NAME</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">NAZWA ZADANIA</translation>
    </message>
    <message>
        <source>TARGET</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">CEL</translation>
    </message>
    <message>
        <source>TIME</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">CZAS</translation>
    </message>
    <message>
        <source>FREQUENCY</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">CZĘSTOTLIWOŚĆ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Edytuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Usuń</translation>
    </message>
</context>
<context>
    <name>PageDisk</name>
    <message>
        <source>Run disk check</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Uruchom sprawdzanie dysku</translation>
    </message>
    <message>
        <source>Check disk</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sprawdź dysk</translation>
    </message>
    <message>
        <source>Add to array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dodaj do macierzy</translation>
    </message>
    <message>
        <source>Add spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dodaj dysk zapasowy</translation>
    </message>
    <message>
        <source>Remove as spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Usuń jako zapasowy</translation>
    </message>
    <message>
        <source>Remove as global spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Usuń jako globalny zapasowy</translation>
    </message>
    <message>
        <source>Global spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Globalny zapasowy</translation>
    </message>
    <message>
        <source>Disk %1 (Global spare)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk %1 (globalny zapasowy)</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk %1 (zapasowy)</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk %1</translation>
    </message>
    <message>
        <source>Actions</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Akcje</translation>
    </message>
    <message>
        <source>Apply</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zastosuj</translation>
    </message>
    <message>
        <source>Details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Szczegóły</translation>
    </message>
    <message>
        <source>please choose</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">wybierz</translation>
    </message>
</context>
<context>
    <name>PageNotifications</name>
    <message>
        <source>%1 at %2</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 o %2</translation>
    </message>
    <message>
        <source>Download events log</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pobierz dziennik zdarzeń</translation>
    </message>
    <message>
        <source>Nolva log files</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pliki dziennika Nolva</translation>
    </message>
    <message>
        <source>All files</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wszystkie pliki</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Powiadomienia</translation>
    </message>
    <message>
        <source>Download log</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pobierz dziennik</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Filter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Filtr</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">KATEGORIA</translation>
    </message>
    <message>
        <source>DATE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">DATA</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Usuń</translation>
    </message>
    <message>
        <source>Informational</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Informacyjne</translation>
    </message>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Błąd</translation>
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
        <translation type="unfinished">MACIERZE RAID</translation>
    </message>
    <message>
        <source>NAME</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">NAZWA</translation>
    </message>
    <message>
        <source>CAPACITY</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">POJEMNOŚĆ</translation>
    </message>
    <message>
        <source>RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID</translation>
    </message>
    <message>
        <source>DISTRIBUTION</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ROZKŁAD</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">STAN</translation>
    </message>
    <message>
        <source>Modify</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Modyfikuj</translation>
    </message>
    <message>
        <source>Create array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Utwórz macierz</translation>
    </message>
    <message>
        <source>You can create multiple arrays but a USB connection limits access to the array that includes disk 1. A Thunderbolt connection allows your %1 to access multiple arrays.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Można utworzyć wiele macierzy, ale połączenie USB ogranicza dostęp do macierzy zawierającej dysk 1. Połączenie Thunderbolt pozwala komputerowi %1 korzystać z wielu macierzy.</translation>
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
        <translation type="unfinished">Szczegółowe informacje o pojemności dysków:</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>(Not initialized)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">(Niezainicjowana)</translation>
    </message>
    <message>
        <source>Info</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Informacja</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizuj</translation>
    </message>
    <message>
        <source>Add spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dodaj dysk zapasowy</translation>
    </message>
    <message>
        <source>Rename</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zmień nazwę</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Usuń</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pamięć podręczna dysku</translation>
    </message>
    <message>
        <source>Array Cache</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pamięć podręczna macierzy</translation>
    </message>
    <message>
        <source>Rebuild array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Odbuduj macierz</translation>
    </message>
</context>
<context>
    <name>PageOverviewDeviceEncrypted</name>
    <message>
        <source>Adapter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Adapter</translation>
    </message>
    <message>
        <source>Your device is locked.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Urządzenie jest zablokowane.</translation>
    </message>
    <message>
        <source>Unlock with Pellore.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Odblokuj za pomocą Pellore.</translation>
    </message>
    <message>
        <source>Your %1 is locked and cannot be accessed. Unlock the device with %2.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Urządzenie %1 jest zablokowane i niedostępne. Odblokuj je za pomocą %2.</translation>
    </message>
</context>
<context>
    <name>PageOverviewEmpty</name>
    <message>
        <source>Create an array to get started</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aby rozpocząć, utwórz macierz</translation>
    </message>
    <message>
        <source>Create array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Utwórz macierz</translation>
    </message>
</context>
<context>
    <name>PageOverviewFirmwareOutOfDate</name>
    <message>
        <source>Adapter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Adapter</translation>
    </message>
    <message>
        <source>RAID Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Oprogramowanie układowe RAID</translation>
    </message>
    <message>
        <source>System Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Oprogramowanie układowe systemu</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Oprogramowanie układowe</translation>
    </message>
    <message>
        <source>Incompatible firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Niezgodne oprogramowanie układowe</translation>
    </message>
    <message>
        <source>The version of %1 on your %2 is not compatible with this version of Nolva RAID Manager.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wersja %1 w urządzeniu %2 nie jest zgodna z tą wersją Nolva RAID Manager.</translation>
    </message>
    <message>
        <source>To use Nolva RAID Manager, please</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aby korzystać z Nolva RAID Manager,</translation>
    </message>
    <message>
        <source>update the firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">zaktualizuj oprogramowanie układowe</translation>
    </message>
</context>
<context>
    <name>PageOverviewLowPower</name>
    <message>
        <source>Adapter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Adapter</translation>
    </message>
    <message>
        <source>Low power mode.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tryb niskiego poboru energii.</translation>
    </message>
    <message>
        <source>More info.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Więcej informacji.</translation>
    </message>
    <message>
        <source>Your &lt;b&gt;%1&lt;/b&gt; is in idle mode. To access your storage, apply a short push to the power button.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Urządzenie &lt;b&gt;%1&lt;/b&gt; jest w trybie bezczynności. Aby uzyskać dostęp do pamięci masowej, krótko naciśnij przycisk zasilania.</translation>
    </message>
    <message>
        <source>Your &lt;b&gt;%1&lt;/b&gt; is in idle mode. You can daisy chain Thunderbolt 3 devices when your &lt;b&gt;%1&lt;/b&gt; is idle. To access your storage, apply a short push to the power button.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Urządzenie &lt;b&gt;%1&lt;/b&gt; jest w trybie bezczynności. Gdy urządzenie &lt;b&gt;%1&lt;/b&gt; jest bezczynne, można łączyć łańcuchowo urządzenia Thunderbolt 3. Aby uzyskać dostęp do pamięci masowej, krótko naciśnij przycisk zasilania.</translation>
    </message>
</context>
<context>
    <name>PageOverviewRescan</name>
    <message>
        <source>Connect your Nolva storage device to get started.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aby rozpocząć, podłącz urządzenie pamięci masowej Nolva.</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Skanuj ponownie</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <source>Please wait...</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Proszę czekać...</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nazwa urządzenia</translation>
    </message>
    <message>
        <source>PERFORMANCE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">WYDAJNOŚĆ</translation>
    </message>
    <message>
        <source>Device details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Szczegóły urządzenia</translation>
    </message>
    <message>
        <source>Move the slider to assign the CPU level. A higher CPU level can result in slower performance.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Przesuń suwak, aby przypisać poziom procesora. Wyższy poziom procesora może spowolnić działanie.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Przywróć domyślne</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicjalizacja</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Synchronizacja</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Odbudowa</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizuj</translation>
    </message>
    <message>
        <source>Disk check</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sprawdzanie dysku</translation>
    </message>
    <message>
        <source>Low</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Niski</translation>
    </message>
    <message>
        <source>High</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wysoki</translation>
    </message>
    <message>
        <source>Poll SMART status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Odpytuj stan SMART</translation>
    </message>
    <message>
        <source>Auto rebuild</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatyczna odbudowa</translation>
    </message>
    <message>
        <source>Audible alarm</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Alarm dźwiękowy</translation>
    </message>
    <message>
        <source>Mute alarm</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wycisz alarm</translation>
    </message>
    <message>
        <source>Save device settings</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zapisz ustawienia urządzenia</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zapisz do pliku</translation>
    </message>
    <message>
        <source>Restore</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Przywróć</translation>
    </message>
    <message>
        <source>Register your device</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zarejestruj urządzenie</translation>
    </message>
    <message>
        <source>Another attached enclosure has the same serial number, name and contents, so this program cannot tell which one is which. Until you detach one, only the name can be changed here: type a name of its own for this enclosure and press Enter, and its other settings can be changed again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inna podłączona obudowa ma ten sam numer seryjny, nazwę i zawartość, więc ten program nie potrafi ich odróżnić. Dopóki nie odłączysz jednej z nich, można tu zmienić tylko nazwę: wpisz własną nazwę tej obudowy i naciśnij Enter, a jej pozostałe ustawienia znów będzie można zmieniać.</translation>
    </message>
    <message>
        <source>Another attached enclosure has the same serial number, name and contents, so this program cannot tell which one is which. Nothing can be changed here until you detach one.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inna podłączona obudowa ma ten sam numer seryjny, nazwę i zawartość, więc ten program nie potrafi ich odróżnić. Dopóki nie odłączysz jednej z nich, nie można tu nic zmienić.</translation>
    </message>
</context>
<context>
    <name>PageUpdates</name>
    <message>
        <source>Updates</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizacje</translation>
    </message>
    <message>
        <source>Check now</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sprawdź teraz</translation>
    </message>
    <message>
        <source>Checking</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sprawdzanie</translation>
    </message>
    <message>
        <source>Manual update</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizacja ręczna</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Użyj systemowych ustawień serwera proxy</translation>
    </message>
    <message>
        <source>Download installer</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pobierz instalator</translation>
    </message>
    <message>
        <source>SYSTEM FIRMWARE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OPROGRAMOWANIE UKŁADOWE SYSTEMU</translation>
    </message>
    <message>
        <source>RAID FIRMWARE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OPROGRAMOWANIE UKŁADOWE RAID</translation>
    </message>
    <message>
        <source>Download and update</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pobierz i zaktualizuj</translation>
    </message>
</context>
<context>
    <name>Paginator</name>
    <message>
        <source>Next</source>
        <comment>Next notification page</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dalej</translation>
    </message>
    <message>
        <source>Previous</source>
        <comment>Previous notification page</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wstecz</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message numerus="yes">
        <source>%n job(s) ready</source>
        <comment>0</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n zadanie gotowe</numerusform>
            <numerusform>%n zadania gotowe</numerusform>
            <numerusform>%n zadań gotowych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) running</source>
        <comment>0</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n zadanie w toku</numerusform>
            <numerusform>%n zadania w toku</numerusform>
            <numerusform>%n zadań w toku</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) paused</source>
        <comment>0</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n zadanie wstrzymane</numerusform>
            <numerusform>%n zadania wstrzymane</numerusform>
            <numerusform>%n zadań wstrzymanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) aborted</source>
        <comment>0</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n zadanie przerwane</numerusform>
            <numerusform>%n zadania przerwane</numerusform>
            <numerusform>%n zadań przerwanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) failed</source>
        <comment>0</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n zadanie nieudane</numerusform>
            <numerusform>%n zadania nieudane</numerusform>
            <numerusform>%n zadań nieudanych</numerusform>
        </translation>
    </message>
    <message>
        <source>Show more</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pokaż więcej</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Device</source>
        <comment>Key, which will replace placeholder in event code description string. WARNING: use capitalized first letter in key, because we use toLower() function, if string doesn&apos;t start with placeholder... Otherwise we will use this key as is</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Urządzenie</translation>
    </message>
    <message>
        <source>Array</source>
        <comment>Key, which will replace placeholder in event code description string. WARNING: use capitalized first letter in key, because we use toLower() function, if string doesn&apos;t start with placeholder... Otherwise we will use this key as is</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Macierz</translation>
    </message>
    <message>
        <source>Undefined event</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Niezdefiniowane zdarzenie</translation>
    </message>
    <message>
        <source>Broken event parameters</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Uszkodzone parametry zdarzenia</translation>
    </message>
    <message>
        <source>Device</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Urządzenie</translation>
    </message>
    <message>
        <source>Array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Macierz</translation>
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
        <translation type="unfinished">Niezdefiniowane</translation>
    </message>
    <message>
        <source>Minimum 2 hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Co najmniej 2 dyski twarde.</translation>
    </message>
    <message>
        <source>2 hard drives required.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wymagane są 2 dyski twarde.</translation>
    </message>
    <message>
        <source>Minimum 3 hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Co najmniej 3 dyski twarde.</translation>
    </message>
    <message>
        <source>Minimum 4 hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Co najmniej 4 dyski twarde.</translation>
    </message>
    <message>
        <source>Minimum 6 hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Co najmniej 6 dysków twardych.</translation>
    </message>
    <message>
        <source>Minimum 8 hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Co najmniej 8 dysków twardych.</translation>
    </message>
</context>
<context>
    <name>RAIDBrokenWarning</name>
    <message>
        <source>RAID broken</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID uszkodzony</translation>
    </message>
    <message>
        <source>The RAID array has failed due to missing hard drives or disk errors.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Macierz RAID uległa awarii z powodu brakujących dysków twardych lub błędów dysków.</translation>
    </message>
    <message>
        <source>Unfortunately, all data is lost when a RAID array fails. To confirm that the RAID is broken, try powering off the device and reseating all hard drives. Power on the device and check Nolva RAID Manager for the array&apos;s status.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Niestety, w przypadku awarii macierzy RAID wszystkie dane zostają utracone. Aby potwierdzić, że RAID jest uszkodzony, wyłącz urządzenie i ponownie osadź wszystkie dyski twarde. Włącz urządzenie i sprawdź stan macierzy w Nolva RAID Manager.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie teraz</translation>
    </message>
    <message>
        <source>Power off</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wyłącz</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zamknij</translation>
    </message>
</context>
<context>
    <name>RAIDLegendArea</name>
    <message>
        <source>Available</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dostępne</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kopia lustrzana</translation>
    </message>
    <message>
        <source>Parity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Parzystość</translation>
    </message>
</context>
<context>
    <name>RAIDSelectorV2</name>
    <message>
        <source>Disk %1</source>
        <extracomment>placeholder is the disk ID</extracomment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk %1</translation>
    </message>
</context>
<context>
    <name>RaidChoicePage</name>
    <message>
        <source>Modify</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Modyfikuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anuluj</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dalej</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Bieżąca konfiguracja:</translation>
    </message>
    <message>
        <source>Modify RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zmień RAID</translation>
    </message>
</context>
<context>
    <name>RemoveDiskAsSpareWizard</name>
    <message>
        <source>Remove disk %1 as spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Usuń dysk %1 jako zapasowy</translation>
    </message>
    <message>
        <source>Are you sure you want to remove Disk %1 as a spare drive?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Czy na pewno chcesz usunąć dysk %1 jako dysk zapasowy?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anuluj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Usuń</translation>
    </message>
</context>
<context>
    <name>RenameArrayWizard</name>
    <message>
        <source>Array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Macierz</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zmień nazwę %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zduplikowana nazwa</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nazwa macierzy już istnieje.</translation>
    </message>
</context>
<context>
    <name>SMARTPollingReducePerformanceWarning</name>
    <message>
        <source>Enabling SMART polling can reduce performance. Do you want to enable SMART?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Włączenie odpytywania SMART może obniżyć wydajność. Czy włączyć SMART?</translation>
    </message>
    <message>
        <source>No</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tak</translation>
    </message>
</context>
<context>
    <name>ScheduleNeedsOwnSerialWarning</name>
    <message>
        <source>Schedule not added</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Harmonogram nie został dodany</translation>
    </message>
    <message>
        <source>Another connected device reports the same serial number as this one, so a schedule could not tell them apart. The schedule was not added.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inne podłączone urządzenie zgłasza ten sam numer seryjny co to urządzenie, więc harmonogram nie mógłby ich rozróżnić. Harmonogram nie został dodany.</translation>
    </message>
    <message>
        <source>Schedule not changed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Harmonogram nie został zmieniony</translation>
    </message>
    <message>
        <source>Schedule cannot be saved</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie można zapisać harmonogramu</translation>
    </message>
    <message>
        <source>Another connected device reports the same serial number as this one, so a schedule could not tell them apart. The schedule was not changed.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inne podłączone urządzenie zgłasza ten sam numer seryjny co to urządzenie, więc harmonogram nie mógłby ich rozróżnić. Harmonogram nie został zmieniony.</translation>
    </message>
    <message>
        <source>Another connected device reports the same serial number as this one, so a schedule could not tell them apart. A schedule for this device can be saved once the other one is disconnected.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inne podłączone urządzenie zgłasza ten sam numer seryjny co to urządzenie, więc harmonogram nie mógłby ich rozróżnić. Harmonogram dla tego urządzenia można zapisać po odłączeniu drugiego urządzenia.</translation>
    </message>
</context>
<context>
    <name>ScheduleNotSavedWarning</name>
    <message>
        <source>Schedule not changed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Harmonogram nie został zmieniony</translation>
    </message>
    <message>
        <source>Schedule not added</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Harmonogram nie został dodany</translation>
    </message>
    <message>
        <source>The schedule could not be saved, and the scheduled jobs are unchanged. You can try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie udało się zapisać harmonogramu, a zaplanowane zadania pozostały bez zmian. Możesz spróbować ponownie.</translation>
    </message>
</context>
<context>
    <name>SchedulePage</name>
    <message>
        <source>Mon</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pon</translation>
    </message>
    <message>
        <source>Tue</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wt</translation>
    </message>
    <message>
        <source>Wed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Śr</translation>
    </message>
    <message>
        <source>Thu</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Czw</translation>
    </message>
    <message>
        <source>Fri</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pt</translation>
    </message>
    <message>
        <source>Sat</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sob</translation>
    </message>
    <message>
        <source>Sun</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ndz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zapisz</translation>
    </message>
    <message>
        <source>Create</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Utwórz</translation>
    </message>
    <message>
        <source>Repeat: </source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Powtarzaj: </translation>
    </message>
    <message>
        <source>Start date</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Data rozpoczęcia</translation>
    </message>
    <message>
        <source>at</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">o</translation>
    </message>
</context>
<context>
    <name>ScheduleWizard</name>
    <message>
        <source>Edit schedule</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Edytuj harmonogram</translation>
    </message>
    <message>
        <source>New schedule</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nowy harmonogram</translation>
    </message>
</context>
<context>
    <name>ScreenLogin</name>
    <message>
        <source>Welcome to %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Witamy w %1</translation>
    </message>
    <message>
        <source>Sign into Nolva RAID Manager to review and manage settings.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zaloguj się do Nolva RAID Manager, aby przeglądać ustawienia i nimi zarządzać.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zaloguj się</translation>
    </message>
</context>
<context>
    <name>SetupTypePage</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anuluj</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dalej</translation>
    </message>
    <message>
        <source>RAID setup</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Konfiguracja RAID</translation>
    </message>
    <message>
        <source>Quick</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Szybki</translation>
    </message>
    <message>
        <source>Nolva RAID Manager automatically creates the array based upon the number of available disks:
2 disks = RAID 1
3 disks or more = RAID 5</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager automatycznie tworzy macierz na podstawie liczby dostępnych dysków:
2 dyski = RAID 1
3 dyski lub więcej = RAID 5</translation>
    </message>
    <message>
        <source>Custom</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Niestandardowy</translation>
    </message>
    <message>
        <source>Choose the RAID level and array settings.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wybierz poziom RAID i ustawienia macierzy.</translation>
    </message>
</context>
<context>
    <name>SharedTexts</name>
    <message>
        <source>Another attached enclosure has the same serial number, name and contents, so this program cannot tell which one is which. Nothing can be changed on either of them until you detach one, or give one a name of its own in Device settings.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inna podłączona obudowa ma ten sam numer seryjny, nazwę i zawartość, więc ten program nie potrafi ich odróżnić. Na żadnej z nich nie można nic zmienić, dopóki nie odłączysz jednej z nich lub nie nadasz jednej własnej nazwy w Ustawieniach urządzenia.</translation>
    </message>
    <message>
        <source>This enclosure cannot be read now, so this program cannot be sure it is the same enclosure as before. Nothing is done on it until it can be read again; it comes back by itself as soon as it can. A sounding alarm can still be muted.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tej obudowy nie można teraz odczytać, więc ten program nie może mieć pewności, że to ta sama obudowa co wcześniej. Nic nie jest na niej wykonywane, dopóki nie da się jej ponownie odczytać; wróci sama, gdy tylko będzie to możliwe. Włączony alarm nadal można wyciszyć.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>OVERVIEW</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">PRZEGLĄD</translation>
    </message>
    <message>
        <source>ARRAYS</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">MACIERZE</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk %1</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk %1 (zapasowy)</translation>
    </message>
    <message>
        <source>GLOBAL SPARES</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">GLOBALNE DYSKI ZAPASOWE</translation>
    </message>
    <message>
        <source>GLOBAL SPARE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">GLOBALNY DYSK ZAPASOWY</translation>
    </message>
    <message>
        <source>AVAILABLE DISKS</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">DOSTĘPNE DYSKI</translation>
    </message>
    <message>
        <source>MANAGEMENT</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ZARZĄDZANIE</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ustawienia urządzenia</translation>
    </message>
    <message>
        <source>App settings</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ustawienia aplikacji</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Powiadomienia</translation>
    </message>
    <message>
        <source>Updates</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizacje</translation>
    </message>
</context>
<context>
    <name>SinglePDInfoWizard</name>
    <message>
        <source>Disk %1 details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Szczegóły dysku %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zamknij</translation>
    </message>
</context>
<context>
    <name>SleepModeWarning</name>
    <message>
        <source>Nolva adapter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Adapter Nolva</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tryb uśpienia</translation>
    </message>
    <message>
        <source>Are you sure you want to place %1 into sleep mode?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Czy na pewno chcesz przełączyć %1 w tryb uśpienia?</translation>
    </message>
    <message>
        <source>All data transfers in progress will be lost. However, initialization and synchronization tasks will continue when the device is powered on.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wszystkie trwające transfery danych zostaną utracone. Zadania inicjalizacji i synchronizacji będą jednak kontynuowane po włączeniu urządzenia.</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Uśpij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anuluj</translation>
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
        <translation type="unfinished">Niepowodzenie</translation>
    </message>
    <message>
        <source>SMART status - Drive [%1]</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Stan SMART – dysk [%1]</translation>
    </message>
    <message>
        <source>SMART stands for Self-Monitoring, Analysis, and Reporting Technology. Use SMART status only for information purposes to diagnose hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART to skrót od Self-Monitoring, Analysis, and Reporting Technology (technologia samokontroli, analizy i raportowania). Stanu SMART używaj wyłącznie informacyjnie do diagnozowania dysków twardych.</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">STAN</translation>
    </message>
    <message>
        <source>ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID</translation>
    </message>
    <message>
        <source>ATTRIBUTE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ATRYBUT</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">WARTOŚĆ</translation>
    </message>
    <message>
        <source>WORST</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">NAJGORSZA</translation>
    </message>
    <message>
        <source>THRESHOLD</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">PRÓG</translation>
    </message>
    <message>
        <source>RAW VALUE 0</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">WARTOŚĆ SUROWA 0</translation>
    </message>
    <message>
        <source>RAW VALUE 1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">WARTOŚĆ SUROWA 1</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>No connection</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Brak połączenia</translation>
    </message>
    <message>
        <source>Hardware: OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sprzęt: OK</translation>
    </message>
    <message>
        <source>Hardware: Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sprzęt: ostrzeżenie</translation>
    </message>
    <message>
        <source>Hardware: Serious</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sprzęt: poważne</translation>
    </message>
</context>
<context>
    <name>StorageView</name>
    <message>
        <source>Spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zapasowy</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <source>Mirror, parity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Lustro, parzystość</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kopia lustrzana</translation>
    </message>
    <message>
        <source>Parity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Parzystość</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wstecz</translation>
    </message>
    <message>
        <source>Finish</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zakończ</translation>
    </message>
    <message>
        <source>Summary</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Podsumowanie</translation>
    </message>
    <message>
        <source>Array name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nazwa macierzy</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Poziom RAID</translation>
    </message>
    <message>
        <source>Number of disks</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Liczba dysków</translation>
    </message>
    <message>
        <source>Available capacity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dostępna pojemność</translation>
    </message>
    <message>
        <source>Format</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Format</translation>
    </message>
    <message>
        <source>You must format the drives using your operating system&apos;s format utility.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Musisz sformatować napędy za pomocą narzędzia do formatowania systemu operacyjnego.</translation>
    </message>
    <message>
        <source>Auto (%1)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automatycznie (%1)</translation>
    </message>
    <message>
        <source>Manual format required</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wymagane ręczne formatowanie</translation>
    </message>
    <message>
        <source>Spare disk</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dysk zapasowy</translation>
    </message>
    <message>
        <source>1 (%1)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">1 (%1)</translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nadmiarowość</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pamięć podręczna dysku</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rozmiar paska</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicjalizacja</translation>
    </message>
</context>
<context>
    <name>TaskView</name>
    <message>
        <source>Show less</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pokaż mniej</translation>
    </message>
</context>
<context>
    <name>TaskViewItem</name>
    <message>
        <source>Aborted</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Przerwano</translation>
    </message>
    <message>
        <source>Failed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Niepowodzenie</translation>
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
        <translation type="unfinished">Pomóż nam ulepszyć %1</translation>
    </message>
    <message>
        <source>Send anonymous usage data</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wysyłaj anonimowe dane o użytkowaniu</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>By enabling the collection of anonymous data, you can help us build a better application. Please know that we do not collect personal data and we never track your location.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Włączając zbieranie anonimowych danych, pomagasz nam tworzyć lepszą aplikację. Nie zbieramy danych osobowych i nigdy nie śledzimy Twojej lokalizacji.</translation>
    </message>
</context>
<context>
    <name>UnableToPerformConsistencyCheckWarning</name>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ostrzeżenie</translation>
    </message>
    <message>
        <source>Unable to perform consistency check.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie można przeprowadzić sprawdzenia spójności.</translation>
    </message>
    <message>
        <source>If applicable, perform a background initialization before trying a consistency check.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">W razie potrzeby przed sprawdzeniem spójności wykonaj inicjalizację w tle.</translation>
    </message>
</context>
<context>
    <name>UnableToPerformDiskCheckWarning</name>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ostrzeżenie</translation>
    </message>
    <message>
        <source>Unable to perform more than one disk check at a time. Please wait for the first disk check to finish.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie można wykonywać więcej niż jednego sprawdzania dysku naraz. Poczekaj na zakończenie pierwszego sprawdzania dysku.</translation>
    </message>
</context>
<context>
    <name>UnableToPerformMigratePackageVDWarning</name>
    <message>
        <source>Cannot upgrade RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie można zmienić poziomu RAID</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>There is a problem upgrading the RAID. Please check the array for errors and try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wystąpił problem podczas zmiany poziomu RAID. Sprawdź, czy macierz nie zawiera błędów, i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>UnableToRebuildArrayWarning</name>
    <message>
        <source>No spare disk is available to rebuild the array. Add a spare disk, then try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Brak dysku zapasowego do odbudowy macierzy. Dodaj dysk zapasowy i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The array does not need a rebuild.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Macierz nie wymaga odbudowy.</translation>
    </message>
    <message>
        <source>Another task is running on the array. Wait for it to finish, then try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Na macierzy trwa inne zadanie. Poczekaj na jego zakończenie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The spare disk chosen for the rebuild cannot be used. Check the array&apos;s disks, then try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie można użyć dysku zapasowego wybranego do odbudowy. Sprawdź dyski macierzy i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The device cannot be reached. Check its connection, then try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Urządzenie jest niedostępne. Sprawdź jego połączenie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The device did not start the rebuild (error %1). Check the array and its disks, then try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Urządzenie nie rozpoczęło odbudowy (błąd %1). Sprawdź macierz i jej dyski, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ostrzeżenie</translation>
    </message>
    <message>
        <source>Unable to rebuild the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie można odbudować macierzy.</translation>
    </message>
</context>
<context>
    <name>UnableToRenameToExistingName</name>
    <message>
        <source>Duplicate name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zduplikowana nazwa</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nazwa macierzy już istnieje.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableWizard</name>
    <message>
        <source>Update available</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anuluj</translation>
    </message>
    <message>
        <source>Update</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizuj</translation>
    </message>
    <message>
        <source>An update for %1 is available.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dostępna jest aktualizacja programu %1.</translation>
    </message>
</context>
<context>
    <name>UpdateInProgressWizard</name>
    <message>
        <source>Update in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Trwa aktualizacja</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>A firmware update is in progress. Please wait for the update to finish before quitting the application.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Trwa aktualizacja oprogramowania. Przed zamknięciem aplikacji poczekaj na zakończenie aktualizacji.</translation>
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
        <translation type="unfinished">sprawdzanie</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualne</translation>
    </message>
    <message>
        <source>Update available</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>Cannot reach the update server</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie można połączyć się z serwerem aktualizacji</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nieznane</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareManualWizard</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; selected</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wybrano: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Plik oprogramowania jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>Select the firmware file.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wybierz plik oprogramowania.</translation>
    </message>
    <message>
        <source>Update RAID Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizuj oprogramowanie RAID</translation>
    </message>
    <message>
        <source>Select RAID firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wybierz oprogramowanie RAID</translation>
    </message>
    <message>
        <source>Binary files (*.bin)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pliki binarne (*.bin)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anuluj</translation>
    </message>
    <message>
        <source>Update</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizuj</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareWizard</name>
    <message>
        <source>Update RAID Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizuj oprogramowanie RAID</translation>
    </message>
    <message>
        <source>The RAID firmware file successfully downloaded.&lt;br&gt;Choose Update to continue.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Plik oprogramowania RAID został pobrany.&lt;br&gt;Wybierz Aktualizuj, aby kontynuować.</translation>
    </message>
    <message>
        <source>Error downloading the RAID firmware. Please try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Błąd pobierania oprogramowania RAID. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; selected</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wybrano: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Plik oprogramowania jest nieprawidłowy.</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDManagerWizard</name>
    <message>
        <source>Update Nolva RAID Manager</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizuj Nolva RAID Manager</translation>
    </message>
    <message>
        <source>The installer file is ready. Choose Update to continue.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Plik instalatora jest gotowy. Wybierz Aktualizuj, aby kontynuować.</translation>
    </message>
    <message>
        <source>Error downloading the installer. Please try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Błąd pobierania instalatora. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>UpdateSystemFirmwareWizard</name>
    <message>
        <source>Update System Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizuj oprogramowanie systemowe</translation>
    </message>
    <message>
        <source>The system firmware file successfully downloaded.&lt;br&gt;Choose Update to continue.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Plik oprogramowania systemowego został pobrany.&lt;br&gt;Wybierz Aktualizuj, aby kontynuować.</translation>
    </message>
    <message>
        <source>Error downloading the system firmware. Please try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Błąd pobierania oprogramowania systemowego. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>UpgradePage</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anuluj</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dalej</translation>
    </message>
    <message>
        <source>Upgrade RAID level</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zmień poziom RAID</translation>
    </message>
    <message>
        <source>1. Click a hard drive to select/deselect for the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">1. Kliknij dysk twardy, aby go zaznaczyć lub odznaczyć dla macierzy.</translation>
    </message>
    <message>
        <source>2. Select RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">2. Wybierz RAID</translation>
    </message>
</context>
<context>
    <name>UpgradeSummaryPage</name>
    <message>
        <source>Array name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nazwa macierzy</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Poziom RAID</translation>
    </message>
    <message>
        <source>Number of disks</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Liczba dysków</translation>
    </message>
    <message>
        <source>Available capacity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dostępna pojemność</translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nadmiarowość</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pamięć podręczna dysku</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rozmiar paska</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicjalizacja</translation>
    </message>
    <message>
        <source>Mirror, parity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Lustro, parzystość</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Kopia lustrzana</translation>
    </message>
    <message>
        <source>Parity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Parzystość</translation>
    </message>
    <message>
        <source>Summary</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Podsumowanie</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wstecz</translation>
    </message>
    <message>
        <source>Finish</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zakończ</translation>
    </message>
</context>
<context>
    <name>UploadRAIDFirmwareWizard</name>
    <message>
        <source>Updating (%1%).</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aktualizowanie (%1%).</translation>
    </message>
    <message>
        <source>Error updating the firmware.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Błąd aktualizacji oprogramowania.</translation>
    </message>
    <message>
        <source>To complete the update, please eject the Nolva volumes in %1 and then unplug the %2 cable on the back of the device. Wait 10 seconds as your device powers off and then reconnect the cable.

The firmware update is applied when the device powers on.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aby ukończyć aktualizację, wysuń woluminy Nolva w programie %1, a następnie odłącz kabel %2 z tyłu urządzenia. Poczekaj 10 sekund, aż urządzenie się wyłączy, i ponownie podłącz kabel.

Aktualizacja oprogramowania zostanie zastosowana po włączeniu urządzenia.</translation>
    </message>
    <message>
        <source>Finder</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Finder</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Eksplorator</translation>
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
        <translation type="unfinished">Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>Firmware successfully installed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Oprogramowanie zostało zainstalowane</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Zamknij</translation>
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
        <translation type="unfinished">Nazwa woluminu</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Wstecz</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Potwierdź</translation>
    </message>
    <message>
        <source>Name the volumes that appear in %1.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nadaj nazwy woluminom widocznym w %1.</translation>
    </message>
    <message>
        <source>Name the volume that appears in %1.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nadaj nazwę woluminowi widocznemu w %1.</translation>
    </message>
    <message>
        <source>Volume 1 name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nazwa woluminu 1</translation>
    </message>
    <message>
        <source>Volume 2 name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nazwa woluminu 2</translation>
    </message>
</context>
<context>
    <name>WrongAdapterSettingsFile</name>
    <message>
        <source>Nolva adapter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Adapter Nolva</translation>
    </message>
    <message>
        <source>Unable to apply settings for %1.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie można zastosować ustawień dla %1.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Nolva RAID Manager is already open. Do you want to close the current session and then open Nolva RAID Manager again?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager jest już otwarty. Czy zamknąć bieżącą sesję i ponownie otworzyć Nolva RAID Manager?</translation>
    </message>
    <message>
        <source>Unable to close Nolva RAID Manager. Check the current session to see if there is a problem.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie można zamknąć Nolva RAID Manager. Sprawdź, czy w bieżącej sesji nie wystąpił problem.</translation>
    </message>
    <message>
        <source>Nolva RAID Manager cannot be closed while a firmware update is in progress. Wait for the update to finish, then open Nolva RAID Manager again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie można zamknąć Nolva RAID Manager podczas aktualizacji oprogramowania. Poczekaj na zakończenie aktualizacji, a następnie ponownie otwórz Nolva RAID Manager.</translation>
    </message>
    <message>
        <source>Nolva RAID Manager cannot be closed while disks are being formatted. Wait for the formatting to finish, then open Nolva RAID Manager again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nie można zamknąć Nolva RAID Manager podczas formatowania dysków. Poczekaj na zakończenie formatowania, a następnie ponownie otwórz Nolva RAID Manager.</translation>
    </message>
</context>
</TS>
