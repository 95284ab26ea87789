// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/woerterbuch.h"
#include "game/gamereader.h"
#include "game/startup.h"
#include "lexicon/lexicon.h"
#include "model/murmex.h"
#include "support/boardfixture.h"
#include "support/cellsnapshot.h"
#include "support/fakeplatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// A pipe in place of a file the program reads would block it for good, a device might never
// end: only regular files of a sane size are read.
class TestNonRegularFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gameFileIsRefused_data();
    void gameFileIsRefused();
    void startFilesAreSkipped_data();
    void startFilesAreSkipped();
};

namespace {

enum class Kind { Pipe, LinkToZero, Folder, Huge };

void make(Kind kind, const QString& path)
{
    bool made = false;
    switch (kind) {
    case Kind::Pipe:
        made = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        break;
    case Kind::LinkToZero:
        made = QFile::link(u"/dev/zero"_s, path);
        break;
    case Kind::Folder:
        made = QDir().mkpath(path);
        break;
    case Kind::Huge: {
        QFile file(path);
        made = file.open(QIODevice::WriteOnly) && file.resize(64 * 1024 * 1024);
        break;
    }
    }
    if (!made)
        qFatal("cannot make the special file");
}

} // namespace

void TestNonRegularFiles::gameFileIsRefused_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a named pipe") << Kind::Pipe << u"Die Datei ist keine gewöhnliche Datei."_s;
    QTest::newRow("a link to /dev/zero")
        << Kind::LinkToZero << u"Die Datei ist keine gewöhnliche Datei."_s;
    QTest::newRow("a folder") << Kind::Folder << u"Die Datei ist keine gewöhnliche Datei."_s;
    QTest::newRow("far too large") << Kind::Huge << u"Die Datei ist zu groß."_s;
}

// In the load panel as from the command line, which loads through it.
void TestNonRegularFiles::gameFileIsRefused()
{
    QFETCH(Kind, kind);
    QFETCH(QString, problem);
    QTemporaryDir program;
    Murmex m;
    Form_Load(m, program.path(), {});
    fixture::fix(m, 113, u'H');
    fixture::putOnRack(m, 0, u'e');
    const QString path = program.filePath(u"spiel.txt"_s);
    make(kind, path);
    FilePanel& panel = m.laden_speichern[kLoadPanel];
    panel.file_komplett = path;
    const QStringList before = gameSnapshot(m);

    FakePlatform fake;
    QVERIFY(!laden_Click(m, fake.platform()));
    QCOMPARE(gameSnapshot(m), before);
    QCOMPARE(fake.messages().size(), 1);
    QVERIFY2(
        fake.messages().first().text.endsWith(problem), qPrintable(fake.messages().first().text));
}

void TestNonRegularFiles::startFilesAreSkipped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Kind>("kind");
    for (const QString& name : {u"Spiele/optionen.ini"_s, u"Spiele/wörter_prüfen.ini"_s,
             u"Spiele/zugvorschläge.ini"_s, u"Spiele/mein_wörterbuch.txt"_s, u"german.dawg"_s}) {
        QTest::addRow("%s a named pipe", qPrintable(name)) << name << Kind::Pipe;
        QTest::addRow("%s a link to /dev/zero", qPrintable(name)) << name << Kind::LinkToZero;
    }
}

// Each is read as though it were missing: the program starts with its defaults.
void TestNonRegularFiles::startFilesAreSkipped()
{
    QFETCH(QString, name);
    QFETCH(Kind, kind);
    QTemporaryDir program;
    QVERIFY(QDir(program.path()).mkpath(u"Spiele"_s));
    make(kind, program.filePath(name));

    Murmex m;
    Form_Load(m, program.path(), {});
    QVERIFY(m.checkWords);
    QVERIFY(!m.suggestEachWordOnce);
    Woerterbuch woerterbuch(m);
    woerterbuch.Form_Load();
    QVERIFY(woerterbuch.List2.isEmpty());
    QVERIFY(!Lexicon(program.filePath(u"german.dawg"_s)).graphAvailable());
}

QTEST_GUILESS_MAIN(TestNonRegularFiles)
#include "tst_nonregularfiles.moc"
