// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/unseentiles.h"
#include "game/filepanels.h"
#include "game/gamereader.h"
#include "game/gamewriter.h"
#include "game/loadcommand.h"
#include "game/newgame.h"
#include "game/recovery.h"
#include "game/savecommands.h"
#include "game/startup.h"
#include "lists/candidatelist.h"
#include "lists/layword.h"
#include "model/boardgeometry.h"
#include "model/murmex.h"
#include "model/statestring.h"
#include "model/tileset.h"
#include "platform/filereplace.h"
#include "record/gcgreader.h"
#include "record/gcgwriter.h"
#include "record/recordboard.h"
#include "record/recordcommands.h"
#include "scoring/rechnen.h"
#include "support/boardfixture.h"
#include "support/fakeplatform.h"
#include "tiles/bagcommands.h"
#include "tiles/cellevents.h"
#include "tiles/tileletters.h"
#include "tiles/turncommands.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cerrno>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

// Long seeded walks through what a player can do; after every step no tile is lost or doubled,
// the booking is the board, the points are the board's, the game file and its record read back
// as they were, the record lays every fixed tile, and the unseen tiles are the rest of the set.
// Now and then a save or the recovery file meets a disk that fails at a seeded moment: then
// every file is as it was before and the game is unchanged.
class TestRandomWalk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void walk_data();
    void walk();
};

namespace {

// Four seeds of 2,500 steps: 10,000 steps, well inside half a minute under the sanitizers.
constexpr int kStepsPerSeed = 2500;

class Walk
{
public:
    explicit Walk(quint32 seed)
        : m_random(seed)
    {
        Form_Load(m, m_program.path(), {});
        Form_Load(m_readBack, m_program.path(), {});
        m_recovery.start(m, m_platform);
        m_startGame = gameFile(m);
    }

    // One random action, named for the failure report.
    QString step();
    // Empty while all four rules hold, else what broke.
    QString brokenRule();

    Murmex m;

private:
    struct Action
    {
        const char* name;
        int weight;
        // Whether the player can reach it: the bag and the points share one place.
        bool (*shown)(const Murmex&);
        std::function<void(Walk&)> run;
    };
    static const std::array<Action, 25> kActions;

    int below(int bound) { return int(m_random.bounded(bound)); }
    bool chance(int percent) { return below(100) < percent; }
    CellRef anyCell();
    CellRef cellWithTile();
    // Around the centre most words meet; elsewhere most moves touch nothing.
    int squareNearTheCentre();
    void keepAnswersReady();

    bool press(CellRef cell);
    void drag();
    void click(CellRef cell);
    void doubleClick();
    void releaseFixedTile();
    void drawLetters();
    void layListedWord();
    void deleteListedWord();
    void saveAndLoad();
    // Runs a save while the disk fails at a seeded stage with a seeded error.
    void failingWrite(const std::function<WriteResult()>& save);
    void keepForRecovery();
    QMap<QString, QByteArray> filesInTheDataDirectory() const;

    QString writeFailure();
    QString tileConservation() const;
    QString bookingOfTheBoard() const;
    QString pointsOfTheBoard();
    QString roundTrip();
    QString recordOfTheBoard() const;
    QString unseenAndSeen() const;

    QTemporaryDir m_program;
    FakePlatform m_fake;
    Platform& m_platform = m_fake.platform();
    QRandomGenerator m_random;
    int m_answersGiven = 0;
    int m_lettersGiven = 0;
    Murmex m_readBack;
    Recovery m_recovery;
    QByteArray m_startGame;
    // What a step of the failing disk found broken; empty while all holds.
    QString m_writeProblem;
};

bool always(const Murmex&)
{
    return true;
}
bool pointsShown(const Murmex& m)
{
    return m.bagHidden;
}
bool bagShown(const Murmex& m)
{
    return !m.bagHidden;
}
bool bagCommandShown(const Murmex& m)
{
    return !m.drawButtonShown;
}
bool drawCommandShown(const Murmex& m)
{
    return m.drawButtonShown;
}

// Writing files is slow, as the disk is asked to keep them; those steps are rare.
const std::array<Walk::Action, 25> Walk::kActions = {{
    {"drag", 160, always, [](Walk& w) { w.drag(); }},
    {"click", 24, always, [](Walk& w) { w.click(w.anyCell()); }},
    {"double-click", 32, always, [](Walk& w) { w.doubleClick(); }},
    {"Aufräumen", 8, always, [](Walk& w) { Command1_Click(w.m); }},
    {"fixieren", 12, pointsShown, [](Walk& w) { Command3_Click(w.m, w.m_platform); }},
    {"lösen", 8, always, [](Walk& w) { w.releaseFixedTile(); }},
    {"Spielsituation legen", 8, bagShown, [](Walk& w) { Command5_Click(w.m); }},
    {"Säckchen zeigen/verbergen", 16, bagCommandShown,
        [](Walk& w) { Command2_Click(w.m, w.m_platform); }},
    {"Buchstaben ziehen", 16, drawCommandShown, [](Walk& w) { w.drawLetters(); }},
    {"Wort in Top-Liste", 16, pointsShown, [](Walk& w) { Command6_Click(w.m, w.m_platform); }},
    {"Wort legen", 12, pointsShown, [](Walk& w) { w.layListedWord(); }},
    {"Wort löschen", 4, pointsShown, [](Walk& w) { w.deleteListedWord(); }},
    {"Liste löschen", 4, pointsShown, [](Walk& w) { mnu_alles_öschen_Click(w.m); }},
    {"speichern und laden", 1, always, [](Walk& w) { w.saveAndLoad(); }},
    {"Spiel speichern", 1, pointsShown, [](Walk& w) { Command12_Click(w.m, w.m_platform); }},
    {"Abbruch", 4, always, [](Walk& w) { Abbruch_Click(w.m, kSavePanel); }},
    {"Neues Spiel", 4, always, [](Walk& w) { neu_Click(w.m, w.m_platform); }},
    {"speichern, Datenträger versagt", 1, always,
        [](Walk& w) {
            w.failingWrite([&w] {
                Command4_Click(w.m);
                w.m.laden_speichern[kSavePanel].Datei.setText(u"walk"_s);
                speichern_Click(w.m, w.m_platform);
                return WriteResult{};
            });
        }},
    {"Spiel speichern, Datenträger versagt", 1, pointsShown,
        [](Walk& w) {
            w.failingWrite([&w] {
                Command12_Click(w.m, w.m_platform);
                return WriteResult{};
            });
        }},
    {"Wiederherstellung", 2, always, [](Walk& w) { w.keepForRecovery(); }},
    {"Tauschen", 4, always, [](Walk& w) { tauschen_Click(w.m, w.m_platform); }},
    {"Passen", 4, always, [](Walk& w) { passen_Click(w.m, w.m_platform); }},
    {"Spielende", 1, always, [](Walk& w) { spielende_Click(w.m, w.m_platform); }},
    {"Spieler", 1, always,
        [](Walk& w) {
            const QStringList names{u"Anna"_s, u"Bert"_s, u"Cora"_s, u"Dirk"_s};
            setPlayers(w.m, Players::named(names.mid(0, 1 + w.below(4)), w.below(4)));
        }},
    {"Wiederherstellung, Datenträger versagt", 1, always,
        [](Walk& w) { w.failingWrite([&w] { return w.m_recovery.save(w.m); }); }},
}};

QString Walk::step()
{
    keepAnswersReady();
    int total = 0;
    for (const Action& action : kActions)
        total += action.shown(m) ? action.weight : 0;
    int pick = below(total);
    for (const Action& action : kActions) {
        if (!action.shown(m))
            continue;
        if (pick < action.weight) {
            action.run(*this);
            return QString::fromUtf8(action.name);
        }
        pick -= action.weight;
    }
    return {};
}

// Every question and every blank gets an answer, Escape and the blank letter "_" among them.
void Walk::keepAnswersReady()
{
    if (m_fake.questions().size() >= m_answersGiven) {
        const MessageBoxes::Answer answers[]
            = {MessageBoxes::Answer::Yes, MessageBoxes::Answer::No, MessageBoxes::Answer::Cancel};
        m_fake.answerNext(answers[below(3)]);
        ++m_answersGiven;
    }
    if (m_fake.blankDialogShown() >= m_lettersGiven) {
        const QString alphabet = tiles::blankAlphabet();
        m_fake.typeInBlankDialog(QString(alphabet.at(below(int(alphabet.size())))));
        ++m_lettersGiven;
    }
}

// The bag's cells only while the bag is shown.
CellRef Walk::anyCell()
{
    switch (below(m.bagHidden ? 2 : 3)) {
    case 0:
        return CellRef::board(chance(70) ? squareNearTheCentre() : 1 + below(board::kSquareCount));
    case 1:
        return CellRef::rack(below(8));
    default:
        return CellRef::bag(1 + below(tiles::kTileCount));
    }
}

CellRef Walk::cellWithTile()
{
    for (int tries = 0; tries < 20; ++tries) {
        const CellRef cell = anyCell();
        if (cellAt(m, cell).showsPicture())
            return cell;
    }
    return anyCell();
}

int Walk::squareNearTheCentre()
{
    return board::squareAt(6 + below(5), 5 + below(7));
}

// As the window does it: the cell gets the focus, then the press.
bool Walk::press(CellRef cell)
{
    cellFocused(m, cell);
    return cellPressed(m, cell);
}

// Mostly a tile that is there; now and then an empty cell, as another running copy would name.
void Walk::drag()
{
    const CellRef source = chance(90) ? cellWithTile() : anyCell();
    press(source);
    if (chance(10)) {
        cellDroppedOutside(m, source);
        return;
    }
    cellDropped(m, m_platform, anyCell(), source);
}

// A press and release without movement.
void Walk::click(CellRef cell)
{
    cellClicked(m, m_platform, cell, press(cell));
}

void Walk::doubleClick()
{
    const CellRef cell = cellWithTile();
    click(cell);
    cellDoubleClicked(m, cell);
}

void Walk::releaseFixedTile()
{
    if (!m.releaseChecked)
        mnu_sos_Click(m);
    click(CellRef::board(chance(70) ? squareNearTheCentre() : 1 + below(board::kSquareCount)));
}

void Walk::drawLetters()
{
    QList<double> draws;
    for (int i = 0; i < 8; ++i)
        draws.append(m_random.generateDouble());
    m_fake.scriptRandom(draws);
    Command9_Click(m, m_platform);
}

void Walk::layListedWord()
{
    if (m.ergebnis_sortiert.count() == 0)
        return;
    ergebnis_sortiert_MouseDown(m, below(m.ergebnis_sortiert.count()), MouseButton::Left);
    mnu_wunsch_Click(m, m_platform);
}

void Walk::deleteListedWord()
{
    if (m.ergebnis_sortiert.count() == 0)
        return;
    ergebnis_sortiert_MouseDown(m, below(m.ergebnis_sortiert.count()), MouseButton::Left);
    mnu_loeschen_Click(m, m_platform);
}

// Through the panels, as the player does: save under a name, then load that file again.
void Walk::saveAndLoad()
{
    Command4_Click(m);
    m.laden_speichern[kSavePanel].Datei.setText(u"walk"_s);
    speichern_Click(m, m_platform);
    if (l_Command_Click(m, m_platform)) {
        File_Click(m, kLoadPanel, u"walk.txt"_s);
        laden_Click(m, m_platform);
    }
}

QMap<QString, QByteArray> Walk::filesInTheDataDirectory() const
{
    QMap<QString, QByteArray> files;
    const QDir directory(m.dataDirectory);
    for (const QString& name : directory.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(directory.filePath(name));
        files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    return files;
}

// The disk fails at the n-th stage of the replacements the save makes, n and the error drawn
// from the seed. A save that writes nothing (a question declined, the panel opened) is
// checked all the same: then too nothing changes.
void Walk::failingWrite(const std::function<WriteResult()>& save)
{
    constexpr int kStagesOfOneWrite = 5;
    const int errors[] = {ENOSPC, EDQUOT, EACCES, EROFS, EIO};
    const int failAt = below(kStagesOfOneWrite);
    const int error = errors[below(int(std::size(errors)))];

    const QMap<QString, QByteArray> filesBefore = filesInTheDataDirectory();
    const QByteArray gameBefore = gameFile(m);
    const bool savedBefore = m.boardSaved;
    const QString titleBefore = m.title;
    const QString fileBefore = m.gameFile;
    const qsizetype messagesBefore = m_fake.messages().size();
    int stages = 0;
    WriteResult result;
    {
        const writefault::Planted fault(
            [&](writefault::Stage, const QString&) { return stages++ == failAt ? error : 0; });
        result = save();
    }
    const QString reason = germanReason(WriteResult::fromSystemError(error));
    if (filesInTheDataDirectory() != filesBefore)
        m_writeProblem = u"a failed write changed the files of the data directory"_s;
    else if (gameFile(m) != gameBefore)
        m_writeProblem = u"a failed write changed the game"_s;
    else if (m.boardSaved != savedBefore || m.title != titleBefore || m.gameFile != fileBefore)
        m_writeProblem = u"a failed write counts the game as saved"_s;
    else if (stages > failAt && m_fake.messages().size() == messagesBefore && result.ok())
        m_writeProblem = u"a failed write was neither told nor returned"_s;
    else if (stages > failAt && m_fake.messages().size() > messagesBefore
        && !m_fake.messages().last().text.contains(reason))
        m_writeProblem
            = u"a failed write was told without its reason: "_s + m_fake.messages().last().text;
}

// The recovery file holds the game after a save, even when the save before it failed.
void Walk::keepForRecovery()
{
    m_recovery.save(m);
    QFile file(m_recovery.path());
    const QByteArray game = gameFile(m);
    if (!file.exists() ? game != m_startGame
                       : !file.open(QIODevice::ReadOnly) || file.readAll() != game)
        m_writeProblem = u"the recovery file does not hold the game"_s;
}

QString Walk::writeFailure()
{
    return std::exchange(m_writeProblem, QString());
}

QString Walk::brokenRule()
{
    for (const QString& broken : {writeFailure(), tileConservation(), bookingOfTheBoard(),
             pointsOfTheBoard(), roundTrip(), recordOfTheBoard(), unseenAndSeen()})
        if (!broken.isEmpty())
            return broken;
    return {};
}

QString Walk::tileConservation() const
{
    std::array<int, tiles::kTileCount + 1> places{};
    const auto count = [&places](const Cell& cell) {
        if (!cell.showsPicture())
            return true;
        const int n = state::tileNumber(cell.state);
        if (n < 1 || n > tiles::kTileCount)
            return false;
        ++places[n];
        return true;
    };
    for (int q = 1; q <= board::kSquareCount; ++q)
        if (!count(m.a[q]))
            return u"square %1 shows a tile without a number: "_s.arg(q) + m.a[q].state;
    for (const Cell& slot : m.bb)
        if (!count(slot))
            return u"a rack slot shows a tile without a number: "_s + slot.state;
    for (int n = 1; n <= tiles::kTileCount; ++n)
        if (!count(m.s[n]))
            return u"bag cell %1 shows a tile without a number: "_s.arg(n) + m.s[n].state;
    for (int n = 1; n <= tiles::kTileCount; ++n)
        if (places[n] != 1)
            return u"tile %1 is in %2 places"_s.arg(n).arg(places[n]);
    return {};
}

QString Walk::bookingOfTheBoard() const
{
    const QStringList expected = fixture::bookingOfTheBoard(m);
    if (m.gelegt.lines() != expected)
        return u"gelegt holds\n  "_s + m.gelegt.lines().join(u"\n  "_s)
            + u"\nbut the board's movable tiles are\n  "_s + expected.join(u"\n  "_s);
    return {};
}

// Only while the points are shown and scored; a game situation is laid unscored.
QString Walk::pointsOfTheBoard()
{
    if (!m.bagHidden || m.spielsituationShown)
        return {};
    const QString shown = m.punkte.text();
    rechnen(m);
    if (m.punkte.text() != shown)
        return u"punkte shows "_s + shown + u" but the board scores "_s + m.punkte.text();
    return {};
}

// The totals are the sums of their entries, every fixed tile is where the record lays it, and
// the record reads back from its file as it was.
QString Walk::recordOfTheBoard() const
{
    const GameRecord& record = m.record;
    QList<int> sums(record.players().count());
    const QList<std::optional<int>> owners = record.entryPlayers();
    RecordBoard recorded;
    for (qsizetype i = 0; i < record.entries().size(); ++i) {
        if (owners.at(i))
            sums[*owners.at(i)] += pointsOf(record.entries().at(i));
        recorded.play(record.entries().at(i));
    }
    for (int player = 0; player < sums.size(); ++player)
        if (record.totalOf(player) != sums.at(player))
            return u"the total of player %1 is not the sum of the entries"_s.arg(player);
    for (int q = 1; q <= board::kSquareCount; ++q) {
        const Cell& square = m.a[q];
        if (square.showsPicture() && state::isFixed(square.state)
            && !state::isUnletteredBlank(square.state)
            && recorded.at(q) != state::letter(square.state))
            return u"the record does not lay the tile on square %1"_s.arg(q);
    }
    const QByteArray written = gcg::write(record);
    const auto readBack = gcg::read(written);
    if (const QString* problem = std::get_if<QString>(&readBack))
        return u"the record written does not read back: "_s + *problem + u"\n"_s
            + QString::fromUtf8(written);
    if (gcg::write(std::get<GameRecord>(readBack)) != written)
        return u"the record reads back differently:\n"_s + QString::fromUtf8(written);
    return {};
}

// What "Noch im Spiel" counts, the rack and the board are the whole set.
QString Walk::unseenAndSeen() const
{
    QString letters = rackLetters(m);
    for (const auto& [letter, count] : unseenTiles(m).counts)
        letters += QString(count, letter);
    for (int q = 1; q <= board::kSquareCount; ++q)
        if (m.a[q].showsPicture())
            letters += rackLetter(m.a[q].state);
    QString set;
    for (int n = 1; n <= tiles::kTileCount; ++n)
        set += tiles::letterOf(n) == u'_' ? QChar(u'?') : tiles::letterOf(n);
    if (sortedRack(letters) == sortedRack(set))
        return {};
    return u"unseen, rack and board are not the set: "_s + sortedRack(letters);
}

// Read back in the same mode; the score, which the reader computes anew, is compared only
// while the game is scored. Files themselves are written and read by "speichern und laden".
QString Walk::roundTrip()
{
    const QByteArray written = gameFile(m);
    m_readBack.spielsituationShown = m.spielsituationShown;
    if (const std::optional<QString> problem = readGameBytes(m_readBack, written, m.record))
        return u"the game written does not read back: "_s + *problem;
    const QByteArray readBack = gameFile(m_readBack);
    // The score is the line after board, bag and rack.
    const auto withoutScore = [](const QByteArray& bytes) {
        QList<QByteArray> lines = bytes.split('\n');
        lines.removeAt(board::kSquareCount + tiles::kTileCount + 8);
        return lines;
    };
    const bool scored = m.bagHidden && !m.spielsituationShown;
    if (scored ? readBack == written : withoutScore(readBack) == withoutScore(written))
        return {};
    return u"the game reads back differently:\n"_s + QString::fromLatin1(written)
        + u"\nread back:\n"_s + QString::fromLatin1(readBack);
}

} // namespace

void TestRandomWalk::walk_data()
{
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : {1u, 2u, 20261212u, 4242u})
        QTest::addRow("seed %u", seed) << seed;
}

void TestRandomWalk::walk()
{
    QFETCH(quint32, seed);
    Walk walk(seed);
    for (int step = 1; step <= kStepsPerSeed; ++step) {
        const QString action = walk.step();
        const QString broken = walk.brokenRule();
        if (!broken.isEmpty())
            QFAIL(
                qPrintable(u"seed %1, step %2 (%3): "_s.arg(seed).arg(step).arg(action) + broken));
    }
}

QTEST_GUILESS_MAIN(TestRandomWalk)
#include "tst_randomwalk.moc"
