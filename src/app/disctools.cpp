#include "app/disctools.h"

#include "app/out.h"
#include "disc/discimage.h"

#include <QDir>

#include <atomic>

namespace {

// Text that comes from a disc (its title, names in its table, messages that
// quote them) or names a file reaches the terminal with every control character shown as
// U+FFFD, so an image cannot move the cursor, retitle the window or forge a
// line. Line feeds that the messages themselves put in survive when asked.
QString shownSafely(const QString &text, bool keepLineFeeds = false)
{
    QString shown = text;
    for (QChar &c : shown) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && !(keepLineFeeds && u == '\n')) || (u >= 0x7F && u <= 0x9F))
            c = QChar::ReplacementCharacter;
    }
    return shown;
}

} // namespace

int inspectImage(const QString &image)
{
    const DiscImage::Info info = DiscImage::inspect(image);
    out() << "image:   " << shownSafely(QDir::toNativeSeparators(image)) << '\n';
    if (!info.gameId.isEmpty()) {
        out() << "disc:    " << shownSafely(info.gameId) << "  " << shownSafely(info.title) << '\n';
        out() << "format:  " << info.format << (info.nkit ? " (NKit)" : "") << '\n';
        out() << "files:   " << info.fileCount << ", " << info.totalBytes << " bytes\n";
    }
    if (info.usable)
        out() << "usable";
    else
        out() << "NOT USABLE: " << shownSafely(info.error, true);
    out() << '\n';
    out().flush();
    return info.usable ? 0 : 1;
}

int extractImage(const QString &image, const QString &dir)
{
    const std::atomic<bool> cancel{ false };
    int last = -1;
    // One line each time the tens digit changes; -1 / 10 is 0, so the first
    // line is the first value of 10 or more.
    const DiscImage::Progress progress = [&last](qint64 done, qint64 total) {
        const int percent = total > 0 ? int(done * 100 / total) : 0;
        if (percent / 10 != last / 10) {
            out() << percent << "%\n";
            out().flush();
        }
        last = percent;
    };
    QString error;
    const DiscImage::ExtractResult result = DiscImage::extract(image, dir, progress, cancel, &error);
    if (result == DiscImage::Done)
        out() << "extracted to " << shownSafely(QDir::toNativeSeparators(dir)) << '\n';
    else
        out() << "FAILED: " << shownSafely(error, true) << '\n';
    out().flush();
    return result == DiscImage::Done ? 0 : 1;
}
