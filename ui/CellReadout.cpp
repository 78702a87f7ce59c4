/*
 * Wraps the analysis descriptions of objects and cells as QStrings for the status line.
 */
#include "CellReadout.h"

#include "analysis/CellContents.h"

QString describeObject(const level::StoredObject& object) {
    return QString::fromStdString(analysis::describeObject(object));
}

QString describeCell(const std::string& level, int x, int y) {
    return QString::fromStdString(analysis::cellReadout(analysis::contentsOfCell(level, x, y)));
}
