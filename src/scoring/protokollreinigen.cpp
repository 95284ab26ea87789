// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/protokollreinigen.h"

#include "model/murmex.h"
#include "model/placedline.h"

void protokoll_reinigen(Murmex& m)
{
    // All "+" lines sort before all "-" lines, so the newest "-" line is the last one.
    const QString last = m.gelegt.line(m.gelegt.count() - 1);
    if (!placed::isTakenUp(last))
        return;
    for (int i = m.gelegt.count() - 1; i >= 0; --i)
        if (placed::carrySameState(m.gelegt.line(i), last))
            m.gelegt.removeItem(i);
}
