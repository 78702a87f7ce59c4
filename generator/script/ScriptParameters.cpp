// The parameter table of a script line: up to twelve comma-separated values,
// each a plain value or a range written RND(low-high).

#include "script/ScriptParameters.h"

#include "CheckedArithmetic.h"
#include "script/ScriptNumbers.h"

namespace script {

void ParameterTable::parseParameters(const std::string& value, ScriptStatus& status) {
    for (auto& parameter : entries_) parameter = {};
    const std::string text = value + ",";
    int count = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ',') continue;
        ++count;
        if (count > MaxParameters) {
            status.fail("Too many parameters! ");
            checked::index(count, MaxParameters + 1);  // the thirteenth cannot be stored
        }
        std::string piece = text.substr(start, i - start);
        Entry& parameter = entries_[static_cast<std::size_t>(count)];
        if (piece.rfind("RND", 0) == 0) {
            std::erase(piece, ')');
            // 1-based position of the first "-", 0 when there is none.
            const std::size_t dash = piece.find('-');
            const long long p = dash == std::string::npos ? 0 : static_cast<long long>(dash) + 1;
            if (p < 2) {
                status.fail("Error in Rnd. Format is RND(1-100)! ");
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

std::int16_t ParameterTable::DrawParameter(int k, RandomSource& random) {
    Entry& parameter = entries_[static_cast<std::size_t>(k)];
    if (!parameter.lowValue) parameter.lowValue = textToInt16(parameter.low);
    if (!parameter.highValue) parameter.highValue = textToInt16(parameter.high);
    return random.randomInteger(*parameter.lowValue, *parameter.highValue);
}

std::int16_t ParameterTable::CountParameter(int k) const {
    return textToInt16(entries_[static_cast<std::size_t>(k)].low);
}

float ParameterTable::RealParameter(int k) const { return textToSingle(entries_[static_cast<std::size_t>(k)].low); }

}  // namespace script
