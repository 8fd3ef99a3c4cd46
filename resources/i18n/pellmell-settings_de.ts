<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppPaths</name>
    <message>
        <source>%1 is not executable.</source>
        <translation>%1 ist nicht ausführbar.</translation>
    </message>
    <message>
        <source>%1 is not in %2.</source>
        <translation>%1 befindet sich nicht in %2.</translation>
    </message>
</context>
<context>
    <name>DiscImage</name>
    <message>
        <source>There is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>That is a folder, not a disc image.</source>
        <translation>Das ist ein Ordner, kein Disc-Image.</translation>
    </message>
    <message>
        <source>The image could not be read past its header.</source>
        <translation>Das Disc-Image lässt sich nur bis zu seinem Header lesen.</translation>
    </message>
    <message>
        <source>This is a readable disc image, but of another game (%1).</source>
        <translation>Das ist ein lesbares Disc-Image, aber von einem anderen Spiel (%1).</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The image ends before the end of %1. It is truncated or damaged.</source>
        <translation>Das Disc-Image endet vor dem Ende von %1. Es ist unvollständig oder beschädigt.</translation>
    </message>
    <message>
        <source>Could not create %1.</source>
        <translation>%1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>%1 already exists. Extracting only ever writes a new folder.</source>
        <translation>%1 existiert bereits. Extrahiert wird immer nur in einen neuen Ordner.</translation>
    </message>
    <message>
        <source>The image&apos;s header describes a program far larger than this game&apos;s. It is damaged.</source>
        <translation>Der Header des Disc-Images beschreibt ein Programm, das weit größer ist als das dieses Spiels. Das Disc-Image ist beschädigt.</translation>
    </message>
    <message>
        <source>The image names a file &quot;%1&quot;, which cannot be written safely. No copy of this game has one; the image is damaged or has been altered.</source>
        <translation>Das Disc-Image enthält eine Datei „%1“, die sich nicht sicher schreiben lässt. Keine Kopie dieses Spiels enthält so eine Datei; das Disc-Image ist beschädigt oder wurde verändert.</translation>
    </message>
    <message>
        <source>There is not enough free space there: the game&apos;s files need %1 MB and the drive has %2 MB free.</source>
        <translation>Dort ist nicht genug Speicherplatz frei: Die Spieldateien brauchen %1 MB, auf dem Laufwerk sind nur %2 MB frei.</translation>
    </message>
    <message>
        <source>Could not move the extracted files into %1.</source>
        <translation>Die extrahierten Dateien konnten nicht nach %1 verschoben werden.</translation>
    </message>
    <message>
        <source>That image&apos;s file table names more than any table can hold. It is damaged or has been altered.</source>
        <translation>Das Dateiverzeichnis dieses Disc-Images nennt mehr Namen, als ein solches Verzeichnis fassen kann. Das Disc-Image ist beschädigt oder wurde verändert.</translation>
    </message>
    <message>
        <source>Another extraction into %1 is running. Wait for it to finish, or choose another folder.</source>
        <translation>In %1 wird gerade schon extrahiert. Warte, bis das fertig ist, oder wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Something else took the place of the working folder %1 during the extraction; it was left as it is.</source>
        <translation>Während des Extrahierens ist etwas anderes an die Stelle des Arbeitsordners %1 getreten; es wurde nicht angetastet.</translation>
    </message>
    <message>
        <source>The unfinished copy could not be removed completely; what is left of it is in %1.</source>
        <translation>Die unfertige Kopie ließ sich nicht vollständig entfernen; was davon übrig ist, liegt in %1.</translation>
    </message>
    <message>
        <source>%1 was replaced by another file during the extraction. Nothing was kept; extract again.</source>
        <translation>%1 wurde während des Entpackens durch eine andere Datei ersetzt. Es wurde nichts behalten; bitte erneut entpacken.</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Technical details</source>
        <translation>Technische Details</translation>
    </message>
    <message>
        <source>The setting&apos;s own documentation, as shipped with the game:</source>
        <translation>Die Originaldokumentation der Einstellung, wie sie dem Spiel beiliegt (auf Englisch):</translation>
    </message>
    <message>
        <source>In pellmell.ini: &lt;b&gt;%1&lt;/b&gt; &amp;nbsp;&amp;nbsp; As a variable: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>In pellmell.ini: &lt;b&gt;%1&lt;/b&gt; &amp;nbsp;&amp;nbsp; Als Umgebungsvariable: &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <source>What this setting does</source>
        <translation>Was diese Einstellung bewirkt</translation>
    </message>
</context>
<context>
    <name>KeyCaptureButton</name>
    <message>
        <source>press a key…</source>
        <translation>Taste drücken…</translation>
    </message>
    <message>
        <source>(unbound)</source>
        <translation>(nicht belegt)</translation>
    </message>
    <message>
        <source>No SDL scancode for that key. Try another.</source>
        <translation>Für diese Taste gibt es keinen SDL-Scancode. Nimm eine andere.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Music, effects and commentary volumes are the game&apos;s own settings, and live in its options screen rather than here.</source>
        <translation>Die Lautstärke von Musik, Effekten und Kommentar stellst du im Optionsmenü des Spiels ein, nicht hier.</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>Save and start %1.</source>
        <translation>Speichern und %1 starten.</translation>
    </message>
    <message>
        <source>Could not save the settings first: %1</source>
        <translation>Die Einstellungen konnten vor dem Start nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Could not start %1.</source>
        <translation>%1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Pellmell Derby Settings</source>
        <translation>Pellmell Derby – Einstellungen</translation>
    </message>
    <message>
        <source>%1 (from the file)</source>
        <translation>%1 (aus der Datei)</translation>
    </message>
    <message>
        <source>Pellmell Derby Settings (unsaved changes)</source>
        <translation>Pellmell Derby – Einstellungen (ungespeicherte Änderungen)</translation>
    </message>
    <message>
        <source>%1 (new, from %2 when you save)</source>
        <translation>%1 (neu, beim Speichern aus %2)</translation>
    </message>
    <message>
        <source>%1 (new, created when you save)</source>
        <translation>%1 (neu, wird beim Speichern angelegt)</translation>
    </message>
    <message>
        <source>Could not save: %1</source>
        <translation>Speichern fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>Put every setting in this window back to the way it came?

Anything under Advanced is left alone: those are not this window&apos;s to reset. Nothing is written until you press Save.</source>
        <translation>Alle Einstellungen in diesem Fenster auf den Auslieferungszustand zurücksetzen?

Einträge unter „Erweitert“ bleiben unverändert, denn für sie ist dieses Fenster nicht zuständig. Gespeichert wird erst, wenn du auf „Speichern“ klickst.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Everything else the file says, so editing it here loses nothing. A row that is switched off in the file starts empty; give it a value and saving turns it on, clear the value and saving comments it out again.</source>
        <translation>Alle übrigen Einträge der Datei, damit beim Bearbeiten hier nichts verloren geht. Eine in der Datei auskommentierte Zeile ist zunächst leer: Trägst du einen Wert ein, wird sie beim Speichern aktiviert; leerst du ihn, wird sie wieder auskommentiert.</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>off (suggests %1)</source>
        <translation>aus (Vorschlag: %1)</translation>
    </message>
    <message>
        <source>Resolution and quality</source>
        <translation>Auflösung und Qualität</translation>
    </message>
    <message>
        <source>Automatic (Steam Deck, 1280×800)</source>
        <translation>Automatisch (Steam Deck, 1280×800)</translation>
    </message>
    <message>
        <source>Automatic (follows the window)</source>
        <translation>Automatisch (folgt dem Fenster)</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Benutzerdefiniert…</translation>
    </message>
    <message>
        <source>Renders %1 rows.</source>
        <translation>Rendert %1 Bildzeilen.</translation>
    </message>
    <message>
        <source>The height is exact. The width follows the aspect ratio.</source>
        <translation>Die Höhe wird exakt eingehalten, die Breite ergibt sich aus dem Seitenverhältnis.</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Follow my display</source>
        <translation>An Monitor anpassen</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Kein Limit</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Match the window</source>
        <translation>Wie das Fenster</translation>
    </message>
    <message>
        <source>width : height</source>
        <translation>Breite : Höhe</translation>
    </message>
    <message>
        <source>%1 (experimental)</source>
        <translation>%1 (experimentell)</translation>
    </message>
    <message>
        <source>%1 (not on this computer)</source>
        <translation>%1 (nicht auf diesem Computer)</translation>
    </message>
    <message>
        <source>%1 is used by more than one control. The game takes the first one it reads, so the others will not work.</source>
        <translation>Mehrfach belegt: %1. Das Spiel verwendet nur die erste Belegung, die es liest; die anderen funktionieren nicht.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Choose which button on your controller each GameCube button should come from.</source>
        <translation>Lege fest, welche Taste deines Controllers welche GameCube-Taste auslöst.</translation>
    </message>
    <message>
        <source>The names are SDL&apos;s, and they are positions on SDL&apos;s idea of a
controller rather than whatever your own controller prints on itself:
`a` is the bottom face button on every pad, wherever its label sits.

There is nothing here to press because Qt has no controller API. Run the
game with the pad probe switched on to see the bindings that are actually
in force, which is also the answer to &quot;what are my controls&quot;.</source>
        <translation>Die Namen stammen von SDL und bezeichnen Positionen auf SDLs
Modell-Controller, nicht die Aufdrucke deines eigenen Controllers:
`a` ist auf jedem Controller die untere Aktionstaste, egal was draufsteht.

Hier gibt es nichts zu drücken, weil Qt keine Controller-Schnittstelle
hat. Starte das Spiel mit eingeschalteter Controller-Diagnose, um die
Belegung zu sehen, die tatsächlich gilt. Das beantwortet auch die Frage
„Wie ist meine Steuerung belegt?“.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>controller group, then the button in it</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Sticks and triggers</source>
        <translation>Sticks und Trigger</translation>
    </message>
    <message>
        <source>Reset Controller</source>
        <translation>Controller zurücksetzen</translation>
    </message>
    <message>
        <source>Click a binding and press the key you want. Escape cancels.</source>
        <translation>Klicke auf eine Belegung und drücke die gewünschte Taste. Esc bricht ab.</translation>
    </message>
    <message>
        <source>Bindings are stored as SDL scancode names, which are physical key
positions rather than letters. On a US or UK layout what you press is
what is stored. On AZERTY or Dvorak the position and the letter differ,
and it is the letter that gets written, Qt cannot see the position.

Keys with no name, the Command and Menu keys, media keys, and anything
your layout only produces with a modifier, are refused rather than
guessed at.</source>
        <translation>Belegungen werden als SDL-Scancode-Namen gespeichert, also als
physische Tastenpositionen statt als Buchstaben. Bei US- oder UK-Layout
wird gespeichert, was du drückst. Bei QWERTZ, AZERTY oder Dvorak
unterscheiden sich Position und Buchstabe, und gespeichert wird der
Buchstabe, denn Qt sieht die Position nicht.

Tasten ohne Namen, die Befehls- und die Menütaste, Medientasten und
alles, was dein Layout nur mit einer Zusatztaste wie Umschalt oder
AltGr erzeugt, werden abgelehnt statt geraten.</translation>
    </message>
    <message>
        <source>Click, then press the key for %1.</source>
        <translation>Klicke und drücke dann die Taste für %1.</translation>
    </message>
    <message>
        <source>Reset Keyboard</source>
        <translation>Tastatur zurücksetzen</translation>
    </message>
    <message>
        <source>Extract Files</source>
        <translation>Dateien extrahieren</translation>
    </message>
    <message>
        <source>Extracting the game&apos;s files…</source>
        <translation>Spieldateien werden extrahiert…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Extracting the game&apos;s files… %1 of %2 MB</source>
        <translation>Spieldateien werden extrahiert… %1 von %2 MB</translation>
    </message>
    <message>
        <source>The game&apos;s files could not be extracted, and nothing was left behind.

%1</source>
        <translation>Die Spieldateien konnten nicht extrahiert werden. Es ist nichts davon zurückgeblieben.

%1</translation>
    </message>
    <message>
        <source>The game&apos;s files are in:

%1

The game now uses that folder, so the image can be moved or deleted. The change is kept when you save.</source>
        <translation>Die Spieldateien liegen jetzt in:

%1

Das Spiel verwendet ab jetzt diesen Ordner, du kannst das Disc-Image also verschieben oder löschen. Die Änderung bleibt erhalten, wenn du speicherst.</translation>
    </message>
    <message>
        <source>This disc has already been extracted to:

%1

Use that folder?</source>
        <translation>Diese Disc wurde bereits hierhin extrahiert:

%1

Diesen Ordner verwenden?</translation>
    </message>
    <message>
        <source>Use It</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>%1 already exists, and it is not an extraction of this disc. Extracting only ever makes a new folder, so choose another place.</source>
        <translation>%1 existiert bereits und enthält nicht die extrahierten Dateien dieser Disc. Extrahiert wird immer nur in einen neuen Ordner, wähle also einen anderen Ort.</translation>
    </message>
    <message>
        <source>Copy the game&apos;s files out of the disc image into this folder?

%1

They take %2 MB. The image itself is not changed.</source>
        <translation>Die Spieldateien aus dem Disc-Image in diesen Ordner kopieren?

%1

Sie belegen %2 MB. Das Disc-Image selbst bleibt unverändert.</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Extrahieren</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Anderen Ordner wählen…</translation>
    </message>
    <message>
        <source>Choose where to put the game&apos;s files</source>
        <translation>Speicherort für die Spieldateien wählen</translation>
    </message>
    <message>
        <source>Pellmell Kickabout (Europe)</source>
        <translation>Pellmell Kickabout (Europa)</translation>
    </message>
    <message>
        <source>Pellmell Derby (Japan)</source>
        <translation>Pellmell Derby (Japan)</translation>
    </message>
    <message>
        <source>Pellmell Derby (USA)</source>
        <translation>Pellmell Derby (USA)</translation>
    </message>
    <message>
        <source>Game files</source>
        <translation>Spieldateien</translation>
    </message>
    <message>
        <source>Found automatically</source>
        <translation>Wird automatisch gefunden</translation>
    </message>
    <message>
        <source>Disc Image…</source>
        <translation>Disc-Image…</translation>
    </message>
    <message>
        <source>Play straight from your disc image.</source>
        <translation>Direkt von deinem Disc-Image spielen.</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Ordner…</translation>
    </message>
    <message>
        <source>Use a folder of files already extracted from the disc.</source>
        <translation>Einen Ordner mit bereits von der Disc extrahierten Dateien verwenden.</translation>
    </message>
    <message>
        <source>Extract Files…</source>
        <translation>Dateien extrahieren…</translation>
    </message>
    <message>
        <source>Optional. The game plays from the image as it is; extracting copies its files into a folder, so the image can be put away.</source>
        <translation>Optional. Das Spiel läuft auch direkt vom Disc-Image; beim Extrahieren werden seine Dateien in einen Ordner kopiert, danach wird das Disc-Image nicht mehr gebraucht.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>The menu opens as soon as the game starts. F1 opens and closes it while you play.</source>
        <translation>Das Menü öffnet sich gleich beim Spielstart. Im Spiel öffnet und schließt F1 es.</translation>
    </message>
    <message>
        <source>✗ There is no game disc beside the game, and it cannot start without one. Choose your disc image.</source>
        <translation>✗ Neben dem Spiel liegt keine Spiel-Disc, und ohne sie startet es nicht. Wähle dein Disc-Image.</translation>
    </message>
    <message>
        <source>The game will use %1, which is beside it.</source>
        <translation>Das Spiel verwendet %1 aus dem Spielordner.</translation>
    </message>
    <message>
        <source>✓ %1, from a disc image (%2).</source>
        <translation>✓ %1, aus einem Disc-Image (%2).</translation>
    </message>
    <message>
        <source>✓ This is the right folder.</source>
        <translation>✓ Das ist der richtige Ordner.</translation>
    </message>
    <message>
        <source>✓ %1, from an extracted disc.</source>
        <translation>✓ %1, aus einer extrahierten Disc.</translation>
    </message>
    <message>
        <source>✗ One level too high: the files folder inside this one is the one to choose.</source>
        <translation>✗ Eine Ebene zu hoch: Wähle den Ordner „files“ darin.</translation>
    </message>
    <message>
        <source>✗ No game files here. Look for the folder with common.ini in it.</source>
        <translation>✗ Hier sind keine Spieldateien. Suche den Ordner, in dem common.ini liegt.</translation>
    </message>
    <message>
        <source>✗ There is no such file or folder.</source>
        <translation>✗ Diese Datei oder diesen Ordner gibt es nicht.</translation>
    </message>
    <message>
        <source>Read by the European and Japanese releases.</source>
        <translation>Gilt für die europäische und die japanische Fassung.</translation>
    </message>
    <message>
        <source>This copy is the European release, so this applies.</source>
        <translation>Deine Kopie ist die europäische Fassung, die Einstellung gilt also.</translation>
    </message>
    <message>
        <source>This copy is the Japanese release, so this applies.</source>
        <translation>Deine Kopie ist die japanische Fassung, die Einstellung gilt also.</translation>
    </message>
    <message>
        <source>This copy is the %1 release, which has one language of its own.</source>
        <translation>Deine Kopie ist die %1 Fassung; sie hat nur eine Sprache.</translation>
    </message>
    <message>
        <source>American</source>
        <translation>amerikanische</translation>
    </message>
    <message>
        <source>GameCube disc images (%1)</source>
        <translation>GameCube-Disc-Images (%1)</translation>
    </message>
    <message>
        <source>ISO or GCM image, NKit included (*.iso *.gcm)</source>
        <translation>ISO- oder GCM-Image, auch NKit (*.iso *.gcm)</translation>
    </message>
    <message>
        <source>Compressed ISO (*.ciso)</source>
        <translation>Komprimiertes ISO (*.ciso)</translation>
    </message>
    <message>
        <source>Dolphin GCZ (*.gcz)</source>
        <translation>Dolphin GCZ (*.gcz)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose your Pellmell Derby disc image</source>
        <translation>Disc-Image von Pellmell Derby wählen</translation>
    </message>
    <message>
        <source>Choose the folder holding the game&apos;s files</source>
        <translation>Ordner mit den Spieldateien wählen</translation>
    </message>
    <message>
        <source>%1: 1 texture</source>
        <translation>%1: 1 Textur</translation>
    </message>
    <message>
        <source>%1: %2 textures</source>
        <translation>%1: %2 Texturen</translation>
    </message>
    <message>
        <source>Texture packs</source>
        <translation>Texturpakete</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>No packs yet. Each pack goes in a folder of its own in the textures folder.</source>
        <translation>Noch keine Pakete. Jedes Paket kommt in einen eigenen Ordner im Texturordner.</translation>
    </message>
    <message>
        <source>All packs</source>
        <translation>Alle Pakete</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (nicht gefunden)</translation>
    </message>
    <message>
        <source>Could not create %1.</source>
        <translation>%1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Saved to %1; the file that could not be read was kept as %2</source>
        <translation>Gespeichert in %1; die Datei, die sich nicht lesen ließ, wurde als %2 aufbewahrt</translation>
    </message>
    <message>
        <source>✗ This name is not valid UTF-8, so it cannot be used as it is. Rename the file or folder.</source>
        <translation>✗ Dieser Name ist kein gültiges UTF-8 und kann so nicht verwendet werden. Benenne die Datei oder den Ordner um.</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>Render resolution</source>
        <translation>Renderauflösung</translation>
    </message>
    <message>
        <source>The resolution the game renders at, independent of your window size. Higher is sharper and costs graphics performance.</source>
        <translation>Die Auflösung, in der das Spiel rendert, unabhängig von der Fenstergröße. Höher ist schärfer und kostet Grafikleistung.</translation>
    </message>
    <message>
        <source>Anti-aliasing</source>
        <translation>Kantenglättung</translation>
    </message>
    <message>
        <source>Multisampling, which smooths the stepped edges on high-contrast lines like the goal net. Costs some graphics performance.</source>
        <translation>Multisampling glättet die Treppenstufen an kontrastreichen Linien wie dem Tornetz. Kostet etwas Grafikleistung.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On (4x)</source>
        <translation>Ein (4x)</translation>
    </message>
    <message>
        <source>Texture filtering</source>
        <translation>Texturfilterung</translation>
    </message>
    <message>
        <source>Anisotropic filtering, which keeps textures sharp at grazing angles, so the far half of the pitch keeps its grain. Nearly free.</source>
        <translation>Anisotrope Filterung hält Texturen auch bei flachem Blickwinkel scharf, sodass die hintere Spielfeldhälfte ihre Struktur behält. Kostet kaum Leistung.</translation>
    </message>
    <message>
        <source>Off (as the console)</source>
        <translation>Aus (wie die Konsole)</translation>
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
        <translation>Bildratenlimit</translation>
    </message>
    <message>
        <source>Caps the frame rate. Lower it to reduce heat, fan noise and power draw on a laptop.</source>
        <translation>Begrenzt die Bildrate. Ein niedrigerer Wert senkt auf einem Laptop Wärme, Lüftergeräusch und Stromverbrauch.</translation>
    </message>
    <message>
        <source>Vertical sync</source>
        <translation>V-Sync</translation>
    </message>
    <message>
        <source>Synchronises each frame with your display&apos;s refresh, so the image cannot tear into two mismatched halves as the camera pans.</source>
        <translation>Synchronisiert jedes Bild mit der Bildwiederholrate deines Monitors, damit das Bild bei Kameraschwenks nicht in zwei versetzte Hälften zerreißt.</translation>
    </message>
    <message>
        <source>On (steadiest)</source>
        <translation>Ein (ruhigstes Bild)</translation>
    </message>
    <message>
        <source>Relaxed (more responsive)</source>
        <translation>Adaptiv (reaktionsschneller)</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>The aspect ratio the game renders for. Leave it following the window unless the image looks stretched.</source>
        <translation>Das Seitenverhältnis, für das das Spiel rendert. Lass es dem Fenster folgen, solange das Bild nicht verzerrt aussieht.</translation>
    </message>
    <message>
        <source>Graphics API</source>
        <translation>Grafik-API</translation>
    </message>
    <message>
        <source>Which graphics API the game renders through. Automatic picks the right one for your system; change it only to work around a driver problem.</source>
        <translation>Die Grafik-API, über die das Spiel rendert. Automatisch wählt die passende für dein System; ändere sie nur, um ein Treiberproblem zu umgehen.</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>Automatisch (empfohlen)</translation>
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
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Whether the game starts fullscreen. F11 toggles it at any time, so this only sets the initial state.</source>
        <translation>Ob das Spiel im Vollbild startet. F11 schaltet jederzeit um, hier wird also nur der Anfangszustand festgelegt.</translation>
    </message>
    <message>
        <source>Automatic (fullscreen in Steam&apos;s Game Mode)</source>
        <translation>Automatisch (Vollbild im Spielmodus von Steam)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause when you click away from the game</source>
        <translation>Pausieren, wenn du aus dem Spiel herausklickst</translation>
    </message>
    <message>
        <source>Suspends the game when the window loses focus, rather than letting it run in the background.</source>
        <translation>Hält das Spiel an, wenn sein Fenster den Fokus verliert, statt es im Hintergrund weiterlaufen zu lassen.</translation>
    </message>
    <message>
        <source>Game disc</source>
        <translation>Spiel-Disc</translation>
    </message>
    <message>
        <source>Your own copy of the game: a disc image, or a folder extracted from one. Leave it empty to use whichever is beside the game.</source>
        <translation>Deine eigene Kopie des Spiels: ein Disc-Image oder ein daraus extrahierter Ordner. Lass das Feld leer, um zu verwenden, was neben dem Spiel liegt.</translation>
    </message>
    <message>
        <source>Packs</source>
        <translation>Pakete</translation>
    </message>
    <message>
        <source>Use texture packs</source>
        <translation>Texturpakete verwenden</translation>
    </message>
    <message>
        <source>Replacement textures, including packs made for Dolphin.</source>
        <translation>Ersatztexturen, auch Pakete, die für Dolphin erstellt wurden.</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Paket</translation>
    </message>
    <message>
        <source>Loads one pack when the textures folders hold several.</source>
        <translation>Lädt ein einzelnes Paket, wenn die Texturordner mehrere enthalten.</translation>
    </message>
    <message>
        <source>Pack making</source>
        <translation>Paketerstellung</translation>
    </message>
    <message>
        <source>Save the game&apos;s textures as it loads them</source>
        <translation>Texturen des Spiels beim Laden speichern</translation>
    </message>
    <message>
        <source>Saves each texture as a picture. An edited copy that keeps its file name and proportions replaces the original when put in a pack.</source>
        <translation>Speichert jede Textur als Bild. Eine bearbeitete Kopie, die Dateinamen und Proportionen behält, ersetzt in einem Paket das Original.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language of menus and on-screen text. The American release is English only, and Japanese needs the Japanese release.</source>
        <translation>Die Sprache der Menüs und Bildschirmtexte. Die amerikanische Fassung gibt es nur auf Englisch, und für Japanisch brauchst du die japanische Fassung.</translation>
    </message>
    <message>
        <source>Disc default</source>
        <translation>Sprache der Disc</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Unlock every stadium, team and cup</source>
        <translation>Alle Stadien, Teams und Pokale freischalten</translation>
    </message>
    <message>
        <source>Makes every stadium, team and cup mode available without earning them first.</source>
        <translation>Macht alle Stadien, Teams und Pokalmodi verfügbar, ohne dass du sie erst freispielen musst.</translation>
    </message>
    <message>
        <source>Discord (Rich Presence)</source>
        <translation>Discord (Rich Presence)</translation>
    </message>
    <message>
        <source>Show what you&apos;re playing on Discord</source>
        <translation>Auf Discord zeigen, was du spielst</translation>
    </message>
    <message>
        <source>Your Discord profile shows the mode, the captains and the score while you play. Discord has to be open on this computer.</source>
        <translation>Dein Discord-Profil zeigt beim Spielen den Modus, die Kapitäne und den Spielstand. Discord muss auf diesem Computer geöffnet sein.</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation>Debug-Modus</translation>
    </message>
    <message>
        <source>Show the debug menu</source>
        <translation>Debug-Menü anzeigen</translation>
    </message>
    <message>
        <source>The developer menu: frame timings, cheats, camera and render controls. F1 opens and closes it.</source>
        <translation>Das Entwicklermenü: Frame-Zeiten, Cheats, Kamera- und Rendersteuerung. F1 öffnet und schließt es.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Play with the keyboard</source>
        <translation>Mit der Tastatur spielen</translation>
    </message>
    <message>
        <source>Installs the keyboard as a controller. Turn it off to free the keys if you only play on a pad.</source>
        <translation>Richtet die Tastatur als Controller ein. Schalte das aus, um die Tasten freizugeben, wenn du nur mit Controller spielst.</translation>
    </message>
    <message>
        <source>Button prompts</source>
        <translation>Tastensymbole</translation>
    </message>
    <message>
        <source>Show the controls bound on the active device, or choose a controller style.</source>
        <translation>Die Belegung des gerade benutzten Geräts anzeigen oder einen Controller-Stil wählen.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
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
        <translation>Generisch</translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation>Sticks</translation>
    </message>
    <message>
        <source>Swap the two sticks</source>
        <translation>Die beiden Sticks tauschen</translation>
    </message>
    <message>
        <source>Move with the right stick and aim with the left.</source>
        <translation>Mit dem rechten Stick bewegen und mit dem linken zielen.</translation>
    </message>
    <message>
        <source>Stick deadzone</source>
        <translation>Stick-Totzone</translation>
    </message>
    <message>
        <source>How far a stick must travel before input registers. Raise it if a worn stick drifts at rest.</source>
        <translation>Wie weit ein Stick ausgelenkt werden muss, bevor eine Eingabe zählt. Erhöhe den Wert, wenn ein abgenutzter Stick in Ruhestellung driftet.</translation>
    </message>
    <message>
        <source>Trigger point</source>
        <translation>Auslösepunkt</translation>
    </message>
    <message>
        <source>How far a trigger must travel to register as a press.</source>
        <translation>Wie weit ein Trigger gedrückt werden muss, damit er als Druck zählt.</translation>
    </message>
    <message>
        <source>Rumble</source>
        <translation>Vibration</translation>
    </message>
    <message>
        <source>Vibrate the controller</source>
        <translation>Controller vibrieren lassen</translation>
    </message>
    <message>
        <source>Force feedback on tackles, saves and goals.</source>
        <translation>Vibration bei Tacklings, Paraden und Toren.</translation>
    </message>
    <message>
        <source>Rumble strength</source>
        <translation>Vibrationsstärke</translation>
    </message>
    <message>
        <source>Force feedback intensity, from a faint buzz to the full motor.</source>
        <translation>Stärke der Vibration, von leichtem Summen bis zur vollen Motorkraft.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Play music and sound effects</source>
        <translation>Musik und Soundeffekte abspielen</translation>
    </message>
    <message>
        <source>Music and sound effects. On by default.</source>
        <translation>Musik und Soundeffekte. Standardmäßig eingeschaltet.</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Write a sound report when the game quits</source>
        <translation>Beim Beenden einen Audiobericht schreiben</translation>
    </message>
    <message>
        <source>Writes a diagnostic report on the mixer when the game exits, to attach to a bug report.</source>
        <translation>Schreibt beim Beenden des Spiels einen Diagnosebericht über den Mixer, den du einem Fehlerbericht beilegen kannst.</translation>
    </message>
    <message>
        <source>Face buttons</source>
        <translation>Aktionstasten</translation>
    </message>
    <message>
        <source>Shoulders and Start</source>
        <translation>Schultertasten und Start</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>Steuerkreuz</translation>
    </message>
    <message>
        <source>Control stick</source>
        <translation>Control-Stick</translation>
    </message>
    <message>
        <source>C-stick</source>
        <translation>C-Stick</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>d-pad or stick direction</comment>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>d-pad or stick direction</comment>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>d-pad or stick direction</comment>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>d-pad or stick direction</comment>
        <translation>Rechts</translation>
    </message>
</context>
</TS>
