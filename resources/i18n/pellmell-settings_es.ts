<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AppPaths</name>
    <message>
        <source>%1 is not executable.</source>
        <translation>%1 no es ejecutable.</translation>
    </message>
    <message>
        <source>%1 is not in %2.</source>
        <translation>%1 no está en %2.</translation>
    </message>
</context>
<context>
    <name>DiscImage</name>
    <message>
        <source>There is no such file.</source>
        <translation>No existe ese archivo.</translation>
    </message>
    <message>
        <source>That is a folder, not a disc image.</source>
        <translation>Eso es una carpeta, no una imagen de disco.</translation>
    </message>
    <message>
        <source>The image could not be read past its header.</source>
        <translation>No se pudo leer la imagen más allá de su cabecera.</translation>
    </message>
    <message>
        <source>This is a readable disc image, but of another game (%1).</source>
        <translation>Es una imagen de disco legible, pero de otro juego (%1).</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>The image ends before the end of %1. It is truncated or damaged.</source>
        <translation>La imagen termina antes del final de %1. Está truncada o dañada.</translation>
    </message>
    <message>
        <source>Could not create %1.</source>
        <translation>No se pudo crear %1.</translation>
    </message>
    <message>
        <source>%1 already exists. Extracting only ever writes a new folder.</source>
        <translation>%1 ya existe. La extracción siempre crea una carpeta nueva.</translation>
    </message>
    <message>
        <source>The image&apos;s header describes a program far larger than this game&apos;s. It is damaged.</source>
        <translation>La cabecera de la imagen describe un programa mucho mayor que el de este juego. La imagen está dañada.</translation>
    </message>
    <message>
        <source>The image names a file &quot;%1&quot;, which cannot be written safely. No copy of this game has one; the image is damaged or has been altered.</source>
        <translation>La imagen contiene un archivo llamado &quot;%1&quot;, que no se puede escribir de forma segura. Ninguna copia de este juego lo tiene; la imagen está dañada o ha sido modificada.</translation>
    </message>
    <message>
        <source>There is not enough free space there: the game&apos;s files need %1 MB and the drive has %2 MB free.</source>
        <translation>No hay suficiente espacio libre ahí: los archivos del juego necesitan %1 MB y la unidad tiene %2 MB libres.</translation>
    </message>
    <message>
        <source>Could not move the extracted files into %1.</source>
        <translation>No se pudieron mover los archivos extraídos a %1.</translation>
    </message>
    <message>
        <source>That image&apos;s file table names more than any table can hold. It is damaged or has been altered.</source>
        <translation>La tabla de archivos de esa imagen nombra más de lo que cabe en una tabla. La imagen está dañada o ha sido alterada.</translation>
    </message>
    <message>
        <source>Another extraction into %1 is running. Wait for it to finish, or choose another folder.</source>
        <translation>Ya hay otra extracción en curso en %1. Espera a que termine o elige otra carpeta.</translation>
    </message>
    <message>
        <source>Something else took the place of the working folder %1 during the extraction; it was left as it is.</source>
        <translation>Durante la extracción, otra cosa ocupó el lugar de la carpeta de trabajo %1; se ha dejado tal como está.</translation>
    </message>
    <message>
        <source>The unfinished copy could not be removed completely; what is left of it is in %1.</source>
        <translation>No se pudo eliminar del todo la copia sin terminar; lo que queda de ella está en %1.</translation>
    </message>
    <message>
        <source>%1 was replaced by another file during the extraction. Nothing was kept; extract again.</source>
        <translation>%1 fue sustituido por otro archivo durante la extracción. No se ha conservado nada; vuelve a extraer.</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Technical details</source>
        <translation>Detalles técnicos</translation>
    </message>
    <message>
        <source>The setting&apos;s own documentation, as shipped with the game:</source>
        <translation>La documentación del ajuste, tal como se incluye con el juego:</translation>
    </message>
    <message>
        <source>In pellmell.ini: &lt;b&gt;%1&lt;/b&gt; &amp;nbsp;&amp;nbsp; As a variable: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>En pellmell.ini: &lt;b&gt;%1&lt;/b&gt; &amp;nbsp;&amp;nbsp; Como variable: &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <source>What this setting does</source>
        <translation>Qué hace este ajuste</translation>
    </message>
</context>
<context>
    <name>KeyCaptureButton</name>
    <message>
        <source>press a key…</source>
        <translation>pulsa una tecla…</translation>
    </message>
    <message>
        <source>(unbound)</source>
        <translation>(sin asignar)</translation>
    </message>
    <message>
        <source>No SDL scancode for that key. Try another.</source>
        <translation>Esa tecla no tiene scancode de SDL. Prueba con otra.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Mando</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Valores por defecto</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Music, effects and commentary volumes are the game&apos;s own settings, and live in its options screen rather than here.</source>
        <translation>Los volúmenes de música, efectos y comentarios son ajustes del propio juego y se cambian en su pantalla de opciones, no aquí.</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>Save and start %1.</source>
        <translation>Guardar e iniciar %1.</translation>
    </message>
    <message>
        <source>Could not save the settings first: %1</source>
        <translation>No se pudieron guardar los ajustes antes de iniciar el juego: %1</translation>
    </message>
    <message>
        <source>Could not start %1.</source>
        <translation>No se pudo iniciar %1.</translation>
    </message>
    <message>
        <source>Pellmell Derby Settings</source>
        <translation>Ajustes de Pellmell Derby</translation>
    </message>
    <message>
        <source>%1 (from the file)</source>
        <translation>%1 (del archivo)</translation>
    </message>
    <message>
        <source>Pellmell Derby Settings (unsaved changes)</source>
        <translation>Ajustes de Pellmell Derby (cambios sin guardar)</translation>
    </message>
    <message>
        <source>%1 (new, from %2 when you save)</source>
        <translation>%1 (nuevo, a partir de %2 al guardar)</translation>
    </message>
    <message>
        <source>%1 (new, created when you save)</source>
        <translation>%1 (nuevo, se crea al guardar)</translation>
    </message>
    <message>
        <source>Could not save: %1</source>
        <translation>No se pudo guardar: %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>Put every setting in this window back to the way it came?

Anything under Advanced is left alone: those are not this window&apos;s to reset. Nothing is written until you press Save.</source>
        <translation>¿Devolver todos los ajustes de esta ventana a sus valores por defecto?

Lo que hay en Avanzado no cambia: esta ventana no se encarga de restablecerlo. No se escribe nada hasta que pulses Guardar.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Everything else the file says, so editing it here loses nothing. A row that is switched off in the file starts empty; give it a value and saving turns it on, clear the value and saving comments it out again.</source>
        <translation>Todo lo demás que contiene el archivo, para que no se pierda nada al editarlo aquí. Una fila desactivada en el archivo aparece vacía: dale un valor y al guardar se activará; borra el valor y al guardar volverá a quedar comentada.</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>off (suggests %1)</source>
        <translation>desactivado (sugiere %1)</translation>
    </message>
    <message>
        <source>Resolution and quality</source>
        <translation>Resolución y calidad</translation>
    </message>
    <message>
        <source>Automatic (Steam Deck, 1280×800)</source>
        <translation>Automática (Steam Deck, 1280×800)</translation>
    </message>
    <message>
        <source>Automatic (follows the window)</source>
        <translation>Automática (según la ventana)</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizada…</translation>
    </message>
    <message>
        <source>Renders %1 rows.</source>
        <translation>Se renderizan %1 líneas.</translation>
    </message>
    <message>
        <source>The height is exact. The width follows the aspect ratio.</source>
        <translation>El alto es exacto. El ancho se ajusta a la relación de aspecto.</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Ritmo de fotogramas</translation>
    </message>
    <message>
        <source>Follow my display</source>
        <translation>Según mi pantalla</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Match the window</source>
        <translation>Según la ventana</translation>
    </message>
    <message>
        <source>width : height</source>
        <translation>ancho : alto</translation>
    </message>
    <message>
        <source>%1 (experimental)</source>
        <translation>%1 (experimental)</translation>
    </message>
    <message>
        <source>%1 (not on this computer)</source>
        <translation>%1 (no disponible en este equipo)</translation>
    </message>
    <message>
        <source>%1 is used by more than one control. The game takes the first one it reads, so the others will not work.</source>
        <translation>Más de un control usa %1. El juego solo tiene en cuenta el primero que lee, así que los demás no funcionarán.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botones</translation>
    </message>
    <message>
        <source>Choose which button on your controller each GameCube button should come from.</source>
        <translation>Elige qué botón de tu mando corresponde a cada botón de GameCube.</translation>
    </message>
    <message>
        <source>The names are SDL&apos;s, and they are positions on SDL&apos;s idea of a
controller rather than whatever your own controller prints on itself:
`a` is the bottom face button on every pad, wherever its label sits.

There is nothing here to press because Qt has no controller API. Run the
game with the pad probe switched on to see the bindings that are actually
in force, which is also the answer to &quot;what are my controls&quot;.</source>
        <translation>Los nombres son los de SDL y designan posiciones en el mando tal como
lo entiende SDL, no lo que lleve impreso tu propio mando: `a` es el
botón de acción inferior en todos los mandos, esté donde esté su letra.

Aquí no hay nada que pulsar porque Qt no tiene API para mandos. Inicia
el juego con el sondeo de mandos activado para ver las asignaciones que
están en vigor, que es también la respuesta a &quot;¿cuáles son mis controles?&quot;.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>controller group, then the button in it</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Sticks and triggers</source>
        <translation>Sticks y gatillos</translation>
    </message>
    <message>
        <source>Reset Controller</source>
        <translation>Restablecer mando</translation>
    </message>
    <message>
        <source>Click a binding and press the key you want. Escape cancels.</source>
        <translation>Haz clic en una asignación y pulsa la tecla que quieras. Esc cancela.</translation>
    </message>
    <message>
        <source>Bindings are stored as SDL scancode names, which are physical key
positions rather than letters. On a US or UK layout what you press is
what is stored. On AZERTY or Dvorak the position and the letter differ,
and it is the letter that gets written, Qt cannot see the position.

Keys with no name, the Command and Menu keys, media keys, and anything
your layout only produces with a modifier, are refused rather than
guessed at.</source>
        <translation>Las asignaciones se guardan como nombres de scancode de SDL, que son
posiciones físicas de teclas, no letras. Con una distribución estadounidense
o británica, se guarda lo que pulsas. Con AZERTY o Dvorak, la posición y la
letra no coinciden y se escribe la letra: Qt no puede ver la posición.

Las teclas sin nombre, Comando y Menú, las multimedia y lo que tu
distribución solo genera con un modificador se rechazan en vez de adivinarse.</translation>
    </message>
    <message>
        <source>Click, then press the key for %1.</source>
        <translation>Haz clic y pulsa la tecla para %1.</translation>
    </message>
    <message>
        <source>Reset Keyboard</source>
        <translation>Restablecer teclado</translation>
    </message>
    <message>
        <source>Extract Files</source>
        <translation>Extraer archivos</translation>
    </message>
    <message>
        <source>Extracting the game&apos;s files…</source>
        <translation>Extrayendo los archivos del juego…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Extracting the game&apos;s files… %1 of %2 MB</source>
        <translation>Extrayendo los archivos del juego… %1 de %2 MB</translation>
    </message>
    <message>
        <source>The game&apos;s files could not be extracted, and nothing was left behind.

%1</source>
        <translation>No se pudieron extraer los archivos del juego. No ha quedado ningún archivo a medias.

%1</translation>
    </message>
    <message>
        <source>The game&apos;s files are in:

%1

The game now uses that folder, so the image can be moved or deleted. The change is kept when you save.</source>
        <translation>Los archivos del juego están en:

%1

Ahora el juego usa esa carpeta, así que puedes mover o borrar la imagen. El cambio se conservará cuando guardes.</translation>
    </message>
    <message>
        <source>This disc has already been extracted to:

%1

Use that folder?</source>
        <translation>Este disco ya se extrajo en:

%1

¿Usar esa carpeta?</translation>
    </message>
    <message>
        <source>Use It</source>
        <translation>Usarla</translation>
    </message>
    <message>
        <source>%1 already exists, and it is not an extraction of this disc. Extracting only ever makes a new folder, so choose another place.</source>
        <translation>%1 ya existe y no es una extracción de este disco. La extracción siempre crea una carpeta nueva, así que elige otro lugar.</translation>
    </message>
    <message>
        <source>Copy the game&apos;s files out of the disc image into this folder?

%1

They take %2 MB. The image itself is not changed.</source>
        <translation>¿Copiar los archivos del juego de la imagen de disco a esta carpeta?

%1

Ocupan %2 MB. La imagen no se modifica.</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Extraer</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Elegir otra carpeta…</translation>
    </message>
    <message>
        <source>Choose where to put the game&apos;s files</source>
        <translation>Elige dónde guardar los archivos del juego</translation>
    </message>
    <message>
        <source>Pellmell Kickabout (Europe)</source>
        <translation>Pellmell Kickabout (Europa)</translation>
    </message>
    <message>
        <source>Pellmell Derby (Japan)</source>
        <translation>Pellmell Derby (Japón)</translation>
    </message>
    <message>
        <source>Pellmell Derby (USA)</source>
        <translation>Pellmell Derby (EE. UU.)</translation>
    </message>
    <message>
        <source>Game files</source>
        <translation>Archivos del juego</translation>
    </message>
    <message>
        <source>Found automatically</source>
        <translation>Detección automática</translation>
    </message>
    <message>
        <source>Disc Image…</source>
        <translation>Imagen…</translation>
    </message>
    <message>
        <source>Play straight from your disc image.</source>
        <translation>Jugar directamente desde tu imagen de disco.</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Carpeta…</translation>
    </message>
    <message>
        <source>Use a folder of files already extracted from the disc.</source>
        <translation>Usar una carpeta con los archivos ya extraídos del disco.</translation>
    </message>
    <message>
        <source>Extract Files…</source>
        <translation>Extraer archivos…</translation>
    </message>
    <message>
        <source>Optional. The game plays from the image as it is; extracting copies its files into a folder, so the image can be put away.</source>
        <translation>Opcional. El juego funciona con la imagen tal cual; al extraer, sus archivos se copian en una carpeta y ya no necesitas la imagen.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>The menu opens as soon as the game starts. F1 opens and closes it while you play.</source>
        <translation>El menú se abre en cuanto se inicia el juego. F1 lo abre y lo cierra mientras juegas.</translation>
    </message>
    <message>
        <source>✗ There is no game disc beside the game, and it cannot start without one. Choose your disc image.</source>
        <translation>✗ No hay ningún disco junto al juego, y sin él no puede iniciarse. Elige tu imagen de disco.</translation>
    </message>
    <message>
        <source>The game will use %1, which is beside it.</source>
        <translation>El juego usará %1, que está junto a él.</translation>
    </message>
    <message>
        <source>✓ %1, from a disc image (%2).</source>
        <translation>✓ %1, desde una imagen de disco (%2).</translation>
    </message>
    <message>
        <source>✓ This is the right folder.</source>
        <translation>✓ Esta es la carpeta correcta.</translation>
    </message>
    <message>
        <source>✓ %1, from an extracted disc.</source>
        <translation>✓ %1, desde un disco extraído.</translation>
    </message>
    <message>
        <source>✗ One level too high: the files folder inside this one is the one to choose.</source>
        <translation>✗ Un nivel por encima: la carpeta que hay que elegir es files, dentro de esta.</translation>
    </message>
    <message>
        <source>✗ No game files here. Look for the folder with common.ini in it.</source>
        <translation>✗ Aquí no hay archivos del juego. Busca la carpeta que contiene common.ini.</translation>
    </message>
    <message>
        <source>✗ There is no such file or folder.</source>
        <translation>✗ Ese archivo o carpeta no existe.</translation>
    </message>
    <message>
        <source>Read by the European and Japanese releases.</source>
        <translation>Solo lo tienen en cuenta las versiones europea y japonesa.</translation>
    </message>
    <message>
        <source>This copy is the European release, so this applies.</source>
        <translation>Esta copia es la versión europea, así que este ajuste se aplica.</translation>
    </message>
    <message>
        <source>This copy is the Japanese release, so this applies.</source>
        <translation>Esta copia es la versión japonesa, así que este ajuste se aplica.</translation>
    </message>
    <message>
        <source>This copy is the %1 release, which has one language of its own.</source>
        <translation>Esta copia es la versión %1, que solo tiene un idioma.</translation>
    </message>
    <message>
        <source>American</source>
        <translation>estadounidense</translation>
    </message>
    <message>
        <source>GameCube disc images (%1)</source>
        <translation>Imágenes de disco de GameCube (%1)</translation>
    </message>
    <message>
        <source>ISO or GCM image, NKit included (*.iso *.gcm)</source>
        <translation>Imágenes ISO o GCM, incluidas las NKit (*.iso *.gcm)</translation>
    </message>
    <message>
        <source>Compressed ISO (*.ciso)</source>
        <translation>Imágenes ISO comprimidas (*.ciso)</translation>
    </message>
    <message>
        <source>Dolphin GCZ (*.gcz)</source>
        <translation>Imágenes GCZ de Dolphin (*.gcz)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Choose your Pellmell Derby disc image</source>
        <translation>Elige tu imagen de disco de Pellmell Derby</translation>
    </message>
    <message>
        <source>Choose the folder holding the game&apos;s files</source>
        <translation>Elige la carpeta con los archivos del juego</translation>
    </message>
    <message>
        <source>%1: 1 texture</source>
        <translation>%1: 1 textura</translation>
    </message>
    <message>
        <source>%1: %2 textures</source>
        <translation>%1: %2 texturas</translation>
    </message>
    <message>
        <source>Texture packs</source>
        <translation>Paquetes de texturas</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>No packs yet. Each pack goes in a folder of its own in the textures folder.</source>
        <translation>Aún no hay paquetes. Cada uno va en una carpeta propia dentro de la de texturas.</translation>
    </message>
    <message>
        <source>All packs</source>
        <translation>Todos los paquetes</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (no encontrado)</translation>
    </message>
    <message>
        <source>Could not create %1.</source>
        <translation>No se pudo crear %1.</translation>
    </message>
    <message>
        <source>Saved to %1; the file that could not be read was kept as %2</source>
        <translation>Guardado en %1; el archivo que no se pudo leer se ha conservado como %2</translation>
    </message>
    <message>
        <source>✗ This name is not valid UTF-8, so it cannot be used as it is. Rename the file or folder.</source>
        <translation>✗ Este nombre no es UTF-8 válido, así que no se puede usar tal cual. Cambia el nombre del archivo o de la carpeta.</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>Render resolution</source>
        <translation>Resolución de renderizado</translation>
    </message>
    <message>
        <source>The resolution the game renders at, independent of your window size. Higher is sharper and costs graphics performance.</source>
        <translation>La resolución a la que se renderiza el juego, independiente del tamaño de la ventana. Cuanto más alta, más nítida es la imagen, pero más rendimiento gráfico consume.</translation>
    </message>
    <message>
        <source>Anti-aliasing</source>
        <translation>Antialiasing</translation>
    </message>
    <message>
        <source>Multisampling, which smooths the stepped edges on high-contrast lines like the goal net. Costs some graphics performance.</source>
        <translation>Multimuestreo, que suaviza los bordes dentados de las líneas de alto contraste, como la red de la portería. Consume algo de rendimiento gráfico.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On (4x)</source>
        <translation>Activado (4x)</translation>
    </message>
    <message>
        <source>Texture filtering</source>
        <translation>Filtrado de texturas</translation>
    </message>
    <message>
        <source>Anisotropic filtering, which keeps textures sharp at grazing angles, so the far half of the pitch keeps its grain. Nearly free.</source>
        <translation>Filtrado anisótropo, que mantiene nítidas las texturas vistas en ángulos rasantes para que la mitad lejana del campo conserve su detalle. Casi no consume recursos.</translation>
    </message>
    <message>
        <source>Off (as the console)</source>
        <translation>Desactivado (como en la consola)</translation>
    </message>
    <message>
        <source>2x</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>4x</source>
        <translation>4x</translation>
    </message>
    <message>
        <source>8x</source>
        <translation>8x</translation>
    </message>
    <message>
        <source>16x</source>
        <translation>16x</translation>
    </message>
    <message>
        <source>Frame rate limit</source>
        <translation>Límite de fotogramas</translation>
    </message>
    <message>
        <source>Caps the frame rate. Lower it to reduce heat, fan noise and power draw on a laptop.</source>
        <translation>Limita la tasa de fotogramas. Bájala para reducir el calor, el ruido del ventilador y el consumo en un portátil.</translation>
    </message>
    <message>
        <source>Vertical sync</source>
        <translation>Sincronización vertical</translation>
    </message>
    <message>
        <source>Synchronises each frame with your display&apos;s refresh, so the image cannot tear into two mismatched halves as the camera pans.</source>
        <translation>Sincroniza cada fotograma con el refresco de tu pantalla, para que la imagen no se parta en dos mitades desajustadas cuando la cámara se desplaza.</translation>
    </message>
    <message>
        <source>On (steadiest)</source>
        <translation>Activada (imagen más estable)</translation>
    </message>
    <message>
        <source>Relaxed (more responsive)</source>
        <translation>Flexible (respuesta más rápida)</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>The aspect ratio the game renders for. Leave it following the window unless the image looks stretched.</source>
        <translation>La relación de aspecto para la que se renderiza el juego. Déjala según la ventana salvo que la imagen se vea estirada.</translation>
    </message>
    <message>
        <source>Graphics API</source>
        <translation>API gráfica</translation>
    </message>
    <message>
        <source>Which graphics API the game renders through. Automatic picks the right one for your system; change it only to work around a driver problem.</source>
        <translation>La API gráfica con la que se renderiza el juego. La opción automática elige la adecuada para tu sistema; cámbiala solo para sortear un problema del controlador gráfico.</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>Automática (recomendada)</translation>
    </message>
    <message>
        <source>Direct3D 12</source>
        <translation>Direct3D 12</translation>
    </message>
    <message>
        <source>Vulkan</source>
        <translation>Vulkan</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>OpenGL</source>
        <translation>OpenGL</translation>
    </message>
    <message>
        <source>OpenGL ES</source>
        <translation>OpenGL ES</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Whether the game starts fullscreen. F11 toggles it at any time, so this only sets the initial state.</source>
        <translation>Si el juego se inicia a pantalla completa. F11 la activa y desactiva en cualquier momento, así que esto solo fija el estado inicial.</translation>
    </message>
    <message>
        <source>Automatic (fullscreen in Steam&apos;s Game Mode)</source>
        <translation>Automático (activado en el modo de juego de Steam)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pause when you click away from the game</source>
        <translation>Pausar al hacer clic fuera del juego</translation>
    </message>
    <message>
        <source>Suspends the game when the window loses focus, rather than letting it run in the background.</source>
        <translation>Pausa el juego cuando su ventana pierde el foco, en lugar de dejar que siga en segundo plano.</translation>
    </message>
    <message>
        <source>Game disc</source>
        <translation>Disco del juego</translation>
    </message>
    <message>
        <source>Your own copy of the game: a disc image, or a folder extracted from one. Leave it empty to use whichever is beside the game.</source>
        <translation>Tu propia copia del juego: una imagen de disco o una carpeta extraída de una. Déjalo vacío para usar la que haya junto al juego.</translation>
    </message>
    <message>
        <source>Packs</source>
        <translation>Paquetes</translation>
    </message>
    <message>
        <source>Use texture packs</source>
        <translation>Usar paquetes de texturas</translation>
    </message>
    <message>
        <source>Replacement textures, including packs made for Dolphin.</source>
        <translation>Texturas de sustitución, incluidos los paquetes creados para Dolphin.</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <source>Loads one pack when the textures folders hold several.</source>
        <translation>Carga un solo paquete cuando las carpetas de texturas contienen varios.</translation>
    </message>
    <message>
        <source>Pack making</source>
        <translation>Creación de paquetes</translation>
    </message>
    <message>
        <source>Save the game&apos;s textures as it loads them</source>
        <translation>Guardar las texturas al cargarse</translation>
    </message>
    <message>
        <source>Saves each texture as a picture. An edited copy that keeps its file name and proportions replaces the original when put in a pack.</source>
        <translation>Guarda cada textura como archivo de imagen. Una copia editada que conserve su nombre de archivo y sus proporciones sustituye a la original cuando se pone en un paquete.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language of menus and on-screen text. The American release is English only, and Japanese needs the Japanese release.</source>
        <translation>El idioma de los menús y los textos en pantalla. La versión estadounidense solo está en inglés, y el japonés requiere la versión japonesa.</translation>
    </message>
    <message>
        <source>Disc default</source>
        <translation>Idioma del disco</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Unlock every stadium, team and cup</source>
        <translation>Desbloquear todos los estadios, equipos y copas</translation>
    </message>
    <message>
        <source>Makes every stadium, team and cup mode available without earning them first.</source>
        <translation>Habilita todos los estadios, equipos y modos de copa sin tener que ganarlos antes.</translation>
    </message>
    <message>
        <source>Discord (Rich Presence)</source>
        <translation>Discord (Rich Presence)</translation>
    </message>
    <message>
        <source>Show what you&apos;re playing on Discord</source>
        <translation>Mostrar en Discord a qué estás jugando</translation>
    </message>
    <message>
        <source>Your Discord profile shows the mode, the captains and the score while you play. Discord has to be open on this computer.</source>
        <translation>Tu perfil de Discord muestra el modo, los capitanes y el marcador mientras juegas. Discord tiene que estar abierto en este equipo.</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation>Modo de depuración</translation>
    </message>
    <message>
        <source>Show the debug menu</source>
        <translation>Mostrar el menú de depuración</translation>
    </message>
    <message>
        <source>The developer menu: frame timings, cheats, camera and render controls. F1 opens and closes it.</source>
        <translation>El menú para desarrolladores: tiempos de fotograma, trucos y controles de cámara y de renderizado. F1 lo abre y lo cierra.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Play with the keyboard</source>
        <translation>Jugar con el teclado</translation>
    </message>
    <message>
        <source>Installs the keyboard as a controller. Turn it off to free the keys if you only play on a pad.</source>
        <translation>Usa el teclado como un mando más. Desactívalo para liberar las teclas si solo juegas con mando.</translation>
    </message>
    <message>
        <source>Button prompts</source>
        <translation>Iconos de botones</translation>
    </message>
    <message>
        <source>Show the controls bound on the active device, or choose a controller style.</source>
        <translation>Muestra los controles asignados en el dispositivo activo, o elige un estilo de mando.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>GameCube</source>
        <translation>GameCube</translation>
    </message>
    <message>
        <source>Xbox</source>
        <translation>Xbox</translation>
    </message>
    <message>
        <source>PlayStation</source>
        <translation>PlayStation</translation>
    </message>
    <message>
        <source>Nintendo</source>
        <translation>Nintendo</translation>
    </message>
    <message>
        <source>Steam Deck</source>
        <translation>Steam Deck</translation>
    </message>
    <message>
        <source>Generic</source>
        <translation>Genérico</translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation>Sticks</translation>
    </message>
    <message>
        <source>Swap the two sticks</source>
        <translation>Intercambiar los dos sticks</translation>
    </message>
    <message>
        <source>Move with the right stick and aim with the left.</source>
        <translation>Muévete con el stick derecho y apunta con el izquierdo.</translation>
    </message>
    <message>
        <source>Stick deadzone</source>
        <translation>Zona muerta del stick</translation>
    </message>
    <message>
        <source>How far a stick must travel before input registers. Raise it if a worn stick drifts at rest.</source>
        <translation>Cuánto debe desplazarse un stick antes de que se registre el movimiento. Auméntala si un stick desgastado se mueve solo en reposo.</translation>
    </message>
    <message>
        <source>Trigger point</source>
        <translation>Punto de activación</translation>
    </message>
    <message>
        <source>How far a trigger must travel to register as a press.</source>
        <translation>Cuánto debe apretarse un gatillo para que cuente como pulsación.</translation>
    </message>
    <message>
        <source>Rumble</source>
        <translation>Vibración</translation>
    </message>
    <message>
        <source>Vibrate the controller</source>
        <translation>Hacer vibrar el mando</translation>
    </message>
    <message>
        <source>Force feedback on tackles, saves and goals.</source>
        <translation>Vibración en las entradas, las paradas y los goles.</translation>
    </message>
    <message>
        <source>Rumble strength</source>
        <translation>Intensidad de vibración</translation>
    </message>
    <message>
        <source>Force feedback intensity, from a faint buzz to the full motor.</source>
        <translation>Intensidad de la vibración, desde un leve zumbido hasta la máxima potencia del motor.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Play music and sound effects</source>
        <translation>Reproducir música y efectos de sonido</translation>
    </message>
    <message>
        <source>Music and sound effects. On by default.</source>
        <translation>Música y efectos de sonido. Activados por defecto.</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Write a sound report when the game quits</source>
        <translation>Generar un informe de sonido al cerrar el juego</translation>
    </message>
    <message>
        <source>Writes a diagnostic report on the mixer when the game exits, to attach to a bug report.</source>
        <translation>Genera un informe de diagnóstico del mezclador al cerrar el juego, para adjuntarlo a un informe de errores.</translation>
    </message>
    <message>
        <source>Face buttons</source>
        <translation>Botones de acción</translation>
    </message>
    <message>
        <source>Shoulders and Start</source>
        <translation>Botones superiores y Start</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>Cruceta</translation>
    </message>
    <message>
        <source>Control stick</source>
        <translation>Stick de control</translation>
    </message>
    <message>
        <source>C-stick</source>
        <translation>Stick C</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>d-pad or stick direction</comment>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>d-pad or stick direction</comment>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>d-pad or stick direction</comment>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>d-pad or stick direction</comment>
        <translation>Derecha</translation>
    </message>
</context>
</TS>
