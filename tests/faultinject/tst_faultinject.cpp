// Every file call of saving and extracting fails once, and nothing is lost.
//
// Each operation runs once under the preloaded shim to count its calls in
// the fixture folder; the table then holds one row per call and fitting
// errno, so a call added to the code is failed without editing this test.
// After every row: the user's INI file is byte for byte what it was or
// entirely the new content, no working or temporary file is left, and what
// the tool said is true (a success only with the result in place, a failure
// with its cause).

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <map>

namespace {

struct Operation
{
    QString name;
    QString program;
    QStringList args;
};

// Folder contents as relative path -> checksum ("dir" for a folder).
using Tree = std::map<QString, QByteArray>;

Tree treeOf(const QString &root)
{
    Tree tree;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(root).relativeFilePath(path);
        const QFileInfo info = it.fileInfo();
        if (info.isDir() && !info.isSymLink()) {
            tree[rel] = "dir";
            continue;
        }
        QFile f(path);
        QCryptographicHash hash(QCryptographicHash::Sha1);
        if (f.open(QIODevice::ReadOnly))
            hash.addData(&f);
        tree[rel] = hash.result().toHex();
    }
    return tree;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList differences(const Tree &got, const Tree &want)
{
    QStringList out;
    for (const auto &[path, sum] : got) {
        const auto it = want.find(path);
        if (it == want.end())
            out << QStringLiteral("left: ") + path;
        else if (it->second != sum)
            out << QStringLiteral("changed: ") + path;
    }
    for (const auto &[path, sum] : want) {
        if (!got.count(path))
            out << QStringLiteral("missing: ") + path;
    }
    return out;
}

const QByteArray IniBefore = "; kept as written\r\n[video]\r\nres_scale = 1\r\naniso = 4\r\n\r\n[misc]\r\nmystery=keep\r\n";

struct Result
{
    int code = -1;
    QString output;
};

// errnos to fail each family of calls with: the failure a disk gives, and an
// interruption where the code must retry and go on.
QList<int> errnosFor(const QString &family)
{
    if (family == QLatin1String("open"))
        return { EACCES };
    if (family == QLatin1String("read"))
        return { EIO, EINTR };
    if (family == QLatin1String("write"))
        return { ENOSPC, EINTR };
    if (family == QLatin1String("mkdir"))
        return { ENOSPC };
    if (family == QLatin1String("close"))
        return { EIO };
    if (family == QLatin1String("flock"))
        return { ENOLCK };
    return { EIO };
}

} // namespace

class TestFaultInject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCallFails_data();
    void everyCallFails();
    void flushedBeforeTheName_data();
    void flushedBeforeTheName();

private:
    // One fixture folder per operation; its fixed files (the images) stay,
    // everything else is put back before each run.
    QString folder(const QString &op) const { return m_root.filePath(op); }
    void reset(const QString &op);
    Result run(const QString &op, const QStringList &env);
    void checkSave(const QString &op, const Result &r);
    void checkSelftest(const QString &op, const Result &r);
    void checkExtract(const QString &op, const Result &r);

    QTemporaryDir m_root;
    QString m_shim;
    std::map<QString, Operation> m_ops;
    std::map<QString, Tree> m_fixed;     // per operation: the files that stay
    std::map<QString, QByteArray> m_new; // save/selftest: what a good run writes
    std::map<QString, Tree> m_extracted; // extract: the folder a good run makes
    std::map<QString, QByteArray> m_before; // save/selftest: the INI file's checksum before
};

void TestFaultInject::initTestCase()
{
#ifdef PM_SANITIZED
    QSKIP("the fault shim cannot be preloaded into a sanitizer build (the sanitizer runtime must come first)");
#endif
    m_shim = QStringLiteral(PM_FAULT_SHIM);
    QVERIFY(QFile::exists(m_shim));
    QVERIFY(m_root.isValid());
    QVERIFY(QDir().mkdir(m_root.filePath("runtime")));
    QVERIFY(QFile::setPermissions(m_root.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString exe = QStringLiteral(PM_EXECUTABLE);
    const QString saver = QStringLiteral(PM_FAULTSAVE);
    m_ops = {
        { "save", { "save", saver, { "pellmell.ini" } } },
        { "backup", { "backup", saver, { "pellmell.ini" } } },
        { "selftest", { "selftest", exe, { "--selftest", "pellmell.ini" } } },
        { "extract-plain", { "extract-plain", exe, { "--extract", "disc.img", "out" } } },
        { "extract-ciso", { "extract-ciso", exe, { "--extract", "disc.img", "out" } } },
        { "extract-gcz", { "extract-gcz", exe, { "--extract", "disc.img", "out" } } },
    };
    for (const auto &[name, op] : m_ops) {
        QVERIFY(QDir().mkpath(folder(name)));
        if (name.startsWith(QLatin1String("extract-"))) {
            QProcess make;
            make.start(QStringLiteral(PM_MAKEDISC),
                       { "--kind", name.mid(8), "--size", "1048576", "--block-size", "16384",
                         folder(name) + "/disc.img" });
            QVERIFY(make.waitForFinished(60000) && make.exitCode() == 0);
        }
        m_fixed[name] = treeOf(folder(name));
    }
}

void TestFaultInject::reset(const QString &op)
{
    const QString dir = folder(op);
    const Tree fixed = m_fixed[op];
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        const QString path = it.next();
        if (fixed.count(QDir(dir).relativeFilePath(path)))
            continue;
        const QFileInfo info(path);
        if (info.isDir() && !info.isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
    if (op == QLatin1String("save") || op == QLatin1String("selftest")) {
        QFile f(dir + "/pellmell.ini");
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(IniBefore) == IniBefore.size());
    } else if (op == QLatin1String("backup")) {
        // Larger than any settings file may be, so the window cannot read it
        // and moves it aside on the first save. Sparse: it costs nothing.
        QFile f(dir + "/pellmell.ini");
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(IniBefore) == IniBefore.size());
        QVERIFY(f.resize(17 * 1024 * 1024));
    }
    if (op == QLatin1String("selftest"))
        QVERIFY(QDir().mkpath(dir + "/tmp"));
}

Result TestFaultInject::run(const QString &op, const QStringList &env)
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("QT_QPA_PLATFORM", "offscreen");
    e.insert("LC_ALL", "C.UTF-8");
    e.insert("TMPDIR", folder(op) + "/tmp");
    // Qt makes a runtime folder in the temporary one when none is set.
    e.insert("XDG_RUNTIME_DIR", m_root.filePath("runtime"));
    e.insert("LD_PRELOAD", m_shim);
    e.insert("PM_FAULT_DIR", folder(op));
    for (const QString &kv : env)
        e.insert(kv.section('=', 0, 0), kv.section('=', 1));
    p.setProcessEnvironment(e);
    p.setWorkingDirectory(folder(op));
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(m_ops[op].program, m_ops[op].args);
    Result r;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        r.output = QStringLiteral("<hung>");
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.output = QString::fromUtf8(p.readAll());
    return r;
}

void TestFaultInject::everyCallFails_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("call");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("what");
    for (const auto &[name, op] : m_ops) {
        reset(name);
        m_before[name] = treeOf(folder(name))[QStringLiteral("pellmell.ini")];
        const QString log = m_root.filePath(name + ".calls");
        const Result good = run(name, { "PM_FAULT_LOG=" + log });
        QVERIFY2(good.code == 0, qPrintable(name + ": " + good.output));
        const QString dir = folder(name);
        if (name == QLatin1String("save") || name == QLatin1String("backup")) {
            m_new[name] = readAll(dir + "/pellmell.ini");
        } else if (name == QLatin1String("selftest")) {
            const QString saved = good.output.section(QLatin1String("\nsaved:  "), 1).section('\n', 0, 0);
            m_new[name] = readAll(saved);
        } else {
            m_extracted[name] = treeOf(dir + "/out");
            QVERIFY(!m_extracted[name].empty());
        }
        QFile calls(log);
        QVERIFY(calls.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = calls.readAll().split('\n');
        QVERIFY2(lines.size() > 5, qPrintable(name + ": too few calls counted"));
        // Numbered within each family: the readers of an extraction run on
        // threads of their own, so only the order inside a family holds from
        // run to run.
        std::map<QByteArray, int> seen;
        for (const QByteArray &line : lines) {
            const QList<QByteArray> f = line.split(' ');
            if (f.size() != 3)
                continue;
            const int nth = ++seen[f.at(1)];
            for (const int code : errnosFor(QString::fromLatin1(f.at(1)))) {
                const QByteArray row = name.toLatin1() + " " + f.at(1) + " " + QByteArray::number(nth) + " (" + f.at(2)
                    + ") " + strerrorname_np(code);
                QTest::newRow(row.constData()) << name << QString::fromLatin1(f.at(1)) << nth << code
                                               << QString::fromLatin1(f.at(2));
            }
        }
    }
}

void TestFaultInject::everyCallFails()
{
    QFETCH(QString, op);
    QFETCH(QString, family);
    QFETCH(int, call);
    QFETCH(int, code);
    reset(op);
    const Result r = run(op, { "PM_FAULT_ONLY=" + family, "PM_FAULT_FAIL=" + QString::number(call),
                               "PM_FAULT_ERRNO=" + QString::number(code) });
    QFETCH(QString, what);
    QVERIFY2(r.code >= 0, qPrintable("crashed or hung: " + r.output));
    // An interrupted system call is no failure: it is tried again. (A stdio
    // read reports it as a short read, like any other error.)
    if (code == EINTR && what != QLatin1String("fread"))
        QVERIFY2(r.code == 0, qPrintable("an interrupted " + what + " was not tried again\n" + r.output));
    if (op == QLatin1String("save") || op == QLatin1String("backup"))
        checkSave(op, r);
    else if (op == QLatin1String("selftest"))
        checkSelftest(op, r);
    else
        checkExtract(op, r);
}

void TestFaultInject::flushedBeforeTheName_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("name");
    // What takes the name, and what must be on the disk before it does.
    QTest::addColumn<QString>("written");
    QTest::newRow("extract plain") << "extract-plain" << "out" << ".out.extracting";
    QTest::newRow("extract CISO") << "extract-ciso" << "out" << ".out.extracting";
    QTest::newRow("extract GCZ") << "extract-gcz" << "out" << ".out.extracting";
    // The window's file is written unnamed, or under a temporary name.
    QTest::newRow("save") << "save" << "pellmell.ini" << "";
}

// A power cut must find either the old state or the whole new one: the data
// is synced before the rename gives it its name, and the folder holding the
// name after it.
void TestFaultInject::flushedBeforeTheName()
{
    QFETCH(QString, op);
    QFETCH(QString, name);
    QFETCH(QString, written);
    reset(op);
    const QString log = m_root.filePath(op + ".order");
    QFile::remove(log);
    const Result r = run(op, { "PM_FAULT_LOG=" + log, "PM_FAULT_WHERE=1" });
    QVERIFY2(r.code == 0, qPrintable(r.output));

    const QString dir = QDir(folder(op)).canonicalPath();
    QFile calls(log);
    QVERIFY(calls.open(QIODevice::ReadOnly));
    // "N family call path", the sync and rename calls only, in order.
    QStringList order;
    for (const QByteArray &line : calls.readAll().split('\n')) {
        const QString text = QString::fromLocal8Bit(line);
        const QString family = text.section(' ', 1, 1);
        if (family == QLatin1String("sync") || family == QLatin1String("rename"))
            order << text.section(' ', 2);
    }
    const QString into = dir + '/' + name;
    qsizetype renamed = -1;
    for (qsizetype i = 0; i < order.size(); ++i) {
        if (order.at(i).section(' ', 1) == into)
            renamed = i;
    }
    QVERIFY2(renamed >= 0, qPrintable(order.join('\n')));

    bool dataSynced = false;
    for (qsizetype i = 0; i < renamed; ++i) {
        const QString call = order.at(i).section(' ', 0, 0);
        const QString path = order.at(i).section(' ', 1);
        if (call != QLatin1String("rename") && call != QLatin1String("renameat2")
            && path.startsWith(dir + '/' + written))
            dataSynced = true;
    }
    QVERIFY2(dataSynced, qPrintable("nothing synced before the rename:\n" + order.join('\n')));

    bool folderSynced = false;
    for (qsizetype i = renamed + 1; i < order.size(); ++i) {
        if (order.at(i) == QLatin1String("fsync ") + dir)
            folderSynced = true;
    }
    QVERIFY2(folderSynced, qPrintable("the folder was not synced after the rename:\n" + order.join('\n')));
}

void TestFaultInject::checkSave(const QString &op, const Result &r)
{
    const QString dir = folder(op);
    const QByteArray now = readAll(dir + "/pellmell.ini");
    Tree left = treeOf(dir);
    left.erase(QStringLiteral("pellmell.ini"));
    const QString output = r.output;
    if (r.code == 0) {
        QVERIFY2(output.contains(QLatin1String("status: Saved to ")), qPrintable(output));
        // A file the window could not read (the large one, or one whose read
        // was failed) is kept beside, and the status names it.
        const bool keptAside = left.count(QStringLiteral("pellmell.ini.bak"));
        if (keptAside) {
            QVERIFY2(output.contains(QLatin1String("was kept as ")), qPrintable(output));
            QCOMPARE(treeOf(dir)[QStringLiteral("pellmell.ini.bak")], m_before[op]);
            left.erase(QStringLiteral("pellmell.ini.bak"));
        } else {
            QVERIFY2(now == m_new[op], qPrintable("said saved, but the file holds other bytes\n" + output));
        }
    } else {
        QVERIFY2(r.code == 1, qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("box: Could not save: ")), qPrintable(output));
        QVERIFY2(!output.contains(QLatin1String("status: Saved")), qPrintable(output));
        // The cause is said: "file: reason".
        const QString said = output.section(QLatin1String("box: Could not save: "), 1).section('\n', 0, 0);
        QVERIFY2(said.contains(QLatin1String(": ")) && !said.endsWith(QLatin1String(": ")), qPrintable(output));
        QVERIFY2(treeOf(dir)[QStringLiteral("pellmell.ini")] == m_before[op],
                 qPrintable("a failed save changed the file\n" + output));
    }
    const QStringList extra = differences(left, {});
    QVERIFY2(extra.isEmpty(), qPrintable(extra.join(", ") + "\n" + output));
}

void TestFaultInject::checkSelftest(const QString &op, const Result &r)
{
    const QString dir = folder(op);
    const QString output = r.output;
    QVERIFY2(treeOf(dir)[QStringLiteral("pellmell.ini")] == m_before[op],
             qPrintable("the self-test changed the file it was given\n" + output));
    const QByteArray goodSum = QCryptographicHash::hash(m_new[op], QCryptographicHash::Sha1).toHex();
    // Only ever a complete output file, in a folder of its own.
    const Tree tmp = treeOf(dir + "/tmp");
    for (const auto &[path, sum] : tmp) {
        if (sum == "dir")
            QVERIFY2(tmp.count(path + "/pellmell-settings-selftest.ini"), qPrintable("left: " + path + "\n" + output));
        else
            QVERIFY2(path.endsWith(QLatin1String("/pellmell-settings-selftest.ini")) && sum == goodSum,
                     qPrintable("left: " + path + "\n" + output));
    }
    if (r.code == 0) {
        QVERIFY2(output.endsWith(QLatin1String("\nPASS\n")), qPrintable(output));
        const QString saved = output.section(QLatin1String("\nsaved:  "), 1).section('\n', 0, 0);
        QVERIFY2(readAll(saved) == m_new[op], qPrintable("PASS without the saved file\n" + output));
        return;
    }
    const QString last = output.trimmed().section(QLatin1Char('\n'), -1);
    QVERIFY2(r.code == 1 && last.startsWith(QLatin1String("FAIL")), qPrintable(output));
    if (output.contains(QLatin1String("FAIL: save: "))) {
        const QString said = output.section(QLatin1String("FAIL: save: "), 1).section('\n', 0, 0);
        QVERIFY2(said.contains(QLatin1String(": ")) && !said.endsWith(QLatin1String(": ")), qPrintable(output));
        QVERIFY2(tmp.empty(), qPrintable("a failed save left its folder\n" + output));
    }
}

void TestFaultInject::checkExtract(const QString &op, const Result &r)
{
    const QString dir = folder(op);
    const QString output = r.output;
    Tree now = treeOf(dir);
    for (const auto &[path, sum] : m_fixed[op])
        now.erase(path);
    if (r.code == 0) {
        QVERIFY2(output.endsWith(QLatin1String("extracted to out\n")), qPrintable(output));
        Tree want;
        want[QStringLiteral("out")] = "dir";
        for (const auto &[path, sum] : m_extracted[op])
            want[QStringLiteral("out/") + path] = sum;
        const QStringList diff = differences(now, want);
        QVERIFY2(diff.isEmpty(), qPrintable(diff.join(", ") + "\n" + output));
        return;
    }
    QVERIFY2(r.code == 1, qPrintable(output));
    QVERIFY2(!output.contains(QLatin1String("extracted to")), qPrintable(output));
    const QString said = output.section(QLatin1String("FAILED: "), 1).trimmed();
    QVERIFY2(!said.isEmpty(), qPrintable("a failure without its cause\n" + output));
    QVERIFY2(!now.count(QStringLiteral("out")), qPrintable("a failed extraction left the folder\n" + output));
    // What could not be removed is allowed only where the message says so.
    if (said.contains(QLatin1String("what is left of it is in")))
        return;
    const QStringList diff = differences(now, {});
    QVERIFY2(diff.isEmpty(), qPrintable(diff.join(", ") + "\n" + output));
}

QTEST_GUILESS_MAIN(TestFaultInject)
#include "tst_faultinject.moc"
