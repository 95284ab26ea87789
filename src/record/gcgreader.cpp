// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/gcgreader.h"

#include "model/tileset.h"
#include "platform/regularfile.h"
#include "record/gcgposition.h"
#include "record/recordboard.h"

#include <QStringDecoder>

namespace gcg {

namespace {

// Player numbers above this are refused in #player lines.
constexpr int kMostPlayers = 4;
// Far above any game, low enough that no sum of a file of kLargestFile overflows.
constexpr int kLargestPoints = 9999;
// A rack points line may list the letters of every other rack, so it allows this many letters
// rather than one rack's worth.
constexpr qsizetype kLongestLetters = kMostPlayers * tiles::kRackSlots;

// A capital tile letter is a real tile. The same letter in lower case (isBlankLetter) is a blank
// played as that letter.
bool isCapital(QChar c)
{
    return c.isUpper() && tiles::isTileLetter(c);
}

bool isBlankLetter(QChar c)
{
    return c.isLower() && tiles::isTileLetter(c);
}

// Up to longest characters, each a capital tile letter or the rack blank; an empty string passes.
bool isRackLetters(QStringView letters, qsizetype longest)
{
    if (letters.size() > longest)
        return false;
    return std::all_of(
        letters.begin(), letters.end(), [](QChar c) { return c == kRackBlank || isCapital(c); });
}

// Reads the program's square names, row letter first and then column number: "A1" is row 1, column
// 1, while "P1" and "A01" are refused. Only capital row letters give a row in range.
std::optional<int> squareOfName(QStringView name)
{
    if (name.size() < 2)
        return std::nullopt;
    const int row = name.front().unicode() - u'A' + 1;
    bool ok = false;
    const int column = name.mid(1).toInt(&ok);
    if (!ok || name.at(1) == u'0' || !name.at(1).isDigit() || row < 1 || row > board::kRowLength
        || column < 1 || column > board::kRowLength)
        return std::nullopt;
    return board::squareAt(row, column);
}

// The reading of one file, line by line.
class Reader
{
public:
    // Returns the message for the first problem in the line, or nothing when the line was read.
    std::optional<QString> readLine(QStringView line);
    // Builds the record from everything read so far, so it belongs after the last line.
    NumberedRecord record() const;

    // Set by the caller before each line, blank lines included, so messages name the file's line.
    int lineNumber = 0;

private:
    using Result = std::optional<QString>;

    // Every message starts with the line number, as in "Zeile 12: …".
    Result fail(const QString& what) const
    {
        return QStringLiteral("Zeile %1: %2").arg(lineNumber).arg(what);
    }
    Result readPragma(QStringView line);
    Result readPlayer(int number, QStringView rest);
    Result readSituation(QStringView rest);
    Result readTurnLine(QStringView line);
    Result readPlacement(QStringView position, QStringView word, int points, Turn& turn);
    Result add(const Entry& entry, int player, int total);
    std::optional<int> readNumber(QStringView text) const;

    // Nicks as used in turn lines, and the names shown, parallel by player index.
    QStringList m_nicks;
    QStringList m_names;
    // Set by #murmex-begins or by the first turn line; nothing until then.
    std::optional<int> m_first;
    QList<Entry> m_entries;
    // Parallel to m_entries: the file line each entry came from.
    QList<int> m_entryLines;
    // The state of the replay, to check each line against.
    RecordBoard m_board;
    // Each player's total so far, checked against the total at the end of every turn line.
    QList<int> m_totals;
    // Turns read so far; with m_first this gives who is at turn.
    int m_turns = 0;
};

std::optional<QString> Reader::readLine(QStringView line)
{
    if (line.trimmed().isEmpty())
        return std::nullopt;
    if (line.startsWith(u'#'))
        return readPragma(line);
    if (line.startsWith(u'>'))
        return readTurnLine(line);
    return fail(QStringLiteral("unbekannte Zeile."));
}

std::optional<QString> Reader::readPragma(QStringView line)
{
    const qsizetype blank = line.indexOf(u' ');
    const QStringView name = blank < 0 ? line : line.first(blank);
    const QStringView rest = blank < 0 ? QStringView() : line.mid(blank + 1).trimmed();
    if (name == u"#character-encoding") {
        // Every line is decoded as UTF-8, so any other declared encoding is refused rather than
        // misread.
        if (rest.compare(u"UTF-8", Qt::CaseInsensitive) != 0)
            return fail(QStringLiteral("nur UTF-8 wird gelesen, nicht „%1“.").arg(rest));
        return std::nullopt;
    }
    if (name.startsWith(u"#player")) {
        bool ok = false;
        const int number = name.mid(7).toInt(&ok);
        if (ok)
            return readPlayer(number, rest);
    }
    if (name == u"#murmex-begins") {
        const qsizetype player = m_nicks.indexOf(rest);
        if (player < 0)
            return fail(QStringLiteral("unbekannter Spieler „%1“.").arg(rest));
        // The beginner decides who is at turn, so it cannot change once turns were read.
        if (m_turns > 0)
            return fail(QStringLiteral("der Beginner steht nach dem ersten Zug."));
        m_first = int(player);
        return std::nullopt;
    }
    if (name == u"#murmex-situation")
        return readSituation(rest);
    if (name == u"#note" && !m_entries.isEmpty()) {
        if (auto* turn = std::get_if<Turn>(&m_entries.last()))
            turn->note = turn->note.isEmpty() ? rest.toString() : turn->note + u' ' + rest;
    }
    return std::nullopt;
}

std::optional<QString> Reader::readPlayer(int number, QStringView rest)
{
    // Players must be numbered 1, 2, … in order, and all of them must come before the first entry.
    if (number < 1 || number > kMostPlayers)
        return fail(QStringLiteral("höchstens vier Spieler."));
    if (number != m_nicks.size() + 1)
        return fail(QStringLiteral("Spieler %1 steht außer der Reihe.").arg(number));
    if (!m_entries.isEmpty())
        return fail(QStringLiteral("Spieler nach dem ersten Zug."));
    // The first word is the nick and the rest the full name, with runs of blanks reduced to one.
    // Without a full name, the nick serves as the name.
    const qsizetype blank = rest.indexOf(u' ');
    const QStringView nick = blank < 0 ? rest : rest.first(blank);
    if (nick.isEmpty())
        return fail(QStringLiteral("Spieler ohne Namen."));
    if (m_nicks.contains(nick))
        return fail(QStringLiteral("Spieler „%1“ ist doppelt.").arg(nick));
    const QString name = blank < 0 ? QString() : rest.mid(blank + 1).toString().simplified();
    m_nicks.append(nick.toString());
    m_names.append(name.isEmpty() ? nick.toString() : name);
    // A total is added per player, so m_totals stays parallel to m_nicks.
    m_totals.append(0);
    return std::nullopt;
}

std::optional<QString> Reader::readSituation(QStringView rest)
{
    Situation situation;
    for (const QStringView token : rest.split(u' ', Qt::SkipEmptyParts)) {
        // Each token is a square name, a colon and one letter, as in "H8:A". A square name has at
        // least two characters, so a token has at least four.
        const std::optional<int> square = token.size() >= 4 && token.at(token.size() - 2) == u':'
            ? squareOfName(token.chopped(2))
            : std::nullopt;
        const QChar letter = token.back();
        if (!square || !(isCapital(letter) || isBlankLetter(letter)))
            return fail(QStringLiteral("unbekannter Stein „%1“.").arg(token));
        const bool inThisLine = std::any_of(situation.tiles.begin(), situation.tiles.end(),
            [&square](const FixedTile& tile) { return tile.square == *square; });
        // A situation may lay a tile anew where one was: the board corrected.
        if (inThisLine)
            return fail(
                QStringLiteral("Feld %1 ist schon belegt.").arg(board::squareName(*square)));
        situation.tiles.append({*square, letter});
    }
    // The situation is added without touching the totals or the turn count.
    m_entries.append(situation);
    m_entryLines.append(lineNumber);
    m_board.play(situation);
    return std::nullopt;
}

std::optional<int> Reader::readNumber(QStringView text) const
{
    bool ok = false;
    const int number = text.toInt(&ok);
    // The bound allows the totals of a whole file; single points are held to the narrower
    // kLargestPoints by the caller.
    if (!ok || number < -kLargestPoints * 1000 || number > kLargestPoints * 1000)
        return std::nullopt;
    return number;
}

std::optional<QString> Reader::readTurnLine(QStringView line)
{
    // Nicks contain no colon, so the first colon ends the nick.
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0)
        return fail(QStringLiteral("der Doppelpunkt nach dem Spieler fehlt."));
    const QStringView nick = line.mid(1, colon - 1).trimmed();
    const int player = int(m_nicks.indexOf(nick));
    if (player < 0)
        return fail(QStringLiteral("unbekannter Spieler „%1“.").arg(nick));

    // After the colon come an optional rack, the action, and then points and total as the last two
    // tokens.
    const QList<QStringView> tokens = line.mid(colon + 1).split(u' ', Qt::SkipEmptyParts);
    if (tokens.size() < 3)
        return fail(QStringLiteral("unvollständige Zeile."));
    const std::optional<int> total = readNumber(tokens.back());
    if (!total)
        return fail(QStringLiteral("ungültiger Stand „%1“.").arg(tokens.back()));
    const QStringView pointsText = tokens.at(tokens.size() - 2);
    const std::optional<int> points = readNumber(pointsText);
    if (!points || *points < -kLargestPoints || *points > kLargestPoints)
        return fail(QStringLiteral("ungültige Punktzahl „%1“.").arg(pointsText));

    const QList<QStringView> what = tokens.first(tokens.size() - 2);
    const QStringView last = what.back();
    // A placement ends in a position and a word. A pass or exchange starts with '-', and rack
    // points and adjustments start with '('.
    const bool placement = !last.startsWith(u'-') && !last.startsWith(u'(');
    // The words that say what happened; a token before them is the rack.
    const qsizetype actionSize = placement ? 2 : 1;
    // Example: "ABC 8H CAB 14 40" leaves three tokens, the rack ABC plus a position and a word; a
    // fourth token would be refused.
    if (what.size() < actionSize || what.size() > actionSize + 1)
        return fail(QStringLiteral("unvollständige Zeile."));
    std::optional<QString> rack;
    if (what.size() > actionSize) {
        if (!isRackLetters(what.front(), tiles::kRackSlots))
            return fail(QStringLiteral("ungültiges Bänkchen „%1“.").arg(what.front()));
        rack = what.front().toString();
    }

    // Adjustments belong to the named player and do not pass the turn, so they are read before the
    // turn order is checked.
    if (last == u"--" || last == u"(challenge)" || last == u"(time)") {
        const Adjustment::Kind kind = last == u"--" ? Adjustment::Kind::Withdrawn
            : last == u"(time)"                     ? Adjustment::Kind::TimePenalty
                                                    : Adjustment::Kind::ChallengeBonus;
        return add(Adjustment{player, kind, rack, *points}, player, *total);
    }
    if (last.startsWith(u'(')) {
        // Rack points are written as "(AEQ)": the parentheses are removed, and a line with a rack
        // token before them is refused.
        const QStringView letters = last.mid(1).chopped(last.endsWith(u')') ? 1 : 0);
        if (rack || !last.endsWith(u')') || !isRackLetters(letters, kLongestLetters))
            return fail(QStringLiteral("ungültige Reststeine „%1“.").arg(last));
        return add(RackPoints{player, letters.toString(), *points}, player, *total);
    }

    // Without #murmex-begins, the first turn line decides who began.
    if (m_turns == 0 && !m_first)
        m_first = player;
    // Example: beginner 1 of 3 players after 4 turns gives (1 + 4) % 3 = 2, who must be the one
    // named in the line.
    const int atTurn = (m_first.value_or(0) + m_turns) % int(m_nicks.size());
    if (player != atTurn)
        return fail(QStringLiteral("„%1“ ist nicht am Zug.").arg(nick));
    // The turn starts as a pass, and a lone "-" leaves it one.
    Turn turn{Pass{}, rack};
    if (placement) {
        if (const Result problem = readPlacement(what.at(what.size() - 2), last, *points, turn))
            return problem;
    } else if (last.size() > 1) {
        const QStringView letters = last.mid(1);
        if (!isRackLetters(letters, tiles::kRackSlots))
            return fail(QStringLiteral("ungültige getauschte Steine „%1“.").arg(letters));
        // Exchanged blanks are stored as '_' instead of the rack blank.
        turn.move = Exchange{letters.toString().replace(kRackBlank, u'_')};
    }
    // Checked after the move is read, so a bad exchange is reported before the points.
    if (!placement && *points != 0)
        return fail(QStringLiteral("Tauschen und Passen bringen keine Punkte."));
    ++m_turns;
    return add(turn, player, *total);
}

std::optional<QString> Reader::readPlacement(
    QStringView positionName, QStringView word, int points, Turn& turn)
{
    const std::optional<Position> position = readPosition(positionName);
    if (!position)
        return fail(QStringLiteral("unbekannte Lage „%1“.").arg(positionName));
    // The word runs down from the square's row or across from its column, so that coordinate must
    // leave room: five letters across from column 12 end at 16 and are refused.
    const int start
        = position->down ? board::rowOf(position->square) : board::columnOf(position->square);
    if (word.isEmpty() || start + word.size() - 1 > board::kRowLength)
        return fail(QStringLiteral("„%1“ passt nicht aufs Brett.").arg(word));
    Placement placement{position->square, position->down, word.toString(), points};
    bool laysATile = false;
    for (int i = 0; i < placement.length(); ++i) {
        const int square = placement.squareAt(i);
        const QChar letter = word.at(i);
        // A '.' stands for a tile already on the board. It is replaced by that tile's letter, so
        // the placement holds the whole word.
        if (letter == u'.') {
            if (m_board.at(square).isNull())
                return fail(QStringLiteral("Feld %1 ist leer.").arg(board::squareName(square)));
            placement.word[i] = m_board.at(square);
            continue;
        }
        if (!isCapital(letter) && !isBlankLetter(letter))
            return fail(QStringLiteral("ungültiger Buchstabe „%1“ in „%2“.").arg(letter).arg(word));
        // Every written letter must land on an empty square of the replayed board.
        if (!m_board.at(square).isNull())
            return fail(QStringLiteral("Feld %1 ist schon belegt.").arg(board::squareName(square)));
        laysATile = true;
    }
    // A word made only of '.' lays no tile and is refused.
    if (!laysATile)
        return fail(QStringLiteral("„%1“ legt keinen Stein.").arg(word));
    turn.move = placement;
    return std::nullopt;
}

std::optional<QString> Reader::add(const Entry& entry, int player, int total)
{
    // The line's total must equal the running total after this entry: from 40, a 14-point turn
    // needs 54.
    m_totals[player] += pointsOf(entry);
    if (m_totals.at(player) != total) {
        return fail(QStringLiteral("Stand %1 stimmt nicht, gerechnet sind %2.")
                        .arg(total)
                        .arg(m_totals.at(player)));
    }
    // Only a checked entry is kept, with its line, and played onto the board, so later lines are
    // checked against it.
    m_entries.append(entry);
    m_entryLines.append(lineNumber);
    m_board.play(entry);
    return std::nullopt;
}

NumberedRecord Reader::record() const
{
    // With no #player lines the record has no players; otherwise the beginner defaults to the
    // first player.
    GameRecord record(m_names.isEmpty() ? Players{} : Players::named(m_names, m_first.value_or(0)));
    for (const Entry& entry : m_entries)
        record.add(entry);
    return {record, m_entryLines};
}

std::variant<GameRecord, QString> withoutLines(std::variant<NumberedRecord, QString> read)
{
    // Drops the line numbers and keeps either the record or the message.
    if (auto* numbered = std::get_if<NumberedRecord>(&read))
        return std::move(numbered->record);
    return std::get<QString>(std::move(read));
}

} // namespace

std::variant<GameRecord, QString> read(QByteArrayView bytes)
{
    return withoutLines(readNumbered(bytes));
}

std::variant<GameRecord, QString> readFile(const QString& path)
{
    return withoutLines(readFileNumbered(path));
}

std::variant<NumberedRecord, QString> readNumbered(QByteArrayView bytes)
{
    // A file larger than kLargestFile is refused before any line is read.
    if (bytes.size() > kLargestFile)
        return refusalText(FileRefusal::TooLarge);
    Reader reader;
    for (qsizetype start = 0; start < bytes.size();) {
        // Lines end at '\n'. A last line without one runs to the end, and a final newline adds no
        // empty line.
        const qsizetype newline = bytes.indexOf('\n', start);
        const qsizetype end = newline < 0 ? bytes.size() : newline;
        QByteArrayView bytesOfLine = bytes.sliced(start, end - start);
        start = end + 1;
        ++reader.lineNumber;
        // A '\r' before the newline is dropped, so files with CRLF endings read the same.
        if (bytesOfLine.endsWith('\r'))
            bytesOfLine.chop(1);
        // Each line gets its own decoder, so a decoding error is reported with its line number.
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString line = decoder(bytesOfLine);
        if (decoder.hasError()) {
            return QStringLiteral("Zeile %1: kein gültiges UTF-8.").arg(reader.lineNumber);
        }
        // The first problem stops the reading, and then no record is returned.
        if (const std::optional<QString> problem = reader.readLine(line))
            return *problem;
    }
    return reader.record();
}

std::variant<NumberedRecord, QString> readFileNumbered(const QString& path)
{
    // The file is read with the same size limit, and a refusal becomes its message.
    std::variant<QByteArray, FileRefusal> content = readRegularFile(path, kLargestFile);
    if (const auto* refusal = std::get_if<FileRefusal>(&content))
        return refusalText(*refusal);
    return readNumbered(std::get<QByteArray>(content));
}

} // namespace gcg
