// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamewriter.h"
#include "model/murmex.h"
#include "model/tileset.h"
#include "support/boardfixture.h"
#include "support/fakeplatform.h"
#include "support/mouse.h"
#include "tiles/typing.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test cases for Typing, which lays rack or bag tiles from key presses at a board cursor: one
// table compares a typed word with the same moves made by mouse drags, the other cases check the
// cursor, beeps, blanks and Backspace.
class TestTyping : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typedIsDragged_data();
    void typedIsDragged();
    void cursorTurnsMovesAndGoes();
    void cursorPassesTilesAndStaysAtTheEdge();
    void letterWithoutTileBeepsAndChangesNothing();
    void blankBearingAnotherLetterIsPassedOver();
    void backspaceTakesTypedTilesBackInTurn();
    void onlyTileLettersAreTyped_data();
    void onlyTileLettersAreTyped();
};

namespace {

// One mouse move for the typed-versus-dragged comparison, built by parseMoves and replayed by
// drag.
struct Drag
{
    CellRef from;
    // A board target keeps its square number, 1 to 225; a rack slot n is stored as -1 - n, so slot
    // 3 becomes -4.
    int square;
    // What the player answers the blank dialog, for a blank without letter.
    QString blankLetter;
};

// "r0>113" lays rack slot 0 on 113, "b34>113" bag cell 34, "r3>116=s" a blank standing for s;
// "116>r3" takes the tile of 116 back to slot 3.
QList<Drag> parseMoves(const QString& text)
{
    QList<Drag> moves;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = word.split(u'>');
        // Without an =, target.value(1) yields an empty letter, so drag queues no blank dialog
        // answer.
        const QStringList target = parts[1].split(u'=');
        const auto cell = [](const QString& name) {
            if (name.startsWith(u'r'))
                return CellRef::rack(name.mid(1).toInt());
            if (name.startsWith(u'b'))
                return CellRef::bag(name.mid(1).toInt());
            return CellRef::board(name.toInt());
        };
        const CellRef from = cell(parts[0]);
        const CellRef to = cell(target[0]);
        moves.append(
            {from, to.area == CellRef::Area::Board ? to.index : -1 - to.index, target.value(1)});
    }
    return moves;
}

void drag(Murmex& m, FakePlatform& fake, const Drag& move)
{
    // The answer is queued in the fake before the drag so that the blank dialog the drop opens can
    // read it.
    if (!move.blankLetter.isEmpty())
        fake.typeInBlankDialog(move.blankLetter);
    const CellRef target
        = move.square > 0 ? CellRef::board(move.square) : CellRef::rack(-1 - move.square);
    mouse::drag(m, fake.platform(), move.from, target);
}

// "ha<U" types h, a, Backspace, Shift+u.
void type(Murmex& m, Platform& platform, Typing& typing, const QString& keys)
{
    for (QChar key : keys) {
        if (key == u'<')
            typing.backspace(m, platform);
        else
            typing.typeLetter(m, platform, key, key.isUpper());
    }
}

// The first move of a game: seven tiles on the rack, a lower-case letter a blank.
void startWithRack(Murmex& m, const QString& rack)
{
    fixture::startEmptyGame(m);
    // Slot n gets the nth character, so "HAUSENT" fills slots 0 to 6.
    for (int slot = 0; slot < rack.size(); ++slot)
        fixture::putOnRack(m, slot, rack[slot]);
}

void layASituation(Murmex& m)
{
    // Puts a model into the game-situation mode with the bag shown, where tiles are taken from the
    // bag cells.
    m.bagHidden = false;
    m.situationAllowed = true;
    m.spielsituationShown = true;
}

} // namespace

void TestTyping::typedIsDragged_data()
{
    QTest::addColumn<QString>("rack");
    QTest::addColumn<QString>("fixed");
    QTest::addColumn<bool>("situation");
    QTest::addColumn<int>("square");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("drags");

    // Across, each letter takes the next square; down, the step is 15, giving 113, 128, 143, 158.
    QTest::newRow("across") << u"HAUSENT"_s << u""_s << false << 113 << false << u"haus"_s
                            << u"r0>113 r1>114 r2>115 r3>116"_s;
    QTest::newRow("down") << u"HAUSENT"_s << u""_s << false << 113 << true << u"haus"_s
                          << u"r0>113 r1>128 r2>143 r3>158"_s;
    // The fixed tiles on 114 and 116 are passed over; the E is the fourth rack letter, so it comes
    // from slot 3.
    QTest::newRow("over fixed tiles") << u"HUSENTR"_s << u"114A 116S"_s << false << 113 << false
                                      << u"hue"_s << u"r0>113 r1>115 r3>117"_s;
    // The cursor stays on 120, the last square of its row, so the fourth letter goes to 120 as
    // well.
    QTest::newRow("at the edge") << u"HAUSENT"_s << u""_s << false << 118 << false << u"haus"_s
                                 << u"r0>118 r1>119 r2>120 r3>120"_s;
    // Of the two E tiles, slot 0 is taken first and slot 2 next.
    QTest::newRow("leftmost tile of the letter")
        << u"EREHAUS"_s << u""_s << false << 113 << false << u"ee"_s << u"r0>113 r2>114"_s;
    // Each umlaut finds its own tile wherever it sits: ö is slot 1, ä slot 0, ü slot 2.
    QTest::newRow("umlauts") << u"ÄÖÜRTSE"_s << u""_s << false << 113 << false << u"öäü"_s
                             << u"r1>113 r0>114 r2>115"_s;
    QTest::newRow("from the bag in a game situation")
        << u""_s << u""_s << true << 113 << false << u"haus"_s
        << u"b34>113 b1>114 b87>115 b74>116"_s;
    // No S is on the rack, so the blank in slot 3 is laid standing for s.
    QTest::newRow("a blank when the letter is missing")
        << u"HAUeNTR"_s << u""_s << false << 113 << false << u"haus"_s
        << u"r0>113 r1>114 r2>115 r3>116=s"_s;
    QTest::newRow("a blank from the bag")
        << u""_s << u""_s << true << 113 << false << u"qq"_s << u"b67>113 b101>114=q"_s;
    // Shift asks for the blank in slot 4 although a U is on the rack.
    QTest::newRow("Shift takes a blank") << u"HAUSeNT"_s << u""_s << false << 113 << false
                                         << u"haUs"_s << u"r0>113 r1>114 r4>115=u r3>116"_s;
    QTest::newRow("Shift with an umlaut")
        << u"eHAUSNT"_s << u""_s << false << 113 << true << u"Ä"_s << u"r0>113=ä"_s;
    // Backspace sends the last typed tile, on 116, back to slot 3 where it came from.
    QTest::newRow("Backspace") << u"HAUSENT"_s << u""_s << false << 113 << false << u"haus<"_s
                               << u"r0>113 r1>114 r2>115 r3>116 116>r3"_s;
    QTest::newRow("Backspace of a blank")
        << u"HAUeNTR"_s << u""_s << false << 113 << false << u"haus<<"_s
        << u"r0>113 r1>114 r2>115 r3>116=s 116>r3 115>r2"_s;
}

// A typed word leaves the game exactly as the same tiles dragged by the mouse: the same
// file, the same pictures and the same sounds.
void TestTyping::typedIsDragged()
{
    QFETCH(QString, rack);
    QFETCH(QString, fixed);
    QFETCH(bool, situation);
    QFETCH(int, square);
    QFETCH(bool, down);
    QFETCH(QString, keys);
    QFETCH(QString, drags);

    // Two models start alike, one played by Typing and one by mouse drags, each on its own fake
    // platform so that their beeps are counted apart.
    Murmex typed;
    Murmex dragged;
    FakePlatform typing;
    FakePlatform mouse;
    for (Murmex* m : {&typed, &dragged}) {
        startWithRack(*m, rack);
        fixture::place(*m, fixed, fixture::fix);
        if (situation)
            layASituation(*m);
    }
    Typing cursor;
    // A second click on the same square turns the cursor down.
    cursor.clickCell(typed, CellRef::board(square));
    if (down)
        cursor.clickCell(typed, CellRef::board(square));
    type(typed, typing.platform(), cursor, keys);
    for (const Drag& move : parseMoves(drags))
        drag(dragged, mouse, move);

    // Compares the saved game, then the pictures of all 225 squares, the 8 rack slots and the 102
    // bag cells.
    QCOMPARE(gameFile(typed), gameFile(dragged));
    for (int q = 1; q <= 225; ++q)
        QCOMPARE(typed.a[q].picture, dragged.a[q].picture);
    for (int slot = 0; slot < 8; ++slot)
        QCOMPARE(typed.bb[slot].picture, dragged.bb[slot].picture);
    for (int n = 1; n <= 102; ++n)
        QCOMPARE(typed.s[n].picture, dragged.s[n].picture);
    QCOMPARE(typing.beeps(), mouse.beeps());
    // The typing side never opens the blank dialog: the blank's letter comes from the key.
    QCOMPARE(typing.blankDialogShown(), 0);
}

void TestTyping::cursorTurnsMovesAndGoes()
{
    Murmex m;
    startWithRack(m, u"HAUSENT"_s);
    fixture::fix(m, 50, u'E');
    Typing typing;
    // A new Typing has no cursor, which reads as square 0.
    QCOMPARE(typing.square(), 0);
    typing.clickCell(m, CellRef::board(50));
    QCOMPARE(typing.square(), 0); // a square with a tile takes no cursor

    typing.clickCell(m, CellRef::board(113));
    QCOMPARE(typing.square(), 113);
    QCOMPARE(typing.direction(), Typing::Direction::Across);
    typing.clickCell(m, CellRef::board(113));
    QCOMPARE(typing.direction(), Typing::Direction::Down);
    // Each further click on the cursor's square turns it again, while a click on another square
    // puts the cursor there facing across, as the click on 1 after a down click shows.
    typing.clickCell(m, CellRef::board(113));
    QCOMPARE(typing.direction(), Typing::Direction::Across);
    typing.clickCell(m, CellRef::board(113));
    typing.clickCell(m, CellRef::board(1));
    QCOMPARE(typing.square(), 1);
    QCOMPARE(typing.direction(), Typing::Direction::Across);

    // The arrows stop at the edges.
    typing.move(Typing::Arrow::Left);
    typing.move(Typing::Arrow::Up);
    QCOMPARE(typing.square(), 1);
    typing.move(Typing::Arrow::Right);
    typing.move(Typing::Arrow::Down);
    // From 1, Right goes to 2 and Down adds 15, giving 17; from 225, Left gives 224 and Up 209.
    QCOMPARE(typing.square(), 17);
    typing.clickCell(m, CellRef::board(225));
    typing.move(Typing::Arrow::Right);
    typing.move(Typing::Arrow::Down);
    QCOMPARE(typing.square(), 225);
    typing.move(Typing::Arrow::Left);
    typing.move(Typing::Arrow::Up);
    QCOMPARE(typing.square(), 209);

    // Without a cursor, typing neither lays a tile nor beeps.
    typing.remove();
    QCOMPARE(typing.square(), 0);
    FakePlatform fake;
    const QByteArray before = gameFile(m);
    typing.typeLetter(m, fake.platform(), u'h', false);
    QCOMPARE(gameFile(m), before);
    QCOMPARE(fake.beeps(), 0);
}

void TestTyping::cursorPassesTilesAndStaysAtTheEdge()
{
    Murmex m;
    startWithRack(m, u"HAUSENT"_s);
    fixture::place(m, u"128E 143R 173T"_s, fixture::fix);
    FakePlatform fake;
    Typing typing;
    // Two clicks put the cursor on 113 facing down, in the column that holds the fixed tiles on
    // 128, 143 and 173.
    typing.clickCell(m, CellRef::board(113));
    typing.clickCell(m, CellRef::board(113));
    typing.typeLetter(m, fake.platform(), u'h', false);
    // h is laid on 113 and the cursor passes 128 and 143 to 158; after a is laid there it passes
    // 173 to 188.
    QCOMPARE(typing.square(), 158);
    typing.typeLetter(m, fake.platform(), u'a', false);
    QCOMPARE(typing.square(), 188);

    typing.clickCell(m, CellRef::board(224));
    typing.typeLetter(m, fake.platform(), u'u', false);
    // u on 224 moves the cursor to 225, the last square; s is then laid there and the cursor stays
    // put.
    QCOMPARE(typing.square(), 225);
    typing.typeLetter(m, fake.platform(), u's', false);
    QCOMPARE(typing.square(), 225);
    QCOMPARE(state::tileNumber(m.a[225].state), 74);
}

void TestTyping::letterWithoutTileBeepsAndChangesNothing()
{
    Murmex m;
    startWithRack(m, u"HAUSENT"_s);
    FakePlatform fake;
    Typing typing;
    typing.clickCell(m, CellRef::board(113));
    const QByteArray before = gameFile(m);
    typing.typeLetter(m, fake.platform(), u'x', false);
    // The rack holds neither an X nor a blank, so the plain and the Shift key each beep, the game
    // file is unchanged and the cursor keeps its square.
    typing.typeLetter(m, fake.platform(), u'X', true);
    QCOMPARE(gameFile(m), before);
    QCOMPARE(fake.beeps(), 2);
    QCOMPARE(typing.square(), 113);
}

// A blank already standing for a letter keeps it: it is not laid for another one.
void TestTyping::blankBearingAnotherLetterIsPassedOver()
{
    Murmex m;
    startWithRack(m, u"HAUeNTR"_s);
    // The blank in slot 3 is given the letter q before typing starts.
    m.bb[3].state = state::withLetter(m.bb[3].state, u'q');
    FakePlatform fake;
    Typing typing;
    typing.clickCell(m, CellRef::board(113));
    // No S is on the rack and the only blank already stands for q, so nothing is laid and one beep
    // sounds; typing q then lays that blank.
    typing.typeLetter(m, fake.platform(), u's', false);
    QVERIFY(!m.a[113].showsPicture());
    QCOMPARE(fake.beeps(), 1);
    typing.typeLetter(m, fake.platform(), u'q', false);
    QCOMPARE(state::letter(m.a[113].state), u'q');
    QVERIFY(state::isBlank(m.a[113].state));
}

// Backspace follows the typed tiles back, passing over those the mouse has moved since, and
// puts the cursor on each square it empties.
void TestTyping::backspaceTakesTypedTilesBackInTurn()
{
    Murmex m;
    startWithRack(m, u"HAUSENT"_s);
    FakePlatform fake;
    Typing typing;
    typing.clickCell(m, CellRef::board(113));
    type(m, fake.platform(), typing, u"haus"_s);
    // Between typing and Backspace the mouse takes the u from 115 to slot 7.
    mouse::drag(m, fake.platform(), CellRef::board(115), CellRef::rack(7));
    const int beepsBefore = fake.beeps();

    // The first Backspace sends the s on 116 back to slot 3 and leaves the cursor on 116.
    typing.backspace(m, fake.platform());
    QVERIFY(!m.a[116].showsPicture());
    QCOMPARE(typing.square(), 116);
    QCOMPARE(state::tileNumber(m.bb[3].state), 74);
    // 115, emptied by the mouse, is passed over, so the a on 114 comes back next.
    typing.backspace(m, fake.platform());
    QVERIFY(!m.a[114].showsPicture());
    QCOMPARE(typing.square(), 114);
    // The third Backspace takes the h from 113; the fourth finds nothing typed left and beeps.
    typing.backspace(m, fake.platform());
    typing.backspace(m, fake.platform());
    QCOMPARE(fake.beeps() - beepsBefore, 1); // nothing typed is left to take back
    QCOMPARE(typing.square(), 113);
    QVERIFY(m.gelegt.isEmpty() || m.gelegt.lines().last().startsWith(u'-'));
}

void TestTyping::onlyTileLettersAreTyped_data()
{
    QTest::addColumn<QChar>("c");
    QTest::addColumn<bool>("letter");
    QTest::newRow("a") << QChar(u'a') << true;
    QTest::newRow("Z") << QChar(u'Z') << true;
    QTest::newRow("ä") << QChar(u'ä') << true;
    QTest::newRow("Ü") << QChar(u'Ü') << true;
    // Accented letters other than the umlauts, ß, digits, space and underscore are not tile
    // letters.
    QTest::newRow("é") << QChar(u'é') << false;
    QTest::newRow("ß") << QChar(u'ß') << false;
    QTest::newRow("1") << QChar(u'1') << false;
    QTest::newRow("space") << QChar(u' ') << false;
    QTest::newRow("_") << QChar(u'_') << false;
}

void TestTyping::onlyTileLettersAreTyped()
{
    QFETCH(QChar, c);
    QFETCH(bool, letter);
    QCOMPARE(tiles::isTileLetter(c), letter);
}

QTEST_GUILESS_MAIN(TestTyping)
#include "tst_typing.moc"
