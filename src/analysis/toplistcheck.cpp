// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/toplistcheck.h"

#include "analysis/playedwords.h"
#include "lexicon/lexicon.h"
#include "lists/bestfirst.h"
#include "model/position.h"
#include "scoring/resultlists.h"
#include "suggest/movegenerator.h"

#include <algorithm>

namespace {

using Fault = TopListCheck::Fault;

// The sums compare the top 5, 10 and 20 scores. The loop indexes this array by check.sums, so both
// must have the same length.
constexpr std::array kSumPlaces{5, 10, 20};

bool onTheBoard(const Placement& line)
{
    // Refuses an empty line or one running off the board. An across line must also end in the row
    // it starts in, so it cannot wrap.
    if (line.length() == 0 || line.first < 1 || line.last() > board::kSquareCount)
        return false;
    return line.down || board::rowOf(line.first) == board::rowOf(line.last());
}

// A letter already on the board is written as the board shows it: a line that differs from it
// only in case names the same move.
Placement asOnTheBoard(const Position& position, Placement line)
{
    // If the board shows a blank's 'e' and the line writes 'E', the line is given 'e'. It then
    // equals the search's move, which keeps the board's case.
    for (int i = 0; i < line.length(); ++i) {
        const QChar there = position.board[line.squareAt(i)].letter;
        if (!there.isNull() && there.toUpper() == line.word.at(i).toUpper())
            line.word[i] = there;
    }
    return line;
}

bool laysTheLetters(const Position& position, const Placement& line)
{
    // Each letter the line lays uses up one rack tile, so a doubled letter needs two. A lower-case
    // letter needs a tile with no letter, which is how a blank is held. Letters already on the
    // board cost nothing.
    std::vector<QChar> rack;
    for (const Position::RackTile& tile : position.rack)
        rack.push_back(tile.letter);
    for (int i = 0; i < line.length(); ++i) {
        if (!position.board[line.squareAt(i)].letter.isNull())
            continue;
        const QChar letter = line.word.at(i);
        const auto tile = std::find(rack.begin(), rack.end(), letter.isLower() ? QChar() : letter);
        if (tile == rack.end())
            return false;
        rack.erase(tile);
    }
    return true;
}

// Laid on its own: in the board's lines, touching the tiles there or, with the centre still
// open, covering it.
bool fitsTheBoard(const Position& position, const Placement& line, const QStringList& words)
{
    bool laysATile = false;
    bool runsThroughATile = false;
    bool coversTheCentre = false;
    for (int i = 0; i < line.length(); ++i) {
        const int square = line.squareAt(i);
        const QChar there = position.board[square].letter;
        // Compared case for case, so a line must already carry the board's case, as asOnTheBoard
        // gives it.
        if (!there.isNull() && there != line.word.at(i))
            return false;
        laysATile = laysATile || there.isNull();
        runsThroughATile = runsThroughATile || !there.isNull();
        coversTheCentre = coversTheCentre || square == board::kCentre;
    }
    const bool centreOpen = position.board[board::kCentre].letter.isNull();
    const bool boardEmpty = std::all_of(position.board.begin() + 1, position.board.end(),
        [](const Position::Square& square) { return square.letter.isNull(); });
    // The line touches the board if it runs through a tile, or if it forms a cross word, making
    // more than one word. Its own word must come first and equal the line, so a line that runs on
    // into adjoining tiles is refused.
    const bool touches = runsThroughATile || words.size() > 1;
    return laysATile && words.value(0) == line.word.toUpper() && (!centreOpen || coversTheCentre)
        && (boardEmpty || touches);
}

// Why a line that the search does not know is no move.
TopListCheck::Other notAMove(
    const Position& position, const Placement& line, const Lexicon& lexicon)
{
    // The fault starts as NotOnBoard and is narrowed in order: the board, then the rack, then the
    // words. Each step runs only if the earlier ones passed.
    TopListCheck::Other other{line, Fault::NotOnBoard};
    if (!onTheBoard(line))
        return other;
    const QStringList words = playedWords(position, line);
    if (!fitsTheBoard(position, line, words))
        return other;
    if (!laysTheLetters(position, line)) {
        other.fault = Fault::NotOnRack;
        return other;
    }
    for (const QString& word : words) {
        if (!lexicon.contains(word))
            other.unknownWords.append(word);
    }
    if (!other.unknownWords.isEmpty())
        other.fault = Fault::UnknownWords;
    return other;
}

} // namespace

TopListCheck checkTopList(
    const Position& position, const std::vector<Placement>& kept, const Lexicon& lexicon)
{
    // One search serves both the top list and the lookup of each kept line, so both see the same
    // scores.
    const std::vector<FoundMove> moves = findMoves(position, lexicon);
    TopListCheck check;
    for (Placement& move : bestPlacements(moves, TopListCheck::kTop))
        check.best.push_back({std::move(move)});

    for (const Placement& keptLine : kept) {
        // Only a line on the board is brought into the board's case, since asOnTheBoard reads the
        // squares it covers.
        const Placement line = onTheBoard(keptLine) ? asOnTheBoard(position, keptLine) : keptLine;
        const auto listed = std::find_if(check.best.begin(), check.best.end(),
            [&line](const TopListCheck::Listed& entry) { return entry.move == line; });
        // A kept line equal to a top-list move marks that move as found and adds nothing to the
        // others.
        if (listed != check.best.end()) {
            listed->found = true;
            continue;
        }
        const auto move = std::find_if(moves.begin(), moves.end(),
            [&line](const FoundMove& found) { return found.places(line); });
        if (move == moves.end()) {
            TopListCheck::Other other = notAMove(position, line, lexicon);
            // The line is reported as the player wrote it, not in the case taken from the board.
            other.line = keptLine;
            check.others.push_back(std::move(other));
            continue;
        }
        // The search knows the move but it is not in the top list, so the default fault is Lower.
        // A score that differs from the search's becomes WrongScore, with the right points. If the
        // list is full and the score equals its last entry's, it becomes TiedWithLast: with the
        // last at 24, a kept 24 was only cut off.
        TopListCheck::Other other{keptLine, Fault::Lower};
        if (move->score != line.points) {
            other.fault = Fault::WrongScore;
            other.rightPoints = move->score;
        } else if (check.best.size() == TopListCheck::kTop
            && move->score == check.best.back().move.points) {
            other.fault = Fault::TiedWithLast;
        }
        check.others.push_back(std::move(other));
    }

    std::vector<int> keptScores;
    for (const Placement& line : kept)
        keptScores.push_back(line.points);
    std::vector<int> bestScores;
    for (const TopListCheck::Listed& listed : check.best)
        bestScores.push_back(listed.move.points);
    // For each count of places, e.g. 5, the sum of the kept lines' top scores is set beside that
    // of the search's top scores.
    for (std::size_t i = 0; i < check.sums.size(); ++i) {
        const int places = kSumPlaces[i];
        check.sums[i] = {places, topSum(keptScores, places), topSum(bestScores, places)};
    }
    return check;
}
