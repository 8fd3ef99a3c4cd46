<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AppPaths</name>
    <message>
        <source>%1 is not executable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not in %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Technical details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting&apos;s own documentation, as shipped with the game:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In pellmell.ini: &lt;b&gt;%1&lt;/b&gt; &amp;nbsp;&amp;nbsp; As a variable: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <source>What this setting does</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and start %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the settings first: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellmell Derby Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (from the file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellmell Derby Settings (unsaved changes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (new, from %2 when you save)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (new, created when you save)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put every setting in this window back to the way it came?

Anything under Advanced is left alone: those are not this window&apos;s to reset. Nothing is written until you press Save.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>Render resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The resolution the game renders at, independent of your window size. Higher is sharper and costs graphics performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anti-aliasing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multisampling, which smooths the stepped edges on high-contrast lines like the goal net. Costs some graphics performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On (4x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture filtering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anisotropic filtering, which keeps textures sharp at grazing angles, so the far half of the pitch keeps its grain. Nearly free.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off (as the console)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame rate limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps the frame rate. Lower it to reduce heat, fan noise and power draw on a laptop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronises each frame with your display&apos;s refresh, so the image cannot tear into two mismatched halves as the camera pans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On (steadiest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relaxed (more responsive)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The aspect ratio the game renders for. Leave it following the window unless the image looks stretched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which graphics API the game renders through. Automatic picks the right one for your system; change it only to work around a driver problem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic (recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct3D 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vulkan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenGL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenGL ES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether the game starts fullscreen. F11 toggles it at any time, so this only sets the initial state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic (fullscreen in Steam&apos;s Game Mode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause when you click away from the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspends the game when the window loses focus, rather than letting it run in the background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your own copy of the game: a disc image, or a folder extracted from one. Leave it empty to use whichever is beside the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use texture packs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replacement textures, including packs made for Dolphin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loads one pack when the textures folders hold several.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pack making</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the game&apos;s textures as it loads them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves each texture as a picture. An edited copy that keeps its file name and proportions replaces the original when put in a pack.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of menus and on-screen text. The American release is English only, and Japanese needs the Japanese release.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disc default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock every stadium, team and cup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes every stadium, team and cup mode available without earning them first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discord (Rich Presence)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show what you&apos;re playing on Discord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Discord profile shows the mode, the captains and the score while you play. Discord has to be open on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the debug menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The developer menu: frame timings, cheats, camera and render controls. F1 opens and closes it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation type="unfinished">Clavier</translation>
    </message>
    <message>
        <source>Play with the keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installs the keyboard as a controller. Turn it off to free the keys if you only play on a pad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button prompts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the controls bound on the active device, or choose a controller style.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GameCube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PlayStation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nintendo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steam Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap the two sticks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move with the right stick and aim with the left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stick deadzone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far a stick must travel before input registers. Raise it if a worn stick drifts at rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far a trigger must travel to register as a press.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rumble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibrate the controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force feedback on tackles, saves and goals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rumble strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force feedback intensity, from a faint buzz to the full motor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play music and sound effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music and sound effects. On by default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a sound report when the game quits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes a diagnostic report on the mixer when the game exits, to attach to a bug report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shoulders and Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control stick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C-stick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <comment>d-pad or stick direction</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <comment>d-pad or stick direction</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <comment>d-pad or stick direction</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <comment>d-pad or stick direction</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
