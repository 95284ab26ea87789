// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/candidatelist.h"

#include "model/murmex.h"
#include "model/tileset.h"
#include "platform/platform.h"
#include "scoring/rechnen.h"
#include "scoring/resultline.h"
#include "scoring/resultlists.h"
#include "tiles/blankoersatz.h"

namespace {

// Only a character a blank can stand for is taken; anything else brings the dialog back.
QChar askBlankLetter(Murmex& m, Platform& platform)
{
    // The answer is cleared first so the loop below always shows the dialog at least once; a
    // letter left in Text4 from an earlier blank would otherwise be taken without asking.
    m.Text4.setText({});
    // An empty answer, more than one character, or a character whose blankLetterIndex is 0 all
    // reopen the dialog, so the loop ends only on one letter a blank can stand for.
    while (m.Text4.text().size() != 1 || tiles::blankLetterIndex(m.Text4.text().front()) == 0)
        showBlankoersatz(m, platform);
    return m.Text4.text().front();
}

} // namespace

void Command6_Click(Murmex& m, Platform& platform)
{
    const MoveScore score = scoreMove(m);
    // A move that does not count adds no line, and the list is not refreshed either.
    if (!score.counts())
        return;
    Placement move = score.placement();
    // Each "_" gets its own question, left to right, so a word with two blanks asks twice; the
    // line is composed only after every blank has its letter.
    for (QChar& letter : move.word)
        if (letter == u'_')
            letter = askBlankLetter(m, platform);
    addResultLine(m, resultline::compose(move));
    liste_aktualisieren(m);
}

std::optional<int> selectedLine(const Murmex& m)
{
    // The start value -1 and an index left past the end after lines were removed both give
    // nothing; with 3 lines, selectedEntry 3 is rejected.
    if (m.selectedEntry < 0 || m.selectedEntry >= m.ergebnis_sortiert.count())
        return std::nullopt;
    return m.selectedEntry;
}

void mnu_loeschen_Click(Murmex& m, Platform& platform)
{
    const std::optional<int> selected = selectedLine(m);
    if (!selected)
        return;
    // The Top texts are emptied whether or not the player then agrees to the deletion.
    m.clearTops();
    const QString line = m.ergebnis_sortiert.line(*selected);
    const bool yes = platform.messages.askYesNo(kAchtung.toString(),
        u"Soll \"" + line + u"\" gelöscht werden?", MessageBoxes::Icon::Critical);
    if (yes) {
        // Ergebnisliste is scanned from its end so that removing line i does not shift lines still
        // to be checked; every line equal to the text goes, duplicates included.
        for (int i = m.Ergebnisliste.count() - 1; i >= 0; --i)
            if (m.Ergebnisliste.line(i) == line)
                m.Ergebnisliste.removeItem(i);
        m.ergebnis_sortiert.removeItem(*selected);
    }
    // The list is refreshed even when the answer is no.
    liste_aktualisieren(m);
}

void mnu_alles_öschen_Click(Murmex& m)
{
    m.ergebnis_sortiert.clear();
    m.Ergebnisliste.clear();
    // selectedEntry is kept, but with both lists empty selectedLine rejects it.
    m.clearTops();
}

ResultListMenu ergebnis_sortiert_MouseDown(Murmex& m, int selectedIndex, MouseButton button)
{
    // The index is stored for every button, even one that opens no menu.
    m.selectedEntry = selectedIndex;
    switch (button) {
    case MouseButton::Left:
        return ResultListMenu::Word;
    case MouseButton::Right:
        return ResultListMenu::List;
    case MouseButton::Other:
        break;
    }
    return ResultListMenu::None;
}
