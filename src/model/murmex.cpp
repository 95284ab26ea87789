// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/murmex.h"

#include "model/tileset.h"
#include "model/windowtitle.h"

Murmex::Murmex()
    : title(title::base())
{
    // All eight word lists are sorted list boxes.
    protokoll.fill(ListBox(ListBox::Order::Sorted));
    // The original cells start with letter, value and status; originalwerte completes them.
    for (int n = 1; n <= tiles::kTileCount; ++n) {
        // The value is padded to two digits with zeros: value 1 gives "01", so the state reads
        // "___ " then the letter, "01" and " M _ _".
        const QString value = QStringLiteral("%1").arg(tiles::valueOf(n), 2, 10, QLatin1Char('0'));
        o[n] = {u"___ " + tiles::letterOf(n) + value + u" M _ _", Picture::tile(n)};
    }
    // o[0] only gets the pointer picture; its state string stays empty.
    o[0].picture = Picture::pointer();
}

void Murmex::clearWordLists()
{
    for (ListBox& word : protokoll)
        word.clear();
}

void Murmex::clearTops()
{
    // Only the three texts are emptied; the result lists stay.
    Top_5.setText({});
    Top_10.setText({});
    Top_20.setText({});
}
