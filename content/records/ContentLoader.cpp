/*
 * Loads the game's content records from JSON files and checks them so thoroughly that a bad
 * reference or an unfillable level stops the load with a message. Load reads parts, then props,
 * then camera settings, then the levels; the order matters because levels refer to parts by name
 * and to props by kind, and both are looked up in the Catalog filled so far. ReadFile wraps each
 * file: it parses the text, lets a Read function pull the fields through a RecordReader and puts
 * the file name before the problem found. The first file with a problem ends the load without
 * content.
 */
#include "content/records/ContentLoader.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "content/records/PartPlacement.h"
#include "content/records/RecordReader.h"
#include "content/templates/IconArt.h"
#include "content/templates/RoverPartTemplates.h"
#include "engine/core/Paths.h"
#include "engine/core/Template.h"
#include "game/flow/Item.h"

namespace Kelvane {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
// Marks a field that a record must have. A field read without it may be absent: Read then returns
// false without a failure, and the member keeps its default.
constexpr RecordReader::Presence REQUIRED = RecordReader::Presence::Required;

constexpr std::string_view PARTS_FILE = "parts.json";
constexpr std::string_view PROPS_FILE = "props.json";
constexpr std::string_view CAMERA_FILE = "camera.json";
constexpr std::string_view LEVELS_FOLDER = "levels";
constexpr std::string_view LEVEL_PREFIX = "level_";
constexpr std::string_view LEVEL_SUFFIX = ".json";

// The one body template; the levels number its snap points.
constexpr int32_t SNAP_POINTS = static_cast<int32_t>(RoverPartTemplates::BODY_SLOTS.size());

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The records read so far, which the files read after them refer to.
struct Catalog {
    // Parallel to database.roverParts.
    std::vector<std::string> partNames;
    // Filled file by file and moved into the finished content at the end of Load.
    LevelDatabase database;

    // Returns the shared record itself, so every level that names a part points to the same object
    // as the database. An unknown name gives null, which ReadPart also uses to detect duplicates.
    std::shared_ptr<const RoverPart> Part(std::string_view name) const {
        for (size_t i = 0; i < partNames.size(); ++i)
            if (partNames[i] == name) return database.roverParts[i];
        return nullptr;
    }
    // Serves two checks: ReadProp refuses a second record of a kind, and ReadItemSave refuses a
    // kind without a record.
    bool HasProp(Item item) const {
        return std::any_of(database.prop.begin(), database.prop.end(),
                           [item](const Prop& p) { return p.Type() == item; });
    }
};

// Reads one file and hands its top-level object to `fields`; false with `error` set to the
// file's first problem.
template <class Fields>
bool ReadFile(const fs::path& contentDir, const std::string& name, std::string& error, Fields fields) {
    std::string text;
    if (!Engine::AtomicFile::Read((contentDir / name).string(), text)) {
        error = name + ": the file cannot be read";
        return false;
    }
    Json root;
    // The parser throws on malformed text; catching it here turns that into an ordinary load error
    // with the file's name.
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& parseError) {
        error = name + ": not valid JSON: " + parseError.what();
        return false;
    }
    // Valid JSON may also be an array or a single value, which has no fields to read.
    if (!root.is_object()) {
        error = name + ": expected an object";
        return false;
    }
    // The reader and the readers of nested records report here; an empty string at the end means
    // that the file is good.
    std::string problem;
    RecordReader reader(root, "", problem);
    fields(reader);
    // Must follow the call above: only after it does the reader know which fields were asked for,
    // and those left over are misspelled or unsupported.
    reader.RejectUnknownFields();
    if (problem.empty()) return true;
    error = name + ": " + problem;
    return false;
}

void ReadTemplate(RecordReader& fields, std::string_view name, Engine::Template& out) {
    std::string templateName;
    if (!fields.Read(name, templateName, REQUIRED)) return;
    // Asked before Find so that an unregistered name becomes a load error at this field, with out
    // left as it was.
    if (!Engine::Template::Exists(templateName))
        return fields.Fail(name, "no template is registered as " + Quoted(templateName));
    out = Engine::Template::Find(templateName);
}

void ReadIcon(RecordReader& fields, std::string_view name, std::shared_ptr<const Engine::Sprite>& out) {
    std::string iconName;
    // Icons are optional: an absent field or an empty name leaves out unset and is no error, while
    // a name that IconArt doesn't know is.
    if (!fields.Read(name, iconName) || iconName.empty()) return;
    out = IconArt::Get(iconName);
    if (!out) fields.Fail(name, "no icon is named " + Quoted(iconName));
}

void ReadPartType(RecordReader& fields, RoverPartType& type) {
    std::string name;
    if (!fields.Read("type", name, REQUIRED)) return;
    // The names are matched exactly, including case, so body is refused.
    if (name == "Body")
        type = RoverPartType::Body;
    else if (name == "Wheel")
        type = RoverPartType::Wheel;
    else if (name == "Booster")
        type = RoverPartType::Booster;
    else
        fields.Fail("type", "expected one of Body, Wheel, Booster");
}

void ReadPart(RecordReader& fields, Catalog& catalog) {
    std::string name;
    if (!fields.Read("name", name, REQUIRED)) return;
    if (name.empty()) return fields.Fail("name", "expected a name");
    // Levels refer to parts by name, so a second record with the same name could never be reached.
    if (catalog.Part(name)) return fields.Fail("name", Quoted(name) + " names two records");
    auto part = std::make_shared<RoverPart>();
    ReadPartType(fields, part->type);
    ReadTemplate(fields, "partObject", part->partObject);
    // Checked only while nothing has failed, because type and partObject may otherwise still be
    // defaults. SNAP_POINTS is the size of BODY_SLOTS, so with another body template the numbers
    // in the levels would no longer be checked against the right points.
    if (!fields.Failed() && part->type == RoverPartType::Body && part->partObject.Name() != RoverPartTemplates::BODY)
        return fields.Fail("partObject", "a body is built from " + Quoted(RoverPartTemplates::BODY) +
                                             ", whose snap points the levels number");
    ReadTemplate(fields, "buildVisuals", part->buildVisuals);
    fields.Read("hasButton", part->hasButton);
    fields.Read("isToggle", part->isToggle);
    ReadIcon(fields, "buttonSprite", part->buttonSprite);
    ReadIcon(fields, "toggleSprite", part->toggleSprite);
    fields.Read("iconColor", part->iconColor);
    fields.Read("shadowColor", part->shadowColor);
    fields.Read("additionalColor", part->additionalColor);
    fields.Read("hasCooldown", part->hasCooldown);
    // The range is checked only when the field was read; 0 is accepted.
    if (fields.Read("cooldownTime", part->cooldownTime) && part->cooldownTime < 0.0f)
        fields.Fail("cooldownTime", "expected a number of 0 or more");
    fields.Read("isPerSecond", part->isPerSecond);
    // A failed record adds neither a name nor a part. The two lists must grow together, since Part
    // uses the index of one in the other.
    if (fields.Failed()) return;
    catalog.partNames.push_back(name);
    catalog.database.roverParts.push_back(std::move(part));
}

void ReadParts(RecordReader& fields, Catalog& catalog) {
    fields.ReadObjects(
        "parts", [&](RecordReader& record, size_t) { ReadPart(record, catalog); }, REQUIRED);
    // An empty list is well-formed JSON and has to be refused separately. The Failed check keeps
    // this message from covering for an earlier problem, such as a broken record.
    if (!fields.Failed() && catalog.partNames.empty()) fields.Fail("parts", "expected at least one record");
    fields.Read("slotNames", catalog.database.slotNames);
    fields.ReadObjects("allowedSlotsArray", [&](RecordReader& record, size_t) {
        // Adds the entry first and reads straight into it, so the entries stand in the order of
        // the records.
        record.Read("slots", catalog.database.allowedSlotsArray.emplace_back().slots, REQUIRED);
    });
}

void ReadProp(RecordReader& fields, Catalog& catalog) {
    std::string kind;
    if (!fields.Read("type", kind, REQUIRED)) return;
    const std::optional<Item> item = ItemFromName(kind);
    if (!item) return fields.Fail("type", "no prop kind is named " + Quoted(kind));
    // Level items name only the kind, so there can be just one record for each.
    if (catalog.HasProp(*item)) return fields.Fail("type", Quoted(kind) + " has two records");
    Prop prop(*item);
    ReadTemplate(fields, "propObject", prop.propObject);
    fields.Read("spawnPosition", prop.spawnPosition);
    if (!fields.Failed()) catalog.database.prop.push_back(std::move(prop));
}

void ReadCameraSettings(RecordReader& fields, std::vector<Wainshop::AspectRatioSettings>& settings) {
    Wainshop::AspectRatioSettings entry;
    fields.Read("ratioLabel", entry.ratioLabel);
    // The comparison runs only on a value that was read, so a missing ratio is reported as missing
    // and not as out of range.
    if (fields.Read("aspectRatio", entry.aspectRatio, REQUIRED) && entry.aspectRatio <= 0.0f)
        return fields.Fail("aspectRatio", "expected a number above 0");
    // Compares the floats exactly: 1.77 and 1.78 are two separate entries, and only equal values
    // clash.
    if (std::any_of(settings.begin(), settings.end(),
                    [&](const Wainshop::AspectRatioSettings& other) { return other.aspectRatio == entry.aspectRatio; }))
        return fields.Fail("aspectRatio", "two entries are made for the same ratio");
    fields.Read("startPosition", entry.startPosition, REQUIRED);
    fields.Read("startRotation", entry.startRotation, REQUIRED);
    fields.Read("targetOffset", entry.targetOffset, REQUIRED);
    fields.Read("targetRotationOffset", entry.targetRotationOffset, REQUIRED);
    if (!fields.Failed()) settings.push_back(std::move(entry));
}

// Resolves a part name from a level file. Null comes back when the field can't be read or names no
// part, so callers test the pointer before they look at the part's type.
std::shared_ptr<const RoverPart> ReadPartReference(RecordReader& fields, std::string_view name,
                                                   const Catalog& catalog) {
    std::string partName;
    if (!fields.Read(name, partName, REQUIRED)) return nullptr;
    std::shared_ptr<const RoverPart> part = catalog.Part(partName);
    if (!part) fields.Fail(name, "no rover part is named " + Quoted(partName) + " in " + std::string(PARTS_FILE));
    return part;
}

// Accepts 0 to SNAP_POINTS - 1. The caller passes the field name because it may carry an index, as
// in activeSlots[2].
bool CheckSnapPoint(RecordReader& fields, const std::string& name, int32_t point) {
    if (point >= 0 && point < SNAP_POINTS) return true;
    fields.Fail(name, "snap point " + std::to_string(point) + " is not one of the body's " +
                          std::to_string(SNAP_POINTS) + " (0 to " + std::to_string(SNAP_POINTS - 1) + ")");
    return false;
}

void CheckSnapPoints(RecordReader& fields, std::string_view name, const std::vector<int32_t>& points) {
    for (size_t i = 0; i < points.size(); ++i) {
        const std::string item = std::string(name) + "[" + std::to_string(i) + "]";
        if (!CheckSnapPoint(fields, item, points[i])) return;
        // Searches only the entries before i, so the later of two equal ones is reported: for 3,
        // 5, 3 the check passes at 0 and 1 and fails at index 2.
        if (std::find(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(i), points[i]) !=
            points.begin() + static_cast<std::ptrdiff_t>(i))
            return fields.Fail(item, "snap point " + std::to_string(points[i]) + " is listed twice");
    }
}

void ReadLevelPart(RecordReader& fields, const Catalog& catalog, Level& level) {
    RoverPartData data;
    // On a failure the pointer is null, and the body check below is skipped.
    data.part = ReadPartReference(fields, "part", catalog);
    if (data.part && data.part->Type() == RoverPartType::Body)
        return fields.Fail("part", "a body cannot be mounted on a body");
    if (fields.Read("alowedSlots", data.alowedSlots)) CheckSnapPoints(fields, "alowedSlots", data.alowedSlots);
    fields.Read("isPlacedAlready", data.isPlacedAlready);
    // Remembered because the slot is optional for a loose part but required for a placed one. For
    // a loose part its value isn't checked.
    const bool hasSlot = fields.Read("slot", data.slot);
    if (data.isPlacedAlready && !fields.Failed()) {
        const std::string point = "snap point " + std::to_string(data.slot);
        if (!hasSlot) return fields.Fail("slot", "missing for a part that is placed already");
        if (!CheckSnapPoint(fields, "slot", data.slot)) return;
        // Relies on ReadLevel having read activeSlots before the parts.
        if (!Contains(level.activeSlots, data.slot)) return fields.Fail("slot", point + " is not open in activeSlots");
        // The part joins the list only at the end, so this compares it with the earlier parts
        // alone and never with itself.
        for (const RoverPartData& other : level.parts)
            if (other.isPlacedAlready && other.slot == data.slot)
                return fields.Fail("slot", point + " already holds a placed part");
    }
    level.parts.push_back(std::move(data));
}

// Every open snap point must be fillable at once by the loose parts, each on one of its
// allowed points.
void CheckFilling(RecordReader& fields, const Level& level) {
    const std::vector<int32_t> open = PartPlacement::OpenSnapPoints(level);
    for (size_t i = 0; i < level.parts.size(); ++i) {
        const RoverPartData& data = level.parts[i];
        // A loose part that fits no open point is an error even if the other parts can fill
        // everything. Finding it first also gives a message that names the part.
        if (!data.isPlacedAlready &&
            std::none_of(open.begin(), open.end(), [&](int32_t point) { return Contains(data.alowedSlots, point); }))
            return fields.Fail("parts[" + std::to_string(i) + "].alowedSlots",
                               "none of these snap points is open for the part");
    }
    // Having an open point for each part isn't enough. With points 0 and 1 open and two loose
    // parts that both allow only 0, the loop above passes, but point 1 stays unfilled in any
    // assignment and the level is refused.
    const PartPlacement::Result placement = PartPlacement::Assign(level);
    if (!placement.unfilled.empty())
        fields.Fail("activeSlots", "open snap point " + std::to_string(placement.unfilled.front()) +
                                       " cannot be filled by the loose parts");
}

void ReadCardboard(RecordReader& fields, Level& level) {
    CardboardSave strip;
    fields.Read("position", strip.position, REQUIRED);
    const bool listed = fields.ReadObjects(
        "points",
        [&](RecordReader& point, size_t) {
            GroundPoint ground;
            point.Read("position", ground.position, REQUIRED);
            point.Read("leftKey", ground.leftKey);
            point.Read("rightKey", ground.rightKey);
            point.Read("battery", ground.battery);
            strip.points.push_back(ground);
        },
        REQUIRED);
    // Tested only when the list was read, so a missing list isn't reported as an empty one.
    if (listed && strip.points.empty()) fields.Fail("points", "a strip needs at least one point");
    fields.Read("startTape", strip.startTape);
    fields.Read("endTape", strip.endTape);
    // Added even when a field failed; ReadFile then returns false and Load drops everything read
    // so far.
    level.cardboards.push_back(std::move(strip));
}

void ReadItemSave(RecordReader& fields, const Catalog& catalog, Level& level) {
    std::string kind;
    if (!fields.Read("prop", kind, REQUIRED)) return;
    const std::optional<Item> item = ItemFromName(kind);
    if (!item) return fields.Fail("prop", "no prop kind is named " + Quoted(kind));
    // A kind the game knows may still have no record in the props file, and the level would then
    // refer to nothing.
    if (!catalog.HasProp(*item))
        return fields.Fail("prop", std::string(PROPS_FILE) + " has no record for " + Quoted(kind));
    PropSave save;
    save.prop = *item;
    fields.Read("position", save.position, REQUIRED);
    fields.Read("rotation", save.rotation);
    level.itemSaves.push_back(save);
}

// The order of the reads is part of the checks: activeSlots comes before the parts, whose slots
// are compared with it, and the filling is checked once all parts are in.
std::shared_ptr<const Level> ReadLevel(RecordReader& fields, const Catalog& catalog) {
    auto level = std::make_shared<Level>();
    level->bodyPart = ReadPartReference(fields, "bodyPart", catalog);
    // A null part has already been reported by ReadPartReference.
    if (level->bodyPart && level->bodyPart->Type() != RoverPartType::Body)
        fields.Fail("bodyPart", "the record is not a body");
    if (fields.Read("activeSlots", level->activeSlots, REQUIRED))
        CheckSnapPoints(fields, "activeSlots", level->activeSlots);
    fields.ReadObjects(
        "parts", [&](RecordReader& part, size_t) { ReadLevelPart(part, catalog, *level); }, REQUIRED);
    // Runs only on a level without failures, since bad slots or missing parts would produce
    // misleading messages about the filling.
    if (!fields.Failed()) CheckFilling(fields, *level);
    fields.ReadObjects(
        "cardboards", [&](RecordReader& strip, size_t) { ReadCardboard(strip, *level); }, REQUIRED);
    fields.ReadObjects("itemSaves", [&](RecordReader& prop, size_t) { ReadItemSave(prop, catalog, *level); });
    fields.Read("finishPosition", level->finishPosition, REQUIRED);
    return level;
}

std::string LevelFileName(int number) {
    // Pads to two digits: 7 gives level_07.json, 12 gives level_12.json and 100 gives
    // level_100.json.
    return std::string(LEVEL_PREFIX) + (number < 10 ? "0" : "") + std::to_string(number) + std::string(LEVEL_SUFFIX);
}

// The number of a level file name written as LevelFileName writes it; 0 for any other name.
int LevelNumber(const std::string& fileName) {
    // A name that passes both tests is at least as long as prefix and suffix together, because the
    // prefix ends in an underscore that the suffix doesn't contain. The length computed below
    // therefore can't drop below zero.
    if (!fileName.starts_with(LEVEL_PREFIX) || !fileName.ends_with(LEVEL_SUFFIX)) return 0;
    const std::string digits =
        fileName.substr(LEVEL_PREFIX.size(), fileName.size() - LEVEL_PREFIX.size() - LEVEL_SUFFIX.size());
    // The empty case needs its own test, because all_of is true for an empty string and stoi would
    // throw on it. Four digits at most keep the number well within an int.
    if (digits.empty() || digits.size() > 4 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    const int number = std::stoi(digits);
    // Writing the number back rejects other spellings: level_7.json gives 7, whose proper name is
    // level_07.json, so the result is 0. level_00.json also ends up as 0 and is refused by the
    // caller.
    return LevelFileName(number) == fileName ? number : 0;
}

// The level files in play order, or false with `error` set.
bool ListLevels(const fs::path& contentDir, std::vector<std::string>& files, std::string& error) {
    const std::string folder(LEVELS_FOLDER);
    std::error_code failure;
    std::vector<std::string> names;
    // The overloads with an error code don't throw; an error in opening the folder or moving on
    // ends the loop and is reported after it.
    for (fs::directory_iterator entry(contentDir / folder, failure), end; !failure && entry != end;
         entry.increment(failure))
        names.push_back(entry->path().filename().string());
    if (failure) {
        error = folder + ": the folder cannot be read";
        return false;
    }
    // The order of a directory listing is unspecified. Sorting makes the same wrong name come up
    // first on every run.
    std::sort(names.begin(), names.end());
    std::vector<int> numbers;
    for (const std::string& name : names) {
        numbers.push_back(LevelNumber(name));
        // Any other entry in the folder, a subfolder included, fails the load, so that a misnamed
        // level isn't silently left out.
        if (numbers.back() > 0) continue;
        error = folder + "/" + name + ": not a level file name (expected " + LevelFileName(1) + " and on)";
        return false;
    }
    // Sorted again as numbers, because by text level_100.json comes before level_11.json.
    std::sort(numbers.begin(), numbers.end());
    if (numbers.empty()) {
        error = folder + ": no level files (expected " + LevelFileName(1) + " and on)";
        return false;
    }
    for (size_t i = 0; i < numbers.size(); ++i) {
        const int expected = static_cast<int>(i) + 1;
        // The sorted numbers must be 1, 2, 3 and so on. With 1, 2, 4 the third entry should be 3,
        // so level_03.json is reported as missing. No number occurs twice, since each has only one
        // valid file name.
        if (numbers[i] == expected) {
            files.push_back(folder + "/" + LevelFileName(expected));
            continue;
        }
        error = folder + "/" + LevelFileName(expected) + ": missing (the levels are numbered from 01 without gaps)";
        return false;
    }
    return true;
}

}  // namespace

// Returns the content, or nothing with error describing the first file that failed; content is
// never handed out half loaded.
std::optional<GameContent> ContentLoader::Load(const std::string& contentDir, std::string& error) {
    const fs::path root(contentDir);
    Catalog catalog;
    if (!ReadFile(root, std::string(PARTS_FILE), error, [&](RecordReader& file) { ReadParts(file, catalog); }))
        return std::nullopt;
    const bool propsRead = ReadFile(root, std::string(PROPS_FILE), error, [&](RecordReader& file) {
        file.ReadObjects(
            "props", [&](RecordReader& record, size_t) { ReadProp(record, catalog); }, REQUIRED);
    });
    if (!propsRead) return std::nullopt;

    GameContent content;
    const bool cameraRead = ReadFile(root, std::string(CAMERA_FILE), error, [&](RecordReader& file) {
        const bool listed = file.ReadObjects(
            "settings", [&](RecordReader& entry, size_t) { ReadCameraSettings(entry, content.cameraSettings); },
            REQUIRED);
        // The lambda reports through the reader, so this failure gets the file name in front like
        // the others.
        if (listed && content.cameraSettings.empty()) file.Fail("settings", "expected at least one entry");
    });
    if (!cameraRead) return std::nullopt;

    std::vector<std::string> levelFiles;
    if (!ListLevels(root, levelFiles, error)) return std::nullopt;
    for (const std::string& file : levelFiles) {
        const bool levelRead = ReadFile(root, file, error, [&](RecordReader& fields) {
            // The files come in play order without gaps, so level n ends up at index n - 1.
            catalog.database.levels.push_back(ReadLevel(fields, catalog));
        });
        if (!levelRead) return std::nullopt;
    }
    // Moving the database leaves the parts where they are, so the pointers that the levels hold
    // stay valid. From here on the records are shared as read-only.
    content.levels = std::make_shared<const LevelDatabase>(std::move(catalog.database));
    return content;
}

}  // namespace Kelvane
