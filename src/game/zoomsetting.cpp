// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/zoomsetting.h"

#include "game/flagfile.h"
#include "model/murmex.h"

#include <QDir>

#include <algorithm>

QString zoomSettingPath(const Murmex& m)
{
    return QDir(m.dataDirectory).filePath(QStringLiteral("ansicht.ini"));
}

void readZoomSetting(Murmex& m)
{
    // Cleared first, so every early return leaves no step and the window chooses one.
    m.zoomPercent.reset();
    if (m.dataDirectory.isEmpty())
        return;
    // Out of range gives 0, which is no step; a value in range that is no step, such as 130, is
    // dropped by the find below.
    const int percent
        = readNumberFile(zoomSettingPath(m), 0, kZoomSteps.front(), kZoomSteps.back());
    if (std::ranges::find(kZoomSteps, percent) != kZoomSteps.end())
        m.zoomPercent = percent;
}

WriteResult writeZoomSetting(const Murmex& m)
{
    // While no step has been chosen, nothing is written.
    if (m.dataDirectory.isEmpty() || !m.zoomPercent)
        return {};
    return writeNumberFile(zoomSettingPath(m), *m.zoomPercent);
}

int zoomedIn(int percent)
{
    // upper_bound needs kZoomSteps ascending: 125 gives 150, 130 gives 150, and 200 finds nothing
    // larger and stays 200.
    const auto larger = std::ranges::upper_bound(kZoomSteps, percent);
    return larger == kZoomSteps.end() ? kZoomSteps.back() : *larger;
}

int zoomedOut(int percent)
{
    // The step before the first one not smaller: 125 gives 100, 130 gives 125, 100 stays 100, and
    // 250 gives 200.
    const auto notSmaller = std::ranges::lower_bound(kZoomSteps, percent);
    return notSmaller == kZoomSteps.begin() ? kZoomSteps.front() : *std::prev(notSmaller);
}

int largestZoomThatFits(QSize space, const std::function<QSize(int percent)>& sizeAt)
{
    // Steps are tried from the largest down, and sizeAt is called only until one fits.
    for (auto step = kZoomSteps.rbegin(); step != kZoomSteps.rend(); ++step) {
        const QSize size = sizeAt(*step);
        if (size.width() <= space.width() && size.height() <= space.height())
            return *step;
    }
    return kZoomSteps.front();
}
