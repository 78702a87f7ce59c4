// What each command of the script language does with its value. Generation
// commands log their phase name before they draw anything.

#include <array>

#include "CheckedArithmetic.h"
#include "placement/Placement.h"
#include "script/Interpreter.h"
#include "script/ScriptLines.h"
#include "script/ScriptNumbers.h"
#include "terrain/CreateIsland.h"
#include "terrain/SmoothLand.h"

namespace script {

namespace {

std::int16_t draw(LineContext& line, int k) { return line.state.parameters.DrawParameter(k, line.run.random); }

void parse(LineContext& line, const std::string& value) {
    line.state.parameters.parseParameters(value, line.run.status);
}

// Four parameters from `first` on, drawn in order: xMin, yMin, xMax, yMax.
placement::SearchRectangle drawRectangle(LineContext& line, int first) {
    const std::int16_t xMin = draw(line, first);
    const std::int16_t yMin = draw(line, first + 1);
    const std::int16_t xMax = draw(line, first + 2);
    const std::int16_t yMax = draw(line, first + 3);
    return {xMin, yMin, xMax, yMax};
}

bool isOn(const std::string& value) { return value.rfind("ON", 0) == 0; }

void version(LineContext& line, const std::string& value) { line.carried.version = value; }
void author(LineContext& line, const std::string& value) { line.carried.author = value; }
void description(LineContext& line, const std::string& value) { line.carried.description = value; }
void stats(LineContext& line, const std::string& value) { line.state.statsOn = isOn(value); }
void god(LineContext& line, const std::string& value) { line.carried.optionGO = isOn(value); }

void players(LineContext& line, const std::string& value) {
    parse(line, value);
    if (line.state.sites.players == 0) line.state.sites.players = checked::toByte(draw(line, 1));
}

void landscape(LineContext& line, const std::string& value) {
    parse(line, value);
    line.state.headerValues.levelValue1 = draw(line, 1);
    line.state.headerValues.levelValue2 = draw(line, 2);
}

void spirit(LineContext& line, const std::string& value) { line.state.headerValues.spValue = textToInt32(value); }
void huge(LineContext& line, const std::string& value) { line.state.headerValues.huValue = textToInt32(value); }

void island(LineContext& line, const std::string& value) {
    parse(line, value);
    line.run.progress.log("Creating Land/Lakes");
    const std::int16_t count = line.state.parameters.CountParameter(1);
    for (int island = 0; island < count; ++island) {
        terrain::IslandRequest request{};
        request.shape = draw(line, 2);
        request.size = draw(line, 3);
        request.height = draw(line, 4);
        const placement::SearchRectangle box = drawRectangle(line, 5);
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
    const std::int16_t count = line.state.parameters.CountParameter(1);
    bool settled = false;
    for (int pass = 0; pass < count; ++pass) {
        if (settled) {
            line.run.progress.stepProgress();
            continue;
        }
        settled = !terrain::smoothLand(line.state.heights, line.run.progress, 1);
    }
}

void reincarnationSite(LineContext& line, const std::string& value) {
    parse(line, value);
    RunState& state = line.state;
    if (state.sites.placed >= state.sites.players) return;
    state.sites.placed = checked::add16(state.sites.placed, 1);
    line.run.progress.log("Creating Reincarnation site");
    state.sites.lastPlayer = draw(line, 1);
    const std::int16_t radius = draw(line, 2);
    const std::int16_t wildies = draw(line, 3);
    const placement::SearchRectangle box = drawRectangle(line, 4);
    placement::createReincarnationSite(state.heights, state.sites, state.image, state.counts, line.run,
                                       state.sites.lastPlayer, wildies, box);
    placement::levelReincarnationSite(state.heights, state.sites, radius);
}

void stoneHead(LineContext& line, const std::string& value) {
    parse(line, value);
    line.run.progress.log("Creating Stone Heads");
    // Three chained tests on the current value, not a three-way choice.
    std::int16_t choice = line.run.random.randomInteger(1, 3);
    if (choice == 1) choice = draw(line, 6);
    if (choice == 2) choice = draw(line, 7);
    if (choice == 3) choice = draw(line, 8);
    placement::StoneHeadRequest request{};
    request.choice = choice;
    request.kindSelector = draw(line, 1);
    request.radius = draw(line, 2);
    request.value3 = draw(line, 3);
    request.value4 = draw(line, 4);
    request.value5 = draw(line, 5);
    request.rectangle = drawRectangle(line, 9);
    RunState& state = line.state;
    placement::createStoneHead(state.heights, state.sites, state.image, state.counts, line.run, request);
}

void scatter(LineContext& line, const std::string& value, bool wildies) {
    parse(line, value);
    line.run.progress.log(wildies ? "Creating Wildies" : "Creating Trees");
    const float density = line.state.parameters.RealParameter(1);
    const placement::SearchRectangle box = drawRectangle(line, 2);
    RunState& state = line.state;
    if (wildies)
        placement::createWildies(state.heights, state.sites, state.image, state.counts, line.run, density, box);
    else
        placement::createTrees(state.heights, state.sites, state.image, state.counts, line.run, density, box);
}
void wildies(LineContext& line, const std::string& value) { scatter(line, value, true); }
void trees(LineContext& line, const std::string& value) { scatter(line, value, false); }

void customObjects(LineContext& line, const std::string& value) {
    parse(line, value);
    line.run.progress.log("Creating Custom Objects");
    const placement::CustomObjectDraws draws{[&line](int k) { return draw(line, k); }};
    placement::placeCustomObjects(line.state.heights, line.state.image, line.run,
                                  line.state.parameters.CountParameter(1), draws);
}

struct Handler {
    std::string_view letters;
    CommandHandler run;
};

constexpr std::array<Handler, 16> Handlers{{
    {"VE", version},
    {"AU", author},
    {"DE", description},
    {"ST", stats},
    {"PL", players},
    {"LA", landscape},
    {"GO", god},
    {"SP", spirit},
    {"HU", huge},
    {"WI", wildies},
    {"TR", trees},
    {"IS", island},
    {"RS", reincarnationSite},
    {"SM", smooth},
    {"HE", stoneHead},
    {"OB", customObjects},
}};

}  // namespace

CommandHandler handlerFor(const CommandSyntax& command) {
    for (const Handler& handler : Handlers)
        if (handler.letters == command.letters) return handler.run;
    return nullptr;
}

}  // namespace script
