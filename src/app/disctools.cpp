#include "app/disctools.h"

#include "app/out.h"
#include "disc/discimage.h"

#include <QDir>

#include <atomic>
#include <csignal>

#include <unistd.h>

namespace {

// Text that comes from a disc (its title, names in its table, messages that
// quote them) or names a file reaches the terminal with every control character shown as
// U+FFFD, so an image cannot move the cursor, retitle the window or forge a
// line. Line feeds that the messages themselves put in survive when asked.
QString shownSafely(const QString &text, bool keepLineFeeds = false)
{
    if (!keepLineFeeds)
        return DiscImage::oneLine(text);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = DiscImage::oneLine(line);
    return lines.join(QLatin1Char('\n'));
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

namespace {

// Raised by Ctrl-C or a termination request, so the run ends like a cancel
// and leaves nothing behind; read by the extraction before every chunk.
std::atomic<bool> interrupted{ false };
volatile std::sig_atomic_t interruptSignal = 0;

extern "C" void onInterrupt(int signal)
{
    interruptSignal = signal;
    interrupted.store(true);
}

// Catches SIGINT and SIGTERM for the lifetime of the object, then puts back
// what was there before.
class InterruptGuard
{
public:
    InterruptGuard()
    {
        struct sigaction action = {};
        action.sa_handler = onInterrupt;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        // A signal ignored on entry (a background job, nohup) stays ignored.
        sigaction(SIGINT, nullptr, &m_oldInt);
        sigaction(SIGTERM, nullptr, &m_oldTerm);
        if (m_oldInt.sa_handler != SIG_IGN)
            sigaction(SIGINT, &action, nullptr);
        if (m_oldTerm.sa_handler != SIG_IGN)
            sigaction(SIGTERM, &action, nullptr);
    }
    ~InterruptGuard()
    {
        sigaction(SIGINT, &m_oldInt, nullptr);
        sigaction(SIGTERM, &m_oldTerm, nullptr);
    }
    InterruptGuard(const InterruptGuard &) = delete;
    InterruptGuard &operator=(const InterruptGuard &) = delete;

private:
    struct sigaction m_oldInt = {};
    struct sigaction m_oldTerm = {};
};

// Prints one line each time the tens digit changes; -1 / 10 is 0, so the
// first line is the first value of 10 or more.
DiscImage::Progress tensOfPercent(int &last, QTextStream &to = out())
{
    return [&last, &to](qint64 done, qint64 total) {
        const int percent = total > 0 ? int(done * 100 / total) : 0;
        if (percent / 10 != last / 10) {
            to << percent << "%\n";
            to.flush();
        }
        last = percent;
    };
}

} // namespace

int extractImage(const QString &image, const QString &dir)
{
    static_assert(std::atomic<bool>::is_always_lock_free, "the flag is raised from a signal handler");
    interrupted = false;
    interruptSignal = 0;
    const InterruptGuard guard;
    int last = -1;
    const DiscImage::Progress progress = tensOfPercent(last);
    QString error;
    const DiscImage::ExtractResult result = DiscImage::extract(image, dir, progress, interrupted, &error);
    if (result == DiscImage::Done) {
        out() << "extracted to " << shownSafely(QDir::toNativeSeparators(dir)) << '\n';
    } else if (result == DiscImage::Cancelled) {
        out() << "FAILED: interrupted by " << (interruptSignal == SIGTERM ? "SIGTERM" : "SIGINT")
              << (error.isEmpty() ? QStringLiteral(", nothing was left behind")
                                  : QStringLiteral("; ") + shownSafely(error, true))
              << '\n';
    } else {
        out() << "FAILED: " << shownSafely(error, true) << '\n';
    }
    out().flush();
    return result == DiscImage::Done ? 0 : 1;
}

int verifyImage(const QString &image)
{
    interrupted = false;
    interruptSignal = 0;
    const InterruptGuard guard;
    int last = -1;
    // Progress is for a person watching: on standard error, and only when
    // that is a terminal, so that what a pipe gets is the result alone.
    QTextStream progressStream(stderr);
    const DiscImage::Progress progress = isatty(STDERR_FILENO) ? tensOfPercent(last, progressStream)
                                                               : DiscImage::Progress();
    DiscImage::Verification found;
    const DiscImage::ExtractResult result = DiscImage::verify(image, progress, interrupted, &found);
    out() << "image:   " << shownSafely(QDir::toNativeSeparators(image)) << '\n';
    if (result == DiscImage::Cancelled) {
        out() << "cancelled: interrupted by " << (interruptSignal == SIGTERM ? "SIGTERM" : "SIGINT") << '\n';
        out().flush();
        return 1;
    }
    if (!found.gameId.isEmpty()) {
        out() << "disc:    " << shownSafely(found.gameId) << "  " << shownSafely(found.title) << '\n';
        out() << "format:  " << found.format << (found.nkit ? " (NKit)" : "") << '\n';
        out() << "size:    " << found.size << " bytes\n";
    }
    if (!found.md5.isEmpty()) {
        out() << "CRC32:   " << found.crc32 << '\n';
        out() << "MD5:     " << found.md5 << '\n';
        out() << "SHA-1:   " << found.sha1 << '\n';
        const DiscImage::Message note = DiscImage::hashNote(found);
        if (!note.isEmpty())
            out() << "note:    " << note.english() << '\n';
    }
    if (found.intact)
        out() << "intact";
    else
        out() << (result == DiscImage::Failed ? "FAILED: " : found.incomplete ? "INCOMPLETE: " : "DAMAGED: ")
              << shownSafely(found.problem.english(), true);
    out() << '\n';
    out().flush();
    return found.intact ? 0 : 1;
}
