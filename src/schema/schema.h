#pragma once

#include <QList>
#include <QString>

// One configuration key of pellmell.ini as the window knows it. The kind is
// implied: a toggle has a switch text, a choice has choice values.
struct Setting {
    QString key;
    QString section;
    QString label;
    // Empty: the port decides for itself when the key is absent.
    QString defaultValue;
    QString switchText;
    QString description;
    // Shipped English documentation; never translated.
    QString technicalNote;
    // An empty value stands for leaving the key unset.
    QList<QString> choiceValues;
    // Parallel to choiceValues; a missing label is shown as its value.
    QList<QString> choiceLabels;
    bool documented = false;
};

// One keyboard key or pad button binding. label and group stay untranslated
// so that pages can match on them; show them through Schema::bindingLabel and
// Schema::groupLabel.
struct Binding {
    QString key;
    QString section;
    QString label;
    QString defaultValue;
    QString group;
};

// Queries over the process-wide catalogue. The list references stay valid
// until the next retranslate().
class Schema
{
public:
    Schema() = delete;

    // Keys are compared as IniFile::normalise does, so case, blanks and the
    // PELLMELL_ prefix do not matter. Unknown keys give an empty record.
    static const Setting &get(const QString &key);
    static bool isOwned(const QString &key);

    static const QList<Setting> &display();
    static const QList<Setting> &audio();
    static const QList<Setting> &game();
    static const QList<Setting> &inputSwitches();
    static const QList<Binding> &keyboardBindings();
    static const QList<Binding> &gamepadBindings();
    static QList<Setting> all();

    // Rebuilds every translated text in the installed language. Call it after
    // installing translators and before anything keeps references into the
    // catalogue.
    static void retranslate();

    static QString groupLabel(const QString &group);
    static QString bindingLabel(const QString &label);
    // A binding named on its own, away from its grid: "A", "C-stick Left".
    static QString bindingName(const Binding &binding);

    // SDL game-controller button names, then the two trigger axes.
    static const QList<QString> &padButtonNames();
};
