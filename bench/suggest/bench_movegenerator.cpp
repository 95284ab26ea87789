// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon/lexicon.h"
#include "lists/bestfirst.h"
#include "model/murmex.h"
#include "model/position.h"
#include "model/statestring.h"
#include "suggest/movegenerator.h"
#include "support/boardfixture.h"
#include "support/fakeplatform.h"
#include "tiles/laymove.h"
#include "tiles/turncommands.h"

#include <QRandomGenerator>
#include <QSysInfo>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

// Finding every legal move on middle-game boards: positions from seeded games in which one
// player always plays the best move with the German word graph, between 25 and 45 fixed tiles
// on the board. Each position is timed with its own rack (no blank) and with two of its tiles
// swapped for the two blanks, the latter also with a word of the player's own.
//
// Usage: bench_movegenerator [GAMES] [FIRST_SEED]

namespace {

// The cells, so that each timed search reads them as F5 does.
struct KeptPosition
{
    std::array<Cell, 226> board;
    std::array<Cell, 8> rack;
};

int fixedTiles(const Murmex& m)
{
    return int(std::count_if(
        m.a.begin() + 1, m.a.end(), [](const Cell& square) { return square.showsPicture(); }));
}

// The blanks stay in the bag, so that the racks of the games hold none.
bool drawUpToSeven(Murmex& m, QRandomGenerator& random)
{
    for (int slot = 0; slot < 7; ++slot) {
        if (m.bb[slot].showsPicture())
            continue;
        std::vector<int> inBag;
        for (int n = 1; n <= 100; ++n)
            if (m.s[n].showsPicture())
                inBag.push_back(n);
        if (inBag.empty())
            return false;
        fixture::putOnRack(m, slot, tiles::letterOf(inBag[random.bounded(int(inBag.size()))]));
    }
    return true;
}

void playGame(quint32 seed, const Lexicon& lexicon, std::vector<KeptPosition>& positions)
{
    Murmex m;
    FakePlatform fake;
    fixture::startEmptyGame(m);
    QRandomGenerator random(seed);
    while (drawUpToSeven(m, random) && fixedTiles(m) <= 45) {
        if (fixedTiles(m) >= 25)
            positions.push_back({m.a, m.bb});
        std::vector<Placement> moves;
        for (const FoundMove& move : findMoves(positionOf(m), lexicon))
            moves.push_back(move.placement());
        if (moves.empty())
            return;
        // The best first, as F5 lists them, so that the games do not depend on the order in
        // which the generator finds the moves.
        layMove(m, fake.platform(), *std::min_element(moves.begin(), moves.end(), bestFirst));
        Command3_Click(m, fake.platform());
    }
}

// The thread's processor time: the two cores are shared, and wall time would count the waits.
double cpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void measure(const char* what, Murmex& m, const std::vector<KeptPosition>& positions,
    const Lexicon& lexicon, bool twoBlanks)
{
    std::vector<double> times;
    std::vector<double> counts;
    for (const KeptPosition& position : positions) {
        m.a = position.board;
        m.bb = position.rack;
        if (twoBlanks) {
            m.bb[0] = m.o[101];
            m.bb[1] = m.o[102];
        }
        std::vector<double> runs;
        std::size_t found = 0;
        for (int run = 0; run < 11; ++run) {
            const double start = cpuMicroseconds();
            found = findMoves(positionOf(m), lexicon).size();
            runs.push_back(cpuMicroseconds() - start);
        }
        times.push_back(median(runs));
        counts.push_back(double(found));
    }
    std::sort(times.begin(), times.end());
    std::printf("%s: %zu positions, median %.1f µs, 90th percentile %.1f µs, slowest %.1f µs; "
                "median %.0f moves\n",
        what, times.size(), times[times.size() / 2], times[times.size() * 9 / 10], times.back(),
        median(counts));
}

} // namespace

int main(int argc, char** argv)
{
    const int games = argc > 1 ? std::atoi(argv[1]) : 60;
    const quint32 firstSeed = argc > 2 ? quint32(std::atoi(argv[2])) : 1;
    Lexicon lexicon{QStringLiteral(MURMEX_GRAPH_FILE)};
    if (!lexicon.graphAvailable()) {
        std::fprintf(stderr, "no word graph at %s\n", MURMEX_GRAPH_FILE);
        return 1;
    }
    std::vector<KeptPosition> positions;
    for (int g = 0; g < games; ++g)
        playGame(firstSeed + quint32(g), lexicon, positions);
    std::printf("%s, %s; games with seeds %u..%u\n", qPrintable(QSysInfo::prettyProductName()),
        qPrintable(QSysInfo::currentCpuArchitecture()), firstSeed, firstSeed + quint32(games) - 1);

    Murmex m;
    fixture::startEmptyGame(m);
    measure("rack without blanks", m, positions, lexicon, false);
    measure("two blanks", m, positions, lexicon, true);
    // A word of the player's own makes every step follow both graphs.
    lexicon.setOwnWords({QStringLiteral("MURMEX")});
    measure("two blanks, one word of the player's own", m, positions, lexicon, true);
    return 0;
}
