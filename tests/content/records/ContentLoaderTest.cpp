/*
 * Checks that ContentLoader turns a directory of JSON files into records, and that it reports bad
 * content with one exact message. The fixture keeps parts, props, camera settings and a level as
 * JSON members; a test edits them, and Load writes them to a temporary directory before calling
 * the loader. A table of spoilt cases drives one parameterised test, each row pairing an edit with
 * the message it must produce. The last test loads the authored content with the real templates
 * registered and checks that its levels between them use the expected part templates and the named
 * prop kinds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "content/records/ContentLoader.h"
#include "content/templates/ContentTemplates.h"
#include "content/templates/RoverPartTemplates.h"
#include "engine/core/Template.h"
#include "game/flow/Item.h"
#include "game/flow/LevelDatabase.h"
#include "tests/content/records/LevelTrial.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDirectory.h"

namespace Kelvane::Testing {
namespace {

using Json = nlohmann::json;

// A small content directory that loads, written out after each case has spoilt one file.
class ContentLoaderTest : public Engine::Testing::EngineTest {
public:
    // Builds content that loads without error, so a case that changes one thing can be sure which
    // change caused the message. The base set-up runs first because the template registrations
    // below go into the engine.
    void SetUp() override {
        EngineTest::SetUp();
        // An output file stream does not create missing directories, so without this the level
        // files would silently not be written.
        std::filesystem::create_directories(directory.File("levels"));
        // Records refer to templates by name and the loader refuses a name that is not registered.
        // Empty builders are enough, since these cases compare names and build no objects. "Rover
        // Body" has to keep this name: the loader accepts no other template for a body.
        for (const char* name : {"Rover Body", "Body Look", "Test Wheel", "Wheel Look", "Test Booster", "Test Shelf"})
            Engine::Template::Register(name, [](Engine::GameObject&) {});
        // The cases address records by index: 0 is the body, 1 the wheel, 2 the booster. The
        // booster fills in many optional fields, while the wheel leaves them out so that defaults
        // can be checked against it.
        parts = Json::parse(R"({
            "parts": [
                {"name": "Body", "type": "Body", "partObject": "Rover Body", "buildVisuals": "Body Look"},
                {"name": "Wheel", "type": "Wheel", "partObject": "Test Wheel", "buildVisuals": "Wheel Look"},
                {"name": "Booster", "type": "Booster", "partObject": "Test Booster", "buildVisuals": "Wheel Look",
                 "hasButton": true, "isToggle": true, "iconColor": [1, 0.5, 0.25, 1],
                 "hasCooldown": true, "cooldownTime": 2.5, "isPerSecond": true}
            ],
            "slotNames": ["Rear", "Front"],
            "allowedSlotsArray": [{"slots": [0, 1]}]
        })");
        // One record is enough to test duplicates, because that case appends a copy of entry 0 and
        // expects the complaint at entry 1.
        props =
            Json::parse(R"({"props": [{"type": "Shelf", "propObject": "Test Shelf", "spawnPosition": [1, 2, 3]}]})");
        // The entry is identified by its aspect ratio: a second entry with 0.5 is refused, even
        // though it is otherwise well formed.
        camera = Json::parse(R"({"settings": [{"ratioLabel": "tall", "aspectRatio": 0.5,
            "startPosition": [0, 1, -8], "startRotation": [6, 0, 0],
            "targetOffset": [2, 2, -16], "targetRotationOffset": [7, 0, 0]}]})");
        // The open points and parts match exactly. The booster is already on point 4, which leaves
        // 0 and 1 for the two loose wheels; the second wheel accepts just 0, so the first must
        // take 1. Changing any of these slot lists can make the level unsolvable and break cases
        // that expect it to load. The key is spelt "alowedSlots" here and in the messages, and the
        // spelling must match what the loader reads.
        level = Json::parse(R"({
            "bodyPart": "Body",
            "activeSlots": [0, 1, 4],
            "parts": [
                {"part": "Wheel", "alowedSlots": [0, 1]},
                {"part": "Wheel", "alowedSlots": [0]},
                {"part": "Booster", "alowedSlots": [4], "isPlacedAlready": true, "slot": 4}
            ],
            "cardboards": [
                {"position": [0, 0, 0], "startTape": true, "points": [
                    {"position": [-4, -0.85, 0], "rightKey": [3, 0, 0], "battery": true},
                    {"position": [20, -0.85, 1], "leftKey": [-3, 0, 0]}
                ]}
            ],
            "itemSaves": [{"prop": "Shelf", "position": [5, -6, 4], "rotation": [0, 90, 0]}],
            "finishPosition": [18, -0.85, 0]
        })");
    }

    // Writes the four files (and `extraLevels` more copies of the level) and loads them.
    std::optional<GameContent> Load(std::string& error, int extraLevels = 0) const {
        // The members are written out again on each call, so edits made to them beforehand reach
        // the disk and any of these four files changed by hand is overwritten. Files under other
        // names, such as an extra level written by a case, stay in place.
        Write("parts.json", parts.dump());
        Write("props.json", props.dump());
        Write("camera.json", camera.dump());
        Write("levels/level_01.json", level.dump());
        // Numbering goes on from level_01: one extra level writes level_02.json, and none skips
        // the loop. The zero is added below 10, so the tenth file is level_10.json.
        for (int i = 2; i <= extraLevels + 1; ++i)
            Write("levels/level_" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".json", level.dump());
        return ContentLoader::Load(directory.Path(), error);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the loader opens the file. An existing file is replaced. A failed open is not
    // reported here and would show up as a loader message instead.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(directory.File(name)) << text; }

    Engine::Testing::TempDirectory directory;
    // These are public because the lambdas in the table are not members of the fixture, yet some
    // of them reach the documents or Write through a fixture reference.
    Json parts, props, camera, level;
};

// Follows values from the JSON to the records, covering given fields, omitted fields and
// references between files.
TEST_F(ContentLoaderTest, TheRecordsCarryTheirAuthoredValuesAndShareThePartRecords) {
    std::string error;
    // The extra copy makes two level files, so the level count below shows that more than the
    // first file was read.
    const std::optional<GameContent> content = Load(error, 1);
    ASSERT_TRUE(content) << error;
    const LevelDatabase& database = *content->levels;
    // Fatal checks on the counts come before the indexed access, so a short list ends the test
    // instead of being read past its end.
    ASSERT_EQ(database.PartsAmount(), 3);
    ASSERT_EQ(database.LevelsAmount(), 2);
    // Parts are numbered from 0 in file order, which makes 2 the booster.
    const RoverPart& booster = *database.GetPart(2);
    EXPECT_EQ(booster.Type(), RoverPartType::Booster);
    EXPECT_EQ(booster.PartObject().Name(), "Test Booster");
    EXPECT_EQ(booster.BuildVisuals().Name(), "Wheel Look");
    EXPECT_TRUE(booster.HasButton());
    EXPECT_TRUE(booster.IsToggle());
    EXPECT_TRUE(booster.HasCooldown());
    EXPECT_FLOAT_EQ(booster.CooldownTime(), 2.5f);
    EXPECT_TRUE(booster.IsPerSecond());
    EXPECT_EQ(booster.IconColor(), (Engine::Color{1.0f, 0.5f, 0.25f, 1.0f}));
    EXPECT_EQ(booster.ShadowColor(), Engine::Color::Black()) << "absent fields keep their defaults";
    // The wheel's JSON has no "hasButton", so this checks the default, and also that the booster's
    // setting did not spill into another record.
    EXPECT_FALSE(database.GetPart(1)->HasButton());
    EXPECT_EQ(database.slotNames, (std::vector<std::string>{"Rear", "Front"}));
    ASSERT_EQ(database.allowedSlotsArray.size(), 1u);
    EXPECT_EQ(database.allowedSlotsArray[0].slots, (std::vector<int32_t>{0, 1}));

    ASSERT_EQ(database.PropAmount(), 1);
    EXPECT_EQ(database.GetProp(0)->Type(), Item::Shelf);
    EXPECT_EQ(database.GetProp(0)->PropObject().Name(), "Test Shelf");
    EXPECT_EQ(database.GetProp(0)->spawnPosition, Engine::Vector3(1.0f, 2.0f, 3.0f));

    // Both level files hold the same text, so the values expected below do not depend on which of
    // them is returned.
    const Level& first = database.GetLevel(1);
    // This compares addresses, not contents: a level that held an equal copy of the body record
    // would fail.
    EXPECT_EQ(first.BodyPart(), database.GetPart(0)) << "levels hold the database's own records";
    ASSERT_EQ(first.PartsAmount(), 3);
    EXPECT_EQ(first.Parts()[0].Part(), database.GetPart(1));
    EXPECT_EQ(first.Parts()[1].AlowedSlots(), (std::vector<int32_t>{0}));
    EXPECT_TRUE(first.Parts()[2].IsPlacedAlready());
    EXPECT_EQ(first.Parts()[2].Slot(), 4);
    EXPECT_EQ(first.activeSlots, (std::vector<int32_t>{0, 1, 4}));
    ASSERT_EQ(first.Cardboards().size(), 1u);
    const CardboardSave& strip = first.Cardboards()[0];
    EXPECT_TRUE(strip.startTape);
    // "endTape" is absent from the JSON, so false is the default here, unlike "startTape", which
    // is set to true.
    EXPECT_FALSE(strip.endTape);
    ASSERT_EQ(strip.points.size(), 2u);
    EXPECT_TRUE(strip.points[0].battery);
    EXPECT_EQ(strip.points[0].rightKey, Engine::Vector3(3.0f, 0.0f, 0.0f));
    // The first point gives a right key and no left key; the missing vector must come out as zero.
    EXPECT_EQ(strip.points[0].leftKey, Engine::Vector3(0.0f));
    EXPECT_EQ(strip.points[1].position, Engine::Vector3(20.0f, -0.85f, 1.0f));
    ASSERT_EQ(first.itemSaves.size(), 1u);
    // Compares kind, position and rotation in one go through the equality of PropSave.
    EXPECT_EQ(first.itemSaves[0], PropSave(Item::Shelf, Engine::Vector3(5, -6, 4), Engine::Vector3(0, 90, 0)));
    EXPECT_EQ(first.finishPosition, Engine::Vector3(18.0f, -0.85f, 0.0f));

    ASSERT_EQ(content->cameraSettings.size(), 1u);
    const Wainshop::AspectRatioSettings& pose = content->cameraSettings[0];
    EXPECT_EQ(pose.RatioLabel(), "tall");
    EXPECT_FLOAT_EQ(pose.AspectRatio(), 0.5f);
    EXPECT_EQ(pose.TargetOffset(), Engine::Vector3(2.0f, 2.0f, -16.0f));
}

// One row of the table: a test name, the edit that spoils the content and the message expected for
// it.
struct Malformed {
    // Becomes the last part of the test's name, so it must be unique within the table and made of
    // letters and digits, as GoogleTest requires.
    const char* name;
    // Spoils the content in the fixture.
    std::function<void(ContentLoaderTest&, Json& parts, Json& props, Json& camera, Json& level)> spoil;
    // Compared in full, so rewording a loader message or renaming a field means updating the
    // matching rows.
    std::string message;
};

// Adds the table row as a parameter while keeping the fixture's set-up, so each case starts from
// fresh, unspoilt documents.
class ContentLoaderMalformedTest : public ContentLoaderTest, public ::testing::WithParamInterface<Malformed> {};

// The edit has to come before Load, which writes the documents out. The references passed to the
// lambda are the fixture's own members, so changes made through them are what gets written. A row
// that writes an extra level file does so directly, and Load leaves that file alone.
TEST_P(ContentLoaderMalformedTest, StopsWithOneMessageNamingTheFileAndTheField) {
    GetParam().spoil(*this, parts, props, camera, level);
    std::string error;
    EXPECT_FALSE(Load(error));
    EXPECT_EQ(error, GetParam().message);
}

using Self = ContentLoaderTest;

// clang-format off
const Malformed MALFORMED[] = {
    {"PartType", [](Self&, Json& p, Json&, Json&, Json&) { p["parts"][1]["type"] = "Wheeel"; },
     "parts.json: field parts[1].type: expected one of Body, Wheel, Booster"},
    {"UnknownPartTemplate", [](Self&, Json& p, Json&, Json&, Json&) { p["parts"][1]["partObject"] = "Weel"; },
     "parts.json: field parts[1].partObject: no template is registered as \"Weel\""},
    {"UnknownVisualsTemplate", [](Self&, Json& p, Json&, Json&, Json&) { p["parts"][2]["buildVisuals"] = "Look"; },
     "parts.json: field parts[2].buildVisuals: no template is registered as \"Look\""},
    {"BodyOfAnotherTemplate", [](Self&, Json& p, Json&, Json&, Json&) { p["parts"][0]["partObject"] = "Test Wheel"; },
     "parts.json: field parts[0].partObject: a body is built from \"Rover Body\", whose snap points the levels "
     "number"},
    {"TwoRecordsOfOneName", [](Self&, Json& p, Json&, Json&, Json&) { p["parts"][1]["name"] = "Body"; },
     "parts.json: field parts[1].name: \"Body\" names two records"},
    {"MisspeltPartField", [](Self&, Json& p, Json&, Json&, Json&) { p["parts"][2]["hasButon"] = true; },
     "parts.json: field parts[2].hasButon: unknown field"},
    {"ColourOfThreeChannels", [](Self&, Json& p, Json&, Json&, Json&) { p["parts"][2]["iconColor"] = {1, 1, 1}; },
     "parts.json: field parts[2].iconColor: expected an array of 4 numbers from 0 to 1"},
    {"ColourAboveOne", [](Self&, Json& p, Json&, Json&, Json&) { p["parts"][2]["shadowColor"] = {1, 2, 1, 1}; },
     "parts.json: field parts[2].shadowColor: expected an array of 4 numbers from 0 to 1"},
    {"NegativeCooldown", [](Self&, Json& p, Json&, Json&, Json&) { p["parts"][2]["cooldownTime"] = -1; },
     "parts.json: field parts[2].cooldownTime: expected a number of 0 or more"},
    {"UnknownIcon", [](Self&, Json& p, Json&, Json&, Json&) { p["parts"][2]["buttonSprite"] = "Rockket"; },
     "parts.json: field parts[2].buttonSprite: no icon is named \"Rockket\""},
    {"NoPartRecords", [](Self&, Json& p, Json&, Json&, Json&) { p["parts"] = Json::array(); },
     "parts.json: field parts: expected at least one record"},
    {"SlotNameNotAString", [](Self&, Json& p, Json&, Json&, Json&) { p["slotNames"][1] = 1; },
     "parts.json: field slotNames[1]: expected a string"},
    {"PartsFileNotAnObject", [](Self& s, Json&, Json&, Json&, Json&) { s.parts = nullptr; },
     "parts.json: expected an object"},
    {"UnknownPropKind", [](Self&, Json&, Json& p, Json&, Json&) { p["props"][0]["type"] = "Lampp"; },
     "props.json: field props[0].type: no prop kind is named \"Lampp\""},
    {"TwoRecordsOfOneProp", [](Self&, Json&, Json& p, Json&, Json&) { p["props"].push_back(p["props"][0]); },
     "props.json: field props[1].type: \"Shelf\" has two records"},
    {"UnknownPropTemplate", [](Self&, Json&, Json& p, Json&, Json&) { p["props"][0]["propObject"] = "Shelf"; },
     "props.json: field props[0].propObject: no template is registered as \"Shelf\""},
    {"NoCameraSettings", [](Self&, Json&, Json&, Json& c, Json&) { c["settings"] = Json::array(); },
     "camera.json: field settings: expected at least one entry"},
    {"CameraVectorOfTwo", [](Self&, Json&, Json&, Json& c, Json&) { c["settings"][0]["startPosition"] = {0, 0}; },
     "camera.json: field settings[0].startPosition: expected an array of 3 numbers"},
    {"CameraRatioMissing", [](Self&, Json&, Json&, Json& c, Json&) { c["settings"][0].erase("aspectRatio"); },
     "camera.json: field settings[0].aspectRatio: missing"},
    {"CameraRatioTwice", [](Self&, Json&, Json&, Json& c, Json&) { c["settings"].push_back(c["settings"][0]); },
     "camera.json: field settings[1].aspectRatio: two entries are made for the same ratio"},
    {"AllowedSlotNotAnInteger", [](Self&, Json&, Json&, Json&, Json& l) { l["parts"][1]["alowedSlots"][0] = "0"; },
     "levels/level_01.json: field parts[1].alowedSlots[0]: expected an integer"},
    {"UnknownPart", [](Self&, Json&, Json&, Json&, Json& l) { l["parts"][0]["part"] = "Rokcet"; },
     "levels/level_01.json: field parts[0].part: no rover part is named \"Rokcet\" in parts.json"},
    {"BodyThatIsAWheel", [](Self&, Json&, Json&, Json&, Json& l) { l["bodyPart"] = "Wheel"; },
     "levels/level_01.json: field bodyPart: the record is not a body"},
    {"BodyMountedOnABody", [](Self&, Json&, Json&, Json&, Json& l) { l["parts"][0]["part"] = "Body"; },
     "levels/level_01.json: field parts[0].part: a body cannot be mounted on a body"},
    {"SnapPointOutsideTheBody", [](Self&, Json&, Json&, Json&, Json& l) { l["activeSlots"][1] = 7; },
     "levels/level_01.json: field activeSlots[1]: snap point 7 is not one of the body's 7 (0 to 6)"},
    {"AllowedSlotOutsideTheBody", [](Self&, Json&, Json&, Json&, Json& l) { l["parts"][0]["alowedSlots"][1] = -1; },
     "levels/level_01.json: field parts[0].alowedSlots[1]: snap point -1 is not one of the body's 7 (0 to 6)"},
    {"SnapPointOpenTwice", [](Self&, Json&, Json&, Json&, Json& l) { l["activeSlots"] = {0, 1, 0, 4}; },
     "levels/level_01.json: field activeSlots[2]: snap point 0 is listed twice"},
    {"PlacedOnAClosedPoint", [](Self&, Json&, Json&, Json&, Json& l) { l["activeSlots"] = {0, 1}; },
     "levels/level_01.json: field parts[2].slot: snap point 4 is not open in activeSlots"},
    {"PlacedWithoutASlot", [](Self&, Json&, Json&, Json&, Json& l) { l["parts"][2].erase("slot"); },
     "levels/level_01.json: field parts[2].slot: missing for a part that is placed already"},
    {"TwoPlacedOnOnePoint", [](Self&, Json&, Json&, Json&, Json& l) { l["parts"].push_back(l["parts"][2]); },
     "levels/level_01.json: field parts[3].slot: snap point 4 already holds a placed part"},
    {"OpenPointNoPartCanTake",
     [](Self&, Json&, Json&, Json&, Json& l) {
         // The booster holds 4, so points 0, 1 and 3 remain for two loose wheels. Each of the
         // three is accepted by some wheel, so looking at the points one by one would find nothing
         // wrong; the level fails because two parts cannot fill three points.
         l["activeSlots"] = {0, 1, 3, 4};
         // Just this wheel accepts 3. If it went there, the other wheel could cover 0 or 1 but not
         // both.
         l["parts"][0]["alowedSlots"] = {0, 1, 3};
         // Widened from 0 alone so that 0 and 1 can both be filled, which leaves 3 as the point
         // named in the message.
         l["parts"][1]["alowedSlots"] = {0, 1};
     },
     "levels/level_01.json: field activeSlots: open snap point 3 cannot be filled by the loose parts"},
    {"LoosePartWithoutAnOpenPoint", [](Self&, Json&, Json&, Json&, Json& l) { l["parts"][1]["alowedSlots"] = {2}; },
     "levels/level_01.json: field parts[1].alowedSlots: none of these snap points is open for the part"},
    {"StripWithoutPoints", [](Self&, Json&, Json&, Json&, Json& l) { l["cardboards"][0]["points"] = Json::array(); },
     "levels/level_01.json: field cardboards[0].points: a strip needs at least one point"},
    {"StripWithoutPosition", [](Self&, Json&, Json&, Json&, Json& l) { l["cardboards"][0].erase("position"); },
     "levels/level_01.json: field cardboards[0].position: missing"},
    {"BatteryNotABool", [](Self&, Json&, Json&, Json&, Json& l) { l["cardboards"][0]["points"][1]["battery"] = 1; },
     "levels/level_01.json: field cardboards[0].points[1].battery: expected true or false"},
    {"PropWithoutARecord", [](Self&, Json&, Json&, Json&, Json& l) { l["itemSaves"][0]["prop"] = "Lamp"; },
     "levels/level_01.json: field itemSaves[0].prop: props.json has no record for \"Lamp\""},
    {"UnknownPropInALevel", [](Self&, Json&, Json&, Json&, Json& l) { l["itemSaves"][0]["prop"] = "Sofa"; },
     "levels/level_01.json: field itemSaves[0].prop: no prop kind is named \"Sofa\""},
    {"FinishMissing", [](Self&, Json&, Json&, Json&, Json& l) { l.erase("finishPosition"); },
     "levels/level_01.json: field finishPosition: missing"},
    {"MisspeltLevelField", [](Self&, Json&, Json&, Json&, Json& l) { l["finnishPosition"] = {0, 0, 0}; },
     "levels/level_01.json: field finnishPosition: unknown field"},
    {"LevelNotAnObject", [](Self&, Json&, Json&, Json&, Json& l) { l = Json::array(); },
     "levels/level_01.json: expected an object"},
    {"GapInTheLevelNumbers", [](Self& s, Json&, Json&, Json&, Json& l) { s.Write("levels/level_03.json", l.dump()); },
     "levels/level_02.json: missing (the levels are numbered from 01 without gaps)"},
    {"LevelFileNamedOtherwise", [](Self& s, Json&, Json&, Json&, Json& l) { s.Write("levels/level_2.json", l.dump()); },
     "levels/level_2.json: not a level file name (expected level_01.json and on)"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, ContentLoaderMalformedTest, ::testing::ValuesIn(MALFORMED),
                         [](const ::testing::TestParamInfo<Malformed>& info) { return info.param.name; });

// Three failures follow one another in the same directory. The first load must succeed, which
// shows that each later failure comes from the step just before it.
TEST_F(ContentLoaderTest, AFileThatIsNotJsonOrIsAbsentIsNamed) {
    std::string error;
    ASSERT_TRUE(Load(error)) << error;
    // The text breaks off inside the array, so the file exists but cannot be parsed.
    Write("props.json", "{\"props\": [");
    // Calls the loader directly, because the fixture's Load would write a good props.json over the
    // broken one.
    EXPECT_FALSE(ContentLoader::Load(directory.Path(), error));
    // Only the start is compared, as the rest of the message is the detail of the parse failure.
    EXPECT_TRUE(error.starts_with("props.json: not valid JSON: ")) << error;

    std::filesystem::remove(directory.File("props.json"));
    EXPECT_FALSE(ContentLoader::Load(directory.Path(), error));
    EXPECT_EQ(error, "props.json: the file cannot be read");

    // The directory is emptied but has to exist again, so that the case is about absent level
    // files and not an absent directory.
    std::filesystem::remove_all(directory.File("levels"));
    std::filesystem::create_directories(directory.File("levels"));
    // The previous step deleted this file; without it the loader would stop at props.json and not
    // get as far as the levels.
    Write("props.json", props.dump());
    EXPECT_FALSE(ContentLoader::Load(directory.Path(), error));
    EXPECT_EQ(error, "levels: no level files (expected level_01.json and on)");
}

// The real content, with the real templates.
class AuthoredContentTest : public Engine::Testing::EngineTest {};

// Guards the authored files as a whole: they must load, and a part template or prop kind that no
// level uses is reported by name.
TEST_F(AuthoredContentTest, LoadsWithEveryKindOfPartAndPropInItsLevels) {
    // Must come before the load, since the loader checks the template names in the records against
    // those registered.
    ContentTemplates::Register();
    std::string error;
    const std::optional<GameContent> content = ContentLoader::Load(ROVER_CONTENT_DIR, error);
    ASSERT_TRUE(content) << error;
    const LevelDatabase& database = *content->levels;
    // Lower bounds, so levels can be added without touching the test.
    EXPECT_GE(database.LevelsAmount(), 20);
    EXPECT_GE(content->cameraSettings.size(), 2u);

    // Collects template names and not record names, so two records built from one template count
    // as the same kind of part. Sets make repeats across levels harmless.
    std::set<std::string> partTemplates;
    std::set<Item> props;
    for (const auto& level : database.levels) {
        // The body is held apart from the level's part list, so it is added separately.
        partTemplates.insert(level->BodyPart()->PartObject().Name());
        for (const RoverPartData& part : level->Parts()) partTemplates.insert(part.Part()->PartObject().Name());
        for (const PropSave& prop : level->itemSaves) props.insert(prop.Prop());
    }
    // The list is written out by hand: a new part template is not checked until it is added here.
    // The name is turned into a string because the set looks up by its own key type.
    for (const std::string_view name :
         {RoverPartTemplates::BODY, RoverPartTemplates::WHEEL, RoverPartTemplates::SPIKED_WHEEL,
          RoverPartTemplates::ROCKET, RoverPartTemplates::FAN, RoverPartTemplates::WINGS})
        EXPECT_TRUE(partTemplates.contains(std::string(name))) << name << " is in no level";
    // Walks the numeric values of the enum from 0 up to and including FinishTape, so a kind with a
    // higher value would not be covered.
    for (int32_t value = 0; value <= static_cast<int32_t>(Item::FinishTape); ++value) {
        const Item item = static_cast<Item>(value);
        // Values without a name are skipped; content refers to props by name, so no level could
        // ask for them.
        if (!ItemName(item).empty()) {
            EXPECT_TRUE(props.contains(item)) << ItemName(item) << " is in no level";
        }
    }
}

}  // namespace
}  // namespace Kelvane::Testing
