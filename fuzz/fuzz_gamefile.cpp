// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamereader.h"
#include "model/murmex.h"
#include "support/boardfixture.h"

namespace {

// What a damaged file must leave alone.
QStringList snapshot(const Murmex& m)
{
    QStringList cells;
    const auto add = [&cells](const auto& area) {
        for (const Cell& cell : area)
            cells.append(cell.state + QString::number(int(cell.picture.kind())) + u'/'
                + QString::number(cell.picture.index()));
    };
    add(m.a);
    add(m.s);
    add(m.bb);
    return cells + m.gelegt.lines() + m.Ergebnisliste.lines() + m.ergebnis_sortiert.lines()
        + QStringList{m.punkte.text(), m.title};
}

} // namespace

// Any file loads or is refused with a reason, and a refused file changes nothing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Murmex m;
    fixture::startEmptyGame(m);
    fixture::fix(m, 113, u'H');
    fixture::lay(m, 114, u'A');
    fixture::putOnRack(m, 0, u'e');
    m.Ergebnisliste.addItem(QStringLiteral("  3 HA H8 - H9"));
    const QStringList before = snapshot(m);

    const std::optional<QString> problem
        = readGameBytes(m, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (problem && (problem->isEmpty() || snapshot(m) != before))
        __builtin_trap();
    return 0;
}
