// Stone heads (HEAD): a land cell of an unclamped, unordered rectangle that is
// clear of the reincarnation sites, and three records appended there: the
// marker, the stone head, and the link that carries the head's settings and
// the stone head's object number.
//
// Deliberate quirks: the rectangle is used exactly as drawn (a low bound above
// the high one draws between them, a negative bound is a byte overflow); the
// radius is converted to a byte only when a land cell is tested; the stone head
// is counted even when the object list is full.

#include "CheckedArithmetic.h"
#include "level/ObjectRecords.h"
#include "placement/Placement.h"

namespace placement {

namespace {

constexpr int SearchAttempts = 1000;

struct KindSettings {
    std::uint8_t kindCode;
    bool valueFourIsOne;  // kinds 3 and 5 always carry 1 as v4
};

KindSettings kindSettings(std::int16_t kindSelector) {
    if (kindSelector == 2) return {3, true};
    if (kindSelector == 3) return {5, true};
    return {0, false};
}

// The values are converted in this order, so the first out of range is the fault.
level::StoneHeadSettings linkSettings(const StoneHeadRequest& request) {
    const KindSettings kind = kindSettings(request.kindSelector);
    level::StoneHeadSettings settings{};
    settings.kindCode = kind.kindCode;
    settings.linkByte10 = checked::byteArgument(request.linkByte10);
    settings.linkByte11 = kind.valueFourIsOne ? 1 : checked::byteArgument(request.linkByte11);
    settings.linkWord33 = checked::mul16(3, request.linkWord33);
    return settings;
}

}  // namespace

void createStoneHead(const HeightCells& heights, const SiteTable& sites, level::LevelImage& image, PlacedCounts& counts,
                     RunServices& run, const StoneHeadRequest& request) {
    ObjectRecord link = level::stoneHeadLinkRecord(linkSettings(request));
    const ObjectRecord head = level::stoneHeadRecord(checked::byteArgument(request.choice));
    const CellRectangle& area = request.rectangle;

    bool found = false;
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    for (int attempt = 0; attempt < SearchAttempts && !found; ++attempt) {
        x = checked::toByte(run.random.randomInteger(area.xMin, area.xMax));
        y = checked::toByte(run.random.randomInteger(area.yMin, area.yMax));
        found = terrain::cellAt(heights, x, y) != 0 && isClearOfSites(sites, x, y, checked::toByte(request.radius));
    }

    if (found) {
        const auto variant = static_cast<std::uint8_t>(run.random.randomInteger(0, 7));
        image.addObject(x, y, level::stoneHeadMarkerRecord(variant), run.status);
        image.addObject(x, y, head, run.status);
        level::linkToStoneHead(link, image.lastObjectNumber());
        image.addObject(x, y, link, run.status);
        counts.heads = checked::add16(counts.heads, 1);
    } else {
        run.status.fail("Insufficient land for Stonehead! ");
    }
    run.progress.stepProgress();
}

}  // namespace placement
