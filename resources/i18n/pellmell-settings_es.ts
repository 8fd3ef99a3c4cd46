<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AppPaths</name>
    <message>
        <location filename="../../src/paths/apppaths.cpp" line="+83"/>
        <source>%1 is not executable.</source>
        <translation>%1 no es ejecutable.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is not in %2.</source>
        <translation>%1 no está en %2.</translation>
    </message>
</context>
<context>
    <name>DiscImage</name>
    <message>
        <location filename="../../src/disc/discimage.cpp" line="+478"/>
        <source>There is no such file.</source>
        <translation>No existe ese archivo.</translation>
    </message>
    <message>
        <location line="-387"/>
        <source>That is a folder, not a disc image.</source>
        <translation>Eso es una carpeta, no una imagen de disco.</translation>
    </message>
    <message>
        <location line="+410"/>
        <location filename="../../src/disc/extract.cpp" line="+461"/>
        <location line="+106"/>
        <source>The image could not be read past its header.</source>
        <translation>No se pudo leer la imagen más allá de su cabecera.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>This is a readable disc image, but of another game (%1).</source>
        <translation>Es una imagen de disco legible, pero de otro juego (%1).</translation>
    </message>
    <message>
        <location filename="../../src/disc/extract.cpp" line="-436"/>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>The image ends before the end of %1. It is truncated or damaged.</source>
        <translation>La imagen termina antes del final de %1. Está truncada o dañada.</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+164"/>
        <location line="+6"/>
        <source>Could not create %1.</source>
        <translation>No se pudo crear %1.</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>%1 already exists. Extracting only ever writes a new folder.</source>
        <translation>%1 ya existe. La extracción siempre crea una carpeta nueva.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The image&apos;s header describes a program far larger than this game&apos;s. It is damaged.</source>
        <translation>La cabecera de la imagen describe un programa mucho mayor que el de este juego. La imagen está dañada.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The image names a file &quot;%1&quot;, which cannot be written safely. No copy of this game has one; the image is damaged or has been altered.</source>
        <translation>La imagen contiene un archivo llamado «%1», que no se puede escribir de forma segura. Ninguna copia de este juego lo tiene; la imagen está dañada o ha sido modificada.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>There is not enough free space there: the game&apos;s files need %1 MB and the drive has %2 MB free.</source>
        <translation>No hay suficiente espacio libre ahí: los archivos del juego necesitan %1 MB y la unidad tiene %2 MB libres.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>There is not enough memory to extract the image.</source>
        <translation>No hay memoria suficiente para extraer la imagen.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The extracted files could not be written to the disk: %1</source>
        <translation>No se pudieron escribir en el disco los archivos extraídos: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not move the extracted files into %1.</source>
        <translation>No se pudieron mover los archivos extraídos a %1.</translation>
    </message>
    <message>
        <location filename="../../src/disc/discimage.cpp" line="-89"/>
        <source>That image&apos;s file table names more than any table can hold. It is damaged or has been altered.</source>
        <translation>La tabla de archivos de esa imagen declara más entradas de las que admite cualquier tabla. La imagen está dañada o ha sido alterada.</translation>
    </message>
    <message>
        <location filename="../../src/disc/extract.cpp" line="-81"/>
        <source>Another extraction into %1 is running. Wait for it to finish, or choose another folder.</source>
        <translation>Ya hay otra extracción en curso en %1. Espera a que termine o elige otra carpeta.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Something else took the place of the working folder %1 during the extraction; it was left as it is.</source>
        <translation>Durante la extracción, otra cosa ocupó el lugar de la carpeta de trabajo %1; se ha dejado tal como está.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The unfinished copy could not be removed completely; what is left of it is in %1.</source>
        <translation>No se pudo eliminar del todo la copia sin terminar; lo que queda de ella está en %1.</translation>
    </message>
    <message>
        <location filename="../../src/disc/discimage.cpp" line="-395"/>
        <source>Out of memory.</source>
        <translation>No hay memoria suficiente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That file could not be opened:
  %1
Check the path and that the file is readable.</source>
        <translation>No se pudo abrir ese archivo:
  %1
Comprueba la ruta y que el archivo se pueda leer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That file is too small to be a disc image.</source>
        <translation>Ese archivo es demasiado pequeño para ser una imagen de disco.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That is a .%1 disc image, which this port cannot read.
RVZ and WIA store the disc re-encoded, zstd, LZMA and bzip2 blocks, with the layout rebuilt around the partitions; which is a much larger reader than the three formats here put together.
Convert it to a plain .iso first. In Dolphin: right-click the game, Convert File Format..., and set Format to ISO.</source>
        <translation>Es una imagen de disco .%1, que este port no puede leer.
RVZ y WIA guardan el disco recodificado, en bloques zstd, LZMA y bzip2, con la estructura reconstruida alrededor de las particiones; leerlo exigiría mucho más que los tres formatos de aquí juntos.
Conviértela antes a un .iso normal. En Dolphin: clic derecho en el juego, «Convertir formato de archivo...», y elige ISO como formato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That is a Wii disc image. Pellmell Derby is a GameCube game, the disc this needs has a code beginning GZ8.</source>
        <translation>Es una imagen de disco de Wii. Pellmell Derby es un juego de GameCube; el disco que necesita tiene un código que empieza por GZ8.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That file is not a disc image this port recognises.
It reads .iso and .gcm (a plain disc image, NKit-processed or not), .ciso and .gcz. It names .rvz and .wia and says to convert them; anything else has no header it knows.</source>
        <translation>Ese archivo no es una imagen de disco que este port reconozca.
Lee .iso y .gcm (una imagen de disco normal, procesada con NKit o no), .ciso y .gcz. Reconoce .rvz y .wia e indica que hay que convertirlas; cualquier otro archivo no tiene una cabecera que conozca.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That .ciso file&apos;s block size is not a sane one, so this is not a GameCube CISO.
The PSP uses a different format with the same four-letter magic. Convert the image to a plain .iso.</source>
        <translation>El tamaño de bloque de ese archivo .ciso no es razonable, así que no es un CISO de GameCube.
La PSP usa otro formato con la misma firma de cuatro letras. Convierte la imagen a un .iso normal.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That .ciso file ends inside its header.</source>
        <translation>Ese archivo .ciso termina dentro de su cabecera.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out of memory reading the .ciso map.</source>
        <translation>No hay memoria suficiente para leer el mapa del .ciso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That .ciso file&apos;s block map is not one byte per block, so it is not a GameCube CISO, the PSP&apos;s format uses the same magic. Convert the image to a plain .iso.</source>
        <translation>El mapa de bloques de ese archivo .ciso no tiene un byte por bloque, así que no es un CISO de GameCube; el formato de la PSP usa la misma firma. Convierte la imagen a un .iso normal.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That .ciso file does not store its first block, which holds the disc header. It is not a disc image this can read.</source>
        <translation>Ese archivo .ciso no guarda su primer bloque, que contiene la cabecera del disco. No es una imagen de disco que se pueda leer aquí.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That .gcz file&apos;s header does not make sense (block size or block count out of range). It is probably damaged; re-create it, or use a plain .iso.</source>
        <translation>La cabecera de ese archivo .gcz no tiene sentido (tamaño o número de bloques fuera de rango). Probablemente está dañado; vuelve a crearlo o usa un .iso normal.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That .gcz file ends inside its block table, it is truncated.</source>
        <translation>Ese archivo .gcz termina dentro de su tabla de bloques: está truncado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out of memory reading the .gcz block table.</source>
        <translation>No hay memoria suficiente para leer la tabla de bloques del .gcz.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out of memory sizing the .gcz block cache.</source>
        <translation>No hay memoria suficiente para la caché de bloques del .gcz.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That image could not be read past its own header, it is truncated or damaged.</source>
        <translation>Esa imagen no se pudo leer más allá de su propia cabecera: está truncada o dañada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That image decompresses to something that is not a GameCube disc: the disc magic is missing from its header. It is either damaged or an image of something else.</source>
        <translation>Esa imagen se descomprime en algo que no es un disco de GameCube: falta la firma del disco en su cabecera. O está dañada o es la imagen de otra cosa.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That image is too short to hold a disc header.</source>
        <translation>Esa imagen es demasiado corta para contener la cabecera de un disco.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That image&apos;s file table is not a sane size, so it is damaged or is not a GameCube disc.</source>
        <translation>La tabla de archivos de esa imagen no tiene un tamaño razonable: está dañada o no es un disco de GameCube.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out of memory reading that image&apos;s file table.</source>
        <translation>No hay memoria suficiente para leer la tabla de archivos de esa imagen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That image ends inside its file table: it is truncated. A part-downloaded image looks exactly like this.</source>
        <translation>Esa imagen termina dentro de su tabla de archivos: está truncada. Una imagen descargada a medias se ve exactamente así.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That image&apos;s file table claims more entries than it contains. It is damaged.</source>
        <translation>La tabla de archivos de esa imagen declara más entradas de las que contiene. Está dañada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That image has a path too long to be this game&apos;s disc.</source>
        <translation>Esa imagen tiene una ruta demasiado larga para ser el disco de este juego.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That image is incomplete: %1 of its %2 are missing from its end. It is most likely an unfinished download or copy; download or copy it again.</source>
        <translation>Esa imagen está incompleta: le faltan al final %1 de sus %2. Lo más probable es que una descarga o una copia no terminara; vuelve a descargarla o copiarla.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block %1 of that .gcz file does not match its checksum: the image is damaged.</source>
        <translation>El bloque %1 de ese archivo .gcz no coincide con su suma de comprobación: la imagen está dañada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block %1 of that .gcz file cannot be read or decoded: the image is damaged or truncated.</source>
        <translation>El bloque %1 de ese archivo .gcz no se puede leer ni descomprimir: la imagen está dañada o truncada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>That is a special file, not a disc image.</source>
        <translation>Eso es un archivo especial, no una imagen de disco.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>There is not enough memory to read that .gcz file: each of its blocks needs %1. Close other programs and try again.</source>
        <translation>No hay memoria suficiente para leer ese archivo .gcz: cada uno de sus bloques necesita %1. Cierra otros programas y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That .gcz file&apos;s header gives a disc size or a data size that its block table cannot hold. It is damaged; re-create it, or use a plain .iso.</source>
        <translation>La cabecera de ese archivo .gcz indica un tamaño de disco o de datos que su tabla de bloques no puede contener. Está dañado; vuelve a crearlo o usa un .iso normal.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>That is a named pipe (FIFO), not a disc image.</source>
        <translation>Eso es una tubería con nombre (FIFO), no una imagen de disco.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That is a device, not a disc image.</source>
        <translation>Eso es un dispositivo, no una imagen de disco.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That is a socket, not a disc image.</source>
        <translation>Eso es un socket, no una imagen de disco.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location line="+448"/>
        <source>A thread to read the image could not be started: %1.</source>
        <translation>No se pudo iniciar un hilo para leer la imagen: %1.</translation>
    </message>
    <message>
        <location filename="../../src/disc/extract.cpp" line="-243"/>
        <source>This stopped the copy of %1.</source>
        <translation>Esto detuvo la copia de %1.</translation>
    </message>
    <message>
        <location filename="../../src/disc/discimage.cpp" line="+6"/>
        <source>The file %1 does not lie within the disc: it ends at byte %2, and the disc has %3 bytes.</source>
        <translation>El archivo %1 no está dentro del disco: termina en el byte %2 y el disco tiene %3 bytes.</translation>
    </message>
    <message>
        <location filename="../../src/disc/verify.cpp" line="+198"/>
        <source>There is not enough memory to verify the image.</source>
        <translation>No hay memoria suficiente para verificar la imagen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The hashes could not be computed.</source>
        <translation>No se pudieron calcular los hashes.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The image could not be read beyond byte %1 of the disc.</source>
        <translation>La imagen no se pudo leer más allá del byte %1 del disco.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>This image is NKit-processed: its padding is not the disc&apos;s, so these hashes cannot match a dump database&apos;s.</source>
        <translation>Esta imagen está procesada con NKit: su relleno no es el del disco, así que estos hashes no pueden coincidir con los de una base de datos de volcados.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This image is trimmed, shorter than a full disc, so these hashes cannot match a dump database&apos;s.</source>
        <translation>Esta imagen está recortada (es más corta que un disco completo), así que estos hashes no pueden coincidir con los de una base de datos de volcados.</translation>
    </message>
    <message>
        <location filename="../../src/disc/extract.cpp" line="+293"/>
        <source>%1 was replaced by another file during the extraction. Nothing was kept; extract again.</source>
        <translation>%1 fue sustituido por otro archivo durante la extracción. No se ha conservado nada; vuelve a extraer.</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <location filename="../../src/schema/helptext.cpp" line="+49"/>
        <source>Technical details</source>
        <translation>Detalles técnicos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The setting&apos;s own documentation, as shipped with the game:</source>
        <translation>La documentación del ajuste, tal como se incluye con el juego (en inglés):</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>In pellmell.ini: &lt;b&gt;%1&lt;/b&gt; &amp;nbsp;&amp;nbsp; As a variable: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>En pellmell.ini: &lt;b&gt;%1&lt;/b&gt; &amp;nbsp;&amp;nbsp; Como variable: &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <location filename="../../src/ui/widgets/infobutton.cpp" line="+292"/>
        <source>What this setting does</source>
        <translation>Qué hace este ajuste</translation>
    </message>
</context>
<context>
    <name>KeyCaptureButton</name>
    <message>
        <location filename="../../src/ui/widgets/keycapturebutton.cpp" line="+101"/>
        <location line="+107"/>
        <source>press a key…</source>
        <translation>pulsa una tecla…</translation>
    </message>
    <message>
        <location line="-101"/>
        <location line="+103"/>
        <source>(unbound)</source>
        <translation>(sin asignar)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The game has no name for that key. Try another.</source>
        <translation>El juego no tiene nombre para esa tecla. Prueba con otra.</translation>
    </message>
    <message>
        <location line="-104"/>
        <location line="+94"/>
        <source>In pellmell.ini: %1</source>
        <translation>En pellmell.ini: %1</translation>
    </message>
</context>
<context>
    <name>KeyLayout</name>
    <message>
        <location filename="../../src/input/keylayout.cpp" line="+107"/>
        <source>Left Shift</source>
        <translation>Mayús izquierda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right Shift</source>
        <translation>Mayús derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left Ctrl</source>
        <translation>Control izquierdo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right Ctrl</source>
        <translation>Control derecho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left Alt</source>
        <translation>Alt izquierdo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right Alt</source>
        <translation>Alt derecho</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Keypad %1</source>
        <comment>a key of the numeric keypad</comment>
        <translation>Tecl. num. %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../src/app/infomodes.cpp" line="+44"/>
        <location filename="../../src/ui/window/mainwindow.cpp" line="+182"/>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/mainwindow.cpp" line="+1"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/controlstab.cpp" line="+8"/>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controller</source>
        <translation>Mando</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/mainwindow.cpp" line="+1"/>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/gametab.cpp" line="+530"/>
        <location line="+7"/>
        <location line="+11"/>
        <location filename="../../src/ui/window/mainwindow.cpp" line="+6"/>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/mainwindow.cpp" line="+2"/>
        <location line="+534"/>
        <source>Reset to Defaults</source>
        <translation>Valores por defecto</translation>
    </message>
    <message>
        <location line="-533"/>
        <source>Revert</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/audiotab.cpp" line="+14"/>
        <source>Music, effects and commentary volumes are the game&apos;s own settings, and live in its options screen rather than here.</source>
        <translation>Los volúmenes de música, efectos y comentarios son ajustes del propio juego y se cambian en su pantalla de opciones, no aquí.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Troubleshooting</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/gametab.cpp" line="-26"/>
        <source>Save and start %1.</source>
        <translation>Guardar e iniciar %1.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Could not save the settings first: %1</source>
        <translation>No se pudieron guardar los ajustes antes de iniciar el juego: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Could not start %1.</source>
        <translation>No se pudo iniciar %1.</translation>
    </message>
    <message>
        <location line="-89"/>
        <location filename="../../src/ui/window/mainwindow.cpp" line="-34"/>
        <location line="+161"/>
        <location line="+86"/>
        <location line="+115"/>
        <location line="+97"/>
        <location line="+139"/>
        <source>Pellmell Derby Settings</source>
        <translation>Ajustes de Pellmell Derby</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/gamepadpage.cpp" line="+245"/>
        <location filename="../../src/ui/window/mainwindow.cpp" line="-452"/>
        <source>%1 (from the file)</source>
        <translation>%1 (del archivo)</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/mainwindow.cpp" line="+15"/>
        <source>Pellmell Derby Settings (unsaved changes)</source>
        <translation>Ajustes de Pellmell Derby (cambios sin guardar)</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>%1: %2</source>
        <comment>a file&apos;s name, then why it could not be read</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>larger than 16 MiB, too large to be a settings file</source>
        <translation>de más de 16 MiB, demasiado grande para ser un archivo de ajustes</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 (new, from %2 when you save)</source>
        <translation>%1 (nuevo; se creará a partir de %2 al guardar)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (new, created when you save)</source>
        <translation>%1 (nuevo, se crea al guardar)</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Could not save: %1</source>
        <translation>No se pudo guardar: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Saved to %1, together with the changes another program had made to it</source>
        <translation>Guardado en %1, junto con los cambios que otro programa había hecho en él</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved to %1, which had been deleted since it was read: it was written again in full</source>
        <translation>Guardado en %1, que se había borrado desde que se leyó: se ha vuelto a escribir entero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Another program changed %1 since this window read it, and it changed settings that were changed here too: %2.

Keep the values of this window, or those in the file?</source>
        <translation>Otro programa ha cambiado %1 desde que esta ventana lo leyó, y ha cambiado ajustes que también se cambiaron aquí: %2.

¿Conservar los valores de esta ventana o los del archivo?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep Mine</source>
        <translation>Conservar los míos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep the File&apos;s</source>
        <translation>Conservar los del archivo</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>%1 was deleted by another program; Save writes it again</source>
        <translation>Otro programa ha borrado %1; al guardar se vuelve a escribir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 was changed by another program; Save keeps its changes along with yours</source>
        <translation>Otro programa ha cambiado %1; al guardar se conservan sus cambios junto con los tuyos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 was changed by another program and has been read again</source>
        <translation>Otro programa ha cambiado %1 y se ha vuelto a leer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Put every setting in this window back to the way it came?

Anything under Advanced is left alone: those are not this window&apos;s to reset. Nothing is written until you press Save.</source>
        <translation>¿Devolver todos los ajustes de esta ventana a sus valores por defecto?

Lo que hay en Avanzado no cambia: esta ventana no se encarga de restablecerlo. No se escribe nada hasta que pulses Guardar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset</source>
        <comment>button: put every setting back to its default</comment>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Save changes to %1 before closing?</source>
        <translation>¿Guardar los cambios en %1 antes de cerrar?</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/advancedtable.cpp" line="+260"/>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Everything else the file says, so editing it here loses nothing. A row that is switched off in the file starts empty; give it a value and saving turns it on, clear the value and saving comments it out again.</source>
        <translation>Todo lo demás que contiene el archivo, para que no se pierda nada al editarlo aquí. Una fila desactivada en el archivo aparece vacía: dale un valor y al guardar se activará; borra el valor y al guardar volverá a quedar comentada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>new</source>
        <translation>nuevo</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>on</source>
        <translation>activado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>off (suggests %1)</source>
        <translation>desactivado (sugerido: %1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/displaytab.cpp" line="+110"/>
        <source>Resolution and quality</source>
        <translation>Resolución y calidad</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Automatic (Steam Deck, 1280×800)</source>
        <translation>Automática (Steam Deck, 1280×800)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Automatic (follows the window)</source>
        <translation>Automática (según la ventana)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+131"/>
        <source>Custom…</source>
        <translation>Personalizada…</translation>
    </message>
    <message>
        <location line="-110"/>
        <source>Renders %1 rows.</source>
        <translation>Se renderizan %1 líneas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The height is exact. The width follows the aspect ratio.</source>
        <translation>El alto es exacto. El ancho se ajusta a la relación de aspecto.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Frame pacing</source>
        <translation>Ritmo de fotogramas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Follow my display</source>
        <translation>Según mi pantalla</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No limit</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Match the window</source>
        <translation>Según la ventana</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>width : height</source>
        <translation>ancho : alto</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 (experimental)</source>
        <translation>%1 (experimental)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (not on this computer)</source>
        <translation>%1 (no disponible en este ordenador)</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/conflicts.cpp" line="+42"/>
        <source>%1 is used by more than one control. The game takes the first one it reads, so the others will not work.</source>
        <translation>Más de un control usa %1. El juego solo tiene en cuenta el primero que lee, así que los demás no funcionarán.</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/gamepadpage.cpp" line="-105"/>
        <source>Buttons</source>
        <translation>Botones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose which button on your controller each GameCube button should come from.</source>
        <translation>Elige qué botón de tu mando corresponde a cada botón de GameCube.</translation>
    </message>
    <message>
        <location line="+55"/>
        <location filename="../../src/ui/window/keyboardpage.cpp" line="+66"/>
        <source>%1, %2</source>
        <comment>controller group, then the button in it</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Sticks and triggers</source>
        <translation>Sticks y gatillos</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>Reset Controller</source>
        <translation>Restablecer mando</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/keyboardpage.cpp" line="-36"/>
        <source>Click a binding and press the key you want. Escape cancels.</source>
        <translation>Haz clic en una asignación y pulsa la tecla que quieras. Esc cancela.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bindings are stored as SDL scancode names, which are physical key
positions rather than letters: what is stored is where the key sits,
named as on a US layout, and each button shows it with your own
layout&apos;s label. On AZERTY the key labelled A is stored as Q and shown
as A; the game answers to that same key.

Left and right Shift, Ctrl and Alt bind when pressed and released
alone. Keys with no name, the Command and Menu keys and media keys
are refused rather than guessed at. Where the system does not report
key positions, the letter your layout types is stored instead.</source>
        <translation>Las asignaciones se guardan como nombres de scancode de SDL, que son
posiciones físicas de teclas, no letras: se guarda dónde está la tecla,
con el nombre que tiene en una distribución estadounidense, y cada botón
la muestra con la etiqueta de tu propia distribución. En AZERTY, la tecla
marcada A se guarda como Q y se muestra como A; el juego responde a esa
misma tecla.

Mayús, Ctrl y Alt, izquierda y derecha por separado, se asignan al
pulsarlas y soltarlas solas. Las teclas sin nombre, las teclas Comando y
Menú y las multimedia se rechazan en lugar de intentar adivinarlas. Donde
el sistema no informa de la posición de las teclas, se guarda en su lugar
la letra que escribe tu distribución.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Click, then press the key for %1.</source>
        <translation>Haz clic y pulsa la tecla para %1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The key for %1.</source>
        <translation>La tecla para %1.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Reset Keyboard</source>
        <translation>Restablecer teclado</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/extraction.cpp" line="+36"/>
        <location line="+10"/>
        <location line="+15"/>
        <location line="+5"/>
        <location line="+132"/>
        <source>Extract Files</source>
        <translation>Extraer archivos</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>Extracting the game&apos;s files…</source>
        <translation>Extrayendo los archivos del juego…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extracting the game&apos;s files… %1 of %2 MiB</source>
        <translation>Extrayendo los archivos del juego… %1 de %2 MiB</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>The game&apos;s files could not be extracted, and nothing was left behind.

%1</source>
        <translation>No se pudieron extraer los archivos del juego. No ha quedado ningún archivo a medias.

%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The game&apos;s files are in:

%1

The game now uses that folder, so the image can be moved or deleted. The change is kept when you save.</source>
        <translation>Los archivos del juego están en:

%1

Ahora el juego usa esa carpeta, así que puedes mover o borrar la imagen. El cambio se conservará cuando guardes.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The system would not start another thread, so nothing was done. Close other programs and try again.</source>
        <translation>El sistema no quiso iniciar otro hilo, así que no se hizo nada. Cierra otros programas y vuelve a intentarlo.</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+9"/>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Reading the whole disc…</source>
        <translation>Leyendo el disco entero…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading the whole disc… %1 of %2 MiB</source>
        <translation>Leyendo el disco entero… %1 de %2 MiB</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The verification was cancelled. Nothing was changed.</source>
        <translation>Se ha cancelado la verificación. No se ha cambiado nada.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>✓ The disc is intact: every byte could be read, and every block&apos;s checksum matched.</source>
        <translation>✓ El disco está intacto: se pudo leer cada byte y la suma de comprobación de cada bloque coincide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>✓ The disc is intact: every byte could be read.</source>
        <translation>✓ El disco está intacto: se pudo leer cada byte.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>This disc has already been extracted to:

%1

Use that folder?</source>
        <translation>Este disco ya se extrajo en:

%1

¿Usar esa carpeta?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use It</source>
        <translation>Usarla</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 already exists, and it is not an extraction of this disc. Extracting only ever makes a new folder, so choose another place.</source>
        <translation>%1 ya existe y no es una extracción de este disco. La extracción siempre crea una carpeta nueva, así que elige otro lugar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copy the game&apos;s files out of the disc image into this folder?

%1

They take %2 MiB. The image itself is not changed.</source>
        <translation>¿Copiar los archivos del juego de la imagen de disco a esta carpeta?

%1

Ocupan %2 MiB. La imagen no se modifica.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Extract</source>
        <translation>Extraer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose Another Folder…</source>
        <translation>Elegir otra carpeta…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Choose where to put the game&apos;s files</source>
        <translation>Elige dónde guardar los archivos del juego</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/gametab.cpp" line="-256"/>
        <source>Pellmell Kickabout (Europe)</source>
        <translation>Pellmell Kickabout (Europa)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pellmell Derby (Japan)</source>
        <translation>Pellmell Derby (Japón)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pellmell Derby (USA)</source>
        <translation>Pellmell Derby (EE. UU.)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Game files</source>
        <translation>Archivos del juego</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Found automatically</source>
        <translation>Detección automática</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/ui/window/padcontrol.cpp" line="+35"/>
        <source>Disc Image…</source>
        <translation>Imagen de disco…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play straight from your disc image.</source>
        <translation>Jugar directamente desde tu imagen de disco.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/ui/window/padcontrol.cpp" line="+1"/>
        <source>Folder…</source>
        <translation>Carpeta…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use a folder of files already extracted from the disc.</source>
        <translation>Usar una carpeta con los archivos ya extraídos del disco.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Extract Files…</source>
        <translation>Extraer archivos…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify…</source>
        <translation>Verificar…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read the whole disc, check it, and show its CRC32, MD5 and SHA-1 to compare with a list of good dumps.</source>
        <translation>Lee el disco entero, lo comprueba y muestra su CRC32, MD5 y SHA-1 para compararlos con una lista de volcados verificados.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Optional. The game plays from the image as it is; extracting copies its files into a folder, so the image can be put away.</source>
        <translation>Opcional. El juego funciona con la imagen tal cual; al extraer, sus archivos se copian en una carpeta y ya no necesitas la imagen.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The menu opens as soon as the game starts. F1 opens and closes it while you play.</source>
        <translation>El menú se abre en cuanto se inicia el juego. F1 lo abre y lo cierra mientras juegas.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>✗ There is no game disc beside the game, and it cannot start without one. Choose your disc image.</source>
        <translation>✗ No hay ningún disco junto al juego, y sin él no puede iniciarse. Elige tu imagen de disco.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The game will use %1, which is beside it.</source>
        <translation>El juego usará %1, que está junto a él.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>✓ %1, from a disc image (%2).</source>
        <translation>✓ %1, desde una imagen de disco (%2).</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>✗ That folder is incomplete: %n of its files are missing or shorter than the disc&apos;s, for example %1. Extract it again.</source>
        <translation>
            <numerusform>✗ Esa carpeta está incompleta: falta %n de sus archivos o es más corto que en el disco, por ejemplo %1. Vuelve a extraerla.</numerusform>
            <numerusform>✗ Esa carpeta está incompleta: faltan %n de sus archivos o son más cortos que en el disco, por ejemplo %1. Vuelve a extraerla.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>✓ This is the right folder.</source>
        <translation>✓ Esta es la carpeta correcta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>✓ %1, from an extracted disc.</source>
        <translation>✓ %1, desde un disco extraído.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>✗ One level too high: the files folder inside this one is the one to choose.</source>
        <translation>✗ Un nivel demasiado arriba: elige la carpeta «files» que hay dentro.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>✗ This name is not valid UTF-8, so it cannot be used as it is. Rename the file or folder.</source>
        <translation>✗ Este nombre no es UTF-8 válido, así que no se puede usar tal cual. Cambia el nombre del archivo o de la carpeta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>✗ No game files here. Look for the folder with common.ini in it.</source>
        <translation>✗ Aquí no hay archivos del juego. Busca la carpeta que contiene common.ini.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>✗ There is no such file or folder.</source>
        <translation>✗ Ese archivo o carpeta no existe.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Read by the European and Japanese releases.</source>
        <translation>Solo lo tienen en cuenta las versiones europea y japonesa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This copy is the European release, so this applies.</source>
        <translation>Esta copia es la versión europea, así que este ajuste se aplica.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This copy is the Japanese release, so this applies.</source>
        <translation>Esta copia es la versión japonesa, así que este ajuste se aplica.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This copy is the American release, which has one language of its own.</source>
        <translation>Esta copia es la versión estadounidense, que solo tiene un idioma.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>GameCube disc images (%1)</source>
        <translation>Imágenes de disco de GameCube (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ISO or GCM image, NKit included (*.iso *.gcm)</source>
        <translation>Imágenes ISO o GCM, incluidas las NKit (*.iso *.gcm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compressed ISO (*.ciso)</source>
        <translation>Imágenes ISO comprimidas (*.ciso)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dolphin GCZ (*.gcz)</source>
        <translation>Imágenes GCZ de Dolphin (*.gcz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose your Pellmell Derby disc image</source>
        <translation>Elige tu imagen de disco de Pellmell Derby</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The name %1 is not valid UTF-8, so it cannot be used as it is. Rename the file or folder, then choose it again.</source>
        <translation>El nombre %1 no es UTF-8 válido, así que no se puede usar tal cual. Cambia el nombre del archivo o de la carpeta y vuelve a elegirlo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose the folder holding the game&apos;s files</source>
        <translation>Elige la carpeta con los archivos del juego</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/texturesection.cpp" line="+29"/>
        <source>%1: 1 texture</source>
        <translation>%1: 1 textura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 textures</source>
        <translation>%1: %2 texturas</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+137"/>
        <location line="+7"/>
        <source>Texture packs</source>
        <translation>Paquetes de texturas</translation>
    </message>
    <message>
        <location line="-140"/>
        <location line="+24"/>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>No packs yet. Each pack goes in a folder of its own in the textures folder.</source>
        <translation>Aún no hay paquetes. Cada uno va en una carpeta propia dentro de la de texturas.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>All packs</source>
        <translation>Todos los paquetes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (not found)</source>
        <translation>%1 (no encontrado)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Could not create %1.</source>
        <translation>No se pudo crear %1.</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/mainwindow.cpp" line="-230"/>
        <source>Saved to %1; the file that could not be read was kept as %2</source>
        <translation>Guardado en %1; el archivo que no se pudo leer se ha conservado como %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/ui/window/conflicts.cpp" line="+4"/>
        <source>%1 are each used by more than one control. For each, the game takes the first one it reads, so the others will not work.</source>
        <comment>%1 is a list of keys</comment>
        <translation>
            <numerusform>Más de un control usa la tecla %1. En cada caso, el juego solo tiene en cuenta el primero que lee, así que los demás no funcionarán.</numerusform>
            <numerusform>Más de un control usa cada una de estas teclas: %1. En cada caso, el juego solo tiene en cuenta el primero que lee, así que los demás no funcionarán.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/ui/widgets/bindingmenu.cpp" line="+42"/>
        <source>Clear</source>
        <translation>Quitar asignación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset to Default</source>
        <translation>Restablecer el valor por defecto</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>(unbound)</source>
        <comment>a controller button bound to nothing</comment>
        <translation>(sin asignar)</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/advancedtable.cpp" line="-82"/>
        <source>No other settings in this file.</source>
        <translation>No hay más ajustes en este archivo.</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/texturesection.cpp" line="+7"/>
        <source>No program could open the folder. It is here:

%1</source>
        <translation>Ningún programa pudo abrir la carpeta. Está aquí:

%1</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/advancedtable.cpp" line="-35"/>
        <source>Keys of pellmell.ini that no control in this window shows: settings of newer versions of the game, and keys added by hand. Each row is one key, and its value is written as you type it.</source>
        <translation>Claves de pellmell.ini que ningún control de esta ventana muestra: ajustes de versiones más recientes del juego y claves añadidas a mano. Cada fila es una clave, y su valor se escribe tal como lo tecleas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A key added here goes into the section [advanced] at the end of the file,
unless the file already has it, switched on or off. Keys are compared
without regard to case or a leading PELLMELL_, so pellmell_foo and FOO
are the same key.

Keys that a control of this window owns are never listed here, and a row
naming one is ignored on saving: the control&apos;s value wins.</source>
        <translation>Una clave añadida aquí va a la sección [advanced] al final del archivo, salvo
que el archivo ya la tenga, activada o desactivada. Las claves se comparan sin
distinguir mayúsculas ni un PELLMELL_ inicial, así que pellmell_foo y FOO son
la misma clave.

Las claves que pertenecen a un control de esta ventana nunca aparecen aquí, y
una fila que nombre una se ignora al guardar: manda el valor del control.</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/gamepadpage.cpp" line="-372"/>
        <source>%1%</source>
        <comment>a percentage; some languages put a space before the sign</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>The names are SDL&apos;s, and they are positions on SDL&apos;s idea of a
controller rather than whatever your own controller prints on itself:
`a` is the bottom face button on every pad, wherever its label sits.

With a pad connected, the button beside a menu binds the next button
you press on it, and each row lights up while the button it names is
held.</source>
        <translation>Los nombres son los de SDL y designan posiciones en el mando tal como
lo entiende SDL, no lo que lleve impreso tu propio mando: `a` es el
botón de acción inferior en todos los mandos, esté donde esté su letra.

Con un mando conectado, el botón junto a cada menú asigna el siguiente
botón que pulses en él, y cada fila se ilumina mientras mantienes
pulsado el botón que nombra.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>A controller also drives this whole window: the d-pad or left stick moves up and down and changes a setting left and right; A chooses, B goes back; L1 and R1 change tabs; Y shows a setting&apos;s help; X clears or resets a binding; Start saves. A is the bottom face button on every pad.</source>
        <translation>Un mando también maneja toda esta ventana: la cruceta o el stick izquierdo suben y bajan y cambian un ajuste a izquierda y derecha; A elige, B vuelve atrás; L1 y R1 cambian de pestaña; Y muestra la ayuda de un ajuste; X borra o restablece una asignación; Start guarda. A es el botón frontal inferior en todos los mandos.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Detect by pressing: %1</source>
        <translation>Detectar pulsando: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The controller button for %1.</source>
        <translation>El botón del mando para %1.</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>L</source>
        <comment>left trigger</comment>
        <translation>L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left stick</source>
        <translation>Stick izquierdo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right stick</source>
        <translation>Stick derecho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R</source>
        <comment>right trigger</comment>
        <translation>R</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Rumble</source>
        <translation>Probar vibración</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>No controller connected: choose from the menus, or connect one to bind by pressing.</source>
        <translation>No hay ningún mando conectado: elige en los menús o conecta uno para asignar los botones pulsándolos.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connected: %1</source>
        <translation>Conectado: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/widgets/settingspage.cpp" line="+66"/>
        <source>F1 explains the focused setting.</source>
        <translation>F1 explica el ajuste que tiene el foco.</translation>
    </message>
</context>
<context>
    <name>PadCaptureButton</name>
    <message>
        <location filename="../../src/ui/widgets/padwidgets.cpp" line="+137"/>
        <source>Click, then press a button or pull a trigger on your controller. Escape cancels.</source>
        <translation>Haz clic y luego pulsa un botón o aprieta un gatillo de tu mando. Esc cancela.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>The game has no name for that button. Try another.</source>
        <translation>El juego no tiene nombre para ese botón. Prueba con otro.</translation>
    </message>
</context>
<context>
    <name>PadNavigator</name>
    <message>
        <location filename="../../src/ui/widgets/padnavigator.cpp" line="+768"/>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Press the button to bind</source>
        <translation>Pulsa el botón que quieras asignar</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+4"/>
        <location line="+10"/>
        <location line="+2"/>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+18"/>
        <source>Press</source>
        <translation>Pulsar</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Up a folder</source>
        <translation>Carpeta superior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next field</source>
        <translation>Campo siguiente</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bind</source>
        <translation>Asignar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switch</source>
        <translation>Activar o desactivar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close help</source>
        <translation>Cerrar la ayuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear or reset</source>
        <translation>Borrar o restablecer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tabs</source>
        <translation>Pestañas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <location filename="../../src/schema/schema.cpp" line="+83"/>
        <source>Render resolution</source>
        <translation>Resolución de renderizado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The resolution the game renders at, independent of your window size. Higher is sharper and costs graphics performance.</source>
        <translation>La resolución a la que se renderiza el juego, independiente del tamaño de la ventana. Cuanto más alta, más nítida es la imagen, pero más rendimiento gráfico consume.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anti-aliasing</source>
        <translation>Antialiasing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multisampling, which smooths the stepped edges on high-contrast lines like the goal net. Costs some graphics performance.</source>
        <translation>Multimuestreo, que suaviza los bordes dentados de las líneas de alto contraste, como la red de la portería. Consume algo de rendimiento gráfico.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Off</source>
        <comment>anti-aliasing setting</comment>
        <translation>Desactivado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On (4x)</source>
        <translation>Activado (4x)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Texture filtering</source>
        <translation>Filtrado de texturas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anisotropic filtering, which keeps textures sharp at grazing angles, so the far half of the pitch keeps its grain. Nearly free.</source>
        <translation>Filtrado anisotrópico, que mantiene nítidas las texturas vistas en ángulos rasantes para que la mitad lejana del campo conserve su detalle. Casi no consume recursos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Off (as the console)</source>
        <translation>Desactivado (como en la consola)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2x</source>
        <translation>2x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4x</source>
        <translation>4x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8x</source>
        <translation>8x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>16x</source>
        <translation>16x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frame rate limit</source>
        <translation>Límite de fotogramas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caps the frame rate. Lower it to reduce heat, fan noise and power draw on a laptop.</source>
        <translation>Limita la tasa de fotogramas. Bájala para reducir el calor, el ruido del ventilador y el consumo en un portátil.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vertical sync</source>
        <translation>Sincronización vertical</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synchronises each frame with your display&apos;s refresh, so the image cannot tear into two mismatched halves as the camera pans.</source>
        <translation>Sincroniza cada fotograma con el refresco de tu pantalla, para que la imagen no se parta en dos mitades desajustadas cuando la cámara se desplaza.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On (steadiest)</source>
        <translation>Activada (imagen más estable)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relaxed (more responsive)</source>
        <translation>Flexible (respuesta más rápida)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aspect ratio</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The aspect ratio the game renders for. Leave it following the window unless the image looks stretched.</source>
        <translation>La relación de aspecto para la que se renderiza el juego. Déjala según la ventana salvo que la imagen se vea estirada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graphics API</source>
        <translation>API gráfica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Which graphics API the game renders through. Automatic picks the right one for your system; change it only to work around a driver problem.</source>
        <translation>La API gráfica con la que se renderiza el juego. La opción automática elige la adecuada para tu sistema; cámbiala solo para sortear un problema del controlador gráfico.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Automatic (recommended)</source>
        <translation>Automática (recomendada)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direct3D 12</source>
        <translation>Direct3D 12</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vulkan</source>
        <translation>Vulkan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenGL</source>
        <translation>OpenGL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenGL ES</source>
        <translation>OpenGL ES</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether the game starts fullscreen. F11 toggles it at any time, so this only sets the initial state.</source>
        <translation>Si el juego se inicia a pantalla completa. F11 la activa y desactiva en cualquier momento, así que esto solo fija el estado inicial.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Automatic (fullscreen in Steam&apos;s Game Mode)</source>
        <translation>Automática (pantalla completa en el modo de juego de Steam)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On</source>
        <comment>fullscreen setting</comment>
        <translation>Activada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause</source>
        <comment>row label: whether the game pauses when its window loses focus</comment>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause when you click away from the game</source>
        <translation>Pausar al hacer clic fuera del juego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suspends the game when the window loses focus, rather than letting it run in the background.</source>
        <translation>Pausa el juego cuando su ventana pierde el foco, en lugar de dejar que siga en segundo plano.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game disc</source>
        <translation>Disco del juego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your own copy of the game: a disc image, or a folder extracted from one. Leave it empty to use whichever is beside the game.</source>
        <translation>Tu propia copia del juego: una imagen de disco o una carpeta extraída de una. Déjalo vacío para usar la que haya junto al juego.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Packs</source>
        <comment>row label: texture packs on or off</comment>
        <translation>Paquetes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use texture packs</source>
        <translation>Usar paquetes de texturas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replacement textures, including packs made for Dolphin.</source>
        <translation>Texturas de sustitución, incluidos los paquetes creados para Dolphin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pack</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loads one pack when the textures folders hold several.</source>
        <translation>Carga un solo paquete cuando las carpetas de texturas contienen varios.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pack making</source>
        <translation>Creación de paquetes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the game&apos;s textures as it loads them</source>
        <translation>Guardar las texturas al cargarse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saves each texture as a picture. An edited copy that keeps its file name and proportions replaces the original when put in a pack.</source>
        <translation>Guarda cada textura como archivo de imagen. Una copia editada que conserve su nombre de archivo y sus proporciones sustituye a la original cuando se pone en un paquete.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The language of menus and on-screen text. The American release is English only, and Japanese needs the Japanese release.</source>
        <translation>El idioma de los menús y los textos en pantalla. La versión estadounidense solo está en inglés, y el japonés requiere la versión japonesa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disc default</source>
        <translation>Idioma del disco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock every stadium, team and cup</source>
        <translation>Desbloquear todos los estadios, equipos y copas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Makes every stadium, team and cup mode available without earning them first.</source>
        <translation>Habilita todos los estadios, equipos y modos de copa sin tener que ganarlos antes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Discord (Rich Presence)</source>
        <translation>Discord (Rich Presence)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show what you&apos;re playing on Discord</source>
        <translation>Mostrar en Discord a qué estás jugando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Discord profile shows the mode, the captains and the score while you play. Discord has to be open on this computer.</source>
        <translation>Tu perfil de Discord muestra el modo, los capitanes y el marcador mientras juegas. Discord tiene que estar abierto en este ordenador.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Debug mode</source>
        <translation>Modo de depuración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the debug menu</source>
        <translation>Mostrar el menú de depuración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The developer menu: frame timings, cheats, camera and render controls. F1 opens and closes it.</source>
        <translation>El menú para desarrolladores: tiempos de fotograma, trucos y controles de cámara y de renderizado. F1 lo abre y lo cierra.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+16"/>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Play with the keyboard</source>
        <translation>Jugar con el teclado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installs the keyboard as a controller. Turn it off to free the keys if you only play on a pad.</source>
        <translation>Usa el teclado como un mando más. Desactívalo para liberar las teclas si solo juegas con mando.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Button prompts</source>
        <translation>Iconos de botones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the controls bound on the active device, or choose a controller style.</source>
        <translation>Muestra los controles asignados en el dispositivo activo, o elige un estilo de mando.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GameCube</source>
        <translation>GameCube</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xbox</source>
        <translation>Xbox</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PlayStation</source>
        <translation>PlayStation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nintendo</source>
        <translation>Nintendo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steam Deck</source>
        <translation>Steam Deck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generic</source>
        <translation>Genérico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sticks</source>
        <translation>Sticks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap the two sticks</source>
        <translation>Intercambiar los dos sticks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move with the right stick and aim with the left.</source>
        <translation>Muévete con el stick derecho y apunta con el izquierdo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stick deadzone</source>
        <translation>Zona muerta del stick</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How far a stick must travel before input registers. Raise it if a worn stick drifts at rest.</source>
        <translation>Cuánto debe desplazarse un stick antes de que se registre el movimiento. Auméntala si un stick desgastado se mueve solo en reposo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Trigger point</source>
        <translation>Punto de activación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How far a trigger must travel to register as a press.</source>
        <translation>Cuánto debe apretarse un gatillo para que cuente como pulsación.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rumble</source>
        <translation>Vibración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vibrate the controller</source>
        <translation>Hacer vibrar el mando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force feedback on tackles, saves and goals.</source>
        <translation>Vibración en las entradas, las paradas y los goles.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rumble strength</source>
        <translation>Intensidad de vibración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force feedback intensity, from a faint buzz to the full motor.</source>
        <translation>Intensidad de la vibración, desde un leve zumbido hasta la máxima potencia del motor.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play music and sound effects</source>
        <translation>Reproducir música y efectos de sonido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music and sound effects. On by default.</source>
        <translation>Música y efectos de sonido. Activados por defecto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write a sound report when the game quits</source>
        <translation>Generar un informe de sonido al cerrar el juego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writes a diagnostic report on the mixer when the game exits, to attach to a bug report.</source>
        <translation>Genera un informe de diagnóstico del mezclador al cerrar el juego, para adjuntarlo a un informe de errores.</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Face buttons</source>
        <translation>Botones de acción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shoulders and Start</source>
        <translation>Botones superiores y Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D-pad</source>
        <translation>Cruceta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Control stick</source>
        <translation>Stick de control</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C-stick</source>
        <translation>Stick C</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Up</source>
        <comment>d-pad or stick direction</comment>
        <translation>Arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <comment>d-pad or stick direction</comment>
        <translation>Abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <comment>d-pad or stick direction</comment>
        <translation>Izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <comment>d-pad or stick direction</comment>
        <translation>Derecha</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 %2</source>
        <comment>a stick or the d-pad, then a direction in it</comment>
        <translation>%2 (%1)</translation>
    </message>
    <message>
        <location line="-302"/>
        <source>Off</source>
        <comment>fullscreen setting</comment>
        <translation>Desactivada</translation>
    </message>
</context>
</TS>
