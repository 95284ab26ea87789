// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/startup.h"

#include "game/datadirectory.h"
#include "game/filepanels.h"
#include "game/options.h"
#include "game/optionsfile.h"
#include "game/suggestionsetting.h"
#include "game/trainingclock.h"
#include "game/wordchecksetting.h"
#include "game/zoomsetting.h"
#include "model/emptygame.h"
#include "model/murmex.h"
#include "model/originalwerte.h"

void Form_Load(Murmex& m, const QString& programDirectory, const QString& fallbackLocation)
{
    // The data directory comes first, because the setting readers below build their file paths
    // from it and read nothing when it is empty.
    m.dataDirectory = prepareDataDirectory(programDirectory, fallbackLocation);
    m.Option1.setClickHandler([&m](int k) { Option1_Click(m, k); });
    readOptionsFile(m);
    readWordCheckSetting(m);
    readSuggestionSetting(m);
    readTrainingClock(m);
    readZoomSetting(m);
    setUpFilePanels(m);
    m.bagHidden = true;
    originalwerte(m);
    // The board is marked saved before the empty game is set up, so Form_Unload asks no save
    // question unless something changes afterwards.
    m.boardSaved = true;
    emptyGameReset(m);
}
