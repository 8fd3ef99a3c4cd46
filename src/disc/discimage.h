#ifndef DISCIMAGE_H
#define DISCIMAGE_H

#include "disc/disc.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <system_error>

// The Qt side of the disc layer: opens and walks images through the C reader
// and turns its messages into display text, says whether an image is this
// game's, and copies a disc out into a folder.
class DiscImage
{
    Q_DECLARE_TR_FUNCTIONS(DiscImage)

public:
    // One folder or file of a disc's file table, as the walk reported it.
    struct Entry
    {
        QByteArray path;   // raw bytes, "/"-separated, relative to the disc's root
        quint32 offset = 0; // disc offset of a file's data; 0 for a folder
        quint32 size = 0;   // 0 for a folder
        bool isDir = false;
    };

    // A file table as extraction plans with it. Each entry keeps its folder
    // and its own name (names stored once however many entries share them),
    // so a table of a million deep paths costs about what the table does, not
    // a million copies of those paths. Iterating yields Entry values.
    class Entries
    {
    public:
        qsizetype size() const { return m_items.size(); }
        Entry at(qsizetype i) const;

        class const_iterator
        {
        public:
            const_iterator(const Entries *entries, qsizetype i) : m_entries(entries), m_i(i) {}
            Entry operator*() const { return m_entries->at(m_i); }
            const_iterator &operator++()
            {
                ++m_i;
                return *this;
            }
            bool operator!=(const const_iterator &other) const { return m_i != other.m_i; }

        private:
            const Entries *m_entries;
            qsizetype m_i;
        };
        const_iterator begin() const { return const_iterator(this, 0); }
        const_iterator end() const { return const_iterator(this, size()); }

        // One entry as stored; filled by walk.
        struct Item
        {
            qint32 parent;  // index of the folder, -1 at the root
            quint32 nameAt; // into the stored names
            quint32 offset;
            quint32 size;
            quint16 nameLength;
            bool isDir;
        };

    private:
        friend class DiscImage;
        QList<Item> m_items;
        QByteArray m_names;
    };

    // A message of the disc layer kept by identity, so that the window can show
    // it in the interface language while the command line prints it in
    // English. Its parts are the reader's messages (by PortDiscMessageId), this
    // layer's own texts (by their source text in the context "DiscImage") and
    // texts that are shown as they are (file names, system error texts);
    // several parts read as sentences one after the other.
    class Message
    {
    public:
        Message() = default;
        // A text shown as it stands in every language.
        Message(const QString &plain);
        // A text of the context "DiscImage", marked for translation where it is written.
        explicit Message(const char *source);
        static Message reader(const PortDiscMessage &message);

        // Fills the next %n of the last part.
        Message arg(const QString &value) const;
        Message arg(qint64 value) const;
        // The sentences of both, the second after the first.
        Message operator+(const Message &more) const;

        bool isEmpty() const { return m_parts.isEmpty(); }
        // The reader's identity of the first part, or PORT_DISC_MSG_NONE.
        PortDiscMessageId readerId() const;
        QString english() const;
        QString translated() const;

        // The text each reader identity is shown with, as the catalogue
        // holds it; empty for PORT_DISC_MSG_NONE.
        static const char *readerSource(PortDiscMessageId id);

    private:
        struct Arg
        {
            enum Kind { Text, Number, Size } kind = Text;
            QString text;
            qint64 number = 0;
        };
        struct Part
        {
            int reader = -1;
            const char *source = nullptr;
            QString plain;
            QList<Arg> args;
        };
        QString text(bool translate) const;
        QList<Part> m_parts;
    };

    // What an inspection found. Fields are filled in this order, so one that
    // stops early leaves the later ones at their defaults.
    struct Info
    {
        bool usable = false;  // a readable disc of this game
        QString error;        // why not, in English (the command line's); empty when usable
        Message message;      // the same by identity, for the window
        QString gameId;       // the first 6 header bytes
        QString title;        // the internal game name
        QString format;       // "raw", "CISO" or "GCZ"
        bool nkit = false;
        int fileCount = 0;    // files only, folders not counted
        qint64 totalBytes = 0;
        bool otherGame = false; // readable and whole, only not this game's
    };

    // Callers treat anything but Done as a run that left no folder behind.
    enum ExtractResult { Done = 0, Cancelled = 1, Failed = 2 };

    // Called on the extracting thread after every chunk: bytes written so far, total.
    using Progress = std::function<void(qint64 done, qint64 total)>;

    // Whether the file is a readable disc of this game (its ID begins "GZ8" and
    // its table has a common.ini at the root), and what it holds. Every problem
    // ends up in Info::error.
    static Info inspect(const QString &path);

    // The judgement inspect gives, of an image already open: every mode
    // (the verdict, --inspect, extraction, verification) reads an image
    // through this one, so that none can call usable what another calls
    // damaged or incomplete.
    static Info judge(PortDisc *disc);

    // A file of the table that ends past the disc as its container holds it.
    static Message outsideTheDisc(const QByteArray &path, quint64 end, quint64 discSize);

    // The file-dialog patterns of the containers that can be read.
    static QStringList nameFilters();

    // Where a disc with this ID is extracted unless the user says otherwise.
    static QString defaultExtractDir(const QString &gameId);

    // The disc ID recorded beside an extraction's files folder (its
    // ../sys/boot.bin), or a null string when there is none of this game.
    static QString extractedGameId(const QString &filesDir);

    // Whether an extraction's files folder holds every file its own
    // ../sys/fst.bin lists, each at least as long as the table says.
    struct FolderCheck
    {
        bool checked = false; // a table was there to check against
        int listed = 0;       // files the table lists
        int missing = 0;      // of those, missing or shorter than listed
        QByteArray example;   // the first of them, "files/" and its path (raw bytes)
    };
    static FolderCheck checkExtracted(const QString &filesDir);

    // Copies the disc's system areas to sys/ and its files to files/ inside the
    // new folder targetDir, which must not exist. Everything is written into a
    // hidden sibling working folder that takes the target's name only once
    // complete; on Failed or Cancelled neither is left. cancel is read before
    // every chunk; progress may be empty. *error (may be null) receives the
    // message on Failed only.
    // *message (may be null) receives the same message by identity.
    static ExtractResult extract(const QString &image, const QString &targetDir, const Progress &progress,
                                 const std::atomic<bool> &cancel, QString *error, Message *message = nullptr);

    // What a verification found.
    struct Verification
    {
        bool intact = false;   // judged whole, read whole, and every GCZ block's checksum matched
        Message problem;       // what is wrong; empty when intact
        bool incomplete = false; // the problem is that the file is cut short
        QString gameId;
        QString title;
        QString format;        // "raw", "CISO" or "GCZ"
        bool nkit = false;     // NKit-processed: its padding is not the disc's
        bool trimmed = false;  // shorter than a full disc
        qint64 size = 0;       // the disc's length as read through the container
        QString crc32, md5, sha1; // lower-case hex of the whole disc; empty when it was not read whole
    };

    // Judges the image as inspect does (an image judged incomplete or damaged
    // is reported so, and read no further), then reads the whole disc through
    // its container, checking every GCZ block's checksum on the way, and
    // computes its CRC32, MD5 and SHA-1. Done when the disc was read
    // as far as it could be (see *result for what was found), Failed when the
    // image could not be opened (the message in result->problem), Cancelled
    // when cancel was raised. progress as for extract; result may be null.
    static ExtractResult verify(const QString &image, const Progress &progress, const std::atomic<bool> &cancel,
                                Verification *result);

    // Why a verification's hashes cannot match a dump database's (a trimmed or
    // NKit-processed image), or an empty message when they can.
    static Message hashNote(const Verification &verification);

    // Why a read of what the disc must hold came back short, as the reader
    // says it at opening: a GCZ block that fails its checksum, or no memory
    // for one; otherwise the caller's own message.
    static Message shortRead(PortDisc *disc, const Message &otherwise);

    // A thread the disc layer needed could not be started, with the system's reason.
    static Message threadFailure(const std::system_error &error);

    // The hidden working folder extract uses for a target folder.
    static QString workingDir(const QString &targetDir);

    // Opens the image; null on failure with the reader's reflowed message in
    // *error (error may be null). The caller closes the handle with port_disc_close.
    static PortDisc *open(const QString &path, QString *error, Message *message = nullptr);

    // Text from a disc (a title, a name in its table) as one line of plain
    // text: every control character, line breaks included, becomes U+FFFD, so
    // it cannot start a line of its own in a message.
    static QString oneLine(const QString &text);

    // The reader's hard-wrapped message as display text: paragraph breaks become
    // line breaks, the other line breaks spaces.
    static QString reflow(const char *text);

    // Appends every folder and file of the disc's table to entries, in table
    // order. False on failure with the reflowed message in *error (may be null);
    // entries then holds what was reported before the failure.
    static bool walk(PortDisc *disc, QList<Entry> &entries, QString *error);
    // The same into the compact form; a table whose names overlap so that
    // they would need more room than any table holds is refused as damaged.
    static bool walk(PortDisc *disc, Entries &entries, QString *error, Message *message = nullptr);
};

#endif
