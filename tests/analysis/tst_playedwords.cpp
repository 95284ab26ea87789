// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/playedwords.h"
#include "model/position.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestPlayedWords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wordsOfTheMove_data();
    void wordsOfTheMove();
};

// On a board with HAUS across H8 - H11 and a blank's t below its S.
void TestPlayedWords::wordsOfTheMove_data()
{
    QTest::addColumn<Placement>("placement");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("the line's word, a blank as its letter")
        << Placement{112, false, u"sHAUS"_s, 4} << QStringList{u"SHAUS"_s};
    QTest::newRow("a single tile: both its words")
        << Placement{130, false, u"Et"_s, 1} << QStringList{u"ET"_s, u"UE"_s};
    QTest::newRow("words across the laid tiles only, not across the board's")
        << Placement{129, false, u"ESt"_s, 2} << QStringList{u"EST"_s, u"AE"_s, u"US"_s};
    QTest::newRow("the line's word reaches past the placement's ends")
        << Placement{117, false, u"E"_s, 1} << QStringList{u"HAUSE"_s};
    QTest::newRow("at the board's edge, no wrapping into the next row")
        << Placement{121, false, u"AB"_s, 4} << QStringList{u"AB"_s};
}

void TestPlayedWords::wordsOfTheMove()
{
    QFETCH(Placement, placement);
    QFETCH(QStringList, words);
    Position before;
    const QString haus = u"HAUS"_s;
    for (int i = 0; i < 4; ++i)
        before.board[113 + i].letter = haus.at(i);
    before.board[131].letter = u't';
    // A tile on the last square of row H, beside the first of row I.
    before.board[120].letter = u'Q';
    QCOMPARE(playedWords(before, placement), words);
}

QTEST_GUILESS_MAIN(TestPlayedWords)
#include "tst_playedwords.moc"
