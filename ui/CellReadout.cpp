#include "CellReadout.h"

#include "analysis/CellContents.h"

QString describeCell(const std::string& level, int x, int y) {
    return QString::fromLatin1(analysis::cellReadout(analysis::contentsOfCell(level, x, y)));
}
