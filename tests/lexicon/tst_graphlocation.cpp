// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/graphlocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks where germanGraphPath looks for the word graph, given the program's bin directory under a
// temporary prefix.
class TestGraphLocation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Beside the program first (a build), then share/murmex above it (an installation).
    void findsTheGraph_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("expected");
        const QString beside = u"bin/german.dawg"_s;
        const QString installed = u"share/murmex/german.dawg"_s;
        QTest::newRow("beside") << QStringList{beside} << beside;
        QTest::newRow("installed") << QStringList{installed} << installed;
        QTest::newRow("both") << QStringList{beside, installed} << beside;
        // With neither file present the path beside the program is still returned, so the caller
        // gets a path to report.
        QTest::newRow("neither") << QStringList() << beside;
        // An existing share/murmex directory is enough to choose the installed path, even without
        // the graph in it.
        QTest::newRow("installed without the graph")
            << QStringList{u"share/murmex/murmex.png"_s} << installed;
    }
    void findsTheGraph()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, expected);
        QTemporaryDir prefix;
        const QDir root(prefix.path());
        // bin always exists, as the program's own directory would.
        root.mkpath(u"bin"_s);
        for (const QString& file : present) {
            root.mkpath(QFileInfo(root.filePath(file)).path());
            // Opening a file for writing creates it empty. Only its existence matters, and the
            // temporary QFile closes it at once.
            QFile(root.filePath(file)).open(QIODevice::WriteOnly);
        }
        // The expected relative path is resolved against the prefix, the same way the present
        // files were created.
        QCOMPARE(germanGraphPath(root.filePath(u"bin"_s)), root.filePath(expected));
    }
};

QTEST_GUILESS_MAIN(TestGraphLocation)
#include "tst_graphlocation.moc"
