// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/letters.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks the mapping between tile letters and the one-byte labels that the word graphs use.
class TestLetters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every tile letter has its own label, and the label leads back to the letter.
    void everyLetterRoundTrips()
    {
        // 26 letters plus Ä, Ö and Ü: 29 tiles, which must equal letters::kCount.
        const QString alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ"_s;
        QCOMPARE(alphabet.size(), letters::kCount);
        for (int i = 0; i < alphabet.size(); ++i) {
            // Labels start at 1 in alphabet order, so A is 1 and Ü is 29.
            QCOMPARE(int(letters::label(alphabet[i])), i + 1);
            QCOMPARE(letters::letter(static_cast<unsigned char>(i + 1)), alphabet[i]);
        }
    }

    void othersHaveNoLabel_data()
    {
        QTest::addColumn<QChar>("c");
        QTest::newRow("lower case") << QChar(u'a');
        QTest::newRow("lower umlaut") << QChar(u'ä');
        QTest::newRow("sharp s") << QChar(u'ß');
        QTest::newRow("other letter") << QChar(u'É');
        QTest::newRow("hyphen") << QChar(u'-');
        QTest::newRow("digit") << QChar(u'1');
        // In ASCII, @ comes just before A and [ just after Z, so these rows probe both edges of
        // the range.
        QTest::newRow("before A") << QChar(u'@');
        QTest::newRow("after Z") << QChar(u'[');
    }
    void othersHaveNoLabel()
    {
        QFETCH(QChar, c);
        // 0 stands for "no label" for every character that is not a tile letter.
        QCOMPARE(int(letters::label(c)), 0);
    }
};

QTEST_GUILESS_MAIN(TestLetters)
#include "tst_letters.moc"
