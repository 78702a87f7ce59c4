// The parameter table of a script line: up to twelve comma-separated values,
// each a plain value or a range written RND(low-high).

#include "CheckedArithmetic.h"
#include "ScriptNumbers.h"
#include "clsRMG.h"

void clsRMG::ParseParameters(const std::string& value) {
    for (auto& parameter : Params) parameter = {};
    const std::string text = value + ",";
    int count = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ',') continue;
        ++count;
        if (count > 12) {
            ScriptError = "Too many parameters! ";
            Scripterr = true;
            checked::index(count, 13);  // the thirteenth cannot be stored
        }
        std::string piece = text.substr(start, i - start);
        Parameter& parameter = Params[static_cast<std::size_t>(count)];
        if (piece.rfind("RND", 0) == 0) {
            std::erase(piece, ')');
            // 1-based position of the first "-", 0 when there is none.
            const std::size_t dash = piece.find('-');
            const long long p = dash == std::string::npos ? 0 : static_cast<long long>(dash) + 1;
            if (p < 2) {
                ScriptError = "Error in Rnd. Format is RND(1-100)! ";
                Scripterr = true;
            }
            parameter.high = piece.substr(static_cast<std::size_t>(p));
            // The low bound starts at column 5, after "RND" and any one character.
            const long long lowLength = p - 5;
            if (lowLength < 0) checked::invalidArgument("negative length");
            parameter.low = piece.size() > 4 ? piece.substr(4, static_cast<std::size_t>(lowLength)) : std::string();
        } else {
            parameter.low = piece;
            parameter.high = piece;
        }
        start = i + 1;
    }
}

std::int16_t clsRMG::DrawParameter(int k) {
    Parameter& parameter = Params[static_cast<std::size_t>(k)];
    if (!parameter.lowValue) parameter.lowValue = script::textToInt16(parameter.low);
    if (!parameter.highValue) parameter.highValue = script::textToInt16(parameter.high);
    return RandomInteger(*parameter.lowValue, *parameter.highValue);
}

std::int16_t clsRMG::CountParameter(int k) const {
    return script::textToInt16(Params[static_cast<std::size_t>(k)].low);
}

float clsRMG::RealParameter(int k) const {
    return script::textToSingle(Params[static_cast<std::size_t>(k)].low);
}
