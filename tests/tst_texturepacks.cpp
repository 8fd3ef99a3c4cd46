/*
 * Tests TexturePacks::scan by building small folder trees, with files, folders and symbolic links,
 * in a temporary folder, scanning one folder and comparing the packs returned. The packs are
 * rendered by describe as "name|path|count" strings, with paths made relative to the temporary
 * root. scan_data gives each tree, the folder to scan and the expected list, and scan carries out
 * every row. The remaining tests cover an empty path, agreement with a count made by QDirIterator,
 * and a folder that cannot be read.
 */
#include "paths/texturepacks.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// Lays out entries under root: "a/b.png" a file (its folders made too),
// "a/b/" a folder, "a/link -> target" a symbolic link.
bool makeTree(const QString &root, const QStringList &entries)
{
    for (const QString &entry : entries) {
        // The index of " -> " splits a link entry, and mid(arrow + 4) skips those four characters:
        // "a/link -> target" has arrow 6, so the link path is "a/link" and the target is "target".
        const int arrow = entry.indexOf(QLatin1String(" -> "));
        const QString path = root + QLatin1Char('/') + (arrow >= 0 ? entry.left(arrow) : entry);
        // Parent folders are made first for every kind of entry, so a deep path needs no separate
        // folder entries before it.
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return false;
        if (arrow >= 0) {
            // The target is passed exactly as written and need not exist, so relative targets such
            // as ".." are read from the link's own folder, and the dangling-link rows can make a
            // link to "nowhere.png".
            if (!QFile::link(entry.mid(arrow + 4), path))
                return false;
        } else if (entry.endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(path))
                return false;
        } else {
            // Opening for writing creates an empty file. Only names matter to the scan, and the
            // file closes when f leaves scope.
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly))
                return false;
        }
    }
    return true;
}

// "name|path below root|textures" per pack, in the order scanned.
QStringList describe(const QList<TexturePack> &packs, const QString &root)
{
    QStringList out;
    for (const TexturePack &p : packs)
        out << QStringLiteral("%1|%2|%3").arg(p.name, QDir(root).relativeFilePath(p.path)).arg(p.textures);
    return out;
}

} // namespace

class TestTexturePacks : public QObject
{
    Q_OBJECT
private slots:
    void scan_data();
    void scan();
    void emptyPathGivesNothing();
    void countsAsQDirIteratorDoes();
    void unreadableFolderCountsNothing();
};

void TestTexturePacks::scan_data()
{
    // Entries are relative to a fresh temporary folder, scanned names the folder to scan below it,
    // and packs lists the expected describe() strings in scan order.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("scanned");
    QTest::addColumn<QStringList>("packs");

    QTest::newRow("empty folder") << QStringList{"textures/"} << "textures" << QStringList{};
    QTest::newRow("missing folder") << QStringList{"other/"} << "textures" << QStringList{};
    QTest::newRow("a file where the folder should be") << QStringList{"textures"} << "textures" << QStringList{};
    // Folder a holds only a mip level, so it is absent. In b, tex1_ab12.PNG and TEX1_cd.Dds count
    // and _MIP10 does not, giving 2.
    QTest::newRow("mip-map level alone is no pack; capitals count")
        << QStringList{"textures/a/tex1_ab12_mip1.png", "textures/b/tex1_ab12.PNG", "textures/b/TEX1_cd.Dds",
                       "textures/b/tex1_ab12_MIP10.dds"}
        << "textures" << QStringList{"b|textures/b|2"};
    // Of these six names only tex1_.png counts, so nothing is needed between "tex1_" and the
    // extension.
    QTest::newRow("names that are not textures")
        << QStringList{"textures/p/tex1_x.png.bak", "textures/p/tex_x.png", "textures/p/tex1_x.jpg",
                       "textures/p/tex1_.pn", "textures/p/xtex1_a.png", "textures/p/tex1_.png"}
        << "textures" << QStringList{"p|textures/p|1"};
    // A mip level is excluded only when "_mip" plus digits sits right before the extension, so all
    // three names here count.
    QTest::newRow("mip without digits or before the name still counts")
        << QStringList{"textures/p/tex1_a_mip.png", "textures/p/tex1_mipmap1.png", "textures/p/tex1_a_mip2x.png"}
        << "textures" << QStringList{"p|textures/p|3"};
    QTest::newRow("nested two levels deep")
        << QStringList{"textures/p/tex1_a.png", "textures/p/x/tex1_b.png", "textures/p/x/y/tex1_c.dds"}
        << "textures" << QStringList{"p|textures/p|3"};
    // Files lying directly in the scanned folder form a last pack named after that folder. z's
    // file is counted only in z, and readme.txt counts nowhere.
    QTest::newRow("loose textures last, named after the folder, sub-folders not counted again")
        << QStringList{"textures/tex1_a.png", "textures/tex1_b.png", "textures/z/tex1_c.png",
                       "textures/readme.txt"}
        << "textures" << QStringList{"z|textures/z|1", "textures|textures|2"};
    QTest::newRow("sorted ignoring case")
        << QStringList{"textures/beta/tex1_a.png", "textures/Alpha/tex1_a.png", "textures/gamma/tex1_a.png"}
        << "textures" << QStringList{"Alpha|textures/Alpha|1", "beta|textures/beta|1", "gamma|textures/gamma|1"};
    QTest::newRow("spaces and letters beyond ASCII")
        << QStringList{"textures/Mein Paket ü/tex1_ä ö.png", "textures/Mein Paket ü/Ordner ß/tex1_b.png"}
        << "textures" << QStringList{"Mein Paket ü|textures/Mein Paket ü|2"};
    QTest::newRow("empty and non-texture packs left out")
        << QStringList{"textures/empty/", "textures/notes/readme.txt", "textures/p/tex1_a.png"}
        << "textures" << QStringList{"p|textures/p|1"};
    // up leads back to p and top leads to the temporary root. The count stays 2, so each real file
    // is counted once and the walk ends.
    QTest::newRow("link back up the tree ends")
        << QStringList{"textures/p/tex1_a.png", "textures/p/sub/tex1_b.png", "textures/p/sub/up -> ..",
                       "textures/p/sub/top -> ../../.."}
        << "textures" << QStringList{"p|textures/p|2"};
    // loop is the textures folder itself, so it counts p's texture and the loose one (2). p and
    // the loose pack still count 1 each.
    QTest::newRow("pack linked to the textures folder itself")
        << QStringList{"textures/p/tex1_a.png", "textures/tex1_b.png", "textures/loop -> ."} << "textures"
        << QStringList{"loop|textures/loop|2", "p|textures/p|1", "textures|textures|1"};
    QTest::newRow("two folders linked to each other")
        << QStringList{"textures/p/a/tex1_a.png", "textures/p/b/tex1_b.png", "textures/p/a/tob -> ../b",
                       "textures/p/b/toa -> ../a"}
        << "textures" << QStringList{"p|textures/p|2"};
    // linked gives tex1_a plus sub/tex1_b (2). p counts tex1_c through a file link and more's
    // tex1_b (2), while the dangling tex1_gone adds nothing.
    QTest::newRow("linked pack, linked folder and linked texture followed; dangling link not")
        << QStringList{"elsewhere/tex1_a.png", "elsewhere/sub/tex1_b.png", "textures/linked -> ../elsewhere",
                       "textures/p/more -> ../../elsewhere/sub", "textures/p/tex1_c.png -> ../../elsewhere/tex1_a.png",
                       "textures/p/tex1_gone.png -> nowhere.png"}
        << "textures" << QStringList{"linked|textures/linked|2", "p|textures/p|2"};
    QTest::newRow("hidden folders inside a pack skipped")
        << QStringList{"textures/p/tex1_a.png", "textures/p/.git/tex1_b.png"} << "textures"
        << QStringList{"p|textures/p|1"};
}

void TestTexturePacks::scan()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, scanned);
    QFETCH(QStringList, packs);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QVERIFY(makeTree(tmp.path(), entries));
    // The folder is scanned and the result described relative to the same temporary root that
    // makeTree filled.
    QCOMPARE(describe(TexturePacks::scan(tmp.filePath(scanned)), tmp.path()), packs);
}

void TestTexturePacks::emptyPathGivesNothing()
{
    // An empty path is not the current folder.
    QTemporaryDir tmp;
    // The current folder holds a pack p, so a scan that read it would return something.
    QVERIFY(makeTree(tmp.path(), {"p/tex1_a.png"}));
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(tmp.path());
    const QList<TexturePack> packs = TexturePacks::scan(QString());
    // The current folder is restored before the check, so a failed QVERIFY does not leave it
    // changed for later tests.
    QDir::setCurrent(cwd);
    QVERIFY(packs.isEmpty());
}

// The scan reads folder entries itself rather than through QDirIterator; a
// tree with the awkward corners must count the same either way.
void TestTexturePacks::countsAsQDirIteratorDoes()
{
    QTemporaryDir tmp;
    // The tree covers a hidden folder, a loop, a link out to q, a file link, a broken link, a
    // folder named like a texture, non-ASCII names and a ".pngx" extension.
    QVERIFY(makeTree(tmp.path(),
                     {"t/p/tex1_a.png", "t/p/TEX1_B.DDS", "t/p/tex1_b_mip3.dds", "t/p/x/y/tex1_c.png",
                      "t/p/.hidden/tex1_d.png", "t/p/x/loop -> ../..", "t/p/x/out -> ../../q",
                      "t/p/tex1_e.png -> x/y/tex1_c.png", "t/p/tex1_broken.png -> none", "t/p/tex1_dir.png/tex1_f.png",
                      "t/q/tex1_g.png", "t/q/é/tex1_ſ.png", "t/q/tex1_h.pngx", "t/tex1_i.png"}));
    const QString root = tmp.filePath("t");

    // A texture name starts with "tex1_" and ends in .png or .dds in any case. A mip level is
    // "_mip" plus digits right before that extension.
    const QRegularExpression texture(QStringLiteral("^tex1_.*\\.(png|dds)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression mipmap(QStringLiteral("_mip\\d+\\.(png|dds)$"), QRegularExpression::CaseInsensitiveOption);
    auto reference = [&](const QString &folder, QDirIterator::IteratorFlags flags) {
        int n = 0;
        // Files | Readable lists only files that can be read, and QDir::Hidden is not set, so
        // hidden entries are left out of the reference count.
        QDirIterator it(folder, QDir::Files | QDir::Readable, flags);
        while (it.hasNext()) {
            it.next();
            if (texture.match(it.fileName()).hasMatch() && !mipmap.match(it.fileName()).hasMatch())
                ++n;
        }
        return n;
    };

    QStringList expected;
    // One expected line goes to each subfolder, sorted by name ignoring case, and counts its whole
    // tree with links followed. Folders counting zero are left out.
    for (const QString &sub : QDir(root).entryList(QDir::Dirs | QDir::NoDot | QDir::NoDotDot, QDir::Name | QDir::IgnoreCase)) {
        const int n = reference(root + QLatin1Char('/') + sub,
                                QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        if (n > 0)
            expected << QStringLiteral("%1|t/%1|%2").arg(sub).arg(n);
    }
    // The loose pack comes last, named "t", and counts only the files lying directly in t, with no
    // recursion.
    expected << QStringLiteral("t|t|%1").arg(reference(root, QDirIterator::NoIteratorFlags));
    QCOMPARE(describe(TexturePacks::scan(root), tmp.path()), expected);
}

void TestTexturePacks::unreadableFolderCountsNothing()
{
    // Permission bits do not stop root from reading a folder, so the test would prove nothing
    // there.
    if (geteuid() == 0)
        QSKIP("running as root, who reads every folder");
    QTemporaryDir tmp;
    QVERIFY(makeTree(tmp.path(), {"t/shut/tex1_a.png", "t/shut/in/tex1_b.png", "t/open/tex1_c.png"}));
    // With only the write bit the owner can neither list nor enter shut, so neither its own
    // texture nor the one in shut/in can be counted.
    QVERIFY(QFile::setPermissions(tmp.filePath("t/shut"), QFileDevice::WriteOwner));
    const QStringList packs = describe(TexturePacks::scan(tmp.filePath("t")), tmp.path());
    // Read and execute are restored before the compare, so QTemporaryDir can still delete the tree
    // if the compare fails.
    QFile::setPermissions(tmp.filePath("t/shut"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(packs, QStringList{"open|t/open|1"});
}

QTEST_APPLESS_MAIN(TestTexturePacks)
#include "tst_texturepacks.moc"
