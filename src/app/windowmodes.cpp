#include "app/windowmodes.h"

#include "app/out.h"
#include "config/inifile.h"
#include "ui/window/mainwindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

void processEvents(int times)
{
    for (int i = 0; i < times; ++i)
        QCoreApplication::processEvents();
}

// The window answers a file it cannot read with a warning box, which nobody
// would close in an unattended mode; say so and stop instead of hanging.
bool readableOrSaid(const QString &iniPath)
{
    IniFile probe;
    QString error;
    if (!QFileInfo::exists(iniPath) || probe.load(iniPath, &error))
        return true;
    out() << "could not read " << error << '\n';
    out().flush();
    return false;
}

// Answers every message box the window raises while the object lives: the
// file can still fail to read after readableOrSaid looked (a failing disk),
// and a box nobody closes would hang an unattended mode. Keeps the texts.
class BoxAnswerer
{
public:
    BoxAnswerer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(w);
                if (box && box->isVisible()) {
                    m_texts << box->text();
                    box->done(QMessageBox::Ok);
                }
            }
        });
        m_timer.start(10);
    }
    const QStringList &texts() const { return m_texts; }

private:
    QTimer m_timer;
    QStringList m_texts;
};

// The self-test's keys and the values it sets: a render scale, a key binding,
// a pad dead zone, the debug menu whose on-value is a word, an aspect ratio,
// folder and pack names with spaces, plain choices and switches.
const std::pair<const char *, const char *> kSelftestValues[] = {
    {"res_scale", "2.5"},     {"aniso", "16"},         {"key_a", "Q"},
    {"pad_deadzone", "0.25"}, {"overlay", "menu"},     {"aspect", "5:4"},
    {"fullscreen", "0"},      {"textures", "packs/hd pitch"},
    {"texture_pack", "hd pitch"}, {"texture_dump", "1"},
};

// Past this many table cells the changed part of the diff is reported as
// removed and added wholesale, so that a huge settings file cannot exhaust
// memory.
constexpr qsizetype kMaxDiffCells = qsizetype(1) << 24;

} // namespace

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QStringList splitLines(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::KeepEmptyParts);
}

QStringList lineDiff(const QStringList &a, const QStringList &b)
{
    QStringList lines;
    // The walk pairs an equal head anyway, so leaving it out of the table
    // changes nothing. An equal tail is left out only when the table would be
    // too large otherwise: the walk may pair its lines differently.
    qsizetype head = 0;
    while (head < a.size() && head < b.size() && a.at(head) == b.at(head))
        ++head;
    qsizetype tail = 0;
    auto cells = [&] { return (a.size() - head - tail + 1) * (b.size() - head - tail + 1); };
    while (cells() > kMaxDiffCells && tail < a.size() - head && tail < b.size() - head
           && a.at(a.size() - 1 - tail) == b.at(b.size() - 1 - tail))
        ++tail;
    const qsizetype n = a.size() - head - tail;
    const qsizetype m = b.size() - head - tail;
    qsizetype i = 0;
    qsizetype j = 0;
    if (n > 0 && m > 0 && (n + 1) * (m + 1) <= kMaxDiffCells) {
        const qsizetype w = m + 1;
        std::vector<int> table(size_t((n + 1) * w), 0);
        auto at = [&](qsizetype r, qsizetype c) -> int & { return table[size_t(r * w + c)]; };
        for (qsizetype r = n - 1; r >= 0; --r) {
            for (qsizetype c = m - 1; c >= 0; --c) {
                at(r, c) = a.at(head + r) == b.at(head + c) ? at(r + 1, c + 1) + 1
                                                             : std::max(at(r + 1, c), at(r, c + 1));
            }
        }
        while (i < n && j < m) {
            if (a.at(head + i) == b.at(head + j)) {
                ++i;
                ++j;
            } else if (at(i + 1, j) < at(i, j + 1)) {
                lines << QStringLiteral("  +") + b.at(head + j++);
            } else {
                lines << QStringLiteral("  -") + a.at(head + i++);
            }
        }
    }
    for (; i < n; ++i)
        lines << QStringLiteral("  -") + a.at(head + i);
    for (; j < m; ++j)
        lines << QStringLiteral("  +") + b.at(head + j);
    if (lines.isEmpty())
        lines << QStringLiteral("  (identical)");
    return lines;
}

int selftest(const QString &iniPath)
{
    out() << "pellmell-settings --selftest\n"
          << "source: " << QDir::toNativeSeparators(iniPath) << '\n';
    if (!readableOrSaid(iniPath)) {
        out() << "FAIL\n";
        out().flush();
        return 1;
    }

    const BoxAnswerer answerer;
    MainWindow window;
    window.openFile(iniPath);
    if (!answerer.texts().isEmpty()) {
        out() << "could not read " << answerer.texts().constFirst() << "\nFAIL\n";
        out().flush();
        return 1;
    }
    out() << "\nbefore:\n";
    for (const auto &kv : kSelftestValues)
        out() << "  " << kv.first << " = " << window.valueByKey(QLatin1String(kv.first)) << '\n';

    for (const auto &kv : kSelftestValues) {
        if (!window.setValueByKey(QLatin1String(kv.first), QString::fromUtf8(kv.second))) {
            out() << "FAIL: no control for " << kv.first << '\n';
            out().flush();
            return 1;
        }
    }

    // A folder of its own, made fresh: a fixed name in the shared temporary
    // folder could be planted beforehand as a link to another user's file.
    // tempPath is empty when TMPDIR names no folder; a relative name would
    // then land wherever the tool was started.
    const QString temp = QDir::tempPath();
    QString error;
    QString saved;
    if (temp.isEmpty()) {
        error = QStringLiteral("%1: no such folder").arg(QDir::toNativeSeparators(qEnvironmentVariable("TMPDIR")));
    } else {
        QByteArray folder = QFile::encodeName(QDir(temp).filePath(QStringLiteral("pellmell-settings-selftest-XXXXXX")));
        if (::mkdtemp(folder.data()))
            saved = QDir(QFile::decodeName(folder)).filePath(QStringLiteral("pellmell-settings-selftest.ini"));
        else
            error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(QFile::decodeName(folder)),
                                                 QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (!error.isEmpty() || !window.saveTo(saved, &error)) {
        // The folder made for it goes again; rmdir takes only an empty one.
        if (!saved.isEmpty())
            ::rmdir(QFile::encodeName(QFileInfo(saved).path()).constData());
        out() << "FAIL: save: " << error << '\n';
        out().flush();
        return 1;
    }
    out() << "\nsaved:  " << QDir::toNativeSeparators(saved) << '\n';

    MainWindow reloaded;
    reloaded.openFile(saved);
    out() << "\nafter reload:\n";
    bool pass = true;
    for (const auto &kv : kSelftestValues) {
        const QString value = reloaded.valueByKey(QLatin1String(kv.first));
        const bool ok = value == QString::fromUtf8(kv.second);
        pass = pass && ok;
        out() << "  " << kv.first << " = " << value << (ok ? "  ok" : "  WRONG") << '\n';
    }

    out() << "\ndiff (source -> saved):\n";
    const QStringList diff = lineDiff(splitLines(readAll(iniPath)), splitLines(readAll(saved)));
    for (const QString &line : diff)
        out() << line << '\n';

    out() << '\n' << (pass ? "PASS" : "FAIL") << '\n';
    out().flush();
    return pass ? 0 : 1;
}

int screenshot(const QString &iniPath, const QString &file, const QString &tabs, const QString &size,
               const QString &helpKey, bool expand)
{
    if (!readableOrSaid(iniPath))
        return 1;
    const BoxAnswerer answerer;
    MainWindow window;
    window.openFile(iniPath);
    window.show();

    if (!tabs.isEmpty()) {
        // Depth first in child order: the top-level tabs, then the ones inside
        // the Controls tab.
        const QList<QTabWidget *> widgets = window.findChildren<QTabWidget *>();
        const QStringList parts = tabs.split(QLatin1Char('.'), Qt::KeepEmptyParts);
        const qsizetype n = std::min(widgets.size(), parts.size());
        for (qsizetype i = 0; i < n; ++i)
            widgets.at(i)->setCurrentIndex(parts.at(i).toInt());
    }

    if (!size.isEmpty()) {
        const QStringList parts = size.split(QLatin1Char('x'), Qt::SkipEmptyParts);
        if (parts.size() == 2)
            window.resize(parts.at(0).toInt(), parts.at(1).toInt());
    }

    if (expand) {
        const QList<QToolButton *> buttons = window.findChildren<QToolButton *>();
        for (QToolButton *b : buttons) {
            if (b->isCheckable())
                b->setChecked(true);
        }
    }

    processEvents(2);

    if (!helpKey.isEmpty()) {
        if (!window.showHelpFor(helpKey)) {
            out() << "no setting called " << helpKey << '\n';
            out().flush();
            return 1;
        }
        processEvents(2);
    }

    const QPixmap picture = window.grab();
    if (!picture.save(file)) {
        out() << "could not write " << file << '\n';
        out().flush();
        return 1;
    }
    out() << "wrote " << file << " (" << picture.width() << 'x' << picture.height() << ")\n";
    out().flush();
    return 0;
}

int stressResize(const QString &iniPath, int rounds)
{
    if (!readableOrSaid(iniPath))
        return 1;
    const BoxAnswerer answerer;
    MainWindow window;
    window.openFile(iniPath);
    window.show();
    processEvents(1);

    const int start = window.resizeCount;
    int before = start;
    int worst = 0;
    for (int i = 0; i < rounds; ++i) {
        window.resize(620 + (i % 17) * 45, 500 + (i % 11) * 55);
        processEvents(8);
        worst = std::max(worst, window.resizeCount - before);

        if (auto *top = window.findChild<QTabWidget *>(); top && top->count() > 0)
            top->setCurrentIndex(i % top->count());
        processEvents(4);
        before = window.resizeCount;
    }

    const QList<QToolButton *> buttons = window.findChildren<QToolButton *>();
    for (QToolButton *b : buttons) {
        if (b->isCheckable()) {
            b->click();
            QCoreApplication::processEvents();
        }
    }

    out() << "rounds " << rounds << "  resize events " << window.resizeCount - start << "  worst single request "
          << worst << '\n';
    if (worst <= 10)
        out() << "PASS\n";
    else
        out() << "FAIL: the layout is feeding back into the geometry\n";
    out().flush();
    return worst <= 10 ? 0 : 1;
}
