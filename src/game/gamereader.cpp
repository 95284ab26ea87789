// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamereader.h"

#include "game/gamefile.h"
#include "game/gamefilecheck.h"
#include "model/murmex.h"
#include "model/statestring.h"
#include "model/windowtitle.h"
#include "platform/platform.h"
#include "platform/regularfile.h"
#include "platform/sequentialreader.h"
#include "record/recordfile.h"

#include "scoring/rechnen.h"
#include "scoring/resultlists.h"
#include <QFileInfo>

#include <optional>

namespace {

constexpr int kRackSlotsOfOlderFiles = 7;
// A few KB, and some MB for a result list grown very long.
constexpr qint64 kLargestGameFile = 16 * 1024 * 1024;

bool isNumber(const QString& value)
{
    bool number = false;
    value.trimmed().toInt(&number);
    return number;
}

// Leading zeros of a score become blanks, so that the line sorts among the others again.
QString withoutLeadingZeros(QString line)
{
    if (line.startsWith(u"00"))
        line = u"  " + line.mid(2, 30);
    if (line.startsWith(u'0'))
        line = u' ' + line.mid(1, 30);
    return line;
}

Picture boardPicture(const QString& text)
{
    if (!state::holdsTile(text))
        return {};
    const QChar letter = state::letter(text);
    const int blankLetter = tiles::blankLetterIndex(letter);
    // The last character of the blank alphabet stands for a blank without letter.
    if (letter == letter.toLower() && blankLetter >= 1
        && blankLetter < tiles::blankAlphabet().size())
        return Picture::blankLetter(blankLetter);
    return Picture::tile(state::tileNumber(text));
}

void apply(Murmex& m, const GameFile& game)
{
    for (int i = 1; i <= board::kSquareCount; ++i)
        m.a[i] = {game.board[i], boardPicture(game.board[i])};
    // A blank in the bag shows its plain picture, even when it still carries a letter.
    for (int i = 1; i <= tiles::kTileCount; ++i)
        m.s[i] = {game.bag[i], state::holdsTile(game.bag[i]) ? Picture::tile(i) : Picture()};
    for (int j = 0; j < int(m.bb.size()); ++j) {
        const QString& text = game.rack[j];
        m.bb[j]
            = {text, state::holdsTile(text) ? Picture::tile(state::tileNumber(text)) : Picture()};
    }
    m.punkte.setText(QStringLiteral("0"));
    m.gelegt.clear();
    m.ergebnis_sortiert.clear();
    m.Ergebnisliste.clear();
    m.gelegt.addItems(game.gelegt);
    m.Ergebnisliste.addItems(game.results);

    m.clearTops();
    liste_aktualisieren(m);
    if (!m.spielsituationShown)
        rechnen(m);
    ++m.gamesBegun;
}

} // namespace

std::variant<GameFile, QString> readGameFile(const QByteArray& bytes)
{
    if (std::optional<QString> damage = damageInBytes(bytes))
        return *damage;
    SequentialReader file(bytes);
    const QString incomplete = damaged(QStringLiteral("Sie endet vor dem Punktestand."));
    GameFile game;
    game.rack.fill(state::kEmptyCell.toString());

    std::optional<QString> value;
    for (int i = 1; i <= board::kSquareCount; ++i) {
        if (!(value = file.readValue()))
            return incomplete;
        game.board[i] = *value;
    }
    for (int i = 1; i <= tiles::kTileCount; ++i) {
        if (!(value = file.readValue()))
            return incomplete;
        game.bag[i] = value->left(state::kLength);
    }
    for (int j = 0; j < kRackSlotsOfOlderFiles; ++j) {
        if (!(value = file.readValue()))
            return incomplete;
        game.rack[j] = *value;
    }
    // The eighth slot is a whole cell text; older files have the score, a number, instead.
    if (!(value = file.readValue()))
        return incomplete;
    if (value->size() == state::kLength) {
        game.rack[kRackSlotsOfOlderFiles] = *value;
        // The score itself is not kept: rechnen computes it anew.
        if (!file.readValue())
            return incomplete;
    } else if (!isNumber(*value)) {
        return damaged(QStringLiteral("Nach dem Bänkchen steht „%1“.").arg(*value));
    }

    // From here on nothing ends the reading early: the lists take what there is.
    const int placed = file.readNumber().value_or(0);
    for (int i = 0; i < placed && (value = file.readValue()); ++i)
        game.gelegt.append(*value);
    file.readValue(); // the count of the result list, separators included
    while ((value = file.readValue()))
        game.results.append(withoutLeadingZeros(*value));
    if (std::optional<QString> damage = damageInGame(game))
        return *damage;
    return game;
}

std::optional<QString> readGame(Murmex& m, const QString& path)
{
    const auto read = readRegularFile(path, kLargestGameFile);
    if (const FileRefusal* refusal = std::get_if<FileRefusal>(&read))
        return refusalText(*refusal);
    auto record = recordfile::readBeside(path);
    if (const QString* problem = std::get_if<QString>(&record))
        return *problem;
    return readGameBytes(m, std::get<QByteArray>(read), std::get<GameRecord>(std::move(record)));
}

std::optional<QString> readGameBytes(Murmex& m, const QByteArray& bytes, GameRecord record)
{
    const auto read = readGameFile(bytes);
    if (const QString* problem = std::get_if<QString>(&read))
        return *problem;
    apply(m, std::get<GameFile>(read));
    m.record = std::move(record);
    m.putBack.clear();
    m.drawnInTurn.clear();
    return std::nullopt;
}

void reportNotLoaded(Platform& platform, const QString& path, const QString& problem)
{
    platform.messages.inform(kAchtung.toString(),
        u"Der Spielstand wurde nicht geladen.\n" + path + u"\n\n" + problem,
        MessageBoxes::Icon::Critical);
}

bool laden_Click(Murmex& m, Platform& platform)
{
    FilePanel& load = m.laden_speichern[kLoadPanel];
    load.shown = false;
    const QString path = load.file_komplett;
    if (path.isEmpty() || path.endsWith(u"readme.txt") || path.endsWith(u"optionen.txt"))
        return false;

    if (const std::optional<QString> problem = readGame(m, path)) {
        reportNotLoaded(platform, path, *problem);
        return false;
    }
    m.title = title::withGame(m.title, load.Datei.text());
    m.gameFile = QFileInfo(path).absoluteFilePath();
    return true;
}
