<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AppPaths</name>
    <message>
        <location filename="../../src/paths/apppaths.cpp" line="+83"/>
        <source>%1 is not executable.</source>
        <translation>%1 n&apos;est pas exécutable.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is not in %2.</source>
        <translation>%1 ne se trouve pas dans %2.</translation>
    </message>
</context>
<context>
    <name>DiscImage</name>
    <message>
        <location filename="../../src/disc/discimage.cpp" line="+478"/>
        <source>There is no such file.</source>
        <translation>Ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="-387"/>
        <source>That is a folder, not a disc image.</source>
        <translation>C&apos;est un dossier, pas une image disque.</translation>
    </message>
    <message>
        <location line="+410"/>
        <location filename="../../src/disc/extract.cpp" line="+461"/>
        <location line="+106"/>
        <source>The image could not be read past its header.</source>
        <translation>L&apos;image n&apos;a pas pu être lue au-delà de son en-tête.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>This is a readable disc image, but of another game (%1).</source>
        <translation>C&apos;est une image disque lisible, mais d&apos;un autre jeu (%1).</translation>
    </message>
    <message>
        <location filename="../../src/disc/extract.cpp" line="-436"/>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>The image ends before the end of %1. It is truncated or damaged.</source>
        <translation>L&apos;image se termine avant la fin de %1. Elle est tronquée ou endommagée.</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+164"/>
        <location line="+6"/>
        <source>Could not create %1.</source>
        <translation>Impossible de créer %1.</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>%1 already exists. Extracting only ever writes a new folder.</source>
        <translation>%1 existe déjà. L&apos;extraction crée toujours un nouveau dossier.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The image&apos;s header describes a program far larger than this game&apos;s. It is damaged.</source>
        <translation>L&apos;en-tête de l&apos;image décrit un programme bien plus grand que celui de ce jeu. L&apos;image est endommagée.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The image names a file &quot;%1&quot;, which cannot be written safely. No copy of this game has one; the image is damaged or has been altered.</source>
        <translation>L&apos;image désigne un fichier «&#xa0;%1&#xa0;» qui ne peut pas être écrit sans risque. Aucune copie de ce jeu n&apos;en comporte&#xa0;; l&apos;image est endommagée ou a été modifiée.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>There is not enough free space there: the game&apos;s files need %1 MB and the drive has %2 MB free.</source>
        <translation>Il n&apos;y a pas assez d&apos;espace libre à cet endroit&#xa0;: les fichiers du jeu occupent %1 Mo et il ne reste que %2 Mo sur ce lecteur.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>There is not enough memory to extract the image.</source>
        <translation>Mémoire insuffisante pour extraire l&apos;image.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The extracted files could not be written to the disk: %1</source>
        <translation>Impossible d&apos;écrire les fichiers extraits sur le disque&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not move the extracted files into %1.</source>
        <translation>Impossible de déplacer les fichiers extraits vers %1.</translation>
    </message>
    <message>
        <location filename="../../src/disc/discimage.cpp" line="-89"/>
        <source>That image&apos;s file table names more than any table can hold. It is damaged or has been altered.</source>
        <translation>La table des fichiers de cette image nomme plus d&apos;entrées qu&apos;aucune table ne peut en contenir. L&apos;image est endommagée ou a été modifiée.</translation>
    </message>
    <message>
        <location filename="../../src/disc/extract.cpp" line="-81"/>
        <source>Another extraction into %1 is running. Wait for it to finish, or choose another folder.</source>
        <translation>Une autre extraction vers %1 est en cours. Attendez qu&apos;elle se termine, ou choisissez un autre dossier.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Something else took the place of the working folder %1 during the extraction; it was left as it is.</source>
        <translation>Pendant l&apos;extraction, autre chose a pris la place du dossier de travail %1&#xa0;; il a été laissé tel quel.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The unfinished copy could not be removed completely; what is left of it is in %1.</source>
        <translation>La copie inachevée n&apos;a pas pu être entièrement supprimée&#xa0;; ce qu&apos;il en reste se trouve dans %1.</translation>
    </message>
    <message>
        <location filename="../../src/disc/discimage.cpp" line="-395"/>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That file could not be opened:
  %1
Check the path and that the file is readable.</source>
        <translation>Impossible d&apos;ouvrir ce fichier&#xa0;:
  %1
Vérifiez le chemin et que le fichier est lisible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That file is too small to be a disc image.</source>
        <translation>Ce fichier est trop petit pour être une image disque.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That is a .%1 disc image, which this port cannot read.
RVZ and WIA store the disc re-encoded, zstd, LZMA and bzip2 blocks, with the layout rebuilt around the partitions; which is a much larger reader than the three formats here put together.
Convert it to a plain .iso first. In Dolphin: right-click the game, Convert File Format..., and set Format to ISO.</source>
        <translation>C&apos;est une image disque .%1, que ce portage ne sait pas lire.
RVZ et WIA stockent le disque réencodé, en blocs zstd, LZMA et bzip2, avec une structure reconstruite autour des partitions&#xa0;; il faudrait pour cela un lecteur bien plus gros que les trois formats d&apos;ici réunis.
Convertissez-la d&apos;abord en simple .iso. Dans Dolphin&#xa0;: clic droit sur le jeu, « Convertir le format du fichier... », et choisissez ISO comme format.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That is a Wii disc image. Pellmell Derby is a GameCube game, the disc this needs has a code beginning GZ8.</source>
        <translation>C&apos;est une image disque Wii. Pellmell Derby est un jeu GameCube&#xa0;; le disque qu&apos;il lui faut a un code qui commence par GZ8.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That file is not a disc image this port recognises.
It reads .iso and .gcm (a plain disc image, NKit-processed or not), .ciso and .gcz. It names .rvz and .wia and says to convert them; anything else has no header it knows.</source>
        <translation>Ce fichier n&apos;est pas une image disque que ce portage reconnaît.
Il lit .iso et .gcm (une image disque simple, traitée par NKit ou non), .ciso et .gcz. Il reconnaît .rvz et .wia et indique qu&apos;il faut les convertir&#xa0;; tout le reste n&apos;a pas d&apos;en-tête qu&apos;il connaisse.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That .ciso file&apos;s block size is not a sane one, so this is not a GameCube CISO.
The PSP uses a different format with the same four-letter magic. Convert the image to a plain .iso.</source>
        <translation>La taille de bloc de ce fichier .ciso n&apos;est pas plausible&#xa0;: ce n&apos;est donc pas un CISO GameCube.
La PSP utilise un autre format avec la même signature de quatre lettres. Convertissez l&apos;image en simple .iso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That .ciso file ends inside its header.</source>
        <translation>Ce fichier .ciso se termine au milieu de son en-tête.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out of memory reading the .ciso map.</source>
        <translation>Mémoire insuffisante pour lire la table du .ciso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That .ciso file&apos;s block map is not one byte per block, so it is not a GameCube CISO, the PSP&apos;s format uses the same magic. Convert the image to a plain .iso.</source>
        <translation>La table de blocs de ce fichier .ciso n&apos;a pas un octet par bloc&#xa0;: ce n&apos;est donc pas un CISO GameCube, le format de la PSP utilise la même signature. Convertissez l&apos;image en simple .iso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That .ciso file does not store its first block, which holds the disc header. It is not a disc image this can read.</source>
        <translation>Ce fichier .ciso ne contient pas son premier bloc, qui porte l&apos;en-tête du disque. Ce n&apos;est pas une image disque lisible ici.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That .gcz file&apos;s header does not make sense (block size or block count out of range). It is probably damaged; re-create it, or use a plain .iso.</source>
        <translation>L&apos;en-tête de ce fichier .gcz n&apos;a pas de sens (taille ou nombre de blocs hors limites). Il est probablement endommagé&#xa0;; recréez-le, ou utilisez un simple .iso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That .gcz file ends inside its block table, it is truncated.</source>
        <translation>Ce fichier .gcz se termine au milieu de sa table de blocs&#xa0;: il est tronqué.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out of memory reading the .gcz block table.</source>
        <translation>Mémoire insuffisante pour lire la table de blocs du .gcz.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out of memory sizing the .gcz block cache.</source>
        <translation>Mémoire insuffisante pour le cache de blocs du .gcz.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That image could not be read past its own header, it is truncated or damaged.</source>
        <translation>Cette image n&apos;a pas pu être lue au-delà de son propre en-tête&#xa0;: elle est tronquée ou endommagée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That image decompresses to something that is not a GameCube disc: the disc magic is missing from its header. It is either damaged or an image of something else.</source>
        <translation>Cette image se décompresse en autre chose qu&apos;un disque GameCube&#xa0;: la signature du disque manque dans son en-tête. Elle est soit endommagée, soit l&apos;image d&apos;autre chose.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That image is too short to hold a disc header.</source>
        <translation>Cette image est trop courte pour contenir un en-tête de disque.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That image&apos;s file table is not a sane size, so it is damaged or is not a GameCube disc.</source>
        <translation>La table des fichiers de cette image n&apos;a pas une taille plausible&#xa0;: elle est endommagée ou ce n&apos;est pas un disque GameCube.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out of memory reading that image&apos;s file table.</source>
        <translation>Mémoire insuffisante pour lire la table des fichiers de cette image.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That image ends inside its file table: it is truncated. A part-downloaded image looks exactly like this.</source>
        <translation>Cette image se termine au milieu de sa table des fichiers&#xa0;: elle est tronquée. Une image téléchargée à moitié ressemble exactement à cela.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That image&apos;s file table claims more entries than it contains. It is damaged.</source>
        <translation>La table des fichiers de cette image annonce plus d&apos;entrées qu&apos;elle n&apos;en contient. Elle est endommagée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That image has a path too long to be this game&apos;s disc.</source>
        <translation>Cette image contient un chemin trop long pour être le disque de ce jeu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That image is incomplete: %1 of its %2 are missing from its end. It is most likely an unfinished download or copy; download or copy it again.</source>
        <translation>Cette image est incomplète&#xa0;: il manque %1 sur ses %2, à la fin. C&apos;est sans doute un téléchargement ou une copie inachevés&#xa0;; téléchargez-la ou copiez-la à nouveau.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block %1 of that .gcz file does not match its checksum: the image is damaged.</source>
        <translation>Le bloc %1 de ce fichier .gcz ne correspond pas à sa somme de contrôle&#xa0;: l&apos;image est endommagée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block %1 of that .gcz file cannot be read or decoded: the image is damaged or truncated.</source>
        <translation>Le bloc %1 de ce fichier .gcz ne peut être ni lu ni décompressé&#xa0;: l&apos;image est endommagée ou tronquée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>That is a special file, not a disc image.</source>
        <translation>C&apos;est un fichier spécial, pas une image disque.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>There is not enough memory to read that .gcz file: each of its blocks needs %1. Close other programs and try again.</source>
        <translation>Mémoire insuffisante pour lire ce fichier .gcz&#xa0;: chacun de ses blocs demande %1. Fermez d&apos;autres programmes et réessayez.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That .gcz file&apos;s header gives a disc size or a data size that its block table cannot hold. It is damaged; re-create it, or use a plain .iso.</source>
        <translation>L&apos;en-tête de ce fichier .gcz indique une taille de disque ou de données que sa table de blocs ne peut pas contenir. Il est endommagé&#xa0;; recréez-le, ou utilisez un simple .iso.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>That is a named pipe (FIFO), not a disc image.</source>
        <translation>C&apos;est un tube nommé (FIFO), pas une image disque.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That is a device, not a disc image.</source>
        <translation>C&apos;est un périphérique, pas une image disque.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That is a socket, not a disc image.</source>
        <translation>C&apos;est un socket, pas une image disque.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>1 byte</source>
        <translation>1 octet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <location line="+448"/>
        <source>A thread to read the image could not be started: %1.</source>
        <translation>Impossible de démarrer un fil d&apos;exécution pour lire l&apos;image&#xa0;: %1.</translation>
    </message>
    <message>
        <location filename="../../src/disc/extract.cpp" line="-243"/>
        <source>This stopped the copy of %1.</source>
        <translation>Cela a interrompu la copie de %1.</translation>
    </message>
    <message>
        <location filename="../../src/disc/discimage.cpp" line="+6"/>
        <source>The file %1 does not lie within the disc: it ends at byte %2, and the disc has %3 bytes.</source>
        <translation>Le fichier %1 ne se trouve pas dans le disque&#xa0;: il se termine à l&apos;octet %2, et le disque compte %3 octets.</translation>
    </message>
    <message>
        <location filename="../../src/disc/verify.cpp" line="+198"/>
        <source>There is not enough memory to verify the image.</source>
        <translation>Mémoire insuffisante pour vérifier l&apos;image.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The hashes could not be computed.</source>
        <translation>Les empreintes n&apos;ont pas pu être calculées.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The image could not be read beyond byte %1 of the disc.</source>
        <translation>L&apos;image n&apos;a pas pu être lue au-delà de l&apos;octet %1 du disque.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>This image is NKit-processed: its padding is not the disc&apos;s, so these hashes cannot match a dump database&apos;s.</source>
        <translation>Cette image a été traitée par NKit&#xa0;: son remplissage n&apos;est pas celui du disque, ces empreintes ne peuvent donc pas correspondre à celles d&apos;une base de données de dumps.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This image is trimmed, shorter than a full disc, so these hashes cannot match a dump database&apos;s.</source>
        <translation>Cette image est rognée (plus courte qu&apos;un disque complet)&#xa0;: ces empreintes ne peuvent donc pas correspondre à celles d&apos;une base de données de dumps.</translation>
    </message>
    <message>
        <location filename="../../src/disc/extract.cpp" line="+293"/>
        <source>%1 was replaced by another file during the extraction. Nothing was kept; extract again.</source>
        <translation>%1 a été remplacé par un autre fichier pendant l&apos;extraction. Rien n&apos;a été conservé&#xa0;; relancez l&apos;extraction.</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <location filename="../../src/schema/helptext.cpp" line="+49"/>
        <source>Technical details</source>
        <translation>Détails techniques</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The setting&apos;s own documentation, as shipped with the game:</source>
        <translation>La documentation du réglage, fournie avec le jeu (en anglais)&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>In pellmell.ini: &lt;b&gt;%1&lt;/b&gt; &amp;nbsp;&amp;nbsp; As a variable: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Dans pellmell.ini&#xa0;: &lt;b&gt;%1&lt;/b&gt; &amp;nbsp;&amp;nbsp; Variable d&apos;environnement&#xa0;: &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <location filename="../../src/ui/widgets/infobutton.cpp" line="+292"/>
        <source>What this setting does</source>
        <translation>Ce que fait ce réglage</translation>
    </message>
</context>
<context>
    <name>KeyCaptureButton</name>
    <message>
        <location filename="../../src/ui/widgets/keycapturebutton.cpp" line="+101"/>
        <location line="+107"/>
        <source>press a key…</source>
        <translation>pressez une touche…</translation>
    </message>
    <message>
        <location line="-101"/>
        <location line="+103"/>
        <source>(unbound)</source>
        <translation>(non assignée)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The game has no name for that key. Try another.</source>
        <translation>Le jeu n&apos;a pas de nom pour cette touche. Essayez-en une autre.</translation>
    </message>
    <message>
        <location line="-104"/>
        <location line="+94"/>
        <source>In pellmell.ini: %1</source>
        <translation>Dans pellmell.ini&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>KeyLayout</name>
    <message>
        <location filename="../../src/input/keylayout.cpp" line="+107"/>
        <source>Left Shift</source>
        <translation>Maj gauche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right Shift</source>
        <translation>Maj droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left Ctrl</source>
        <translation>Ctrl gauche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right Ctrl</source>
        <translation>Ctrl droit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left Alt</source>
        <translation>Alt gauche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right Alt</source>
        <translation>Alt droit</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Keypad %1</source>
        <comment>a key of the numeric keypad</comment>
        <translation>Pavé num. %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../src/app/infomodes.cpp" line="+44"/>
        <location filename="../../src/ui/window/mainwindow.cpp" line="+182"/>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/mainwindow.cpp" line="+1"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/controlstab.cpp" line="+8"/>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controller</source>
        <translation>Manette</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/mainwindow.cpp" line="+1"/>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/gametab.cpp" line="+530"/>
        <location line="+7"/>
        <location line="+11"/>
        <location filename="../../src/ui/window/mainwindow.cpp" line="+6"/>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/mainwindow.cpp" line="+2"/>
        <location line="+534"/>
        <source>Reset to Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <location line="-533"/>
        <source>Revert</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/audiotab.cpp" line="+14"/>
        <source>Music, effects and commentary volumes are the game&apos;s own settings, and live in its options screen rather than here.</source>
        <translation>Les volumes de la musique, des effets et des commentaires sont des réglages du jeu lui-même et se trouvent dans son écran d&apos;options, pas ici.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Troubleshooting</source>
        <translation>Dépannage</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/gametab.cpp" line="-26"/>
        <source>Save and start %1.</source>
        <translation>Enregistrer et lancer %1.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Could not save the settings first: %1</source>
        <translation>Impossible d&apos;enregistrer les réglages avant le lancement&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Could not start %1.</source>
        <translation>Impossible de lancer %1.</translation>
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
        <translation>Réglages de Pellmell Derby</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/gamepadpage.cpp" line="+245"/>
        <location filename="../../src/ui/window/mainwindow.cpp" line="-452"/>
        <source>%1 (from the file)</source>
        <translation>%1 (lu dans le fichier)</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/mainwindow.cpp" line="+15"/>
        <source>Pellmell Derby Settings (unsaved changes)</source>
        <translation>Réglages de Pellmell Derby (modifications non enregistrées)</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>%1: %2</source>
        <comment>a file&apos;s name, then why it could not be read</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>larger than 16 MiB, too large to be a settings file</source>
        <translation>plus de 16 Mio, trop gros pour être un fichier de réglages</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 (new, from %2 when you save)</source>
        <translation>%1 (nouveau, créé à partir de %2 à l&apos;enregistrement)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (new, created when you save)</source>
        <translation>%1 (nouveau, créé à l&apos;enregistrement)</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Could not save: %1</source>
        <translation>Impossible d&apos;enregistrer&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Saved to %1, together with the changes another program had made to it</source>
        <translation>Enregistré dans %1, avec les modifications qu&apos;un autre programme y avait apportées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved to %1, which had been deleted since it was read: it was written again in full</source>
        <translation>Enregistré dans %1, qui avait été supprimé depuis sa lecture&#xa0;: il a été réécrit en entier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Another program changed %1 since this window read it, and it changed settings that were changed here too: %2.

Keep the values of this window, or those in the file?</source>
        <translation>Un autre programme a modifié %1 depuis que cette fenêtre l&apos;a lu, et il a modifié des réglages qui l&apos;ont aussi été ici&#xa0;: %2.

Garder les valeurs de cette fenêtre, ou celles du fichier&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Keep Mine</source>
        <translation>Garder les miens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep the File&apos;s</source>
        <translation>Garder ceux du fichier</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>%1 was deleted by another program; Save writes it again</source>
        <translation>%1 a été supprimé par un autre programme&#xa0;; Enregistrer le réécrit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 was changed by another program; Save keeps its changes along with yours</source>
        <translation>%1 a été modifié par un autre programme&#xa0;; Enregistrer garde ses modifications avec les vôtres</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 was changed by another program and has been read again</source>
        <translation>%1 a été modifié par un autre programme et a été relu</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Put every setting in this window back to the way it came?

Anything under Advanced is left alone: those are not this window&apos;s to reset. Nothing is written until you press Save.</source>
        <translation>Remettre tous les réglages de cette fenêtre à leur valeur d&apos;origine&#xa0;?

Les réglages de la section Avancé ne sont pas concernés&#xa0;: cette fenêtre n&apos;a pas à les réinitialiser. Rien n&apos;est écrit tant que vous n&apos;avez pas cliqué sur Enregistrer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset</source>
        <comment>button: put every setting back to its default</comment>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Save changes to %1 before closing?</source>
        <translation>Enregistrer les modifications de %1 avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/advancedtable.cpp" line="+260"/>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Everything else the file says, so editing it here loses nothing. A row that is switched off in the file starts empty; give it a value and saving turns it on, clear the value and saving comments it out again.</source>
        <translation>Tout le reste du fichier, pour que rien ne se perde en le modifiant ici. Une ligne désactivée dans le fichier apparaît vide&#xa0;: donnez-lui une valeur et l&apos;enregistrement l&apos;active&#xa0;; effacez la valeur et l&apos;enregistrement la remet en commentaire.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>new</source>
        <translation>nouveau</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>off (suggests %1)</source>
        <translation>désactivé (suggéré&#xa0;: %1)</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/displaytab.cpp" line="+110"/>
        <source>Resolution and quality</source>
        <translation>Résolution et qualité</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Automatic (Steam Deck, 1280×800)</source>
        <translation>Automatique (Steam Deck, 1280×800)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Automatic (follows the window)</source>
        <translation>Automatique (suit la fenêtre)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+131"/>
        <source>Custom…</source>
        <translation>Personnalisé…</translation>
    </message>
    <message>
        <location line="-110"/>
        <source>Renders %1 rows.</source>
        <translation>Rendu sur %1 lignes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The height is exact. The width follows the aspect ratio.</source>
        <translation>La hauteur est exacte. La largeur suit le format d&apos;image.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Frame pacing</source>
        <translation>Cadence d&apos;images</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Follow my display</source>
        <translation>Suivre mon écran</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No limit</source>
        <translation>Aucune limite</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Match the window</source>
        <translation>Comme la fenêtre</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>width : height</source>
        <translation>largeur&#xa0;: hauteur</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 (experimental)</source>
        <translation>%1 (expérimental)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (not on this computer)</source>
        <translation>%1 (indisponible sur cet ordinateur)</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/conflicts.cpp" line="+42"/>
        <source>%1 is used by more than one control. The game takes the first one it reads, so the others will not work.</source>
        <translation>Plusieurs commandes utilisent %1. Le jeu ne retient que la première qu&apos;il lit&#xa0;; les autres ne fonctionneront pas.</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/gamepadpage.cpp" line="-105"/>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose which button on your controller each GameCube button should come from.</source>
        <translation>Choisissez quel bouton de votre manette correspond à chaque bouton GameCube.</translation>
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
        <translation>Sticks et gâchettes</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>Reset Controller</source>
        <translation>Réinitialiser la manette</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/keyboardpage.cpp" line="-36"/>
        <source>Click a binding and press the key you want. Escape cancels.</source>
        <translation>Cliquez sur une assignation, puis appuyez sur la touche voulue. Échap annule.</translation>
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
        <translation>Les assignations sont enregistrées sous forme de noms de scancodes SDL,
qui désignent des positions physiques de touches et non des lettres&#xa0;:
c&apos;est l&apos;emplacement de la touche qui est enregistré, nommé comme sur un
clavier américain, et chaque bouton l&apos;affiche avec l&apos;inscription de votre
propre clavier. En AZERTY, la touche marquée A est enregistrée comme Q et
affichée comme A&#xa0;; le jeu répond à cette même touche.

Maj, Ctrl et Alt, gauche et droite distinguées, s&apos;assignent quand on les
presse et les relâche seules. Les touches sans nom, les touches Commande
et Menu et les touches multimédia sont refusées plutôt que devinées. Là où
le système ne signale pas la position des touches, c&apos;est la lettre
produite par votre clavier qui est enregistrée.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Click, then press the key for %1.</source>
        <translation>Cliquez, puis appuyez sur la touche voulue pour %1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The key for %1.</source>
        <translation>La touche pour %1.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Reset Keyboard</source>
        <translation>Réinitialiser le clavier</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/extraction.cpp" line="+36"/>
        <location line="+10"/>
        <location line="+15"/>
        <location line="+5"/>
        <location line="+132"/>
        <source>Extract Files</source>
        <translation>Extraire les fichiers</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>Extracting the game&apos;s files…</source>
        <translation>Extraction des fichiers du jeu…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extracting the game&apos;s files… %1 of %2 MiB</source>
        <translation>Extraction des fichiers du jeu… %1 sur %2 Mio</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>The game&apos;s files could not be extracted, and nothing was left behind.

%1</source>
        <translation>Les fichiers du jeu n&apos;ont pas pu être extraits&#xa0;; aucun fichier partiel n&apos;a été laissé.

%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The game&apos;s files are in:

%1

The game now uses that folder, so the image can be moved or deleted. The change is kept when you save.</source>
        <translation>Les fichiers du jeu se trouvent dans&#xa0;:

%1

Le jeu utilise désormais ce dossier&#xa0;: l&apos;image disque peut donc être déplacée ou supprimée. Ce changement sera conservé à l&apos;enregistrement.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The system would not start another thread, so nothing was done. Close other programs and try again.</source>
        <translation>Le système n&apos;a pas voulu démarrer un autre fil d&apos;exécution, rien n&apos;a donc été fait. Fermez d&apos;autres programmes et réessayez.</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+9"/>
        <source>Verify</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Reading the whole disc…</source>
        <translation>Lecture du disque entier…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading the whole disc… %1 of %2 MiB</source>
        <translation>Lecture du disque entier… %1 sur %2 Mio</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The verification was cancelled. Nothing was changed.</source>
        <translation>La vérification a été annulée. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>✓ The disc is intact: every byte could be read, and every block&apos;s checksum matched.</source>
        <translation>✓ Le disque est intact&#xa0;: chaque octet a pu être lu, et la somme de contrôle de chaque bloc correspond.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>✓ The disc is intact: every byte could be read.</source>
        <translation>✓ Le disque est intact&#xa0;: chaque octet a pu être lu.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>This disc has already been extracted to:

%1

Use that folder?</source>
        <translation>Ce disque a déjà été extrait dans&#xa0;:

%1

Utiliser ce dossier&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use It</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 already exists, and it is not an extraction of this disc. Extracting only ever makes a new folder, so choose another place.</source>
        <translation>%1 existe déjà et ne provient pas de l&apos;extraction de ce disque. L&apos;extraction crée toujours un nouveau dossier&#xa0;: choisissez un autre emplacement.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copy the game&apos;s files out of the disc image into this folder?

%1

They take %2 MiB. The image itself is not changed.</source>
        <translation>Copier les fichiers du jeu de l&apos;image disque vers ce dossier&#xa0;?

%1

Ils occupent %2 Mio. L&apos;image disque elle-même n&apos;est pas modifiée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Extract</source>
        <translation>Extraire</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose Another Folder…</source>
        <translation>Choisir un autre dossier…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Choose where to put the game&apos;s files</source>
        <translation>Choisir où placer les fichiers du jeu</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/gametab.cpp" line="-256"/>
        <source>Pellmell Kickabout (Europe)</source>
        <translation>Pellmell Kickabout (Europe)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pellmell Derby (Japan)</source>
        <translation>Pellmell Derby (Japon)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pellmell Derby (USA)</source>
        <translation>Pellmell Derby (États-Unis)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Game files</source>
        <translation>Fichiers du jeu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Found automatically</source>
        <translation>Détecté automatiquement</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/ui/window/padcontrol.cpp" line="+35"/>
        <source>Disc Image…</source>
        <translation>Image disque…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play straight from your disc image.</source>
        <translation>Jouer directement depuis votre image disque.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/ui/window/padcontrol.cpp" line="+1"/>
        <source>Folder…</source>
        <translation>Dossier…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use a folder of files already extracted from the disc.</source>
        <translation>Utiliser un dossier de fichiers déjà extraits du disque.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Extract Files…</source>
        <translation>Extraire les fichiers…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify…</source>
        <translation>Vérifier…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read the whole disc, check it, and show its CRC32, MD5 and SHA-1 to compare with a list of good dumps.</source>
        <translation>Lit le disque entier, le vérifie et affiche ses CRC32, MD5 et SHA-1, à comparer avec une liste de bons dumps.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Optional. The game plays from the image as it is; extracting copies its files into a folder, so the image can be put away.</source>
        <translation>Facultatif. Le jeu fonctionne directement depuis l&apos;image disque&#xa0;; l&apos;extraction copie ses fichiers dans un dossier, pour que vous puissiez ranger l&apos;image.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The menu opens as soon as the game starts. F1 opens and closes it while you play.</source>
        <translation>Le menu s&apos;ouvre dès le lancement du jeu. F1 l&apos;ouvre et le ferme en cours de partie.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>✗ There is no game disc beside the game, and it cannot start without one. Choose your disc image.</source>
        <translation>✗ Aucun disque n&apos;a été trouvé à côté du jeu, qui ne peut pas démarrer sans. Choisissez votre image disque.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The game will use %1, which is beside it.</source>
        <translation>Le jeu utilisera %1, qui se trouve à côté de lui.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>✓ %1, from a disc image (%2).</source>
        <translation>✓ %1, image disque (%2).</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>✗ That folder is incomplete: %n of its files are missing or shorter than the disc&apos;s, for example %1. Extract it again.</source>
        <translation>
            <numerusform>✗ Ce dossier est incomplet&#xa0;: %n de ses fichiers manque ou est plus court que sur le disque, par exemple %1. Extrayez-le à nouveau.</numerusform>
            <numerusform>✗ Ce dossier est incomplet&#xa0;: %n de ses fichiers manquent ou sont plus courts que sur le disque, par exemple %1. Extrayez-le à nouveau.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>✓ This is the right folder.</source>
        <translation>✓ C&apos;est le bon dossier.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>✓ %1, from an extracted disc.</source>
        <translation>✓ %1, fichiers extraits du disque.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>✗ One level too high: the files folder inside this one is the one to choose.</source>
        <translation>✗ Un niveau trop haut&#xa0;: choisissez le dossier «&#xa0;files&#xa0;» qu&apos;il contient.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>✗ This name is not valid UTF-8, so it cannot be used as it is. Rename the file or folder.</source>
        <translation>✗ Ce nom n&apos;est pas de l&apos;UTF-8 valide, il ne peut donc pas être utilisé tel quel. Renommez le fichier ou le dossier.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>✗ No game files here. Look for the folder with common.ini in it.</source>
        <translation>✗ Aucun fichier du jeu ici. Cherchez le dossier qui contient common.ini.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>✗ There is no such file or folder.</source>
        <translation>✗ Ce fichier ou dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Read by the European and Japanese releases.</source>
        <translation>Pris en compte par les versions européenne et japonaise.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This copy is the European release, so this applies.</source>
        <translation>Cette copie est la version européenne&#xa0;: ce réglage s&apos;applique.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This copy is the Japanese release, so this applies.</source>
        <translation>Cette copie est la version japonaise&#xa0;: ce réglage s&apos;applique.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This copy is the American release, which has one language of its own.</source>
        <translation>Cette copie est la version américaine, qui n&apos;existe qu&apos;en une seule langue.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>GameCube disc images (%1)</source>
        <translation>Images disque GameCube (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ISO or GCM image, NKit included (*.iso *.gcm)</source>
        <translation>Image ISO ou GCM, NKit compris (*.iso *.gcm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compressed ISO (*.ciso)</source>
        <translation>ISO compressée (*.ciso)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dolphin GCZ (*.gcz)</source>
        <translation>GCZ de Dolphin (*.gcz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose your Pellmell Derby disc image</source>
        <translation>Choisir l&apos;image disque de Pellmell Derby</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The name %1 is not valid UTF-8, so it cannot be used as it is. Rename the file or folder, then choose it again.</source>
        <translation>Le nom %1 n&apos;est pas de l&apos;UTF-8 valide, il ne peut donc pas être utilisé tel quel. Renommez le fichier ou le dossier, puis choisissez-le à nouveau.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Choose the folder holding the game&apos;s files</source>
        <translation>Choisir le dossier contenant les fichiers du jeu</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/texturesection.cpp" line="+29"/>
        <source>%1: 1 texture</source>
        <translation>%1&#xa0;: 1 texture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 textures</source>
        <translation>%1&#xa0;: %2 textures</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+137"/>
        <location line="+7"/>
        <source>Texture packs</source>
        <translation>Packs de textures</translation>
    </message>
    <message>
        <location line="-140"/>
        <location line="+24"/>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>No packs yet. Each pack goes in a folder of its own in the textures folder.</source>
        <translation>Aucun pack pour l&apos;instant. Chaque pack se place dans un sous-dossier du dossier des textures.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>All packs</source>
        <translation>Tous les packs</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (not found)</source>
        <translation>%1 (introuvable)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Could not create %1.</source>
        <translation>Impossible de créer %1.</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/mainwindow.cpp" line="-230"/>
        <source>Saved to %1; the file that could not be read was kept as %2</source>
        <translation>Enregistré dans %1&#xa0;; le fichier illisible a été conservé sous le nom %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/ui/window/conflicts.cpp" line="+4"/>
        <source>%1 are each used by more than one control. For each, the game takes the first one it reads, so the others will not work.</source>
        <comment>%1 is a list of keys</comment>
        <translation>
            <numerusform>La touche %1 est utilisée par plusieurs commandes. Le jeu ne retient que la première qu&apos;il lit&#xa0;; les autres ne fonctionneront pas.</numerusform>
            <numerusform>Chacune de ces touches est utilisée par plusieurs commandes&#xa0;: %1. Pour chacune, le jeu ne retient que la première qu&apos;il lit&#xa0;; les autres ne fonctionneront pas.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/ui/widgets/bindingmenu.cpp" line="+42"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset to Default</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>(unbound)</source>
        <comment>a controller button bound to nothing</comment>
        <translation>(non assigné)</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/advancedtable.cpp" line="-82"/>
        <source>No other settings in this file.</source>
        <translation>Aucun autre réglage dans ce fichier.</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/texturesection.cpp" line="+7"/>
        <source>No program could open the folder. It is here:

%1</source>
        <translation>Aucun programme n&apos;a pu ouvrir le dossier. Il se trouve ici&#xa0;:

%1</translation>
    </message>
    <message>
        <location filename="../../src/ui/window/advancedtable.cpp" line="-35"/>
        <source>Keys of pellmell.ini that no control in this window shows: settings of newer versions of the game, and keys added by hand. Each row is one key, and its value is written as you type it.</source>
        <translation>Les clés de pellmell.ini qu&apos;aucun contrôle de cette fenêtre n&apos;affiche&#xa0;: réglages de versions plus récentes du jeu et clés ajoutées à la main. Chaque ligne est une clé, et sa valeur est écrite telle que vous la tapez.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A key added here goes into the section [advanced] at the end of the file,
unless the file already has it, switched on or off. Keys are compared
without regard to case or a leading PELLMELL_, so pellmell_foo and FOO
are the same key.

Keys that a control of this window owns are never listed here, and a row
naming one is ignored on saving: the control&apos;s value wins.</source>
        <translation>Une clé ajoutée ici va dans la section [advanced] à la fin du fichier, sauf si
le fichier la contient déjà, activée ou désactivée. Les clés sont comparées sans
tenir compte de la casse ni d&apos;un PELLMELL_ initial&#xa0;: pellmell_foo et FOO sont
la même clé.

Les clés qui appartiennent à un contrôle de cette fenêtre n&apos;apparaissent jamais
ici, et une ligne qui en nomme une est ignorée à l&apos;enregistrement&#xa0;: la valeur
du contrôle l&apos;emporte.</translation>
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
        <translation>Les noms sont ceux de SDL et désignent des positions sur la manette type
de SDL, et non ce qui est imprimé sur votre propre manette&#xa0;: `a` est
toujours le bouton d&apos;action du bas, où que se trouve la lettre A.

Avec une manette branchée, le bouton à côté d&apos;un menu assigne le
prochain bouton sur lequel vous appuyez, et chaque ligne s&apos;allume tant
que le bouton qu&apos;elle nomme est enfoncé.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>A controller also drives this whole window: the d-pad or left stick moves up and down and changes a setting left and right; A chooses, B goes back; L1 and R1 change tabs; Y shows a setting&apos;s help; X clears or resets a binding; Start saves. A is the bottom face button on every pad.</source>
        <translation>Une manette pilote aussi toute cette fenêtre&#xa0;: la croix ou le stick gauche montent et descendent, et changent un réglage vers la gauche ou la droite&#xa0;; A choisit, B revient en arrière&#xa0;; L1 et R1 changent d’onglet&#xa0;; Y affiche l’aide d’un réglage&#xa0;; X efface ou réinitialise une assignation&#xa0;; Start enregistre. A est le bouton de façade du bas sur toutes les manettes.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Detect by pressing: %1</source>
        <translation>Détecter en appuyant&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The controller button for %1.</source>
        <translation>Le bouton de la manette pour %1.</translation>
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
        <translation>Stick gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right stick</source>
        <translation>Stick droit</translation>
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
        <translation>Tester les vibrations</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>No controller connected: choose from the menus, or connect one to bind by pressing.</source>
        <translation>Aucune manette connectée&#xa0;: choisissez dans les menus, ou branchez-en une pour assigner les boutons en appuyant dessus.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connected: %1</source>
        <translation>Manette connectée&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../src/ui/widgets/settingspage.cpp" line="+66"/>
        <source>F1 explains the focused setting.</source>
        <translation>F1 explique le réglage qui a le focus.</translation>
    </message>
</context>
<context>
    <name>PadCaptureButton</name>
    <message>
        <location filename="../../src/ui/widgets/padwidgets.cpp" line="+137"/>
        <source>Click, then press a button or pull a trigger on your controller. Escape cancels.</source>
        <translation>Cliquez, puis appuyez sur un bouton ou une gâchette de votre manette. Échap annule.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>The game has no name for that button. Try another.</source>
        <translation>Le jeu n&apos;a pas de nom pour ce bouton. Essayez-en un autre.</translation>
    </message>
</context>
<context>
    <name>PadNavigator</name>
    <message>
        <location filename="../../src/ui/widgets/padnavigator.cpp" line="+768"/>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Press the button to bind</source>
        <translation>Appuyez sur le bouton à assigner</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+4"/>
        <location line="+10"/>
        <location line="+2"/>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+18"/>
        <source>Press</source>
        <translation>Appuyer</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Up a folder</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next field</source>
        <translation>Champ suivant</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bind</source>
        <translation>Assigner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switch</source>
        <translation>Basculer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close help</source>
        <translation>Fermer l’aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change</source>
        <translation>Changer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear or reset</source>
        <translation>Effacer ou réinitialiser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tabs</source>
        <translation>Onglets</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <location filename="../../src/schema/schema.cpp" line="+83"/>
        <source>Render resolution</source>
        <translation>Résolution de rendu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The resolution the game renders at, independent of your window size. Higher is sharper and costs graphics performance.</source>
        <translation>La résolution de rendu du jeu, indépendante de la taille de la fenêtre. Plus elle est élevée, plus l&apos;image est nette, mais plus elle sollicite la carte graphique.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anti-aliasing</source>
        <translation>Anticrénelage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multisampling, which smooths the stepped edges on high-contrast lines like the goal net. Costs some graphics performance.</source>
        <translation>Multiéchantillonnage, qui adoucit les bords en escalier des lignes très contrastées comme le filet du but. Sollicite un peu plus la carte graphique.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Off</source>
        <comment>anti-aliasing setting</comment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On (4x)</source>
        <translation>Activé (4x)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Texture filtering</source>
        <translation>Filtrage des textures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anisotropic filtering, which keeps textures sharp at grazing angles, so the far half of the pitch keeps its grain. Nearly free.</source>
        <translation>Filtrage anisotrope, qui garde les textures nettes sous les angles rasants, pour que la moitié lointaine du terrain conserve son grain. Impact quasi nul sur les performances.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Off (as the console)</source>
        <translation>Désactivé (comme la console)</translation>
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
        <translation>Limite de FPS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caps the frame rate. Lower it to reduce heat, fan noise and power draw on a laptop.</source>
        <translation>Plafonne le nombre d&apos;images par seconde. Baissez-le pour réduire la chauffe, le bruit du ventilateur et la consommation d&apos;un portable.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vertical sync</source>
        <translation>Synchronisation verticale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synchronises each frame with your display&apos;s refresh, so the image cannot tear into two mismatched halves as the camera pans.</source>
        <translation>Synchronise chaque image avec le rafraîchissement de votre écran, pour que l&apos;image ne se déchire pas en deux moitiés décalées quand la caméra pivote.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On (steadiest)</source>
        <translation>Activé (plus stable)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relaxed (more responsive)</source>
        <translation>Souple (plus réactif)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aspect ratio</source>
        <translation>Format d&apos;image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The aspect ratio the game renders for. Leave it following the window unless the image looks stretched.</source>
        <translation>Le format d&apos;image du rendu du jeu. Laissez-le suivre la fenêtre, sauf si l&apos;image semble étirée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graphics API</source>
        <translation>API graphique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Which graphics API the game renders through. Automatic picks the right one for your system; change it only to work around a driver problem.</source>
        <translation>L&apos;API graphique qu&apos;utilise le jeu pour son rendu. Automatique choisit celle qui convient à votre système&#xa0;; ne la changez que pour contourner un problème de pilote.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Automatic (recommended)</source>
        <translation>Automatique (recommandé)</translation>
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
        <translation>Plein écran</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether the game starts fullscreen. F11 toggles it at any time, so this only sets the initial state.</source>
        <translation>Indique si le jeu démarre en plein écran. F11 permet de basculer à tout moment&#xa0;: ce réglage ne fixe donc que l&apos;état de départ.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Automatic (fullscreen in Steam&apos;s Game Mode)</source>
        <translation>Automatique (plein écran en mode Jeu de Steam)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On</source>
        <comment>fullscreen setting</comment>
        <translation>Activé</translation>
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
        <translation>Mettre en pause quand vous cliquez hors du jeu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suspends the game when the window loses focus, rather than letting it run in the background.</source>
        <translation>Met le jeu en pause quand sa fenêtre n&apos;est plus active, au lieu de le laisser tourner en arrière-plan.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Game disc</source>
        <translation>Disque du jeu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your own copy of the game: a disc image, or a folder extracted from one. Leave it empty to use whichever is beside the game.</source>
        <translation>Votre propre copie du jeu&#xa0;: une image disque, ou un dossier extrait d&apos;une image. Laissez vide pour utiliser celle qui se trouve à côté du jeu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Packs</source>
        <comment>row label: texture packs on or off</comment>
        <translation>Packs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use texture packs</source>
        <translation>Utiliser les packs de textures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replacement textures, including packs made for Dolphin.</source>
        <translation>Textures de remplacement, y compris les packs conçus pour Dolphin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pack</source>
        <translation>Pack</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loads one pack when the textures folders hold several.</source>
        <translation>Charge un seul pack quand les dossiers de textures en contiennent plusieurs.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pack making</source>
        <translation>Création de packs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the game&apos;s textures as it loads them</source>
        <translation>Enregistrer les textures chargées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saves each texture as a picture. An edited copy that keeps its file name and proportions replaces the original when put in a pack.</source>
        <translation>Enregistre chaque texture sous forme d&apos;image. Une copie modifiée qui garde son nom de fichier et ses proportions remplace l&apos;original une fois placée dans un pack.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The language of menus and on-screen text. The American release is English only, and Japanese needs the Japanese release.</source>
        <translation>La langue des menus et des textes à l&apos;écran. La version américaine est uniquement en anglais, et le japonais nécessite la version japonaise.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disc default</source>
        <translation>Langue du disque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unlock every stadium, team and cup</source>
        <translation>Débloquer tous les stades, équipes et coupes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Makes every stadium, team and cup mode available without earning them first.</source>
        <translation>Rend disponibles tous les stades, équipes et modes coupe sans avoir à les débloquer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Discord (Rich Presence)</source>
        <translation>Discord (Rich Presence)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show what you&apos;re playing on Discord</source>
        <translation>Montrer à quoi vous jouez sur Discord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Discord profile shows the mode, the captains and the score while you play. Discord has to be open on this computer.</source>
        <translation>Votre profil Discord affiche le mode, les capitaines et le score pendant que vous jouez. Discord doit être ouvert sur cet ordinateur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Debug mode</source>
        <translation>Mode débogage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the debug menu</source>
        <translation>Afficher le menu de débogage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The developer menu: frame timings, cheats, camera and render controls. F1 opens and closes it.</source>
        <translation>Le menu développeur&#xa0;: temps d&apos;image, codes de triche, commandes de caméra et de rendu. F1 l&apos;ouvre et le ferme.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+16"/>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Play with the keyboard</source>
        <translation>Jouer au clavier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Installs the keyboard as a controller. Turn it off to free the keys if you only play on a pad.</source>
        <translation>Utilise le clavier comme une manette. Désactivez cette option pour libérer les touches si vous ne jouez qu&apos;à la manette.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Button prompts</source>
        <translation>Icônes des boutons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the controls bound on the active device, or choose a controller style.</source>
        <translation>Affiche les assignations de l&apos;appareil utilisé, ou les icônes du style de manette choisi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Automatic</source>
        <translation>Automatique</translation>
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
        <translation>Générique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sticks</source>
        <translation>Sticks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swap the two sticks</source>
        <translation>Inverser les deux sticks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move with the right stick and aim with the left.</source>
        <translation>Se déplacer avec le stick droit et viser avec le gauche.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stick deadzone</source>
        <translation>Zone morte des sticks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How far a stick must travel before input registers. Raise it if a worn stick drifts at rest.</source>
        <translation>La course qu&apos;un stick doit parcourir avant que le mouvement soit pris en compte. Augmentez-la si un stick usé dérive au repos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Trigger point</source>
        <translation>Point de déclenchement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How far a trigger must travel to register as a press.</source>
        <translation>La course qu&apos;une gâchette doit parcourir pour compter comme un appui.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rumble</source>
        <translation>Vibrations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vibrate the controller</source>
        <translation>Faire vibrer la manette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force feedback on tackles, saves and goals.</source>
        <translation>Vibrations lors des tacles, des arrêts et des buts.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rumble strength</source>
        <translation>Intensité des vibrations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force feedback intensity, from a faint buzz to the full motor.</source>
        <translation>Intensité des vibrations, d&apos;un léger frémissement à la pleine puissance du moteur.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play music and sound effects</source>
        <translation>Activer la musique et les effets sonores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music and sound effects. On by default.</source>
        <translation>Musique et effets sonores. Activés par défaut.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write a sound report when the game quits</source>
        <translation>Écrire un rapport audio à la fermeture du jeu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writes a diagnostic report on the mixer when the game exits, to attach to a bug report.</source>
        <translation>Écrit un rapport de diagnostic sur le mixeur audio à la fermeture du jeu, à joindre à un rapport de bug.</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Face buttons</source>
        <translation>Boutons d&apos;action</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shoulders and Start</source>
        <translation>Boutons de tranche et Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D-pad</source>
        <translation>Croix directionnelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Control stick</source>
        <translation>Stick directionnel</translation>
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
        <translation>Haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <comment>d-pad or stick direction</comment>
        <translation>Bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <comment>d-pad or stick direction</comment>
        <translation>Gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <comment>d-pad or stick direction</comment>
        <translation>Droite</translation>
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
        <translation>Désactivé</translation>
    </message>
</context>
</TS>
