#include "board/BoardTemplates.hpp"

#include "board/Block.hpp"
#include "core/EnumText.hpp"
#include "core/LevelData.hpp"
#include "engine/components/animator_component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/template_registry.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/sprite.hpp"

namespace {

constexpr int kTilePixels = 84;
constexpr int kStrokeDepth = 5;
constexpr CommonBlock kColours[] = {CommonBlock::BLUE, CommonBlock::PURPLE, CommonBlock::ORANGE,
                                    CommonBlock::GREEN, CommonBlock::RED};

// "BLUE" -> "Blue".
std::string capitalised(CommonBlock colour) {
    std::string name = EnumLowerName(colour);
    if (!name.empty()) {
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    }
    return name;
}

engine::Sprite& addSprite(engine::GameObject& object, const std::string& spriteName, int depth) {
    auto& sprite = object.addComponent<engine::Sprite>();
    sprite.setSpriteName(spriteName);
    sprite.setSize(kTilePixels, kTilePixels);
    sprite.setDepth(depth);
    return sprite;
}

void fillTile(engine::GameObject& root, const std::string& spriteName, CommonBlock colour,
              SpecialBlock special, ClosedBlock cover) {
    root.setTag("Block");
    addSprite(root, spriteName, -4);
    root.addComponent<engine::AnimatorComponent>("Block");
    auto& block = root.addComponent<Block>();
    block._type = colour;
    block._specialType = special;
    block._closedType = cover;
    engine::GameObject& stroke = root.world().createObject("BlockStroke", &root);
    addSprite(stroke, "block_stroke", kStrokeDepth);
    stroke.setActive(false);
}

}  // namespace

std::string BlockPrefabPath(CommonBlock colour) {
    return "Prefab/Blocks/" + capitalised(colour);
}

void RegisterBoardTemplates(engine::TemplateRegistry& templates) {
    for (CommonBlock colour : kColours) {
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
        const std::string suffix = kind == SpecialBlock::MATCHED_4_HOR   ? "_hor"
                                   : kind == SpecialBlock::MATCHED_4_VER ? "_ver"
                                                                         : "_cross";
        templates.registerTemplate(path, [kind, suffix](engine::GameObject& root) {
            fillTile(root, "block_blue" + suffix, CommonBlock::BLUE, kind, ClosedBlock::NONE);
        });
    }
    templates.registerTemplate("Prefab/Blocks/Match5", [](engine::GameObject& root) {
        fillTile(root, "block_match5", CommonBlock::NONE, SpecialBlock::MATCHED_5, ClosedBlock::NONE);
    });
    templates.registerTemplate("Prefab/Blocks/Fixed", [](engine::GameObject& root) {
        fillTile(root, "block_fixed", CommonBlock::NONE, SpecialBlock::NONE, ClosedBlock::FIXED);
    });
    templates.registerTemplate("Prefab/Blocks/Slime",
                               [](engine::GameObject& root) { addSprite(root, "block_slime", 0); });
    templates.registerTemplate("Prefab/Blocks/Chain",
                               [](engine::GameObject& root) { addSprite(root, "block_chain", 0); });
}

void FillBoardTemplateFields(LevelData& data) {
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
