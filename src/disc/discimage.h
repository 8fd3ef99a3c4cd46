#ifndef DISCIMAGE_H
#define DISCIMAGE_H

#include "disc/disc.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

// The Qt side of the disc layer: opens and walks images through the C reader
// and turns its messages into display text.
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

    // Opens the image; null on failure with the reader's reflowed message in
    // *error (error may be null). The caller closes the handle with port_disc_close.
    static PortDisc *open(const QString &path, QString *error);

    // The reader's hard-wrapped message as display text: paragraph breaks become
    // line breaks, the other line breaks spaces.
    static QString reflow(const char *text);

    // Appends every folder and file of the disc's table to entries, in table
    // order. False on failure with the reflowed message in *error (may be null);
    // entries then holds what was reported before the failure.
    static bool walk(PortDisc *disc, QList<Entry> &entries, QString *error);
};

#endif
