// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/wordform.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestWordForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // normalisedWordForm gives either the tile spelling in capitals or no value. An empty expected
    // string stands for no value.
    void normalises_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("expected"); // empty: dropped

        QTest::newRow("lower case") << u"haus"_s << u"HAUS"_s;
        QTest::newRow("mixed case") << u"McDonalds"_s << u"MCDONALDS"_s;
        // Both the small and the capital sharp s become SS.
        QTest::newRow("sharp s") << u"Straße"_s << u"STRASSE"_s;
        QTest::newRow("capital sharp s") << u"STRAẞE"_s << u"STRASSE"_s;
        QTest::newRow("too long once sharp s is doubled") << u"Übergrößenträger"_s << QString();
        QTest::newRow("umlauts kept") << u"Ärger"_s << u"ÄRGER"_s;
        QTest::newRow("all umlauts") << u"öäü"_s << u"ÖÄÜ"_s;
        // Any character outside the letters that tiles carry drops the whole word; it is not
        // stripped.
        QTest::newRow("hyphen") << u"E-Mail"_s << QString();
        QTest::newRow("leading hyphen") << u"-haus"_s << QString();
        QTest::newRow("apostrophe") << u"geht's"_s << QString();
        QTest::newRow("digit") << u"4fach"_s << QString();
        QTest::newRow("other letter") << u"Café"_s << QString();
        QTest::newRow("space") << u"ad hoc"_s << QString();
        // A single letter is dropped. Two letters are the shortest form kept.
        QTest::newRow("one letter") << u"a"_s << QString();
        QTest::newRow("two letters") << u"ab"_s << u"AB"_s;
        QTest::newRow("sharp s makes two") << u"ß"_s << u"SS"_s;
        // The 15 and 16 letter rows mark the upper edge: 15 letters are kept and 16 are dropped.
        QTest::newRow("15 letters") << u"Abcdefghijklmno"_s << u"ABCDEFGHIJKLMNO"_s;
        QTest::newRow("16 letters") << u"Abcdefghijklmnop"_s << QString();
        // The sharp s counts as the two letters it becomes.
        QTest::newRow("15 with sharp s") << u"Abcdefghijklmß"_s << u"ABCDEFGHIJKLMSS"_s;
        // Thirteen letters plus ß make 15 once doubled, so the row above is kept. Fourteen plus ß
        // make 16, so this one is dropped.
        QTest::newRow("16 with sharp s") << u"Abcdefghijklmnß"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void normalises()
    {
        QFETCH(QString, form);
        QFETCH(QString, expected);
        // value_or(QString()) turns a dropped form into an empty string, so one column covers both
        // outcomes.
        QCOMPARE(normalisedWordForm(form).value_or(QString()), expected);
    }
};

QTEST_GUILESS_MAIN(TestWordForm)
#include "tst_wordform.moc"
