#include "app/disctools.h"

#include "app/out.h"
#include "disc/discimage.h"

#include <QDir>

#include <atomic>

int inspectImage(const QString &image)
{
    const DiscImage::Info info = DiscImage::inspect(image);
    out() << "image:   " << QDir::toNativeSeparators(image) << '\n';
    if (!info.gameId.isEmpty()) {
        out() << "disc:    " << info.gameId << "  " << info.title << '\n';
        out() << "format:  " << info.format << (info.nkit ? " (NKit)" : "") << '\n';
        out() << "files:   " << info.fileCount << ", " << info.totalBytes << " bytes\n";
    }
    if (info.usable)
        out() << "usable";
    else
        out() << "NOT USABLE: " << info.error;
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
        out() << "extracted to " << QDir::toNativeSeparators(dir) << '\n';
    else
        out() << "FAILED: " << error << '\n';
    out().flush();
    return result == DiscImage::Done ? 0 : 1;
}
