/*
 * Creates the labels, sprites, holders and captions from which the upgrade pages are put together.
 * These builders make a named child, place it relative to its parent and return it for further
 * settings, while band works on an existing object. A caption is a label plus a small component
 * that fetches the text of its key on enable and retries in update while the language is not
 * loaded.
 */
#include "app/UpgradeLayout.hpp"

#include "core/PopupsContainer.hpp"
#include "engine/core/engine.hpp"
#include "engine/localization/localization.hpp"
#include "engine/ui/panel.hpp"

namespace app::layout {
namespace {

// Fills the label on the same object from a text key. The two hooks share applied_: enabling
// clears it, so the text is fetched anew at each showing, and a finished attempt sets it, so
// update stops trying.
class LocalizedCaption : public engine::Component {
  public:
    std::string key;

  protected:
    void onEnable() override {
        applied_ = false;
        apply();
    }
    // A caption shown before the language is loaded (the map's first build) takes its text then.
    void update(float) override {
        if (!applied_) {
            apply();
        }
    }

  private:
    void apply() {
        const engine::Localization* texts = engine().service<engine::Localization>();
        // The wait is for a service that exists but is not loaded yet; with no service the text is
        // requested at once.
        if (texts != nullptr && !texts->isLoaded()) {
            return;
        }
        if (engine::Label* text = gameObject().getComponent<engine::Label>()) {
            text->setText(PopupsContainer::LocalizedText(engine(), key));
        }
        applied_ = true;
    }

    bool applied_ = false;
};

}  // namespace

engine::Label& label(engine::World& world, engine::GameObject& parent, const std::string& name,
                     engine::Vec3 position, int fontSize, const std::string& text) {
    engine::GameObject& object = world.createObject(name, &parent);
    object.transform().setLocalPosition(position);
    auto& made = object.addComponent<engine::Label>();
    made.setFontSize(fontSize);
    made.setText(text);
    return made;
}

engine::Sprite& sprite(engine::World& world, engine::GameObject& parent, const std::string& name,
                       const std::string& spriteName, engine::Vec3 position, int width, int height) {
    engine::GameObject& object = world.createObject(name, &parent);
    object.transform().setLocalPosition(position);
    auto& made = object.addComponent<engine::Sprite>();
    made.setSpriteName(spriteName);
    made.setSize(width, height);
    return made;
}

void band(engine::GameObject& object, int renderOrder) {
    // Reuses a panel the object already has, so a second call changes the order instead of adding
    // another panel.
    engine::Panel* panel = object.getComponent<engine::Panel>();
    (panel != nullptr ? *panel : object.addComponent<engine::Panel>()).setRenderOrder(renderOrder);
}

engine::GameObject& holder(engine::World& world, engine::GameObject& parent, const std::string& name,
                           engine::Vec3 position) {
    engine::GameObject& object = world.createObject(name, &parent);
    object.transform().setLocalPosition(position);
    return object;
}

engine::Label& caption(engine::World& world, engine::GameObject& parent, const std::string& name,
                       engine::Vec3 position, const std::string& key, int fontSize) {
    // The raw key is the first text and stands in until the language is loaded.
    engine::Label& made = label(world, parent, name, position, fontSize, key);
    made.gameObject().addComponent<LocalizedCaption>().key = key;
    return made;
}

}  // namespace app::layout
