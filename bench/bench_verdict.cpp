// Types the path of a disc image into the Game tab's data field one character
// at a time, as a player would, and times each keystroke's verdict (the
// field's change handler: file checks, and the inspection once the path names
// the image). Full-size synthetic images (plain, CISO, GCZ, with a file table
// of a real disc's length) against the small demo disc in the same run; the
// contenders take turns within each round. Every image is read once before the
// first round, so each keystroke meets the page cache.
//
// Then the same for an extracted folder of each disc, whose verdict checks
// every file its table lists; that check alone is timed too (target: under
// 20 ms for the full disc's 2400 files), against a plain walk of the same
// folder reading every file's size.
//
// usage: bench_verdict [--rounds N] [DIR]

#include "discbuilder.h"
#include "disc/discimage.h"
#include "ui/window/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <time.h>

namespace {

struct Contender
{
    const char *name;
    QString path;
    std::vector<double> keys;  // ms per keystroke, all rounds
    std::vector<double> finals; // ms of the keystroke that completes the path
    int worstKey = -1;          // which keystroke (from 1) was the slowest
};

// A full-size disc with a file table as long as a real one's.
DiscBuilder::Disc fullDisc()
{
    DiscBuilder::Disc d = DiscBuilder::demoDisc();
    d.size = DiscBuilder::FullDiscSize;
    for (int i = 0; i < 2400; ++i) {
        DiscBuilder::File f;
        f.path = "stages/s" + std::to_string(i / 40) + "/part" + std::to_string(i) + ".bin";
        f.size = 2048 + uint64_t(i % 7) * 1000;
        f.seed = uint32_t(1000 + i);
        d.files.push_back(f);
    }
    return d;
}

void write(const DiscBuilder::Disc &disc, const QString &path, const char *kind)
{
    const DiscBuilder::Image image(disc);
    std::string error;
    bool ok = image.isValid();
    if (ok && std::string(kind) == "ciso")
        ok = DiscBuilder::writeCiso(image, path.toStdString(), 0x20000, &error);
    else if (ok && std::string(kind) == "gcz")
        ok = DiscBuilder::writeGcz(image, path.toStdString(), DiscBuilder::GczOptions(), &error);
    else if (ok)
        ok = DiscBuilder::writePlain(image, path.toStdString(), &error);
    if (!ok) {
        std::fprintf(stderr, "bench_verdict: %s: %s %s\n", qPrintable(path), image.error().c_str(), error.c_str());
        std::exit(1);
    }
}

void warm(const QString &path)
{
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        while (!f.read(4 << 20).isEmpty()) {
        }
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// This thread's processor time, which a busy machine does not inflate the
// way it does wall time.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double worst(const std::vector<double> &v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    int rounds = 5;
    QString base;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--rounds") && i + 1 < args.size())
            rounds = std::max(1, args.at(++i).toInt());
        else
            base = args.at(i);
    }
    QTemporaryDir temp(base.isEmpty() ? QDir::tempPath() + QLatin1String("/bench_verdict-XXXXXX")
                                      : base + QLatin1String("/bench_verdict-XXXXXX"));
    if (!temp.isValid())
        return 1;

    // Names of one length, so each path is the same number of keystrokes.
    std::vector<Contender> contenders{ { "demo plain", temp.filePath(QStringLiteral("demo.iso")), {}, {} },
                                       { "full, short", temp.filePath(QStringLiteral("fdem.iso")), {}, {} },
                                       { "full plain", temp.filePath(QStringLiteral("full.iso")), {}, {} },
                                       { "full CISO", temp.filePath(QStringLiteral("full.cso")), {}, {} },
                                       { "full GCZ", temp.filePath(QStringLiteral("full.gcz")), {}, {} } };
    write(DiscBuilder::demoDisc(), contenders[0].path, "plain");
    DiscBuilder::Disc fullShort = DiscBuilder::demoDisc();
    fullShort.size = DiscBuilder::FullDiscSize;
    write(fullShort, contenders[1].path, "plain");
    const DiscBuilder::Disc full = fullDisc();
    write(full, contenders[2].path, "plain");
    write(full, contenders[3].path, "ciso");
    write(full, contenders[4].path, "gcz");
    for (const Contender &c : contenders)
        warm(c.path);

    MainWindow window;
    window.openFile(temp.filePath(QStringLiteral("pellmell.ini")));
    auto *edit = window.findChild<QLineEdit *>(QStringLiteral("dataEdit"));
    auto *status = window.findChild<QLabel *>(QStringLiteral("dataStatus"));
    if (!edit || !status)
        return 1;

    // Types the contender's path a key at a time; false when the verdict is no ✓.
    auto type = [edit, status](Contender &c) {
        edit->clear();
        QElapsedTimer clock;
        for (const QChar ch : c.path) {
            clock.start();
            edit->insert(QString(ch));
            c.keys.push_back(double(clock.nsecsElapsed()) / 1e6);
            if (c.keys.back() >= worst(c.keys))
                c.worstKey = int(edit->text().size());
        }
        c.finals.push_back(c.keys.back());
        if (status->text().startsWith(QChar(0x2713)))
            return true;
        std::fprintf(stderr, "bench_verdict: %s: %s\n", c.name, qPrintable(status->text()));
        return false;
    };
    for (int r = 0; r < rounds; ++r) {
        for (Contender &c : contenders) {
            if (!type(c))
                return 1;
        }
    }

    auto report = [rounds](const std::vector<Contender> &list, const char *what) {
        const Contender &demo = list[0];
        std::printf("%d rounds, %d keystrokes per path\n", rounds, int(demo.path.size()));
        std::printf("%-12s %10s %10s %6s %10s   %s\n", what, "median ms", "worst ms", "at key", "final ms",
                    "ratio to demo (median, worst, final)");
        for (const Contender &c : list)
            std::printf("%-12s %10.3f %10.3f %6d %10.3f   %.2f %.2f %.2f\n", c.name, median(c.keys), worst(c.keys),
                        c.worstKey, median(c.finals), median(c.keys) / median(demo.keys),
                        worst(c.keys) / worst(demo.keys), median(c.finals) / median(demo.finals));
    };
    report(contenders, "image");

    // Extracted folders: the demo disc's and the full one's, paths of one length.
    std::vector<Contender> folders{ { "demo folder", temp.filePath(QStringLiteral("dx/files")), {}, {} },
                                    { "full folder", temp.filePath(QStringLiteral("fx/files")), {}, {} } };
    const std::atomic<bool> cancel{ false };
    for (const auto &[image, folder] : { std::pair{ contenders[0].path, temp.filePath(QStringLiteral("dx")) },
                                         std::pair{ contenders[2].path, temp.filePath(QStringLiteral("fx")) } }) {
        QString error;
        if (DiscImage::extract(image, folder, {}, cancel, &error) != DiscImage::Done) {
            std::fprintf(stderr, "bench_verdict: %s\n", qPrintable(error));
            return 1;
        }
    }
    std::vector<double> checks, checkCpu, walks;
    int listed = 0;
    for (int r = 0; r < rounds; ++r) {
        for (Contender &c : folders) {
            if (!type(c))
                return 1;
        }
        QElapsedTimer clock;
        const double cpuBefore = threadCpuMs();
        clock.start();
        const DiscImage::FolderCheck check = DiscImage::checkExtracted(folders[1].path);
        checks.push_back(double(clock.nsecsElapsed()) / 1e6);
        checkCpu.push_back(threadCpuMs() - cpuBefore);
        listed = check.listed;
        if (!check.checked || check.missing != 0)
            return 1;
        clock.start();
        qint64 bytes = 0;
        QDirIterator it(folders[1].path, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            bytes += it.fileInfo().size();
        }
        walks.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (bytes <= 0)
            return 1;
    }
    std::printf("\n");
    report(folders, "folder");
    std::printf("\nthe folder check alone, %d files: median %.3f ms, worst %.3f ms (target < 20 ms); "
                "processor time median %.3f ms, worst %.3f ms\n",
                listed, median(checks), worst(checks), median(checkCpu), worst(checkCpu));
    std::printf("a walk of the same folder reading every size: median %.3f ms; ratio %.2f\n", median(walks),
                median(checks) / median(walks));
    return 0;
}
