/*
 * Merges a skeleton file with its bases into one JSON document, then builds playable clips from
 * that on demand. Variables are filled in only when a clip is built, so that a clip can override
 * those of the file. ClipBuilder starts from the slots and follows each up through its bones,
 * adding a parent's parts before its children's. Broken input throws: the constructor passes that
 * on to its caller, while clip() logs it and gives nothing.
 */
#include "engine/skeleton/skeleton_data.hpp"

#include <random>

#include <nlohmann/json.hpp>

#include "engine/assets.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/skeleton_library.hpp"

namespace orb {
namespace {

using nlohmann::json;

constexpr std::array<const char*, SkeletonClip::channelCount> channelNames = {"x",      "y",      "rotation", "scale",
                                                                              "scaleX", "scaleY", "alpha"};

// Bounds the recursions that follow names found in the data, since those names may form a circle.
// A depth of 32 still passes and 33 throws, so an honest chain that long fails as well.
int deeper(int depth) {
    if (depth > 32) throw std::runtime_error("it refers to itself");
    return depth + 1;
}

// Matches by name, not by position. A known part is patched where it stands; a new one goes in
// front of the part that "before" names, or at the end if there is none, as the null name matches
// nothing.
void mergeParts(json& parts, const json& changes) {
    const auto named = [&](const json& name) {
        return std::find_if(parts.begin(), parts.end(), [&](const json& part) { return part.at("name") == name; });
    };
    for (const json& change : changes) {
        if (const auto old = named(change.at("name")); old != parts.end()) {
            old->merge_patch(change);
        } else {
            parts.insert(named(change.value("before", json())), change);
        }
    }
}

void mergeFile(json& into, const std::string& path, int depth) {
    const auto asset = engine().assets().text(path + ".json");
    if (!asset) throw std::runtime_error("there is no " + path + ".json");
    // The two flags make broken JSON throw and let the file contain comments.
    json file = json::parse(asset->text, nullptr, true, true);
    // A single text is a list of one to the loop.
    for (const json& base : file.value("base", json::array())) mergeFile(into, base, deeper(depth));
    for (const char* list : {"bones", "slots"}) {
        mergeParts(into[list], file.value(list, json::array()));
        // merge_patch replaces arrays whole, so a list left in `file` would wipe out the one just
        // merged by name.
        file.erase(list);
    }
    into.merge_patch(file);
}

std::string asText(const json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// A text that is just "$size" becomes the variable's value with its type, such as the array [4,
// 8]. "${n}" is spliced into the text around it: "gem${n}" with n = 3 gives "gem3". Variables may
// refer to others, and an unknown one throws. The keys of objects are left as they are.
json substitute(json value, const json& vars, int depth = 0) {
    if (value.is_structured()) {
        for (json& item : value) item = substitute(std::move(item), vars, depth);
    }
    if (!value.is_string()) return value;

    auto& text = value.get_ref<std::string&>();
    if (text.starts_with('$') && !text.starts_with("${"))
        return substitute(vars.at(text.substr(1)), vars, deeper(depth));
    for (std::size_t open; (open = text.find("${")) != std::string::npos;) {
        const std::string name = text.substr(open + 2, text.find('}', open) - open - 2);
        // The 3 counts "${" and "}". What goes in has been substituted already, so searching from
        // the start again still comes to an end.
        text.replace(open, name.size() + 3, asText(substitute(vars.at(name), vars, deeper(depth))));
    }
    return value;
}

Vec2 vec2Of(const json& object, const char* member, Vec2 fallback) {
    const auto found = object.find(member);
    return found == object.end() ? fallback : Vec2(found->at(0).get<float>(), found->at(1).get<float>());
}

Color colorOf(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') throw std::runtime_error("not a colour: " + text);
    return Color::rgb(static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
}

// Turns the times that a file gives into fractions of the clip.
struct Timing {
    float length = 0;
    bool inSeconds = false;

    float span(float time) const { return inSeconds ? time / length : time; }
    // A negative time in seconds counts back from the end: -1 in a clip of 4 seconds gives 0.75.
    float moment(float time) const { return inSeconds && time < 0 ? 1 + span(time) : span(time); }
    // "every" is a period in the unit of the clip's length, whatever inSeconds says: every 2 in a
    // length of 6 gives 3 repeats.
    float repeats(const json& source, float fallback) const {
        return source.contains("every") ? length / source["every"].get<float>() : source.value("repeat", fallback);
    }
};

// A number is a constant, an object a wave, and a list holds keys of time, value and an optional
// ease. In a repeated motion the key times are already fractions of one repeat, so they are not
// converted.
SkeletonClip::Channel channelOf(const json& source, Timing timing, bool repeated) {
    if (source.is_number()) return {{}, source.get<float>()};
    if (source.is_object()) {
        const Vec2 range = vec2Of(source, "wave", Vec2(0));
        return {{}, range.x, range.y, timing.repeats(source, 1), source.value("phase", 0.f)};
    }
    SkeletonClip::Channel channel;
    for (const json& key : source) {
        const auto ease = key.size() > 2 ? easeNamed(key[2].get<std::string>()) : Ease::Linear;
        if (!ease) throw std::runtime_error("not an ease: " + key[2].dump());
        const float time = key.at(0);
        channel.keys.push_back({repeated ? time : timing.moment(time), key.at(1).get<float>(), *ease});
    }
    // Checked after conversion, so that a time counted from the end is compared by where it really
    // falls. Equal times pass.
    if (!std::ranges::is_sorted(channel.keys, {}, &Keyframe::time))
        throw std::runtime_error("keys out of order: " + source.dump());
    return channel;
}

// Does all its work in the constructor and leaves the result in `clip`, which SkeletonData::clip
// moves out of the temporary builder.
class ClipBuilder {
public:
    ClipBuilder(const json& file, const std::string& name) {
        // The setup pose is a clip without keys or length, so each channel falls back to the value
        // in its bone or slot.
        json source = name.empty() ? json::object() : inherit(file.at("clips"), name, 0);
        json vars = file.value("vars", json::object());
        vars.merge_patch(source.value("vars", json::object()));
        source.erase("vars");
        source = substitute(std::move(source), vars);
        keys_ = source.value("keys", json::object());
        // Kept as a list besides going into sources_, because that map sorts by name and the
        // file's order is the drawing order.
        const json slots = substitute(file.at("slots"), vars);
        for (const json& bone : substitute(file.at("bones"), vars)) sources_[bone.at("name")] = bone;
        for (const json& slot : slots) sources_[slot.at("name")] = slot;
        for (const auto& [target, channels] : keys_.items()) {
            // Without this a misspelt name would go unnoticed, since addMotion looks keys up only
            // by the names it is building.
            if (!sources_.contains(target)) throw std::runtime_error("keys for no bone or slot: " + target);
        }

        clip.name = name;
        clip.length = source.value("length", 0.f);
        // A clip without a length cannot use seconds, as span would divide by zero.
        timing_ = {clip.length, source.value("inSeconds", false) && clip.length > 0};
        // Two passes put the "onTop" slots after the others, and so in front when drawn, with the
        // file's order kept within each group.
        for (const bool onTop : {false, true}) {
            for (const json& slot : slots) {
                if (slot.value("onTop", false) == onTop) addSlot(slot);
            }
        }
    }

    SkeletonClip clip;

private:
    // Members of the clip itself win over those of the clip it is like. lineage_ gathers the names
    // on the way, for takesPart.
    json inherit(const json& clips, const std::string& name, int depth) {
        lineage_.push_back(name);
        const json& own = clips.at(name);
        if (!own.contains("like")) return own;
        json merged = inherit(clips, own["like"], deeper(depth));
        merged.merge_patch(own);
        return merged;
    }

    // A "clips" list limits a bone or slot to those clips and to the ones like them: if "b" is
    // like "a", a bone limited to "a" is in "b" too.
    bool takesPart(const json& source) const {
        const auto only = source.find("clips");
        return only == source.end() ||
               std::find_first_of(only->begin(), only->end(), lineage_.begin(), lineage_.end()) != only->end();
    }

    int addMotion(const std::string& name, const json& source) {
        const json keys = keys_.value(name, json::object());
        SkeletonClip::Motion& motion = clip.motions.emplace_back();
        motion.repeat = timing_.repeats(keys, 0);
        for (std::size_t i = 0; i < channelNames.size(); ++i) {
            // Without a value of its own, a position or rotation is 0, and a scale or alpha is 1.
            const json setup = source.value(channelNames[i], json(i >= SkeletonClip::Scale ? 1 : 0));
            motion.channels[i] = channelOf(keys.value(channelNames[i], setup), timing_, motion.repeat > 0);
        }
        return static_cast<int>(clip.motions.size()) - 1;
    }

    // Every copy of a bone or slot under every copy of its parent.
    const std::vector<int>& partsOf(const std::string& name, int depth) {
        if (const auto done = parts_.find(name); done != parts_.end()) return done->second;
        if (!sources_.contains(name)) throw std::runtime_error("no such bone: " + name);
        const json& source = sources_[name];
        // The empty list is remembered as well. Children then find no parents to be copied under,
        // so the whole branch drops out.
        if (!takesPart(source)) return parts_[name];

        const std::vector<int> parents =
            source.contains("bone") ? partsOf(source["bone"], deeper(depth)) : std::vector{-1};
        // One motion serves all the copies; their placement and delay set them apart.
        const int motion = addMotion(name, source);
        const json copies = source.value("copies", json::object());
        const json scatter = copies.value("scatter", json::object());
        std::seed_seq seed(name.begin(), name.end());
        std::minstd_rand dice(seed);  // by name, so that an effect looks the same every time
        const auto stray = [&](const char* what) {
            // The die is thrown even where nothing is scattered, so scattering one more property
            // leaves the others as they were. A throw of 1500 gives half the given range, and the
            // extremes are -1 and 1 times it.
            return scatter.value(what, 0.f) * (static_cast<float>(dice() % 2001) / 1000 - 1);
        };

        std::vector<int>& made = parts_[name];
        for (const int parent : parents) {
            for (int i = 0, count = copies.value("count", 1); i < count; ++i) {
                const auto of = [&](const char* what) { return static_cast<float>(i) * copies.value(what, 0.f); };
                // Braces evaluate from left to right, which fixes which throw goes to x and which
                // to y.
                const Vec2 offset{of("dx") + stray("x"), of("dy") + stray("y")};
                const float turn = of("turn") + stray("turn");
                const float scale = 1 + stray("scale");
                const float side = i % 2 == 1 && copies.value("mirror", false) ? -1 : 1;
                // Delays add up along the parents, so a child starts no earlier than its parent
                // unless its own delay is negative. Scatter can only make it later. With a "delay"
                // of 0.1 in `copies`, the third copy waits 0.2 more than the first.
                const float delay = (parent < 0 ? 0 : clip.parts[parent].delay) +
                                    timing_.span(source.value("delay", 0.f) + of("delay") + std::abs(stray("delay")));
                made.push_back(static_cast<int>(clip.parts.size()));
                // With 2 parents and a count of 3 this makes 6 parts.
                clip.parts.push_back({parent, motion, Transform::of(offset, turn, Vec2(side, 1) * scale), delay});
            }
        }
        return made;
    }

    void addSlot(const json& source) {
        SkeletonClip::Slot slot{partsOf(source.at("name"), 0)};
        if (slot.parts.empty()) return;
        slot.additive = source.value("additive", false);
        const Color tint = colorOf(source.value("tint", "#ffffff"));
        if (source.contains("text")) {
            std::vector<std::string> args;
            for (const json& arg : source.value("args", json::array())) args.push_back(asText(arg));
            const std::string key = source["text"];
            const auto& localize = engine().skeletons().localize;
            // A text carries its tint in its style, whereas a sprite's is kept in the slot.
            slot.style = {.size = source.value("fontSize", 40.f), .color = tint};
            if (source.contains("lower")) slot.style.lowerColor = colorOf(source["lower"]);
            slot.text.arrange(localize ? localize(key, args) : key, slot.style,
                              Rect::around(Vec2(0), {source.value("width", 0.f), 0}));
        } else {
            slot.sprite = engine().sprites().get(source.at("sprite").get<std::string>());
            if (!slot.sprite) return;
            const Vec2 size = vec2Of(source, "size", slot.sprite->size);
            const Vec2 pivot = vec2Of(source, "pivot", Vec2(0.5f));
            // Places the pivot at the origin: size 100 by 40 with the pivot in the middle spans
            // -50 to 50 and -20 to 20.
            slot.box = {-pivot * size, (1.f - pivot) * size};
            slot.tint = tint;
        }
        clip.slots.push_back(std::move(slot));
    }

    std::vector<json> lineage_;  // the clip's name and those it is like
    json keys_;
    Timing timing_;
    std::map<std::string, json> sources_;
    std::map<std::string, std::vector<int>> parts_;
};

}  // namespace

SkeletonData::SkeletonData(std::string resourcePath)
    : path(std::move(resourcePath)), source_(std::make_unique<json>()) {
    json& file = *source_ = {{"bones", json::array()}, {"slots", json::array()}, {"clips", json::object()}};
    mergeFile(file, path, 0);
    for (const auto& [name, source] : file["clips"].items()) clipNames.push_back(name);
    const json vars = file.value("vars", json::object());
    // JSON objects are sorted by key here, so the fallback is the first clip by name, not by place
    // in the file.
    startingClip = substitute(file.value("start", json(clipNames.empty() ? "" : clipNames.front())), vars);
    startingLoop = substitute(file.value("loop", json(false)), vars);
}

// Defined here because destroying source_ needs the full json type, which the header only
// declares.
SkeletonData::~SkeletonData() = default;

const SkeletonClip* SkeletonData::clip(std::string_view name) const {
    if (const auto made = clips_.find(name); made != clips_.end()) return made->second.get();
    // The entry exists before the build, so a failure leaves a null that later calls return
    // without trying or logging again.
    auto& entry = clips_[std::string(name)];
    try {
        entry = std::make_unique<SkeletonClip>(ClipBuilder(*source_, std::string(name)).clip);
    } catch (const std::exception& failure) {
        Log::error("Missing clip: \"{}\" of {}: {}", name, path, failure.what());
    }
    return entry.get();
}

}  // namespace orb
