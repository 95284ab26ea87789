// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/faulttext.h"

QString whyNoMove(MoveScore::Fault fault)
{
    // None and NoTile break out to the empty string, and so does any value outside the listed
    // cases.
    switch (fault) {
    case MoveScore::Fault::None:
    case MoveScore::Fault::NoTile:
        break;
    case MoveScore::Fault::TooManyTiles:
        return QStringLiteral("Mehr als sieben Steine");
    case MoveScore::Fault::OffBoard:
        return QStringLiteral("Stein außerhalb des Bretts");
    case MoveScore::Fault::NotInLine:
        return QStringLiteral("Nicht in einer Reihe");
    case MoveScore::Fault::Gap:
        return QStringLiteral("Lücke zwischen den Steinen");
    case MoveScore::Fault::NotConnected:
        return QStringLiteral("Berührt keinen Stein");
    case MoveScore::Fault::CentreEmpty:
        return QStringLiteral("Mittelfeld ist frei");
    case MoveScore::Fault::NoWord:
        // Only a lone tile on the first move reaches this case, because a later single tile needs
        // a fixed neighbour and so already forms a word.
        return QStringLiteral("Einzelner Stein, kein Wort");
    }
    return {};
}
