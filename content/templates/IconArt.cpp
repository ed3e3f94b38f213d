/*
 * Draws the game's icons as pixels in code and serves them as sprites by name. Get fills a table
 * on its first call by running Icon for each entry; Icon clears a canvas, lets one Draw function
 * paint on it and turns the result into a named texture and sprite. The Draw functions layer
 * shapes from back to front, so the order of their Paint calls decides what covers what.
 * Coordinates are pixels with y pointing up.
 */
#include "content/templates/IconArt.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "content/templates/PixelCanvas.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Kelvane {

using Engine::Color32;
using Engine::Vector2;

namespace {

// Button icons are white so the part record's icon colour tints them; their transparent
// pixels are white too, so filtering does not darken the edges.
constexpr Color32 CLEAR_WHITE{255, 255, 255, 0};
constexpr Color32 WHITE{255, 255, 255, 255};
constexpr Color32 DETAIL{70, 70, 80, 255};
// An alpha of 170 out of 255 leaves the flame two thirds opaque, so the tint shows weaker there
// than on the hull.
constexpr Color32 FLAME{255, 255, 255, 170};
constexpr Color32 GOLD{255, 198, 40, 255};
constexpr Color32 GOLD_RIM{214, 140, 18, 255};
constexpr Color32 GOLD_LINE{230, 160, 25, 255};
constexpr Color32 SHINE{255, 255, 255, 140};
constexpr Color32 HAND_OUTLINE{40, 40, 50, 255};

// The middle of the picture, (64, 64) for icons of 128 pixels.
const Vector2 CENTRE(IconArt::SIZE * 0.5f);

// Angles run counter-clockwise from the right: Polar(90, 27) is 27 pixels straight above the
// centre, at (64, 91).
Vector2 Polar(float degrees, float radius) {
    const float radians = degrees * Engine::Mathf::Deg2Rad;
    return CENTRE + Vector2(std::cos(radians), std::sin(radians)) * radius;
}

// The rocket is drawn upright around its own middle, then leant 45 degrees to the right and
// grown to fill the picture.
constexpr float ROCKET_SCALE = 1.15f;
// Halfway between the flame's tip at y -60 and the nose at 2 + 40 = 42, so the leant rocket ends
// up centred in the picture.
const Vector2 ROCKET_MIDDLE(0.0f, -9.0f);

// Shifts to the rocket's middle, scales, then turns clockwise by 45 degrees. The flame tip (0,
// -60) becomes (0, -51), then (0, -58.65), and lands near (22.5, 22.5), the lower left.
Vector2 Leaning(Vector2 local) {
    constexpr float c = 0.70710678f;
    const Vector2 p = (local - ROCKET_MIDDLE) * ROCKET_SCALE;
    return CENTRE + Vector2(c * p.x + c * p.y, -c * p.x + c * p.y);
}

void DrawRocket(PixelCanvas& canvas) {
    using P = PixelCanvas;
    // Painted first so that the hull, whose lower end is at y -38, covers the flame's base at y
    // -36.
    canvas.Paint(P::Polygon({Leaning({-9.0f, -36.0f}), Leaning({9.0f, -36.0f}), Leaning({0.0f, -60.0f})}), FLAME);
    canvas.Paint(
        P::Union({P::Polygon({Leaning({-14.0f, -10.0f}), Leaning({-32.0f, -40.0f}), Leaning({-10.0f, -30.0f})}),
                  P::Polygon({Leaning({14.0f, -10.0f}), Leaning({32.0f, -40.0f}), Leaning({10.0f, -30.0f})}),
                  P::Ellipse(Leaning({0.0f, 2.0f}), Vector2(17.0f, 40.0f) * ROCKET_SCALE, -45.0f)}),
        WHITE);
    canvas.Paint(P::Circle(Leaning({0.0f, 12.0f}), 8.0f * ROCKET_SCALE), DETAIL);
}

void DrawFan(PixelCanvas& canvas) {
    using P = PixelCanvas;
    canvas.Paint(P::Outline(P::Circle(CENTRE, 54.0f), 8.0f), WHITE);
    for (int i = 0; i < 3; ++i) {
        const float angle = 90.0f + 120.0f * static_cast<float>(i);
        // Blades sit at 90, 210 and 330 degrees. Turning by the angle less 90 would point them
        // straight outwards; taking off 70 skews each by 20 degrees, which gives the sense of
        // rotation.
        canvas.Paint(P::Ellipse(Polar(angle, 27.0f), {11.0f, 24.0f}, angle - 70.0f), WHITE);
    }
    canvas.Paint(P::Circle(CENTRE, 12.0f), WHITE);
    canvas.Paint(P::Circle(CENTRE, 5.0f), DETAIL);
}

void DrawWings(PixelCanvas& canvas) {
    using P = PixelCanvas;
    // Three feathers per side, longest on top, fanning out from the middle.
    constexpr std::array<std::pair<Vector2, float>, 3> feathers{
        {{{50.0f, 34.0f}, 10.0f}, {{46.0f, 12.0f}, 9.0f}, {{38.0f, -8.0f}, 8.0f}}};
    // The side mirrors only x, so both wings come from the same three feathers.
    for (const float side : {-1.0f, 1.0f})
        for (const auto& [tip, radius] : feathers)
            canvas.Paint(
                P::Capsule(CENTRE + Vector2(6.0f * side, -4.0f), CENTRE + Vector2(tip.x * side, tip.y), radius), WHITE);
    canvas.Paint(P::Circle(CENTRE + Vector2(0.0f, -6.0f), 11.0f), WHITE);
    canvas.Paint(P::Circle(CENTRE + Vector2(0.0f, -6.0f), 5.0f), DETAIL);
}

void DrawSpikes(PixelCanvas& canvas) {
    using P = PixelCanvas;
    constexpr int spikes = 8;
    for (int i = 0; i < spikes; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / spikes;
        canvas.Paint(P::Polygon({Polar(angle - 10.0f, 36.0f), Polar(angle + 10.0f, 36.0f), Polar(angle, 60.0f)}),
                     WHITE);
    }
    canvas.Paint(P::Outline(P::Circle(CENTRE, 32.0f), 12.0f), WHITE);
    canvas.Paint(P::Circle(CENTRE, 10.0f), WHITE);
    // Each bar runs through the centre to the opposite side, so four bars give eight spokes, in
    // line with the eight spikes.
    for (int i = 0; i < 4; ++i) {
        const float angle = 45.0f * static_cast<float>(i);
        canvas.Paint(P::Capsule(Polar(angle, 28.0f), Polar(angle + 180.0f, 28.0f), 3.0f), WHITE);
    }
}

void DrawCoin(PixelCanvas& canvas) {
    using P = PixelCanvas;
    canvas.Paint(P::Circle(CENTRE, 58.0f), GOLD_RIM);
    // Raised by 2 pixels, the face leaves a rim of 6 pixels at the top and 10 at the bottom, which
    // makes the coin look thick.
    canvas.Paint(P::Circle(CENTRE + Vector2(0.0f, 2.0f), 50.0f), GOLD);
    canvas.Paint(P::Outline(P::Circle(CENTRE + Vector2(0.0f, 2.0f), 38.0f), 5.0f), GOLD_LINE);
    canvas.Paint(P::Ellipse(CENTRE + Vector2(-20.0f, 26.0f), {14.0f, 7.0f}, 35.0f), SHINE);
}

void DrawHand(PixelCanvas& canvas) {
    using P = PixelCanvas;
    // A hand pointing up with its index finger, its fingertip near the top of the picture.
    const P::Shape hand = P::Union(
        {P::Box({72.0f, 38.0f}, {26.0f, 24.0f}, 0.0f, 12.0f), P::Capsule({56.0f, 58.0f}, {56.0f, 112.0f}, 10.0f),
         P::Capsule({67.0f, 56.0f}, {67.0f, 70.0f}, 9.0f), P::Capsule({79.0f, 54.0f}, {79.0f, 67.0f}, 9.0f),
         P::Capsule({90.0f, 50.0f}, {90.0f, 61.0f}, 8.0f), P::Capsule({48.0f, 36.0f}, {32.0f, 58.0f}, 9.0f)});
    // The grown copy goes underneath, leaving a dark border of 5 pixels. The index fingertip then
    // reaches 112 + 10 + 5 = 127, just inside the 128 pixels.
    canvas.Paint(P::Grown(hand, 5.0f), HAND_OUTLINE);
    canvas.Paint(hand, WHITE);
}

// The ring drawn over a snap point while the rover is built; tinted by its renderer.
void DrawRing(PixelCanvas& canvas) {
    using P = PixelCanvas;
    canvas.Paint(P::Outline(P::Circle(CENTRE, 54.0f), 12.0f), WHITE);
}

std::shared_ptr<const Engine::Sprite> Icon(const std::string& name, void (*draw)(PixelCanvas&)) {
    PixelCanvas canvas(IconArt::SIZE, IconArt::SIZE, CLEAR_WHITE);
    draw(canvas);
    std::shared_ptr<Engine::Texture> texture = canvas.ToTexture();
    // Named before the move below, which gives the texture away to the sprite.
    texture->SetName(name);
    std::shared_ptr<Engine::Sprite> sprite = Engine::Sprite::Create(std::move(texture));
    sprite->SetName(name);
    return sprite;
}

}  // namespace

// The first call draws all seven icons, whichever name it asks for; later calls only search the
// table. The table keeps its own reference to each sprite, so icons live until the program ends.
std::shared_ptr<const Engine::Sprite> IconArt::Get(std::string_view name) {
    using Entry = std::pair<std::string_view, std::shared_ptr<const Engine::Sprite>>;
    // Drawn once, on first use.
    static const std::array<Entry, 7> icons{{
        {"Rocket", Icon("Rocket", DrawRocket)},
        {"Fan", Icon("Fan", DrawFan)},
        {"Wings", Icon("Wings", DrawWings)},
        {"Spikes", Icon("Spikes", DrawSpikes)},
        {"Coin", Icon("Coin", DrawCoin)},
        {"Hand", Icon("Hand", DrawHand)},
        {"Ring", Icon("Ring", DrawRing)},
    }};
    for (const Entry& icon : icons)
        if (icon.first == name) return icon.second;
    return nullptr;
}

}  // namespace Kelvane
