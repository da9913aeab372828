/*
 * Checks the manifest loader from both sides: a full fixture file must come back as typed maps,
 * and faulty XML must come back as errors that carry a line, an entry and a message. Fixtures on
 * disk go through loadAssetManifest, while short inline texts go through parseAssetManifest with a
 * made-up file name. A single fault refuses the manifest, but reading goes on so that later faults
 * can be reported too. Tests that expect success look at ok() before they use the manifest. The
 * last test runs the loader over the game's real data when that is present.
 */
#include "engine/assets/asset_manifest_loader.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace engine {
namespace {

// The build has to define PD_TEST_DATA_DIR. Wrapping it in std::string lets + join the text, which
// two plain C strings cannot do. The trailing slash lets tests append a bare file name.
const std::string kFixtures = std::string(PD_TEST_DATA_DIR) + "/manifest/";

TEST(AssetManifestLoader, ReadsEveryKindOfEntry) {
    const ManifestLoadResult r = loadAssetManifest(kFixtures + "complete.xml");
    // Must be an ASSERT: the next line dereferences r.manifest, which a refused load does not
    // provide. m refers into r, so r has to live until the end of the test.
    ASSERT_TRUE(r.ok()) << r.describeErrors();
    const AssetManifest& m = *r.manifest;

    // at() throws for a name that is not there, so a lost entry fails the test at once instead of
    // being compared as an empty look.
    const SpriteLook& red = m.sprites.at("block_red");
    EXPECT_EQ(red.shape, "circle");
    EXPECT_EQ(red.color, (Rgba{0xD9, 0x4A, 0x3A, 255}));
    EXPECT_EQ(red.accent, (Rgba{0xFF, 0xE0, 0xD8, 255}));
    EXPECT_EQ(red.width, 84);
    const SpriteLook& go = m.sprites.at("button_go");
    // The alpha of 0x80 has to survive loading. The colours above expect 255, the alpha that a
    // six-digit colour gets (see HexColours).
    EXPECT_EQ(go.color, (Rgba{0x3a, 0x7b, 0xd5, 0x80}));
    EXPECT_EQ(go.caption, "GO");
    // Without an accent the sprite gets a lighter shade of its colour.
    EXPECT_GT(go.accent.r, go.color.r);
    EXPECT_GT(go.accent.g, go.color.g);

    EXPECT_EQ(m.pictures.at("Backgrounds/Forest").bottom, (Rgba{0x0F, 0x24, 0x14, 255}));
    EXPECT_EQ(m.clips.at("Music/Battle1").kind, ClipKind::Music);
    EXPECT_FLOAT_EQ(m.clips.at("Music/Battle1").lengthSeconds, 96.0f);
    EXPECT_EQ(m.clips.at("tap").kind, ClipKind::Sfx);

    const ActorLook& bob = m.actors.at("Prefab/Heroes/bob");
    EXPECT_EQ(bob.figure, "hero");
    EXPECT_EQ(bob.shape, FigureShape::Rounded);
    // Without a shape an actor stands plain.
    EXPECT_EQ(m.actors.at("Prefab/Monsters/plain").shape, FigureShape::Standing);
    // Comparing whole vectors checks the order of the skins as well as their names.
    EXPECT_EQ(bob.skins, (std::vector<std::string>{"default", "armored"}));
    // findAnimation answers an unknown name with a null pointer, so the pointer is asserted before
    // it is used. The size assertions further down guard indexing in the same way.
    ASSERT_NE(bob.findAnimation("idle"), nullptr);
    EXPECT_TRUE(bob.findAnimation("idle")->loop);
    const AnimationClipDef* attack = bob.findAnimation("attack_melee");
    ASSERT_NE(attack, nullptr);
    ASSERT_EQ(attack->events.size(), 2u);
    EXPECT_EQ(attack->events[0].name, "melee_started");  // sorted by time
    EXPECT_FLOAT_EQ(attack->events[1].timeSeconds, 0.6f);

    const AnimatorDef& block = m.animators.at("Block");
    ASSERT_EQ(block.parameters.size(), 3u);
    EXPECT_EQ(block.parameters[0].defaultValue, 2);
    EXPECT_EQ(block.parameters[1].defaultValue, 1);
    EXPECT_EQ(block.parameters[2].type, AnimatorParameterType::Trigger);
    ASSERT_EQ(block.states.size(), 3u);
    // States, properties and events are picked by index from here on, so reordering them in the
    // fixture breaks these checks even if the loader is unchanged.
    const AnimatorStateDef& flash = block.states[1];
    EXPECT_EQ(flash.next, "idle");
    ASSERT_EQ(flash.properties.size(), 2u);
    EXPECT_FLOAT_EQ(flash.properties[0].to, 0.0f);
    ASSERT_EQ(flash.properties[1].keys.size(), 2u);
    EXPECT_FLOAT_EQ(flash.properties[1].keys[0].value, 0.5f);  // sorted by at
    ASSERT_EQ(flash.events.size(), 2u);
    // An event may come without a time. The empty optional keeps that apart from a time of 0, and
    // such an event stands before the one at 0.25 s here.
    EXPECT_FALSE(flash.events[0].timeSeconds.has_value());
    EXPECT_FLOAT_EQ(*flash.events[1].timeSeconds, 0.25f);
    EXPECT_EQ(block.states[2].layer, 1);
    ASSERT_EQ(block.transitions.size(), 3u);
    EXPECT_EQ(block.transitions[0].condition, AnimatorConditionKind::Trigger);
    EXPECT_EQ(block.transitions[1].condition, AnimatorConditionKind::IntEquals);
    EXPECT_EQ(block.transitions[1].value, 2);
    EXPECT_EQ(block.transitions[2].condition, AnimatorConditionKind::BoolEquals);
    // A bool condition keeps its wanted value in the same field as an int condition: 0 means the
    // transition waits for false, whereas transitions[1] waits for the number 2.
    EXPECT_EQ(block.transitions[2].value, 0);
}

// One faulty manifest and the first error it must give. The entry and message fields hold
// fragments to search for, not full texts, so a case can name just the part it is about. The line
// field counts from the top of the wrapped document, not from the start of the entries.
struct FaultCase {
    const char* what;
    const char* entries;  // starts on line 2; the faulty entry is on line `line`
    int line;
    const char* entry;
    const char* message;
};

TEST(AssetManifestLoader, MalformedEntryIsReportedByLineAndNameAndRefusesTheManifest) {
    const FaultCase cases[] = {
        {"missing name", R"(<Sprite name="ok" shape="rect" color="#FFFFFF" width="1" height="1"/>
<Sprite shape="circle" color="#D94A3A" width="84" height="84"/>)",
         3, "unnamed Sprite", "missing name"},
        {"bad colour (too short)",
         R"(<Sprite name="block_red" shape="circle" color="#D94A3" width="84" height="84"/>)", 2,
         "Sprite \"block_red\"", "bad colour"},
        {"bad colour (not hex)", R"(
<Picture path="Backgrounds/Night" top="#GG0000" bottom="#000000"/>)",
         3, "Picture \"Backgrounds/Night\"", "bad colour in top"},
        {"negative length", R"(<Clip name="Music/Battle1" kind="music" length="-1"/>)", 2,
         "Clip \"Music/Battle1\"", "negative length"},
        {"unknown shape", R"(<Sprite name="block_red" shape="blob" color="#D94A3A" width="84" height="84"/>)",
         2, "Sprite \"block_red\"", "unknown shape \"blob\""},
        {"duplicate name", R"(<Sprite name="block_red" shape="circle" color="#D94A3A" width="84" height="84"/>
<Sprite name="block_red" shape="star" color="#D94A3A" width="84" height="84"/>)",
         3, "Sprite \"block_red\"", "duplicate name"},
        {"bad number", R"(<Sprite name="block_red" shape="circle" color="#D94A3A" width="8x4" height="84"/>)",
         2, "Sprite \"block_red\"", "bad number in width"},
        {"size not above 0", R"(<Sprite name="dot" shape="circle" color="#D94A3A" width="0" height="84"/>)",
         2, "Sprite \"dot\"", "width must be above 0"},
        {"bad number in a nested animation",
         R"(<Actor template="Prefab/Heroes/bob" figure="hero" color="#3A7BD5" width="120" height="180">
  <Animation name="idle" duration="fast" loop="true"/>
</Actor>)",
         3, "Actor \"Prefab/Heroes/bob\" / Animation \"idle\"", "bad number in duration"},
        {"event beyond the animation",
         R"(<Actor template="Prefab/Monsters/zombie" figure="monster" color="#3A7BD5" width="120" height="180">
  <Animation name="attack" duration="0.5">
    <Event name="hit" time="0.8"/>
  </Animation>
</Actor>)",
         4, "Animation \"attack\" / Event \"hit\"", "beyond the animation's duration"},
        {"bad flag", R"(<Actor template="Prefab/Bus" figure="bus" color="#3A7BD5" width="120" height="180">
  <Animation name="drive" duration="1" loop="yes"/>
</Actor>)",
         3, "Animation \"drive\"", "bad flag in loop"},
        {"unknown figure shape",
         R"(<Actor template="Prefab/Bus" figure="bus" shape="bus" color="#3A7BD5" width="120" height="180"/>)",
         2, "Actor \"Prefab/Bus\"", "unknown shape \"bus\""},
        {"unknown clip kind", R"(<Clip name="boom" kind="noise" length="1"/>)", 2, "Clip \"boom\"",
         "unknown kind"},
        {"unknown entry kind", R"(<Sprit name="block_red"/>)", 2, "Sprit", "unknown entry kind"},
        {"misspelt attribute",
         R"(<Sprite name="block_red" shape="circle" colour="#D94A3A" width="84" height="84"/>)", 2,
         "Sprite \"block_red\"", "unknown attribute colour"},
        {"next names no state", R"(<Animator name="Hatch">
  <State name="closed" length="1"/>
  <State name="opening" length="1" next="open"/>
</Animator>)",
         4, "Animator \"Hatch\" / State \"opening\"", "next names no state"},
        {"transition to no state", R"(<Animator name="Hatch">
  <Parameter name="start" type="bool"/>
  <State name="closed" length="1"/>
  <Transition from="closed" to="opened" bool="start=true"/>
</Animator>)",
         5, "Transition \"closed->opened\"", "to names no state"},
        {"condition of the wrong type", R"(<Animator name="Hatch">
  <Parameter name="start" type="bool"/>
  <State name="closed" length="1"/>
  <Transition from="*" to="closed" trigger="start"/>
</Animator>)",
         5, "Animator \"Hatch\"", "does not match the type"},
        {"two default states on a layer", R"(<Animator name="Tile">
  <State name="a" length="1" default="true"/>
  <State name="b" length="1" default="true"/>
</Animator>)",
         4, "State \"b\"", "second default state on layer 0"},
        {"XML not well formed", R"(<Sprite name="ok" shape="rect" color="#FFFFFF" width="1" height="1"/>
<Sprite name="x" shape=circle/>)",
         3, "document", "not well formed"},
    };
    for (const FaultCase& c : cases) {
        const std::string xml = std::string("<AssetManifest>\n") + c.entries + "\n</AssetManifest>\n";
        const ManifestLoadResult r = parseAssetManifest(xml, "data/AssetManifest.xml");
        EXPECT_FALSE(r.ok()) << c.what;
        // Guards the front() call below. A failed ASSERT leaves the whole test, so the cases after
        // it are not run, whereas a failed EXPECT lets the loop go on.
        ASSERT_FALSE(r.errors.empty()) << c.what;
        const ManifestError& e = r.errors.front();
        EXPECT_EQ(e.line, c.line) << c.what << ": " << e.describe();
        // Searching for a fragment allows for the path of a nested entry: "Animation \"drive\""
        // matches although the full text may also name the Actor around it.
        EXPECT_NE(e.entry.find(c.entry), std::string::npos) << c.what << ": " << e.describe();
        EXPECT_NE(e.message.find(c.message), std::string::npos) << c.what << ": " << e.describe();
        EXPECT_EQ(e.file, "data/AssetManifest.xml");
    }
}

TEST(AssetManifestLoader, EveryFaultOfAFileIsReportedWithTheFileName) {
    const std::string path = kFixtures + "two_faults.xml";
    const ManifestLoadResult r = loadAssetManifest(path);
    EXPECT_FALSE(r.ok());
    ASSERT_EQ(r.errors.size(), 2u) << r.describeErrors();
    // Pins the full format of one error: file, line, entry and message, parted by colons. The path
    // is repeated exactly as it was passed in.
    EXPECT_EQ(r.errors[0].describe(), path + ":3: Sprite \"block_red\": unknown shape \"blob\"");
    EXPECT_EQ(r.errors[1].describe(), path + ":6: Clip \"win\": negative length: -2.5");
    EXPECT_NE(r.describeErrors().find(":6: "), std::string::npos);
}

TEST(AssetManifestLoader, UnreadableOrForeignDocumentsAreRefused) {
    const ManifestLoadResult missing = loadAssetManifest(kFixtures + "no_such_file.xml");
    EXPECT_FALSE(missing.ok());
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_EQ(missing.errors[0].line, 0);

    // These texts fail before any entry is read. The Localization element is well-formed XML, so
    // it gets past the parser and is refused for its root name; the lone opening tag is never
    // closed and fails in the parser.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {{"", "not well formed"},
                 {"<Localization language=\"English\"/>", "root element must be AssetManifest"},
                 {"<AssetManifest>", "not well formed"}};
    for (const auto& c : cases) {
        const ManifestLoadResult r = parseAssetManifest(c.text, "x.xml");
        EXPECT_FALSE(r.ok()) << c.text;
        ASSERT_FALSE(r.errors.empty()) << c.text;
        EXPECT_NE(r.errors[0].message.find(c.message), std::string::npos) << r.describeErrors();
    }
    // An empty manifest is valid: it simply describes nothing.
    EXPECT_TRUE(parseAssetManifest("<AssetManifest/>", "x.xml").ok());
}

// Six digits give an opaque colour and eight digits end with the alpha: in "#10203040" the pairs
// 10, 20, 30 and 40 are hex for 16, 32, 48 and 64. Upper and lower case may be mixed. A missing #,
// seven digits or a stray letter such as g yields no value at all rather than a partly read
// colour.
TEST(AssetManifestLoader, HexColours) {
    const struct {
        const char* text;
        std::optional<Rgba> colour;
    } cases[] = {
        {"#000000", Rgba{0, 0, 0, 255}},
        {"#FFffFF", Rgba{255, 255, 255, 255}},
        {"#10203040", Rgba{16, 32, 48, 64}},
        {"102030", std::nullopt},
        {"#1020304", std::nullopt},
        {"#10203g", std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseHexColor(c.text), c.colour) << c.text;
}

// The game's own manifest, once it exists, must load cleanly.
TEST(AssetManifestLoader, TheGamesManifestLoadsWithoutFaults) {
    const std::string path = std::string(PD_DATA_DIR) + "/AssetManifest.xml";
    // Without the file the test counts as skipped, not failed. GTEST_SKIP returns from the test,
    // so the loader is not called with a path known to be absent.
    if (!std::filesystem::exists(path))
        GTEST_SKIP() << path << " is not written yet";
    const ManifestLoadResult r = loadAssetManifest(path);
    EXPECT_TRUE(r.ok()) << r.describeErrors();
}

}  // namespace
}  // namespace engine
