// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/recordimport.h"

#include "game/newgame.h"
#include "model/murmex.h"
#include "model/statestring.h"
#include "platform/platform.h"
#include "record/gcgreader.h"
#include "record/recordtiles.h"
#include "tiles/cellmoves.h"

#include <QFileInfo>

#include <variant>

namespace {

// Everything the import needs, gathered before the game is touched.
struct ImportedGame
{
    GameRecord record;
    QList<DrawnTile> tiles;
};

QString shortageText(QChar letter)
{
    // A lower-case letter stands for a blank; an upper-case one for the tile with that letter.
    return letter.isLower() ? QStringLiteral("kein Blanko mehr im Säckchen.")
                            : QStringLiteral("kein „%1“ mehr im Säckchen.").arg(letter);
}

// Either the game ready to lay, or the reason it is refused.
std::variant<ImportedGame, QString> readImport(const QString& path)
{
    std::variant<gcg::NumberedRecord, QString> read = gcg::readFileNumbered(path);
    if (const auto* problem = std::get_if<QString>(&read))
        return *problem;
    gcg::NumberedRecord& numbered = std::get<gcg::NumberedRecord>(read);
    std::variant<QList<DrawnTile>, TileShortage> drawn = drawnTiles(numbered.record);
    if (const auto* shortage = std::get_if<TileShortage>(&drawn)) {
        return QStringLiteral("Zeile %1: %2")
            .arg(numbered.entryLines.at(shortage->entry))
            .arg(shortageText(shortage->letter));
    }
    return ImportedGame{std::move(numbered.record), std::get<QList<DrawnTile>>(std::move(drawn))};
}

// As fixing would leave it: the premium used up, a blank showing its letter.
void layFixed(Murmex& m, const DrawnTile& drawn)
{
    Cell& bag = m.s[drawn.tile];
    Cell& square = m.a[drawn.onBoard.square];
    const QChar letter = drawn.onBoard.letter;
    // The bag tile's state moves onto the square, takes the entry's letter and is made fixed.
    square.state
        = state::fixed(state::withLetter(state::withTileOf(square.state, bag.state), letter));
    // A blank shows the picture of the letter it stands for; any other tile keeps the picture it
    // had in the bag.
    square.picture
        = letter.isLower() ? Picture::blankLetter(tiles::blankLetterIndex(letter)) : bag.picture;
    // The tile has left the bag, so its bag cell shows nothing.
    bag.picture = Picture();
}

} // namespace

void importRecord(Murmex& m, Platform& platform)
{
    const std::optional<QString> path
        = platform.fileDialog.openFile(QStringLiteral("Spielverlauf importieren"), m.dataDirectory,
            QStringLiteral("Spielverlauf (*.gcg)"));
    if (!path)
        return;
    // The file is read and checked before neu_Click, so a refused file asks no save question and
    // leaves the game as it was.
    const std::variant<ImportedGame, QString> import = readImport(*path);
    if (const auto* problem = std::get_if<QString>(&import)) {
        platform.messages.inform(kAchtung.toString(),
            u"Der Spielverlauf „" + QFileInfo(*path).fileName()
                + u"“ kann nicht übernommen werden:\n" + *problem,
            MessageBoxes::Icon::Critical);
        return;
    }
    // Yes or Cancel at the save question ends the import; the file's game is not laid.
    if (!neu_Click(m, platform))
        return;
    const ImportedGame& game = std::get<ImportedGame>(import);
    for (const DrawnTile& drawn : game.tiles)
        layFixed(m, drawn);
    säckchen(m);
    m.record = game.record;
    // The imported game has no file yet, so it counts as unsaved.
    m.boardSaved = false;
}
