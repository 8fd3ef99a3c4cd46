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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(unbound)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No SDL scancode for that key. Try another.</source>
        <translation type="unfinished"></translation>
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
        <translation>El volumen de la música, los efectos y los comentarios es un ajuste del propio juego y se cambia en su pantalla de opciones, no aquí.</translation>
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
        <translation>No se pudieron guardar los ajustes antes de iniciar: %1</translation>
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
        <translation>%1 (nuevo, se creará a partir de %2 al guardar)</translation>
    </message>
    <message>
        <source>%1 (new, created when you save)</source>
        <translation>%1 (nuevo, se creará al guardar)</translation>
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
        <translation>¿Devolver todos los ajustes de esta ventana a su estado original?

Lo que hay en Avanzado no se toca: no le corresponde a esta ventana restablecerlo. No se escribe nada hasta que pulses Guardar.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Everything else the file says, so editing it here loses nothing. A row that is switched off in the file starts empty; give it a value and saving turns it on, clear the value and saving comments it out again.</source>
        <translation>Todo lo demás que dice el archivo, para que editarlo aquí no pierda nada. Una fila desactivada en el archivo empieza vacía: dale un valor y al guardar se activa; borra el valor y al guardar se vuelve a comentar.</translation>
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
        <translation>Automática (sigue a la ventana)</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizada…</translation>
    </message>
    <message>
        <source>Renders %1 rows.</source>
        <translation>Renderiza %1 líneas.</translation>
    </message>
    <message>
        <source>The height is exact. The width follows the aspect ratio.</source>
        <translation>La altura es exacta. La anchura sigue la relación de aspecto.</translation>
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
        <translation>Igual que la ventana</translation>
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
        <translation>%1 (no disponible en este ordenador)</translation>
    </message>
    <message>
        <source>%1 is used by more than one control. The game takes the first one it reads, so the others will not work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose which button on your controller each GameCube button should come from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The names are SDL&apos;s, and they are positions on SDL&apos;s idea of a
controller rather than whatever your own controller prints on itself:
`a` is the bottom face button on every pad, wherever its label sits.

There is nothing here to press because Qt has no controller API. Run the
game with the pad probe switched on to see the bindings that are actually
in force, which is also the answer to &quot;what are my controls&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>controller group, then the button in it</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticks and triggers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a binding and press the key you want. Escape cancels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bindings are stored as SDL scancode names, which are physical key
positions rather than letters. On a US or UK layout what you press is
what is stored. On AZERTY or Dvorak the position and the letter differ,
and it is the letter that gets written, Qt cannot see the position.

Keys with no name, the Command and Menu keys, media keys, and anything
your layout only produces with a modifier, are refused rather than
guessed at.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click, then press the key for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>controller group, then the button in it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting the game&apos;s files…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting the game&apos;s files… %1 of %2 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s files could not be extracted, and nothing was left behind.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s files are in:

%1

The game now uses that folder, so the image can be moved or deleted. The change is kept when you save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This disc has already been extracted to:

%1

Use that folder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists, and it is not an extraction of this disc. Extracting only ever makes a new folder, so choose another place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the game&apos;s files out of the disc image into this folder?

%1

They take %2 MB. The image itself is not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose where to put the game&apos;s files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellmell Kickabout (Europe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellmell Derby (Japan)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellmell Derby (USA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc Image…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play straight from your disc image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a folder of files already extracted from the disc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract Files…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional. The game plays from the image as it is; extracting copies its files into a folder, so the image can be put away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The menu opens as soon as the game starts. F1 opens and closes it while you play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✗ There is no game disc beside the game, and it cannot start without one. Choose your disc image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game will use %1, which is beside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ %1, from a disc image (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ This is the right folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓ %1, from an extracted disc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✗ One level too high: the files folder inside this one is the one to choose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✗ No game files here. Look for the folder with common.ini in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✗ There is no such file or folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read by the European and Japanese releases.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This copy is the European release, so this applies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This copy is the Japanese release, so this applies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This copy is the %1 release, which has one language of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>American</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GameCube disc images (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO or GCM image, NKit included (*.iso *.gcm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressed ISO (*.ciso)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dolphin GCZ (*.gcz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your Pellmell Derby disc image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the folder holding the game&apos;s files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: 1 texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 textures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture packs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No packs yet. Each pack goes in a folder of its own in the textures folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All packs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create %1.</source>
        <translation type="unfinished">No se pudo crear %1.</translation>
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
        <translation>Desactivado (como la consola)</translation>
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
        <translation>Activado (imagen más estable)</translation>
    </message>
    <message>
        <source>Relaxed (more responsive)</source>
        <translation>Flexible (mejor respuesta)</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>The aspect ratio the game renders for. Leave it following the window unless the image looks stretched.</source>
        <translation>La relación de aspecto para la que se renderiza el juego. Deja que siga a la ventana salvo que la imagen se vea estirada.</translation>
    </message>
    <message>
        <source>Graphics API</source>
        <translation>API gráfica</translation>
    </message>
    <message>
        <source>Which graphics API the game renders through. Automatic picks the right one for your system; change it only to work around a driver problem.</source>
        <translation>La API gráfica con la que se renderiza el juego. Automático elige la adecuada para tu sistema; cámbiala solo para sortear un problema del controlador gráfico.</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>Automático (recomendado)</translation>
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
        <translation>Si el juego se inicia a pantalla completa. F11 lo alterna en cualquier momento, así que esto solo fija el estado inicial.</translation>
    </message>
    <message>
        <source>Automatic (fullscreen in Steam&apos;s Game Mode)</source>
        <translation>Automático (pantalla completa en el modo de juego de Steam)</translation>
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
        <translation>Detiene el juego cuando su ventana pierde el foco, en lugar de dejar que siga en segundo plano.</translation>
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
        <translation>Packs</translation>
    </message>
    <message>
        <source>Use texture packs</source>
        <translation>Usar packs de texturas</translation>
    </message>
    <message>
        <source>Replacement textures, including packs made for Dolphin.</source>
        <translation>Texturas de sustitución, incluidos los packs hechos para Dolphin.</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Pack</translation>
    </message>
    <message>
        <source>Loads one pack when the textures folders hold several.</source>
        <translation>Carga un solo pack cuando las carpetas de texturas contienen varios.</translation>
    </message>
    <message>
        <source>Pack making</source>
        <translation>Creación de packs</translation>
    </message>
    <message>
        <source>Save the game&apos;s textures as it loads them</source>
        <translation>Guardar las texturas del juego al cargarlas</translation>
    </message>
    <message>
        <source>Saves each texture as a picture. An edited copy that keeps its file name and proportions replaces the original when put in a pack.</source>
        <translation>Guarda cada textura como imagen. Una copia editada que conserve su nombre de archivo y sus proporciones sustituye al original al ponerla en un pack.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language of menus and on-screen text. The American release is English only, and Japanese needs the Japanese release.</source>
        <translation>El idioma de los menús y los textos en pantalla. La versión americana solo está en inglés, y el japonés requiere la versión japonesa.</translation>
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
        <translation>Pone a tu disposición todos los estadios, equipos y modos de copa sin tener que ganarlos antes.</translation>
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
        <translation>Tu perfil de Discord muestra el modo, los capitanes y el marcador mientras juegas. Discord tiene que estar abierto en este ordenador.</translation>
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
        <translation>El menú de desarrollo: tiempos de fotograma, trucos y controles de cámara y de renderizado. F1 lo abre y lo cierra.</translation>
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
        <translation>Instala el teclado como mando. Desactívalo para liberar las teclas si solo juegas con mando.</translation>
    </message>
    <message>
        <source>Button prompts</source>
        <translation>Iconos de botones</translation>
    </message>
    <message>
        <source>Show the controls bound on the active device, or choose a controller style.</source>
        <translation>Mostrar los controles asignados en el dispositivo activo o elegir un estilo de mando.</translation>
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
        <translation>Cuánto debe desplazarse un stick antes de que se registre la entrada. Aumenta el valor si un stick desgastado tiene deriva en reposo.</translation>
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
        <translation>Intensidad de la vibración, desde un leve zumbido hasta el motor a plena potencia.</translation>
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
        <translation>Música y efectos de sonido. Activado por defecto.</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Write a sound report when the game quits</source>
        <translation>Escribir un informe de sonido al salir del juego</translation>
    </message>
    <message>
        <source>Writes a diagnostic report on the mixer when the game exits, to attach to a bug report.</source>
        <translation>Escribe un informe de diagnóstico del mezclador al salir del juego, para adjuntarlo a un informe de errores.</translation>
    </message>
    <message>
        <source>Face buttons</source>
        <translation>Botones de acción</translation>
    </message>
    <message>
        <source>Shoulders and Start</source>
        <translation>Gatillos y Start</translation>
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
