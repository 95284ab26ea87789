// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/windowtitle.h"

#include "model/version.h"

namespace title {

QString base()
{
    return QString(u"Murmex-Calculator  V " + version::kNumber).leftJustified(kBaseLength, u' ');
}

QString withGame(const QString& currentTitle, const QString& gameName)
{
    // Cutting at kBaseLength drops whatever an earlier call appended, so repeated calls do not
    // pile up game names.
    return currentTitle.left(kBaseLength) + u"      Spiel: " + gameName;
}

} // namespace title
