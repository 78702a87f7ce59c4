#pragma once

// The random map generator: runs a level script and hands back a level image,
// a level header, a result text and a statistics text.

#include "LevelLayout.h"
#include "terrain/IslandBounds.h"
#include "terrain/TerrainAlgorithms.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>

class clsRMG {
public:
    // Called once per progress step so that a front end can process its
    // pending events (repaint, progress display) while a generation runs.
    using ProgressYield = std::function<void()>;

    // Public state, read by the front end during and after a generation.
    std::string Map;             // level image, 192137 bytes
    std::string Header;          // level header, 616 bytes
    std::uint8_t Players = 0;    // 0 lets the script choose (PL)
    std::string Script;
    std::string ScriptError;     // error text, or "Script Processing OK"
    bool Scripterr = false;
    std::uint8_t Progress = 0;   // percent
    std::int16_t MaxProgress = 200;
    std::string ProgressText;    // one phase name per CR LF line
    std::string StatsText;

    // Runs sScript for sPlayers (0-4) and copies the results out. The random
    // source is seeded from `seed`, or from the clock when none is given.
    void GenerateMap(std::string& sMap, std::string& sHeader, std::uint8_t sPlayers, std::string sScript,
                     std::string& sScriptError, std::string& sStatsText, std::optional<std::uint32_t> seed = {});

    void SetProgressYield(ProgressYield yield) { progressYield_ = std::move(yield); }

    std::uint32_t Seed() const { return seed_; }
    std::int16_t StepsTaken() const { return ProgressSteps; }
    int ObjectCount() const { return ObjectBytes / static_cast<int>(level::RecordBytes); }

    static constexpr int MaxScriptLines = 200;
    static constexpr int MaxScriptChars = 32767;
    static constexpr int CustomObjectTries = 1000000;

private:
    friend struct clsRMGTestAccess;

    struct Parameter {
        std::string low;
        std::string high;
        // Whole-number forms, converted on the first draw: searches draw the
        // same parameters up to millions of times.
        std::optional<std::int16_t> lowValue;
        std::optional<std::int16_t> highValue;
    };
    using Grid32 = std::array<std::array<std::int32_t, level::MapSize>, level::MapSize>;
    using Grid16 = std::array<std::array<std::int16_t, level::MapSize>, level::MapSize>;

    // Private fields; HeightGrid[x][y], x west to east, y north to south.
    Grid32 HeightGrid{};
    std::int32_t ObjectBytes = 0;
    bool ObjectsFull = false;
    std::int16_t AreaLandCount = 0;
    std::int16_t WildieCount = 0;
    std::int16_t TreeCount = 0;
    std::int16_t StoneHeadCount = 0;
    std::array<std::array<std::int16_t, 2>, 17001> IslandTable{};
    std::int16_t IslandCount = 0;
    Grid16 LabelGrid{};
    std::int32_t LandCount = 0;
    std::array<std::array<std::uint8_t, 2>, 4> SORSites{};
    std::int16_t SORPlayer = 0;
    std::int16_t ObjectNumber = 0;
    std::string TextVE, TextAU, TextDE;
    bool StatsOn = false;
    bool OptionGO = false;  // never reset: the last GO line on this object wins
    std::string CurrentLine;
    std::array<Parameter, 13> Params{};  // 1..12 used
    std::int16_t ProgressSteps = 0;
    std::int16_t SORCount = 0;

    std::mt19937 random_;
    std::uint32_t seed_ = 0;
    ProgressYield progressYield_;

    // Services.
    std::int16_t RandomInteger(std::int16_t Low, std::int16_t High);
    void StepProgress();
    std::int32_t& Height(long long x, long long y);  // checked grid access
    void WriteHeightArea();

    // Script language and interpreter.
    void ProcessScript();
    void ParseParameters(const std::string& value);
    std::int16_t DrawParameter(int k);
    std::int16_t CountParameter(int k) const;
    float RealParameter(int k) const;
    // Values a run collects for the header; a later line of a command wins.
    struct RunValues {
        std::int16_t levelValue1 = 0;
        std::int16_t levelValue2 = 0;
        std::int32_t spValue = 0;
        std::int32_t huValue = 0;
    };
    bool RunLine(const std::string& rawLine, RunValues& values);
    void RunGenerationCommand(const std::string& command, const std::string& line);
    void PlaceCustomObjects(std::int16_t count);

    // Level header and object records.
    void WriteHeader(std::int16_t levelValue1, std::int16_t levelValue2, std::int32_t spValue, std::int32_t huValue,
                     bool goFlag);
    void AddObject(std::uint8_t x, std::uint8_t y, const ObjectRecord& record);

    // Terrain.
    void CreateIsland(std::int16_t Shape, std::int16_t Size, std::int16_t Height, std::uint8_t MinPoints,
                      std::uint8_t MaxPoints, std::int16_t X1, std::int16_t Y1, std::int16_t X2, std::int16_t Y2);
    void MarkRandomWalk(const terrain::IslandBounds& bounds);
    void MarkPolygon(const terrain::IslandBounds& bounds, std::uint8_t MinPoints, std::uint8_t MaxPoints);
    void MarkRectangle(const terrain::IslandBounds& bounds);
    void FillIsland(std::int16_t Height);
    void SmoothLand(std::int16_t Passes);
    bool lastSmoothingChangedLand_ = false;  // set by every SmoothLand call
    void CalculateStats();
    // The grid-wide kernels; tests and benchmarks swap in the literal forms.
    const terrain::Algorithms* terrainAlgorithms_ = &terrain::fastAlgorithms;

    // Placement.
    bool IsClearOfSites(std::uint8_t x, std::uint8_t y, std::uint8_t r) const;
    std::pair<std::uint8_t, std::uint8_t> FindSORSite(std::int16_t xMin, std::int16_t yMin, std::int16_t xMax,
                                                      std::int16_t yMax);
    void CreateReincarnationSite(std::int16_t player, std::int16_t wildies, std::int16_t xMin, std::int16_t yMin,
                                 std::int16_t xMax, std::int16_t yMax);
    void LevelReincarnationSite(std::int16_t radius);
    void CreateStoneHead(std::int16_t kindSelector, std::int16_t radius, std::int16_t value3, std::int16_t value4,
                         std::int16_t value5, std::int16_t choice, std::int16_t xMin, std::int16_t yMin,
                         std::int16_t xMax, std::int16_t yMax);
    // Scatters over the land of a rectangle; `place` appends one object at a
    // land cell clear of the sites and raises its counter.
    void ScatterObjects(float density, std::int16_t xMin, std::int16_t yMin, std::int16_t xMax, std::int16_t yMax,
                        const std::function<void(std::uint8_t, std::uint8_t)>& place);
    void CreateWildies(float density, std::int16_t xMin, std::int16_t yMin, std::int16_t xMax, std::int16_t yMax);
    void CreateTrees(float density, std::int16_t xMin, std::int16_t yMin, std::int16_t xMax, std::int16_t yMax);
};
