// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/recordimport.h"
#include "model/statestring.h"
#include "record/gcgreader.h"
#include "support/cellsnapshot.h"
#include "support/startedgame.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Registers the answer enum with Qt's meta-type system so a QTest data column can hold it.
Q_DECLARE_METATYPE(MessageBoxes::Answer)

class TestRecordImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void everyLineKind();
    void refusedFiles_data();
    void refusedFiles();
    void saveQuestion_data();
    void saveQuestion();
    void cancelledDialogChangesNothing();

private:
    // The file dialog will choose name in the data directory, holding bytes.
    void choose(const QString& name, const QByteArray& bytes);
    // The game as the player had it, with a turn in its record.
    void verifyUnchanged();

    // Rebuilt by init before every test function, so no test sees another's game or fake platform.
    std::unique_ptr<StartedGame> m_game;
    QStringList m_before;
    GameRecord m_recordBefore;
};

namespace {

// Every line kind: a situation, placements across and down with blanks, an exchange, a pass,
// a move taken back, a challenge bonus and the tiles left at the end.
const QByteArray kGame = "#character-encoding UTF-8\n"
                         "#player1 Anna Anna Berg\n"
                         "#player2 Bert Bert\n"
                         "#murmex-situation A1:Q O15:ä\n"
                         ">Anna: HAUSDEN 8G HAUs +6 6\n"
                         ">Bert: G8 .UT +4 4\n"
                         ">Anna: ABCDEFG -AB +0 6\n"
                         ">Bert: - +0 4\n"
                         ">Anna: 9H XI +10 16\n"
                         ">Anna: -- -10 6\n"
                         ">Bert: (challenge) +5 9\n"
                         ">Anna: (EN) -2 4\n"
                         ">Bert: (EN) +2 11\n";

const QByteArray kPlayers = "#player1 A Anna\n#player2 B Bert\n";

} // namespace

// Qt Test calls this before each test. It gives a one-player record with one placement of H on
// square 113, then snapshots the cells and the record for verifyUnchanged.
void TestRecordImport::init()
{
    m_game = std::make_unique<StartedGame>();
    m_game->m.record = GameRecord(Players::named({u"Ich"_s}));
    m_game->m.record.add(Turn{Placement{113, false, u"H"_s, 0}, std::nullopt});
    m_before = gameSnapshot(m_game->m);
    m_recordBefore = m_game->m.record;
}

// The file is really written, and its path is queued as the file dialog's next choice, so
// importRecord reads it from disk.
void TestRecordImport::choose(const QString& name, const QByteArray& bytes)
{
    const QString path = m_game->m.dataDirectory + u'/' + name;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    m_game->fake.chooseInFileDialog(path);
}

// Fails if the cells or the record differ from init's snapshots, or if the game counts as saved.
void TestRecordImport::verifyUnchanged()
{
    const Murmex& m = m_game->m;
    QCOMPARE(gameSnapshot(m), m_before);
    QVERIFY(m.record == m_recordBefore);
    QVERIFY(!m.boardSaved);
}

// The tiles of the record lie fixed, premiums used up, drawn from the bag; the record is the
// file's, the new game unsaved and without a name.
void TestRecordImport::everyLineKind()
{
    Murmex& m = m_game->m;
    choose(u"abend.gcg"_s, kGame);
    // This answers the one save question the import asks, and the import goes on.
    m_game->fake.answerNext(false);
    importRecord(m, m_game->fake.platform());

    QCOMPARE(m_game->fake.fileDialogsShown().size(), 1);
    QCOMPARE(m_game->fake.fileDialogsShown().front().folder, m.dataDirectory);
    QVERIFY(m_game->fake.fileDialogsShown().front().nameFilter.contains(u"(*.gcg)"));
    QCOMPARE(m_game->fake.questions().size(), 1);
    QVERIFY(m_game->fake.messages().isEmpty());

    // XI was taken back: its tiles are in the bag again.
    const QMap<int, QChar> letters{{1, u'Q'}, {225, u'ä'}, {112, u'H'}, {113, u'A'}, {114, u'U'},
        {115, u's'}, {127, u'U'}, {142, u'T'}};
    QList<int> drawn;
    // Squares run row by row, fifteen to a row, so A1 is 1 and O15 is 225. 8G across lays H,A,U,s
    // on 112 to 115, and G8 down reuses 112 and adds 127 and 142. The taken-back XI on 128 and 129
    // must leave them empty.
    for (int q = 1; q <= board::kSquareCount; ++q) {
        const Cell& square = m.a[q];
        if (!letters.contains(q)) {
            QVERIFY2(!square.showsPicture() && !state::holdsTile(square.state),
                qPrintable(board::squareName(q)));
            continue;
        }
        const QChar letter = letters.value(q);
        const int tile = state::tileNumber(square.state);
        QCOMPARE(state::squareNumber(square.state), q);
        QCOMPARE(state::letter(square.state), letter);
        QVERIFY(state::isFixed(square.state));
        QCOMPARE(state::letterFactor(square.state), 1);
        QCOMPARE(state::wordFactor(square.state), 1);
        // A lowercase letter is a blank: its tile is a '_' tile of the set and shows the
        // blank-letter picture for that letter. Factors of 1 mean the premiums are used up.
        QCOMPARE(tiles::letterOf(tile), letter.isLower() ? QChar(u'_') : letter);
        QCOMPARE(square.picture,
            letter.isLower() ? Picture::blankLetter(tiles::blankLetterIndex(letter))
                             : Picture::tile(tile));
        // The bag cell of each laid tile is emptied.
        QCOMPARE(m.s[tile], (Cell{state::kEmptyCell.toString(), Picture()}));
        drawn.append(tile);
    }
    // Every tile not laid keeps a bag cell equal to its counterpart in m.o, and no rack slot holds
    // a tile.
    for (int n = 1; n <= tiles::kTileCount; ++n) {
        if (!drawn.contains(n))
            QCOMPARE(m.s[n], m.o[n]);
    }
    for (const Cell& slot : m.bb)
        QVERIFY(!slot.showsPicture());

    // The stored record must equal an independent gcg::read of the same bytes.
    const auto read = gcg::read(kGame);
    QVERIFY(std::holds_alternative<GameRecord>(read));
    QVERIFY(m.record == std::get<GameRecord>(read));
    QVERIFY(!m.boardSaved);
    QVERIFY(m.gameFile.isEmpty());
}

void TestRecordImport::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("problem");
    // 8H across and H8 down both start on square 113, so the second turn meets a taken square.
    QTest::newRow("square taken") << kPlayers + ">A: 8H AB +5 5\n>B: H8 AB +5 5\n"
                                  << u"Zeile 4: Feld H8 ist schon belegt."_s;
    QTest::newRow("letter not in the bag") << kPlayers + ">A: 8H QQ +20 20\n"
                                           << u"Zeile 3: kein „Q“ mehr im Säckchen."_s;
    const QByteArray twoBlanksLaid = kPlayers + "#murmex-situation A1:a B1:b\n#note\n";
    QTest::newRow("third blank") << twoBlanksLaid + ">A: 8H Ac +1 1\n"
                                 << u"Zeile 5: kein Blanko mehr im Säckchen."_s;
    QTest::newRow("bad line") << kPlayers + ">A: - +0 0\nHAUS\n" << u"Zeile 4: unbekannte Zeile."_s;
}

// Checked whole before the game is touched: no save question, the game as it was.
void TestRecordImport::refusedFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, problem);
    choose(u"x.gcg"_s, file);
    importRecord(m_game->m, m_game->fake.platform());
    QVERIFY(m_game->fake.questions().isEmpty());
    QCOMPARE(m_game->fake.messages().size(), 1);
    // The message quotes the file name and puts the problem on a line of its own.
    QCOMPARE(m_game->fake.messages().front().text,
        u"Der Spielverlauf „x.gcg“ kann nicht übernommen werden:\n"_s + problem);
    verifyUnchanged();
}

void TestRecordImport::saveQuestion_data()
{
    QTest::addColumn<MessageBoxes::Answer>("answer");
    QTest::addColumn<bool>("imported");
    QTest::newRow("give the game up") << MessageBoxes::Answer::No << true;
    QTest::newRow("save it first") << MessageBoxes::Answer::Yes << false;
    QTest::newRow("escape") << MessageBoxes::Answer::Cancel << false;
}

// Asked as "Neues Spiel" asks; only giving the game up lets the import go on.
void TestRecordImport::saveQuestion()
{
    QFETCH(MessageBoxes::Answer, answer);
    QFETCH(bool, imported);
    choose(u"kurz.gcg"_s, kPlayers + ">A: 8H AB +5 5\n");
    m_game->fake.answerNext(answer);
    importRecord(m_game->m, m_game->fake.platform());
    QCOMPARE(m_game->fake.questions().size(), 1);
    // For Yes and Cancel, the cells, the record and the unsaved state stay as init left them. For
    // No, 8H lays A and B on 113 and 114, and the record holds only that turn, not init's.
    if (!imported) {
        verifyUnchanged();
        return;
    }
    QCOMPARE(state::letter(m_game->m.a[113].state), u'A');
    QCOMPARE(state::letter(m_game->m.a[114].state), u'B');
    QCOMPARE(m_game->m.record.entries().size(), 1);
}

// No path was queued with choose, so the dialog returns without a file. Nothing is then asked,
// told or changed.
void TestRecordImport::cancelledDialogChangesNothing()
{
    importRecord(m_game->m, m_game->fake.platform());
    QCOMPARE(m_game->fake.fileDialogsShown().size(), 1);
    QVERIFY(m_game->fake.questions().isEmpty());
    QVERIFY(m_game->fake.messages().isEmpty());
    verifyUnchanged();
}

QTEST_GUILESS_MAIN(TestRecordImport)
#include "tst_recordimport.moc"
