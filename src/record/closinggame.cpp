// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/closinggame.h"

#include "model/murmex.h"
#include "model/tileset.h"
#include "platform/platform.h"
#include "record/endofgame.h"
#include "record/recordcommands.h"
#include "record/seats.h"
#include "tiles/tileletters.h"
#include "tiles/tilesinplay.h"

#include <optional>

namespace {

// The letters without blanks and commas, as capitals; nothing when one is no tile's letter.
std::optional<QString> rackAnswer(const QString& answer)
{
    // Blanks and commas are skipped, so "A, E" and "AE" give the same letters. The rack blank is
    // kept as it is, and every other character must be a tile letter once upper-cased.
    QString letters;
    for (const QChar c : answer) {
        if (c.isSpace() || c == u',')
            continue;
        const QChar letter = c.toUpper();
        if (letter != kRackBlank && !tiles::isTileLetter(letter))
            return std::nullopt;
        letters += letter;
    }
    return sortedRack(letters);
}

// Takes the letters out of unseen; false when one is not there.
bool takeFrom(QString& unseen, const QString& letters)
{
    // Works on a copy and writes it back only at the end, so a failed take leaves unseen whole:
    // "AAB" minus "AA" leaves "B", while "AAB" minus "AC" returns false and stays "AAB".
    QString left = unseen;
    for (const QChar letter : letters) {
        const qsizetype at = left.indexOf(letter);
        if (at < 0)
            return false;
        left.remove(at, 1);
    }
    unseen = left;
    return true;
}

// Asks until the answer is tile letters that all lie among the unseen tiles, and takes them out of
// unseen; returns nothing when the player cancels. With offer set, the input starts filled with
// every unseen letter.
std::optional<QString> askRack(Platform& platform, const QString& name, QString& unseen, bool offer)
{
    const QString proposal = offer ? unseen : QString();
    for (;;) {
        const std::optional<QString> answer = platform.messages.askText(QStringLiteral("Spielende"),
            u"Welche Buchstaben hat " + name
                + u" noch auf dem Bänkchen?\n(? für ein Blanko; leer lassen, wenn keine)",
            proposal);
        if (!answer)
            return std::nullopt;
        const std::optional<QString> letters = rackAnswer(*answer);
        // Success has already shrunk unseen, so the next player's answer is checked only against
        // what is left.
        if (letters && takeFrom(unseen, *letters))
            return letters;
        // The letters could not be read or taken, so unseen is unchanged: the message lists what
        // is still unclaimed, and the question is asked again.
        platform.messages.inform(kAchtung.toString(),
            u"„" + answer->trimmed() + u"“ sind nicht die Buchstaben, die noch im Spiel sind: "
                + unseen + u'.',
            MessageBoxes::Icon::Information);
    }
}

} // namespace

void closeGame(Murmex& m, Platform& platform)
{
    const GameRecord& record = m.record;
    const int count = record.players().count();
    const std::optional<int> out = playerWhoWentOut(m);
    const int atBoard = playerAtBoard(record);
    // Every answer is checked against this pool and taken from it.
    QString unseen = bagLetters(m);
    QStringList racks;
    for (int player = 0; player < count; ++player) {
        // With no tile unseen, no one else can hold one.
        if (player == out || (player != atBoard && unseen.isEmpty())) {
            racks.append(QString());
        } else if (player == atBoard) {
            racks.append(rackLetters(m));
        } else {
            // With two players the unseen tiles are the other's, once the bag can hold no more.
            const bool offer = count == 2 && unseen.size() <= kTilesPerPlayer;
            const std::optional<QString> rack
                = askRack(platform, record.players().names.at(player), unseen, offer);
            // A cancel returns before any rack points are computed, so nothing of the game's end
            // is entered.
            if (!rack)
                return;
            racks.append(*rack);
        }
    }
    // The entries are computed and entered only once every rack is known.
    for (const RackPoints& entry : endofgame::rackPoints(record, racks))
        enterEntry(m, platform, entry);
}
