<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AdapterInfo</name>
    <message>
        <source>Firmware version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Versión de firmware</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Versión del cargador de arranque</translation>
    </message>
    <message>
        <source>Driver version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Versión del controlador</translation>
    </message>
    <message>
        <source>Vendor version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Versión del fabricante</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID de fabricante</translation>
    </message>
    <message>
        <source>Subvendor ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID de subfabricante</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID de dispositivo</translation>
    </message>
    <message>
        <source>Subdevice ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID de subdispositivo</translation>
    </message>
    <message>
        <source>Port count</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Número de puertos</translation>
    </message>
    <message>
        <source>Supported RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID admitidos</translation>
    </message>
    <message>
        <source>Supported stripe size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tamaño de banda admitido</translation>
    </message>
    <message>
        <source>Max disks / Device</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Máx. discos / dispositivo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Número de serie</translation>
    </message>
    <message>
        <source>Device details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Detalles del dispositivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cerrar</translation>
    </message>
</context>
<context>
    <name>AdapterSettingsWarning</name>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aceptar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Advertencia</translation>
    </message>
</context>
<context>
    <name>AddGlobalSpareToArrayWizard</name>
    <message>
        <source>Add global spare to array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Agregar repuesto global a la matriz</translation>
    </message>
    <message>
        <source>Are you sure you want to remove disk %1 as a global spare and add it to the array?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">¿Seguro que desea quitar el disco %1 como repuesto global y agregarlo a la matriz?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Add</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Agregar</translation>
    </message>
</context>
<context>
    <name>AddSparePage</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Add</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Agregar</translation>
    </message>
    <message>
        <source>Add a spare drive</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Añadir una unidad de repuesto</translation>
    </message>
    <message>
        <source>Click a hard drive to add it as a spare.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Haga clic en un disco duro para añadirlo como repuesto.</translation>
    </message>
</context>
<context>
    <name>AlarmMute</name>
    <message>
        <source>Audible alarm</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Alarma sonora</translation>
    </message>
    <message>
        <source>Do you want to mute the alarm?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">¿Desea silenciar la alarma?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Mute</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Silenciar</translation>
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
        <translation type="unfinished">Nivel de RAID</translation>
    </message>
    <message>
        <source>Status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Estado</translation>
    </message>
    <message>
        <source>Size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tamaño</translation>
    </message>
    <message>
        <source>Disk block</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Bloque de disco</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tamaño de banda</translation>
    </message>
    <message>
        <source>Array cache status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Estado de la caché de la matriz</translation>
    </message>
    <message>
        <source>Disk cache status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Estado de la caché de disco</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cerrar</translation>
    </message>
</context>
<context>
    <name>AssignDisksPage</name>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Siguiente</translation>
    </message>
    <message>
        <source>Assigning disks</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Asignación de discos</translation>
    </message>
    <message>
        <source>For optimal performance, Nolva recommends creating a single array with 12 hard drives or, 11 hard drives with a spare disk. If you create multiple arrays, avoid adding neighbor hard drives to a single array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Para un rendimiento óptimo, Nolva recomienda crear una única matriz con 12 discos duros o con 11 discos duros y un disco de repuesto. Si crea varias matrices, evite añadir discos duros contiguos a una misma matriz.</translation>
    </message>
    <message>
        <source>For example, do not use disks 1 and 2 in the same array. With smaller arrays, you will have better results by combining even number hard drives in one array and odd number hard drives in another array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Por ejemplo, no use los discos 1 y 2 en la misma matriz. Con matrices más pequeñas obtendrá mejores resultados si combina los discos duros pares en una matriz y los impares en otra.</translation>
    </message>
    <message>
        <source>Array examples:</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ejemplos de matrices:</translation>
    </message>
</context>
<context>
    <name>BellNotificationsPopup</name>
    <message>
        <source>View all notifications</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ver todas las notificaciones</translation>
    </message>
</context>
<context>
    <name>BrokenAdapterSettingsFile</name>
    <message>
        <source>Unable to apply settings from the selected file.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No se pueden aplicar los ajustes del archivo seleccionado.</translation>
    </message>
</context>
<context>
    <name>ChoiceNotSaved</name>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Advertencia</translation>
    </message>
    <message>
        <source>Your choice could not be saved. It applies until Nolva RAID Manager closes.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No se ha podido guardar su elección. Se aplica hasta que se cierre Nolva RAID Manager.</translation>
    </message>
</context>
<context>
    <name>ChooseRaidPage</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Siguiente</translation>
    </message>
    <message>
        <source>Choose RAID level</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Elegir el nivel de RAID</translation>
    </message>
    <message>
        <source>1. Click a hard drive to select/deselect it for the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">1. Haga clic en un disco duro para seleccionarlo o deseleccionarlo para la matriz.</translation>
    </message>
    <message>
        <source>2. Select RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">2. Seleccione el RAID</translation>
    </message>
</context>
<context>
    <name>ClearAllNotificationsWarning</name>
    <message>
        <source>Delete notifications</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Eliminar notificaciones</translation>
    </message>
    <message>
        <source>Delete all notifications?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">¿Eliminar todas las notificaciones?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Eliminar</translation>
    </message>
</context>
<context>
    <name>ConfigurationFileDialog</name>
    <message>
        <source>Load a file</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cargar un archivo</translation>
    </message>
    <message>
        <source>Save a file</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Guardar un archivo</translation>
    </message>
    <message>
        <source>Nolva configuration files (*.cfg)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Archivos de configuración de Nolva (*.cfg)</translation>
    </message>
    <message>
        <source>All files</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Todos los archivos</translation>
    </message>
</context>
<context>
    <name>ConfigurePage</name>
    <message>
        <source>No effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ningún esfuerzo para corregir posibles errores de sector. La matriz está disponible de inmediato, pero no se recomienda por la posibilidad de datos dañados.</translation>
    </message>
    <message>
        <source>Minimum effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Esfuerzo mínimo para corregir posibles errores de sector. La matriz está disponible de inmediato, pero no se recomienda por la posibilidad de datos dañados.</translation>
    </message>
    <message>
        <source>Fixes sector errors that can lead to corrupt data. Faster than background but the array is not available during initialization.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Corrige los errores de sector que pueden dañar los datos. Más rápida que en segundo plano, pero la matriz no está disponible durante la inicialización.</translation>
    </message>
    <message>
        <source>Fixes sector errors that can lead to corrupt data. A background initialization can run for hours or days based upon the array&apos;s capacity.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Corrige los errores de sector que pueden dañar los datos. Una inicialización en segundo plano puede durar horas o días según la capacidad de la matriz.</translation>
    </message>
    <message>
        <source>Initialize the array to optimize data handling.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicialice la matriz para optimizar el manejo de los datos.</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Siguiente</translation>
    </message>
    <message>
        <source>Configure RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Configurar RAID</translation>
    </message>
    <message>
        <source>Array name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nombre de la matriz</translation>
    </message>
    <message>
        <source>Auto format</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Formateo automático</translation>
    </message>
    <message>
        <source>Automatically format the hard drives when creating a RAID array. Formatting is optimized for the operation system via a single volume.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Formatear automáticamente los discos duros al crear una matriz RAID. El formateo se optimiza para el sistema operativo mediante un único volumen.</translation>
    </message>
    <message>
        <source>Spare drive</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Unidad de repuesto</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Caché de disco</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1: &lt;/b&gt;%2&lt;br&gt;&lt;b&gt;%3: &lt;/b&gt;%4</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">&lt;b&gt;%1: &lt;/b&gt;%2&lt;br&gt;&lt;b&gt;%3: &lt;/b&gt;%4</translation>
    </message>
    <message>
        <source>Optimize performance (default)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Optimizar el rendimiento (predeterminado)</translation>
    </message>
    <message>
        <source>Enabling the cache optimizes performance. However, protection is decreased since a power loss or system error clears all cached data.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Activar la caché optimiza el rendimiento. Sin embargo, la protección disminuye, ya que un corte de energía o un error del sistema borra todos los datos en caché.</translation>
    </message>
    <message>
        <source>Optimize protection</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Optimizar la protección</translation>
    </message>
    <message>
        <source>To prevent data loss in case of system error or power loss, disable the cache on the disks. Performance can be affected.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Para evitar la pérdida de datos en caso de error del sistema o corte de energía, desactive la caché de los discos. El rendimiento puede verse afectado.</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tamaño de banda</translation>
    </message>
    <message>
        <source>Use a large stripe size for big files (e.g. video)
Use a small stripe size for smaller files (e.g. databases)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Use un tamaño de franja grande para archivos grandes (p. ej., vídeo)
Use un tamaño de franja pequeño para archivos más pequeños (p. ej., bases de datos)</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicialización</translation>
    </message>
</context>
<context>
    <name>ConfirmationPage</name>
    <message>
        <source>Modify</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Modificar</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Atrás</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the array? All files will be deleted.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">¿Seguro que desea modificar el array? Se eliminarán todos los archivos.</translation>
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
        <translation type="unfinished">Políticas de aplicación y datos de Nolva</translation>
    </message>
    <message>
        <source>I accept the</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Acepto el</translation>
    </message>
    <message>
        <source>Continue</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Continuar</translation>
    </message>
    <message>
        <source>Please read Nolva&apos;s policies regarding app use and privacy. Policies must be accepted to continue.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Lea las políticas de Nolva sobre el uso de la aplicación y la privacidad. Debe aceptar las políticas para continuar.</translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Términos y condiciones</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Contrato de licencia de usuario final</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Declaración de privacidad</translation>
    </message>
</context>
<context>
    <name>DeletePage</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Eliminar</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Eliminar %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">¿Está seguro de que desea eliminar %1?</translation>
    </message>
</context>
<context>
    <name>DiskManagementLauncher</name>
    <message>
        <source>Disk Management</source>
        <comment>Windows Disk Management application</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Administración de discos</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateWizard</name>
    <message>
        <source>Downloading</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Descargando</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Update</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Actualizar</translation>
    </message>
</context>
<context>
    <name>DuplicateNamePage</name>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Correcto</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nombre duplicado</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El nombre de la matriz ya existe.</translation>
    </message>
</context>
<context>
    <name>FormattingStoragePopup</name>
    <message>
        <source>Formatting Nolva storage</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Formateando el almacenamiento Nolva</translation>
    </message>
    <message>
        <source>Please do not disconnect your Nolva storage device during the format and do not connect another storage device.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No desconecte el dispositivo de almacenamiento Nolva durante el formateo ni conecte otro dispositivo de almacenamiento.</translation>
    </message>
</context>
<context>
    <name>HamburgerButton</name>
    <message>
        <source>No Device</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ningún dispositivo</translation>
    </message>
    <message>
        <source>Scan for new devices</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Buscar nuevos dispositivos</translation>
    </message>
    <message>
        <source>Mute on/off</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Silencio sí/no</translation>
    </message>
    <message>
        <source>Identify</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Identificar</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Suspender</translation>
    </message>
</context>
<context>
    <name>Helpers::ActualVersionHelper</name>
    <message>
        <source>Never</source>
        <comment>Last update checking date time format</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nunca</translation>
    </message>
</context>
<context>
    <name>Helpers::PDItemManageFunctionHelper</name>
    <message>
        <source>You can run disk check after the current operation is complete.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Puede ejecutar la comprobación de disco cuando finalice la operación actual.</translation>
    </message>
    <message>
        <source>Checking disk (%1%)</source>
        <comment>For example: Checking disk (85%)</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Comprobando el disco (%1%)</translation>
    </message>
    <message>
        <source>Checking disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Comprobando el disco %1</translation>
    </message>
    <message>
        <source>Rebuild in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Reconstrucción en curso</translation>
    </message>
    <message>
        <source>Consistency check and fix in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Comprobación y corrección de coherencia en curso</translation>
    </message>
    <message>
        <source>Consistency check in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Comprobación de coherencia en curso</translation>
    </message>
    <message>
        <source>Initialization in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicialización en curso</translation>
    </message>
    <message>
        <source>Upgrade in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Actualización en curso</translation>
    </message>
    <message>
        <source>Disk check in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Comprobación de disco en curso</translation>
    </message>
</context>
<context>
    <name>InitializeArraySingleWizard</name>
    <message>
        <source>Initialize %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicializar %1</translation>
    </message>
    <message>
        <source>Background initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicialización en segundo plano</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicializar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Initializing the array helps to prevent errors while handling data. Also, consistency checks to review and repair data errors are only available for initialized arrays.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicializar la matriz ayuda a evitar errores al manejar datos. Además, las comprobaciones de coherencia para revisar y reparar errores de datos solo están disponibles para matrices inicializadas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Back up the array before you start since existing data is deleted during the initialization. However, you can safely write and access new data while the initialization is in progress.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">&lt;b&gt;Nota:&lt;/b&gt; Haga una copia de seguridad de la matriz antes de empezar, ya que los datos existentes se eliminan durante la inicialización. Sin embargo, puede escribir y acceder a datos nuevos de forma segura mientras la inicialización está en curso.</translation>
    </message>
</context>
<context>
    <name>LicenseDetails</name>
    <message>
        <source>Licence details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Detalles de la licencia</translation>
    </message>
    <message>
        <source>Software Legal Notices</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Avisos legales del software</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Correcto</translation>
    </message>
</context>
<context>
    <name>LoginWizard</name>
    <message>
        <source>Log into %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Iniciar sesión en %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Iniciar sesión</translation>
    </message>
    <message>
        <source>Enter the computer&apos;s administrator username and password.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Introduzca el nombre de usuario y la contraseña del administrador del equipo.</translation>
    </message>
    <message>
        <source>Username</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nombre de usuario</translation>
    </message>
    <message>
        <source>Computer administrator</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Administrador del equipo</translation>
    </message>
    <message>
        <source>Password</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Contraseña</translation>
    </message>
</context>
<context>
    <name>MailServerUnreachable</name>
    <message>
        <source>Email notifications</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Notificaciones por correo electrónico</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No volver a mostrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Correcto</translation>
    </message>
    <message>
        <source>The email notification feature has been removed. Please excuse the inconvenience but our records indicate that Nolva RAID Manager users did not enable email notifications.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Se ha eliminado la función de notificaciones por correo electrónico. Disculpe las molestias, pero nuestros registros indican que los usuarios de Nolva RAID Manager no activaban las notificaciones por correo electrónico.</translation>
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
        <translation type="unfinished">Detalles</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cerrar</translation>
    </message>
    <message>
        <source>HEALTH:</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ESTADO:</translation>
    </message>
    <message>
        <source>Running disk check...</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ejecutando comprobación de disco...</translation>
    </message>
    <message>
        <source>Run disk check</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ejecutar comprobación de disco</translation>
    </message>
    <message>
        <source>SIZE:</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">TAMAÑO:</translation>
    </message>
    <message>
        <source>Remove as spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Quitar como repuesto</translation>
    </message>
</context>
<context>
    <name>MediaPatrolPdIsRunningWarning</name>
    <message>
        <source>Unable to start %1 due to a Disk check in progress. 
You can schedule the %1 for another day or return here once the disk check is complete.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No se puede iniciar %1 porque hay una comprobación de disco en curso. 
Puede programar %1 para otro día o volver aquí cuando termine la comprobación de disco.</translation>
    </message>
    <message>
        <source>Later</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Más tarde</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Programar</translation>
    </message>
</context>
<context>
    <name>MenuPage</name>
    <message>
        <source>Manage array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Administrar matriz</translation>
    </message>
    <message>
        <source>UPGRADE RAID LEVEL</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ACTUALIZAR NIVEL DE RAID</translation>
    </message>
    <message>
        <source>Improve data protection.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mejore la protección de los datos.</translation>
    </message>
    <message>
        <source>ADD A SPARE DRIVE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">AÑADIR UNA UNIDAD DE REPUESTO</translation>
    </message>
    <message>
        <source>A spare drive automatically replaces a failed hard drive.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Una unidad de repuesto sustituye automáticamente a un disco duro averiado.</translation>
    </message>
    <message>
        <source>DELETE ARRAY</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ELIMINAR MATRIZ</translation>
    </message>
    <message>
        <source>Warning: Deleting the array deletes all of its data. It cannot be undone.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Advertencia: Al eliminar la matriz se eliminan todos sus datos. No se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>Models::AdapterSerialText</name>
    <message>
        <source>a space at the start</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">un espacio al principio</translation>
    </message>
    <message>
        <source>spaces at the start: %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">espacios al principio: %1</translation>
    </message>
    <message>
        <source>%1 at position %2 cannot be shown</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 en la posición %2 no se puede mostrar</translation>
    </message>
    <message>
        <source>a space at the end</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">un espacio al final</translation>
    </message>
    <message>
        <source>spaces at the end: %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">espacios al final: %1</translation>
    </message>
    <message>
        <source>No serial number</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sin número de serie</translation>
    </message>
    <message>
        <source>enclosure %1 of %2 without a serial number</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">caja %1 de %2 sin número de serie</translation>
    </message>
    <message>
        <source>enclosure %1 of %2 with this serial number</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">caja %1 de %2 con este número de serie</translation>
    </message>
    <message>
        <source>direction control %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">carácter de control de dirección %1</translation>
    </message>
    <message>
        <source>zero-width character %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">carácter de ancho cero %1</translation>
    </message>
    <message>
        <source>format character %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">carácter de formato %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln spaces</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln espacio</numerusform>
            <numerusform>%Ln espacios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln direction controls %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln carácter de control de dirección %1</numerusform>
            <numerusform>%Ln caracteres de control de dirección %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero-width characters %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln carácter de ancho cero %1</numerusform>
            <numerusform>%Ln caracteres de ancho cero %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln format characters %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln carácter de formato %1</numerusform>
            <numerusform>%Ln caracteres de formato %1</numerusform>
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
        <translation type="unfinished">%1 en las posiciones %2 a %3 no se pueden mostrar</translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more characters that are not shown</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>y %Ln carácter más que no se muestra</numerusform>
            <numerusform>y %Ln caracteres más que no se muestran</numerusform>
        </translation>
    </message>
    <message>
        <source>space %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">espacio %1</translation>
    </message>
    <message>
        <source>combining mark %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">marca combinatoria %1</translation>
    </message>
    <message>
        <source>variation selector %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">selector de variante %1</translation>
    </message>
    <message>
        <source>filler character %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">carácter de relleno %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln spaces %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln espacio %1</numerusform>
            <numerusform>%Ln espacios %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln combining marks %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln marca combinatoria %1</numerusform>
            <numerusform>%Ln marcas combinatorias %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln variation selectors %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln selector de variante %1</numerusform>
            <numerusform>%Ln selectores de variante %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln filler characters %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%Ln carácter de relleno %1</numerusform>
            <numerusform>%Ln caracteres de relleno %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Models::EventItem</name>
    <message>
        <source>just now</source>
        <comment>Elapsed event time</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">justo ahora</translation>
    </message>
    <message>
        <source>seconds ago</source>
        <comment>Elapsed event time</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">hace unos segundos</translation>
    </message>
    <message>
        <source>minutes ago</source>
        <comment>Elapsed event time</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">hace unos minutos</translation>
    </message>
    <message>
        <source>hours ago</source>
        <comment>Elapsed event time</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">hace unas horas</translation>
    </message>
    <message>
        <source>days ago</source>
        <comment>Elapsed event time</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">hace unos días</translation>
    </message>
</context>
<context>
    <name>Models::PDItem</name>
    <message>
        <source>No features found</source>
        <comment>Physical disk features not found</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No se han encontrado funciones</translation>
    </message>
</context>
<context>
    <name>Models::PackageVDItem</name>
    <message>
        <source>RAID broken</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID roto</translation>
    </message>
    <message>
        <source>No protection</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sin protección</translation>
    </message>
    <message>
        <source>OK (Not initialized)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Correcto (no inicializada)</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Correcto</translation>
    </message>
    <message numerus="yes">
        <source>No protection (%n disk(s))</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>Sin protección (%n disco)</numerusform>
            <numerusform>Sin protección (%n discos)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Models::RangeModel</name>
    <message>
        <source>Thunderbolt connection</source>
        <comment>Quintor Bridge API: Adapter link type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Conexión Thunderbolt</translation>
    </message>
    <message>
        <source>USB connection</source>
        <comment>Quintor Bridge API: Adapter link type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Conexión USB</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Reiniciar</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Reanudar</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>Quintor Bridge API: BGA control type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ninguno</translation>
    </message>
    <message>
        <source>Running</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">En curso</translation>
    </message>
    <message>
        <source>Aborted</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cancelado</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">En pausa</translation>
    </message>
    <message>
        <source>Auto paused</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">En pausa automática</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Error</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Quintor Bridge API: BGA status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Listo</translation>
    </message>
    <message>
        <source>Check only</source>
        <comment>Quintor Bridge API: Check type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solo comprobar</translation>
    </message>
    <message>
        <source>Check and fix</source>
        <comment>Quintor Bridge API: Check type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Comprobar y corregir</translation>
    </message>
    <message>
        <source>Direct access block</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Bloque de acceso directo</translation>
    </message>
    <message>
        <source>Sequential access</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Acceso secuencial</translation>
    </message>
    <message>
        <source>Printer</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Impresora</translation>
    </message>
    <message>
        <source>Processor</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Procesador</translation>
    </message>
    <message>
        <source>Write once</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Escritura única</translation>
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
        <translation type="unfinished">Memoria óptica</translation>
    </message>
    <message>
        <source>Media changer</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cambiador de medios</translation>
    </message>
    <message>
        <source>Storage array controller</source>
        <comment>Quintor Bridge API: Device type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Controlador de matriz de almacenamiento</translation>
    </message>
    <message>
        <source>No error.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sin errores.</translation>
    </message>
    <message>
        <source>Failed.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Error.</translation>
    </message>
    <message>
        <source>Resource not available.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Recurso no disponible.</translation>
    </message>
    <message>
        <source>Data out of range.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Datos fuera de rango.</translation>
    </message>
    <message>
        <source>Invalid request.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud no válida.</translation>
    </message>
    <message>
        <source>Invalid request parameter.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Parámetro de solicitud no válido.</translation>
    </message>
    <message>
        <source>Invalid array ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID de matriz no válido.</translation>
    </message>
    <message>
        <source>Invalid disk ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID de disco no válido.</translation>
    </message>
    <message>
        <source>Invalid expander ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID de expansor no válido.</translation>
    </message>
    <message>
        <source>Invalid port multiplexer ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID de multiplexor de puertos no válido.</translation>
    </message>
    <message>
        <source>Invalid block disk ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID de disco de bloques no válido.</translation>
    </message>
    <message>
        <source>Invalid device ID.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID de dispositivo no válido.</translation>
    </message>
    <message>
        <source>Invalid RAID mode.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Modo RAID no válido.</translation>
    </message>
    <message>
        <source>Not supported.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No compatible.</translation>
    </message>
    <message>
        <source>Failed to pass the command because the target is busy.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No se pudo enviar el comando porque el destino está ocupado.</translation>
    </message>
    <message>
        <source>The disk is part of the array and functional.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El disco forma parte de la matriz y funciona.</translation>
    </message>
    <message>
        <source>Target size cannot be less than the source.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El tamaño de destino no puede ser menor que el de origen.</translation>
    </message>
    <message>
        <source>The disk is not a spare drive.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El disco no es un disco de repuesto.</translation>
    </message>
    <message>
        <source>The disk is a spare drive.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El disco es un disco de repuesto.</translation>
    </message>
    <message>
        <source>The requested disk does not exist.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El disco solicitado no existe.</translation>
    </message>
    <message>
        <source>The disk has already been assigned.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El disco ya se ha asignado.</translation>
    </message>
    <message>
        <source>The number of disks does not meet the requirements for the specified RAID level.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El número de discos no cumple los requisitos del nivel de RAID especificado.</translation>
    </message>
    <message>
        <source>The array is not ready to receive requests.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La matriz no está lista para recibir solicitudes.</translation>
    </message>
    <message>
        <source>The array does not exist.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La matriz no existe.</translation>
    </message>
    <message>
        <source>The array is ready.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La matriz está lista.</translation>
    </message>
    <message>
        <source>The array is currently having BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La matriz está realizando una actividad en segundo plano.</translation>
    </message>
    <message>
        <source>The array has not had a BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La matriz no ha tenido ninguna actividad en segundo plano.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Hay una actividad en segundo plano en curso.</translation>
    </message>
    <message>
        <source>Internal error. Array ID unavailable.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Error interno. ID de matriz no disponible.</translation>
    </message>
    <message>
        <source>Cannot create an array with an ATAPI hard drive.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No se puede crear una matriz con un disco ATAPI.</translation>
    </message>
    <message>
        <source>Invalid RAID 6 parity disk count.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Número de discos de paridad de RAID 6 no válido.</translation>
    </message>
    <message>
        <source>Invalid block size.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tamaño de bloque no válido.</translation>
    </message>
    <message>
        <source>An upgrade is not required.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No es necesaria ninguna actualización.</translation>
    </message>
    <message>
        <source>Stripe block size mismatch.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Los tamaños de bloque de banda no coinciden.</translation>
    </message>
    <message>
        <source>An upgrade is not supported.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No se admite la actualización.</translation>
    </message>
    <message>
        <source>The array is not fully initialized.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La matriz no está totalmente inicializada.</translation>
    </message>
    <message>
        <source>Invalid array name.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nombre de matriz no válido.</translation>
    </message>
    <message>
        <source>The disks are not the same type.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Los discos no son del mismo tipo.</translation>
    </message>
    <message>
        <source>The disks are not the same block size.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Los discos no tienen el mismo tamaño de bloque.</translation>
    </message>
    <message>
        <source>Another array is upgrading. You can upgrade one array at a time.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Se está actualizando otra matriz. Solo puede actualizar una matriz a la vez.</translation>
    </message>
    <message>
        <source>The array is performing a BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La matriz está realizando una actividad en segundo plano.</translation>
    </message>
    <message>
        <source>Unable to perform more than one disk check at a time.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No se puede realizar más de una comprobación de disco a la vez.</translation>
    </message>
    <message>
        <source>The device and product IDs do not match.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Los ID de dispositivo y de producto no coinciden.</translation>
    </message>
    <message>
        <source>Invalid disk count.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Número de discos no válido.</translation>
    </message>
    <message>
        <source>Invalid BGA.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Actividad en segundo plano no válida.</translation>
    </message>
    <message>
        <source>The selected disks are part of another device.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Los discos seleccionados forman parte de otro dispositivo.</translation>
    </message>
    <message>
        <source>Invalid flash type.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tipo de flash no válido.</translation>
    </message>
    <message>
        <source>Invalid flash action.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Acción de flash no válida.</translation>
    </message>
    <message>
        <source>The array has an operating system that is running.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La matriz contiene un sistema operativo en ejecución.</translation>
    </message>
    <message>
        <source>The disk has an operating system that is running.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El disco contiene un sistema operativo en ejecución.</translation>
    </message>
    <message>
        <source>The device is busy.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El dispositivo está ocupado.</translation>
    </message>
    <message>
        <source>Invalid flash descriptor data.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Datos de descriptor de flash no válidos.</translation>
    </message>
    <message>
        <source>Unable to perform multiple disk checks. Wait for the current disk check to finish before running another disk check.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No se pueden realizar varias comprobaciones de disco. Espere a que finalice la comprobación actual antes de ejecutar otra.</translation>
    </message>
    <message>
        <source>The spare disk is in use.</source>
        <comment>Quintor Bridge API: Error type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El disco de repuesto está en uso.</translation>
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
        <translation type="unfinished">Matriz</translation>
    </message>
    <message>
        <source>Hard drive</source>
        <comment>Quintor Bridge API: Event class type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disco duro</translation>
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
        <translation type="unfinished">Varios</translation>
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
        <translation type="unfinished">Desconocido</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Otro</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Advertencia</translation>
    </message>
    <message>
        <source>Minor</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Leve</translation>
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
        <translation type="unfinished">Crítico</translation>
    </message>
    <message>
        <source>Fatal</source>
        <comment>Quintor Bridge API: Event severity type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Irrecuperable</translation>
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
        <translation type="unfinished">Rápida</translation>
    </message>
    <message>
        <source>Foreground</source>
        <comment>Quintor Bridge API: Init type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">En primer plano</translation>
    </message>
    <message>
        <source>Background</source>
        <comment>Quintor Bridge API: Init type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">En segundo plano</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quintor Bridge API: Init type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ninguno</translation>
    </message>
    <message>
        <source>Low power selected.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Modo de bajo consumo seleccionado.</translation>
    </message>
    <message>
        <source>Alarm sound muted.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sonido de alarma silenciado.</translation>
    </message>
    <message>
        <source>Device identification.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Identificación del dispositivo.</translation>
    </message>
    <message>
        <source>Alarm sound unmuted.</source>
        <comment>Quintor Bridge API: OEM value type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sonido de alarma activado.</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quintor Bridge API: Physical disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ninguno</translation>
    </message>
    <message>
        <source>Disk check</source>
        <comment>Quintor Bridge API: Physical disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Comprobación de disco</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Quintor Bridge API: Physical disk cache enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Desactivada</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Quintor Bridge API: Physical disk cache enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Activada</translation>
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
        <translation type="unfinished">Caché de matriz</translation>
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
        <translation type="unfinished">Libre</translation>
    </message>
    <message>
        <source>Assigned</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Asignado</translation>
    </message>
    <message>
        <source>Spare</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Repuesto</translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sin conexión</translation>
    </message>
    <message>
        <source>Offline (free)</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sin conexión (libre)</translation>
    </message>
    <message>
        <source>Offline (assigned)</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sin conexión (asignado)</translation>
    </message>
    <message>
        <source>SMART running</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART en curso</translation>
    </message>
    <message>
        <source>Disk check</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Comprobación de disco</translation>
    </message>
    <message>
        <source>Disk check (assigned)</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Comprobación de disco (asignado)</translation>
    </message>
    <message>
        <source>Disk check (spare)</source>
        <comment>Quintor Bridge API: Physical disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Comprobación de disco (repuesto)</translation>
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
        <translation type="unfinished">Sin redondeo de GB</translation>
    </message>
    <message>
        <source>1 GB rounding</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Redondeo a 1 GB</translation>
    </message>
    <message>
        <source>10 GB rounding</source>
        <comment>Nolva adapter name, which will be used in project and other strings</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Redondeo a 10 GB</translation>
    </message>
    <message>
        <source>Once</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Una vez</translation>
    </message>
    <message>
        <source>Daily</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Diariamente</translation>
    </message>
    <message>
        <source>Weekly</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Semanalmente</translation>
    </message>
    <message>
        <source>Monthly</source>
        <comment>Quintor Bridge API: Schedule type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mensualmente</translation>
    </message>
    <message>
        <source>Not started</source>
        <comment>Quintor Bridge API: Schedule status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No iniciado</translation>
    </message>
    <message>
        <source>Unsupported schedule</source>
        <comment>Quintor Bridge API: Schedule status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Programación no admitida</translation>
    </message>
    <message>
        <source>Run</source>
        <comment>Quintor Bridge API: Schedule status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ejecutar</translation>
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
        <translation type="unfinished">Listo</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Reconstruyendo</translation>
    </message>
    <message>
        <source>Consistency check and fix</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Comprobación y corrección de coherencia</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Comprobación de coherencia</translation>
    </message>
    <message>
        <source>Quick initialization</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicialización rápida</translation>
    </message>
    <message>
        <source>Background initialization</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicialización en segundo plano</translation>
    </message>
    <message>
        <source>Upgrading</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Actualizando</translation>
    </message>
    <message>
        <source>Foreground initialization</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicialización en primer plano</translation>
    </message>
    <message>
        <source>Checking the disk</source>
        <comment>Quintor Bridge API: Virtual disk BGA type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Comprobando el disco</translation>
    </message>
    <message>
        <source>Performance</source>
        <comment>Quintor Bridge API: Virtual disk cache enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rendimiento</translation>
    </message>
    <message>
        <source>Protection</source>
        <comment>Quintor Bridge API: Virtual disk cache enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Protección</translation>
    </message>
    <message>
        <source>Ready but not initialized</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Lista pero no inicializada</translation>
    </message>
    <message>
        <source>Degraded</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Degradada</translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sin conexión</translation>
    </message>
    <message>
        <source>Partially optimized</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Parcialmente optimizada</translation>
    </message>
    <message>
        <source>Foreign</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Externa</translation>
    </message>
    <message>
        <source>Importable foreign</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Externa importable</translation>
    </message>
    <message>
        <source>Not importable foreign</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Externa no importable</translation>
    </message>
    <message>
        <source>Conflict</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Conflicto</translation>
    </message>
    <message>
        <source>Plugin conflict</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Conflicto de complemento</translation>
    </message>
    <message>
        <source>Ready and initialized</source>
        <comment>Quintor Bridge API: Virtual disk status type enum description</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Lista e inicializada</translation>
    </message>
    <message>
        <source>SMART has been enabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART se ha activado en %1.</translation>
    </message>
    <message>
        <source>SMART has been disabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART se ha desactivado en %1.</translation>
    </message>
    <message>
        <source>Alarm has been enabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La alarma se ha activado en %1.</translation>
    </message>
    <message>
        <source>Alarm has been disabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La alarma se ha desactivado en %1.</translation>
    </message>
    <message>
        <source>Auto rebuild has been enabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La reconstrucción automática se ha activado en %1.</translation>
    </message>
    <message>
        <source>Auto rebuild has been disabled on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La reconstrucción automática se ha desactivado en %1.</translation>
    </message>
    <message>
        <source>Disk check rate has been changed on %1.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La velocidad de comprobación de disco se ha cambiado en %1.</translation>
    </message>
    <message>
        <source>%1 is locked and cannot be accessed.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 está bloqueado y no se puede acceder a él.</translation>
    </message>
    <message>
        <source>%1 is unlocked and ready to use.</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 está desbloqueado y listo para usar.</translation>
    </message>
    <message>
        <source>%1 lost %2 event(s) / %3 cover %4 event(s).</source>
        <comment>Quintor Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 ha perdido %2 evento(s) / %3 abarca %4 evento(s).</translation>
    </message>
    <message>
        <source>%1 is offline.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 está sin conexión.</translation>
    </message>
    <message>
        <source>%1 is online.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 está en línea.</translation>
    </message>
    <message>
        <source>%1 created.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 creado.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 eliminado.</translation>
    </message>
    <message>
        <source>%1 is degraded.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 está degradado.</translation>
    </message>
    <message>
        <source>Redundancy disk for %1 is missing.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Falta el disco de redundancia de %1.</translation>
    </message>
    <message>
        <source>Cache mode on %1 has been changed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Se ha cambiado el modo de caché en %1.</translation>
    </message>
    <message>
        <source>Synchronization on %1 succeeded.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La sincronización en %1 se ha realizado correctamente.</translation>
    </message>
    <message>
        <source>Consistency check on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La comprobación de coherencia en %1 se ha iniciado.</translation>
    </message>
    <message>
        <source>Consistency check on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La comprobación de coherencia en %1 se ha reiniciado.</translation>
    </message>
    <message>
        <source>Consistency check on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La comprobación de coherencia en %1 se ha pausado.</translation>
    </message>
    <message>
        <source>Consistency check on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La comprobación de coherencia en %1 se ha reanudado.</translation>
    </message>
    <message>
        <source>Consistency check on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La comprobación de coherencia en %1 se ha cancelado.</translation>
    </message>
    <message>
        <source>Consistency check on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La comprobación de coherencia en %1 ha finalizado.</translation>
    </message>
    <message>
        <source>Consistency check on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La comprobación de coherencia en %1 está al %2%.</translation>
    </message>
    <message>
        <source>Consistency check on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La comprobación de coherencia en %1 ha fallado.</translation>
    </message>
    <message>
        <source>Consistency check on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La comprobación de coherencia en %1 se ha pausado automáticamente.</translation>
    </message>
    <message>
        <source>Consistency check on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La comprobación de coherencia en %1 se ha reanudado automáticamente.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La corrección de coherencia en %1 se ha iniciado.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La corrección de coherencia en %1 se ha reiniciado.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La corrección de coherencia en %1 se ha pausado.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La corrección de coherencia en %1 se ha reanudado.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La corrección de coherencia en %1 se ha cancelado.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La corrección de coherencia en %1 ha finalizado.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La corrección de coherencia en %1 está al %2%.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La corrección de coherencia en %1 ha fallado.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La corrección de coherencia en %1 se ha pausado automáticamente.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La corrección de coherencia en %1 se ha reanudado automáticamente.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización rápida en %1 se ha iniciado.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización rápida en %1 se ha reiniciado.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización rápida en %1 se ha pausado.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización rápida en %1 se ha reanudado.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización rápida en %1 se ha cancelado.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización rápida en %1 ha finalizado.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización rápida en %1 está al %2%.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización rápida en %1 ha fallado.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización rápida en %1 se ha pausado automáticamente.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización rápida en %1 se ha reanudado automáticamente.</translation>
    </message>
    <message>
        <source>Full initialization on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización completa en %1 se ha iniciado.</translation>
    </message>
    <message>
        <source>Full initialization on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización completa en %1 se ha reiniciado.</translation>
    </message>
    <message>
        <source>Full initialization on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización completa en %1 se ha pausado.</translation>
    </message>
    <message>
        <source>Full initialization on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización completa en %1 se ha reanudado.</translation>
    </message>
    <message>
        <source>Full initialization on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización completa en %1 se ha cancelado.</translation>
    </message>
    <message>
        <source>Full initialization on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización completa en %1 ha finalizado.</translation>
    </message>
    <message>
        <source>Full initialization on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización completa en %1 está al %2%.</translation>
    </message>
    <message>
        <source>Full initialization on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización completa en %1 ha fallado.</translation>
    </message>
    <message>
        <source>Full initialization on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización completa en %1 se ha pausado automáticamente.</translation>
    </message>
    <message>
        <source>Full initialization on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización completa en %1 se ha reanudado automáticamente.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización en primer plano en %1 se ha iniciado.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización en primer plano en %1 se ha reiniciado.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización en primer plano en %1 se ha pausado.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización en primer plano en %1 se ha reanudado.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización en primer plano en %1 se ha cancelado.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización en primer plano en %1 ha finalizado.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización en primer plano en %1 está al %2%.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización en primer plano en %1 ha fallado.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización en primer plano en %1 se ha pausado automáticamente.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La inicialización en primer plano en %1 se ha reanudado automáticamente.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La reconstrucción del disco en %1 se ha iniciado.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La reconstrucción del disco en %1 se ha reiniciado.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La reconstrucción del disco en %1 se ha pausado.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La reconstrucción del disco en %1 se ha reanudado.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La reconstrucción del disco en %1 se ha cancelado.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La reconstrucción del disco en %1 ha finalizado.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La reconstrucción del disco en %1 está al %2%.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La reconstrucción del disco en %1 ha fallado.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La reconstrucción del disco en %1 se ha pausado automáticamente.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La reconstrucción del disco en %1 se ha reanudado automáticamente.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 started.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La actualización de RAID en %1 se ha iniciado.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 restarted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La actualización de RAID en %1 se ha reiniciado.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La actualización de RAID en %1 se ha pausado.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La actualización de RAID en %1 se ha reanudado.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 aborted.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La actualización de RAID en %1 se ha cancelado.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 completed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La actualización de RAID en %1 ha finalizado.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 is %2% done.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La actualización de RAID en %1 está al %2%.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 failed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La actualización de RAID en %1 ha fallado.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 auto paused.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La actualización de RAID en %1 se ha pausado automáticamente.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 auto resumed.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La actualización de RAID en %1 se ha reanudado automáticamente.</translation>
    </message>
    <message>
        <source>Consistency check found serious errors on %1 (inconsistent LBA %2 %3).</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La comprobación de coherencia ha encontrado errores graves en %1 (LBA incoherente %2 %3).</translation>
    </message>
    <message>
        <source>%1 modified to %2.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced with virtual disk name. Placeholder %2 will be replaced with destination RAID type name</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 modificado a %2.</translation>
    </message>
    <message>
        <source>%1 is locked.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 está bloqueado.</translation>
    </message>
    <message>
        <source>%1 is unlocked.</source>
        <comment>Quintor Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 está desbloqueado.</translation>
    </message>
    <message>
        <source>Disk %1 is offline.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El disco %1 está sin conexión.</translation>
    </message>
    <message>
        <source>Disk %1 is online.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El disco %1 está en línea.</translation>
    </message>
    <message>
        <source>Disk %1 is missing.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Falta el disco %1.</translation>
    </message>
    <message>
        <source>Disk %1 timed out.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Se agotó el tiempo de espera del disco %1.</translation>
    </message>
    <message>
        <source>Disk %1 read/write error.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Error de lectura/escritura en el disco %1.</translation>
    </message>
    <message>
        <source>Disk %1 SMART started.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART del disco %1 iniciado.</translation>
    </message>
    <message>
        <source>Fixing disk %1 error.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Corrigiendo el error del disco %1.</translation>
    </message>
    <message>
        <source>Disk %1 is connected.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El disco %1 está conectado.</translation>
    </message>
    <message>
        <source>Disk %1 is not connected.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El disco %1 no está conectado.</translation>
    </message>
    <message>
        <source>Disk %1 has been assigned as a spare drive.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El disco %1 se ha asignado como disco de repuesto.</translation>
    </message>
    <message>
        <source>Disk %1 has been removed as a spare drive.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El disco %1 ya no es un disco de repuesto.</translation>
    </message>
    <message>
        <source>SMART was over the threshold on disk %1.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART superó el umbral en el disco %1.</translation>
    </message>
    <message>
        <source>SMART polling failed on disk %1.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Error al sondear SMART en el disco %1.</translation>
    </message>
    <message>
        <source>Bad block table on disk %1 is 80% full.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La tabla de bloques defectuosos del disco %1 está llena al 80%.</translation>
    </message>
    <message>
        <source>Bad block table on disk %1 is full.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La tabla de bloques defectuosos del disco %1 está llena.</translation>
    </message>
    <message>
        <source>Bad block reassigned on disk %1.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Bloque defectuoso reasignado en el disco %1.</translation>
    </message>
    <message>
        <source>The cache mode for disk %1 has been changed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Se ha cambiado el modo de caché del disco %1.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 started.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La comprobación del disco %1 se ha iniciado.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 restarted.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La comprobación del disco %1 se ha reiniciado.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 paused.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La comprobación del disco %1 se ha pausado.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 resumed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La comprobación del disco %1 se ha reanudado.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 aborted.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La comprobación del disco %1 se ha cancelado.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 completed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La comprobación del disco %1 ha finalizado.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 is %2% done.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La comprobación del disco %1 está al %2%.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 failed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La comprobación del disco %1 ha fallado.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 auto paused.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La comprobación del disco %1 se ha pausado automáticamente.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 auto resumed.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La comprobación del disco %1 se ha reanudado automáticamente.</translation>
    </message>
    <message>
        <source>Command [0x%2] on disk %1 failed. Sense key=0x%3, ASC=0x%4, ASCQ=0x%5.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Error en el comando [0x%2] del disco %1. Sense key=0x%3, ASC=0x%4, ASCQ=0x%5.</translation>
    </message>
    <message>
        <source>Bad sector detected on disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sector defectuoso detectado en el disco %1 en LBA 0x%2%08x, recuento=%3.</translation>
    </message>
    <message>
        <source>Bad sector fixed on disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sector defectuoso corregido en el disco %1 en LBA 0x%2%08x, recuento=%3.</translation>
    </message>
    <message>
        <source>Disk %1 has been changed to a free disk.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El disco %1 se ha convertido en un disco libre.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a plain disk on the AES enabled port.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El disco %1 está sin conexión porque hay un disco sin cifrar en el puerto con AES activado.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a crypto disk on the AES disabled port.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El disco %1 está sin conexión porque hay un disco cifrado en el puerto con AES desactivado.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a cipher mismatch between the disk and port.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El disco %1 está sin conexión porque el cifrado del disco y del puerto no coinciden.</translation>
    </message>
    <message>
        <source>Spare disk %1 used by array %2.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El disco de repuesto %1 lo usa la matriz %2.</translation>
    </message>
    <message>
        <source>Bad sector detected while reading disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sector defectuoso detectado al leer el disco %1 en LBA 0x%2%08x, recuento=%3.</translation>
    </message>
    <message>
        <source>Bad sector detected while writing to disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sector defectuoso detectado al escribir en el disco %1 en LBA 0x%2%08x, recuento=%3.</translation>
    </message>
    <message>
        <source>Disk %1 is locked.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El disco %1 está bloqueado.</translation>
    </message>
    <message>
        <source>Disk %1 is unlocked.</source>
        <comment>Quintor Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El disco %1 está desbloqueado.</translation>
    </message>
    <message>
        <source>Downloaded flash image is corrupt.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La imagen flash descargada está dañada.</translation>
    </message>
    <message>
        <source>Flash erase error.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Error al borrar la memoria flash.</translation>
    </message>
    <message>
        <source>Flash timeout during erase.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tiempo de espera agotado al borrar la memoria flash.</translation>
    </message>
    <message>
        <source>Flash error.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Error de la memoria flash.</translation>
    </message>
    <message>
        <source>Flashing image: %1.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Grabando imagen: %1.</translation>
    </message>
    <message>
        <source>Flash of new firmware image(s) complete.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Grabación del nuevo firmware completada.</translation>
    </message>
    <message>
        <source>Flash programming error.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Error de programación de la memoria flash.</translation>
    </message>
    <message>
        <source>Flash timeout during programming.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tiempo de espera agotado al programar la memoria flash.</translation>
    </message>
    <message>
        <source>Flash chip type unknown.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tipo de chip flash desconocido.</translation>
    </message>
    <message>
        <source>Flash command set unknown.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Conjunto de comandos flash desconocido.</translation>
    </message>
    <message>
        <source>Flash verify failure.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Error al verificar la memoria flash.</translation>
    </message>
    <message>
        <source>Flash rate changed to %1 seconds.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Frecuencia de flash cambiada a %1 segundos.</translation>
    </message>
    <message>
        <source>Normal flash write operation failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Error en la operación normal de escritura en flash.</translation>
    </message>
    <message>
        <source>Normal flash read operation failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Error en la operación normal de lectura de flash.</translation>
    </message>
    <message>
        <source>Update image succeeded.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Imagen actualizada correctamente.</translation>
    </message>
    <message>
        <source>Backup image succeeded.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Copia de seguridad de la imagen realizada correctamente.</translation>
    </message>
    <message>
        <source>Update image failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Error al actualizar la imagen.</translation>
    </message>
    <message>
        <source>Backup image failed.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Error al realizar la copia de seguridad de la imagen.</translation>
    </message>
    <message>
        <source>Invalid image generation.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Generación de imagen no válida.</translation>
    </message>
    <message>
        <source>Invalid dual image generation.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Generación de imagen dual no válida.</translation>
    </message>
    <message>
        <source>Corrupt image header (invalid signature).</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Encabezado de imagen dañado (firma no válida).</translation>
    </message>
    <message>
        <source>Invalid flash image data.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Datos de imagen flash no válidos.</translation>
    </message>
    <message>
        <source>Invalid data and header image.</source>
        <comment>Quintor Bridge API: Flash event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Datos y encabezado de imagen no válidos.</translation>
    </message>
    <message>
        <source>Configuration cleared.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Configuración borrada.</translation>
    </message>
    <message>
        <source>Background activity rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Velocidad de actividad en segundo plano cambiada al %1%.</translation>
    </message>
    <message>
        <source>Fatal firmware error: %1.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Error irrecuperable del firmware: %1.</translation>
    </message>
    <message>
        <source>Factory defaults restored.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Valores de fábrica restaurados.</translation>
    </message>
    <message>
        <source>Hibernation command received from host.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Comando de hibernación recibido del host.</translation>
    </message>
    <message>
        <source>Multi-bit ECC error: ECAR=%x ELOG=%x, (%1).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Error ECC de varios bits: ECAR=%x ELOG=%x, (%1).</translation>
    </message>
    <message>
        <source>Single-bit ECC error: ECAR=%x ELOG=%x, (%1).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Error ECC de un bit: ECAR=%x ELOG=%x, (%1).</translation>
    </message>
    <message>
        <source>Shutdown command received from the host.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Comando de apagado recibido del host.</translation>
    </message>
    <message>
        <source>Time established as %1; (%2 seconds since power on).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Hora establecida en %1; (%2 segundos desde el encendido).</translation>
    </message>
    <message>
        <source>User entered firmware debugger.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El usuario ha entrado en el depurador del firmware.</translation>
    </message>
    <message>
        <source>Format complete on %1.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Formato completado en %1.</translation>
    </message>
    <message>
        <source>Format started on %1.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Formato iniciado en %1.</translation>
    </message>
    <message>
        <source>Reassign write operation on %1 is %2%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Reasignación de escritura en %1 al %2%.</translation>
    </message>
    <message>
        <source>Unexpected sense: %1, CDB%2, Sense: %3.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sense inesperado: %1, CDB%2, Sense: %3.</translation>
    </message>
    <message>
        <source>Replaced missing as %1 on array %2 row %3.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Faltante reemplazado como %1 en la matriz %2, fila %3.</translation>
    </message>
    <message>
        <source>%1 is not a compatible device.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 no es un dispositivo compatible.</translation>
    </message>
    <message>
        <source>Disk missing from array %1 configuration on boot.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Falta un disco en la configuración de la matriz %1 al arrancar.</translation>
    </message>
    <message>
        <source>Array %1 will go offline at boot due to missing disk(s).</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La matriz %1 quedará sin conexión al arrancar porque faltan discos.</translation>
    </message>
    <message>
        <source>Array %1 missing at boot.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Falta la matriz %1 al arrancar.</translation>
    </message>
    <message>
        <source>The previous configuration is missing at boot.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Falta la configuración anterior al arrancar.</translation>
    </message>
    <message>
        <source>Disk %1 is too small to be used for auto rebuild.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El disco %1 es demasiado pequeño para la reconstrucción automática.</translation>
    </message>
    <message>
        <source>Synchronize rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Velocidad de sincronización cambiada al %1%.</translation>
    </message>
    <message>
        <source>Initialization rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Velocidad de inicialización cambiada al %1%.</translation>
    </message>
    <message>
        <source>Rebuild rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Velocidad de reconstrucción cambiada al %1%.</translation>
    </message>
    <message>
        <source>Upgrade rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Velocidad de actualización cambiada al %1%.</translation>
    </message>
    <message>
        <source>Disk check rate changed to %1%.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Velocidad de comprobación de disco cambiada al %1%.</translation>
    </message>
    <message>
        <source>Adapter alarm set to mute.</source>
        <comment>Quintor Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Alarma del adaptador silenciada.</translation>
    </message>
    <message>
        <source>Request to create RAID %1 (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para crear RAID %1 (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 acknowledged (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para crear RAID %1 confirmada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 canceled (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para crear RAID %1 cancelada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 timed out (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para crear RAID %1 caducada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 finished (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para crear RAID %1 finalizada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para eliminar RAID %1 (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 acknowledged (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para eliminar RAID %1 confirmada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 canceled (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para eliminar RAID %1 cancelada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 timed out (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para eliminar RAID %1 caducada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 finished (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para eliminar RAID %1 finalizada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para modificar la configuración (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para modificar la configuración confirmada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para modificar la configuración cancelada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para modificar la configuración caducada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Wendrel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para modificar la configuración finalizada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para modificar la configuración.</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para modificar la configuración confirmada.</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para modificar la configuración cancelada.</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para modificar la configuración caducada.</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished.</source>
        <comment>TundroRAIDPro Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para modificar la configuración finalizada.</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para modificar la configuración (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para modificar la configuración confirmada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para modificar la configuración cancelada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para modificar la configuración caducada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Korvel Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para modificar la configuración finalizada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para modificar la configuración.</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para modificar la configuración confirmada.</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para modificar la configuración cancelada.</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para modificar la configuración caducada.</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished.</source>
        <comment>TundroRAIDShuttle Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para modificar la configuración finalizada.</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para modificar la configuración (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para modificar la configuración confirmada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para modificar la configuración cancelada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para modificar la configuración caducada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Dunmarrow Bridge API: Miscellaneous event type</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Solicitud para modificar la configuración finalizada (botón de encendido).</translation>
    </message>
    <message>
        <source>%1 temperature check pass.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: comprobación de temperatura correcta.</translation>
    </message>
    <message>
        <source>%1 high temperature.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: temperatura alta.</translation>
    </message>
    <message>
        <source>%1 critical temperature. Immediate action required.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: temperatura crítica. Se requiere una acción inmediata.</translation>
    </message>
    <message>
        <source>%1 fan %2 check pass.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: comprobación del ventilador %2 correcta.</translation>
    </message>
    <message>
        <source>%1 defective fan %2 found.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: se ha detectado un fallo en el ventilador %2.</translation>
    </message>
    <message>
        <source>%1 missing fan %2 found.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: falta el ventilador %2.</translation>
    </message>
    <message>
        <source>%1 power supply %2 alert.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: alerta de la fuente de alimentación %2.</translation>
    </message>
    <message>
        <source>%1 power supply %2 is ready.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: la fuente de alimentación %2 está lista.</translation>
    </message>
    <message>
        <source>%1 mute selected.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: silencio seleccionado.</translation>
    </message>
    <message>
        <source>%1 identification selected.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: identificación seleccionada.</translation>
    </message>
    <message>
        <source>%1 identification is on.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: la identificación está activada.</translation>
    </message>
    <message>
        <source>%1 identification is off.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: la identificación está desactivada.</translation>
    </message>
    <message>
        <source>%1 casing is open.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: la carcasa está abierta.</translation>
    </message>
    <message>
        <source>%1 casing is closed.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: la carcasa está cerrada.</translation>
    </message>
    <message>
        <source>%1 experiencing low power status.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1: estado de bajo consumo.</translation>
    </message>
    <message>
        <source>%1 is idle.</source>
        <comment>Quintor Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 está inactivo.</translation>
    </message>
    <message>
        <source>%1 has been connected.</source>
        <comment>Quintor Bridge API: Internal event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 se ha conectado.</translation>
    </message>
    <message>
        <source>%1 has been disconnected.</source>
        <comment>Quintor Bridge API: Internal event type. Placeholder %1 will be replaced to adapter name, for example Nolva 12tarn Thunderbolt 3</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 se ha desconectado.</translation>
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
        <translation type="unfinished">Use la punta de un objeto pequeño y puntiagudo para pulsar el botón de confirmación de RAID.</translation>
    </message>
    <message>
        <source>Push the power button to confirm the modification to the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pulse el botón de encendido para confirmar la modificación del array.</translation>
    </message>
    <message>
        <source>Push to confirm</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Pulse para confirmar</translation>
    </message>
    <message>
        <source>Modifying the array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Modificando el array</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Correcto</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Espere</translation>
    </message>
    <message>
        <source>The request has been canceled due to a timeout.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La solicitud se ha cancelado porque se agotó el tiempo de espera.</translation>
    </message>
</context>
<context>
    <name>NeedPermissions</name>
    <message>
        <source>Permission Required</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Se requiere permiso</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No volver a mostrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Correcto</translation>
    </message>
    <message>
        <source>Nolva RAID Manager requires permission to manage compatible Nolva storage devices. Please go to Privacy &amp; Security Preferences to allow Nolva RAID Manager access removable volumes.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager necesita permiso para administrar dispositivos de almacenamiento Nolva compatibles. Vaya a las preferencias de Privacidad y seguridad para permitir que Nolva RAID Manager acceda a los volúmenes extraíbles.</translation>
    </message>
</context>
<context>
    <name>NewDeviceDetected</name>
    <message>
        <source>New device detected</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nuevo dispositivo detectado</translation>
    </message>
    <message>
        <source>Do you want to go to %1?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">¿Desea ir a %1?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Correcto</translation>
    </message>
</context>
<context>
    <name>NoProtectionOneDiskFailsWarning</name>
    <message>
        <source>No protection</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sin protección</translation>
    </message>
    <message>
        <source>A disk is missing or experiencing errors. No data has been lost but RAID protection is no longer available. Replace the missing disk as soon as possible to avoid potential data loss.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Falta un disco o presenta errores. No se han perdido datos, pero la protección RAID ya no está disponible. Sustituya el disco que falta lo antes posible para evitar una posible pérdida de datos.</translation>
    </message>
</context>
<context>
    <name>NoProtectionRAID0Warning</name>
    <message>
        <source>No protection</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sin protección</translation>
    </message>
    <message>
        <source>RAID 0 does not protect data on the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID 0 no protege los datos de la matriz.</translation>
    </message>
</context>
<context>
    <name>NotDoneOnTwin</name>
    <message>
        <source>Not done</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No realizado</translation>
    </message>
    <message>
        <source>This was not done, and nothing on the enclosure has changed.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No se ha realizado y no ha cambiado nada en la caja.</translation>
    </message>
</context>
<context>
    <name>NotOptimalSlidersSetting</name>
    <message>
        <source>Moving multiple sliders to High can affect performance.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mover varios controles deslizantes a Alto puede afectar al rendimiento.</translation>
    </message>
</context>
<context>
    <name>NotOptimizedPage</name>
    <message>
        <source>Continue</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Continuar</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Atrás</translation>
    </message>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Advertencia</translation>
    </message>
    <message>
        <source>The array is not optimized for performance. Select all disks for a single array or, create an array comprised of all odd number disks or all even number disks.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La matriz no está optimizada para el rendimiento. Seleccione todos los discos para una única matriz o cree una matriz solo con discos impares o solo con discos pares.</translation>
    </message>
</context>
<context>
    <name>NotReadNotice</name>
    <message>
        <source>cannot be read now</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">no se puede leer ahora</translation>
    </message>
</context>
<context>
    <name>NoticeWizard</name>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Correcto</translation>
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
        <translation type="unfinished">Modelo</translation>
    </message>
    <message>
        <source>Size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tamaño</translation>
    </message>
    <message>
        <source>Status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Estado</translation>
    </message>
    <message>
        <source>Current speed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Velocidad actual</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID de dispositivo</translation>
    </message>
    <message>
        <source>Feature support</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Funciones admitidas</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Número de serie</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Versión de firmware</translation>
    </message>
</context>
<context>
    <name>PageApplicationSettings</name>
    <message>
        <source>App Settings</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ajustes de la aplicación</translation>
    </message>
    <message>
        <source>Language</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Idioma</translation>
    </message>
    <message>
        <source>Send usage information</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Enviar información de uso</translation>
    </message>
    <message>
        <source>Help Nolva improve your user experience.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ayude a Nolva a mejorar su experiencia de usuario.</translation>
    </message>
    <message>
        <source>Anonymous usage data is reported when you are connected to the internet.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Los datos de uso anónimos se envían cuando está conectado a internet.</translation>
    </message>
    <message>
        <source>Version</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Versión</translation>
    </message>
    <message>
        <source>Nolva RAID Manager is built with Qt framework under LGPL v.3 license.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager se ha creado con el framework Qt bajo la licencia LGPL v.3.</translation>
    </message>
    <message>
        <source>License details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Detalles de la licencia</translation>
    </message>
</context>
<context>
    <name>PageArray</name>
    <message>
        <source>Disks</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Discos</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mantenimiento</translation>
    </message>
</context>
<context>
    <name>PageArrayDisks</name>
    <message numerus="yes">
        <source>%n disk(s)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n disco</numerusform>
            <numerusform>%n discos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spare(s)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n de repuesto</numerusform>
            <numerusform>%n de repuesto</numerusform>
        </translation>
    </message>
    <message>
        <source>spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">repuesto</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 + %2</translation>
    </message>
    <message>
        <source>Missing</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Falta</translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 (%2%)</translation>
    </message>
    <message>
        <source>Disk check</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Comprobación de disco</translation>
    </message>
    <message>
        <source>SMART running</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART en curso</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Capacidad</translation>
    </message>
    <message>
        <source>Status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Estado</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Correcto</translation>
    </message>
    <message>
        <source>(Not initialized)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">(No inicializada)</translation>
    </message>
    <message>
        <source>Manage</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Administrar</translation>
    </message>
    <message>
        <source>Array details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Detalles de la matriz</translation>
    </message>
    <message>
        <source>DISK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">DISCO</translation>
    </message>
    <message>
        <source>CAPACITY</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">CAPACIDAD</translation>
    </message>
    <message>
        <source>SMART</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ESTADO</translation>
    </message>
    <message>
        <source>RAID broken.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID roto.</translation>
    </message>
    <message>
        <source>No protection.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sin protección.</translation>
    </message>
    <message>
        <source>More info.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Más información.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disco %1</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disco %1 (repuesto)</translation>
    </message>
    <message>
        <source>Disk</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disco</translation>
    </message>
    <message>
        <source>Details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Detalles</translation>
    </message>
    <message>
        <source>Info</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Información</translation>
    </message>
</context>
<context>
    <name>PageArrayMaintenance</name>
    <message>
        <source>Background initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicialización en segundo plano</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Comprobación de coherencia</translation>
    </message>
    <message>
        <source>Consistency check and fix</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Comprobación y corrección de coherencia</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 a las %2</translation>
    </message>
    <message>
        <source>Unavailable due to one of the following: the array has already been initialized or another disk activity is in progress.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No disponible por uno de estos motivos: la matriz ya se ha inicializado o hay otra actividad de disco en curso.</translation>
    </message>
    <message>
        <source>Erases the array and fixes sector errors that can lead to corrupt data. An initialization can run for hours or days based upon the array&apos;s capacity. You can safely write new data during the initialization.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Borra la matriz y corrige los errores de sector que pueden dañar los datos. Una inicialización puede durar horas o días según la capacidad de la matriz. Puede escribir datos nuevos con seguridad durante la inicialización.</translation>
    </message>
    <message>
        <source>Unavailable due to one or some of the following: a background initialization must be run first; another disk activity is in progress; the RAID is degraded, broken or only partially optimized.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No disponible por uno o varios de estos motivos: primero debe ejecutarse una inicialización en segundo plano; hay otra actividad de disco en curso; el RAID está degradado, roto o solo parcialmente optimizado.</translation>
    </message>
    <message>
        <source>Scan the array to check data integrity. Run this test to check the health of the array without fixing errors.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Examina la matriz para comprobar la integridad de los datos. Ejecute esta prueba para comprobar el estado de la matriz sin corregir errores.</translation>
    </message>
    <message>
        <source>Scan the array to check data integrity and repair any errors. There is a risk of losing data since changes are made to the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Examina la matriz para comprobar la integridad de los datos y reparar los errores. Existe riesgo de pérdida de datos, ya que se realizan cambios en la matriz.</translation>
    </message>
    <message>
        <source>Run</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ejecutar</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Programar</translation>
    </message>
    <message>
        <source>JOB NAME</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">NOMBRE DE TAREA</translation>
    </message>
    <message>
        <source>TARGET</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">DESTINO</translation>
    </message>
    <message>
        <source>TIME</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">HORA</translation>
    </message>
    <message>
        <source>FREQUENCY</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">FRECUENCIA</translation>
    </message>
    <message>
        <source>Edit</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Eliminar</translation>
    </message>
</context>
<context>
    <name>PageDisk</name>
    <message>
        <source>Run disk check</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ejecutar comprobación de disco</translation>
    </message>
    <message>
        <source>Check disk</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Comprobar disco</translation>
    </message>
    <message>
        <source>Add to array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Añadir a la matriz</translation>
    </message>
    <message>
        <source>Add spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Añadir disco de repuesto</translation>
    </message>
    <message>
        <source>Remove as spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Quitar como repuesto</translation>
    </message>
    <message>
        <source>Remove as global spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Quitar como repuesto global</translation>
    </message>
    <message>
        <source>Global spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Repuesto global</translation>
    </message>
    <message>
        <source>Disk %1 (Global spare)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disco %1 (repuesto global)</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disco %1 (repuesto)</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disco %1</translation>
    </message>
    <message>
        <source>Actions</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Acciones</translation>
    </message>
    <message>
        <source>Apply</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aplicar</translation>
    </message>
    <message>
        <source>Details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Detalles</translation>
    </message>
    <message>
        <source>please choose</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">elija una opción</translation>
    </message>
</context>
<context>
    <name>PageNotifications</name>
    <message>
        <source>%1 at %2</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">%1 a las %2</translation>
    </message>
    <message>
        <source>Download events log</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Descargar el registro de eventos</translation>
    </message>
    <message>
        <source>Nolva log files</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Archivos de registro de Nolva</translation>
    </message>
    <message>
        <source>All files</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Todos los archivos</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Notificaciones</translation>
    </message>
    <message>
        <source>Download log</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Descargar registro</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Borrar todo</translation>
    </message>
    <message>
        <source>Filter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Filtro</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">CATEGORÍA</translation>
    </message>
    <message>
        <source>DATE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">FECHA</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Eliminar</translation>
    </message>
    <message>
        <source>Informational</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Informativo</translation>
    </message>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Error</translation>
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
        <translation type="unfinished">MATRICES RAID</translation>
    </message>
    <message>
        <source>NAME</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">NOMBRE</translation>
    </message>
    <message>
        <source>CAPACITY</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">CAPACIDAD</translation>
    </message>
    <message>
        <source>RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID</translation>
    </message>
    <message>
        <source>DISTRIBUTION</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">DISTRIBUCIÓN</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ESTADO</translation>
    </message>
    <message>
        <source>Modify</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Modificar</translation>
    </message>
    <message>
        <source>Create array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Crear matriz</translation>
    </message>
    <message>
        <source>You can create multiple arrays but a USB connection limits access to the array that includes disk 1. A Thunderbolt connection allows your %1 to access multiple arrays.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Puede crear varias matrices, pero una conexión USB limita el acceso a la matriz que incluye el disco 1. Una conexión Thunderbolt permite que su %1 acceda a varias matrices.</translation>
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
        <translation type="unfinished">Para obtener detalles sobre la capacidad del disco, consulte</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Correcto</translation>
    </message>
    <message>
        <source>(Not initialized)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">(No inicializada)</translation>
    </message>
    <message>
        <source>Info</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Información</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Actualizar</translation>
    </message>
    <message>
        <source>Add spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Añadir disco de repuesto</translation>
    </message>
    <message>
        <source>Rename</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cambiar nombre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Eliminar</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Caché de disco</translation>
    </message>
    <message>
        <source>Array Cache</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Caché de matriz</translation>
    </message>
    <message>
        <source>Rebuild array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Reconstruir matriz</translation>
    </message>
</context>
<context>
    <name>PageOverviewDeviceEncrypted</name>
    <message>
        <source>Adapter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Adaptador</translation>
    </message>
    <message>
        <source>Your device is locked.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Su dispositivo está bloqueado.</translation>
    </message>
    <message>
        <source>Unlock with Pellore.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Desbloquéelo con Pellore.</translation>
    </message>
    <message>
        <source>Your %1 is locked and cannot be accessed. Unlock the device with %2.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Su %1 está bloqueado y no se puede acceder a él. Desbloquee el dispositivo con %2.</translation>
    </message>
</context>
<context>
    <name>PageOverviewEmpty</name>
    <message>
        <source>Create an array to get started</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cree una matriz para empezar</translation>
    </message>
    <message>
        <source>Create array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Crear matriz</translation>
    </message>
</context>
<context>
    <name>PageOverviewFirmwareOutOfDate</name>
    <message>
        <source>Adapter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Adaptador</translation>
    </message>
    <message>
        <source>RAID Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Firmware RAID</translation>
    </message>
    <message>
        <source>System Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Firmware del sistema</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Firmware</translation>
    </message>
    <message>
        <source>Incompatible firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Firmware incompatible</translation>
    </message>
    <message>
        <source>The version of %1 on your %2 is not compatible with this version of Nolva RAID Manager.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La versión de %1 de su %2 no es compatible con esta versión de Nolva RAID Manager.</translation>
    </message>
    <message>
        <source>To use Nolva RAID Manager, please</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Para usar Nolva RAID Manager,</translation>
    </message>
    <message>
        <source>update the firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">actualice el firmware</translation>
    </message>
</context>
<context>
    <name>PageOverviewLowPower</name>
    <message>
        <source>Adapter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Adaptador</translation>
    </message>
    <message>
        <source>Low power mode.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Modo de bajo consumo.</translation>
    </message>
    <message>
        <source>More info.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Más información.</translation>
    </message>
    <message>
        <source>Your &lt;b&gt;%1&lt;/b&gt; is in idle mode. To access your storage, apply a short push to the power button.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Su &lt;b&gt;%1&lt;/b&gt; está en modo inactivo. Para acceder al almacenamiento, pulse brevemente el botón de encendido.</translation>
    </message>
    <message>
        <source>Your &lt;b&gt;%1&lt;/b&gt; is in idle mode. You can daisy chain Thunderbolt 3 devices when your &lt;b&gt;%1&lt;/b&gt; is idle. To access your storage, apply a short push to the power button.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Su &lt;b&gt;%1&lt;/b&gt; está en modo inactivo. Puede encadenar dispositivos Thunderbolt 3 mientras su &lt;b&gt;%1&lt;/b&gt; está inactivo. Para acceder al almacenamiento, pulse brevemente el botón de encendido.</translation>
    </message>
</context>
<context>
    <name>PageOverviewRescan</name>
    <message>
        <source>Connect your Nolva storage device to get started.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Conecte su dispositivo de almacenamiento Nolva para empezar.</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Volver a buscar</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <source>Please wait...</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Espere...</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nombre del dispositivo</translation>
    </message>
    <message>
        <source>PERFORMANCE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RENDIMIENTO</translation>
    </message>
    <message>
        <source>Device details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Detalles del dispositivo</translation>
    </message>
    <message>
        <source>Move the slider to assign the CPU level. A higher CPU level can result in slower performance.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mueva el control deslizante para asignar el nivel de CPU. Un nivel de CPU más alto puede reducir el rendimiento.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicialización</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sincronización</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Reconstrucción</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Actualizar</translation>
    </message>
    <message>
        <source>Disk check</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Comprobación de disco</translation>
    </message>
    <message>
        <source>Low</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Bajo</translation>
    </message>
    <message>
        <source>High</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Alto</translation>
    </message>
    <message>
        <source>Poll SMART status</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sondear estado SMART</translation>
    </message>
    <message>
        <source>Auto rebuild</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Reconstrucción automática</translation>
    </message>
    <message>
        <source>Audible alarm</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Alarma sonora</translation>
    </message>
    <message>
        <source>Mute alarm</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Silenciar alarma</translation>
    </message>
    <message>
        <source>Save device settings</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Guardar ajustes del dispositivo</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Guardar en archivo</translation>
    </message>
    <message>
        <source>Restore</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Restaurar</translation>
    </message>
    <message>
        <source>Register your device</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Registre su dispositivo</translation>
    </message>
    <message>
        <source>Another attached enclosure has the same serial number, name and contents, so this program cannot tell which one is which. Until you detach one, only the name can be changed here: type a name of its own for this enclosure and press Enter, and its other settings can be changed again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Otra caja conectada tiene el mismo número de serie, nombre y contenido, por lo que este programa no puede distinguir cuál es cuál. Hasta que desconecte una, aquí solo se puede cambiar el nombre: escriba un nombre propio para esta caja y pulse Intro, y sus demás ajustes se podrán cambiar de nuevo.</translation>
    </message>
    <message>
        <source>Another attached enclosure has the same serial number, name and contents, so this program cannot tell which one is which. Nothing can be changed here until you detach one.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Otra caja conectada tiene el mismo número de serie, nombre y contenido, por lo que este programa no puede distinguir cuál es cuál. Aquí no se puede cambiar nada hasta que desconecte una.</translation>
    </message>
</context>
<context>
    <name>PageUpdates</name>
    <message>
        <source>Updates</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Actualizaciones</translation>
    </message>
    <message>
        <source>Check now</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Comprobar ahora</translation>
    </message>
    <message>
        <source>Checking</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Comprobando</translation>
    </message>
    <message>
        <source>Manual update</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Actualización manual</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Usar la configuración de proxy del sistema</translation>
    </message>
    <message>
        <source>Download installer</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Descargar instalador</translation>
    </message>
    <message>
        <source>SYSTEM FIRMWARE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">FIRMWARE DEL SISTEMA</translation>
    </message>
    <message>
        <source>RAID FIRMWARE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">FIRMWARE RAID</translation>
    </message>
    <message>
        <source>Download and update</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Descargar y actualizar</translation>
    </message>
</context>
<context>
    <name>Paginator</name>
    <message>
        <source>Next</source>
        <comment>Next notification page</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Siguiente</translation>
    </message>
    <message>
        <source>Previous</source>
        <comment>Previous notification page</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Anterior</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message numerus="yes">
        <source>%n job(s) ready</source>
        <comment>0</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n tarea lista</numerusform>
            <numerusform>%n tareas listas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) running</source>
        <comment>0</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n tarea en curso</numerusform>
            <numerusform>%n tareas en curso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) paused</source>
        <comment>0</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n tarea en pausa</numerusform>
            <numerusform>%n tareas en pausa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) aborted</source>
        <comment>0</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n tarea cancelada</numerusform>
            <numerusform>%n tareas canceladas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) failed</source>
        <comment>0</comment>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">
            <numerusform>%n tarea con error</numerusform>
            <numerusform>%n tareas con error</numerusform>
        </translation>
    </message>
    <message>
        <source>Show more</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mostrar más</translation>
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
        <translation type="unfinished">Matriz</translation>
    </message>
    <message>
        <source>Undefined event</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Evento no definido</translation>
    </message>
    <message>
        <source>Broken event parameters</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Parámetros de evento dañados</translation>
    </message>
    <message>
        <source>Device</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dispositivo</translation>
    </message>
    <message>
        <source>Array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Matriz</translation>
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
        <translation type="unfinished">No definido</translation>
    </message>
    <message>
        <source>Minimum 2 hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mínimo 2 discos duros.</translation>
    </message>
    <message>
        <source>2 hard drives required.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Se necesitan 2 discos duros.</translation>
    </message>
    <message>
        <source>Minimum 3 hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mínimo 3 discos duros.</translation>
    </message>
    <message>
        <source>Minimum 4 hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mínimo 4 discos duros.</translation>
    </message>
    <message>
        <source>Minimum 6 hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mínimo 6 discos duros.</translation>
    </message>
    <message>
        <source>Minimum 8 hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mínimo 8 discos duros.</translation>
    </message>
</context>
<context>
    <name>RAIDBrokenWarning</name>
    <message>
        <source>RAID broken</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RAID roto</translation>
    </message>
    <message>
        <source>The RAID array has failed due to missing hard drives or disk errors.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La matriz RAID ha fallado debido a discos duros ausentes o a errores de disco.</translation>
    </message>
    <message>
        <source>Unfortunately, all data is lost when a RAID array fails. To confirm that the RAID is broken, try powering off the device and reseating all hard drives. Power on the device and check Nolva RAID Manager for the array&apos;s status.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Lamentablemente, cuando falla una matriz RAID se pierden todos los datos. Para confirmar que el RAID está dañado, apague el dispositivo y vuelva a insertar todos los discos duros. Encienda el dispositivo y compruebe el estado de la matriz en Nolva RAID Manager.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ahora no</translation>
    </message>
    <message>
        <source>Power off</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Apagar</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cerrar</translation>
    </message>
</context>
<context>
    <name>RAIDLegendArea</name>
    <message>
        <source>Available</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disponible</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Espejo</translation>
    </message>
    <message>
        <source>Parity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Paridad</translation>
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
        <translation type="unfinished">Modificar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Siguiente</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Configuración actual:</translation>
    </message>
    <message>
        <source>Modify RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Modificar RAID</translation>
    </message>
</context>
<context>
    <name>RemoveDiskAsSpareWizard</name>
    <message>
        <source>Remove disk %1 as spare</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Quitar el disco %1 como repuesto</translation>
    </message>
    <message>
        <source>Are you sure you want to remove Disk %1 as a spare drive?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">¿Seguro que desea quitar el disco %1 como unidad de repuesto?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Quitar</translation>
    </message>
</context>
<context>
    <name>RenameArrayWizard</name>
    <message>
        <source>Array</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Matriz</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cambiar el nombre de %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Correcto</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nombre duplicado</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El nombre de la matriz ya existe.</translation>
    </message>
</context>
<context>
    <name>SMARTPollingReducePerformanceWarning</name>
    <message>
        <source>Enabling SMART polling can reduce performance. Do you want to enable SMART?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Activar el sondeo SMART puede reducir el rendimiento. ¿Desea activar SMART?</translation>
    </message>
    <message>
        <source>No</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sí</translation>
    </message>
</context>
<context>
    <name>ScheduleNeedsOwnSerialWarning</name>
    <message>
        <source>Schedule not added</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Programación no añadida</translation>
    </message>
    <message>
        <source>Another connected device reports the same serial number as this one, so a schedule could not tell them apart. The schedule was not added.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Otro dispositivo conectado indica el mismo número de serie que este, por lo que una programación no podría distinguirlos. La programación no se ha añadido.</translation>
    </message>
    <message>
        <source>Schedule not changed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Programación no modificada</translation>
    </message>
    <message>
        <source>Schedule cannot be saved</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No se puede guardar la programación</translation>
    </message>
    <message>
        <source>Another connected device reports the same serial number as this one, so a schedule could not tell them apart. The schedule was not changed.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Otro dispositivo conectado indica el mismo número de serie que este, por lo que una programación no podría distinguirlos. La programación no se ha modificado.</translation>
    </message>
    <message>
        <source>Another connected device reports the same serial number as this one, so a schedule could not tell them apart. A schedule for this device can be saved once the other one is disconnected.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Otro dispositivo conectado indica el mismo número de serie que este, por lo que una programación no podría distinguirlos. Podrá guardar una programación para este dispositivo cuando el otro esté desconectado.</translation>
    </message>
</context>
<context>
    <name>ScheduleNotSavedWarning</name>
    <message>
        <source>Schedule not changed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Programación no modificada</translation>
    </message>
    <message>
        <source>Schedule not added</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Programación no añadida</translation>
    </message>
    <message>
        <source>The schedule could not be saved, and the scheduled jobs are unchanged. You can try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No se ha podido guardar la programación y las tareas programadas no han cambiado. Puede volver a intentarlo.</translation>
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
        <translation type="unfinished">Mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sáb</translation>
    </message>
    <message>
        <source>Sun</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Dom</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Guardar</translation>
    </message>
    <message>
        <source>Create</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Crear</translation>
    </message>
    <message>
        <source>Repeat: </source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Repetir: </translation>
    </message>
    <message>
        <source>Start date</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Fecha de inicio</translation>
    </message>
    <message>
        <source>at</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">a las</translation>
    </message>
</context>
<context>
    <name>ScheduleWizard</name>
    <message>
        <source>Edit schedule</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Editar programación</translation>
    </message>
    <message>
        <source>New schedule</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nueva programación</translation>
    </message>
</context>
<context>
    <name>ScreenLogin</name>
    <message>
        <source>Welcome to %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Le damos la bienvenida a %1</translation>
    </message>
    <message>
        <source>Sign into Nolva RAID Manager to review and manage settings.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicie sesión en Nolva RAID Manager para revisar y administrar los ajustes.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>SetupTypePage</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Siguiente</translation>
    </message>
    <message>
        <source>RAID setup</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Configuración de RAID</translation>
    </message>
    <message>
        <source>Quick</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Rápido</translation>
    </message>
    <message>
        <source>Nolva RAID Manager automatically creates the array based upon the number of available disks:
2 disks = RAID 1
3 disks or more = RAID 5</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager crea la matriz automáticamente según el número de discos disponibles:
2 discos = RAID 1
3 discos o más = RAID 5</translation>
    </message>
    <message>
        <source>Custom</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Personalizado</translation>
    </message>
    <message>
        <source>Choose the RAID level and array settings.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Elija el nivel de RAID y la configuración de la matriz.</translation>
    </message>
</context>
<context>
    <name>SharedTexts</name>
    <message>
        <source>Another attached enclosure has the same serial number, name and contents, so this program cannot tell which one is which. Nothing can be changed on either of them until you detach one, or give one a name of its own in Device settings.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Otra caja conectada tiene el mismo número de serie, nombre y contenido, por lo que este programa no puede distinguir cuál es cuál. No se puede cambiar nada en ninguna de ellas hasta que desconecte una o le dé a una un nombre propio en Ajustes del dispositivo.</translation>
    </message>
    <message>
        <source>This enclosure cannot be read now, so this program cannot be sure it is the same enclosure as before. Nothing is done on it until it can be read again; it comes back by itself as soon as it can. A sounding alarm can still be muted.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Esta caja no se puede leer ahora, por lo que este programa no puede estar seguro de que sea la misma caja que antes. No se hace nada en ella hasta que se pueda volver a leer; vuelve por sí sola en cuanto se pueda. Una alarma que suena se puede silenciar igualmente.</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>OVERVIEW</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">RESUMEN</translation>
    </message>
    <message>
        <source>ARRAYS</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">MATRICES</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disco %1</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disco %1 (repuesto)</translation>
    </message>
    <message>
        <source>GLOBAL SPARES</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">REPUESTOS GLOBALES</translation>
    </message>
    <message>
        <source>GLOBAL SPARE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">REPUESTO GLOBAL</translation>
    </message>
    <message>
        <source>AVAILABLE DISKS</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">DISCOS DISPONIBLES</translation>
    </message>
    <message>
        <source>MANAGEMENT</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ADMINISTRACIÓN</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ajustes del dispositivo</translation>
    </message>
    <message>
        <source>App settings</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Ajustes de la aplicación</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Notificaciones</translation>
    </message>
    <message>
        <source>Updates</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Actualizaciones</translation>
    </message>
</context>
<context>
    <name>SinglePDInfoWizard</name>
    <message>
        <source>Disk %1 details</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Detalles del disco %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cerrar</translation>
    </message>
</context>
<context>
    <name>SleepModeWarning</name>
    <message>
        <source>Nolva adapter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Adaptador Nolva</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Modo de suspensión</translation>
    </message>
    <message>
        <source>Are you sure you want to place %1 into sleep mode?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">¿Seguro que desea poner %1 en modo de suspensión?</translation>
    </message>
    <message>
        <source>All data transfers in progress will be lost. However, initialization and synchronization tasks will continue when the device is powered on.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Se perderán todas las transferencias de datos en curso. Sin embargo, las tareas de inicialización y sincronización continuarán cuando se encienda el dispositivo.</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Suspender</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cancelar</translation>
    </message>
</context>
<context>
    <name>SmartStatusInfo</name>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Aceptar</translation>
    </message>
    <message>
        <source>Failed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Error</translation>
    </message>
    <message>
        <source>SMART status - Drive [%1]</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Estado SMART: unidad [%1]</translation>
    </message>
    <message>
        <source>SMART stands for Self-Monitoring, Analysis, and Reporting Technology. Use SMART status only for information purposes to diagnose hard drives.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">SMART significa Self-Monitoring, Analysis, and Reporting Technology (tecnología de autosupervisión, análisis e informes). Use el estado SMART solo con fines informativos para diagnosticar discos duros.</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ESTADO</translation>
    </message>
    <message>
        <source>ID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ID</translation>
    </message>
    <message>
        <source>ATTRIBUTE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">ATRIBUTO</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">VALOR</translation>
    </message>
    <message>
        <source>WORST</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">PEOR</translation>
    </message>
    <message>
        <source>THRESHOLD</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">UMBRAL</translation>
    </message>
    <message>
        <source>RAW VALUE 0</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">VALOR BRUTO 0</translation>
    </message>
    <message>
        <source>RAW VALUE 1</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">VALOR BRUTO 1</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>No connection</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Sin conexión</translation>
    </message>
    <message>
        <source>Hardware: OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Hardware: correcto</translation>
    </message>
    <message>
        <source>Hardware: Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Hardware: advertencia</translation>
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
        <translation type="unfinished">Repuesto</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <source>Mirror, parity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Espejo, paridad</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Espejo</translation>
    </message>
    <message>
        <source>Parity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Paridad</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Atrás</translation>
    </message>
    <message>
        <source>Finish</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Finalizar</translation>
    </message>
    <message>
        <source>Summary</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Resumen</translation>
    </message>
    <message>
        <source>Array name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nombre de la matriz</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nivel de RAID</translation>
    </message>
    <message>
        <source>Number of disks</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Número de discos</translation>
    </message>
    <message>
        <source>Available capacity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Capacidad disponible</translation>
    </message>
    <message>
        <source>Format</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Formato</translation>
    </message>
    <message>
        <source>You must format the drives using your operating system&apos;s format utility.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Debe formatear las unidades con la utilidad de formateo de su sistema operativo.</translation>
    </message>
    <message>
        <source>Auto (%1)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Automático (%1)</translation>
    </message>
    <message>
        <source>Manual format required</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Se requiere formateo manual</translation>
    </message>
    <message>
        <source>Spare disk</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Disco de repuesto</translation>
    </message>
    <message>
        <source>1 (%1)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">1 (%1)</translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Redundancia</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Caché de disco</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tamaño de banda</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicialización</translation>
    </message>
</context>
<context>
    <name>TaskView</name>
    <message>
        <source>Show less</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Mostrar menos</translation>
    </message>
</context>
<context>
    <name>TaskViewItem</name>
    <message>
        <source>Aborted</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cancelado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Error</translation>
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
        <translation type="unfinished">Ayúdenos a mejorar %1</translation>
    </message>
    <message>
        <source>Send anonymous usage data</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Enviar datos de uso anónimos</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Correcto</translation>
    </message>
    <message>
        <source>By enabling the collection of anonymous data, you can help us build a better application. Please know that we do not collect personal data and we never track your location.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Al activar la recopilación de datos anónimos, nos ayuda a crear una aplicación mejor. Tenga en cuenta que no recopilamos datos personales y nunca rastreamos su ubicación.</translation>
    </message>
</context>
<context>
    <name>UnableToPerformConsistencyCheckWarning</name>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Advertencia</translation>
    </message>
    <message>
        <source>Unable to perform consistency check.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No se puede realizar la comprobación de coherencia.</translation>
    </message>
    <message>
        <source>If applicable, perform a background initialization before trying a consistency check.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Si procede, realice una inicialización en segundo plano antes de intentar una comprobación de coherencia.</translation>
    </message>
</context>
<context>
    <name>UnableToPerformDiskCheckWarning</name>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Advertencia</translation>
    </message>
    <message>
        <source>Unable to perform more than one disk check at a time. Please wait for the first disk check to finish.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No se puede realizar más de una comprobación de disco a la vez. Espere a que termine la primera comprobación de disco.</translation>
    </message>
</context>
<context>
    <name>UnableToPerformMigratePackageVDWarning</name>
    <message>
        <source>Cannot upgrade RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No se puede actualizar el RAID</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Correcto</translation>
    </message>
    <message>
        <source>There is a problem upgrading the RAID. Please check the array for errors and try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Se ha producido un problema al actualizar el RAID. Compruebe si la matriz tiene errores e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>UnableToRebuildArrayWarning</name>
    <message>
        <source>No spare disk is available to rebuild the array. Add a spare disk, then try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No hay ningún disco de reserva disponible para reconstruir la matriz. Añada un disco de reserva y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The array does not need a rebuild.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">La matriz no necesita reconstruirse.</translation>
    </message>
    <message>
        <source>Another task is running on the array. Wait for it to finish, then try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Hay otra tarea en curso en la matriz. Espere a que termine y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The spare disk chosen for the rebuild cannot be used. Check the array&apos;s disks, then try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No se puede usar el disco de reserva elegido para la reconstrucción. Compruebe los discos de la matriz y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The device cannot be reached. Check its connection, then try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No se puede acceder al dispositivo. Compruebe su conexión y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The device did not start the rebuild (error %1). Check the array and its disks, then try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El dispositivo no inició la reconstrucción (error %1). Compruebe la matriz y sus discos y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Advertencia</translation>
    </message>
    <message>
        <source>Unable to rebuild the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No se puede reconstruir la matriz.</translation>
    </message>
</context>
<context>
    <name>UnableToRenameToExistingName</name>
    <message>
        <source>Duplicate name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nombre duplicado</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El nombre de la matriz ya existe.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableWizard</name>
    <message>
        <source>Update available</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Actualización disponible</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Update</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Actualizar</translation>
    </message>
    <message>
        <source>An update for %1 is available.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Hay una actualización disponible para %1.</translation>
    </message>
</context>
<context>
    <name>UpdateInProgressWizard</name>
    <message>
        <source>Update in progress</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Actualización en curso</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Correcto</translation>
    </message>
    <message>
        <source>A firmware update is in progress. Please wait for the update to finish before quitting the application.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Hay una actualización de firmware en curso. Espere a que termine antes de salir de la aplicación.</translation>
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
        <translation type="unfinished">comprobando</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Actualizado</translation>
    </message>
    <message>
        <source>Update available</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Actualización disponible</translation>
    </message>
    <message>
        <source>Cannot reach the update server</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No se puede acceder al servidor de actualizaciones</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Desconocido</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareManualWizard</name>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; selected</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">&lt;b&gt;%1&lt;/b&gt; seleccionado</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El archivo de firmware no es válido.</translation>
    </message>
    <message>
        <source>Select the firmware file.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Seleccione el archivo de firmware.</translation>
    </message>
    <message>
        <source>Update RAID Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Actualizar el firmware RAID</translation>
    </message>
    <message>
        <source>Select RAID firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Seleccionar firmware RAID</translation>
    </message>
    <message>
        <source>Binary files (*.bin)</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Archivos binarios (*.bin)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Update</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Actualizar</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareWizard</name>
    <message>
        <source>Update RAID Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Actualizar el firmware RAID</translation>
    </message>
    <message>
        <source>The RAID firmware file successfully downloaded.&lt;br&gt;Choose Update to continue.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El archivo de firmware RAID se ha descargado correctamente.&lt;br&gt;Elija Actualizar para continuar.</translation>
    </message>
    <message>
        <source>Error downloading the RAID firmware. Please try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Error al descargar el firmware RAID. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; selected</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">&lt;b&gt;%1&lt;/b&gt; seleccionado</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El archivo de firmware no es válido.</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDManagerWizard</name>
    <message>
        <source>Update Nolva RAID Manager</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Actualizar Nolva RAID Manager</translation>
    </message>
    <message>
        <source>The installer file is ready. Choose Update to continue.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El archivo de instalación está listo. Elija Actualizar para continuar.</translation>
    </message>
    <message>
        <source>Error downloading the installer. Please try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Error al descargar el instalador. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>UpdateSystemFirmwareWizard</name>
    <message>
        <source>Update System Firmware</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Actualizar el firmware del sistema</translation>
    </message>
    <message>
        <source>The system firmware file successfully downloaded.&lt;br&gt;Choose Update to continue.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">El archivo de firmware del sistema se ha descargado correctamente.&lt;br&gt;Elija Actualizar para continuar.</translation>
    </message>
    <message>
        <source>Error downloading the system firmware. Please try again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Error al descargar el firmware del sistema. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>UpgradePage</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Next</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Siguiente</translation>
    </message>
    <message>
        <source>Upgrade RAID level</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Actualizar nivel de RAID</translation>
    </message>
    <message>
        <source>1. Click a hard drive to select/deselect for the array.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">1. Haga clic en un disco duro para seleccionarlo o anular su selección para la matriz.</translation>
    </message>
    <message>
        <source>2. Select RAID</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">2. Seleccione el RAID</translation>
    </message>
</context>
<context>
    <name>UpgradeSummaryPage</name>
    <message>
        <source>Array name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nombre de la matriz</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nivel de RAID</translation>
    </message>
    <message>
        <source>Number of disks</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Número de discos</translation>
    </message>
    <message>
        <source>Available capacity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Capacidad disponible</translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Redundancia</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Caché de disco</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Tamaño de banda</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Inicialización</translation>
    </message>
    <message>
        <source>Mirror, parity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Espejo, paridad</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Espejo</translation>
    </message>
    <message>
        <source>Parity</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Paridad</translation>
    </message>
    <message>
        <source>Summary</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Resumen</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Atrás</translation>
    </message>
    <message>
        <source>Finish</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Finalizar</translation>
    </message>
</context>
<context>
    <name>UploadRAIDFirmwareWizard</name>
    <message>
        <source>Updating (%1%).</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Actualizando (%1 %).</translation>
    </message>
    <message>
        <source>Error updating the firmware.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Error al actualizar el firmware.</translation>
    </message>
    <message>
        <source>To complete the update, please eject the Nolva volumes in %1 and then unplug the %2 cable on the back of the device. Wait 10 seconds as your device powers off and then reconnect the cable.

The firmware update is applied when the device powers on.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Para completar la actualización, expulse los volúmenes Nolva en %1 y desconecte el cable %2 de la parte posterior del dispositivo. Espere 10 segundos mientras el dispositivo se apaga y vuelva a conectar el cable.

La actualización del firmware se aplica cuando se enciende el dispositivo.</translation>
    </message>
    <message>
        <source>Finder</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Finder</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">el Explorador</translation>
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
        <translation type="unfinished">Actualizar firmware</translation>
    </message>
    <message>
        <source>Firmware successfully installed</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Firmware instalado correctamente</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Cerrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Correcto</translation>
    </message>
</context>
<context>
    <name>VolumeNamePage</name>
    <message>
        <source>Volume name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nombre del volumen</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Atrás</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Confirmar</translation>
    </message>
    <message>
        <source>Name the volumes that appear in %1.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Asigne un nombre a los volúmenes que aparecen en %1.</translation>
    </message>
    <message>
        <source>Name the volume that appears in %1.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Asigne un nombre al volumen que aparece en %1.</translation>
    </message>
    <message>
        <source>Volume 1 name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nombre del volumen 1</translation>
    </message>
    <message>
        <source>Volume 2 name</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nombre del volumen 2</translation>
    </message>
</context>
<context>
    <name>WrongAdapterSettingsFile</name>
    <message>
        <source>Nolva adapter</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Adaptador Nolva</translation>
    </message>
    <message>
        <source>Unable to apply settings for %1.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No se pueden aplicar los ajustes para %1.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Nolva RAID Manager is already open. Do you want to close the current session and then open Nolva RAID Manager again?</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">Nolva RAID Manager ya está abierto. ¿Desea cerrar la sesión actual y volver a abrir Nolva RAID Manager?</translation>
    </message>
    <message>
        <source>Unable to close Nolva RAID Manager. Check the current session to see if there is a problem.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No se puede cerrar Nolva RAID Manager. Compruebe si hay algún problema en la sesión actual.</translation>
    </message>
    <message>
        <source>Nolva RAID Manager cannot be closed while a firmware update is in progress. Wait for the update to finish, then open Nolva RAID Manager again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No se puede cerrar Nolva RAID Manager mientras hay una actualización de firmware en curso. Espere a que termine la actualización y vuelva a abrir Nolva RAID Manager.</translation>
    </message>
    <message>
        <source>Nolva RAID Manager cannot be closed while disks are being formatted. Wait for the formatting to finish, then open Nolva RAID Manager again.</source>
        <translatorcomment>unreviewed</translatorcomment>
        <translation type="unfinished">No se puede cerrar Nolva RAID Manager mientras se formatean discos. Espere a que termine el formateo y vuelva a abrir Nolva RAID Manager.</translation>
    </message>
</context>
</TS>
