/*
 * Builds the board's objects in code. Each registered template is a function that fills a root
 * object, and fillTile() is the shared recipe for everything that carries a Block, varied by
 * sprite, colour, special kind and cover. LevelData names the templates by path, so the strings in
 * FillBoardTemplateFields() have to match those in RegisterBoardTemplates(). The plain colours
 * come from one array in both, which keeps their paths and order in step.
 */
#include "board/BoardTemplates.hpp"

#include "battle/Particle.hpp"
#include "board/Block.hpp"
#include "board/BlockDestroyParticle.hpp"
#include "board/BlockShine.hpp"
#include "board/BlockStroke.hpp"
#include "board/FlyingDot.hpp"
#include "core/EnumText.hpp"
#include "core/LevelData.hpp"
#include "engine/components/animator_component.hpp"
#include "engine/components/material_component.hpp"
#include "engine/components/particle_system_component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/template_registry.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/sprite.hpp"

namespace {

constexpr int kTilePixels = 84;
constexpr int kStrokeDepth = 5;
constexpr int kShineDepth = 4;
constexpr int kDotPixels = 20;
constexpr int kTrailPixels = 14;
constexpr int kDotDepth = 30;
// This order becomes the index in blockPrefabs that the refill draws, so reordering it changes
// which colour a given draw yields.
constexpr CommonBlock kColours[] = {CommonBlock::BLUE, CommonBlock::PURPLE, CommonBlock::ORANGE,
                                    CommonBlock::GREEN, CommonBlock::RED};

// "BLUE" -> "Blue".
std::string capitalised(CommonBlock colour) {
    std::string name = EnumLowerName(colour);
    if (!name.empty()) {
        // Relies on a lower-case ASCII first letter: 'b' - 'a' + 'A' is 'B'.
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    }
    return name;
}

// The sprite starts at the tile size; the returned reference lets a caller override that, as the
// dot (20) and its trails (14) do.
engine::Sprite& addSprite(engine::GameObject& object, const std::string& spriteName, int depth) {
    auto& sprite = object.addComponent<engine::Sprite>();
    sprite.setSpriteName(spriteName);
    sprite.setSize(kTilePixels, kTilePixels);
    sprite.setDepth(depth);
    return sprite;
}

// The tile's dot: a disabled child with a trail per colour, each on its own disabled child.
FlyingDot& addFlyingDot(engine::GameObject& root) {
    engine::World& world = root.world();
    engine::GameObject& object = world.createObject("FlyingDot", &root);
    addSprite(object, "flying_dot", kDotDepth).setSize(kDotPixels, kDotPixels);
    auto& dot = object.addComponent<FlyingDot>();
    // Pairs each colour with the FlyingDot member that receives its trail's handle, so the loop
    // below builds all five alike.
    const std::pair<CommonBlock, engine::ObjectHandle FlyingDot::*> trails[] = {
        {CommonBlock::RED, &FlyingDot::trailRed},       {CommonBlock::GREEN, &FlyingDot::trailGreen},
        {CommonBlock::BLUE, &FlyingDot::trailBlue},     {CommonBlock::ORANGE, &FlyingDot::trailOrange},
        {CommonBlock::PURPLE, &FlyingDot::trailPurple},
    };
    for (const auto& [colour, field] : trails) {
        engine::GameObject& trail = world.createObject("Trail" + capitalised(colour), &object);
        // One depth below the dot: 29 against 30.
        addSprite(trail, "block_" + EnumLowerName(colour), kDotDepth - 1).setSize(kTrailPixels, kTrailPixels);
        trail.addComponent<engine::MaterialComponent>();
        trail.setActive(false);
        dot.*field = trail.handle();
    }
    object.setActive(false);
    return dot;
}

// Turns root into a tile. The animator has to sit on the root because BlockShine looks for it on
// its parent, and the outline, shine and dot are children so that they move with the tile.
void fillTile(engine::GameObject& root, const std::string& spriteName, CommonBlock colour,
              SpecialBlock special, ClosedBlock cover) {
    root.setTag("Block");
    // Equals the default of Block::depth, which the tile gives its sprite every frame.
    addSprite(root, spriteName, -4);
    root.addComponent<engine::AnimatorComponent>("Block");
    auto& block = root.addComponent<Block>();
    block._type = colour;
    block._specialType = special;
    block._closedType = cover;
    engine::GameObject& stroke = root.world().createObject("BlockStroke", &root);
    addSprite(stroke, "block_stroke", kStrokeDepth);
    // BlockStroke sets its render queue through this component and skips that step when it is
    // absent.
    stroke.addComponent<engine::MaterialComponent>();
    stroke.addComponent<BlockStroke>();
    stroke.setActive(false);
    if (special != SpecialBlock::NONE) {
        engine::GameObject& shine = root.world().createObject("BlockShine", &root);
        addSprite(shine, "block_shine", kShineDepth);
        shine.addComponent<engine::MaterialComponent>();
        shine.addComponent<BlockShine>();
    }
    block.flyingDot = &addFlyingDot(root);
}

void RegisterBlastTemplates(engine::TemplateRegistry& templates) {
    templates.registerTemplate(kOrbCenterPrefab, [](engine::GameObject& root) {
        // The arrival dispatch removes an orb by this tag.
        root.setTag("BlockExplode");
        addSprite(root, "orb_center", kDotDepth);
    });
    templates.registerTemplate(kSparkCenterPrefab, [](engine::GameObject& root) {
        // With the pivot at the left end the beam's position is where it begins, so scaling
        // lengthens it away from that point.
        addSprite(root, "spark_beam", kDotDepth).setPivot(engine::Pivot::Left);
        root.addComponent<engine::ParticleSystemComponent>();
    });
    templates.registerTemplate(kBurstParticlePrefab, [](engine::GameObject& root) {
        addSprite(root, "particle_dot", kDotDepth);
        root.addComponent<Particle>();
    });
    templates.registerTemplate(kDestroyParticlePrefab, [](engine::GameObject& root) {
        // Only the path is stored here; the particle template is needed when the burst
        // instantiates it, so it may be registered before or after this one.
        root.addComponent<BlockDestroyParticle>()._imgPrefab = kBurstParticlePrefab;
    });
}

}  // namespace

std::string BlockPrefabPath(CommonBlock colour) {
    return "Prefab/Blocks/" + capitalised(colour);
}

void RegisterBoardTemplates(engine::TemplateRegistry& templates) {
    for (CommonBlock colour : kColours) {
        // The colour is captured by value because the callable outlives the loop iteration.
        templates.registerTemplate(BlockPrefabPath(colour), [colour](engine::GameObject& root) {
            fillTile(root, "block_" + EnumLowerName(colour), colour, SpecialBlock::NONE, ClosedBlock::NONE);
        });
    }
    // Specials take their colour and sprite from the tile they replace; the templates show blue.
    const std::pair<const char*, SpecialBlock> specials[] = {
        {"Prefab/Blocks/Match4Hor", SpecialBlock::MATCHED_4_HOR},
        {"Prefab/Blocks/Match4Ver", SpecialBlock::MATCHED_4_VER},
        {"Prefab/Blocks/Match5Cross", SpecialBlock::MATCHED_CROSS},
    };
    for (const auto& [path, kind] : specials) {
        // Becomes the tail of the sprite name: MATCHED_4_VER gives "block_blue_ver".
        const std::string suffix = kind == SpecialBlock::MATCHED_4_HOR   ? "_hor"
                                   : kind == SpecialBlock::MATCHED_4_VER ? "_ver"
                                                                         : "_cross";
        templates.registerTemplate(path, [kind = kind, suffix](engine::GameObject& root) {
            fillTile(root, "block_blue" + suffix, CommonBlock::BLUE, kind, ClosedBlock::NONE);
        });
    }
    // The colour NONE falls to the default case of FlyingDot::SetTrail(), so this tile's dot flies
    // without a trail.
    templates.registerTemplate("Prefab/Blocks/Match5", [](engine::GameObject& root) {
        fillTile(root, "block_match5", CommonBlock::NONE, SpecialBlock::MATCHED_5, ClosedBlock::NONE);
    });
    // A cover other than NONE keeps the gravity step from picking this tile, so it stays in its
    // cell while open tiles above can drop past it.
    templates.registerTemplate("Prefab/Blocks/Fixed", [](engine::GameObject& root) {
        fillTile(root, "block_fixed", CommonBlock::NONE, SpecialBlock::NONE, ClosedBlock::FIXED);
    });
    RegisterBlastTemplates(templates);
    // Slime and chain are bare sprites without a Block or an animator.
    templates.registerTemplate("Prefab/Blocks/Slime",
                               [](engine::GameObject& root) { addSprite(root, "block_slime", 0); });
    templates.registerTemplate("Prefab/Blocks/Chain",
                               [](engine::GameObject& root) { addSprite(root, "block_chain", 0); });
}

void FillBoardTemplateFields(LevelData& data) {
    // Cleared first so that a repeated call leaves five entries instead of ten.
    data.blockPrefabs.clear();
    for (CommonBlock colour : kColours) {
        data.blockPrefabs.push_back(BlockPrefabPath(colour));
    }
    data.match4_Hor_BlockPrefab = "Prefab/Blocks/Match4Hor";
    data.match4_Ver_BlockPrefab = "Prefab/Blocks/Match4Ver";
    data.match5_BlockPrefab = "Prefab/Blocks/Match5";
    data.match5_Cross_BlockPrefab = "Prefab/Blocks/Match5Cross";
    data.fixedBlockPrefab = "Prefab/Blocks/Fixed";
    data.slimePrefab = "Prefab/Blocks/Slime";
    data.chainPrefab = "Prefab/Blocks/Chain";
}
