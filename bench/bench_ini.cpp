// Whether the work on pellmell.ini grows in step with its key count: the
// document's key lists, and the Advanced table's fill (opening the file) and
// apply (saving it after every row was edited), at n and 2n keys. The runs of
// both sizes are interleaved, and each figure is the best of several; a
// linear step gives a ratio near 2.
//
//   bench_ini [keys] [rounds]     (default 100000 keys, 3 rounds)

#include "config/inifile.h"
#include "ui/window/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

// Keys no control owns, a quarter of them commented out, some of those also
// live further on (so commentedKeys must leave them out).
QByteArray document(int keys)
{
    QByteArray text = "[advanced]\n";
    for (int i = 0; i < keys; ++i) {
        const QByteArray key = "bench_key_" + QByteArray::number(i);
        if (i % 4 == 3)
            text += "# " + key + " = off" + QByteArray::number(i) + '\n';
        else
            text += key + " = " + QByteArray::number(i) + '\n';
        if (i % 8 == 7)
            text += "bench_key_" + QByteArray::number(i - 4) + " = again\n";
    }
    return text;
}

struct Times
{
    double lists = 1e300;
    double fill = 1e300;
    double apply = 1e300;
};

// CPU time of the process: on a machine shared with other work, wall time
// mostly measures how often the run was preempted, and a short run is
// preempted less often than a long one.
double cpuSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "bench: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

void settle()
{
    ::sync();
    QThread::msleep(2000);
}

void runOnce(const QString &dir, int keys, const QByteArray &text, Times &best)
{
    const QString path = dir + QStringLiteral("/pellmell-%1.ini").arg(keys);
    QFile::remove(path);
    write(path, text);
    settle();

    IniFile ini;
    ini.parse(text);
    double start = cpuSeconds();
    const qsizetype live = ini.liveKeys().size();
    const qsizetype commented = ini.commentedKeys().size();
    best.lists = std::min(best.lists, cpuSeconds() - start);
    if (live + commented == 0)
        std::exit(1);

    MainWindow window;
    start = cpuSeconds();
    window.openFile(path);
    best.fill = std::min(best.fill, cpuSeconds() - start);

    auto *table = window.findChild<QTableWidget *>();
    if (!table || table->rowCount() < keys / 2) {
        std::fprintf(stderr, "bench: the Advanced table has %d rows\n", table ? table->rowCount() : -1);
        std::exit(1);
    }
    // Every row edited: live rows change value, "off" rows are switched on.
    for (int row = 0; row < table->rowCount(); ++row)
        table->item(row, 1)->setText(QStringLiteral("v%1").arg(row));

    QString error;
    start = cpuSeconds();
    if (!window.saveTo(path, &error)) {
        std::fprintf(stderr, "bench: %s\n", qPrintable(error));
        std::exit(1);
    }
    best.apply = std::min(best.apply, cpuSeconds() - start);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int keys = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    QTemporaryDir dir;
    if (!dir.isValid() || keys < 100 || rounds < 1)
        return 1;

    const QByteArray small = document(keys);
    const QByteArray large = document(2 * keys);
    Times n, n2;
    for (int round = 0; round < rounds; ++round) {
        // Which size goes first alternates, so a drift in the machine's load
        // falls on both.
        if (round % 2 == 0) {
            runOnce(dir.path(), keys, small, n);
            runOnce(dir.path(), 2 * keys, large, n2);
        } else {
            runOnce(dir.path(), 2 * keys, large, n2);
            runOnce(dir.path(), keys, small, n);
        }
    }
    std::printf("keys: n = %d, rounds = %d\n", keys, rounds);
    std::printf("%-28s %12s %12s %8s\n", "best CPU seconds", "n", "2n", "ratio");
    const auto line = [](const char *what, double a, double b) {
        std::printf("%-28s %12.4f %12.4f %8.2f\n", what, a, b, b / a);
    };
    line("liveKeys + commentedKeys", n.lists, n2.lists);
    line("open (Advanced table fill)", n.fill, n2.fill);
    line("save (Advanced table apply)", n.apply, n2.apply);
    return 0;
}
