/*
 * Builds, once and in the language installed at that moment, the catalogue of configuration keys
 * this tool edits, and answers queries on it. Factory helpers combine a key, a section, translated
 * texts and untranslated technical notes into Setting and Binding values. The make functions and
 * the Registry constructor assemble these into per-page lists and a hash indexed by normalised
 * key. The Registry is a function-local static created by the first Schema call; retranslate
 * rebuilds it in full and moves the new contents into that same instance.
 */
#include "schema/schema.h"

#include "config/inifile.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace {

// A source text and, for a short one that means different things in
// different menus, the comment that tells its translations apart.
struct Text
{
    // The constructor is not explicit, so both a bare string from QT_TRANSLATE_NOOP and the braced
    // pair from QT_TRANSLATE_NOOP3 convert to a Text wherever one is expected.
    Text(const char *source, const char *comment = nullptr)
        : source(source)
        , comment(comment)
    {
    }

    // Both pointers refer to string literals and own nothing; comment stays null for texts that
    // need no disambiguation.
    const char *source;
    const char *comment;
};

// The context must stay "Schema", the context every marker in this file names, or lookups miss the
// extracted translations. With no translation installed, Qt returns the source text.
QString translated(const Text &text)
{
    return QCoreApplication::translate("Schema", text.source, text.comment);
}

// Keeps the input order, which choice() relies on to pair each label with the value at the same
// index.
QList<QString> translatedList(std::initializer_list<Text> sources)
{
    QList<QString> result;
    result.reserve(int(sources.size()));
    for (const Text &source : sources)
        result.append(translated(source));
    return result;
}

// Key, section, default and technical note are Latin-1 literals, converted as they are and never
// translated. Label and description arrive already translated. Every setting built through these
// helpers is marked documented.
Setting scalar(const char *key, const char *section, const QString &label, const char *defaultValue,
               const QString &description, const char *technicalNote)
{
    Setting s;
    s.key = QString::fromLatin1(key);
    s.section = QString::fromLatin1(section);
    s.label = label;
    s.defaultValue = QString::fromLatin1(defaultValue);
    s.description = description;
    s.technicalNote = QString::fromLatin1(technicalNote);
    s.documented = true;
    return s;
}

// A scalar with the text of its on/off switch added.
Setting toggle(const char *key, const char *section, const QString &label, const char *defaultValue,
               const QString &switchText, const QString &description, const char *technicalNote)
{
    Setting s = scalar(key, section, label, defaultValue, description, technicalNote);
    s.switchText = switchText;
    return s;
}

// choiceValues and choiceLabels are paired by index. An empty value stands for leaving the key
// unset; for backend, the value "" is shown as "Automatic (recommended)".
Setting choice(const char *key, const char *section, const QString &label, const char *defaultValue,
               const QString &description, const char *technicalNote, const QList<QString> &choiceValues,
               const QList<QString> &choiceLabels)
{
    Setting s = scalar(key, section, label, defaultValue, description, technicalNote);
    s.choiceValues = choiceValues;
    s.choiceLabels = choiceLabels;
    return s;
}

// Every binding goes in the input section. Label and group stay untranslated English here;
// bindingLabel and groupLabel translate them for display by comparing against these exact strings.
Binding binding(const char *key, const char *label, const char *defaultValue, const char *group)
{
    return Binding{QString::fromLatin1(key), QStringLiteral("input"), QString::fromLatin1(label),
                   QString::fromLatin1(defaultValue), QString::fromLatin1(group)};
}

// Each choice's default is one of its values. aniso's "16" is the fifth value and shows as "16x";
// vsync's "0" is the second, shown as "Relaxed (more responsive)"; fullscreen's "" is the first,
// shown as Automatic.
QList<Setting> makeDisplay()
{
    // Where one English word carries different meanings, QT_TRANSLATE_NOOP3 adds a comment, as for
    // the two "Off" labels of msaa and fullscreen and the "Pause" row label. Translators then see
    // them as separate entries.
    return {
        scalar("res_scale", "display", translated(QT_TRANSLATE_NOOP("Schema", "Render resolution")), "",
               translated(QT_TRANSLATE_NOOP("Schema", "The resolution the game renders at, independent of your window size. Higher is sharper and costs graphics performance.")),
               "Internal render resolution, as a multiple of the console's 448 rows. Unset, it follows the window; on a Steam Deck it is the panel's 800 rows (1.786) even when docked."),
        choice("msaa", "display", translated(QT_TRANSLATE_NOOP("Schema", "Anti-aliasing")), "1",
               translated(QT_TRANSLATE_NOOP("Schema", "Multisampling, which smooths the stepped edges on high-contrast lines like the goal net. Costs some graphics performance.")),
               "Multisampling. Init-time only. 1 is the default and 4 is the only other value worth setting.",
               {"1", "4"},
               translatedList({QT_TRANSLATE_NOOP3("Schema", "Off", "anti-aliasing setting"),
                               QT_TRANSLATE_NOOP("Schema", "On (4x)")})),
        choice("aniso", "display", translated(QT_TRANSLATE_NOOP("Schema", "Texture filtering")), "16",
               translated(QT_TRANSLATE_NOOP("Schema", "Anisotropic filtering, which keeps textures sharp at grazing angles, so the far half of the pitch keeps its grain. Nearly free.")),
               "Anisotropic texture filtering: 1, 2, 4, 8 or 16.",
               {"1", "2", "4", "8", "16"},
               translatedList({QT_TRANSLATE_NOOP("Schema", "Off (as the console)"),
                               QT_TRANSLATE_NOOP("Schema", "2x"),
                               QT_TRANSLATE_NOOP("Schema", "4x"),
                               QT_TRANSLATE_NOOP("Schema", "8x"),
                               QT_TRANSLATE_NOOP("Schema", "16x")})),
        scalar("fps_limit", "display", translated(QT_TRANSLATE_NOOP("Schema", "Frame rate limit")), "",
               translated(QT_TRANSLATE_NOOP("Schema", "Caps the frame rate. Lower it to reduce heat, fan noise and power draw on a laptop.")),
               "Frame rate cap in Hz, or 0 for unlimited."),
        choice("vsync", "display", translated(QT_TRANSLATE_NOOP("Schema", "Vertical sync")), "0",
               translated(QT_TRANSLATE_NOOP("Schema", "Synchronises each frame with your display's refresh, so the image cannot tear into two mismatched halves as the camera pans.")),
               "1 waits for each refresh of your display and gives the steadiest picture. 0 makes the controls more responsive and keeps the frame rate up when your graphics card struggles. Where your system supports it, 0 still avoids tearing.",
               {"1", "0"},
               translatedList({QT_TRANSLATE_NOOP("Schema", "On (steadiest)"),
                               QT_TRANSLATE_NOOP("Schema", "Relaxed (more responsive)")})),
        scalar("aspect", "display", translated(QT_TRANSLATE_NOOP("Schema", "Aspect ratio")), "",
               translated(QT_TRANSLATE_NOOP("Schema", "The aspect ratio the game renders for. Leave it following the window unless the image looks stretched.")),
               "Aspect ratio: auto, 16:9, 4:3, 21:9, any W:H, or a decimal."),
        choice("backend", "display", translated(QT_TRANSLATE_NOOP("Schema", "Graphics API")), "",
               translated(QT_TRANSLATE_NOOP("Schema", "Which graphics API the game renders through. Automatic picks the right one for your system; change it only to work around a driver problem.")),
               "Graphics backend: auto, d3d12, vulkan, metal, opengl, opengles.",
               {"", "d3d12", "vulkan", "metal", "opengl", "opengles"},
               translatedList({QT_TRANSLATE_NOOP("Schema", "Automatic (recommended)"),
                               QT_TRANSLATE_NOOP("Schema", "Direct3D 12"),
                               QT_TRANSLATE_NOOP("Schema", "Vulkan"),
                               QT_TRANSLATE_NOOP("Schema", "Metal"),
                               QT_TRANSLATE_NOOP("Schema", "OpenGL"),
                               QT_TRANSLATE_NOOP("Schema", "OpenGL ES")})),
        choice("fullscreen", "display", translated(QT_TRANSLATE_NOOP("Schema", "Fullscreen")), "",
               translated(QT_TRANSLATE_NOOP("Schema", "Whether the game starts fullscreen. F11 toggles it at any time, so this only sets the initial state.")),
               "1 opens fullscreen and 0 a window. Unset, it is fullscreen under Steam's Game Mode (gamescope), which scales a window into the screen with black bars, and a window everywhere else.",
               {"", "1", "0"},
               translatedList({QT_TRANSLATE_NOOP("Schema", "Automatic (fullscreen in Steam's Game Mode)"),
                               QT_TRANSLATE_NOOP3("Schema", "On", "fullscreen setting"),
                               QT_TRANSLATE_NOOP3("Schema", "Off", "fullscreen setting")})),
        toggle("pause_on_focus_lost", "display", translated(QT_TRANSLATE_NOOP3("Schema", "Pause", "row label: whether the game pauses when its window loses focus")), "0",
               translated(QT_TRANSLATE_NOOP("Schema", "Pause when you click away from the game")),
               translated(QT_TRANSLATE_NOOP("Schema", "Suspends the game when the window loses focus, rather than letting it run in the background.")),
               "Stop the game when its window loses focus. 0 by default and deliberately: the attract mode and the demo match are worth leaving to run, and a benchmark that stopped would report nothing."),
    };
}

// Settings on this list span several section strings (paths, game, discord, debug), and each keeps
// its own section while the list groups them together.
QList<Setting> makeGame()
{
    return {
        scalar("data", "paths", translated(QT_TRANSLATE_NOOP("Schema", "Game disc")), "",
               translated(QT_TRANSLATE_NOOP("Schema", "Your own copy of the game: a disc image, or a folder extracted from one. Leave it empty to use whichever is beside the game.")),
               "Where the game data is: either the `files` folder of an extracted disc, or a disc image."),
        toggle("textures", "paths", translated(QT_TRANSLATE_NOOP3("Schema", "Packs", "row label: texture packs on or off")), "",
               translated(QT_TRANSLATE_NOOP("Schema", "Use texture packs")),
               translated(QT_TRANSLATE_NOOP("Schema", "Replacement textures, including packs made for Dolphin.")),
               "Texture packs load from mods/textures/ beside the game and mods/textures/ in the user folder. A folder named here loads too and wins over both; 0 turns texture packs off."),
        scalar("texture_pack", "paths", translated(QT_TRANSLATE_NOOP("Schema", "Pack")), "",
               translated(QT_TRANSLATE_NOOP("Schema", "Loads one pack when the textures folders hold several.")),
               "One pack out of the textures folders, by its folder name. Unset loads every pack."),
        toggle("texture_dump", "paths", translated(QT_TRANSLATE_NOOP("Schema", "Pack making")), "0",
               translated(QT_TRANSLATE_NOOP("Schema", "Save the game's textures as it loads them")),
               translated(QT_TRANSLATE_NOOP("Schema", "Saves each texture as a picture. An edited copy that keeps its file name and proportions replaces the original when put in a pack.")),
               "Save each texture the game loads as a PNG named for a texture pack, in a folder per disc file. 1 saves to texture_dumps/ in the user folder; a path saves there."),
        choice("language", "paths", translated(QT_TRANSLATE_NOOP("Schema", "Language")), "",
               translated(QT_TRANSLATE_NOOP("Schema", "The language of menus and on-screen text. The American release is English only, and Japanese needs the Japanese release.")),
               "Menu language: english, german, french, spanish or italian, and japanese on the Japanese disc. Unset keeps the disc's own language. The American disc ignores this.",
               {"", "english", "german", "french", "spanish", "italian", "japanese"},
               translatedList({QT_TRANSLATE_NOOP("Schema", "Disc default"),
                               QT_TRANSLATE_NOOP("Schema", "English"),
                               QT_TRANSLATE_NOOP("Schema", "German"),
                               QT_TRANSLATE_NOOP("Schema", "French"),
                               QT_TRANSLATE_NOOP("Schema", "Spanish"),
                               QT_TRANSLATE_NOOP("Schema", "Italian"),
                               QT_TRANSLATE_NOOP("Schema", "Japanese")})),
        toggle("unlock_all", "game", translated(QT_TRANSLATE_NOOP("Schema", "Extras")), "0",
               translated(QT_TRANSLATE_NOOP("Schema", "Unlock every stadium, team and cup")),
               translated(QT_TRANSLATE_NOOP("Schema", "Makes every stadium, team and cup mode available without earning them first.")),
               "Every stadium, team and cup mode available."),
        toggle("discord", "discord", translated(QT_TRANSLATE_NOOP("Schema", "Discord (Rich Presence)")), "0",
               translated(QT_TRANSLATE_NOOP("Schema", "Show what you're playing on Discord")),
               translated(QT_TRANSLATE_NOOP("Schema", "Your Discord profile shows the mode, the captains and the score while you play. Discord has to be open on this computer.")),
               "Your Discord status while the game runs: in the menus, or a match's mode, cup round, stadium, captains, score and time left. Off by default; 1 turns it on while Discord's desktop app runs."),
        toggle("overlay", "debug", translated(QT_TRANSLATE_NOOP("Schema", "Debug mode")), "0",
               translated(QT_TRANSLATE_NOOP("Schema", "Show the debug menu")),
               translated(QT_TRANSLATE_NOOP("Schema", "The developer menu: frame timings, cheats, camera and render controls. F1 opens and closes it.")),
               "The debug overlay and menu. `menu` opens the menu straight away, `1` draws only the compact heads-up form."),
    };
}

// Some technical notes here contain embedded line breaks, which fromLatin1 keeps as they are.
QList<Setting> makeInputSwitches()
{
    return {
        toggle("keyboard", "input", translated(QT_TRANSLATE_NOOP("Schema", "Keyboard")), "1",
               translated(QT_TRANSLATE_NOOP("Schema", "Play with the keyboard")),
               translated(QT_TRANSLATE_NOOP("Schema", "Installs the keyboard as a controller. Turn it off to free the keys if you only play on a pad.")),
               "0 disables the keyboard pad. The keys below are then not installed at all,\n"
               "for a machine that plays with a pad and wants them back."),
        choice("button_prompts", "input", translated(QT_TRANSLATE_NOOP("Schema", "Button prompts")), "auto",
               translated(QT_TRANSLATE_NOOP("Schema", "Show the controls bound on the active device, or choose a controller style.")),
               "Button art: auto follows the last input device; a named family overrides the art.",
               {"auto", "gamecube", "xbox", "playstation", "nintendo", "steamdeck", "generic", "keyboard"},
               translatedList({QT_TRANSLATE_NOOP("Schema", "Automatic"),
                               QT_TRANSLATE_NOOP("Schema", "GameCube"),
                               QT_TRANSLATE_NOOP("Schema", "Xbox"),
                               QT_TRANSLATE_NOOP("Schema", "PlayStation"),
                               QT_TRANSLATE_NOOP("Schema", "Nintendo"),
                               QT_TRANSLATE_NOOP("Schema", "Steam Deck"),
                               QT_TRANSLATE_NOOP("Schema", "Generic"),
                               QT_TRANSLATE_NOOP("Schema", "Keyboard")})),
        toggle("pad_swap_sticks", "input", translated(QT_TRANSLATE_NOOP("Schema", "Sticks")), "0",
               translated(QT_TRANSLATE_NOOP("Schema", "Swap the two sticks")),
               translated(QT_TRANSLATE_NOOP("Schema", "Move with the right stick and aim with the left.")),
               "1 swaps the left and right sticks, so the right stick moves the player and\n"
               "the left one aims. The GameCube's own layout is the other way round."),
        scalar("pad_deadzone", "input", translated(QT_TRANSLATE_NOOP("Schema", "Stick deadzone")), "0.24",
               translated(QT_TRANSLATE_NOOP("Schema", "How far a stick must travel before input registers. Raise it if a worn stick drifts at rest.")),
               "How far a stick has to move before the game sees it, as a fraction of full\n"
               "travel. Raise it on a worn pad that drifts; lower it for finer control."),
        scalar("pad_trigger_threshold", "input", translated(QT_TRANSLATE_NOOP("Schema", "Trigger point")), "0.95",
               translated(QT_TRANSLATE_NOOP("Schema", "How far a trigger must travel to register as a press.")),
               "How far a trigger has to be pulled to count as a press, as a fraction of\n"
               "full travel. The console's L and R had a physical click near the bottom;\n"
               "this is where that click goes."),
        toggle("pad_rumble", "input", translated(QT_TRANSLATE_NOOP("Schema", "Rumble")), "1",
               translated(QT_TRANSLATE_NOOP("Schema", "Vibrate the controller")),
               translated(QT_TRANSLATE_NOOP("Schema", "Force feedback on tackles, saves and goals.")),
               "1 enables force feedback. The game has its own rumble option too, and the\n"
               "shipped `no_pad_rumble` config key turns it off independently of both."),
        scalar("pad_rumble_strength", "input", translated(QT_TRANSLATE_NOOP("Schema", "Rumble strength")), "100",
               translated(QT_TRANSLATE_NOOP("Schema", "Force feedback intensity, from a faint buzz to the full motor.")),
               "Rumble strength as a percentage. 100 is what the console asked for."),
    };
}

// Each default is a name from the KeyNames Qt key table (letters, Space, Return and the arrows).
// Each group is one of the five strings groupLabel recognises. The same label, such as "Up",
// recurs across groups, and bindingName tells them apart.
QList<Binding> makeKeyboardBindings()
{
    return {
        binding("key_a", "A", "X", "Face buttons"),
        binding("key_b", "B", "Z", "Face buttons"),
        binding("key_x", "X", "C", "Face buttons"),
        binding("key_y", "Y", "V", "Face buttons"),
        binding("key_z", "Z", "Space", "Shoulders and Start"),
        binding("key_start", "Start", "Return", "Shoulders and Start"),
        binding("key_l", "L", "Q", "Shoulders and Start"),
        binding("key_r", "R", "E", "Shoulders and Start"),
        binding("key_dpad_up", "Up", "Up", "D-pad"),
        binding("key_dpad_down", "Down", "Down", "D-pad"),
        binding("key_dpad_left", "Left", "Left", "D-pad"),
        binding("key_dpad_right", "Right", "Right", "D-pad"),
        binding("key_stick_up", "Up", "W", "Control stick"),
        binding("key_stick_down", "Down", "S", "Control stick"),
        binding("key_stick_left", "Left", "A", "Control stick"),
        binding("key_stick_right", "Right", "D", "Control stick"),
        binding("key_cstick_up", "Up", "I", "C-stick"),
        binding("key_cstick_down", "Down", "K", "C-stick"),
        binding("key_cstick_left", "Left", "J", "C-stick"),
        binding("key_cstick_right", "Right", "L", "C-stick"),
    };
}

// The catalogue. Translated texts are fetched while it is built, so it speaks
// the language installed at that moment.
struct Registry {
    // Builds every list and the index in one pass, fetching translations as it goes.
    Registry();

    QList<Setting> display;
    QList<Setting> audio;
    QList<Setting> game;
    QList<Setting> inputSwitches;
    QList<Binding> keyboardBindings;
    QList<Binding> gamepadBindings;
    // Keyed by IniFile::normalise of each key, so a lookup matches however the caller writes that
    // key. It holds copies of the settings, plus reduced settings made from the bindings.
    QHash<QString, Setting> index;
};

Registry::Registry()
{
    display = makeDisplay();
    audio = {
        toggle("audio", "audio", translated(QT_TRANSLATE_NOOP("Schema", "Sound")), "1",
               translated(QT_TRANSLATE_NOOP("Schema", "Play music and sound effects")),
               translated(QT_TRANSLATE_NOOP("Schema", "Music and sound effects. On by default.")),
               "Sound: music, effects, the stadium reverb and the movies' own tracks."),
        toggle("log_audio", "audio", translated(QT_TRANSLATE_NOOP("Schema", "Diagnostics")), "0",
               translated(QT_TRANSLATE_NOOP("Schema", "Write a sound report when the game quits")),
               translated(QT_TRANSLATE_NOOP("Schema", "Writes a diagnostic report on the mixer when the game exits, to attach to a bug report.")),
               "Report at exit: ticks rendered, underruns, and whether any non-silent sample was produced; plus the mixer's state every two seconds."),
    };
    game = makeGame();
    inputSwitches = makeInputSwitches();
    keyboardBindings = makeKeyboardBindings();
    // Every default here appears in padButtonNames(). Z, L and R map to rightshoulder and the two
    // triggers, and Start maps to start.
    gamepadBindings = {
        binding("pad_a", "A", "a", "Face buttons"),
        binding("pad_b", "B", "b", "Face buttons"),
        binding("pad_x", "X", "x", "Face buttons"),
        binding("pad_y", "Y", "y", "Face buttons"),
        binding("pad_z", "Z", "rightshoulder", "Shoulders and Start"),
        binding("pad_start", "Start", "start", "Shoulders and Start"),
        binding("pad_l", "L", "lefttrigger", "Shoulders and Start"),
        binding("pad_r", "R", "righttrigger", "Shoulders and Start"),
        binding("pad_dpad_up", "Up", "dpup", "D-pad"),
        binding("pad_dpad_down", "Down", "dpdown", "D-pad"),
        binding("pad_dpad_left", "Left", "dpleft", "D-pad"),
        binding("pad_dpad_right", "Right", "dpright", "D-pad"),
    };

    // Settings are indexed first and bindings after. QHash::insert replaces any entry with the
    // same normalised key, so a later insert wins.
    for (const QList<Setting> *list : {&display, &audio, &game, &inputSwitches}) {
        for (const Setting &s : *list)
            index.insert(IniFile::normalise(s.key), s);
    }
    for (const QList<Binding> *list : {&keyboardBindings, &gamepadBindings}) {
        for (const Binding &b : *list) {
            // A binding becomes a Setting with only key, section, label and default set. It gets
            // no description, choices or switch text, and documented stays at Setting's default.
            Setting s;
            s.key = b.key;
            s.section = b.section;
            s.label = b.label;
            s.defaultValue = b.defaultValue;
            index.insert(IniFile::normalise(s.key), s);
        }
    }
}

// Constructed on the first call to any Schema function, so its texts come from the translator
// installed then. The instance keeps its address for the life of the program.
Registry &registry()
{
    static Registry instance;
    return instance;
}

// A shared default-constructed Setting that get returns for unknown keys, so get can always return
// a reference.
const Setting &none()
{
    static const Setting empty;
    return empty;
}

} // namespace

// Normalises the query the same way the index was built, so spellings that normalise folds
// together find the same record. The returned reference points into the registry's hash, which
// retranslate replaces, so callers should fetch it again after a language change.
const Setting &Schema::get(const QString &key)
{
    const QHash<QString, Setting> &index = registry().index;
    const auto it = index.constFind(IniFile::normalise(key));
    return it == index.constEnd() ? none() : *it;
}

// True for bindings as well as for settings, since both are indexed.
bool Schema::isOwned(const QString &key)
{
    return registry().index.contains(IniFile::normalise(key));
}

const QList<Setting> &Schema::display()
{
    return registry().display;
}

const QList<Setting> &Schema::audio()
{
    return registry().audio;
}

const QList<Setting> &Schema::game()
{
    return registry().game;
}

const QList<Setting> &Schema::inputSwitches()
{
    return registry().inputSwitches;
}

const QList<Binding> &Schema::keyboardBindings()
{
    return registry().keyboardBindings;
}

const QList<Binding> &Schema::gamepadBindings()
{
    return registry().gamepadBindings;
}

// Returns a copy of the settings only, in the order display, audio, game, input switches. Bindings
// are left out here, although get and isOwned know them.
QList<Setting> Schema::all()
{
    const Registry &r = registry();
    return r.display + r.audio + r.game + r.inputSwitches;
}

// Builds a complete fresh Registry under the current translator, then moves each member into the
// existing static, so registry() keeps returning the same object. Every list and the index are
// replaced in the same call.
void Schema::retranslate()
{
    Registry fresh;
    Registry &current = registry();
    current.display = std::move(fresh.display);
    current.audio = std::move(fresh.audio);
    current.game = std::move(fresh.game);
    current.inputSwitches = std::move(fresh.inputSwitches);
    current.keyboardBindings = std::move(fresh.keyboardBindings);
    current.gamepadBindings = std::move(fresh.gamepadBindings);
    current.index = std::move(fresh.index);
}

// Matches the untranslated English group a Binding stores, such as "D-pad", and returns its
// translation; an unrecognised group comes back unchanged. The QT_TRANSLATE_NOOP markers in the
// array only mark these strings for extraction.
QString Schema::groupLabel(const QString &group)
{
    static const char *const groups[] = {
        QT_TRANSLATE_NOOP("Schema", "Face buttons"),
        QT_TRANSLATE_NOOP("Schema", "Shoulders and Start"),
        QT_TRANSLATE_NOOP("Schema", "D-pad"),
        QT_TRANSLATE_NOOP("Schema", "Control stick"),
        QT_TRANSLATE_NOOP("Schema", "C-stick"),
    };
    for (const char *g : groups) {
        if (group == QLatin1String(g))
            return translated(g);
    }
    return group;
}

// Only the four direction words are translated, each with its disambiguating comment; "A" or
// "Start" comes back as given.
QString Schema::bindingLabel(const QString &label)
{
    // Only directions are words; letters and button names read the same in
    // every language. The comment keeps "Up" apart from any other "Up".
    static const struct {
        const char *source;
        const char *comment;
    } directions[] = {
        QT_TRANSLATE_NOOP3("Schema", "Up", "d-pad or stick direction"),
        QT_TRANSLATE_NOOP3("Schema", "Down", "d-pad or stick direction"),
        QT_TRANSLATE_NOOP3("Schema", "Left", "d-pad or stick direction"),
        QT_TRANSLATE_NOOP3("Schema", "Right", "d-pad or stick direction"),
    };
    for (const auto &d : directions) {
        if (label == QLatin1String(d.source))
            return QCoreApplication::translate("Schema", d.source, d.comment);
    }
    return label;
}

// A button returns its label as it stands. A direction gets its group in front, so key_stick_up
// gives "Control stick Up" in English, and translating the "%1 %2" pattern lets a language put the
// direction first.
QString Schema::bindingName(const Binding &binding)
{
    // A button's letter or name says which it is; a direction needs its
    // stick or pad.
    const QStringList directions{QStringLiteral("Up"), QStringLiteral("Down"), QStringLiteral("Left"),
                                 QStringLiteral("Right")};
    if (!directions.contains(binding.label))
        return binding.label;
    return QCoreApplication::translate("Schema", "%1 %2", "a stick or the d-pad, then a direction in it")
        .arg(groupLabel(binding.group), bindingLabel(binding.label));
}

// Built once, on the first call. These 17 names include every gamepad default above, such as a,
// rightshoulder, start, lefttrigger and dpup.
const QList<QString> &Schema::padButtonNames()
{
    static const QList<QString> names = {
        "a", "b", "x", "y", "back", "guide", "start", "leftstick", "rightstick",
        "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft", "dpright",
        "lefttrigger", "righttrigger",
    };
    return names;
}
