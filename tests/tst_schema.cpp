/*
 * Checks the Schema catalogue through its static calls: key lookup with Schema::get and
 * Schema::isOwned, the ordered setting and binding lists, the contents of single records, and how
 * Schema::retranslate rebuilds the shown texts from the installed translators. Schema::get returns
 * a reference, so several cases compare addresses to show that keys written differently reach one
 * stored record and that a miss adds nothing. Cases that translate install a translator, call
 * retranslate, read, then remove it and call retranslate again, so later cases see the
 * untranslated texts.
 */
#include "schema/keynames.h"
#include "schema/schema.h"

#include <QCoreApplication>
#include <QSet>
#include <QTest>
#include <QTranslator>

namespace {

// Answers a handful of "Schema" texts the way a German catalogue would, and
// only for the exact disambiguation a source is registered under.
class FakeGerman : public QTranslator
{
public:
    // With nothing loaded the base class would report itself empty; this translator keeps its
    // texts in code, so it answers that it holds some.
    bool isEmpty() const override { return false; }

    // An empty QString is a null string, which Qt reads as no translation found, so the caller
    // falls back to the source text.
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int) const override
    {
        if (qstrcmp(context, "Schema") != 0)
            return QString();
        const QByteArray source(sourceText);
        const QByteArray comment(disambiguation);
        // Under the d-pad disambiguation Up becomes Hoch, while Up with no disambiguation gets
        // another word below, so the test can tell which lookup bindingLabel made.
        if (comment == "d-pad or stick direction") {
            if (source == "Up")
                return QStringLiteral("Hoch");
            return QString();
        }
        // Only Off is answered under this disambiguation; any other source asked for under it
        // stays untranslated.
        if (comment == "anti-aliasing setting")
            return source == "Off" ? QStringLiteral("Aus") : QString();
        // A disambiguation this class does not know gets no answer even when its source matches
        // one of the texts below.
        if (!comment.isEmpty())
            return QString();
        if (source == "Off")
            return QStringLiteral("Aus");
        if (source == "On (4x)")
            return QStringLiteral("An (4x)");
        if (source == "Anti-aliasing")
            return QStringLiteral("Kantenglättung");
        if (source == "D-pad")
            return QStringLiteral("Steuerkreuz");
        // Differs from the d-pad answer above, so a wrong disambiguation shows as a wrong word
        // rather than a pass.
        if (source == "Up")
            return QStringLiteral("Nach oben (Menü)");
        return QString();
    }
};

// Reduces a list to its keys in list order, so order and membership compare as one QStringList;
// the overload below does the same for bindings.
QStringList keysOf(const QList<Setting> &list)
{
    QStringList keys;
    for (const Setting &s : list)
        keys.append(s.key);
    return keys;
}

QStringList keysOf(const QList<Binding> &list)
{
    QStringList keys;
    for (const Binding &b : list)
        keys.append(b.key);
    return keys;
}

} // namespace

class TestSchema : public QObject
{
    Q_OBJECT

private slots:
    void lookupIgnoresCaseBlanksAndPrefix_data();
    void lookupIgnoresCaseBlanksAndPrefix();
    void unknownKeyGivesEmptyRecord_data();
    void unknownKeyGivesEmptyRecord();
    void ownership_data();
    void ownership();
    void listsInOrder();
    void ownedKeysAndSections();
    void scalarRecord();
    void toggleRecord();
    void choiceRecord();
    void bindingDerivedRecord();
    void bindings();
    void padButtonNames();
    void labelsOutsideTheFixedSetsAreKept();
    void retranslateRebuildsTexts();
    void sharedWordsSplitByMenu();
};

void TestSchema::lookupIgnoresCaseBlanksAndPrefix_data()
{
    // Each row differs from the stored key only in case, surrounding blanks including a tab, or
    // one PELLMELL_ prefix.
    QTest::addColumn<QString>("key");
    QTest::newRow("as stored") << "res_scale";
    QTest::newRow("upper case with blanks") << "  RES_SCALE \t";
    QTest::newRow("prefixed") << "PELLMELL_res_scale";
    QTest::newRow("prefix in mixed case") << " pellMell_Res_Scale";
}

void TestSchema::lookupIgnoresCaseBlanksAndPrefix()
{
    QFETCH(QString, key);
    const Setting &s = Schema::get(key);
    // Comparing addresses, not contents, proves each spelling reaches the one stored record.
    QCOMPARE(&s, &Schema::get("res_scale"));
    QCOMPARE(s.key, QStringLiteral("res_scale"));
    // isOwned must normalise the key the same way as get.
    QVERIFY(Schema::isOwned(key));
}

void TestSchema::unknownKeyGivesEmptyRecord_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("known to the port only") << "no_pad_rumble";
    QTest::newRow("empty") << "";
    QTest::newRow("prefix alone") << "PELLMELL_";
    // The prefix is stripped once only, so PELLMELL_res_scale is left and must not be found;
    // likewise an inner blank is not removed.
    QTest::newRow("prefix twice") << "PELLMELL_PELLMELL_res_scale";
    QTest::newRow("inner blank") << "res scale";
}

void TestSchema::unknownKeyGivesEmptyRecord()
{
    QFETCH(QString, key);
    // A miss gives a record with every text and list empty and documented false, so its fields can
    // be read without a separate check.
    const Setting &s = Schema::get(key);
    QVERIFY(s.key.isEmpty());
    QVERIFY(s.section.isEmpty());
    QVERIFY(s.label.isEmpty());
    QVERIFY(s.defaultValue.isEmpty());
    QVERIFY(s.description.isEmpty());
    QVERIFY(s.technicalNote.isEmpty());
    QVERIFY(s.choiceValues.isEmpty());
    QVERIFY(s.choiceLabels.isEmpty());
    QVERIFY(!s.documented);
    // The lookup must not have created an entry.
    QVERIFY(!Schema::isOwned(key));
}

void TestSchema::ownership_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("owned");
    // Bindings count as owned whatever their case, so ownership covers more than the documented
    // settings.
    QTest::newRow("pad binding") << "pad_start" << true;
    QTest::newRow("keyboard binding") << "KEY_CSTICK_RIGHT" << true;
    QTest::newRow("input switch") << "keyboard" << true;
    QTest::newRow("section paths") << "texture_pack" << true;
    QTest::newRow("port key outside the catalogue") << "no_pad_rumble" << false;
    QTest::newRow("read but never written") << "user_dir" << false;
}

void TestSchema::ownership()
{
    QFETCH(QString, key);
    QFETCH(bool, owned);
    QCOMPARE(Schema::isOwned(key), owned);
}

void TestSchema::listsInOrder()
{
    QCOMPARE(keysOf(Schema::display()),
             QStringList({"res_scale", "msaa", "aniso", "fps_limit", "vsync", "aspect", "backend", "fullscreen",
                          "pause_on_focus_lost"}));
    QCOMPARE(keysOf(Schema::audio()), QStringList({"audio", "log_audio"}));
    QCOMPARE(keysOf(Schema::game()),
             QStringList({"data", "textures", "texture_pack", "texture_dump", "language", "unlock_all", "discord",
                          "overlay"}));
    QCOMPARE(keysOf(Schema::inputSwitches()),
             QStringList({"keyboard", "button_prompts", "pad_swap_sticks", "pad_deadzone", "pad_trigger_threshold",
                          "pad_rumble", "pad_rumble_strength"}));

    const QList<Setting> all = Schema::all();
    // all() is the four setting lists joined in the order display, audio, game, input switches: 9
    // + 2 + 8 + 7 = 26, with no bindings.
    QCOMPARE(all.size(), 26);
    QCOMPARE(keysOf(all), keysOf(Schema::display()) + keysOf(Schema::audio()) + keysOf(Schema::game())
                              + keysOf(Schema::inputSwitches()));

    // 20 keyboard bindings and, from the list below, 12 pad bindings.
    QCOMPARE(Schema::keyboardBindings().size(), 20);
    QCOMPARE(keysOf(Schema::gamepadBindings()),
             QStringList({"pad_a", "pad_b", "pad_x", "pad_y", "pad_z", "pad_start", "pad_l", "pad_r", "pad_dpad_up",
                          "pad_dpad_down", "pad_dpad_left", "pad_dpad_right"}));
}

void TestSchema::ownedKeysAndSections()
{
    QSet<QString> keys;
    QHash<QString, int> perSection;
    for (const Setting &s : Schema::all()) {
        // Every setting in all() must carry a label, a description and a technical note.
        QVERIFY2(s.documented, qPrintable(s.key));
        QVERIFY2(!s.label.isEmpty() && !s.description.isEmpty() && !s.technicalNote.isEmpty(), qPrintable(s.key));
        // Choice labels line up with choice values by index, so the two lists must be the same
        // length.
        QVERIFY2(s.choiceLabels.size() == s.choiceValues.size(), qPrintable(s.key));
        // The upper-case spelling must reach the same record for each of them.
        QCOMPARE(&Schema::get(s.key), &Schema::get(s.key.toUpper()));
        keys.insert(s.key);
        ++perSection[s.section];
    }
    for (const QList<Binding> *list : {&Schema::keyboardBindings(), &Schema::gamepadBindings()}) {
        for (const Binding &b : *list) {
            keys.insert(b.key);
            ++perSection[b.section];
        }
    }
    // 26 settings plus 20 keyboard and 12 pad bindings make 58, so the set staying at 58 shows no
    // key appears in two lists.
    QCOMPARE(keys.size(), 58);
    for (const QString &key : keys)
        QVERIFY2(Schema::isOwned(key), qPrintable(key));

    // The 8 game() keys split over four sections: data, textures, texture_pack, texture_dump and
    // language in paths, the rest one each; input holds the 7 switches and all 32 bindings.
    const QHash<QString, int> expected = {{"display", 9}, {"audio", 2}, {"paths", 5}, {"game", 1},
                                          {"discord", 1}, {"debug", 1}, {"input", 7 + 32}};
    QCOMPARE(perSection, expected);
}

void TestSchema::scalarRecord()
{
    // A numeric setting: a default held as text, no switch text and no choice lists.
    const Setting &s = Schema::get("pad_deadzone");
    QCOMPARE(s.key, QStringLiteral("pad_deadzone"));
    QCOMPARE(s.section, QStringLiteral("input"));
    QCOMPARE(s.label, QStringLiteral("Stick deadzone"));
    QCOMPARE(s.defaultValue, QStringLiteral("0.24"));
    QCOMPARE(s.switchText, QString());
    QCOMPARE(s.description,
             QStringLiteral("How far a stick must travel before input registers. Raise it if a worn stick drifts at "
                            "rest."));
    QCOMPARE(s.technicalNote,
             QStringLiteral("How far a stick has to move before the game sees it, as a fraction of full\n"
                            "travel. Raise it on a worn pad that drifts; lower it for finer control."));
    QVERIFY(s.choiceValues.isEmpty());
    QVERIFY(s.choiceLabels.isEmpty());
    QVERIFY(s.documented);
}

void TestSchema::toggleRecord()
{
    const Setting &s = Schema::get("discord");
    QCOMPARE(s.key, QStringLiteral("discord"));
    QCOMPARE(s.section, QStringLiteral("discord"));
    QCOMPARE(s.label, QStringLiteral("Discord (Rich Presence)"));
    // Defaults are text; this toggle's 0 means off, as its technical note says.
    QCOMPARE(s.defaultValue, QStringLiteral("0"));
    QCOMPARE(s.switchText, QStringLiteral("Show what you're playing on Discord"));
    QCOMPARE(s.description,
             QStringLiteral("Your Discord profile shows the mode, the captains and the score while you play. Discord "
                            "has to be open on this computer."));
    QCOMPARE(s.technicalNote,
             QStringLiteral("Your Discord status while the game runs: in the menus, or a match's mode, cup round, "
                            "stadium, captains, score and time left. Off by default; 1 turns it on while Discord's "
                            "desktop app runs."));
    QVERIFY(s.choiceValues.isEmpty());
    QVERIFY(s.documented);

    // A toggle with no default: the port decides.
    QCOMPARE(Schema::get("textures").defaultValue, QString());
    QCOMPARE(Schema::get("textures").switchText, QStringLiteral("Use texture packs"));
}

void TestSchema::choiceRecord()
{
    const Setting &s = Schema::get("backend");
    QCOMPARE(s.key, QStringLiteral("backend"));
    QCOMPARE(s.section, QStringLiteral("display"));
    QCOMPARE(s.label, QStringLiteral("Graphics API"));
    QCOMPARE(s.defaultValue, QString());
    QCOMPARE(s.switchText, QString());
    QCOMPARE(s.description,
             QStringLiteral("Which graphics API the game renders through. Automatic picks the right one for your "
                            "system; change it only to work around a driver problem."));
    QCOMPARE(s.technicalNote, QStringLiteral("Graphics backend: auto, d3d12, vulkan, metal, opengl, opengles."));
    // The empty value comes first and pairs with the Automatic label at the same index.
    QCOMPARE(s.choiceValues, QList<QString>({"", "d3d12", "vulkan", "metal", "opengl", "opengles"}));
    QCOMPARE(s.choiceLabels, QList<QString>({"Automatic (recommended)", "Direct3D 12", "Vulkan", "Metal", "OpenGL",
                                             "OpenGL ES"}));
    QVERIFY(s.documented);

    const Setting &vsync = Schema::get("vsync");
    // vsync lists 1 before 0, so choices keep the catalogue's order, and the default need not be
    // the first.
    QCOMPARE(vsync.choiceValues, QList<QString>({"1", "0"}));
    QCOMPARE(vsync.defaultValue, QStringLiteral("0"));
    // A setting's section is not the list it appears in: language is in game() but its section is
    // paths, and overlay's is debug.
    QCOMPARE(Schema::get("language").section, QStringLiteral("paths"));
    QCOMPARE(Schema::get("language").choiceValues.first(), QString());
    QCOMPARE(Schema::get("overlay").section, QStringLiteral("debug"));
}

void TestSchema::bindingDerivedRecord()
{
    // get also answers for a binding key, with a record built from the binding: label and default
    // filled in, help texts and choices empty, documented false.
    const Setting &s = Schema::get("key_a");
    QCOMPARE(s.key, QStringLiteral("key_a"));
    QCOMPARE(s.section, QStringLiteral("input"));
    QCOMPARE(s.label, QStringLiteral("A"));
    QCOMPARE(s.defaultValue, QStringLiteral("X"));
    QVERIFY(s.switchText.isEmpty());
    QVERIFY(s.description.isEmpty());
    QVERIFY(s.technicalNote.isEmpty());
    QVERIFY(s.choiceValues.isEmpty());
    QVERIFY(s.choiceLabels.isEmpty());
    QVERIFY(!s.documented);

    // Prefix stripping and case folding work for binding keys too.
    QCOMPARE(Schema::get("PELLMELL_PAD_Z").defaultValue, QStringLiteral("rightshoulder"));
}

void TestSchema::bindings()
{
    // Index 5 of the keyboard list is the Start binding; its group places it with the shoulders.
    const Binding &start = Schema::keyboardBindings().at(5);
    QCOMPARE(start.key, QStringLiteral("key_start"));
    QCOMPARE(start.section, QStringLiteral("input"));
    QCOMPARE(start.label, QStringLiteral("Start"));
    QCOMPARE(start.defaultValue, QStringLiteral("Return"));
    QCOMPARE(start.group, QStringLiteral("Shoulders and Start"));

    const Binding &cRight = Schema::keyboardBindings().last();
    QCOMPARE(cRight.key, QStringLiteral("key_cstick_right"));
    QCOMPARE(cRight.label, QStringLiteral("Right"));
    QCOMPARE(cRight.defaultValue, QStringLiteral("L"));
    QCOMPARE(cRight.group, QStringLiteral("C-stick"));

    const Binding &padL = Schema::gamepadBindings().at(6);
    QCOMPARE(padL.key, QStringLiteral("pad_l"));
    QCOMPARE(padL.section, QStringLiteral("input"));
    QCOMPARE(padL.label, QStringLiteral("L"));
    QCOMPARE(padL.defaultValue, QStringLiteral("lefttrigger"));
    QCOMPARE(padL.group, QStringLiteral("Shoulders and Start"));

    // Defaults must be values the pages can show and the port can read.
    const QStringList groups = {"Face buttons", "Shoulders and Start", "D-pad", "Control stick", "C-stick"};
    // Every keyboard default must be a key name KeyNames knows, in one of the five groups.
    for (const Binding &b : Schema::keyboardBindings()) {
        QVERIFY2(KeyNames::isKnown(b.defaultValue), qPrintable(b.key));
        QVERIFY2(groups.contains(b.group), qPrintable(b.key));
    }
    // Pad defaults must be button names from padButtonNames, and pad groups come only from the
    // first three: face buttons, shoulders and Start, d-pad.
    for (const Binding &b : Schema::gamepadBindings()) {
        QVERIFY2(Schema::padButtonNames().contains(b.defaultValue), qPrintable(b.key));
        QVERIFY2(groups.mid(0, 3).contains(b.group), qPrintable(b.key));
    }
}

void TestSchema::padButtonNames()
{
    const QList<QString> &names = Schema::padButtonNames();
    QCOMPARE(names, QList<QString>({"a", "b", "x", "y", "back", "guide", "start", "leftstick", "rightstick",
                                    "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft", "dpright",
                                    "lefttrigger", "righttrigger"}));
    // Equal addresses show each call returns the same stored list.
    QCOMPARE(&Schema::padButtonNames(), &names);
}

void TestSchema::labelsOutsideTheFixedSetsAreKept()
{
    // With no translator installed each text comes back exactly as given, whether or not it is a
    // fixed group or button name, and its case is kept.
    QCOMPARE(Schema::groupLabel("face buttons"), QStringLiteral("face buttons"));
    QCOMPARE(Schema::groupLabel("D-pad"), QStringLiteral("D-pad"));
    QCOMPARE(Schema::bindingLabel("L"), QStringLiteral("L"));
    QCOMPARE(Schema::bindingLabel("up"), QStringLiteral("up"));
    QCOMPARE(Schema::bindingLabel("Up"), QStringLiteral("Up"));
}

void TestSchema::retranslateRebuildsTexts()
{
    // Taken as a copy, not a reference, so it keeps the English texts after retranslate rebuilds
    // the stored record.
    const Setting before = Schema::get("msaa");
    QCOMPARE(before.choiceLabels, QList<QString>({"Off", "On (4x)"}));

    FakeGerman german;
    QVERIFY(QCoreApplication::installTranslator(&german));
    // retranslate rebuilds the stored texts from the translators installed at that moment.
    Schema::retranslate();

    const Setting &msaa = Schema::get("msaa");
    QCOMPARE(msaa.choiceLabels, QList<QString>({"Aus", "An (4x)"}));
    QCOMPARE(msaa.label, QStringLiteral("Kantenglättung"));
    // Values and technical notes are not translated; only labels and choice labels change.
    QCOMPARE(msaa.choiceValues, before.choiceValues);
    QCOMPARE(msaa.technicalNote, before.technicalNote);
    // The display() list holds the same rebuilt record that get returns.
    QCOMPARE(Schema::display().at(1).choiceLabels, msaa.choiceLabels);
    // A copy taken earlier keeps its language.
    QCOMPARE(before.choiceLabels.first(), QStringLiteral("Off"));

    // groupLabel and bindingLabel translate at each call; Down has no answer in the fake
    // catalogue, so it stays English.
    QCOMPARE(Schema::groupLabel("D-pad"), QStringLiteral("Steuerkreuz"));
    QCOMPARE(Schema::bindingLabel("Up"), QStringLiteral("Hoch"));
    QCOMPARE(Schema::bindingLabel("Down"), QStringLiteral("Down"));
    // Stored binding texts stay untranslated.
    QCOMPARE(Schema::keyboardBindings().at(8).group, QStringLiteral("D-pad"));
    QCOMPARE(Schema::keyboardBindings().at(8).label, QStringLiteral("Up"));

    // Removing the translator and rebuilding brings back the English labels.
    QVERIFY(QCoreApplication::removeTranslator(&german));
    Schema::retranslate();
    QCOMPARE(Schema::get("msaa").choiceLabels, before.choiceLabels);
}

// "On" and "Off" agree with what they switch: in Spanish the anti-aliasing
// (el suavizado) is masculine and the fullscreen (la pantalla completa)
// feminine. The real catalogue, compiled in.
void TestSchema::sharedWordsSplitByMenu()
{
    QTranslator spanish;
    QVERIFY(spanish.load(QStringLiteral(":/i18n/pellmell-settings_es.qm")));
    QVERIFY(QCoreApplication::installTranslator(&spanish));
    Schema::retranslate();
    // The labels are copied out before the translator is removed, so the comparisons below run
    // after English is back.
    const QList<QString> msaa = Schema::get("msaa").choiceLabels;
    const QList<QString> fullscreen = Schema::get("fullscreen").choiceLabels;
    QVERIFY(QCoreApplication::removeTranslator(&spanish));
    Schema::retranslate();

    QCOMPARE(msaa, QList<QString>({"Desactivado", "Activado (4x)"}));
    QCOMPARE(fullscreen, QList<QString>({"Automática (pantalla completa en el modo de juego de Steam)", "Activada",
                                         "Desactivada"}));
}

// No widgets are used, so the test runs under a QCoreApplication.
QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
