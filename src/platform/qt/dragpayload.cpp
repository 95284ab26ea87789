// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/dragpayload.h"

#include "model/boardgeometry.h"
#include "model/tileset.h"

#include <QMimeData>
#include <QUuid>

namespace dragpayload {

namespace {

// An area paired with its name in the payload and the inclusive index range decode accepts.
struct AreaName
{
    CellRef::Area area;
    QStringView name;
    int first;
    int last;
};

// The names of the cell arrays, each with the indices it has.
constexpr AreaName kAreas[] = {
    {CellRef::Area::Board, u"a", 1, board::kSquareCount},
    {CellRef::Area::Rack, u"bb", 0, 7},
    {CellRef::Area::Bag, u"s", 1, tiles::kTileCount},
};

} // namespace

QString processToken()
{
    // Made on the first call and kept; a function-local static is initialized once, even across
    // threads.
    static const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return token;
}

QMimeData* encode(CellRef source)
{
    QString text;
    // An area missing from kAreas leaves text empty, which decode rejects for lack of three
    // fields. Rack index 3 encodes as "bb 3 " followed by the token.
    for (const AreaName& area : kAreas)
        if (area.area == source.area)
            text = area.name + u' ' + QString::number(source.index) + u' ' + processToken();
    // Returned as a raw pointer; whoever receives it owns it.
    auto* data = new QMimeData;
    data->setData(kMimeType, text.toUtf8());
    return data;
}

std::optional<CellRef> decode(const QMimeData* data)
{
    if (!data || !data->hasFormat(kMimeType))
        return std::nullopt;
    const QStringList fields = QString::fromUtf8(data->data(kMimeType)).split(u' ');
    // A token of another process, or a missing or extra field, rejects the payload.
    if (fields.size() != 3 || fields[2] != processToken())
        return std::nullopt;
    bool isNumber = false;
    const int index = fields[1].toInt(&isNumber);
    // Bounds are inclusive: the rack accepts 0 to 7, while board and bag start at 1.
    for (const AreaName& area : kAreas)
        if (fields[0] == area.name && isNumber && index >= area.first && index <= area.last)
            return CellRef{area.area, index};
    return std::nullopt;
}

} // namespace dragpayload
