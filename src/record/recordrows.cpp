// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/recordrows.h"

#include "scoring/resultline.h"

namespace recordrows {

namespace {

QString signedPoints(int points)
{
    // Only positive points get a '+'; zero is written "0", unlike the record file's "+0".
    return points > 0 ? u'+' + QString::number(points) : QString::number(points);
}

QString adjustmentText(Adjustment::Kind kind)
{
    switch (kind) {
    case Adjustment::Kind::Withdrawn:
        return QStringLiteral("Zurückgenommen");
    case Adjustment::Kind::ChallengeBonus:
        return QStringLiteral("Einspruchsbonus");
    case Adjustment::Kind::TimePenalty:
        return QStringLiteral("Zeitstrafe");
    }
    return {};
}

QString stones(qsizetype count)
{
    // Singular for exactly one tile: "1 Stein", "3 Steine", "0 Steine".
    return count == 1 ? QStringLiteral("1 Stein") : QString::number(count) + u" Steine";
}

} // namespace

QString moveText(const Entry& entry)
{
    if (const auto* turn = std::get_if<Turn>(&entry)) {
        if (const auto* placement = std::get_if<Placement>(&turn->move))
            return resultline::wordAndSquares(*placement);
        if (const auto* exchange = std::get_if<Exchange>(&turn->move))
            // A blank as the rack shows it.
            return u"Tausch: " + QString(exchange->letters).replace(u'_', kRackBlank);
        return QStringLiteral("Passe");
    }
    if (const auto* situation = std::get_if<Situation>(&entry))
        return u"Stellung: " + stones(situation->tiles.size());
    if (const auto* rackPoints = std::get_if<RackPoints>(&entry)) {
        // The player who went out gains the others' tiles; everybody else loses his own.
        return (rackPoints->points > 0 ? u"Rest der anderen: " : u"Rest: ") + rackPoints->letters;
    }
    // Reached only by entries none of the branches above matched; std::get throws
    // std::bad_variant_access if that entry is not an Adjustment.
    return adjustmentText(std::get<Adjustment>(entry).kind);
}

QList<Row> rows(const GameRecord& record)
{
    const QList<Entry>& entries = record.entries();
    const QList<std::optional<int>> owners = record.entryPlayers();
    const QList<int> running = record.runningTotals();
    QList<Row> rows;
    rows.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries.at(i);
        Row row;
        // Rows are numbered from 1, as entries are shown to the user.
        row.number = QString::number(i + 1);
        row.move = moveText(entry);
        // An entry without a player, such as a situation, leaves the player and total cells empty.
        if (const std::optional<int> owner = owners.at(i)) {
            row.player = record.players().names.value(*owner);
            // value() gives an empty name for a player index beyond the names instead of failing.
            row.total = QString::number(running.at(i));
        }
        if (const auto* turn = std::get_if<Turn>(&entry)) {
            if (!turn->note.isEmpty())
                row.move += u" · " + turn->note;
            row.rack = turn->rack.value_or(QString());
            // A turn's points are shown without '+', while adjustments and rack points are signed.
            row.points = QString::number(pointsOf(*turn));
        } else if (const auto* adjustment = std::get_if<Adjustment>(&entry)) {
            row.rack = adjustment->rack.value_or(QString());
            row.points = signedPoints(adjustment->points);
        } else if (const auto* rackPoints = std::get_if<RackPoints>(&entry)) {
            row.points = signedPoints(rackPoints->points);
        }
        rows.append(row);
    }
    return rows;
}

std::optional<int> playerAtTurn(const GameRecord& record)
{
    // Once the racks are counted last, no one is at turn; otherwise the record's own player at
    // turn holds.
    if (!record.entries().isEmpty() && std::holds_alternative<RackPoints>(record.entries().back()))
        return std::nullopt;
    return record.playerAtTurn();
}

QList<PlayerTotal> totals(const GameRecord& record)
{
    const std::optional<int> atTurn = playerAtTurn(record);
    const QList<std::optional<int>> owners = record.entryPlayers();
    QList<int> sums(record.players().count(), 0);
    for (qsizetype i = 0; i < owners.size(); ++i) {
        // Entries without a player, or with an index beyond the players, are left out of every
        // sum.
        if (owners.at(i) && *owners.at(i) < sums.size())
            sums[*owners.at(i)] += pointsOf(record.entries().at(i));
    }
    QList<PlayerTotal> totals;
    for (int player = 0; player < record.players().count(); ++player)
        totals.append({record.players().names.at(player), sums.at(player), atTurn == player});
    return totals;
}

QString totalsLine(const GameRecord& record)
{
    QStringList parts;
    for (const PlayerTotal& total : totals(record)) {
        // For example "Anna 120 (am Zug) · Bernd 98".
        parts.append(total.name + u' ' + QString::number(total.total)
            + (total.atTurn ? QStringLiteral(" (am Zug)") : QString()));
    }
    return parts.join(QStringLiteral(" · "));
}

QString boardCaption(const GameRecord& record, std::optional<qsizetype> entry)
{
    // No entry, or one out of range, means the current state; an empty record says so.
    if (!entry || *entry < 0 || *entry >= record.entries().size())
        return record.entries().isEmpty() ? QStringLiteral("Aktueller Stand: noch kein Zug")
                                          : QStringLiteral("Aktueller Stand");
    const std::optional<int> owner = record.playerOf(*entry);
    const QString who = owner ? record.players().names.value(*owner) + u", " : QString();
    // For example "Nach Eintrag 3: Anna, Passe"; the name and comma are left out when the entry
    // has no player.
    return u"Nach Eintrag " + QString::number(*entry + 1) + u": " + who
        + moveText(record.entries().at(*entry));
}

QList<QList<QPoint>> runningTotalsByPlayer(const GameRecord& record)
{
    const QList<std::optional<int>> owners = record.entryPlayers();
    const QList<int> running = record.runningTotals();
    // Each player's line starts at (0, 0), before the first entry. A point's x is the 1-based
    // entry number and its y the running total after it.
    QList<QList<QPoint>> lines(record.players().count(), QList<QPoint>{QPoint(0, 0)});
    for (qsizetype i = 0; i < owners.size(); ++i) {
        if (owners.at(i) && *owners.at(i) < lines.size())
            lines[*owners.at(i)].append(QPoint(int(i + 1), running.at(i)));
    }
    return lines;
}

} // namespace recordrows
