#pragma once

// A fresh run state with a height grid built in code, and readers for the
// records the placement phases append.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>

#include "CaseName.h"
#include "PhaseHarness.h"
#include "level/ObjectRecords.h"

// The 55 bytes of slot k (1 = first appended) of a level image.
inline ObjectRecord recordIn(const std::string& image, int slot) {
    ObjectRecord bytes{};
    const std::size_t at = level::slotOffset(slot);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(image[at + i]);
    return bytes;
}

class PlacementFixture : public ::testing::Test {
protected:
    std::unique_ptr<PhaseHarness> harness = std::make_unique<PhaseHarness>();

    // Starts again from a fresh run state whose random source is seeded with `seed`.
    void restart(std::uint32_t seed) { harness = std::make_unique<PhaseHarness>(0, seed); }

    void setPlayers(std::uint8_t players) { harness->sites().players = players; }
    void setSite(int player, int x, int y) {
        harness->sites().cells[static_cast<std::size_t>(player)] = {static_cast<std::uint8_t>(x),
                                                                    static_cast<std::uint8_t>(y)};
    }

    // Sets every cell of the inclusive rectangle to `height`.
    void setHeight(int x1, int y1, int x2, int y2, std::int32_t height = 5) {
        for (int x = x1; x <= x2; ++x)
            for (int y = y1; y <= y2; ++y)
                harness->heights()[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = height;
    }
    void fillLand() { setHeight(0, 0, 127, 127); }
    std::int32_t height(int x, int y) {
        return harness->heights()[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    }

    const ScriptStatus& status() { return harness->status(); }
    int objects() { return harness->image().objectCount(); }
    ObjectRecord record(int slot) { return recordIn(harness->image().bytes(), slot); }
    // Grid cell of slot k, read back from its position bytes.
    std::pair<int, int> cellOf(int slot) {
        const level::StoredObject object = level::objectInSlot(harness->image().bytes(), slot);
        return {object.x(), object.y()};
    }

    // Fills the object list with records of an unused model, up to `count`.
    void appendFillers(int count) {
        for (int i = 0; i < count; ++i) harness->image().addObject(64, 64, filler(), harness->status());
    }
    // True once the object list has refused a record: it then takes no more
    // and reports nothing further. Probes with one more record, which an
    // open list takes.
    bool objectListClosed() {
        ScriptStatus probe;
        const std::string before = harness->image().bytes();
        harness->image().addObject(64, 64, filler(), probe);
        return !probe.failed && harness->image().bytes() == before;
    }

    std::mt19937 engine() { return harness->random.engine(); }
    // True when the random source is exactly `draws` values past `before`.
    bool drewExactly(std::mt19937 before, unsigned long long draws) { return harness->drewExactly(before, draws); }

private:
    static ObjectRecord filler() {
        ObjectRecord record{};
        record[level::ModelByte] = 99;
        return record;
    }
};

// A record with the given (offset, value) bytes and every other byte 0.
inline ObjectRecord recordWith(std::initializer_list<std::pair<int, int>> bytes) {
    ObjectRecord record{};
    for (const auto& [offset, value] : bytes)
        record[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(value);
    return record;
}
