// Stone heads (HE): a land cell of an unclamped, unordered rectangle that is
// clear of the reincarnation sites, and three records appended there: the
// marker, the stone head, and the link that carries the head's settings and
// the stone head's object number.
//
// Deliberate quirks: the rectangle is used exactly as drawn (a low bound above
// the high one draws between them, a negative bound is a byte overflow); the
// radius is converted to a byte only when a land cell is tested; the stone head
// is counted even when the object list is full.

#include "CheckedArithmetic.h"
#include "level/LevelHeader.h"
#include "placement/Placement.h"

namespace placement {

namespace {

using level::NoOwner;
constexpr int SearchAttempts = 1000;

struct KindSettings {
    std::uint8_t kindCode;
    bool valueFourIsOne;  // kinds 3 and 5 always carry 1 at link offset 11
};

KindSettings kindSettings(std::int16_t kindSelector) {
    if (kindSelector == 2) return {3, true};
    if (kindSelector == 3) return {5, true};
    return {0, false};
}

ObjectRecord stoneHeadRecord(std::int16_t choice) {
    ObjectRecord record{};
    record[0] = 2;
    record[1] = 6;
    record[2] = NoOwner;
    record[7] = 11;
    record[8] = checked::byteArgument(choice);
    record[9] = 3;
    record[10] = 1;
    return record;
}

// Offsets 13-14 (the stone head's object number) are filled after its append.
ObjectRecord linkRecord(std::int16_t kindSelector, std::int16_t value3, std::int16_t value4, std::int16_t value5) {
    const KindSettings kind = kindSettings(kindSelector);
    ObjectRecord record{};
    record[0] = 6;
    record[1] = 6;
    record[2] = 0;
    record[7] = kind.kindCode;
    record[8] = 1;
    record[10] = checked::byteArgument(value3);
    record[11] = kind.valueFourIsOne ? 1 : checked::byteArgument(value4);
    const auto tripled = integerToBytes(checked::mul16(3, value5));
    record[33] = tripled[0];
    record[34] = tripled[1];
    record[37] = 1;
    return record;
}

ObjectRecord markerRecord(std::int16_t variant) {
    ObjectRecord record{};
    record[0] = 9;
    record[1] = 5;
    record[2] = NoOwner;
    record[8] = static_cast<std::uint8_t>(variant);
    return record;
}

}  // namespace

void createStoneHead(const HeightCells& heights, const SiteTable& sites, level::LevelImage& image, PlacedCounts& counts,
                     RunServices& run, const StoneHeadRequest& request) {
    ObjectRecord link = linkRecord(request.kindSelector, request.value3, request.value4, request.value5);
    const ObjectRecord head = stoneHeadRecord(request.choice);
    const SearchRectangle& area = request.rectangle;

    bool found = false;
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    for (int attempt = 0; attempt < SearchAttempts && !found; ++attempt) {
        x = checked::toByte(run.random.randomInteger(area.xMin, area.xMax));
        y = checked::toByte(run.random.randomInteger(area.yMin, area.yMax));
        found = terrain::cellAt(heights, x, y) != 0 && isClearOfSites(sites, x, y, checked::toByte(request.radius));
    }

    if (found) {
        image.addObject(x, y, markerRecord(run.random.randomInteger(0, 7)), run.status);
        image.addObject(x, y, head, run.status);
        const auto headNumber = integerToBytes(image.lastObjectNumber());
        link[13] = headNumber[0];
        link[14] = headNumber[1];
        image.addObject(x, y, link, run.status);
        counts.heads = checked::add16(counts.heads, 1);
    } else {
        run.status.fail("Insufficient land for Stonehead! ");
    }
    run.progress.stepProgress();
}

}  // namespace placement
