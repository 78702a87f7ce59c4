#include "CellReadout.h"

#include <QStringList>

#include "level/LevelLayout.h"
#include "level/ObjectRecords.h"

QString describeObject(const level::StoredObject& object) {
    switch (object.kind()) {
        case level::ObjectKind::ReincarnationSite:
            if (object.owner < 4) return QStringLiteral("reincarnation site of player %1").arg(object.owner);
            break;
        case level::ObjectKind::Wildie:
            return QStringLiteral("wildie");
        case level::ObjectKind::Tree:
            return QStringLiteral("tree");
        // A stone head stands on its cell as three records: the head, its marker and its link.
        case level::ObjectKind::StoneHead:
        case level::ObjectKind::StoneHeadMarker:
        case level::ObjectKind::StoneHeadLink:
            return QStringLiteral("stone head");
        case level::ObjectKind::Other:
            break;
    }
    return QStringLiteral("custom object model %1 type %2 owner %3")
        .arg(object.model)
        .arg(object.type)
        .arg(object.owner);
}

// Every slot is read, as the preview draws every slot, so what is named is
// what the map shows there.
QString describeCell(const std::string& level, int x, int y) {
    QStringList words{QStringLiteral("Cell %1, %2").arg(x).arg(y),
                      QStringLiteral("height %1").arg(level::heightAt(level, x, level::MapSize - 1 - y))};
    QStringList objects;
    for (int k = 0; k <= level::RecordSlots; ++k) {
        const level::StoredObject object = level::objectInSlot(level, k);
        if (object.empty() || object.x() != x || object.y() != y) continue;
        const QString name = describeObject(object);
        if (!objects.contains(name)) objects << name;
    }
    words << objects;
    return words.join(QStringLiteral("   "));
}
