// OB: custom objects with script-given model, type and owner bytes, each on a
// random land cell of a rectangle whose bounds are themselves drawn.
//
// Deliberate: the bounds are drawn afresh for every try, low then high, x then
// y; a rectangle without land ends after CustomObjectTries tries.

#include "CheckedArithmetic.h"
#include "placement/Placement.h"

namespace placement {

namespace {

constexpr int CustomObjectTries = 1000000;

}  // namespace

void placeCustomObjects(const HeightCells& heights, level::LevelImage& image, RunServices& run, std::int16_t count,
                        const CustomObjectDraws& draws) {
    for (int object = 0; object < count; ++object) {
        int tries = 0;
        long long x = 0;
        long long y = 0;
        do {
            if (tries == CustomObjectTries) {
                run.status.fail("Insufficient land for custom object! ");
                return;
            }
            ++tries;
            run.progress.checkStop();
            std::int16_t low = draws.draw(5);
            std::int16_t high = draws.draw(7);
            x = run.random.randomInteger(low, high);
            low = draws.draw(6);
            high = draws.draw(8);
            y = run.random.randomInteger(low, high);
        } while (terrain::cellAt(heights, x, y) == 0);

        ObjectRecord record{};
        record[level::ModelByte] = checked::byteArgument(draws.draw(2));
        record[level::TypeByte] = checked::byteArgument(draws.draw(3));
        record[level::OwnerByte] = checked::byteArgument(draws.draw(4));
        image.addObject(checked::toByte(x), checked::toByte(y), record, run.status);
    }
}

}  // namespace placement
