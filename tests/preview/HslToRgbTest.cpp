// The land's shades: hue 24 and saturation 224 at each lightness the preview
// uses, computed in single precision. A fused or widened product moves some
// of them by one.

#include <gtest/gtest.h>

#include "HslToRgb.h"
#include "Rgb.h"

namespace {

struct Shade {
    int lightness;
    Rgb expected;
};

class LandShade : public ::testing::TestWithParam<Shade> {};

TEST_P(LandShade, MatchesTheRecordedRgb) {
    const preview::RgbTriple rgb = preview::hslToRgb(24, 224, static_cast<std::int16_t>(GetParam().lightness));
    EXPECT_EQ((Rgb{rgb.R, rgb.G, rgb.B}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Lightness, LandShade,
                         ::testing::Values(Shade{200, {252, 221, 174}}, Shade{177, {250, 201, 126}},
                                           Shade{176, {250, 200, 124}}, Shade{150, {249, 178, 71}},
                                           Shade{128, {247, 159, 25}}, Shade{100, {206, 127, 6}},
                                           Shade{64, {132, 81, 4}}, Shade{50, {103, 63, 3}}, Shade{40, {82, 50, 2}}),
                         [](const ::testing::TestParamInfo<Shade>& tested) {
                             return std::to_string(tested.param.lightness);
                         });

}  // namespace
