/*
 * Builds seeded random scripts for the agreement test, with mt19937 as the only source of
 * randomness, so a seed fixes every script and player choice after it. next() first draws the
 * per-script rates junk_ and odd_, which every helper reads, and so they mean nothing until next()
 * has run. Each body line comes from line(): it picks a command from script::commands() and joins
 * keyword() to value(). value() builds each parameter with parameter() and number() according to
 * that parameter's meaning. players() draws the player choice separately.
 */
#pragma once

// Random scripts for the agreement test: the table's commands with random
// parameter counts, numbers, RND forms and texts, junk included, often after
// a PLAYERS line and some land so that the placement lines get to work.

#include <random>
#include <string>
#include <vector>

#include "RunScript.h"
#include "script/CommandTable.h"

class RandomScript {
public:
    explicit RandomScript(std::uint32_t seed) : engine_(seed) {}

    // The rates are drawn once per script and hold for all its lines; with junk_ at 0.06, about
    // one line in fifty ends in a bare LF.
    std::string next() {
        // Half the scripts are nearly clean, so that the runs get to the placement lines.
        junk_ = chance(0.5) ? 0.004 : 0.06;
        odd_ = chance(0.5) ? 0.02 : 0.12;
        std::string script;
        // About one script in 200 is 201 comment lines, one more than the "at most 200 lines" the
        // checker tests name.
        if (chance(0.005)) return linesOf(201, "// line");
        if (chance(0.003)) return "// " + std::string(33000, 'x') + "\r\n";
        // 85% of scripts open with a player count and one to three islands over cells 5 to 120, so
        // the placement lines after them find land.
        if (chance(0.85)) {
            script += "PLAYERS=" + pick<std::string>({"2", "4", "RND(1-4)", "RND(2-4)", "3", "RND(0-2)"}) + "\r\n";
            script += "ISLAND=" + std::to_string(between(1, 3)) + ",RND(0-2),RND(10-30),RND(100-300),5,5,120,120\r\n";
        }
        const int lines = between(1, 10);
        for (int i = 0; i < lines; ++i) {
            script += line();
            script += chance(junk_ / 3) ? "\n" : "\r\n";
        }
        // One script in twenty loses its last two characters, which for a CR LF ending is the
        // whole final line end.
        if (chance(0.05)) script.resize(script.size() - 2);
        return script;
    }

    // 0 is listed three times, so three draws in seven give 0 and each of 1 to 4 gets one in
    // seven.
    std::uint8_t players() { return static_cast<std::uint8_t>(pick<int>({0, 0, 0, 1, 2, 3, 4})); }

private:
    // Every helper draws from this one engine, so adding, removing or reordering a draw changes
    // every later script for a seed.
    std::mt19937 engine_;
    double junk_ = 0;  // chance of a junk value, per value
    double odd_ = 0;   // chance of an unusual number, per number

    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(engine_) < p; }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    template <class T>
    T pick(std::initializer_list<T> choices) {
        // A uniform index from 0 to size - 1; listing an entry twice doubles its weight, as '='
        // three times out of five in keyword().
        return *(choices.begin() + between(0, static_cast<int>(choices.size()) - 1));
    }

    std::string line() {
        // One draw picks the line's kind: below 0.04 a comment, up to 0.06 a line of 0 to 3
        // blanks, then junk_/3 more for a fixed junk line, otherwise a command.
        const double kind = std::uniform_real_distribution<double>(0, 1)(engine_);
        if (kind < 0.04) return "// " + std::string(between(0, 5), 'c');
        if (kind < 0.06) return std::string(between(0, 3), ' ');
        if (kind < 0.06 + junk_ / 3)
            return pick<std::string>({"ILAND=1,2,0,100,0,0,127,127", "XX", "#note", "\tISLAND=1", "S"});
        const auto commands = script::commands();
        // This needs at least 16 table entries; the draw here is made even when, 70% of the time,
        // an index from 9 to 15 replaces it.
        const script::Command& command = commands[static_cast<std::size_t>(between(0, 15))];
        // The placement and terrain lines are the interesting ones.
        const script::Command& chosen = chance(0.3) ? command : commands[static_cast<std::size_t>(between(9, 15))];
        return keyword(chosen) + value(chosen);
    }

    std::string keyword(const script::Command& command) {
        std::string word(command.keyword);
        // At most one spelling fault: the first two letters, or the last letter dropped, each with
        // chance junk_, or else a lowercase keyword 5% of the time.
        if (chance(junk_))
            word = word.substr(0, 2);
        else if (chance(junk_))
            word = word.substr(0, word.size() - 1);
        else if (chance(0.05))
            for (char& c : word) c = static_cast<char>(c - 'A' + 'a');
        if (chance(junk_)) return word + " ";  // blanks are removed: the value moves
        return word + pick<std::string>({"=", "=", "=", ":", " = "});
    }

    std::string value(const script::Command& command) {
        using script::ValueKind;
        switch (command.valueKind) {
            case ValueKind::Text:
                return pick<std::string>({"1", "Someone", "", "A map"});
            case ValueKind::Flag:
                return pick<std::string>({"ON", "OFF", "", "YES", "ONE"});
            case ValueKind::WholeNumber32:
                // A single whole number turns to junk at five times the per-value rate: 30% when
                // junk_ is 0.06, 2% when it is 0.004.
                if (!chance(junk_ * 5)) return pick<std::string>({"100", "0", "-5", "2.5", "-2147483648"});
                return pick<std::string>({"2147483648", "lots", "", "RND(1-5)", "1,2"});
            case ValueKind::ParameterList:
                break;
        }
        const int reads = static_cast<int>(command.parameters.size());
        int count = reads;
        const double kind = std::uniform_real_distribution<double>(0, 1)(engine_);
        // With junk_ at 0.06, 6% of lists are one or two values short (never fewer than none), 6%
        // have one to three extra, and 1.8% have 13 or 14 values.
        if (kind < junk_)
            count = std::max(0, reads - between(1, 2));
        else if (kind < 2 * junk_)
            count = reads + between(1, 3);
        else if (kind < 2.3 * junk_)
            count = between(13, 14);
        std::string list;
        for (int k = 1; k <= count; ++k) {
            if (k > 1) list += chance(0.1) ? ", " : ",";
            const script::ParameterMeaning meaning = k <= reads
                                                         ? command.parameters[static_cast<std::size_t>(k - 1)].meaning
                                                         : script::ParameterMeaning::Number;
            list += parameter(meaning);
        }
        return list;
    }

    std::string parameter(script::ParameterMeaning meaning) {
        // form is drawn before the junk test, so that draw is spent even when junk is returned.
        const double form = std::uniform_real_distribution<double>(0, 1)(engine_);
        if (chance(junk_)) return junk();
        const int a = number(meaning);
        if (form < 0.2) {
            // A fifth of values become ranges, and 15% of those get a high bound below the low
            // one; the closing bracket may be missing or doubled.
            const int b = chance(0.85) ? a + between(0, 20) : a - between(1, 20);
            if (a < 0) return std::to_string(a);  // no negative low bound in an RND
            return pick<std::string>({"RND(", "RND(", "rnd(", "RND( "}) + std::to_string(a) + "-" + std::to_string(b) +
                   pick<std::string>({")", ")", "", "))"});
        }
        return std::to_string(a);
    }

    std::string junk() {
        return pick<std::string>({"RND(5)", "RND-5", "RND(-5-3)", "RND[1-5]", "RND1-5", "abc",    "",
                                  "5-10",   "2.5",   "3.5",       "1e3",      "99999",  "-40000", "RND(0-32767)",
                                  "+7",     ".5",    "7.",        "RND(1-x)", "12//c",  "RND(3-"});
    }

    int number(script::ParameterMeaning meaning) {
        using enum script::ParameterMeaning;
        const bool odd = chance(odd_);
        switch (meaning) {
            case X:
            case Y:
                return odd ? pick<int>({0, 1, 2, 3, 123, 124, 125, 126, 127, 128, 130, 200, 255, 256, -1, -5})
                           : between(0, 127);
            case Count:
                return odd ? pick<int>({-1, 5, 8}) : between(0, 3);
            case Density:
                return odd ? pick<int>({-1, 150, 1000, 0}) : between(0, 10);
            case Shape:
                return between(0, 3);
            case Size:
                return odd ? pick<int>({-1, 100, 200}) : between(0, 40);
            case Height:
                return odd ? pick<int>({-1, -5, 5000, 0}) : between(0, 400);
            case PlayerNumber:
                return odd ? pick<int>({4, -1}) : between(0, 3);
            case PlayerCount:
                return odd ? pick<int>({0, 5, 7, 300, -1}) : between(1, 4);
            case Radius:
                return odd ? pick<int>({127, 300, -1}) : between(0, 15);
            case WildieCount:
                return between(0, 9);
            case Kind:
                return between(0, 4);
            case Byte:
            case LevelValue:
                // 1, 2 and 3 steer the stone head's chained choice.
                return odd ? pick<int>({256, -1, 300, -256}) : chance(0.3) ? between(1, 3) : between(0, 255);
            case Number:
                return odd ? pick<int>({11000, -11000}) : between(0, 30);
        }
        return 0;
    }
};
