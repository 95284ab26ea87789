// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamefilecheck.h"

#include "game/gamefile.h"
#include "model/statestring.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

using Places = std::array<int, tiles::kTileCount + 1>;

// Letter and value as a cell text carries them, "E01" or "_00".
QString ownFace(int tile)
{
    // Pads the value to two digits, so a tile with letter E and value 1 gives "E01" and a blank
    // gives "_00".
    return tiles::letterOf(tile)
        + QStringLiteral("%1").arg(tiles::valueOf(tile), 2, 10, QLatin1Char('0'));
}

QString faceOf(const QString& text)
{
    // The face as the cell text carries it, built the same way so the two compare as strings.
    return state::letter(text) + state::value(text).toString();
}

// A blank given a letter keeps value "00" and takes a lower-case letter of the blank alphabet.
bool carriesItsOwnFace(const QString& text, int tile)
{
    // A lettered tile must carry exactly its own letter and value.
    if (tiles::letterOf(tile) != u'_')
        return faceOf(text) == ownFace(tile);
    // A blank passes with any letter whose index in the blank alphabet is not 0.
    return state::isBlank(text) && tiles::blankLetterIndex(state::letter(text)) != 0;
}

// Counts the cell's tile into places; what is wrong with it, or nothing.
std::optional<QString> countTile(const QString& text, Places& places)
{
    // Empty cells are skipped and counted nowhere.
    if (!state::holdsTile(text))
        return std::nullopt;
    const int tile = state::tileNumber(text);
    // The range is checked before places is indexed, since places has kTileCount + 1 entries.
    if (tile < 1 || tile > tiles::kTileCount)
        return QStringLiteral("Sie nennt einen Stein, den es nicht gibt.");
    if (!carriesItsOwnFace(text, tile))
        return QStringLiteral("Der Stein %1 trägt „%2“ statt „%3“.")
            .arg(tile)
            .arg(faceOf(text), ownFace(tile));
    // places is shared over board, bag and rack, so a tile found in any two of them is caught at
    // its second place.
    if (++places[tile] > 1)
        return QStringLiteral("Der Stein %1 kommt zweimal vor.").arg(tile);
    return std::nullopt;
}

std::optional<QString> squareDamage(const GameFile& game)
{
    // Each board line must name its own square: line q must carry square number q.
    for (int q = 1; q <= board::kSquareCount; ++q)
        if (state::squareNumber(game.board[q]) != q)
            return QStringLiteral("Die Zeile des Feldes %1 nennt ein anderes Feld.").arg(q);
    return std::nullopt;
}

std::optional<QString> bagDamage(const GameFile& game)
{
    for (int n = 1; n <= tiles::kTileCount; ++n) {
        const QString& text = game.bag[n];
        // Empty bag cells pass; a filled one must hold the tile whose number is its slot.
        if (state::holdsTile(text) && state::tileNumber(text) != n)
            return QStringLiteral("Im Säckchen liegt der Stein %1 auf dem Platz des Steins %2.")
                .arg(state::tileNumber(text))
                .arg(n);
    }
    return std::nullopt;
}

std::optional<QString> tileDamage(const GameFile& game)
{
    Places places{};
    std::optional<QString> damage;
    // The assignment inside the lambda keeps the message, so any_of stops at the first bad cell
    // and damage still holds its text; board is checked before bag and bag before rack.
    const auto count = [&](const QString& text) { return (damage = countTile(text, places)); };
    if (std::any_of(game.board.cbegin() + 1, game.board.cend(), count)
        || std::any_of(game.bag.cbegin() + 1, game.bag.cend(), count)
        || std::any_of(game.rack.cbegin(), game.rack.cend(), count))
        return damage;
    // After a clean count every entry is 0 or 1; the first 0 is the lowest missing tile, and its
    // offset is its number: places[7] == 0 gives "Der Stein 7 fehlt."
    const auto missing = std::find(places.cbegin() + 1, places.cend(), 0);
    if (missing != places.cend())
        return QStringLiteral("Der Stein %1 fehlt.").arg(missing - places.cbegin());
    return std::nullopt;
}

// A sign and a square's cell text, written back as it stands: a comma, a quote or a line
// break would split it when read again.
bool isPlacedTileLine(const QString& line)
{
    // The length check leaves room for exactly one sign character before a cell text of
    // state::kLength characters.
    return line.size() == 1 + state::kLength && (line.startsWith(u'+') || line.startsWith(u'-'))
        && std::none_of(line.cbegin(), line.cend(),
            [](QChar c) { return c == u',' || c == u'"' || c == u'\r' || c == u'\n'; });
}

bool hasForeignLetter(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), tiles::isForeignBlankLetter);
}

} // namespace

std::optional<QString> damageInBytes(const QByteArray& bytes)
{
    // NUL bytes are refused before any decoding.
    if (bytes.contains('\0'))
        return damaged(QStringLiteral("Sie enthält Nullzeichen."));
    // Windows-1252 umlauts are followed by plain letters, never by what UTF-8 continues with.
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The whole file is decoded so that hasError covers every byte sequence in it.
    const QString text = utf8(bytes);
    // Pure ASCII is valid in both encodings and passes; high bytes that still decode cleanly mean
    // UTF-8: C3 A4 decodes to "ä" and is refused, while a lone E4, the Windows-1252 "ä", is a
    // decoding error and passes.
    const bool beyondAscii
        = std::any_of(bytes.cbegin(), bytes.cend(), [](char c) { return c & 0x80; });
    if (beyondAscii && !utf8.hasError())
        return damaged(
            QStringLiteral("Sie ist in UTF-8 geschrieben statt im Windows-Zeichensatz."));
    return std::nullopt;
}

std::optional<QString> damageInGame(const GameFile& game)
{
    // The checks run in this order, and only the first damage found is reported.
    for (const auto check : {squareDamage, bagDamage, tileDamage})
        if (std::optional<QString> damage = check(game))
            return damaged(*damage);
    // Every placed-tile line must pass; the first that fails is shown to the player as it stands.
    const auto placed
        = std::find_if_not(game.gelegt.cbegin(), game.gelegt.cend(), isPlacedTileLine);
    if (placed != game.gelegt.cend())
        return damaged(QStringLiteral("Ein gelegter Stein steht als „%1“ darin.").arg(*placed));
    if (std::any_of(game.results.cbegin(), game.results.cend(), hasForeignLetter))
        return damaged(QStringLiteral("Sie nennt einen Buchstaben, den es nicht gibt."));
    return std::nullopt;
}

QString damaged(const QString& reason)
{
    // Every reason is prefixed the same way, so each message begins with the same sentence.
    return QStringLiteral("Die Datei ist beschädigt. ") + reason;
}
