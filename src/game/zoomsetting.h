// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/filereplace.h"

#include <QSize>
#include <QString>

#include <array>
#include <functional>

struct Murmex;

// The size at which the windows are drawn, in per cent of the size they were designed at.
inline constexpr std::array<int, 5> kZoomSteps{100, 125, 150, 175, 200};

// The step is kept from run to run in a file of its own beside optionen.ini, which keeps
// exactly its option values: "ansicht.ini", one line with the per cent.
QString zoomSettingPath(const Murmex& m);

// Start-up: a missing file, or one that names no step, leaves the step to be chosen.
void readZoomSetting(Murmex& m);

// Without a data directory the step lasts for this run.
WriteResult writeZoomSetting(const Murmex& m);

// The next step up or down; the largest and the smallest stay.
int zoomedIn(int percent);
int zoomedOut(int percent);

// The largest step whose size fits into the space; the smallest where none does.
int largestZoomThatFits(QSize space, const std::function<QSize(int percent)>& sizeAt);
