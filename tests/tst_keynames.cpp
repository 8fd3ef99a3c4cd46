/*
 * Checks KeyNames, which maps Qt key codes and Linux key positions to a fixed list of 101 binding
 * names and back again. fromQt takes a key code plus a keypad flag, and fromEvdev takes a
 * position; evdevCode inverts fromEvdev and returns -1 for an empty or unknown name. isKnown and
 * isModifier classify names against all(), whose order and identity are pinned here. Sweeps tie
 * these together: every name produced must pass isKnown, and positions must cover all() once each.
 */
#include "schema/keynames.h"

#include <QHash>
#include <QSet>
#include <QTest>

class TestKeyNames : public QObject
{
    Q_OBJECT

private slots:
    void fromQt_data();
    void fromQt();
    void everyProducedNameIsKnown();
    void fromEvdev_data();
    void fromEvdev();
    void everyNameHasOnePosition();
    void allNames();
    void isKnown_data();
    void isKnown();
};

void TestKeyNames::fromQt_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    // An empty expected value means the key has no name.
    QTest::addColumn<QString>("expected");

    QTest::newRow("letter A") << int(Qt::Key_A) << false << "A";
    QTest::newRow("letter Z") << int(Qt::Key_Z) << false << "Z";
    QTest::newRow("digit 0") << int(Qt::Key_0) << false << "0";
    QTest::newRow("digit 9") << int(Qt::Key_9) << false << "9";
    QTest::newRow("Return") << int(Qt::Key_Return) << false << "Return";
    // Off the keypad, Key_Enter becomes "Return"; with the flag, both Enter and Return become
    // "Keypad Enter".
    QTest::newRow("Enter on the main block") << int(Qt::Key_Enter) << false << "Return";
    QTest::newRow("Print") << int(Qt::Key_Print) << false << "PrintScreen";
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << false << "PageDown";
    QTest::newRow("F1") << int(Qt::Key_F1) << false << "F1";
    QTest::newRow("F12") << int(Qt::Key_F12) << false << "F12";
    // Function keys are named only up to F12.
    QTest::newRow("F13 has no name") << int(Qt::Key_F13) << false << "";
    QTest::newRow("backslash") << int(Qt::Key_Backslash) << false << "\\";
    QTest::newRow("apostrophe") << int(Qt::Key_Apostrophe) << false << "'";
    QTest::newRow("grave accent") << int(Qt::Key_QuoteLeft) << false << "`";
    QTest::newRow("minus") << int(Qt::Key_Minus) << false << "-";
    // A raw code for a character produced with Shift gets no name, even though the physical key is
    // a digit.
    QTest::newRow("shifted 1 reports !") << 0x21 << false << "";
    QTest::newRow("left shift") << int(Qt::Key_Shift) << false << "";
    QTest::newRow("control") << int(Qt::Key_Control) << false << "";
    QTest::newRow("alt") << int(Qt::Key_Alt) << false << "";
    // Plus is named only when the keypad flag is set.
    QTest::newRow("plus off the keypad") << int(Qt::Key_Plus) << false << "";
    // A code far beyond any table yields an empty name.
    QTest::newRow("unknown code") << 0x7fffffff << false << "";

    QTest::newRow("keypad 0") << int(Qt::Key_0) << true << "Keypad 0";
    QTest::newRow("keypad 5") << int(Qt::Key_5) << true << "Keypad 5";
    QTest::newRow("keypad 9") << int(Qt::Key_9) << true << "Keypad 9";
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true << "Keypad Enter";
    QTest::newRow("keypad Return") << int(Qt::Key_Return) << true << "Keypad Enter";
    QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << true << "Keypad *";
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << true << "Keypad +";
    QTest::newRow("keypad -") << int(Qt::Key_Minus) << true << "Keypad -";
    QTest::newRow("keypad .") << int(Qt::Key_Period) << true << "Keypad .";
    QTest::newRow("keypad /") << int(Qt::Key_Slash) << true << "Keypad /";
    // "Keypad =" is in all() but cannot come from a Qt code; only fromEvdev, at position 117,
    // gives it.
    QTest::newRow("keypad comma") << int(Qt::Key_Comma) << true << "";
    QTest::newRow("keypad equals") << int(Qt::Key_Equal) << true << "";
    // With the flag set the main table is not consulted.
    QTest::newRow("keypad letter") << int(Qt::Key_A) << true << "";
    QTest::newRow("keypad arrow") << int(Qt::Key_Left) << true << "";
}

void TestKeyNames::fromQt()
{
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(QString, expected);
    QCOMPARE(KeyNames::fromQt(key, keypad), expected);
}

void TestKeyNames::everyProducedNameIsKnown()
{
    // A captured key must always be shown as a valid binding.
    QSet<QString> produced;
    // Bounds are exclusive: printable ASCII 0x20 to 0x7e, plus the first 256 special codes from
    // 0x01000000, each tried with the keypad flag both off and on.
    const int ranges[][2] = {{0x20, 0x7f}, {0x01000000, 0x01000100}};
    for (const auto &range : ranges) {
        for (int key = range[0]; key < range[1]; ++key) {
            for (bool keypad : {false, true}) {
                const QString name = KeyNames::fromQt(key, keypad);
                if (name.isEmpty())
                    continue;
                QVERIFY2(KeyNames::isKnown(name), qPrintable(name));
                produced.insert(name);
            }
        }
    }
    // Qt key codes cannot tell the six modifiers' sides, nor the keypad "=".
    QCOMPARE(produced.size(), 101 - 7);
}

// Positions as Linux numbers them (the X key code less 8), named after the
// key at that place on a US layout whatever the layout in use.
void TestKeyNames::fromEvdev_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Escape") << 1 << "Escape";
    QTest::newRow("top row 1") << 2 << "1";
    QTest::newRow("top row 0") << 11 << "0";
    // Position 16 is named "Q" whatever the layout, even where that key prints A.
    QTest::newRow("AZERTY A, QWERTY Q") << 16 << "Q";
    QTest::newRow("QWERTZ Z, QWERTY Y") << 21 << "Y";
    QTest::newRow("AZERTY Q, QWERTY A") << 30 << "A";
    QTest::newRow("QWERTZ Y, QWERTY Z") << 44 << "Z";
    QTest::newRow("AZERTY M, QWERTY ;") << 39 << ";";
    QTest::newRow("left of 1") << 41 << "`";
    QTest::newRow("backslash, # on ISO") << 43 << "\\";
    QTest::newRow("left Shift") << 42 << "Left Shift";
    QTest::newRow("right Shift") << 54 << "Right Shift";
    QTest::newRow("left Ctrl") << 29 << "Left Ctrl";
    QTest::newRow("right Ctrl") << 97 << "Right Ctrl";
    QTest::newRow("left Alt") << 56 << "Left Alt";
    QTest::newRow("right Alt, AltGr") << 100 << "Right Alt";
    QTest::newRow("keypad 7") << 71 << "Keypad 7";
    QTest::newRow("keypad 0") << 82 << "Keypad 0";
    QTest::newRow("keypad period") << 83 << "Keypad .";
    QTest::newRow("keypad Enter") << 96 << "Keypad Enter";
    QTest::newRow("keypad /") << 98 << "Keypad /";
    QTest::newRow("keypad =") << 117 << "Keypad =";
    QTest::newRow("F11 after the keypad") << 87 << "F11";
    QTest::newRow("Print is SysRq") << 99 << "PrintScreen";
    QTest::newRow("Pause") << 119 << "Pause";
    QTest::newRow("Delete") << 111 << "Delete";
    // Positions with no name, as well as 0, negative codes and codes past the table, all yield an
    // empty name.
    QTest::newRow("Num Lock") << 69 << "";
    QTest::newRow("ISO key left of Z") << 86 << "";
    QTest::newRow("keypad comma") << 121 << "";
    QTest::newRow("left Super") << 125 << "";
    QTest::newRow("Menu") << 127 << "";
    QTest::newRow("none") << 0 << "";
    QTest::newRow("negative") << -8 << "";
    QTest::newRow("past the end") << 0x300 << "";
}

void TestKeyNames::fromEvdev()
{
    QFETCH(int, code);
    QFETCH(QString, expected);
    QCOMPARE(KeyNames::fromEvdev(code), expected);
    // Round trip: "Q" maps back to 16, and an empty name maps to -1.
    QCOMPARE(KeyNames::evdevCode(expected), expected.isEmpty() ? -1 : code);
}

// Where positions are reported every name can be captured, each from one key,
// and a name maps back to the key that gave it.
void TestKeyNames::everyNameHasOnePosition()
{
    QHash<QString, int> position;
    // Starting at -1 and ending at 0x2ff covers a negative code and the region past the tested
    // end.
    for (int code = -1; code < 0x300; ++code) {
        const QString name = KeyNames::fromEvdev(code);
        if (name.isEmpty())
            continue;
        QVERIFY2(KeyNames::isKnown(name), qPrintable(name));
        // Rejecting duplicates guarantees that evdevCode has exactly one answer for each name.
        QVERIFY2(!position.contains(name), qPrintable(name));
        position.insert(name, code);
        QCOMPARE(KeyNames::evdevCode(name), code);
    }
    // Distinct, known names whose count equals all() means every listed name has a position.
    QCOMPARE(position.size(), KeyNames::all().size());

    QStringList modifiers;
    for (const QString &name : KeyNames::all()) {
        if (KeyNames::isModifier(name))
            modifiers << name;
    }
    // Exactly the six sided modifiers count as modifiers, in the same order as all().
    QCOMPARE(modifiers, (QStringList{"Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt"}));
    // Name lookups are case sensitive.
    QCOMPARE(KeyNames::evdevCode(QStringLiteral("left shift")), -1);
    QCOMPARE(KeyNames::evdevCode(QStringLiteral("Enter")), -1);
}

void TestKeyNames::allNames()
{
    const QList<QString> &names = KeyNames::all();
    QCOMPARE(names.size(), 101);
    // Each call returns a reference to one shared list rather than a fresh copy.
    QCOMPARE(&KeyNames::all(), &names);
    // Converting to a set and still counting 101 shows there are no duplicates.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 101);

    // Indices pin the order: letters at 0–25, digits at 26–35, then Return and Escape.
    QCOMPARE(names.mid(0, 3), QList<QString>({"A", "B", "C"}));
    QCOMPARE(names.at(25), QStringLiteral("Z"));
    QCOMPARE(names.mid(26, 2), QList<QString>({"0", "1"}));
    QCOMPARE(names.mid(35, 3), QList<QString>({"9", "Return", "Escape"}));
    QCOMPARE(names.mid(54, 3), QList<QString>({"Pause", "F1", "F2"}));
    QCOMPARE(names.mid(66, 12), QList<QString>({"F12", "-", "=", "[", "]", "\\", ";", "'", ",", ".", "/", "`"}));
    QCOMPARE(names.mid(78, 6), QList<QString>({"Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt",
                                               "Right Alt"}));
    // Keypad digits start at index 84, so "Keypad 9" sits at 93, followed by the other keypad
    // keys.
    QCOMPARE(names.mid(84, 1), QList<QString>({"Keypad 0"}));
    QCOMPARE(names.mid(93, 8), QList<QString>({"Keypad 9", "Keypad Enter", "Keypad .", "Keypad +", "Keypad -",
                                               "Keypad *", "Keypad /", "Keypad ="}));
}

void TestKeyNames::isKnown_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("known");
    QTest::newRow("Return") << "Return" << true;
    QTest::newRow("PrintScreen") << "PrintScreen" << true;
    QTest::newRow("Keypad Enter") << "Keypad Enter" << true;
    QTest::newRow("Keypad =") << "Keypad =" << true;
    QTest::newRow("Left Shift") << "Left Shift" << true;
    QTest::newRow("Right Ctrl") << "Right Ctrl" << true;
    QTest::newRow("lower case modifier") << "left shift" << false;
    QTest::newRow("lower case letter") << "a" << false;
    QTest::newRow("Enter") << "Enter" << false;
    // An empty string is never a known name.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("trailing blank") << "Space " << false;
}

void TestKeyNames::isKnown()
{
    QFETCH(QString, name);
    QFETCH(bool, known);
    QCOMPARE(KeyNames::isKnown(name), known);
}

QTEST_APPLESS_MAIN(TestKeyNames)
#include "tst_keynames.moc"
