#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// pellmell.ini as its physical lines, so that whatever the editor does not
// touch is written back exactly as it was read.
class IniFile
{
public:
    struct Line
    {
        QString raw;
        QString text;
        QString eol;
        QString section;
        bool isEntry = false;
        bool commented = false;
        bool wasCommented = false;
        QString key;
        QString indent;
        QString rawKey;
        QString beforeEq;
        QString afterEq;
        QString value;
        bool quoted = false;
        QString valueAsRead;
        bool quotedAsRead = false;
        // The line's bytes as read, without the ending. Written back instead of
        // `text` while the line is unedited, so bytes that are not UTF-8 (an
        // old editor's Latin-1 comment) survive a save.
        QByteArray rawBytes;
    };

    QList<Line> lines;

    void parse(const QByteArray &bytes);
    // Why a load failed, beside the English message: the system's own error
    // (its text stays as the system gives it), or one of this class's reasons,
    // which the window shows in its own language.
    enum class LoadFailure { None, System, NotRegular, TooLarge };
    bool load(const QString &path, QString *error, LoadFailure *failure = nullptr);
    // The file's bytes as load reads them, with the same failures.
    static bool read(const QString &path, QByteArray *bytes, QString *error, LoadFailure *failure = nullptr);
    // Writes atomically, then syncs the folder so that the rename survives a
    // power cut.
    bool save(const QString &path, QString *error) const;
    QByteArray render() const;
    void rebuild(Line &line) const;
    void clear();

    static QString normalise(const QString &key);

    int findLive(const QString &normalisedKey) const;
    int findCommented(const QString &normalisedKey) const;
    bool has(const QString &key) const;
    QString value(const QString &key, const QString &fallback = QString()) const;
    QString commentedValue(const QString &key) const;
    QString sectionOf(const QString &key) const;
    QStringList liveKeys() const;
    QStringList commentedKeys() const;

    void set(const QString &key, const QString &value, const QString &section = QString());
    void unset(const QString &key);
    void remove(const QString &key);

    // What set and unset do to the one entry line at index i, for callers that
    // found their lines in one pass instead of by a lookup per key. setLine
    // takes a live or a commented entry; unsetLine leaves anything but a live
    // entry alone.
    void setLine(int i, const QString &value);
    void unsetLine(int i);
    // remove for many keys in one pass.
    void removeKeys(const QSet<QString> &normalisedKeys);
    int insertionPointFor(const QString &section);
};
