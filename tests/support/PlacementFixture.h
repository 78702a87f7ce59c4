#pragma once

// A generator reset to the start of a run, with a height grid built in code
// and readers for the records it appends.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "GeneratorAccess.h"

class PlacementFixture : public ::testing::Test {
protected:
    using Access = clsRMGTestAccess;

    clsRMG generator;

    void SetUp() override { Access::reset(generator); }

    void setPlayers(std::uint8_t players) { generator.Players = players; }
    void setSite(int player, int x, int y) {
        Access::sites(generator)[static_cast<std::size_t>(player)] = {static_cast<std::uint8_t>(x),
                                                                      static_cast<std::uint8_t>(y)};
    }

    // Sets every cell of the inclusive rectangle to `height`.
    void setHeight(int x1, int y1, int x2, int y2, std::int32_t height = 5) {
        for (int x = x1; x <= x2; ++x)
            for (int y = y1; y <= y2; ++y)
                Access::grid(generator)[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = height;
    }
    void fillLand() { setHeight(0, 0, 127, 127); }
    std::int32_t height(int x, int y) {
        return Access::grid(generator)[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    }

    int objects() const { return generator.ObjectCount(); }

    // Record of slot k (1 = first appended).
    ObjectRecord record(int slot) const {
        ObjectRecord bytes{};
        const std::size_t at = level::slotOffset(slot);
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(generator.Map[at + i]);
        return bytes;
    }
    // Grid cell of slot k, read back from its position bytes.
    std::pair<int, int> cellOf(int slot) const {
        const ObjectRecord bytes = record(slot);
        return {bytes[4] / 2, 127 - bytes[6] / 2};
    }

    // Fills the object list with records of an unused model, up to `count`.
    void appendFillers(int count) {
        ObjectRecord filler{};
        filler[0] = 99;
        for (int i = 0; i < count; ++i) Access::addObject(generator, 64, 64, filler);
    }

    std::mt19937 engine() { return Access::random(generator); }
    // True when the random source is exactly `draws` values past `before`.
    bool drewExactly(std::mt19937 before, unsigned long long draws) {
        before.discard(draws);
        return before == Access::random(generator);
    }
};

// A record with the given (offset, value) bytes and every other byte 0.
inline ObjectRecord recordWith(std::initializer_list<std::pair<int, int>> bytes) {
    ObjectRecord record{};
    for (const auto& [offset, value] : bytes)
        record[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(value);
    return record;
}

// Names a parameterised case after its `name` field.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& tested) const {
        return tested.param.name;
    }
};
