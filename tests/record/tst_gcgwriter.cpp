// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/gcgwriter.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestGcgWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyKindOfEntry();
};

// Letters already on the board become ".", a blank stays lower case in words and "?" on racks;
// a turn's note is one line after it.
void TestGcgWriter::everyKindOfEntry()
{
    // The second argument makes Jörg begin, written as #murmex-begins, and "Anna Maria" gets the
    // nick Anna_Maria.
    GameRecord record(Players::named({u"Anna Maria"_s, u"Jörg"_s}, 1));
    // Square 114 is written H9 on the situation line, while the across move from 8G passes over
    // 113 and 114 and writes their letters as dots.
    record.add(Situation{{{113, u'H'}, {114, u'a'}}});
    record.add(Turn{Placement{113, true, u"HUND"_s, 10}, u"UND?XYZ"_s});
    record.add(Turn{Placement{112, false, u"eHaS"_s, 4}, std::nullopt});
    // The withdrawal takes Anna's 4 points away, so her total returns to 0, and its rack is
    // written before "--".
    record.add(Adjustment{0, Adjustment::Kind::Withdrawn, u"ES?ABCD"_s, -4});
    // The underscore in the exchanged tiles comes out as "?".
    record.add(Turn{Exchange{u"XY_"_s}, u"XY?ABCD"_s});
    // The note's double blank and line break collapse to single blanks on one #note line.
    record.add(Turn{Pass{}, std::nullopt, u"Dein Zug:  keiner\n(0 %)"_s});
    record.add(RackPoints{1, u"Q"_s, -10});
    // Jörg loses 10 for the Q left on his rack and Anna gains the same 10; each line gives the
    // letters in brackets.
    record.add(RackPoints{0, u"Q"_s, 10});
    QCOMPARE(gcg::write(record),
        u"#character-encoding UTF-8\n"
        "#player1 Anna_Maria Anna Maria\n"
        "#player2 Jörg Jörg\n"
        "#murmex-begins Jörg\n"
        "#murmex-situation H8:H H9:a\n"
        ">Jörg: UND?XYZ H8 .UND +10 10\n"
        ">Anna_Maria: 8G e..S +4 4\n"
        ">Anna_Maria: ES?ABCD -- -4 0\n"
        ">Jörg: XY?ABCD -XY? +0 10\n"
        ">Anna_Maria: - +0 0\n"
        "#note Dein Zug: keiner (0 %)\n"
        ">Jörg: (Q) -10 0\n"
        ">Anna_Maria: (Q) +10 10\n"_s.toUtf8());
}

QTEST_GUILESS_MAIN(TestGcgWriter)
#include "tst_gcgwriter.moc"
