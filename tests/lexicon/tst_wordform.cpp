#include "lexicon/wordform.h"

#include <QTest>

class TestWordForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalises_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("expected"); // empty: dropped

        QTest::newRow("lower case") << u"haus"_qs << u"HAUS"_qs;
        QTest::newRow("mixed case") << u"McDonalds"_qs << u"MCDONALDS"_qs;
        QTest::newRow("sharp s") << u"Straße"_qs << u"STRASSE"_qs;
        QTest::newRow("capital sharp s") << u"STRAẞE"_qs << u"STRASSE"_qs;
        QTest::newRow("too long once sharp s is doubled") << u"Übergrößenträger"_qs << QString();
        QTest::newRow("umlauts kept") << u"Ärger"_qs << u"ÄRGER"_qs;
        QTest::newRow("all umlauts") << u"öäü"_qs << u"ÖÄÜ"_qs;
        QTest::newRow("hyphen") << u"E-Mail"_qs << QString();
        QTest::newRow("leading hyphen") << u"-haus"_qs << QString();
        QTest::newRow("apostrophe") << u"geht's"_qs << QString();
        QTest::newRow("digit") << u"4fach"_qs << QString();
        QTest::newRow("other letter") << u"Café"_qs << QString();
        QTest::newRow("space") << u"ad hoc"_qs << QString();
        QTest::newRow("one letter") << u"a"_qs << QString();
        QTest::newRow("two letters") << u"ab"_qs << u"AB"_qs;
        QTest::newRow("sharp s makes two") << u"ß"_qs << u"SS"_qs;
        QTest::newRow("15 letters") << u"Abcdefghijklmno"_qs << u"ABCDEFGHIJKLMNO"_qs;
        QTest::newRow("16 letters") << u"Abcdefghijklmnop"_qs << QString();
        // The sharp s counts as the two letters it becomes.
        QTest::newRow("15 with sharp s") << u"Abcdefghijklmß"_qs << u"ABCDEFGHIJKLMSS"_qs;
        QTest::newRow("16 with sharp s") << u"Abcdefghijklmnß"_qs << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void normalises()
    {
        QFETCH(QString, form);
        QFETCH(QString, expected);
        QCOMPARE(normalisedWordForm(form).value_or(QString()), expected);
    }
};

QTEST_GUILESS_MAIN(TestWordForm)
#include "tst_wordform.moc"
