// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/move.h"

#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

class Lexicon;
struct Position;

// "Top-Liste prüfen": the moves the player kept in the result list against the true best
// moves of the position. A line is found when its move is one of the true Top 20 with the
// same placement (first square, direction, word with its blanks' letters) and the same
// points. Every placement counts on its own, as "Zugvorschläge" lists them by default.
struct TopListCheck
{
    static constexpr std::size_t kTop = 20;

    struct Listed
    {
        Placement move;
        bool found = false;

        friend bool operator==(const Listed&, const Listed&) = default;
    };

    // Why a kept line is not among the true Top 20, the first that applies.
    enum class Fault {
        // The placement is a move, with other points.
        WrongScore,
        // Laid on this board, a word it forms is not known.
        UnknownWords,
        // It clashes with the tiles on the board, lays no tile, runs on into a tile or touches
        // none.
        NotOnBoard,
        // The rack lacks a tile it lays: a line kept for another rack.
        NotOnRack,
        // A move with as many points as the last of the Top 20, behind it in the order.
        TiedWithLast,
        // A move with fewer points than the last of the Top 20.
        Lower,
    };

    struct Other
    {
        Placement line;
        Fault fault = Fault::Lower;
        int rightPoints = 0; // for a wrong score
        QStringList unknownWords = {};

        friend bool operator==(const Other&, const Other&) = default;
    };

    struct Sum
    {
        int places = 0;
        std::optional<int> player; // as the result list sums it
        std::optional<int> best;

        friend bool operator==(const Sum&, const Sum&) = default;
    };

    // Best first, as the suggestions are ordered; at most kTop.
    std::vector<Listed> best;
    // In the order of the kept lines.
    std::vector<Other> others;
    // Top 5, Top 10 and Top 20.
    std::array<Sum, 3> sums;
};

// The kept lines best first, as the result list shows them; its sums are taken in that order.
TopListCheck checkTopList(
    const Position& position, const std::vector<Placement>& kept, const Lexicon& lexicon);
