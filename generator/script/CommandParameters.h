#pragma once

// The parameter lists of the commands, each parameter named once with its
// place, reading, meaning and useful values. The command table lists them in
// its rows; handlers and checks read a line's parameters by these names.

#include <array>

#include "script/CommandTable.h"

namespace script {

struct Players {
    using enum ParameterMeaning;
    static constexpr DrawnParameter count{1, "players", PlayerCount, {1, 4}};
    static constexpr std::array<Parameter, 1> list{count};
};

// The two level values go to header bytes 96 and 97.
struct Landscape {
    using enum ParameterMeaning;
    static constexpr DrawnParameter firstLevelValue{1, "level1", LevelValue, {0, 255}};
    static constexpr DrawnParameter secondLevelValue{2, "level2", LevelValue, {0, 255}};
    static constexpr std::array<Parameter, 2> list{firstLevelValue, secondLevelValue};
};

// Wildies and trees: the density is read, the rectangle drawn.
struct Scatter {
    using enum ParameterMeaning;
    static constexpr RealParameter density{1, "density", Density, {0, 100}};
    static constexpr DrawnParameter xMin{2, "xMin", X, {0, 127}};
    static constexpr DrawnParameter yMin{3, "yMin", Y, {0, 127}};
    static constexpr DrawnParameter xMax{4, "xMax", X, {0, 127}};
    static constexpr DrawnParameter yMax{5, "yMax", Y, {0, 127}};
    static constexpr Corners box{xMin, yMin, xMax, yMax};
    static constexpr std::array<Parameter, 5> list{density, xMin, yMin, xMax, yMax};
};

// Only the first corner is clamped into the map.
struct Island {
    using enum ParameterMeaning;
    static constexpr CountParameter count{1, "count", Count, {1, 32767}};
    static constexpr DrawnParameter shape{2, "shape", Shape, {0, 2}};
    static constexpr DrawnParameter size{3, "size", Size, {0, 127}};
    static constexpr DrawnParameter height{4, "height", Height, {0, 4095}};
    static constexpr DrawnParameter firstX{5, "x1", X, {0, 127}};
    static constexpr DrawnParameter firstY{6, "y1", Y, {0, 127}};
    static constexpr DrawnParameter secondX{7, "x2", X, {0, 127}};
    static constexpr DrawnParameter secondY{8, "y2", Y, {0, 127}};
    static constexpr Corners box{firstX, firstY, secondX, secondY};
    static constexpr std::array<Parameter, 8> list{count, shape, size, height, firstX, firstY, secondX, secondY};
};

// The site's 8 x 8 block must stay on the map, hence the narrower box.
struct Site {
    using enum ParameterMeaning;
    static constexpr DrawnParameter player{1, "player", PlayerNumber, {0, 3}};
    static constexpr DrawnParameter radius{2, "radius", Radius, {0, 127}};
    static constexpr DrawnParameter wildies{3, "wildies", WildieCount, {0, 8}};
    static constexpr DrawnParameter xMin{4, "xMin", X, {3, 123}};
    static constexpr DrawnParameter yMin{5, "yMin", Y, {3, 123}};
    static constexpr DrawnParameter xMax{6, "xMax", X, {3, 123}};
    static constexpr DrawnParameter yMax{7, "yMax", Y, {3, 123}};
    static constexpr Corners box{xMin, yMin, xMax, yMax};
    static constexpr std::array<Parameter, 7> list{player, radius, wildies, xMin, yMin, xMax, yMax};
};

struct Smooth {
    using enum ParameterMeaning;
    static constexpr CountParameter passes{1, "passes", Count, {1, 32767}};
    static constexpr std::array<Parameter, 1> list{passes};
};

// The link record stores the third and fourth values at its offsets 10 and
// 11 and three times the fifth at 33-34. The choices are drawn only as the
// chained choice tests reach them.
struct Head {
    using enum ParameterMeaning;
    static constexpr DrawnParameter kind{1, "kind", Kind, {0, 3}};
    static constexpr DrawnParameter radius{2, "radius", Radius, {0, 126}};
    static constexpr DrawnParameter linkByte10{3, "value3", Byte, {0, 255}};
    static constexpr DrawnParameter linkByte11{4, "value4", Byte, {0, 255}};
    static constexpr DrawnParameter linkWord33{5, "value5", Number, {-10922, 10922}};
    static constexpr DrawnParameter firstChoice{6, "choice1", Byte, {0, 255}};
    static constexpr DrawnParameter secondChoice{7, "choice2", Byte, {0, 255}};
    static constexpr DrawnParameter thirdChoice{8, "choice3", Byte, {0, 255}};
    static constexpr DrawnParameter xMin{9, "xMin", X, {0, 127}};
    static constexpr DrawnParameter yMin{10, "yMin", Y, {0, 127}};
    static constexpr DrawnParameter xMax{11, "xMax", X, {0, 127}};
    static constexpr DrawnParameter yMax{12, "yMax", Y, {0, 127}};
    static constexpr Corners box{xMin, yMin, xMax, yMax};
    static constexpr std::array<Parameter, 12> list{kind,       radius,      linkByte10,   linkByte11,
                                                    linkWord33, firstChoice, secondChoice, thirdChoice,
                                                    xMin,       yMin,        xMax,         yMax};
};

// An object's cell is drawn between bounds that are themselves drawn from
// these ranges, for every try.
struct Objects {
    using enum ParameterMeaning;
    static constexpr CountParameter count{1, "count", Count, {1, 2000}};
    static constexpr DrawnParameter model{2, "model", Byte, {0, 255}};
    static constexpr DrawnParameter type{3, "type", Byte, {0, 255}};
    static constexpr DrawnParameter owner{4, "owner", Byte, {0, 255}};
    static constexpr DrawnParameter xLow{5, "xLow", X, {0, 127}};
    static constexpr DrawnParameter yLow{6, "yLow", Y, {0, 127}};
    static constexpr DrawnParameter xHigh{7, "xHigh", X, {0, 127}};
    static constexpr DrawnParameter yHigh{8, "yHigh", Y, {0, 127}};
    static constexpr Corners box{xLow, yLow, xHigh, yHigh};
    static constexpr std::array<Parameter, 8> list{count, model, type, owner, xLow, yLow, xHigh, yHigh};
};

}  // namespace script
