// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qttexts.h"

#include <QKeySequence>
#include <QTest>
#include <QTranslator>

// Loads the German Qt translations and checks that key sequences, formatted as native text, come
// out with German key names.
class TestQtTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The menu "Bearbeiten" names its shortcuts as a German desktop does.
    void shortcutsReadGerman()
    {
        QTranslator translator;
        QVERIFY(loadGermanQtTexts(translator));
        // The translator must be installed while the sequences are formatted, because NativeText
        // takes the key names from the installed translations.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_Z).toString(QKeySequence::NativeText),
            QStringLiteral("Strg+Z"));
        QCOMPARE(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toString(QKeySequence::NativeText),
            QStringLiteral("Strg+Umschalt+Z"));
    }
};

QTEST_MAIN(TestQtTexts)
#include "tst_qttexts.moc"
