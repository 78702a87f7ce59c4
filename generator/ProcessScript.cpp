// The script interpreter: cuts the script into lines, carries out each
// command, and turns the first failure into the composed error text.

#include "CheckedArithmetic.h"
#include "ScriptLines.h"
#include "ScriptNumbers.h"
#include "clsRMG.h"

namespace {

void appendLine(std::string& log, const char* text) {
    log += text;
    log += "\r\n";
}

}  // namespace

// Order matters here: the per-run state (stats flag, site count, the sites) is reset before any
// line runs, the lines run in order, and only a run with no failure writes the header. lineNumber
// lives outside the try block so that the report after the catch can name the line that failed.
void clsRMG::ProcessScript() {
    int lineNumber = 0;
    try {
        RunValues values;
        StatsOn = false;
        SORCount = 0;
        for (auto& site : SORSites) site = {0, 0};

        std::optional<std::vector<std::string>> lines;
        if (Script.size() <= static_cast<std::size_t>(MaxScriptChars)) lines = script::cutLines(Script, MaxScriptLines);
        // lineNumber is set before the check so that the line report below names the line past the
        // limit, with an empty CurrentLine.
        if (!lines) {
            // Too long to cut: reported as a failure on the first line past the limit.
            lineNumber = MaxScriptLines + 1;
            CurrentLine.clear();
            checked::index(lineNumber, MaxScriptLines + 1);
        }

        appendLine(ProgressText, "Processing Script");
        StepProgress();

        // Counting from 1 makes lineNumber the number the line report shows; the vector index is
        // one less.
        for (lineNumber = 1; lineNumber <= static_cast<int>(lines->size()); ++lineNumber) {
            // An unrecognised command returns at once with its own text. No header is written and
            // no line report is added.
            if (!RunLine((*lines)[static_cast<std::size_t>(lineNumber - 1)], values)) {
                ScriptError = "Unrecognised Command! ";
                Scripterr = true;
                return;
            }
            // A command can set Scripterr without throwing; leaving the loop then reaches the line
            // report with this lineNumber.
            if (Scripterr) break;
        }
        if (!Scripterr) {
            // The LA, SP, HU and GO values come from the last such line of the script. A value
            // that no line set stays as RunValues starts it.
            WriteHeader(values.levelValue1, values.levelValue2, values.spValue, values.huValue, OptionGO);
            ScriptError = "Script Processing OK";
            if (StatsOn) {
                appendLine(ProgressText, "Calculating Stats");
                CalculateStats();
            }
            return;
        }
    } catch (const ScriptFault&) {
        // Falls through to the line report below.
    }
    ScriptError += "Error on Line " + std::to_string(lineNumber) + " - " + CurrentLine;
    Scripterr = true;
}

// Carries out one line; false when its command letters match no command.
bool clsRMG::RunLine(const std::string& rawLine, RunValues& values) {
    // CurrentLine is stored before any parsing, so a fault thrown while parsing still reports this
    // line's text.
    CurrentLine = script::normaliseLine(rawLine);
    // Skipped lines count as recognised and change nothing.
    if (script::isSkipped(CurrentLine)) return true;

    // The command is the first two characters of the normalised line. Everything after them only
    // matters through the offsets passed to valueFrom.
    const std::string command = CurrentLine.substr(0, 2);
    if (command == "VE") {
        TextVE = script::valueFrom(CurrentLine, 9);
    } else if (command == "AU") {
        // AU and DE take their text from the raw line, so they keep the raw line's form. Every
        // other command reads the normalised line.
        TextAU = script::valueFrom(rawLine, 8);
    } else if (command == "DE") {
        TextDE = script::valueFrom(rawLine, 13);
    } else if (command == "ST") {
        StatsOn = script::flagAt(CurrentLine, 7);
    } else if (command == "PL") {
        ParseParameters(script::valueFrom(CurrentLine, 9));
        // Players is set only while it is still 0. The first PL line that yields a count fixes it,
        // though later PL lines still parse their parameters.
        if (Players == 0) Players = checked::toByte(DrawParameter(1));
    } else if (command == "LA") {
        ParseParameters(script::valueFrom(CurrentLine, 11));
        values.levelValue1 = DrawParameter(1);
        values.levelValue2 = DrawParameter(2);
    } else if (command == "GO") {
        OptionGO = script::flagAt(CurrentLine, 5);
    } else if (command == "SP") {
        values.spValue = script::textToInt32(script::valueFrom(CurrentLine, 8));
    } else if (command == "HU") {
        values.huValue = script::textToInt32(script::valueFrom(CurrentLine, 6));
    } else if (command == "WI" || command == "TR" || command == "IS" || command == "RS" || command == "SM" ||
               command == "HE" || command == "OB") {
        RunGenerationCommand(command, CurrentLine);
    } else {
        return false;
    }
    return true;
}

// WI and TR share one parameter layout: a real density, then a box as xMin, yMin, xMax, yMax.
void clsRMG::RunGenerationCommand(const std::string& command, const std::string& line) {
    if (command == "WI" || command == "TR") {
        const bool wildies = command == "WI";
        ParseParameters(script::valueFrom(line, wildies ? 9 : 7));
        appendLine(ProgressText, wildies ? "Creating Wildies" : "Creating Trees");
        const float density = RealParameter(1);
        const std::int16_t xMin = DrawParameter(2);
        const std::int16_t yMin = DrawParameter(3);
        const std::int16_t xMax = DrawParameter(4);
        const std::int16_t yMax = DrawParameter(5);
        if (wildies)
            CreateWildies(density, xMin, yMin, xMax, yMax);
        else
            CreateTrees(density, xMin, yMin, xMax, yMax);
    } else if (command == "IS") {
        ParseParameters(script::valueFrom(line, 8));
        appendLine(ProgressText, "Creating Land/Lakes");
        // The count is drawn once. Shape, size, height and box are drawn anew for each island, so
        // the islands of one line can differ.
        const std::int16_t count = CountParameter(1);
        for (int island = 0; island < count; ++island) {
            const std::int16_t shape = DrawParameter(2);
            const std::int16_t size = DrawParameter(3);
            const std::int16_t height = DrawParameter(4);
            const std::int16_t x1 = DrawParameter(5);
            const std::int16_t y1 = DrawParameter(6);
            const std::int16_t x2 = DrawParameter(7);
            const std::int16_t y2 = DrawParameter(8);
            CreateIsland(shape, size, height, 3, 15, x1, y1, x2, y2);
        }
    } else if (command == "RS") {
        ParseParameters(script::valueFrom(line, 7));
        // Sites beyond the player count are ignored after their parameters are parsed. With
        // Players 2, a third RS line does nothing.
        if (SORCount >= Players) return;
        SORCount = checked::add16(SORCount, 1);
        appendLine(ProgressText, "Creating Reincarnation site");
        SORPlayer = DrawParameter(1);
        const std::int16_t radius = DrawParameter(2);
        const std::int16_t wildies = DrawParameter(3);
        const std::int16_t xMin = DrawParameter(4);
        const std::int16_t yMin = DrawParameter(5);
        const std::int16_t xMax = DrawParameter(6);
        const std::int16_t yMax = DrawParameter(7);
        // The site is created before the ground around it is levelled with the drawn radius.
        CreateReincarnationSite(SORPlayer, wildies, xMin, yMin, xMax, yMax);
        LevelReincarnationSite(radius);
    } else if (command == "SM") {
        ParseParameters(script::valueFrom(line, 8));
        appendLine(ProgressText, "Smoothing Land");
        // A pass that changed nothing leaves a grid every further pass leaves
        // alone too, so those passes only make their progress steps.
        const std::int16_t count = CountParameter(1);
        bool settled = false;
        for (int pass = 0; pass < count; ++pass) {
            if (settled) {
                StepProgress();
                continue;
            }
            SmoothLand(1);
            settled = !lastSmoothingChangedLand_;
        }
    } else if (command == "HE") {
        ParseParameters(script::valueFrom(line, 6));
        appendLine(ProgressText, "Creating Stone Heads");
        // Three chained tests on the current value, not a three-way choice.
        std::int16_t choice = RandomInteger(1, 3);
        if (choice == 1) choice = DrawParameter(6);
        if (choice == 2) choice = DrawParameter(7);
        if (choice == 3) choice = DrawParameter(8);
        const std::int16_t kindSelector = DrawParameter(1);
        const std::int16_t radius = DrawParameter(2);
        const std::int16_t value3 = DrawParameter(3);
        const std::int16_t value4 = DrawParameter(4);
        const std::int16_t value5 = DrawParameter(5);
        const std::int16_t xMin = DrawParameter(9);
        const std::int16_t yMin = DrawParameter(10);
        const std::int16_t xMax = DrawParameter(11);
        const std::int16_t yMax = DrawParameter(12);
        CreateStoneHead(kindSelector, radius, value3, value4, value5, choice, xMin, yMin, xMax, yMax);
    } else {  // OB
        ParseParameters(script::valueFrom(line, 8));
        appendLine(ProgressText, "Creating Custom Objects");
        PlaceCustomObjects(CountParameter(1));
    }
}
