// OB: custom objects with script-given model, type and owner bytes, each on a
// random land cell of a rectangle whose bounds are themselves drawn.

#include "CheckedArithmetic.h"
#include "clsRMG.h"

void clsRMG::PlaceCustomObjects(std::int16_t count) {
    for (int object = 0; object < count; ++object) {
        int tries = 0;
        long long x = 0;
        long long y = 0;
        do {
            // A rectangle without land would keep the search going for ever.
            if (tries == CustomObjectTries) {
                ScriptError = "Insufficient land for custom object! ";
                Scripterr = true;
                return;
            }
            ++tries;
            std::int16_t low = DrawParameter(5);
            std::int16_t high = DrawParameter(7);
            x = RandomInteger(low, high);
            low = DrawParameter(6);
            high = DrawParameter(8);
            y = RandomInteger(low, high);
        } while (Height(x, y) == 0);

        ObjectRecord record{};
        record[0] = checked::byteArgument(DrawParameter(2));
        record[1] = checked::byteArgument(DrawParameter(3));
        record[2] = checked::byteArgument(DrawParameter(4));
        AddObject(checked::toByte(x), checked::toByte(y), record);
    }
}
