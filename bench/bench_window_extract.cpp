// Extracts a full-size synthetic disc through the settings window, driven as
// the extraction self-test drives it (the Game tab's field set to the image,
// the Extract button clicked, each box answered with its default), and the
// same image with "pellmell-settings --extract" in the same run. Reports
//   (a) the window's time as a ratio against the command line's, and
//   (b) the longest gap between two ticks of a 5 ms timer on the GUI thread
//       while the window extracts: how long the window went without painting.
// The contenders take turns (ABBA); before each timed run the earlier output
// is removed, the disk synced and the machine left alone for a few seconds.
// The window's time runs from the click on "Extract" in the question box to
// the success box; the command line's is the whole process.
//
// usage: bench_window_extract [--rounds N] [--mib M] [DIR]
//   --mib  MiB of files on the disc (default: about 1200, most of a full disc)

#include "discbuilder.h"
#include "ui/window/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Most of the disc in files, as on a real one: some noise, some text-like.
DiscBuilder::Disc benchDisc(quint64 mib)
{
    DiscBuilder::Disc d = DiscBuilder::demoDisc();
    d.size = DiscBuilder::FullDiscSize;
    const int parts = 40;
    for (int i = 0; i < parts; ++i) {
        DiscBuilder::File f;
        f.path = std::string(i % 3 == 0 ? "audio/stream" : "data/pack") + std::to_string(i) + ".bin";
        f.size = (mib << 20) / parts - uint64_t(i) * 4096;
        f.fill = i % 5 < 2 ? DiscBuilder::Fill::Random : DiscBuilder::Fill::Text;
        f.seed = uint32_t(100 + i);
        d.files.push_back(f);
    }
    return d;
}

void settle(const QString &remove)
{
    QDir(remove).removeRecursively();
    sync();
    QThread::sleep(3);
}

double runCommandLine(const QString &image, const QString &dir)
{
    QElapsedTimer clock;
    clock.start();
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(PM_EXECUTABLE), { QStringLiteral("--extract"), image, dir });
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
        std::fprintf(stderr, "bench_window_extract: --extract failed: %s\n", p.readAllStandardOutput().constData());
        std::exit(1);
    }
    return double(clock.nsecsElapsed()) / 1e9;
}

struct WindowRun
{
    double seconds = 0;
    double worstGapMs = 0;
    int ticks = 0;
};

WindowRun runWindow(const QString &image, const QString &iniPath)
{
    MainWindow window;
    window.openFile(iniPath);
    window.show();
    window.setValueByKey(QStringLiteral("data"), image);
    auto *button = window.findChild<QPushButton *>(QStringLiteral("extractFiles"));

    WindowRun run;
    QElapsedTimer clock;
    qint64 lastTick = -1;
    bool running = false;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, &window, [&] {
        if (running) {
            const qint64 now = clock.nsecsElapsed();
            if (lastTick >= 0)
                run.worstGapMs = std::max(run.worstGapMs, double(now - lastTick) / 1e6);
            lastTick = now;
            ++run.ticks;
        }
        for (QMessageBox *box : window.findChildren<QMessageBox *>()) {
            if (!box->isVisible())
                continue;
            if (box->text().startsWith(QLatin1String("The game's files are in:"))) {
                run.seconds = double(clock.nsecsElapsed()) / 1e9;
                running = false;
            } else if (!box->defaultButton()) {
                std::fprintf(stderr, "bench_window_extract: %s\n", qPrintable(box->text()));
                std::exit(1);
            } else {
                clock.start();
                lastTick = 0;
                running = true;
            }
            QAbstractButton *answer = box->defaultButton() ? box->defaultButton() : box->button(QMessageBox::Ok);
            answer->click();
            return;
        }
    });
    tick.start();
    button->click();
    if (run.seconds <= 0) {
        std::fprintf(stderr, "bench_window_extract: the window did not extract\n");
        std::exit(1);
    }
    return run;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    int rounds = 2;
    quint64 mib = 1200;
    QString base = QDir::tempPath();
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rounds" && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (a == "--mib" && i + 1 < argc)
            mib = std::max(16, std::atoi(argv[++i]));
        else
            base = QString::fromLocal8Bit(argv[i]);
    }
    QTemporaryDir dir(base + QLatin1String("/bench_window_extract-XXXXXX"));
    if (!dir.isValid())
        return 1;
    // The window extracts to the default place; test mode puts it under this
    // home, on the same disk as the command line's output.
    qputenv("HOME", dir.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);

    const QString image = dir.filePath(QStringLiteral("full.iso"));
    const DiscBuilder::Image built(benchDisc(mib));
    std::string error;
    if (!built.isValid() || !DiscBuilder::writePlain(built, image.toStdString(), &error)) {
        std::fprintf(stderr, "bench_window_extract: %s%s\n", built.error().c_str(), error.c_str());
        return 1;
    }
    const QString cliTarget = dir.filePath(QStringLiteral("cli"));
    const QString windowData = dir.filePath(QStringLiteral(".qttest"));
    const QString ini = dir.filePath(QStringLiteral("pellmell.ini"));
    // Read once, so every run meets the page cache.
    runCommandLine(image, cliTarget);

    std::vector<double> cli, win, gaps, ratios;
    int ticks = 0;
    for (int r = 0; r < rounds; ++r) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool windowFirst = (r % 2 == 1);
            if ((turn == 0) != windowFirst) {
                settle(cliTarget);
                cli.push_back(runCommandLine(image, cliTarget));
            } else {
                settle(windowData);
                const WindowRun w = runWindow(image, ini);
                win.push_back(w.seconds);
                gaps.push_back(w.worstGapMs);
                ticks += w.ticks;
            }
        }
    }
    settle(cliTarget);
    settle(windowData);

    std::printf("%llu MiB of files, %d rounds (ABBA)\n", mib, rounds);
    for (size_t i = 0; i < cli.size(); ++i)
        ratios.push_back(win[i] / cli[i]);
    for (size_t i = 0; i < cli.size(); ++i)
        std::printf("round %zu: --extract %.2f s, window %.2f s (ratio %.3f), longest GUI tick gap %.1f ms\n", i + 1,
                    cli[i], win[i], win[i] / cli[i], gaps[i]);
    std::printf("median: --extract %.2f s, window %.2f s, ratio of medians %.3f, median of round ratios %.3f\n",
                median(cli), median(win), median(win) / median(cli), median(ratios));
    std::printf("longest GUI tick gap %.1f ms (median over rounds %.1f ms), %d ticks of 5 ms\n",
                *std::max_element(gaps.begin(), gaps.end()), median(gaps), ticks);
    return 0;
}
