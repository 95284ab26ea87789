// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/recordcommands.h"

#include "model/murmex.h"
#include "platform/platform.h"
#include "record/closinggame.h"
#include "record/endofgame.h"
#include "record/seats.h"
#include "tiles/tilesinplay.h"
#include "tiles/turntiles.h"

#include <algorithm>

namespace {

bool racksCounted(const GameRecord& record)
{
    // A rack-points entry anywhere in the record means the racks have already been counted.
    return std::any_of(record.entries().begin(), record.entries().end(),
        [](const Entry& entry) { return std::holds_alternative<RackPoints>(entry); });
}

bool hasTurn(const GameRecord& record)
{
    return std::any_of(record.entries().begin(), record.entries().end(),
        [](const Entry& entry) { return std::holds_alternative<Turn>(entry); });
}

// A turn without a move on the board: the tiles laid would belong to no one.
bool boardClear(const Murmex& m, Platform& platform)
{
    if (movableTilesOnBoard(m) == 0)
        return true;
    // Something is still lying loose on the board, so the turn is refused and the user is told to
    // fix it or clear it first.
    platform.messages.inform(kAchtung.toString(),
        QStringLiteral("Auf dem Brett liegen noch Buchstaben dieses Zuges.\n"
                       "Bitte erst fixieren oder aufräumen."),
        MessageBoxes::Icon::Information);
    return false;
}

QString whyOver(const Murmex& m)
{
    // When no one has gone out, the reason given is the six scoreless turns.
    if (const std::optional<int> out = playerWhoWentOut(m))
        return m.record.players().names.at(*out) + u" hat alle Buchstaben gelegt.";
    return QStringLiteral("Sechs Züge in Folge ohne Punkte.");
}

} // namespace

void enterEntry(Murmex& m, Platform& platform, const Entry& entry)
{
    m.record.add(entry);
    // Any new entry leaves the board unsaved.
    m.boardSaved = false;
    // Rack points leave the turn tiles alone; every other entry clears them, so the next turn
    // starts from an empty set.
    if (!std::holds_alternative<RackPoints>(entry))
        turntiles::clear(m);
    // Only a turn can close the game here, so rack-points entries added through this function
    // never set off closeGame again.
    if (std::holds_alternative<Turn>(entry) && gameOver(m)) {
        platform.messages.inform(QStringLiteral("Spielende"),
            whyOver(m)
                + u"\nDas Spiel ist zu Ende; die Buchstaben auf den Bänkchen werden "
                  u"abgerechnet.",
            MessageBoxes::Icon::Information);
        closeGame(m, platform);
    }
}

bool gameOver(const Murmex& m)
{
    // Any one of the three ends the game; the scoreless count reads kScorelessTurnsToEnd, six.
    return racksCounted(m.record)
        || m.record.scorelessTurnsInARow() >= endofgame::kScorelessTurnsToEnd
        || playerWhoWentOut(m);
}

bool canEndGame(const Murmex& m)
{
    return hasTurn(m.record) && !racksCounted(m.record);
}

void tauschen_Click(Murmex& m, Platform& platform)
{
    // gameOver is checked first, so after the end the board's message does not appear.
    if (gameOver(m) || !boardClear(m, platform))
        return;
    const QString exchanged = turntiles::exchanged(m);
    // Nothing was moved from the rack into the bag, so there is no exchange to record.
    if (exchanged.isEmpty()) {
        platform.messages.inform(kAchtung.toString(),
            QStringLiteral("Zum Tauschen zuerst die Buchstaben vom Bänkchen ins Säckchen legen."),
            MessageBoxes::Icon::Information);
        return;
    }
    // The rack from before the exchange is kept with the turn.
    enterEntry(m, platform, Turn{Exchange{exchanged}, turntiles::rackBefore(m)});
}

void passen_Click(Murmex& m, Platform& platform)
{
    if (gameOver(m) || !boardClear(m, platform))
        return;
    // The rack at the board is the passing player's only when it is his turn.
    const bool ownRack = playerAtBoard(m.record) == m.record.playerAtTurn();
    enterEntry(m, platform, Turn{Pass{}, ownRack ? turntiles::rackBefore(m) : std::nullopt});
}

void spielende_Click(Murmex& m, Platform& platform)
{
    // Without a turn, or after the racks were counted, the command does nothing and asks nothing.
    if (!canEndGame(m))
        return;
    if (platform.messages.askYesNoDefaultNo(QStringLiteral("Spielende"),
            QStringLiteral("Soll das Spiel jetzt beendet werden?\n"
                           "Die Buchstaben auf den Bänkchen werden abgerechnet."),
            MessageBoxes::Icon::Question))
        closeGame(m, platform);
}

bool seatingFixed(const Murmex& m)
{
    return hasTurn(m.record);
}

void setPlayers(Murmex& m, const Players& players)
{
    // Names are tidied and a beginner out of range is set back to 0 before anything is compared.
    Players kept = Players::named(players.names, players.first);
    // Once a turn is recorded, a different number of players is refused without a message.
    if (seatingFixed(m) && kept.count() != m.record.players().count())
        return;
    // After the first turn the beginner stays as recorded, whatever was asked for.
    if (seatingFixed(m))
        kept.first = m.record.players().first;
    // The entries are replayed onto a record with the new players; when it comes out equal to the
    // old one, the game is not marked unsaved.
    GameRecord record(kept);
    for (const Entry& entry : m.record.entries())
        record.add(entry);
    if (record == m.record)
        return;
    m.record = record;
    m.boardSaved = false;
}

QString atTurnText(const Murmex& m)
{
    if (gameOver(m))
        return QStringLiteral("Spielende");
    // The name is looked up by the record's player at turn; this is reached only while the game is
    // not over.
    return u"Am Zug: " + m.record.players().names.at(m.record.playerAtTurn());
}
