#ifndef PELLMELL_WINDOWMODES_H
#define PELLMELL_WINDOWMODES_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// Modes that drive the real settings window without a user, for checking a
// build. Each builds its own window on iniPath, never writes that file, never
// touches the stored window geometry, prints through out() and returns the
// process exit code.

// Sets ten values through the controls, saves to the temporary folder,
// reloads and compares, and prints what saving did to the file. 0 on pass.
int selftest(const QString &iniPath);

// The whole file, or an empty array when it cannot be opened.
QByteArray readAll(const QString &path);

// UTF-8 lines split at every line feed, empty parts kept; carriage returns
// stay in the lines.
QStringList splitLines(const QByteArray &bytes);

// The self-test's line diff of a against b: "  -" lines of a, "  +" lines of
// b, "  (identical)" when nothing differs. Each returned line lacks its "\n".
QStringList lineDiff(const QStringList &a, const QStringList &b);

// Renders the window into an image file. tabs picks a tab and, after a ".",
// a tab inside it; size is "WxH"; helpKey opens that setting's help panel;
// expand opens every expandable part. 0 when the image was written.
int screenshot(const QString &iniPath, const QString &file, const QString &tabs, const QString &size,
               const QString &helpKey, bool expand);

// Resizes the window rounds times (rounds > 0) and fails when a single resize
// request sets off more than ten resize events. 0 on pass.
int stressResize(const QString &iniPath, int rounds);

#endif
