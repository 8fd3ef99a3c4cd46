<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AppPaths</name>
    <message>
        <source>%1 is not executable.</source>
        <translation>%1 n&apos;est pas exécutable.</translation>
    </message>
    <message>
        <source>%1 is not in %2.</source>
        <translation>%1 ne se trouve pas dans %2.</translation>
    </message>
</context>
<context>
    <name>DiscImage</name>
    <message>
        <source>There is no such file.</source>
        <translation>Ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>That is a folder, not a disc image.</source>
        <translation>C&apos;est un dossier, pas une image disque.</translation>
    </message>
    <message>
        <source>The image could not be read past its header.</source>
        <translation>L&apos;image n&apos;a pas pu être lue au-delà de son en-tête.</translation>
    </message>
    <message>
        <source>This is a readable disc image, but of another game (%1).</source>
        <translation>C&apos;est une image disque lisible, mais d&apos;un autre jeu (%1).</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The image ends before the end of %1. It is truncated or damaged.</source>
        <translation>L&apos;image se termine avant la fin de %1. Elle est tronquée ou endommagée.</translation>
    </message>
    <message>
        <source>Could not create %1.</source>
        <translation>Impossible de créer %1.</translation>
    </message>
    <message>
        <source>%1 already exists. Extracting only ever writes a new folder.</source>
        <translation>%1 existe déjà. L&apos;extraction crée toujours un nouveau dossier.</translation>
    </message>
    <message>
        <source>The image&apos;s header describes a program far larger than this game&apos;s. It is damaged.</source>
        <translation>L&apos;en-tête de l&apos;image décrit un programme bien plus grand que celui de ce jeu. L&apos;image est endommagée.</translation>
    </message>
    <message>
        <source>The image names a file &quot;%1&quot;, which cannot be written safely. No copy of this game has one; the image is damaged or has been altered.</source>
        <translation>L&apos;image désigne un fichier «&#xa0;%1&#xa0;» qui ne peut pas être écrit sans risque. Aucune copie de ce jeu n&apos;en comporte&#xa0;; l&apos;image est endommagée ou a été modifiée.</translation>
    </message>
    <message>
        <source>There is not enough free space there: the game&apos;s files need %1 MB and the drive has %2 MB free.</source>
        <translation>Il n&apos;y a pas assez d&apos;espace libre à cet endroit&#xa0;: les fichiers du jeu occupent %1 Mo et il ne reste que %2 Mo sur ce lecteur.</translation>
    </message>
    <message>
        <source>Could not move the extracted files into %1.</source>
        <translation>Impossible de déplacer les fichiers extraits vers %1.</translation>
    </message>
    <message>
        <source>That image&apos;s file table names more than any table can hold. It is damaged or has been altered.</source>
        <translation>La table des fichiers de cette image nomme plus d&apos;entrées qu&apos;aucune table ne peut en contenir. L&apos;image est endommagée ou a été modifiée.</translation>
    </message>
    <message>
        <source>Another extraction into %1 is running. Wait for it to finish, or choose another folder.</source>
        <translation>Une autre extraction vers %1 est en cours. Attendez qu&apos;elle se termine, ou choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>Something else took the place of the working folder %1 during the extraction; it was left as it is.</source>
        <translation>Pendant l&apos;extraction, autre chose a pris la place du dossier de travail %1&#xa0;; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The unfinished copy could not be removed completely; what is left of it is in %1.</source>
        <translation>La copie inachevée n&apos;a pas pu être entièrement supprimée&#xa0;; ce qu&apos;il en reste se trouve dans %1.</translation>
    </message>
    <message>
        <source>%1 was replaced by another file during the extraction. Nothing was kept; extract again.</source>
        <translation>%1 a été remplacé par un autre fichier pendant l&apos;extraction. Rien n&apos;a été conservé&#xa0;; relancez l&apos;extraction.</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Technical details</source>
        <translation>Détails techniques</translation>
    </message>
    <message>
        <source>The setting&apos;s own documentation, as shipped with the game:</source>
        <translation>La documentation du réglage, telle que fournie avec le jeu&#xa0;:</translation>
    </message>
    <message>
        <source>In pellmell.ini: &lt;b&gt;%1&lt;/b&gt; &amp;nbsp;&amp;nbsp; As a variable: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>Dans pellmell.ini&#xa0;: &lt;b&gt;%1&lt;/b&gt; &amp;nbsp;&amp;nbsp; Variable&#xa0;: &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <source>What this setting does</source>
        <translation>Ce que fait ce réglage</translation>
    </message>
</context>
<context>
    <name>KeyCaptureButton</name>
    <message>
        <source>press a key…</source>
        <translation>tapez une touche…</translation>
    </message>
    <message>
        <source>(unbound)</source>
        <translation>(non assignée)</translation>
    </message>
    <message>
        <source>No SDL scancode for that key. Try another.</source>
        <translation>Aucun scancode SDL pour cette touche. Essayez-en une autre.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Manette</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Music, effects and commentary volumes are the game&apos;s own settings, and live in its options screen rather than here.</source>
        <translation>Les volumes de la musique, des effets et des commentaires sont des réglages du jeu lui-même et se trouvent dans son écran d&apos;options, pas ici.</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Dépannage</translation>
    </message>
    <message>
        <source>Save and start %1.</source>
        <translation>Enregistrer et lancer %1.</translation>
    </message>
    <message>
        <source>Could not save the settings first: %1</source>
        <translation>Impossible d&apos;enregistrer les réglages avant le lancement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not start %1.</source>
        <translation>Impossible de lancer %1.</translation>
    </message>
    <message>
        <source>Pellmell Derby Settings</source>
        <translation>Réglages de Pellmell Derby</translation>
    </message>
    <message>
        <source>%1 (from the file)</source>
        <translation>%1 (du fichier)</translation>
    </message>
    <message>
        <source>Pellmell Derby Settings (unsaved changes)</source>
        <translation>Réglages de Pellmell Derby (modifications non enregistrées)</translation>
    </message>
    <message>
        <source>%1 (new, from %2 when you save)</source>
        <translation>%1 (nouveau, créé à partir de %2 à l&apos;enregistrement)</translation>
    </message>
    <message>
        <source>%1 (new, created when you save)</source>
        <translation>%1 (nouveau, créé à l&apos;enregistrement)</translation>
    </message>
    <message>
        <source>Could not save: %1</source>
        <translation>Impossible d&apos;enregistrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>Put every setting in this window back to the way it came?

Anything under Advanced is left alone: those are not this window&apos;s to reset. Nothing is written until you press Save.</source>
        <translation>Remettre tous les réglages de cette fenêtre à leur valeur d&apos;origine&#xa0;?

Les réglages de la section Avancé ne sont pas concernés&#xa0;: cette fenêtre n&apos;a pas à les réinitialiser. Rien n&apos;est écrit tant que vous n&apos;avez pas cliqué sur Enregistrer.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Everything else the file says, so editing it here loses nothing. A row that is switched off in the file starts empty; give it a value and saving turns it on, clear the value and saving comments it out again.</source>
        <translation>Tout le reste du fichier, pour que rien ne se perde en le modifiant ici. Une ligne désactivée dans le fichier apparaît vide&#xa0;: donnez-lui une valeur et l&apos;enregistrement l&apos;active&#xa0;; effacez la valeur et l&apos;enregistrement la remet en commentaire.</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nouveau</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>off (suggests %1)</source>
        <translation>désactivé (suggéré&#xa0;: %1)</translation>
    </message>
    <message>
        <source>Resolution and quality</source>
        <translation>Résolution et qualité</translation>
    </message>
    <message>
        <source>Automatic (Steam Deck, 1280×800)</source>
        <translation>Automatique (Steam Deck, 1280×800)</translation>
    </message>
    <message>
        <source>Automatic (follows the window)</source>
        <translation>Automatique (suit la fenêtre)</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personnalisé…</translation>
    </message>
    <message>
        <source>Renders %1 rows.</source>
        <translation>Rendu sur %1 lignes.</translation>
    </message>
    <message>
        <source>The height is exact. The width follows the aspect ratio.</source>
        <translation>La hauteur est exacte. La largeur suit le format d&apos;image.</translation>
    </message>
    <message>
        <source>Frame pacing</source>
        <translation>Cadence d&apos;images</translation>
    </message>
    <message>
        <source>Follow my display</source>
        <translation>Suivre mon écran</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Aucune limite</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Match the window</source>
        <translation>Comme la fenêtre</translation>
    </message>
    <message>
        <source>width : height</source>
        <translation>largeur&#xa0;: hauteur</translation>
    </message>
    <message>
        <source>%1 (experimental)</source>
        <translation>%1 (expérimental)</translation>
    </message>
    <message>
        <source>%1 (not on this computer)</source>
        <translation>%1 (indisponible sur cet ordinateur)</translation>
    </message>
    <message>
        <source>%1 is used by more than one control. The game takes the first one it reads, so the others will not work.</source>
        <translation>Plusieurs commandes utilisent %1. Le jeu ne retient que la première qu&apos;il lit&#xa0;; les autres ne fonctionneront pas.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>Choose which button on your controller each GameCube button should come from.</source>
        <translation>Choisissez quel bouton de votre manette correspond à chaque bouton GameCube.</translation>
    </message>
    <message>
        <source>The names are SDL&apos;s, and they are positions on SDL&apos;s idea of a
controller rather than whatever your own controller prints on itself:
`a` is the bottom face button on every pad, wherever its label sits.

There is nothing here to press because Qt has no controller API. Run the
game with the pad probe switched on to see the bindings that are actually
in force, which is also the answer to &quot;what are my controls&quot;.</source>
        <translation>Les noms sont ceux de SDL et désignent des positions sur la manette type
de SDL, et non ce qui est imprimé sur votre propre manette&#xa0;: `a` est
toujours le bouton d&apos;action du bas, où que se trouve la lettre A.

Il n&apos;y a rien à presser ici, car Qt n&apos;a pas d&apos;API pour les manettes.
Lancez le jeu avec la sonde de manette activée pour voir les assignations
réellement en vigueur, ce qui répond aussi à «&#xa0;quelles sont mes commandes&#xa0;?&#xa0;».</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>controller group, then the button in it</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Sticks and triggers</source>
        <translation>Sticks et gâchettes</translation>
    </message>
    <message>
        <source>Reset Controller</source>
        <translation>Réinitialiser la manette</translation>
    </message>
    <message>
        <source>Click a binding and press the key you want. Escape cancels.</source>
        <translation>Cliquez sur une assignation, puis appuyez sur la touche voulue. Échap annule.</translation>
    </message>
    <message>
        <source>Bindings are stored as SDL scancode names, which are physical key
positions rather than letters. On a US or UK layout what you press is
what is stored. On AZERTY or Dvorak the position and the letter differ,
and it is the letter that gets written, Qt cannot see the position.

Keys with no name, the Command and Menu keys, media keys, and anything
your layout only produces with a modifier, are refused rather than
guessed at.</source>
        <translation>Les assignations sont enregistrées sous forme de noms de scancodes SDL,
qui désignent des positions physiques de touches et non des lettres. Sur
un clavier QWERTY américain ou britannique, la touche pressée est celle
qui est enregistrée. En AZERTY ou en Dvorak, la position et la lettre
diffèrent, et c&apos;est la lettre qui est écrite&#xa0;: Qt ne voit pas la position.

Les touches sans nom, les touches Commande et Menu, les touches
multimédia et tout ce que votre clavier ne produit qu&apos;avec une touche
de modification sont refusées plutôt que devinées.</translation>
    </message>
    <message>
        <source>Click, then press the key for %1.</source>
        <translation>Cliquez, puis appuyez sur la touche voulue pour %1.</translation>
    </message>
    <message>
        <source>Reset Keyboard</source>
        <translation>Réinitialiser le clavier</translation>
    </message>
    <message>
        <source>Extract Files</source>
        <translation>Extraire les fichiers</translation>
    </message>
    <message>
        <source>Extracting the game&apos;s files…</source>
        <translation>Extraction des fichiers du jeu…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Extracting the game&apos;s files… %1 of %2 MB</source>
        <translation>Extraction des fichiers du jeu… %1 sur %2 Mo</translation>
    </message>
    <message>
        <source>The game&apos;s files could not be extracted, and nothing was left behind.

%1</source>
        <translation>Les fichiers du jeu n&apos;ont pas pu être extraits&#xa0;; aucun fichier partiel n&apos;a été laissé.

%1</translation>
    </message>
    <message>
        <source>The game&apos;s files are in:

%1

The game now uses that folder, so the image can be moved or deleted. The change is kept when you save.</source>
        <translation>Les fichiers du jeu se trouvent dans&#xa0;:

%1

Le jeu utilise désormais ce dossier&#xa0;: l&apos;image disque peut donc être déplacée ou supprimée. Ce changement sera conservé à l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>This disc has already been extracted to:

%1

Use that folder?</source>
        <translation>Ce disque a déjà été extrait dans&#xa0;:

%1

Utiliser ce dossier&#xa0;?</translation>
    </message>
    <message>
        <source>Use It</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>%1 already exists, and it is not an extraction of this disc. Extracting only ever makes a new folder, so choose another place.</source>
        <translation>%1 existe déjà et ne provient pas de l&apos;extraction de ce disque. L&apos;extraction crée toujours un nouveau dossier&#xa0;: choisissez un autre emplacement.</translation>
    </message>
    <message>
        <source>Copy the game&apos;s files out of the disc image into this folder?

%1

They take %2 MB. The image itself is not changed.</source>
        <translation>Copier les fichiers du jeu de l&apos;image disque vers ce dossier&#xa0;?

%1

Ils occupent %2 Mo. L&apos;image disque elle-même n&apos;est pas modifiée.</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Extraire</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Choisir un autre dossier…</translation>
    </message>
    <message>
        <source>Choose where to put the game&apos;s files</source>
        <translation>Choisir où placer les fichiers du jeu</translation>
    </message>
    <message>
        <source>Pellmell Kickabout (Europe)</source>
        <translation>Pellmell Kickabout (Europe)</translation>
    </message>
    <message>
        <source>Pellmell Derby (Japan)</source>
        <translation>Pellmell Derby (Japon)</translation>
    </message>
    <message>
        <source>Pellmell Derby (USA)</source>
        <translation>Pellmell Derby (États-Unis)</translation>
    </message>
    <message>
        <source>Game files</source>
        <translation>Fichiers du jeu</translation>
    </message>
    <message>
        <source>Found automatically</source>
        <translation>Détecté automatiquement</translation>
    </message>
    <message>
        <source>Disc Image…</source>
        <translation>Image…</translation>
    </message>
    <message>
        <source>Play straight from your disc image.</source>
        <translation>Jouer directement depuis votre image disque.</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Dossier…</translation>
    </message>
    <message>
        <source>Use a folder of files already extracted from the disc.</source>
        <translation>Utiliser un dossier de fichiers déjà extraits du disque.</translation>
    </message>
    <message>
        <source>Extract Files…</source>
        <translation>Extraire les fichiers…</translation>
    </message>
    <message>
        <source>Optional. The game plays from the image as it is; extracting copies its files into a folder, so the image can be put away.</source>
        <translation>Facultatif. Le jeu fonctionne directement depuis l&apos;image disque&#xa0;; l&apos;extraction copie ses fichiers dans un dossier, pour que vous puissiez ranger l&apos;image.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>The menu opens as soon as the game starts. F1 opens and closes it while you play.</source>
        <translation>Le menu s&apos;ouvre dès le lancement du jeu. F1 l&apos;ouvre et le ferme en cours de partie.</translation>
    </message>
    <message>
        <source>✗ There is no game disc beside the game, and it cannot start without one. Choose your disc image.</source>
        <translation>✗ Aucun disque n&apos;a été trouvé à côté du jeu, qui ne peut pas démarrer sans. Choisissez votre image disque.</translation>
    </message>
    <message>
        <source>The game will use %1, which is beside it.</source>
        <translation>Le jeu utilisera %1, qui se trouve à côté de lui.</translation>
    </message>
    <message>
        <source>✓ %1, from a disc image (%2).</source>
        <translation>✓ %1, image disque (%2).</translation>
    </message>
    <message>
        <source>✓ This is the right folder.</source>
        <translation>✓ C&apos;est le bon dossier.</translation>
    </message>
    <message>
        <source>✓ %1, from an extracted disc.</source>
        <translation>✓ %1, fichiers extraits du disque.</translation>
    </message>
    <message>
        <source>✗ One level too high: the files folder inside this one is the one to choose.</source>
        <translation>✗ Un niveau trop haut&#xa0;: choisissez le dossier «&#xa0;files&#xa0;» qu&apos;il contient.</translation>
    </message>
    <message>
        <source>✗ No game files here. Look for the folder with common.ini in it.</source>
        <translation>✗ Aucun fichier du jeu ici. Cherchez le dossier qui contient common.ini.</translation>
    </message>
    <message>
        <source>✗ There is no such file or folder.</source>
        <translation>✗ Ce fichier ou dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Read by the European and Japanese releases.</source>
        <translation>Pris en compte par les versions européenne et japonaise.</translation>
    </message>
    <message>
        <source>This copy is the European release, so this applies.</source>
        <translation>Cette copie est la version européenne&#xa0;: ce réglage s&apos;applique.</translation>
    </message>
    <message>
        <source>This copy is the Japanese release, so this applies.</source>
        <translation>Cette copie est la version japonaise&#xa0;: ce réglage s&apos;applique.</translation>
    </message>
    <message>
        <source>This copy is the %1 release, which has one language of its own.</source>
        <translation>Cette copie est la version %1, qui n&apos;existe qu&apos;en une seule langue.</translation>
    </message>
    <message>
        <source>American</source>
        <translation>américaine</translation>
    </message>
    <message>
        <source>GameCube disc images (%1)</source>
        <translation>Images disque GameCube (%1)</translation>
    </message>
    <message>
        <source>ISO or GCM image, NKit included (*.iso *.gcm)</source>
        <translation>Image ISO ou GCM, NKit compris (*.iso *.gcm)</translation>
    </message>
    <message>
        <source>Compressed ISO (*.ciso)</source>
        <translation>ISO compressée (*.ciso)</translation>
    </message>
    <message>
        <source>Dolphin GCZ (*.gcz)</source>
        <translation>GCZ de Dolphin (*.gcz)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose your Pellmell Derby disc image</source>
        <translation>Choisir l&apos;image disque de Pellmell Derby</translation>
    </message>
    <message>
        <source>Choose the folder holding the game&apos;s files</source>
        <translation>Choisir le dossier contenant les fichiers du jeu</translation>
    </message>
    <message>
        <source>%1: 1 texture</source>
        <translation>%1&#xa0;: 1 texture</translation>
    </message>
    <message>
        <source>%1: %2 textures</source>
        <translation>%1&#xa0;: %2 textures</translation>
    </message>
    <message>
        <source>Texture packs</source>
        <translation>Packs de textures</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>No packs yet. Each pack goes in a folder of its own in the textures folder.</source>
        <translation>Aucun pack pour l&apos;instant. Chaque pack se place dans un sous-dossier du dossier des textures.</translation>
    </message>
    <message>
        <source>All packs</source>
        <translation>Tous les packs</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (introuvable)</translation>
    </message>
    <message>
        <source>Could not create %1.</source>
        <translation>Impossible de créer %1.</translation>
    </message>
    <message>
        <source>Saved to %1; the file that could not be read was kept as %2</source>
        <translation>Enregistré dans %1&#xa0;; le fichier illisible a été conservé sous le nom %2</translation>
    </message>
    <message>
        <source>✗ This name is not valid UTF-8, so it cannot be used as it is. Rename the file or folder.</source>
        <translation>✗ Ce nom n&apos;est pas de l&apos;UTF-8 valide, il ne peut donc pas être utilisé tel quel. Renommez le fichier ou le dossier.</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>Render resolution</source>
        <translation>Résolution de rendu</translation>
    </message>
    <message>
        <source>The resolution the game renders at, independent of your window size. Higher is sharper and costs graphics performance.</source>
        <translation>La résolution de rendu du jeu, indépendante de la taille de la fenêtre. Plus elle est élevée, plus l&apos;image est nette, mais plus elle sollicite la carte graphique.</translation>
    </message>
    <message>
        <source>Anti-aliasing</source>
        <translation>Anticrénelage</translation>
    </message>
    <message>
        <source>Multisampling, which smooths the stepped edges on high-contrast lines like the goal net. Costs some graphics performance.</source>
        <translation>Multiéchantillonnage, qui adoucit les bords en escalier des lignes très contrastées comme le filet du but. Sollicite un peu plus la carte graphique.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On (4x)</source>
        <translation>Activé (4x)</translation>
    </message>
    <message>
        <source>Texture filtering</source>
        <translation>Filtrage des textures</translation>
    </message>
    <message>
        <source>Anisotropic filtering, which keeps textures sharp at grazing angles, so the far half of the pitch keeps its grain. Nearly free.</source>
        <translation>Filtrage anisotrope, qui garde les textures nettes sous les angles rasants, pour que la moitié lointaine du terrain conserve son grain. Impact quasi nul sur les performances.</translation>
    </message>
    <message>
        <source>Off (as the console)</source>
        <translation>Désactivé (comme la console)</translation>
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
        <translation>Limite de FPS</translation>
    </message>
    <message>
        <source>Caps the frame rate. Lower it to reduce heat, fan noise and power draw on a laptop.</source>
        <translation>Plafonne le nombre d&apos;images par seconde. Baissez-le pour réduire la chauffe, le bruit du ventilateur et la consommation d&apos;un portable.</translation>
    </message>
    <message>
        <source>Vertical sync</source>
        <translation>Synchronisation verticale</translation>
    </message>
    <message>
        <source>Synchronises each frame with your display&apos;s refresh, so the image cannot tear into two mismatched halves as the camera pans.</source>
        <translation>Synchronise chaque image avec le rafraîchissement de votre écran, pour que l&apos;image ne se déchire pas en deux moitiés décalées quand la caméra pivote.</translation>
    </message>
    <message>
        <source>On (steadiest)</source>
        <translation>Activé (plus stable)</translation>
    </message>
    <message>
        <source>Relaxed (more responsive)</source>
        <translation>Souple (plus réactif)</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Format d&apos;image</translation>
    </message>
    <message>
        <source>The aspect ratio the game renders for. Leave it following the window unless the image looks stretched.</source>
        <translation>Le format d&apos;image du rendu du jeu. Laissez-le suivre la fenêtre, sauf si l&apos;image semble étirée.</translation>
    </message>
    <message>
        <source>Graphics API</source>
        <translation>API graphique</translation>
    </message>
    <message>
        <source>Which graphics API the game renders through. Automatic picks the right one for your system; change it only to work around a driver problem.</source>
        <translation>L&apos;API graphique qu&apos;utilise le jeu pour son rendu. Automatique choisit celle qui convient à votre système&#xa0;; ne la changez que pour contourner un problème de pilote.</translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation>Automatique (recommandé)</translation>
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
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Whether the game starts fullscreen. F11 toggles it at any time, so this only sets the initial state.</source>
        <translation>Indique si le jeu démarre en plein écran. F11 permet de basculer à tout moment&#xa0;: ce réglage ne fixe donc que l&apos;état de départ.</translation>
    </message>
    <message>
        <source>Automatic (fullscreen in Steam&apos;s Game Mode)</source>
        <translation>Automatique (plein écran en mode Jeu de Steam)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause when you click away from the game</source>
        <translation>Mettre en pause quand vous cliquez hors du jeu</translation>
    </message>
    <message>
        <source>Suspends the game when the window loses focus, rather than letting it run in the background.</source>
        <translation>Met le jeu en pause quand sa fenêtre n&apos;est plus active, au lieu de le laisser tourner en arrière-plan.</translation>
    </message>
    <message>
        <source>Game disc</source>
        <translation>Disque du jeu</translation>
    </message>
    <message>
        <source>Your own copy of the game: a disc image, or a folder extracted from one. Leave it empty to use whichever is beside the game.</source>
        <translation>Votre propre copie du jeu&#xa0;: une image disque, ou un dossier extrait d&apos;une image. Laissez vide pour utiliser celle qui se trouve à côté du jeu.</translation>
    </message>
    <message>
        <source>Packs</source>
        <translation>Packs</translation>
    </message>
    <message>
        <source>Use texture packs</source>
        <translation>Utiliser les packs de textures</translation>
    </message>
    <message>
        <source>Replacement textures, including packs made for Dolphin.</source>
        <translation>Textures de remplacement, y compris les packs conçus pour Dolphin.</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Pack</translation>
    </message>
    <message>
        <source>Loads one pack when the textures folders hold several.</source>
        <translation>Charge un seul pack quand les dossiers de textures en contiennent plusieurs.</translation>
    </message>
    <message>
        <source>Pack making</source>
        <translation>Création de packs</translation>
    </message>
    <message>
        <source>Save the game&apos;s textures as it loads them</source>
        <translation>Enregistrer les textures chargées</translation>
    </message>
    <message>
        <source>Saves each texture as a picture. An edited copy that keeps its file name and proportions replaces the original when put in a pack.</source>
        <translation>Enregistre chaque texture sous forme d&apos;image. Une copie modifiée qui garde son nom de fichier et ses proportions remplace l&apos;original une fois placée dans un pack.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language of menus and on-screen text. The American release is English only, and Japanese needs the Japanese release.</source>
        <translation>La langue des menus et des textes à l&apos;écran. La version américaine est uniquement en anglais, et le japonais nécessite la version japonaise.</translation>
    </message>
    <message>
        <source>Disc default</source>
        <translation>Langue du disque</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Unlock every stadium, team and cup</source>
        <translation>Débloquer tous les stades, équipes et coupes</translation>
    </message>
    <message>
        <source>Makes every stadium, team and cup mode available without earning them first.</source>
        <translation>Rend disponibles tous les stades, équipes et modes coupe sans avoir à les débloquer.</translation>
    </message>
    <message>
        <source>Discord (Rich Presence)</source>
        <translation>Discord (Rich Presence)</translation>
    </message>
    <message>
        <source>Show what you&apos;re playing on Discord</source>
        <translation>Montrer à quoi vous jouez sur Discord</translation>
    </message>
    <message>
        <source>Your Discord profile shows the mode, the captains and the score while you play. Discord has to be open on this computer.</source>
        <translation>Votre profil Discord affiche le mode, les capitaines et le score pendant que vous jouez. Discord doit être ouvert sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation>Mode débogage</translation>
    </message>
    <message>
        <source>Show the debug menu</source>
        <translation>Afficher le menu de débogage</translation>
    </message>
    <message>
        <source>The developer menu: frame timings, cheats, camera and render controls. F1 opens and closes it.</source>
        <translation>Le menu développeur&#xa0;: temps d&apos;image, codes de triche, commandes de caméra et de rendu. F1 l&apos;ouvre et le ferme.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Play with the keyboard</source>
        <translation>Jouer au clavier</translation>
    </message>
    <message>
        <source>Installs the keyboard as a controller. Turn it off to free the keys if you only play on a pad.</source>
        <translation>Utilise le clavier comme une manette. Désactivez cette option pour libérer les touches si vous ne jouez qu&apos;à la manette.</translation>
    </message>
    <message>
        <source>Button prompts</source>
        <translation>Icônes des boutons</translation>
    </message>
    <message>
        <source>Show the controls bound on the active device, or choose a controller style.</source>
        <translation>Affiche les assignations de l&apos;appareil utilisé, ou les icônes du style de manette choisi.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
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
        <translation>Générique</translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation>Sticks</translation>
    </message>
    <message>
        <source>Swap the two sticks</source>
        <translation>Inverser les deux sticks</translation>
    </message>
    <message>
        <source>Move with the right stick and aim with the left.</source>
        <translation>Se déplacer avec le stick droit et viser avec le gauche.</translation>
    </message>
    <message>
        <source>Stick deadzone</source>
        <translation>Zone morte des sticks</translation>
    </message>
    <message>
        <source>How far a stick must travel before input registers. Raise it if a worn stick drifts at rest.</source>
        <translation>La course qu&apos;un stick doit parcourir avant que le mouvement soit pris en compte. Augmentez-la si un stick usé dérive au repos.</translation>
    </message>
    <message>
        <source>Trigger point</source>
        <translation>Point de déclenchement</translation>
    </message>
    <message>
        <source>How far a trigger must travel to register as a press.</source>
        <translation>La course qu&apos;une gâchette doit parcourir pour compter comme un appui.</translation>
    </message>
    <message>
        <source>Rumble</source>
        <translation>Vibrations</translation>
    </message>
    <message>
        <source>Vibrate the controller</source>
        <translation>Faire vibrer la manette</translation>
    </message>
    <message>
        <source>Force feedback on tackles, saves and goals.</source>
        <translation>Vibrations lors des tacles, des arrêts et des buts.</translation>
    </message>
    <message>
        <source>Rumble strength</source>
        <translation>Intensité des vibrations</translation>
    </message>
    <message>
        <source>Force feedback intensity, from a faint buzz to the full motor.</source>
        <translation>Intensité des vibrations, d&apos;un léger frémissement à la pleine puissance du moteur.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Play music and sound effects</source>
        <translation>Activer la musique et les effets sonores</translation>
    </message>
    <message>
        <source>Music and sound effects. On by default.</source>
        <translation>Musique et effets sonores. Activés par défaut.</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Write a sound report when the game quits</source>
        <translation>Écrire un rapport audio à la fermeture du jeu</translation>
    </message>
    <message>
        <source>Writes a diagnostic report on the mixer when the game exits, to attach to a bug report.</source>
        <translation>Écrit un rapport de diagnostic sur le mixeur audio à la fermeture du jeu, à joindre à un rapport de bug.</translation>
    </message>
    <message>
        <source>Face buttons</source>
        <translation>Boutons d&apos;action</translation>
    </message>
    <message>
        <source>Shoulders and Start</source>
        <translation>Gâchettes et Start</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>Croix directionnelle</translation>
    </message>
    <message>
        <source>Control stick</source>
        <translation>Stick directionnel</translation>
    </message>
    <message>
        <source>C-stick</source>
        <translation>Stick C</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>d-pad or stick direction</comment>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>d-pad or stick direction</comment>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>d-pad or stick direction</comment>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>d-pad or stick direction</comment>
        <translation>Droite</translation>
    </message>
</context>
</TS>
