// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/gameanalysis.h"
#include "analysis/recordposition.h"
#include "lexicon/lexicon.h"
#include "lists/bestfirst.h"
#include "model/tileset.h"
#include "record/gamerecord.h"
#include "record/recordboard.h"
#include "suggest/movegenerator.h"

#include <QRandomGenerator>
#include <QSysInfo>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <vector>

// Analysing a whole game: two players take turns from a bag of the 102 tiles, blanks included,
// shuffled by the seed; each plays the second-best move of at most three tiles (so that the bag
// lasts and most turns miss something), or passes when there is none, until a rack is played
// out or the turns are done. All turns are analysed at once with the German word graph, eleven
// times; the median is printed.
//
// Usage: bench_analysis [TURNS] [SEED]

namespace {

// Few tiles a turn, so that the bag lasts for the turns asked for.
constexpr int kMostLaid = 3;

QString shuffledBag(QRandomGenerator& random)
{
    QString bag;
    for (int n = 1; n <= tiles::kTileCount; ++n) {
        const QChar letter = tiles::letterOf(n);
        bag += letter == u'_' ? kRackBlank : letter;
    }
    for (qsizetype i = bag.size() - 1; i > 0; --i)
        std::swap(bag[i], bag[random.bounded(int(i) + 1)]);
    return bag;
}

void takeOffRack(QString& rack, const RecordBoard& board, const Placement& placement)
{
    for (int i = 0; i < placement.length(); ++i) {
        const QChar letter = placement.word.at(i);
        if (board.at(placement.squareAt(i)).isNull())
            rack.remove(rack.indexOf(letter.isLower() ? kRackBlank : letter), 1);
    }
}

GameRecord playedGame(int turns, quint32 seed, const Lexicon& lexicon)
{
    QRandomGenerator random(seed);
    QString bag = shuffledBag(random);
    GameRecord record(Players::named({QStringLiteral("Anna"), QStringLiteral("Bert")}));
    RecordBoard board;
    std::array<QString, 2> racks;
    for (int turn = 0; turn < turns; ++turn) {
        QString& rack = racks[std::size_t(turn % 2)];
        while (rack.size() < 7 && !bag.isEmpty()) {
            rack += bag.back();
            bag.chop(1);
        }
        std::vector<Placement> moves;
        for (const FoundMove& move : findMoves(recordPosition(board, rack), lexicon)) {
            if (move.laidCount <= kMostLaid)
                moves.push_back(move.placement());
        }
        std::sort(moves.begin(), moves.end(), bestFirst);
        Entry entry = Turn{Pass{}, rack};
        if (!moves.empty()) {
            const Placement& played = moves[std::min<std::size_t>(1, moves.size() - 1)];
            entry = Turn{played, rack};
            takeOffRack(rack, board, played);
        }
        record.add(entry);
        board.play(entry);
        if (rack.isEmpty())
            break;
    }
    return record;
}

// The thread's processor time: the two cores are shared, and wall time would count the waits.
double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    const int turns = argc > 1 ? std::atoi(argv[1]) : 40;
    const quint32 seed = argc > 2 ? quint32(std::atoi(argv[2])) : 1;
    const Lexicon lexicon{QStringLiteral(MURMEX_GRAPH_FILE)};
    if (!lexicon.graphAvailable()) {
        std::fprintf(stderr, "no word graph at %s\n", MURMEX_GRAPH_FILE);
        return 1;
    }
    const GameRecord record = playedGame(turns, seed, lexicon);
    std::vector<double> runs;
    std::size_t missedSevens = 0;
    for (int run = 0; run < 11; ++run) {
        const double start = cpuMilliseconds();
        const std::vector<AnalysedTurn> analysed = analyseGame(record, lexicon);
        runs.push_back(cpuMilliseconds() - start);
        missedSevens = std::size_t(std::count_if(analysed.begin(), analysed.end(),
            [](const AnalysedTurn& turn) { return turn.analysis->sevenTilesMissed(); }));
    }
    std::sort(runs.begin(), runs.end());
    std::printf("%s, %s; %lld turns, seed %u, %zu seven-tile moves missed\n",
        qPrintable(QSysInfo::prettyProductName()), qPrintable(QSysInfo::currentCpuArchitecture()),
        static_cast<long long>(record.entries().size()), seed, missedSevens);
    std::printf("analysis of the game: median %.1f ms, fastest %.1f ms, slowest %.1f ms of 11\n",
        runs[runs.size() / 2], runs.front(), runs.back());
    return 0;
}
