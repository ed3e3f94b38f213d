/*
 * Checks the icons that IconArt draws by counting pixels instead of comparing with stored
 * pictures. The parameterised test takes one icon at a time and judges its size, coverage, soft
 * edge and colour; the last test compares the icons in pairs and asks for names that have no icon.
 * The limits are shares of the picture, so they follow IconArt::SIZE.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "content/templates/IconArt.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Kelvane {
namespace {

struct IconCase {
    std::string_view name;
    // Button icons are white where solid, so the part record's colour tints them.
    bool tintable;
};

// GoogleTest finds this by argument-dependent lookup and prints the icon's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const IconCase& c, std::ostream* os) { *os << c.name; }

constexpr IconCase ICONS[] = {{"Rocket", true}, {"Fan", true},   {"Wings", true},
                              {"Spikes", true}, {"Coin", false}, {"Hand", false}};

class IconTest : public ::testing::TestWithParam<IconCase> {};

TEST_P(IconTest, IsASoftEdgedPictureOfItsName) {
    const auto sprite = IconArt::Get(GetParam().name);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), GetParam().name);
    const Engine::Texture& texture = *sprite->GetTexture();
    ASSERT_EQ(texture.Width(), IconArt::SIZE);
    ASSERT_EQ(texture.Height(), IconArt::SIZE);
    // A second request must return the same sprite object, not an equal copy.
    EXPECT_EQ(IconArt::Get(GetParam().name), sprite);

    int solid = 0, soft = 0, white = 0, golden = 0;
    for (const Engine::Color32& pixel : texture.Pixels()) {
        if (pixel.a == 255) {
            ++solid;
            if (pixel.r >= 250 && pixel.g >= 250 && pixel.b >= 250) ++white;
            // The sum is computed as int, so it can't wrap: with b = 200 the limit is 300, which
            // no red value reaches.
            if (pixel.r > pixel.b + 100) ++golden;
        } else if (pixel.a > 0) {
            ++soft;
        }
    }
    const int area = IconArt::SIZE * IconArt::SIZE;
    // Between a tenth and nine tenths solid rules out both an empty picture and a filled square.
    EXPECT_GT(solid, area / 10);
    EXPECT_LT(solid, area * 9 / 10);
    EXPECT_GT(soft, IconArt::SIZE);
    if (GetParam().tintable) {
        EXPECT_GT(white, solid * 3 / 4);
    }
    if (GetParam().name == "Coin") {
        EXPECT_GT(golden, solid * 3 / 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Icons, IconTest, ::testing::ValuesIn(ICONS),
                         [](const ::testing::TestParamInfo<IconCase>& info) { return std::string(info.param.name); });

TEST(IconArtTest, EveryIconIsItsOwnPictureAndUnknownNamesHaveNone) {
    for (size_t i = 0; i < std::size(ICONS); ++i)
        for (size_t j = i + 1; j < std::size(ICONS); ++j) {
            const auto a = IconArt::Get(ICONS[i].name)->GetTexture()->Pixels();
            const auto b = IconArt::Get(ICONS[j].name)->GetTexture()->Pixels();
            int differing = 0;
            // Only alpha counts, so two icons with the same outline in different colours would
            // fail. More than a twentieth of the pixels must differ.
            for (size_t p = 0; p < a.size(); ++p) differing += a[p].a != b[p].a ? 1 : 0;
            EXPECT_GT(differing, static_cast<int>(a.size()) / 20) << ICONS[i].name << " and " << ICONS[j].name;
        }
    EXPECT_EQ(IconArt::Get("Anvil"), nullptr);
    EXPECT_EQ(IconArt::Get(""), nullptr);
}

}  // namespace
}  // namespace Kelvane
