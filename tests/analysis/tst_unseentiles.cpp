// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/unseentiles.h"
#include "model/murmex.h"
#include "model/statestring.h"
#include "model/tileset.h"
#include "support/boardfixture.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

// What the player has not seen: the bag, counted by letter, vowels and consonants.
class TestUnseenTiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theFullSet();
    void whatIsLeft_data();
    void whatIsLeft();
};

// A new game: all 102 tiles, the German set's counts.
void TestUnseenTiles::theFullSet()
{
    Murmex m;
    fixture::startEmptyGame(m);
    const UnseenTiles unseen = unseenTiles(m);
    QCOMPARE(unseen.total, 102);
    QCOMPARE(unseen.blanks, 2);
    QCOMPARE(unseen.vowels + unseen.consonants, 100);
    QCOMPARE(unseen.counts.first(), (std::pair(QChar(u'A'), 5)));
    QCOMPARE(unseen.counts.last(), (std::pair(QChar(u'?'), 2)));
    QCOMPARE(unseenSummary(unseen),
        u"Noch im Spiel: 102 Steine, %1 Vokale, %2 Konsonanten, 2 Blankos"_s.arg(unseen.vowels)
            .arg(unseen.consonants));
}

void TestUnseenTiles::whatIsLeft_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("letters");
    QTest::newRow("one of each") << u"Äx"_s
                                 << u"Noch im Spiel: 2 Steine, 1 Vokal, 0 Konsonanten, 1 Blanko"_s
                                 << u"Ä 1  ? 1"_s;
    QTest::newRow("equal letters together")
        << u"EZEN"_s << u"Noch im Spiel: 4 Steine, 2 Vokale, 2 Konsonanten"_s << u"E 2  N 1  Z 1"_s;
    QTest::newRow("none") << QString() << u"Noch im Spiel: 0 Steine, 0 Vokale, 0 Konsonanten"_s
                          << QString();
}

// Tiles on the board and on the rack are seen; a blank counts as neither vowel nor consonant.
void TestUnseenTiles::whatIsLeft()
{
    QFETCH(QString, left);
    QFETCH(QString, summary);
    QFETCH(QString, letters);
    Murmex m;
    fixture::startEmptyGame(m);
    // The bag keeps the tiles of left (a lower-case letter for a blank), the others are gone.
    QString wanted = left;
    for (int n = 1; n <= tiles::kTileCount; ++n) {
        const QChar letter = tiles::letterOf(n);
        const qsizetype at = letter == u'_'
            ? std::find_if(wanted.begin(), wanted.end(), [](QChar c) { return c.isLower(); })
                - wanted.begin()
            : wanted.indexOf(letter);
        if (at >= 0 && at < wanted.size())
            wanted.remove(at, 1);
        else
            m.s[n] = {state::kEmptyCell.toString(), Picture()};
    }
    QCOMPARE(unseenSummary(unseenTiles(m)), summary);
    QCOMPARE(unseenLetters(unseenTiles(m)), letters);
}

QTEST_GUILESS_MAIN(TestUnseenTiles)
#include "tst_unseentiles.moc"
