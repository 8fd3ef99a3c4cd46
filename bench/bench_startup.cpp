// Start-up of the window built with SDL against a build without it: each run
// is a fresh "pellmell-settings --screenshot" process under the offscreen
// platform, so it counts loading the program and its libraries, building the
// window, showing one page and writing the image. The window opens SDL and
// starts its controller layer right after its first paint, whichever page is
// shown. Two pages:
//   (a) the Display tab: the ratio of the medians, with SDL over without;
//   (b) the Controller page, which also reads and shows the pads: the
//       difference of the medians in milliseconds (and the ratio).
// Each run is measured twice: wall-clock time, and the processor time the
// process used (user and system, from the kernel's account of reaped
// children), which a machine busy with other work disturbs far less.
// The two builds take turns (ABBA); before each timed run the disk is synced
// and the machine left alone for a few seconds.
//
// usage: bench_startup --without EXE [--with EXE] [--rounds N] [--pause SECONDS] [DIR]
//   --without  a pellmell-settings built with -DPM_SDL=OFF
//   --with     a pellmell-settings built with SDL (default: this build's)

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

[[noreturn]] void die(const QString &message)
{
    std::fprintf(stderr, "bench_startup: %s\n", qPrintable(message));
    std::exit(1);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Page
{
    const char *name;
    const char *tab;
};

struct Time
{
    double wall;
    double cpu;
};

double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Milliseconds for one screenshot of the page, the whole process.
Time run(const QString &exe, const QString &ini, const QString &image, const Page &page)
{
    QFile::remove(image);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    const double cpuBefore = cpuMs();
    QElapsedTimer clock;
    clock.start();
    p.start(exe, {ini, QStringLiteral("--screenshot"), image, QStringLiteral("--screenshot-tab"),
                  QLatin1String(page.tab), QStringLiteral("--screenshot-size"), QStringLiteral("800x600")});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        die(exe + QStringLiteral(": ") + QString::fromLocal8Bit(p.readAll()));
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    const double cpu = cpuMs() - cpuBefore;
    if (!QFile::exists(image))
        die(exe + QStringLiteral(" wrote no image"));
    return {ms, cpu};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString with = QStringLiteral(PM_EXECUTABLE);
    QString without;
    QString base = QDir::tempPath();
    int rounds = 6;
    int pause = 3;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--with") && i + 1 < args.size())
            with = args.at(++i);
        else if (a == QLatin1String("--without") && i + 1 < args.size())
            without = args.at(++i);
        else if (a == QLatin1String("--rounds") && i + 1 < args.size())
            rounds = std::max(1, args.at(++i).toInt());
        else if (a == QLatin1String("--pause") && i + 1 < args.size())
            pause = std::max(0, args.at(++i).toInt());
        else if (!a.startsWith(QLatin1Char('-')))
            base = a;
        else
            without.clear(), i = int(args.size());
    }
    if (without.isEmpty())
        die(QStringLiteral("usage: bench_startup --without EXE [--with EXE] [--rounds N] [--pause SECONDS] [DIR]"));

    QTemporaryDir dir(base + QStringLiteral("/bench_startup-XXXXXX"));
    if (!dir.isValid())
        die(QStringLiteral("cannot make a folder in ") + base);
    const QString ini = dir.filePath(QStringLiteral("pellmell.ini"));
    {
        QFile f(ini);
        if (!f.open(QIODevice::WriteOnly) || f.write("[input]\npad_deadzone = 0.3\n") < 0)
            die(ini + QStringLiteral(": cannot write"));
    }
    const QString image = dir.filePath(QStringLiteral("shot.png"));
    const Page pages[] = {{"Display tab", "0"}, {"Controller page", "2.1"}};

    // Once each, untimed, so every timed run meets warm caches.
    for (const Page &page : pages) {
        run(with, ini, image, page);
        run(without, ini, image, page);
    }

    std::printf("%d rounds (ABBA), %d s pause before each run\n", rounds, pause);
    for (const Page &page : pages) {
        std::vector<Time> a, b;
        for (int r = 0; r < rounds; ++r) {
            for (int turn = 0; turn < 2; ++turn) {
                const bool withFirst = r % 2 == 0;
                sync();
                QThread::sleep(unsigned(pause));
                if ((turn == 0) == withFirst)
                    a.push_back(run(with, ini, image, page));
                else
                    b.push_back(run(without, ini, image, page));
            }
        }
        std::vector<double> wallA, wallB, cpuA, cpuB;
        for (size_t i = 0; i < a.size(); ++i) {
            std::printf("  %s round %zu: with SDL %.1f ms (cpu %.1f), without %.1f ms (cpu %.1f)\n", page.name, i + 1,
                        a[i].wall, a[i].cpu, b[i].wall, b[i].cpu);
            wallA.push_back(a[i].wall);
            wallB.push_back(b[i].wall);
            cpuA.push_back(a[i].cpu);
            cpuB.push_back(b[i].cpu);
        }
        std::printf("%s, wall: median with SDL %.1f ms, without %.1f ms, ratio %.3f, difference %+.1f ms\n",
                    page.name, median(wallA), median(wallB), median(wallA) / median(wallB),
                    median(wallA) - median(wallB));
        std::printf("%s, cpu:  median with SDL %.1f ms, without %.1f ms, ratio %.3f, difference %+.1f ms\n",
                    page.name, median(cpuA), median(cpuB), median(cpuA) / median(cpuB), median(cpuA) - median(cpuB));
    }
    return 0;
}
