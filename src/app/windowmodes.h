#ifndef PELLMELL_WINDOWMODES_H
#define PELLMELL_WINDOWMODES_H

#include <QString>

// Modes that drive the real settings window without a user, for checking a
// build. Each builds its own window on iniPath, never writes that file, never
// touches the stored window geometry, prints through out() and returns the
// process exit code.

// Renders the window into an image file. tabs picks a tab and, after a ".",
// a tab inside it; size is "WxH"; helpKey opens that setting's help panel;
// expand opens every expandable part. 0 when the image was written.
int screenshot(const QString &iniPath, const QString &file, const QString &tabs, const QString &size,
               const QString &helpKey, bool expand);

// Resizes the window rounds times (rounds > 0) and fails when a single resize
// request sets off more than ten resize events. 0 on pass.
int stressResize(const QString &iniPath, int rounds);

#endif
