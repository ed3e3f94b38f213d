/*
 * Builds the props from boxes, cylinders, spheres and quads under one root object, and registers
 * each builder as a template named after its Item. When a template is built, the root first gets a
 * SavableItem holding its kind, then the builder adds the drawn parts and the solid boxes.
 * Carcass, Frame and WallShelf hold what several props share and add the solid box themselves, so
 * their callers need not. Overall sizes come from PropTemplates, but many offsets in the builders
 * are plain numbers chosen to fit them, so a changed size means checking those too.
 */
#include "content/templates/PropTemplates.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <span>
#include <string>

#include "content/templates/ContentShapes.h"
#include "content/templates/ObstacleTemplates.h"
#include "content/templates/PropArt.h"
#include "content/templates/TrackTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/flow/Item.h"
#include "game/flow/SavableItem.h"

namespace Kelvane {

using Engine::Color;
using Engine::GameObject;
using Engine::Primitives;
using Engine::Vector2;
using Engine::Vector3;
using S = ContentShapes;

namespace {

constexpr Color WOOD{0.56f, 0.37f, 0.22f, 1.0f};
constexpr Color LIGHT_WOOD{0.8f, 0.63f, 0.42f, 1.0f};
constexpr Color DARK_WOOD{0.3f, 0.2f, 0.14f, 1.0f};
constexpr Color WHITE_PAINT{0.93f, 0.92f, 0.88f, 1.0f};
constexpr Color FRAME_GOLD{0.78f, 0.6f, 0.3f, 1.0f};
constexpr Color PAPER{0.96f, 0.95f, 0.9f, 1.0f};
constexpr Color BLACK_PLASTIC{0.1f, 0.1f, 0.11f, 1.0f};
constexpr Color STEEL{0.62f, 0.64f, 0.68f, 1.0f};
constexpr Color BRASS{0.86f, 0.7f, 0.32f, 1.0f};
constexpr Color SHADE{0.96f, 0.9f, 0.76f, 1.0f};
constexpr Color BULB{1.0f, 0.93f, 0.6f, 1.0f};
constexpr Color CERAMIC{0.25f, 0.55f, 0.6f, 1.0f};
constexpr Color TERRACOTTA{0.76f, 0.4f, 0.26f, 1.0f};
constexpr Color LEAVES{0.25f, 0.55f, 0.28f, 1.0f};
constexpr Color CURTAIN{0.72f, 0.26f, 0.28f, 1.0f};
constexpr Color BIN_BLUE{0.3f, 0.45f, 0.7f, 1.0f};
constexpr Color BIN_GREY{0.62f, 0.6f, 0.56f, 1.0f};
constexpr Color BIN_YELLOW{0.9f, 0.75f, 0.3f, 1.0f};
constexpr Color DOOR_PAINT{0.88f, 0.86f, 0.8f, 1.0f};
constexpr Color BOOK_RED{0.72f, 0.18f, 0.16f, 1.0f};
constexpr Color BOOK_BLUE{0.2f, 0.32f, 0.62f, 1.0f};
constexpr Color BOOK_GREEN{0.22f, 0.5f, 0.3f, 1.0f};
constexpr Color BOOK_CREAM{0.9f, 0.84f, 0.66f, 1.0f};
constexpr Color BOOK_BROWN{0.45f, 0.28f, 0.16f, 1.0f};
constexpr Color BOOK_ORANGE{0.9f, 0.52f, 0.18f, 1.0f};

// Thickness of the boards in Carcass and WallShelf. Builders also use it to find the surface on
// which things stand, so a thicker board lifts the contents with it.
constexpr float BOARD = 0.12f;
constexpr float BACK = 0.06f;
constexpr float FRAME_BAR = 0.14f;
constexpr float FRAME_DEPTH = 0.1f;
constexpr float WALL_SHELF_DEPTH = 0.8f;

Engine::MeshRenderer& Sphere(GameObject& parent, std::string name, float radius, Color color, Vector3 position) {
    return S::Drawn(parent, std::move(name), Primitives::CreateSphere(radius, 16, 12), S::Paint(color), position);
}

// A glowing part: not lit, so it stays bright on the shaded side.
Engine::MeshRenderer& Glow(GameObject& parent, std::string name, float radius, Vector3 position) {
    return S::Drawn(parent, std::move(name), Primitives::CreateSphere(radius, 12, 8),
                    std::make_shared<Engine::Material>(BULB, false), position);
}

// The box is centred half its height up, so it stands on y = 0 like the prop. It encloses the
// whole outline, so loose pieces cannot land inside an open shelf.
void SolidFootprint(GameObject& root, Vector3 size) { S::Solid(root, size, Vector3(0.0f, size.y * 0.5f, 0.0f)); }

// The body of a piece of furniture: back, sides, top and bottom boards, shelves at the given
// heights and upright dividers at the given x.
void Carcass(GameObject& root, Vector3 size, Color color, std::initializer_list<float> shelves,
             std::initializer_list<float> dividers) {
    // The bottom board and the shelves fit between the two sides, hence the two board thicknesses
    // taken off; the top runs the full width.
    const float inner = size.x - 2.0f * BOARD;
    // Shelves and dividers are shallower than the sides by the thickness of the back. Moving them
    // forward by half of that makes them flush in front and ends them at the back: at depth 1.2
    // they run from z = -0.6 to 0.54, where the back begins.
    const float front = -0.5f * BACK;
    S::Box(root, "Back", Vector3(size.x, size.y, BACK), color, Vector3(0.0f, size.y * 0.5f, 0.5f * (size.z - BACK)));
    for (const float side : {-1.0f, 1.0f})
        S::Box(root, side < 0.0f ? "Left Side" : "Right Side", Vector3(BOARD, size.y, size.z), color,
               Vector3(side * 0.5f * (size.x - BOARD), size.y * 0.5f, 0.0f));
    S::Box(root, "Top", Vector3(size.x, BOARD, size.z), color, Vector3(0.0f, size.y - 0.5f * BOARD, 0.0f));
    S::Box(root, "Bottom", Vector3(inner, BOARD, size.z), color, Vector3(0.0f, 0.5f * BOARD, 0.0f));
    int index = 0;
    // Each height is the middle of a board, not its upper surface, so whatever stands on it starts
    // half a board higher.
    for (const float height : shelves)
        S::Box(root, "Board " + std::to_string(index++), Vector3(inner, BOARD, size.z - BACK), color,
               Vector3(0.0f, height, front));
    index = 0;
    // Dividers run the full height between bottom and top, straight through the shelves they
    // cross.
    for (const float x : dividers)
        S::Box(root, "Divider " + std::to_string(index++), Vector3(BOARD, size.y - 2.0f * BOARD, size.z - BACK), color,
               Vector3(x, size.y * 0.5f, front));
    SolidFootprint(root, size);
}

// A lamp shade as stacked rings, narrowing upwards, from `bottom`.
void LampShade(GameObject& parent, Vector3 bottom, float radius, float height) {
    constexpr int tiers = 3;
    const float tier = height / tiers;
    // Each ring is 13 percent of the base radius narrower than the one below. For the floor lamp,
    // with radius 0.72 and height 0.9, the radii are about 0.72, 0.63 and 0.53, and the rings are
    // centred 0.15, 0.45 and 0.75 above the bottom.
    for (int i = 0; i < tiers; ++i)
        S::Cylinder(parent, "Shade " + std::to_string(i), radius * (1.0f - 0.13f * static_cast<float>(i)), tier, SHADE,
                    bottom + Vector3(0.0f, tier * (static_cast<float>(i) + 0.5f), 0.0f));
}

// A picture frame hanging on its origin, with `canvas` in it.
void Frame(GameObject& root, Vector2 size, std::shared_ptr<Engine::Material> canvas) {
    // The parts are layered from the wall towards the camera: the backing fills z = 0 to -0.04,
    // the canvas lies just before it at -0.045, and the bars stand out to -0.1. The backing is
    // 0.05 smaller on each side, so its edge stays hidden behind the bars.
    S::Box(root, "Backing", Vector3(size - Vector2(0.1f), 0.04f), PAPER, Vector3(0.0f, 0.0f, -0.02f));
    const Vector2 opening = size - Vector2(2.0f * FRAME_BAR);
    // The quad is 0.01 larger than the opening on each side, which tucks its edges under the bars
    // and leaves no gap.
    S::Drawn(root, "Canvas", Primitives::CreateQuad(opening.x + 0.02f, opening.y + 0.02f), std::move(canvas),
             Vector3(0.0f, 0.0f, -0.045f));
    const float z = -0.5f * FRAME_DEPTH;
    for (const float side : {-1.0f, 1.0f}) {
        S::Box(root, side < 0.0f ? "Bottom Bar" : "Top Bar", Vector3(size.x, FRAME_BAR, FRAME_DEPTH), FRAME_GOLD,
               Vector3(0.0f, side * 0.5f * (size.y - FRAME_BAR), z));
        // The side bars are only as tall as the opening, so they meet the top and bottom bars
        // without overlapping them.
        S::Box(root, side < 0.0f ? "Left Bar" : "Right Bar", Vector3(FRAME_BAR, opening.y, FRAME_DEPTH), FRAME_GOLD,
               Vector3(side * 0.5f * (size.x - FRAME_BAR), 0.0f, z));
    }
    S::Solid(root, Vector3(size, FRAME_DEPTH), Vector3(0.0f, 0.0f, z));
}

void BuildShelf(GameObject& root) {
    const Vector3 size = PropTemplates::SHELF_SIZE;
    Carcass(root, size, WOOD, {1.55f, 3.0f, 4.45f}, {});
    // From the middle of a shelf to its surface. Adding half the object's own height then gives
    // its centre: the storage box is centred at 1.55 + 0.06 + 0.4 = 2.01 and its underside rests
    // at 1.61.
    const float onBoard = 0.5f * BOARD;
    S::Box(root, "Storage Box", Vector3(1.1f, 0.8f, 0.9f), BIN_BLUE, Vector3(-0.6f, 1.55f + onBoard + 0.4f, -0.05f));
    S::Cylinder(root, "Vase", 0.22f, 0.8f, CERAMIC, Vector3(0.8f, 3.0f + onBoard + 0.4f, 0.0f));
    // The bottom board starts at y = 0, so its surface is at a full BOARD rather than half of one.
    S::Box(root, "Basket", Vector3(2.2f, 0.7f, 0.9f), BIN_GREY, Vector3(0.0f, BOARD + 0.35f, -0.05f));
}

void BuildStackedShelf(GameObject& root) {
    const Vector3 size = PropTemplates::STACKED_SHELF_SIZE;
    // Two columns share the width with three uprights, and three rows share the height with four
    // boards. With the current size a cell is 1.27 wide and about 1.27 high.
    const float cellWidth = 0.5f * (size.x - 3.0f * BOARD);
    const float cellHeight = (size.y - 4.0f * BOARD) / 3.0f;
    // The middle of the board under the given row, as Carcass expects. For row 1 that is 0.12 +
    // 1.393 - 0.06, about 1.453. Row 0 would be the bottom board, which Carcass already makes.
    const auto boardAt = [&](int row) { return BOARD + static_cast<float>(row) * (cellHeight + BOARD) - 0.5f * BOARD; };
    Carcass(root, size, WHITE_PAINT, {boardAt(1), boardAt(2)}, {0.0f});
    struct Bin {
        int column, row;
        Color color;
    };
    // Column 0 is the left one and row 0 the lowest; the other cells stay empty.
    constexpr std::array<Bin, 3> bins{{{0, 0, BIN_GREY}, {1, 1, BIN_BLUE}, {0, 2, BIN_YELLOW}}};
    for (const Bin& bin : bins) {
        // Column centres lie half a cell plus half the divider from the middle, here 0.695 to
        // either side.
        const float x = (bin.column == 0 ? -1.0f : 1.0f) * 0.5f * (BOARD + cellWidth);
        const float y = BOARD + static_cast<float>(bin.row) * (cellHeight + BOARD) + 0.5f * cellHeight;
        // The bin is 0.12 lower than its cell and its centre is moved down by half of that, so it
        // rests on the board and the whole gap is above it.
        S::Box(root, "Bin " + std::to_string(bin.column) + "." + std::to_string(bin.row),
               Vector3(cellWidth - 0.16f, cellHeight - 0.12f, size.z - 0.2f), bin.color, Vector3(x, y - 0.06f, -0.05f));
    }
}

void BuildLowShelf(GameObject& root) {
    const Vector3 size = PropTemplates::LOW_SHELF_SIZE;
    Carcass(root, size, LIGHT_WOOD, {0.9f}, {0.0f});
    S::Cylinder(root, "Pot", 0.28f, 0.5f, TERRACOTTA, Vector3(1.4f, size.y + 0.25f, 0.0f));
    // The sphere's lowest point is 0.4 above the shelf while the pot is 0.5 high, so the plant
    // sinks into the pot instead of hovering over it.
    Sphere(root, "Plant", 0.45f, LEAVES, Vector3(1.4f, size.y + 0.85f, 0.0f));
    constexpr std::array<Color, 3> lying{BOOK_RED, BOOK_CREAM, BOOK_BLUE};
    // The books lie flat on the bottom board, each 0.14 thick and centred 0.14 above the last, and
    // 0.1 shorter than the one beneath.
    for (size_t i = 0; i < lying.size(); ++i)
        S::Box(root, "Lying Book " + std::to_string(i), Vector3(1.3f - 0.1f * static_cast<float>(i), 0.14f, 0.8f),
               lying[i], Vector3(-1.1f, BOARD + 0.07f + 0.14f * static_cast<float>(i), -0.1f));
}

void BuildTVSet(GameObject& root) {
    const Vector3 stand = PropTemplates::TV_STAND_SIZE;
    S::Box(root, "Stand", stand, DARK_WOOD, Vector3(0.0f, 0.5f * stand.y, 0.0f));
    for (const float side : {-1.0f, 1.0f}) {
        // Half the drawer's thickness in front of the stand, so the back of the drawer touches the
        // stand's face. The knob is set from the same point and sinks a little into the drawer.
        const Vector3 front(side * 0.95f, 0.5f * stand.y, -0.5f * stand.z - 0.02f);
        S::Box(root, side < 0.0f ? "Left Drawer" : "Right Drawer", Vector3(1.8f, 0.7f, 0.04f), WOOD, front);
        Sphere(root, side < 0.0f ? "Left Knob" : "Right Knob", 0.06f, BRASS, front + Vector3(0.0f, 0.0f, -0.05f));
    }
    S::Box(root, "Foot", Vector3(1.0f, 0.06f, 0.5f), BLACK_PLASTIC, Vector3(0.0f, stand.y + 0.03f, 0.0f));
    // The neck runs from 1.125 to 1.475, so both ends are buried: the lower in the foot, which
    // tops out at 1.16, the upper in the television, which begins at 1.46.
    S::Box(root, "Neck", Vector3(0.14f, 0.35f, 0.08f), BLACK_PLASTIC, Vector3(0.0f, stand.y + 0.2f, 0.05f));
    // Middle of the television: the stand, the foot, 0.3 of visible neck and half the television's
    // height of 2.0, which makes 2.46.
    const float screenY = stand.y + 0.06f + 0.3f + 1.0f;
    S::Box(root, "Television", Vector3(3.4f, 2.0f, 0.14f), BLACK_PLASTIC, Vector3(0.0f, screenY, 0.0f));
    // The television's front is at z = -0.07; the quad lies 0.005 before it so that the two
    // surfaces do not flicker against each other.
    S::Drawn(root, "Screen", Primitives::CreateQuad(3.2f, 1.8f), PropArt::Screen(), Vector3(0.0f, screenY, -0.075f));
    // One box covers stand and television together, up to the television's top edge at 3.46.
    SolidFootprint(root, Vector3(stand.x, screenY + 1.0f, stand.z));
}

// The canvas has 40 pixels to the unit (2.2 by 1.6 gives 88 by 64). If PICTURE_SIZE changes its
// proportions, change these numbers too, or the round sun will look stretched.
void BuildPicture(GameObject& root) { Frame(root, PropTemplates::PICTURE_SIZE, PropArt::Landscape(88, 64)); }

// About 32 pixels to the unit, again in the proportions of the frame.
void BuildPano(GameObject& root) { Frame(root, PropTemplates::PANO_SIZE, PropArt::Landscape(160, 54)); }

void BuildWallClock(GameObject& root) {
    const float radius = PropTemplates::CLOCK_RADIUS;
    // Cylinders turned to face the camera.
    const Vector3 facing(90.0f, 0.0f, 0.0f);
    // Each layer starts where the last one ends: the rim fills z = 0 to -0.15, the face reaches
    // -0.17, the marks -0.18 and the hands -0.19. Making one thicker means moving those in front
    // of it. The pin pierces the hands and ends before them at -0.21.
    S::Cylinder(root, "Rim", radius, 0.15f, BLACK_PLASTIC, Vector3(0.0f, 0.0f, -0.075f), facing);
    S::Cylinder(root, "Face", radius - 0.08f, 0.02f, PAPER, Vector3(0.0f, 0.0f, -0.16f), facing);
    constexpr int hours = 12;
    for (int i = 0; i < hours; ++i) {
        // Angles run clockwise from twelve, so sine gives x and cosine gives y: mark 3 is at 90
        // degrees, straight to the right. Turning the box by the negated angle points its long
        // side at the centre.
        const float degrees = 360.0f * static_cast<float>(i) / hours;
        const float radians = degrees * Engine::Mathf::Deg2Rad;
        // Every third mark, at 12, 3, 6 and 9, is longer.
        const float length = i % 3 == 0 ? 0.16f : 0.09f;
        S::Box(root, "Mark " + std::to_string(i), Vector3(0.05f, length, 0.01f), BLACK_PLASTIC,
               Vector3(std::sin(radians), std::cos(radians), 0.0f) * (radius - 0.2f) + Vector3(0.0f, 0.0f, -0.175f),
               Vector3(0.0f, 0.0f, -degrees));
    }
    // Ten past ten.
    const auto hand = [&](std::string name, float degrees, float length, float width) {
        const float radians = degrees * Engine::Mathf::Deg2Rad;
        // A box turns about its middle, so it is placed half its length out along its direction,
        // which brings its inner end to the centre of the clock.
        S::Box(root, std::move(name), Vector3(width, length, 0.01f), BLACK_PLASTIC,
               Vector3(std::sin(radians), std::cos(radians), 0.0f) * (0.5f * length) + Vector3(0.0f, 0.0f, -0.185f),
               Vector3(0.0f, 0.0f, -degrees));
    };
    // Ten o'clock is at -60 degrees, and ten minutes move the hour hand on by another 5.
    hand("Hour Hand", -55.0f, 0.35f, 0.06f);
    hand("Minute Hand", 60.0f, 0.55f, 0.04f);
    S::Cylinder(root, "Pin", 0.05f, 0.04f, BRASS, Vector3(0.0f, 0.0f, -0.19f), facing);
    S::Solid(root, Vector3(2.0f * radius, 2.0f * radius, 0.2f), Vector3(0.0f, 0.0f, -0.1f));
}

void BuildLamp(GameObject& root) {
    const float height = PropTemplates::LAMP_HEIGHT;
    constexpr float shade = 0.9f;
    S::Cylinder(root, "Base", 0.5f, 0.12f, BRASS, Vector3(0.0f, 0.06f, 0.0f));
    // The pole ends where the shade begins, at 5.4 - 0.9 = 4.5, and the shade then fills the rest
    // up to LAMP_HEIGHT.
    S::Cylinder(root, "Pole", 0.05f, height - shade, BRASS, Vector3(0.0f, 0.5f * (height - shade), 0.0f));
    // The bulb's centre is only 0.05 above the shade's lower rim while its radius is 0.18, so its
    // underside shows below the shade.
    Glow(root, "Bulb", 0.18f, Vector3(0.0f, height - shade + 0.05f, 0.0f));
    LampShade(root, Vector3(0.0f, height - shade, 0.0f), 0.72f, shade);
    SolidFootprint(root, Vector3(1.4f, height, 1.4f));
}

void BuildLamp2(GameObject& root) {
    const float height = PropTemplates::TABLE_LAMP_HEIGHT;
    constexpr float shade = 0.6f;
    S::Cylinder(root, "Base", 0.35f, 0.1f, CERAMIC, Vector3(0.0f, 0.05f, 0.0f));
    Sphere(root, "Body", 0.3f, CERAMIC, Vector3(0.0f, 0.4f, 0.0f));
    // The stem spans 0.65 to 1.15, reaching into both the body, which ends at 0.7, and the shade,
    // which begins at 1.1, so no gap opens at either joint.
    S::Cylinder(root, "Stem", 0.04f, 0.5f, BRASS, Vector3(0.0f, 0.9f, 0.0f));
    Glow(root, "Bulb", 0.12f, Vector3(0.0f, height - shade + 0.05f, 0.0f));
    LampShade(root, Vector3(0.0f, height - shade, 0.0f), 0.55f, shade);
    SolidFootprint(root, Vector3(1.1f, height, 1.1f));
}

void BuildWallLamp(GameObject& root) {
    S::Box(root, "Plate", Vector3(0.5f, 0.8f, 0.08f), BRASS, Vector3(0.0f, 0.0f, -0.04f));
    // The arm starts at the plate's front, z = -0.08, and ends at -0.78, just short of the lamp's
    // axis at -0.8 and well inside its lowest ring.
    S::Box(root, "Arm", Vector3(0.1f, 0.1f, 0.7f), BRASS, Vector3(0.0f, -0.15f, -0.43f));
    const Vector3 lamp(0.0f, -0.15f, -0.8f);
    Glow(root, "Bulb", 0.16f, lamp + Vector3(0.0f, 0.2f, 0.0f));
    // Open at the top: the rings widen upwards.
    constexpr int tiers = 3;
    // The radii are 0.36, 0.44 and 0.52. Each ring is 0.22 high and centred 0.22 above the last,
    // so they stack without gaps, starting at the height of the arm.
    for (int i = 0; i < tiers; ++i)
        S::Cylinder(root, "Shade " + std::to_string(i), 0.36f + 0.08f * static_cast<float>(i), 0.22f, SHADE,
                    lamp + Vector3(0.0f, 0.11f + 0.22f * static_cast<float>(i), 0.0f));
    S::Solid(root, Vector3(1.0f, 1.0f, 1.3f), Vector3(0.0f, 0.1f, -0.65f));
}

void BuildDoor(GameObject& root) {
    const Vector2 size = PropTemplates::DOOR_SIZE;
    constexpr float jamb = 0.2f;
    constexpr float frameDepth = 0.25f;
    for (const float side : {-1.0f, 1.0f})
        S::Box(root, side < 0.0f ? "Left Jamb" : "Right Jamb", Vector3(jamb, size.y, frameDepth), WHITE_PAINT,
               Vector3(side * 0.5f * (size.x - jamb), 0.5f * size.y, -0.5f * frameDepth));
    S::Box(root, "Header", Vector3(size.x, jamb, frameDepth), WHITE_PAINT,
           Vector3(0.0f, size.y - 0.5f * jamb, -0.5f * frameDepth));
    // The leaf fills the frame between the jambs and below the header, 3.4 by 7.6 at the current
    // size, and reaches down to the floor.
    const Vector2 leaf(size.x - 2.0f * jamb, size.y - jamb);
    S::Box(root, "Leaf", Vector3(leaf, 0.12f), DOOR_PAINT, Vector3(0.0f, 0.5f * leaf.y, -0.1f));
    const float panelWidth = 0.5f * leaf.x - 0.35f;
    for (const float side : {-1.0f, 1.0f}) {
        // Both formulas follow the leaf's width: at 3.4 each panel is 1.35 wide and centred 0.8
        // from the middle, which leaves 0.25 between the pair. The heights, in contrast, are fixed
        // numbers and must be adapted by hand if DOOR_SIZE changes.
        const float x = side * (0.25f * leaf.x - 0.05f);
        S::Box(root, side < 0.0f ? "Left Upper Panel" : "Right Upper Panel", Vector3(panelWidth, 3.2f, 0.04f),
               WHITE_PAINT, Vector3(x, 5.1f, -0.18f));
        S::Box(root, side < 0.0f ? "Left Lower Panel" : "Right Lower Panel", Vector3(panelWidth, 2.6f, 0.04f),
               WHITE_PAINT, Vector3(x, 1.8f, -0.18f));
    }
    S::Cylinder(root, "Rosette", 0.12f, 0.04f, BRASS, Vector3(1.2f, 3.6f, -0.18f), Vector3(90.0f, 0.0f, 0.0f));
    Sphere(root, "Knob", 0.12f, BRASS, Vector3(1.2f, 3.6f, -0.3f));
    S::Solid(root, Vector3(size, frameDepth), Vector3(0.0f, 0.5f * size.y, -0.5f * frameDepth));
}

void BuildWindow(GameObject& root) {
    const Vector2 size = PropTemplates::WINDOW_SIZE;
    constexpr float bar = 0.18f;
    constexpr float depth = 0.15f;
    // What the rails and stiles leave free, 3.64 by 3.84. The sky quad is slightly larger, so its
    // edges disappear inside the frame.
    const Vector2 opening = size - Vector2(2.0f * bar);
    S::Drawn(root, "Sky", Primitives::CreateQuad(opening.x + 0.02f, opening.y + 0.02f), PropArt::Sky(),
             Vector3(0.0f, 0.0f, -0.02f));
    for (const float side : {-1.0f, 1.0f}) {
        S::Box(root, side < 0.0f ? "Bottom Rail" : "Top Rail", Vector3(size.x, bar, depth), WHITE_PAINT,
               Vector3(0.0f, side * 0.5f * (size.y - bar), -0.5f * depth));
        S::Box(root, side < 0.0f ? "Left Stile" : "Right Stile", Vector3(bar, opening.y, depth), WHITE_PAINT,
               Vector3(side * 0.5f * (size.x - bar), 0.0f, -0.5f * depth));
        // The curtains hang clear of the frame at z = -0.4 and overlap its outer edge by 0.1, so
        // no wall shows between curtain and window. Their tops, at 2.7, cover the rod at 2.65.
        S::Box(root, side < 0.0f ? "Left Curtain" : "Right Curtain", Vector3(0.9f, size.y + 1.0f, 0.12f), CURTAIN,
               Vector3(side * (0.5f * size.x + 0.35f), 0.1f, -0.4f));
    }
    S::Box(root, "Mullion", Vector3(0.1f, opening.y, 0.08f), WHITE_PAINT, Vector3(0.0f, 0.0f, -0.06f));
    S::Box(root, "Transom", Vector3(opening.x, 0.1f, 0.08f), WHITE_PAINT, Vector3(0.0f, 0.3f, -0.06f));
    S::Box(root, "Sill", Vector3(size.x + 0.5f, 0.15f, 0.5f), WHITE_PAINT,
           Vector3(0.0f, -0.5f * size.y - 0.075f, -0.25f));
    // A cylinder's length runs along y, so a quarter turn about z lays the rod level.
    S::Cylinder(root, "Rod", 0.05f, size.x + 2.4f, BRASS, Vector3(0.0f, 0.5f * size.y + 0.55f, -0.45f),
                Vector3(0.0f, 0.0f, 90.0f));
    // The box takes in curtains and rod as well as the frame, so it is wider and higher than
    // WINDOW_SIZE.
    S::Solid(root, Vector3(size.x + 2.5f, size.y + 1.2f, 0.5f), Vector3(0.0f, 0.0f, -0.25f));
}

// One book of a wall shelf: upright unless `lean` tips it (degrees, to the left).
struct Book {
    float thickness;
    float height;
    Color color;
    float lean = 0.0f;
};

// A board on two brackets with its books, left to right, the first at `fromX`.
void WallShelf(GameObject& root, std::span<const Book> books, float fromX) {
    const float width = PropTemplates::WALL_SHELF_WIDTH;
    // The board hangs below the origin, so its upper surface is y = 0 and a book's height can be
    // used without any offset.
    S::Box(root, "Board", Vector3(width, BOARD, WALL_SHELF_DEPTH), LIGHT_WOOD,
           Vector3(0.0f, -0.5f * BOARD, -0.5f * WALL_SHELF_DEPTH));
    for (const float side : {-1.0f, 1.0f})
        S::Box(root, side < 0.0f ? "Left Bracket" : "Right Bracket", Vector3(0.08f, 0.5f, 0.6f), STEEL,
               Vector3(side * 0.37f * width, -BOARD - 0.25f, -0.3f));
    // The left edge of the next book, carried from one to the next.
    float x = fromX;
    int index = 0;
    for (const Book& book : books) {
        // Depths repeat as 0.55, 0.59 and 0.63. The backs line up 0.05 from the wall, so the
        // difference shows as uneven spines in front.
        const float depth = 0.55f + 0.04f * static_cast<float>(index % 3);
        const float radians = book.lean * Engine::Mathf::Deg2Rad;
        // A leaning book rests on its bottom right corner.
        const Vector2 centre =
            book.lean == 0.0f
                ? Vector2(x + 0.5f * book.thickness, 0.5f * book.height)
                : Vector2(x + book.thickness, 0.0f) -
                      Vector2(0.5f * book.thickness * std::cos(radians) + 0.5f * book.height * std::sin(radians),
                              0.5f * book.thickness * std::sin(radians) - 0.5f * book.height * std::cos(radians));
        S::Box(root, "Book " + std::to_string(index++), Vector3(book.thickness, book.height, depth), book.color,
               Vector3(centre, -0.5f * depth - 0.05f), Vector3(0.0f, 0.0f, book.lean));
        // An upright book moves the edge on by its thickness and a gap of 0.01: after a first book
        // of 0.18 at -1.3, the next starts at -1.11.
        x += book.lean == 0.0f ? book.thickness + 0.01f
                               : book.thickness / std::cos(radians) + book.height * std::sin(radians);
    }
    // Spans y = -0.12 to 1.08, which takes in the board and upright books up to 1.0 high; a taller
    // book would stick out of it. The brackets lie below.
    S::Solid(root, Vector3(width, 1.2f, WALL_SHELF_DEPTH), Vector3(0.0f, 0.6f - BOARD, -0.5f * WALL_SHELF_DEPTH));
}

void BuildShelfWithBooks(GameObject& root) {
    // The thicknesses add up to 1.79, so with the gaps the row ends near x = 0.58, well before the
    // board's end at 1.5. WallShelf does not check this, so added books have to be counted by
    // hand.
    constexpr std::array<Book, 10> books{{{0.18f, 0.9f, BOOK_RED},
                                          {0.14f, 0.8f, BOOK_CREAM},
                                          {0.22f, 1.0f, BOOK_BLUE},
                                          {0.16f, 0.85f, BOOK_GREEN},
                                          {0.2f, 0.95f, BOOK_BROWN},
                                          {0.12f, 0.75f, BOOK_ORANGE},
                                          {0.18f, 0.9f, BOOK_BLUE},
                                          {0.24f, 1.0f, BOOK_RED},
                                          {0.15f, 0.8f, BOOK_CREAM},
                                          {0.2f, 0.88f, BOOK_GREEN}}};
    WallShelf(root, books, -1.3f);
}

void BuildShelfWithBooks2(GameObject& root) {
    constexpr std::array<Book, 6> books{{{0.2f, 1.0f, BOOK_GREEN},
                                         {0.16f, 0.9f, BOOK_ORANGE},
                                         {0.22f, 0.95f, BOOK_BROWN},
                                         {0.14f, 0.8f, BOOK_BLUE},
                                         {0.18f, 0.92f, BOOK_CREAM},
                                         {0.2f, 0.85f, BOOK_RED}}};
    WallShelf(root, books, -1.35f);
    constexpr std::array<Color, 3> stack{BOOK_BLUE, BOOK_RED, BOOK_CREAM};
    // The row of upright books ends at about x = -0.2 and the widest lying book starts at 0.4,
    // which leaves the stack free of them.
    for (size_t i = 0; i < stack.size(); ++i)
        S::Box(root, "Lying Book " + std::to_string(i), Vector3(0.9f - 0.08f * static_cast<float>(i), 0.16f, 0.6f),
               stack[i], Vector3(0.85f, 0.08f + 0.16f * static_cast<float>(i), -0.35f));
}

void BuildShelfWithBooks3(GameObject& root) {
    constexpr std::array<Book, 6> books{{{0.22f, 0.95f, BOOK_BROWN},
                                         {0.18f, 0.85f, BOOK_BLUE},
                                         {0.16f, 1.0f, BOOK_CREAM},
                                         {0.2f, 0.9f, BOOK_RED},
                                         {0.14f, 0.8f, BOOK_GREEN},
                                         {0.2f, 0.9f, BOOK_ORANGE, 20.0f}}};
    WallShelf(root, books, -1.3f);
    // Its centre is half its height up, so the pot stands on the board; the plant's sphere dips
    // 0.07 below the pot's rim.
    S::Cylinder(root, "Pot", 0.2f, 0.35f, TERRACOTTA, Vector3(1.0f, 0.175f, -0.4f));
    Sphere(root, "Plant", 0.32f, LEAVES, Vector3(1.0f, 0.6f, -0.4f));
}

void BuildFinishTape(GameObject& root) {
    TrackTemplates::FinishGate(root);
    // One slim solid for each side of the gate, as tall as the gate, set apart along z; nothing
    // solid is added here between them, where the track passes.
    for (const float side : {-1.0f, 1.0f})
        S::Solid(root, Vector3(0.2f, TrackTemplates::GATE_HEIGHT, 0.2f),
                 Vector3(0.0f, 0.5f * TrackTemplates::GATE_HEIGHT, side * TrackTemplates::GATE_HALF_DEPTH));
}

// Each prop is marked with its kind for the authoring tools.
void RegisterProp(Item item, void (*build)(GameObject&)) {
    // Item and builder are captured by value because the function is kept and runs after this call
    // has returned. The mark is added before the builder runs, so it is already there while the
    // parts are made.
    Engine::Template::Register(std::string(ItemName(item)), [item, build](GameObject& root) {
        root.AddComponent<SavableItem>()->item = item;
        build(root);
    });
}

}  // namespace

// The template's name comes from ItemName and not from the builder, so BadsideDrawer keeps its own
// spelling although BuildBedsideDrawer makes it. A new kind needs its own entry here before it can
// be built by name.
void PropTemplates::Register() {
    RegisterProp(Item::Shelf, BuildShelf);
    RegisterProp(Item::StackedShelf, BuildStackedShelf);
    RegisterProp(Item::BadsideDrawer, ObstacleTemplates::BuildBedsideDrawer);
    RegisterProp(Item::LowShelf, BuildLowShelf);
    RegisterProp(Item::TVSet, BuildTVSet);
    RegisterProp(Item::Picture, BuildPicture);
    RegisterProp(Item::WallClock, BuildWallClock);
    RegisterProp(Item::Lamp, BuildLamp);
    RegisterProp(Item::Lamp2, BuildLamp2);
    RegisterProp(Item::WallLamp, BuildWallLamp);
    RegisterProp(Item::Door, BuildDoor);
    RegisterProp(Item::Pano, BuildPano);
    RegisterProp(Item::Window, BuildWindow);
    RegisterProp(Item::CupPyramid, ObstacleTemplates::BuildCupPyramid);
    RegisterProp(Item::RoadBlock, ObstacleTemplates::BuildRoadBlock);
    RegisterProp(Item::ShelfWithBooks, BuildShelfWithBooks);
    RegisterProp(Item::ShelfWithBooks2, BuildShelfWithBooks2);
    RegisterProp(Item::ShelfWithBooks3, BuildShelfWithBooks3);
    RegisterProp(Item::FinishTape, BuildFinishTape);
}

}  // namespace Kelvane
