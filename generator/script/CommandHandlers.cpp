// What each command of the script language does with its value.

#include "script/CommandHandlers.h"

#include "CheckedArithmetic.h"
#include "placement/Placement.h"
#include "script/CommandParameters.h"
#include "script/ScriptNumbers.h"
#include "terrain/CreateIsland.h"
#include "terrain/SmoothLand.h"

namespace script::handlers {

namespace {

// Draws the parameter at its position from the run's random source, so each call can use up random
// numbers. How many draws a line makes, and in what order, decides every later draw of the run.
std::int16_t draw(LineContext& line, const DrawnParameter& parameter) {
    return line.state.parameters.drawParameter(parameter.position, line.run.random);
}

// Counts and reals are read from the parsed value without touching the random source.
std::int16_t countOf(LineContext& line, const CountParameter& parameter) {
    return line.state.parameters.countParameter(parameter.position);
}

float realOf(LineContext& line, const RealParameter& parameter) {
    return line.state.parameters.realParameter(parameter.position);
}

// Each parameter-list handler calls this first, before any read or draw. Faults in the value go to
// the run status.
void parse(LineContext& line, const std::string& value) {
    line.state.parameters.parseParameters(value, line.run.status);
}

// The four draws are separate statements, so they run in this fixed order. Swapping two of them
// would give each corner another corner's random number.
level::CellRectangle drawRectangle(LineContext& line, const Corners& corners) {
    const std::int16_t xMin = draw(line, corners.xMin);
    const std::int16_t yMin = draw(line, corners.yMin);
    const std::int16_t xMax = draw(line, corners.xMax);
    const std::int16_t yMax = draw(line, corners.yMax);
    return {xMin, yMin, xMax, yMax};
}

// Only a value that starts with "ON" turns the flag on. "ONX" counts as on; "OFF", an empty value
// or anything else is off.
bool isOn(const std::string& value) { return value.rfind("ON", 0) == 0; }

// WI and TR share this handler. The density is read before the four corners are drawn.
void scatter(LineContext& line, const std::string& value, bool wildies) {
    parse(line, value);
    line.run.progress.log(wildies ? "Creating Wildies" : "Creating Trees");
    const float density = realOf(line, Scatter::density);
    const level::CellRectangle box = drawRectangle(line, Scatter::box);
    RunState& state = line.state;
    if (wildies)
        placement::createWildies(state.heights, state.sites, state.image, state.counts, line.run, density, box);
    else
        placement::createTrees(state.heights, state.sites, state.image, state.counts, line.run, density, box);
}

}  // namespace

void version(LineContext& line, const std::string& value) { line.carried.version = value; }
void author(LineContext& line, const std::string& value) { line.carried.author = value; }
void description(LineContext& line, const std::string& value) { line.carried.description = value; }
void stats(LineContext& line, const std::string& value) { line.state.statsOn = isOn(value); }
void god(LineContext& line, const std::string& value) { line.carried.optionGO = isOn(value); }

void players(LineContext& line, const std::string& value) {
    parse(line, value);
    // Only a PLAYERS line that finds the count still at 0 draws it. Later lines parse but draw
    // nothing. A draw that gives 0 leaves the count open for the next PLAYERS line.
    if (line.state.sites.players == 0) line.state.sites.players = checked::toByte(draw(line, Players::count));
}

void landscape(LineContext& line, const std::string& value) {
    parse(line, value);
    line.state.headerValues.levelValue1 = draw(line, Landscape::firstLevelValue);
    line.state.headerValues.levelValue2 = draw(line, Landscape::secondLevelValue);
}

// SPIRIT and HUGE turn the whole value into one 32-bit number and parse no parameter list.
void spirit(LineContext& line, const std::string& value) { line.state.headerValues.spValue = textToInt32(value); }
void huge(LineContext& line, const std::string& value) { line.state.headerValues.huValue = textToInt32(value); }

void island(LineContext& line, const std::string& value) {
    parse(line, value);
    line.run.progress.log("Creating Land/Lakes");
    // The count is read once. Each island then draws its own shape, size, height and corners, so a
    // count below 1 makes no island and no draw.
    const std::int16_t count = countOf(line, Island::count);
    for (int island = 0; island < count; ++island) {
        terrain::IslandRequest request{};
        request.shape = draw(line, Island::shape);
        request.size = draw(line, Island::size);
        request.height = draw(line, Island::height);
        const level::CellRectangle box = drawRectangle(line, Island::box);
        request.x1 = box.xMin;
        request.y1 = box.yMin;
        request.x2 = box.xMax;
        request.y2 = box.yMax;
        terrain::createIsland(line.state.heights, line.run.random, line.run.progress, line.algorithms, request);
    }
}

void smooth(LineContext& line, const std::string& value) {
    parse(line, value);
    line.run.progress.log("Smoothing Land");
    // A pass that changed nothing leaves a grid every further pass leaves
    // alone too, so those passes only make their progress steps.
    const std::int16_t count = countOf(line, Smooth::passes);
    bool settled = false;
    for (int pass = 0; pass < count; ++pass) {
        if (settled) {
            line.run.progress.stepProgress();
            continue;
        }
        // smoothLand's result is negated here, so a pass that reports no change marks the grid
        // settled for every pass after it.
        settled = !terrain::smoothLand(line.state.heights, line.run.progress, 1);
    }
}

void reincarnationSite(LineContext& line, const std::string& value) {
    parse(line, value);
    RunState& state = line.state;
    // The line has already parsed at this point, so a surplus RSITE line can still fault on a bad
    // value but draws nothing. While the player count is 0, every RSITE line stops here.
    if (state.sites.placed >= state.sites.players) return;
    state.sites.placed = checked::add16(state.sites.placed, 1);
    line.run.progress.log("Creating Reincarnation site");
    // The radius is drawn before the wildies and the box, though only the levelling at the end
    // uses it. This order fixes which random number each value gets.
    state.sites.lastPlayer = draw(line, Site::player);
    const std::int16_t radius = draw(line, Site::radius);
    const std::int16_t wildies = draw(line, Site::wildies);
    const level::CellRectangle box = drawRectangle(line, Site::box);
    placement::createReincarnationSite(state.heights, state.sites, state.image, state.counts, line.run,
                                       state.sites.lastPlayer, wildies, box);
    // Levelling runs only after the site is placed; lastPlayer stays in the site table for it.
    placement::levelReincarnationSite(state.heights, state.sites, radius);
}

void stoneHead(LineContext& line, const std::string& value) {
    parse(line, value);
    line.run.progress.log("Creating Stone Heads");
    // Three chained tests on the current value, not a three-way choice.
    std::int16_t choice = line.run.random.randomInteger(1, 3);
    if (choice == 1) choice = draw(line, Head::firstChoice);
    if (choice == 2) choice = draw(line, Head::secondChoice);
    if (choice == 3) choice = draw(line, Head::thirdChoice);
    placement::StoneHeadRequest request{};
    request.choice = choice;
    // These are drawn after the choice chain, so one, two or three chain draws shift the random
    // number each of them gets.
    request.kindSelector = draw(line, Head::kind);
    request.radius = draw(line, Head::radius);
    request.linkByte10 = draw(line, Head::linkByte10);
    request.linkByte11 = draw(line, Head::linkByte11);
    request.linkWord33 = draw(line, Head::linkWord33);
    request.rectangle = drawRectangle(line, Head::box);
    RunState& state = line.state;
    placement::createStoneHead(state.heights, state.sites, state.image, state.counts, line.run, request);
}

void wildies(LineContext& line, const std::string& value) { scatter(line, value, true); }
void trees(LineContext& line, const std::string& value) { scatter(line, value, false); }

void customObjects(LineContext& line, const std::string& value) {
    parse(line, value);
    line.run.progress.log("Creating Custom Objects");
    // Each closure draws its parameter anew on every call, so placeCustomObjects decides how many
    // draws happen and in what order. The closures refer to line and must not be kept past this
    // handler.
    const auto drawOf = [&line](const DrawnParameter& parameter) {
        return [&line, &parameter] { return draw(line, parameter); };
    };
    const placement::CustomObjectDraws draws{
        .xLow = drawOf(Objects::xLow),
        .yLow = drawOf(Objects::yLow),
        .xHigh = drawOf(Objects::xHigh),
        .yHigh = drawOf(Objects::yHigh),
        .model = drawOf(Objects::model),
        .type = drawOf(Objects::type),
        .owner = drawOf(Objects::owner),
    };
    // The count is read, not drawn, so evaluating it among the arguments uses no random number.
    placement::placeCustomObjects(line.state.heights, line.state.image, line.run, countOf(line, Objects::count), draws);
}

}  // namespace script::handlers
