// The generator's entry point and the two services every phase uses: the
// random whole number and the progress step.

#include "clsRMG.h"

#include "CheckedArithmetic.h"
#include "RandomRange.h"

#include <chrono>

namespace {

std::uint32_t clockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace

void clsRMG::GenerateMap(std::string& sMap, std::string& sHeader, std::uint8_t sPlayers, std::string sScript,
                         std::string& sScriptError, std::string& sStatsText, std::optional<std::uint32_t> seed) {
    Script = std::move(sScript);
    Players = sPlayers;

    seed_ = seed.value_or(clockSeed());
    random_.seed(seed_);

    ObjectsFull = false;
    ObjectBytes = 0;
    ObjectNumber = 0;
    Map.assign(level::ImageBytes, '\0');
    Header.assign(level::HeaderBytes, '\0');
    ProgressText.clear();
    StatsText.clear();
    ScriptError.clear();
    Scripterr = false;
    ProgressSteps = 0;
    WildieCount = 0;
    TreeCount = 0;
    StoneHeadCount = 0;
    for (auto& column : HeightGrid) column.fill(0);
    MaxProgress = 200;

    ProcessScript();
    WriteHeightArea();

    sMap = Map;
    sHeader = Header;
    sScriptError = ScriptError;
    sStatsText = StatsText;
}

// One engine value per call, whatever the range, so a seed reproduces every
// later draw on every platform.
std::int16_t clsRMG::RandomInteger(std::int16_t Low, std::int16_t High) {
    const std::uint32_t engineValue = random_();
    const std::int16_t n = checked::toInt16(static_cast<long long>(High) - Low + 1);
    return checked::toInt16(scaleDraw(engineValue, n, Low));
}

void clsRMG::StepProgress() {
    if (ProgressSteps < MaxProgress) {
        ProgressSteps = checked::add16(ProgressSteps, 1);
        Progress = static_cast<std::uint8_t>(checked::mul16(ProgressSteps, 100) / MaxProgress);
    }
    if (progressYield_) progressYield_();
}

std::int32_t& clsRMG::Height(long long x, long long y) {
    return HeightGrid[checked::index(x, level::MapSize)][checked::index(y, level::MapSize)];
}

// Heights outside 0-65535 cannot be stored: they are written clamped, and a run
// that had succeeded is turned into a failure so no wrong level passes quietly.
void clsRMG::WriteHeightArea() {
    bool outOfRange = false;
    for (int row = 0; row < level::MapSize; ++row) {
        for (int column = 0; column < level::MapSize; ++column) {
            std::int32_t h = HeightGrid[column][level::MapSize - 1 - row];
            if (h < 0 || h > 65535) {
                outOfRange = true;
                h = h < 0 ? 0 : 65535;
            }
            const std::size_t at = level::heightOffset(column, row);
            Map[at] = static_cast<char>(h % 256);
            Map[at + 1] = static_cast<char>(h / 256);
        }
    }
    if (outOfRange && !Scripterr) {
        ScriptError = "Negative heights written as sea! ";
        Scripterr = true;
        Header.assign(level::HeaderBytes, '\0');
    }
}
