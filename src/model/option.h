// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The twelve option buttons Option1(0)..Option1(11) of the options window, in pairs; each is
// named for what it does while selected.
namespace option {

enum Index : int {
    kMaximumTen, // the sorted result list keeps its first 10 lines
    kAllWords,
    kFixSituationAtOnce, // hiding the bag fixes a laid situation without asking
    kAskBeforeFixingSituation,
    kPlayWithOthers,
    kPlayAlone, // "Buchstaben ziehen" in place of "Säckchen zeigen"
    kClearListsOnFixing,
    kKeepListsOnFixing,
    kAskBeforeSaving,
    kSaveWithoutAsking, // "Spiel speichern" enabled
    kHiddenNo, // the hidden sixth pair does nothing
    kHiddenYes,
    kCount
};

} // namespace option
