<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppPaths</name>
    <message>
        <location filename="../../src/paths/apppaths.cpp" line="+83"/>
        <source>%1 is not executable.</source>
        <translation>%1 ist nicht ausführbar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is not in %2.</source>
        <translation>%1 befindet sich nicht in %2.</translation>
    </message>
</context>
<context>
    <name>DiscImage</name>
    <message>
        <location filename="../../src/disc/discimage.cpp" line="+478"/>
        <source>There is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <location line="-387"/>
        <source>That is a folder, not a disc image.</source>
        <translation>Das ist ein Ordner, kein Disc-Image.</translation>
    </message>
    <message>
        <location line="+410"/>
        <location filename="../../src/disc/extract.cpp" line="+461"/>
        <location line="+106"/>
        <source>The image could not be read past its header.</source>
        <translation>Das Disc-Image lässt sich nur bis zu seinem Header lesen.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>This is a readable disc image, but of another game (%1).</source>
        <translation>Das ist ein lesbares Disc-Image, aber von einem anderen Spiel (%1).</translation>
    </message>
    <message>
        <location filename="../../src/disc/extract.cpp" line="-436"/>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>The image ends before the end of %1. It is truncated or damaged.</source>
        <translation>Das Disc-Image endet vor dem Ende von %1. Es ist unvollständig oder beschädigt.</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+164"/>
        <location line="+6"/>
        <source>Could not create %1.</source>
        <translation>%1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>%1 already exists. Extracting only ever writes a new folder.</source>
        <translation>%1 existiert bereits. Extrahiert wird immer nur in einen neuen Ordner.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The image&apos;s header describes a program far larger than this game&apos;s. It is damaged.</source>
        <translation>Der Header des Disc-Images beschreibt ein Programm, das weit größer ist als das dieses Spiels. Das Disc-Image ist beschädigt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The image names a file &quot;%1&quot;, which cannot be written safely. No copy of this game has one; the image is damaged or has been altered.</source>
        <translation>Das Disc-Image enthält eine Datei „%1“, die sich nicht sicher schreiben lässt. Keine Kopie dieses Spiels enthält so eine Datei; das Disc-Image ist beschädigt oder wurde verändert.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>There is not enough free space there: the game&apos;s files need %1 MB and the drive has %2 MB free.</source>
        <translation>Dort ist nicht genug Speicherplatz frei: Die Spieldateien brauchen %1 MB, auf dem Laufwerk sind nur %2 MB frei.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>There is not enough memory to extract the image.</source>
        <translation>Der Arbeitsspeicher reicht nicht, um das Disc-Image zu extrahieren.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The extracted files could not be written to the disk: %1</source>
        <translation>Die extrahierten Dateien konnten nicht auf den Datenträger geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not move the extracted files into %1.</source>
        <translation>Die extrahierten Dateien konnten nicht nach %1 verschoben werden.</translation>
    </message>
    <message>
        <location filename="../../src/disc/discimage.cpp" line="-89"/>
        <source>That image&apos;s file table names more than any table can hold. It is damaged or has been altered.</source>
        <translation>Das Dateiverzeichnis dieses Disc-Images nennt mehr Namen, als ein solches Verzeichnis fassen kann. Das Disc-Image ist beschädigt oder wurde verändert.</translation>
    </message>
    <message>
        <location filename="../../src/disc/extract.cpp" line="-81"/>
        <source>Another extraction into %1 is running. Wait for it to finish, or choose another folder.</source>
        <translation>In %1 wird gerade schon extrahiert. Warte, bis das fertig ist, oder wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Something else took the place of the working folder %1 during the extraction; it was left as it is.</source>
        <translation>Während des Extrahierens ist etwas anderes an die Stelle des Arbeitsordners %1 getreten; es wurde nicht angetastet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The unfinished copy could not be removed completely; what is left of it is in %1.</source>
        <translation>Die unfertige Kopie ließ sich nicht vollständig entfernen; was davon übrig ist, liegt in %1.</translation>
    </message>
    <message>
        <location filename="../../src/disc/discimage.cpp" line="-395"/>
        <source>Out of memory.</source>
        <translation>Nicht genug Arbeitsspeicher.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That file could not be opened:
  %1
Check the path and that the file is readable.</source>
        <translation>Diese Datei ließ sich nicht öffnen:
  %1
Prüfe den Pfad und ob die Datei lesbar ist.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That file is too small to be a disc image.</source>
        <translation>Diese Datei ist zu klein für ein Disc-Image.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That is a .%1 disc image, which this port cannot read.
RVZ and WIA store the disc re-encoded, zstd, LZMA and bzip2 blocks, with the layout rebuilt around the partitions; which is a much larger reader than the three formats here put together.
Convert it to a plain .iso first. In Dolphin: right-click the game, Convert File Format..., and set Format to ISO.</source>
        <translation>Das ist ein .%1-Disc-Image, das dieser Port nicht lesen kann.
RVZ und WIA speichern die Disc neu kodiert, in zstd-, LZMA- und bzip2-Blöcken, mit einer um die Partitionen herum neu angeordneten Struktur; das bräuchte einen viel größeren Leser als die drei Formate hier zusammen.
Wandle es zuerst in ein einfaches .iso um. In Dolphin: Rechtsklick auf das Spiel, „Dateiformat konvertieren...“, und als Format ISO wählen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That is a Wii disc image. Pellmell Derby is a GameCube game, the disc this needs has a code beginning GZ8.</source>
        <translation>Das ist ein Wii-Disc-Image. Pellmell Derby ist ein GameCube-Spiel; die benötigte Disc hat einen Code, der mit GZ8 beginnt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That file is not a disc image this port recognises.
It reads .iso and .gcm (a plain disc image, NKit-processed or not), .ciso and .gcz. It names .rvz and .wia and says to convert them; anything else has no header it knows.</source>
        <translation>Diese Datei ist kein Disc-Image, das dieser Port erkennt.
Er liest .iso und .gcm (ein einfaches Disc-Image, mit NKit bearbeitet oder nicht), .ciso und .gcz. Bei .rvz und .wia sagt er, dass sie umgewandelt werden müssen; alles andere hat keinen Header, den er kennt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That .ciso file&apos;s block size is not a sane one, so this is not a GameCube CISO.
The PSP uses a different format with the same four-letter magic. Convert the image to a plain .iso.</source>
        <translation>Die Blockgröße dieser .ciso-Datei ist unsinnig, also ist das kein GameCube-CISO.
Die PSP verwendet ein anderes Format mit derselben Kennung aus vier Buchstaben. Wandle das Disc-Image in ein einfaches .iso um.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That .ciso file ends inside its header.</source>
        <translation>Diese .ciso-Datei endet mitten in ihrem Header.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out of memory reading the .ciso map.</source>
        <translation>Nicht genug Arbeitsspeicher zum Lesen der .ciso-Blocktabelle.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That .ciso file&apos;s block map is not one byte per block, so it is not a GameCube CISO, the PSP&apos;s format uses the same magic. Convert the image to a plain .iso.</source>
        <translation>Die Blocktabelle dieser .ciso-Datei hat nicht ein Byte pro Block, also ist das kein GameCube-CISO; das Format der PSP verwendet dieselbe Kennung. Wandle das Disc-Image in ein einfaches .iso um.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That .ciso file does not store its first block, which holds the disc header. It is not a disc image this can read.</source>
        <translation>Diese .ciso-Datei enthält ihren ersten Block nicht, in dem der Disc-Header steht. Das ist kein Disc-Image, das sich hiermit lesen lässt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That .gcz file&apos;s header does not make sense (block size or block count out of range). It is probably damaged; re-create it, or use a plain .iso.</source>
        <translation>Der Header dieser .gcz-Datei ergibt keinen Sinn (Blockgröße oder Blockanzahl außerhalb des gültigen Bereichs). Sie ist wahrscheinlich beschädigt; erstelle sie neu oder verwende ein einfaches .iso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That .gcz file ends inside its block table, it is truncated.</source>
        <translation>Diese .gcz-Datei endet mitten in ihrer Blocktabelle; sie ist unvollständig.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out of memory reading the .gcz block table.</source>
        <translation>Nicht genug Arbeitsspeicher zum Lesen der .gcz-Blocktabelle.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out of memory sizing the .gcz block cache.</source>
        <translation>Nicht genug Arbeitsspeicher für den .gcz-Blockzwischenspeicher.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That image could not be read past its own header, it is truncated or damaged.</source>
        <translation>Dieses Disc-Image lässt sich nur bis zu seinem eigenen Header lesen; es ist unvollständig oder beschädigt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That image decompresses to something that is not a GameCube disc: the disc magic is missing from its header. It is either damaged or an image of something else.</source>
        <translation>Dieses Disc-Image entpackt sich zu etwas, das keine GameCube-Disc ist: Im Header fehlt die Disc-Kennung. Es ist entweder beschädigt oder das Abbild von etwas anderem.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That image is too short to hold a disc header.</source>
        <translation>Dieses Disc-Image ist zu kurz für einen Disc-Header.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That image&apos;s file table is not a sane size, so it is damaged or is not a GameCube disc.</source>
        <translation>Das Dateiverzeichnis dieses Disc-Images hat eine unsinnige Größe; es ist beschädigt oder keine GameCube-Disc.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out of memory reading that image&apos;s file table.</source>
        <translation>Nicht genug Arbeitsspeicher zum Lesen des Dateiverzeichnisses.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That image ends inside its file table: it is truncated. A part-downloaded image looks exactly like this.</source>
        <translation>Dieses Disc-Image endet mitten in seinem Dateiverzeichnis: Es ist unvollständig. Genau so sieht ein nur teilweise heruntergeladenes Disc-Image aus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That image&apos;s file table claims more entries than it contains. It is damaged.</source>
        <translation>Das Dateiverzeichnis dieses Disc-Images gibt mehr Einträge an, als es enthält. Es ist beschädigt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That image has a path too long to be this game&apos;s disc.</source>
        <translation>Dieses Disc-Image enthält einen Pfad, der zu lang für die Disc dieses Spiels ist.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That image is incomplete: %1 of its %2 are missing from its end. It is most likely an unfinished download or copy; download or copy it again.</source>
        <translation>Dieses Disc-Image ist unvollständig: Von seinen %2 fehlen am Ende %1. Wahrscheinlich ist ein Download oder eine Kopie nicht fertig geworden; lade oder kopiere es noch einmal.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block %1 of that .gcz file does not match its checksum: the image is damaged.</source>
        <translation>Block %1 dieser .gcz-Datei passt nicht zu seiner Prüfsumme: Das Disc-Image ist beschädigt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block %1 of that .gcz file cannot be read or decoded: the image is damaged or truncated.</source>
        <translation>Block %1 dieser .gcz-Datei lässt sich nicht lesen oder entpacken: Das Disc-Image ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>That is a special file, not a disc image.</source>
        <translation>Das ist eine Spezialdatei, kein Disc-Image.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>There is not enough memory to read that .gcz file: each of its blocks needs %1. Close other programs and try again.</source>
        <translation>Der Arbeitsspeicher reicht nicht, um diese .gcz-Datei zu lesen: Jeder ihrer Blöcke braucht %1. Schließe andere Programme und versuche es erneut.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That .gcz file&apos;s header gives a disc size or a data size that its block table cannot hold. It is damaged; re-create it, or use a plain .iso.</source>
        <translation>Der Header dieser .gcz-Datei nennt eine Disc- oder Datengröße, die ihre Blocktabelle nicht fassen kann. Sie ist beschädigt; erstelle sie neu oder verwende ein einfaches .iso.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>That is a named pipe (FIFO), not a disc image.</source>
        <translation>Das ist eine benannte Pipe (FIFO), kein Disc-Image.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That is a device, not a disc image.</source>
        <translation>Das ist ein Gerät, kein Disc-Image.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That is a socket, not a disc image.</source>
        <translation>Das ist ein Socket, kein Disc-Image.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>1 byte</source>
        <translation>1 Byte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location line="+448"/>
        <source>A thread to read the image could not be started: %1.</source>
        <translation>Ein Thread zum Lesen des Disc-Images ließ sich nicht starten: %1.</translation>
    </message>
    <message>
        <location filename="../../src/disc/extract.cpp" line="-243"/>
        <source>This stopped the copy of %1.</source>
        <translation>Daran ist das Kopieren von %1 gescheitert.</translation>
    </message>
    <message>
        <location filename="../../src/disc/discimage.cpp" line="+6"/>
        <source>The file %1 does not lie within the disc: it ends at byte %2, and the disc has %3 bytes.</source>
        <translation>Die Datei %1 liegt nicht innerhalb der Disc: Sie endet bei Byte %2, die Disc hat aber nur %3 Bytes.</translation>
    </message>
    <message>
        <location filename="../../src/disc/verify.cpp" line="+198"/>
        <source>There is not enough memory to verify the image.</source>
        <translation>Der Arbeitsspeicher reicht nicht, um das Disc-Image zu prüfen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The hashes could not be computed.</source>
        <translation>Die Hashwerte ließen sich nicht berechnen.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The image could not be read beyond byte %1 of the disc.</source>
        <translation>Das Disc-Image ließ sich nur bis Byte %1 der Disc lesen.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>This image is NKit-processed: its padding is not the disc&apos;s, so these hashes cannot match a dump database&apos;s.</source>
        <translation>Dieses Disc-Image wurde mit NKit bearbeitet: Seine Füllbytes sind nicht die der Disc, daher können diese Hashwerte nicht mit denen einer Dump-Datenbank übereinstimmen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This image is trimmed, shorter than a full disc, so these hashes cannot match a dump database&apos;s.</source>
        <translation>Dieses Disc-Image ist gekürzt, also kürzer als eine vollständige Disc; daher können diese Hashwerte nicht mit denen einer Dump-Datenbank übereinstimmen.</translation>
    </message>
    <message>
        <location filename="../../src/disc/extract.cpp" line="+293"/>
        <source>%1 was replaced by another file during the extraction. Nothing was kept; extract again.</source>
        <translation>%1 wurde während des Extrahierens durch eine andere Datei ersetzt. Es wurde nichts behalten; extrahiere erneut.</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <location filename="../../src/schema/helptext.cpp" line="+49"/>
        <source>Technical details</source>
        <translation>Technische Details</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The setting&apos;s own documentation, as shipped with the game:</source>
        <translation>Die Originaldokumentation der Einstellung, wie sie dem Spiel beiliegt (auf Englisch):</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>In pellmell.ini: &lt;b&gt;%1&lt;/b&gt; &amp;nbsp;&amp;nbsp; As a variable: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>In pellmell.ini: &lt;b&gt;%1&lt;/b&gt; &amp;nbsp;&amp;nbsp; Als Umgebungsvariable: &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <location filename="../../src/ui/widgets/infobutton.cpp" line="+292"/>
        <source>What this setting does</source>
        <translation>Was diese Einstellung bewirkt</translation>
    </message>
</context>
<context>
    <name>KeyCaptureButton</name>
    <message>
        <location filename="../../src/ui/widgets/keycapturebutton.cpp" line="+101"/>
        <location line="+107"/>
        <source>press a key…</source>
        <translation>Taste drücken…</translation>
    </message>
    <message>
        <location line="-101"/>
        <location line="+103"/>
        <source>(unbound)</source>
        <translation>(nicht belegt)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The game has no name for that key. Try another.</source>
        <translation>Das Spiel kennt keinen Namen für diese Taste. Nimm eine andere.</translation>
    </message>
    <message>
        <location line="-104"/>
        <location line="+94"/>
        <source>In pellmell.ini: %1</source>
        <translation>In pellmell.ini: %1</translation>
    </message>
</context>
<context>
    <name>KeyLayout</name>
    <message>
        <location filename="../../src/input/keylayout.cpp" line="+107"/>
        <source>Left Shift</source>
        <translation>Umschalt links</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right Shift</source>
        <translation>Umschalt rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left Ctrl</source>
        <translation>Strg links</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right Ctrl</source>
        <translation>Strg rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left Alt</source>
        <translation>Alt links</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right Alt</source>
        <translation>Alt rechts</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Keypad %1</source>
        <comment>a key of the numeric keypad</comment>
        <translation>Ziffernblock %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../src/app/infomodes.cpp" line="+44"/>
        <location filename="../../src/ui/window/mainwindow.cpp" line="+182"/>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/mainwindow.cpp" line="+1"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/controlstab.cpp" line="+8"/>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/mainwindow.cpp" line="+1"/>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/gametab.cpp" line="+530"/>
        <location line="+7"/>
        <location line="+11"/>
        <location filename="../../src/ui/window/mainwindow.cpp" line="+6"/>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/mainwindow.cpp" line="+2"/>
        <location line="+534"/>
        <source>Reset to Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <location line="-533"/>
        <source>Revert</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/audiotab.cpp" line="+14"/>
        <source>Music, effects and commentary volumes are the game&apos;s own settings, and live in its options screen rather than here.</source>
        <translation>Die Lautstärke von Musik, Effekten und Kommentar stellst du im Optionsmenü des Spiels ein, nicht hier.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Troubleshooting</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/gametab.cpp" line="-26"/>
        <source>Save and start %1.</source>
        <translation>Speichern und %1 starten.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Could not save the settings first: %1</source>
        <translation>Die Einstellungen konnten vor dem Start nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Could not start %1.</source>
        <translation>%1 konnte nicht gestartet werden.</translation>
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
        <translation>Pellmell Derby – Einstellungen</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/gamepadpage.cpp" line="+245"/>
        <location filename="../../src/ui/window/mainwindow.cpp" line="-452"/>
        <source>%1 (from the file)</source>
        <translation>%1 (aus der Datei)</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/mainwindow.cpp" line="+15"/>
        <source>Pellmell Derby Settings (unsaved changes)</source>
        <translation>Pellmell Derby – Einstellungen (ungespeicherte Änderungen)</translation>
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
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>larger than 16 MiB, too large to be a settings file</source>
        <translation>größer als 16 MiB, zu groß für eine Einstellungsdatei</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 (new, from %2 when you save)</source>
        <translation>%1 (neu, wird beim Speichern aus %2 angelegt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (new, created when you save)</source>
        <translation>%1 (neu, wird beim Speichern angelegt)</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Could not save: %1</source>
        <translation>Speichern fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Saved to %1, together with the changes another program had made to it</source>
        <translation>Gespeichert in %1, zusammen mit den Änderungen, die ein anderes Programm daran vorgenommen hatte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved to %1, which had been deleted since it was read: it was written again in full</source>
        <translation>Gespeichert in %1; die Datei war seit dem Einlesen gelöscht worden und wurde vollständig neu geschrieben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved to %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Another program changed %1 since this window read it, and it changed settings that were changed here too: %2.

Keep the values of this window, or those in the file?</source>
        <translation>Ein anderes Programm hat %1 geändert, seit dieses Fenster die Datei gelesen hat, und dabei Einstellungen geändert, die auch hier geändert wurden: %2.

Die Werte dieses Fensters behalten oder die aus der Datei?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep Mine</source>
        <translation>Meine behalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep the File&apos;s</source>
        <translation>Die der Datei behalten</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>%1 was deleted by another program; Save writes it again</source>
        <translation>%1 wurde von einem anderen Programm gelöscht; Speichern schreibt die Datei neu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 was changed by another program; Save keeps its changes along with yours</source>
        <translation>%1 wurde von einem anderen Programm geändert; Speichern behält dessen Änderungen zusammen mit deinen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 was changed by another program and has been read again</source>
        <translation>%1 wurde von einem anderen Programm geändert und neu eingelesen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Put every setting in this window back to the way it came?

Anything under Advanced is left alone: those are not this window&apos;s to reset. Nothing is written until you press Save.</source>
        <translation>Alle Einstellungen in diesem Fenster auf den Auslieferungszustand zurücksetzen?

Einträge unter „Erweitert“ bleiben unverändert, denn für sie ist dieses Fenster nicht zuständig. Gespeichert wird erst, wenn du auf „Speichern“ klickst.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset</source>
        <comment>button: put every setting back to its default</comment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Save changes to %1 before closing?</source>
        <translation>Änderungen an %1 vor dem Schließen speichern?</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/advancedtable.cpp" line="+260"/>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Everything else the file says, so editing it here loses nothing. A row that is switched off in the file starts empty; give it a value and saving turns it on, clear the value and saving comments it out again.</source>
        <translation>Alle übrigen Einträge der Datei, damit beim Bearbeiten hier nichts verloren geht. Eine in der Datei auskommentierte Zeile ist zunächst leer: Trägst du einen Wert ein, wird sie beim Speichern aktiviert; leerst du ihn, wird sie wieder auskommentiert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>off (suggests %1)</source>
        <translation>aus (Vorschlag: %1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/displaytab.cpp" line="+110"/>
        <source>Resolution and quality</source>
        <translation>Auflösung und Qualität</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Automatic (Steam Deck, 1280×800)</source>
        <translation>Automatisch (Steam Deck, 1280×800)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Automatic (follows the window)</source>
        <translation>Automatisch (folgt dem Fenster)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+131"/>
        <source>Custom…</source>
        <translation>Benutzerdefiniert…</translation>
    </message>
    <message>
        <location line="-110"/>
        <source>Renders %1 rows.</source>
        <translation>Rendert %1 Bildzeilen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The height is exact. The width follows the aspect ratio.</source>
        <translation>Die Höhe wird exakt eingehalten, die Breite ergibt sich aus dem Seitenverhältnis.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Frame pacing</source>
        <translation>Bildausgabe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Follow my display</source>
        <translation>An Monitor anpassen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No limit</source>
        <translation>Kein Limit</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Match the window</source>
        <translation>Wie das Fenster</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>width : height</source>
        <translation>Breite : Höhe</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 (experimental)</source>
        <translation>%1 (experimentell)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (not on this computer)</source>
        <translation>%1 (nicht auf diesem Computer)</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/conflicts.cpp" line="+42"/>
        <source>%1 is used by more than one control. The game takes the first one it reads, so the others will not work.</source>
        <translation>Mehrfach belegt: %1. Das Spiel verwendet nur die erste Belegung, die es liest; die anderen funktionieren nicht.</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/gamepadpage.cpp" line="-105"/>
        <source>Buttons</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose which button on your controller each GameCube button should come from.</source>
        <translation>Lege fest, welche Taste deines Controllers welche GameCube-Taste auslöst.</translation>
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
        <translation>Sticks und Trigger</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>Reset Controller</source>
        <translation>Controller zurücksetzen</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/keyboardpage.cpp" line="-36"/>
        <source>Click a binding and press the key you want. Escape cancels.</source>
        <translation>Klicke auf eine Belegung und drücke die gewünschte Taste. Esc bricht ab.</translation>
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
        <translation>Belegungen werden als SDL-Scancode-Namen gespeichert, also als
physische Tastenpositionen statt als Buchstaben: Gespeichert wird, wo
die Taste sitzt, benannt wie auf einem US-Layout, und jede Schaltfläche
zeigt sie mit der Beschriftung deines eigenen Layouts. Bei QWERTZ wird
die Taste mit der Aufschrift Z als Y gespeichert und als Z angezeigt;
das Spiel reagiert auf genau diese Taste.

Linke und rechte Umschalt-, Strg- und Alt-Taste werden belegt, wenn du
sie allein drückst und loslässt. Tasten ohne Namen, die Befehls- und die
Menütaste und Medientasten werden abgelehnt statt geraten. Wo das System
keine Tastenpositionen meldet, wird stattdessen der Buchstabe
gespeichert, den dein Layout erzeugt.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Click, then press the key for %1.</source>
        <translation>Klicke und drücke dann die Taste für %1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The key for %1.</source>
        <translation>Die Taste für %1.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Reset Keyboard</source>
        <translation>Tastatur zurücksetzen</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/extraction.cpp" line="+36"/>
        <location line="+10"/>
        <location line="+15"/>
        <location line="+5"/>
        <location line="+132"/>
        <source>Extract Files</source>
        <translation>Dateien extrahieren</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>Extracting the game&apos;s files…</source>
        <translation>Spieldateien werden extrahiert…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extracting the game&apos;s files… %1 of %2 MiB</source>
        <translation>Spieldateien werden extrahiert… %1 von %2 MiB</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>The game&apos;s files could not be extracted, and nothing was left behind.

%1</source>
        <translation>Die Spieldateien konnten nicht extrahiert werden. Es ist nichts davon zurückgeblieben.

%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The game&apos;s files are in:

%1

The game now uses that folder, so the image can be moved or deleted. The change is kept when you save.</source>
        <translation>Die Spieldateien liegen jetzt in:

%1

Das Spiel verwendet ab jetzt diesen Ordner, du kannst das Disc-Image also verschieben oder löschen. Die Änderung bleibt erhalten, wenn du speicherst.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The system would not start another thread, so nothing was done. Close other programs and try again.</source>
        <translation>Das System wollte keinen weiteren Thread starten, daher ist nichts geschehen. Schließe andere Programme und versuche es erneut.</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+9"/>
        <source>Verify</source>
        <translation>Disc prüfen</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Reading the whole disc…</source>
        <translation>Die ganze Disc wird gelesen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading the whole disc… %1 of %2 MiB</source>
        <translation>Die ganze Disc wird gelesen… %1 von %2 MiB</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The verification was cancelled. Nothing was changed.</source>
        <translation>Die Prüfung wurde abgebrochen. Nichts wurde verändert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>✓ The disc is intact: every byte could be read, and every block&apos;s checksum matched.</source>
        <translation>✓ Die Disc ist intakt: Jedes Byte ließ sich lesen, und die Prüfsumme jedes Blocks stimmt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>✓ The disc is intact: every byte could be read.</source>
        <translation>✓ Die Disc ist intakt: Jedes Byte ließ sich lesen.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>This disc has already been extracted to:

%1

Use that folder?</source>
        <translation>Diese Disc wurde bereits hierhin extrahiert:

%1

Diesen Ordner verwenden?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use It</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 already exists, and it is not an extraction of this disc. Extracting only ever makes a new folder, so choose another place.</source>
        <translation>%1 existiert bereits und enthält nicht die extrahierten Dateien dieser Disc. Extrahiert wird immer nur in einen neuen Ordner, wähle also einen anderen Ort.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copy the game&apos;s files out of the disc image into this folder?

%1

They take %2 MiB. The image itself is not changed.</source>
        <translation>Die Spieldateien aus dem Disc-Image in diesen Ordner kopieren?

%1

Sie belegen %2 MiB. Das Disc-Image selbst bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Extract</source>
        <translation>Extrahieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose Another Folder…</source>
        <translation>Anderen Ordner wählen…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Choose where to put the game&apos;s files</source>
        <translation>Speicherort für die Spieldateien wählen</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/gametab.cpp" line="-256"/>
        <source>Pellmell Kickabout (Europe)</source>
        <translation>Pellmell Kickabout (Europa)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pellmell Derby (Japan)</source>
        <translation>Pellmell Derby (Japan)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pellmell Derby (USA)</source>
        <translation>Pellmell Derby (USA)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Game files</source>
        <translation>Spieldateien</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Found automatically</source>
        <translation>Automatisch erkannt</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/ui/window/padcontrol.cpp" line="+35"/>
        <source>Disc Image…</source>
        <translation>Disc-Image…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play straight from your disc image.</source>
        <translation>Direkt von deinem Disc-Image spielen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/ui/window/padcontrol.cpp" line="+1"/>
        <source>Folder…</source>
        <translation>Ordner…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use a folder of files already extracted from the disc.</source>
        <translation>Einen Ordner mit bereits von der Disc extrahierten Dateien verwenden.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Extract Files…</source>
        <translation>Dateien extrahieren…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify…</source>
        <translation>Prüfen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read the whole disc, check it, and show its CRC32, MD5 and SHA-1 to compare with a list of good dumps.</source>
        <translation>Die ganze Disc lesen, prüfen und ihre CRC32-, MD5- und SHA-1-Werte zeigen, zum Vergleich mit einer Liste guter Dumps.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Optional. The game plays from the image as it is; extracting copies its files into a folder, so the image can be put away.</source>
        <translation>Optional. Das Spiel läuft auch direkt vom Disc-Image; beim Extrahieren werden seine Dateien in einen Ordner kopiert, danach wird das Disc-Image nicht mehr gebraucht.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The menu opens as soon as the game starts. F1 opens and closes it while you play.</source>
        <translation>Das Menü öffnet sich gleich beim Spielstart. Im Spiel öffnet und schließt F1 es.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>✗ There is no game disc beside the game, and it cannot start without one. Choose your disc image.</source>
        <translation>✗ Neben dem Spiel liegt keine Spiel-Disc, und ohne sie startet es nicht. Wähle dein Disc-Image.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The game will use %1, which is beside it.</source>
        <translation>Das Spiel verwendet %1 aus dem Spielordner.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>✓ %1, from a disc image (%2).</source>
        <translation>✓ %1, aus einem Disc-Image (%2).</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>✗ That folder is incomplete: %n of its files are missing or shorter than the disc&apos;s, for example %1. Extract it again.</source>
        <translation>
            <numerusform>✗ Dieser Ordner ist unvollständig: %n seiner Dateien fehlt oder ist kürzer als auf der Disc, zum Beispiel %1. Extrahiere ihn erneut.</numerusform>
            <numerusform>✗ Dieser Ordner ist unvollständig: %n seiner Dateien fehlen oder sind kürzer als auf der Disc, zum Beispiel %1. Extrahiere ihn erneut.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>✓ This is the right folder.</source>
        <translation>✓ Das ist der richtige Ordner.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>✓ %1, from an extracted disc.</source>
        <translation>✓ %1, aus einer extrahierten Disc.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>✗ One level too high: the files folder inside this one is the one to choose.</source>
        <translation>✗ Eine Ebene zu hoch: Wähle den Ordner „files“ darin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>✗ This name is not valid UTF-8, so it cannot be used as it is. Rename the file or folder.</source>
        <translation>✗ Dieser Name ist kein gültiges UTF-8 und kann so nicht verwendet werden. Benenne die Datei oder den Ordner um.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>✗ No game files here. Look for the folder with common.ini in it.</source>
        <translation>✗ Hier sind keine Spieldateien. Suche den Ordner, in dem common.ini liegt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>✗ There is no such file or folder.</source>
        <translation>✗ Diese Datei oder diesen Ordner gibt es nicht.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Read by the European and Japanese releases.</source>
        <translation>Gilt für die europäische und die japanische Fassung.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This copy is the European release, so this applies.</source>
        <translation>Deine Kopie ist die europäische Fassung, die Einstellung gilt also.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This copy is the Japanese release, so this applies.</source>
        <translation>Deine Kopie ist die japanische Fassung, die Einstellung gilt also.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This copy is the American release, which has one language of its own.</source>
        <translation>Deine Kopie ist die amerikanische Fassung; sie hat nur eine Sprache.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>GameCube disc images (%1)</source>
        <translation>GameCube-Disc-Images (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ISO or GCM image, NKit included (*.iso *.gcm)</source>
        <translation>ISO- oder GCM-Image, auch NKit (*.iso *.gcm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compressed ISO (*.ciso)</source>
        <translation>Komprimiertes ISO (*.ciso)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dolphin GCZ (*.gcz)</source>
        <translation>Dolphin GCZ (*.gcz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose your Pellmell Derby disc image</source>
        <translation>Disc-Image von Pellmell Derby wählen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The name %1 is not valid UTF-8, so it cannot be used as it is. Rename the file or folder, then choose it again.</source>
        <translation>Der Name %1 ist kein gültiges UTF-8 und kann so nicht verwendet werden. Benenne die Datei oder den Ordner um und wähle sie dann erneut.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose the folder holding the game&apos;s files</source>
        <translation>Ordner mit den Spieldateien wählen</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/texturesection.cpp" line="+29"/>
        <source>%1: 1 texture</source>
        <translation>%1: 1 Textur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 textures</source>
        <translation>%1: %2 Texturen</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+137"/>
        <location line="+7"/>
        <source>Texture packs</source>
        <translation>Texturpakete</translation>
    </message>
    <message>
        <location line="-140"/>
        <location line="+24"/>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>No packs yet. Each pack goes in a folder of its own in the textures folder.</source>
        <translation>Noch keine Pakete. Jedes Paket kommt in einen eigenen Ordner im Texturordner.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>All packs</source>
        <translation>Alle Pakete</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (not found)</source>
        <translation>%1 (nicht gefunden)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Could not create %1.</source>
        <translation>%1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/mainwindow.cpp" line="-230"/>
        <source>Saved to %1; the file that could not be read was kept as %2</source>
        <translation>Gespeichert in %1; die Datei, die sich nicht lesen ließ, wurde als %2 aufbewahrt</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/ui/window/conflicts.cpp" line="+4"/>
        <source>%1 are each used by more than one control. For each, the game takes the first one it reads, so the others will not work.</source>
        <comment>%1 is a list of keys</comment>
        <translation>
            <numerusform>Mehrfach belegt: %1. Das Spiel verwendet für jede Taste nur die erste Belegung, die es liest; die anderen funktionieren nicht.</numerusform>
            <numerusform>Mehrfach belegt: %1. Das Spiel verwendet für jede Taste nur die erste Belegung, die es liest; die anderen funktionieren nicht.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/ui/widgets/bindingmenu.cpp" line="+42"/>
        <source>Clear</source>
        <translation>Belegung entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset to Default</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>(unbound)</source>
        <comment>a controller button bound to nothing</comment>
        <translation>(nicht belegt)</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/advancedtable.cpp" line="-82"/>
        <source>No other settings in this file.</source>
        <translation>Keine weiteren Einstellungen in dieser Datei.</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/texturesection.cpp" line="+7"/>
        <source>No program could open the folder. It is here:

%1</source>
        <translation>Kein Programm konnte den Ordner öffnen. Er liegt hier:

%1</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/advancedtable.cpp" line="-35"/>
        <source>Keys of pellmell.ini that no control in this window shows: settings of newer versions of the game, and keys added by hand. Each row is one key, and its value is written as you type it.</source>
        <translation>Einträge der pellmell.ini, die kein Element dieses Fensters zeigt: Einstellungen neuerer Versionen des Spiels und von Hand hinzugefügte Schlüssel. Jede Zeile ist ein Schlüssel, und sein Wert wird so geschrieben, wie du ihn eintippst.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A key added here goes into the section [advanced] at the end of the file,
unless the file already has it, switched on or off. Keys are compared
without regard to case or a leading PELLMELL_, so pellmell_foo and FOO
are the same key.

Keys that a control of this window owns are never listed here, and a row
naming one is ignored on saving: the control&apos;s value wins.</source>
        <translation>Ein hier hinzugefügter Schlüssel kommt in den Abschnitt [advanced] am Ende
der Datei, es sei denn, die Datei enthält ihn schon, aktiv oder auskommentiert.
Schlüssel werden ohne Rücksicht auf Groß- und Kleinschreibung und auf ein
vorangestelltes PELLMELL_ verglichen: pellmell_foo und FOO sind derselbe
Schlüssel.

Schlüssel, die zu einem Element dieses Fensters gehören, stehen hier nie, und
eine Zeile mit einem solchen Schlüssel wird beim Speichern übergangen: Der Wert
des Elements gilt.</translation>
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
        <translation>Die Namen stammen von SDL und bezeichnen Positionen auf SDLs
Modell-Controller, nicht die Aufdrucke deines eigenen Controllers:
`a` ist auf jedem Controller die untere Aktionstaste, egal was draufsteht.

Ist ein Controller angeschlossen, belegt die Schaltfläche neben einem
Menü die nächste Taste, die du an ihm drückst, und jede Zeile leuchtet,
solange die Taste gedrückt ist, die sie nennt.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>A controller also drives this whole window: the d-pad or left stick moves up and down and changes a setting left and right; A chooses, B goes back; L1 and R1 change tabs; Y shows a setting&apos;s help; X clears or resets a binding; Start saves. A is the bottom face button on every pad.</source>
        <translation>Ein Controller bedient auch das ganze Fenster: Steuerkreuz oder linker Stick bewegen nach oben und unten und ändern eine Einstellung nach links und rechts; A wählt, B geht zurück; L1 und R1 wechseln die Tabs; Y zeigt die Hilfe einer Einstellung; X leert eine Belegung oder setzt sie zurück; Start speichert. A ist bei jedem Controller die untere Aktionstaste.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Detect by pressing: %1</source>
        <translation>Durch Drücken erkennen: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The controller button for %1.</source>
        <translation>Die Controller-Taste für %1.</translation>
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
        <translation>Linker Stick</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right stick</source>
        <translation>Rechter Stick</translation>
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
        <translation>Vibration testen</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>No controller connected: choose from the menus, or connect one to bind by pressing.</source>
        <translation>Kein Controller verbunden: Wähle in den Menüs aus oder schließe einen an, um die Tasten per Druck zu belegen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connected: %1</source>
        <translation>Verbunden: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/widgets/settingspage.cpp" line="+66"/>
        <source>F1 explains the focused setting.</source>
        <translation>F1 erklärt die Einstellung, die den Fokus hat.</translation>
    </message>
</context>
<context>
    <name>PadCaptureButton</name>
    <message>
        <location filename="../../src/ui/widgets/padwidgets.cpp" line="+137"/>
        <source>Click, then press a button or pull a trigger on your controller. Escape cancels.</source>
        <translation>Klicke und drücke dann eine Taste oder einen Trigger an deinem Controller. Esc bricht ab.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>The game has no name for that button. Try another.</source>
        <translation>Für diese Taste kennt das Spiel keinen Namen. Nimm eine andere.</translation>
    </message>
</context>
<context>
    <name>PadNavigator</name>
    <message>
        <location filename="../../src/ui/widgets/padnavigator.cpp" line="+768"/>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Press the button to bind</source>
        <translation>Drücke die gewünschte Taste</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+4"/>
        <location line="+10"/>
        <location line="+2"/>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+18"/>
        <source>Press</source>
        <translation>Drücken</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Up a folder</source>
        <translation>Ordner nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next field</source>
        <translation>Nächstes Feld</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bind</source>
        <translation>Belegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switch</source>
        <translation>Umschalten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close help</source>
        <translation>Hilfe schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear or reset</source>
        <translation>Leeren oder zurücksetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tabs</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <location filename="../../src/schema/schema.cpp" line="+83"/>
        <source>Render resolution</source>
        <translation>Renderauflösung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The resolution the game renders at, independent of your window size. Higher is sharper and costs graphics performance.</source>
        <translation>Die Auflösung, in der das Spiel rendert, unabhängig von der Fenstergröße. Je höher, desto schärfer – und desto mehr Grafikleistung kostet es.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anti-aliasing</source>
        <translation>Kantenglättung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multisampling, which smooths the stepped edges on high-contrast lines like the goal net. Costs some graphics performance.</source>
        <translation>Multisampling glättet die Treppenstufen an kontrastreichen Linien wie dem Tornetz. Kostet etwas Grafikleistung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Off</source>
        <comment>anti-aliasing setting</comment>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On (4x)</source>
        <translation>Ein (4x)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Texture filtering</source>
        <translation>Texturfilterung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anisotropic filtering, which keeps textures sharp at grazing angles, so the far half of the pitch keeps its grain. Nearly free.</source>
        <translation>Anisotrope Filterung hält Texturen auch bei flachem Blickwinkel scharf, sodass die hintere Spielfeldhälfte ihre Struktur behält. Kostet kaum Leistung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Off (as the console)</source>
        <translation>Aus (wie die Konsole)</translation>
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
        <translation>Bildratenlimit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caps the frame rate. Lower it to reduce heat, fan noise and power draw on a laptop.</source>
        <translation>Begrenzt die Bildrate. Ein niedrigerer Wert senkt auf einem Laptop Wärme, Lüftergeräusch und Stromverbrauch.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vertical sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synchronises each frame with your display&apos;s refresh, so the image cannot tear into two mismatched halves as the camera pans.</source>
        <translation>Synchronisiert jedes Bild mit der Bildwiederholrate deines Monitors, damit das Bild bei Kameraschwenks nicht in zwei versetzte Hälften zerreißt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On (steadiest)</source>
        <translation>Ein (ruhigstes Bild)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relaxed (more responsive)</source>
        <translation>Locker (reaktionsschneller)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aspect ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The aspect ratio the game renders for. Leave it following the window unless the image looks stretched.</source>
        <translation>Das Seitenverhältnis, für das das Spiel rendert. Lass es dem Fenster folgen, solange das Bild nicht verzerrt aussieht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graphics API</source>
        <translation>Grafik-API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Which graphics API the game renders through. Automatic picks the right one for your system; change it only to work around a driver problem.</source>
        <translation>Die Grafik-API, über die das Spiel rendert. Automatisch wählt die passende für dein System; ändere sie nur, um ein Treiberproblem zu umgehen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Automatic (recommended)</source>
        <translation>Automatisch (empfohlen)</translation>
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
        <translation>Vollbild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether the game starts fullscreen. F11 toggles it at any time, so this only sets the initial state.</source>
        <translation>Ob das Spiel im Vollbild startet. F11 schaltet jederzeit um, hier wird also nur der Anfangszustand festgelegt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Automatic (fullscreen in Steam&apos;s Game Mode)</source>
        <translation>Automatisch (Vollbild im Spielmodus von Steam)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On</source>
        <comment>fullscreen setting</comment>
        <translation>Ein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause</source>
        <comment>row label: whether the game pauses when its window loses focus</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause when you click away from the game</source>
        <translation>Pausieren, wenn du aus dem Spiel herausklickst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suspends the game when the window loses focus, rather than letting it run in the background.</source>
        <translation>Hält das Spiel an, wenn sein Fenster den Fokus verliert, statt es im Hintergrund weiterlaufen zu lassen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game disc</source>
        <translation>Spiel-Disc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your own copy of the game: a disc image, or a folder extracted from one. Leave it empty to use whichever is beside the game.</source>
        <translation>Deine eigene Kopie des Spiels: ein Disc-Image oder ein daraus extrahierter Ordner. Lass das Feld leer, um zu verwenden, was neben dem Spiel liegt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Packs</source>
        <comment>row label: texture packs on or off</comment>
        <translation>Pakete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use texture packs</source>
        <translation>Texturpakete verwenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replacement textures, including packs made for Dolphin.</source>
        <translation>Ersatztexturen, auch Pakete, die für Dolphin erstellt wurden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pack</source>
        <translation>Paket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loads one pack when the textures folders hold several.</source>
        <translation>Lädt ein einzelnes Paket, wenn die Texturordner mehrere enthalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pack making</source>
        <translation>Paketerstellung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the game&apos;s textures as it loads them</source>
        <translation>Texturen des Spiels beim Laden speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saves each texture as a picture. An edited copy that keeps its file name and proportions replaces the original when put in a pack.</source>
        <translation>Speichert jede Textur als Bild. Eine bearbeitete Kopie, die Dateinamen und Proportionen behält, ersetzt in einem Paket das Original.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The language of menus and on-screen text. The American release is English only, and Japanese needs the Japanese release.</source>
        <translation>Die Sprache der Menüs und Bildschirmtexte. Die amerikanische Fassung gibt es nur auf Englisch, und für Japanisch brauchst du die japanische Fassung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disc default</source>
        <translation>Sprache der Disc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock every stadium, team and cup</source>
        <translation>Alle Stadien, Teams und Pokale freischalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Makes every stadium, team and cup mode available without earning them first.</source>
        <translation>Macht alle Stadien, Teams und Pokalmodi verfügbar, ohne dass du sie erst freispielen musst.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Discord (Rich Presence)</source>
        <translation>Discord (Rich Presence)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show what you&apos;re playing on Discord</source>
        <translation>Auf Discord zeigen, was du spielst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Discord profile shows the mode, the captains and the score while you play. Discord has to be open on this computer.</source>
        <translation>Dein Discord-Profil zeigt beim Spielen den Modus, die Kapitäne und den Spielstand. Discord muss auf diesem Computer geöffnet sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Debug mode</source>
        <translation>Debug-Modus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the debug menu</source>
        <translation>Debug-Menü anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The developer menu: frame timings, cheats, camera and render controls. F1 opens and closes it.</source>
        <translation>Das Entwicklermenü: Frame-Zeiten, Cheats, Kamera- und Rendersteuerung. F1 öffnet und schließt es.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+16"/>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Play with the keyboard</source>
        <translation>Mit der Tastatur spielen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installs the keyboard as a controller. Turn it off to free the keys if you only play on a pad.</source>
        <translation>Richtet die Tastatur als Controller ein. Schalte das aus, um die Tasten freizugeben, wenn du nur mit Controller spielst.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Button prompts</source>
        <translation>Tastensymbole</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the controls bound on the active device, or choose a controller style.</source>
        <translation>Die Belegung des gerade benutzten Geräts anzeigen oder einen Controller-Stil wählen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Automatic</source>
        <translation>Automatisch</translation>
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
        <translation>Generisch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sticks</source>
        <translation>Sticks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap the two sticks</source>
        <translation>Die beiden Sticks tauschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move with the right stick and aim with the left.</source>
        <translation>Mit dem rechten Stick bewegen und mit dem linken zielen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stick deadzone</source>
        <translation>Stick-Totzone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How far a stick must travel before input registers. Raise it if a worn stick drifts at rest.</source>
        <translation>Wie weit ein Stick ausgelenkt werden muss, bevor eine Eingabe zählt. Erhöhe den Wert, wenn ein abgenutzter Stick in Ruhestellung driftet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Trigger point</source>
        <translation>Auslösepunkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How far a trigger must travel to register as a press.</source>
        <translation>Wie weit ein Trigger gedrückt werden muss, damit er als Druck zählt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rumble</source>
        <translation>Vibration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vibrate the controller</source>
        <translation>Controller vibrieren lassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force feedback on tackles, saves and goals.</source>
        <translation>Vibration bei Tacklings, Paraden und Toren.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rumble strength</source>
        <translation>Vibrationsstärke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force feedback intensity, from a faint buzz to the full motor.</source>
        <translation>Stärke der Vibration, von leichtem Summen bis zur vollen Motorkraft.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Sound</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play music and sound effects</source>
        <translation>Musik und Soundeffekte abspielen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music and sound effects. On by default.</source>
        <translation>Musik und Soundeffekte. Standardmäßig eingeschaltet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write a sound report when the game quits</source>
        <translation>Beim Beenden einen Audiobericht schreiben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writes a diagnostic report on the mixer when the game exits, to attach to a bug report.</source>
        <translation>Schreibt beim Beenden des Spiels einen Diagnosebericht über den Mixer, den du einem Fehlerbericht beilegen kannst.</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Face buttons</source>
        <translation>Aktionstasten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shoulders and Start</source>
        <translation>Schultertasten und Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D-pad</source>
        <translation>Steuerkreuz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Control stick</source>
        <translation>Control-Stick</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C-stick</source>
        <translation>C-Stick</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Up</source>
        <comment>d-pad or stick direction</comment>
        <translation>Oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <comment>d-pad or stick direction</comment>
        <translation>Unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <comment>d-pad or stick direction</comment>
        <translation>Links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <comment>d-pad or stick direction</comment>
        <translation>Rechts</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 %2</source>
        <comment>a stick or the d-pad, then a direction in it</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="-302"/>
        <source>Off</source>
        <comment>fullscreen setting</comment>
        <translation>Aus</translation>
    </message>
</context>
</TS>
