/*
 * Registers a builder that turns a root object into a damage number: the label first, then the
 * DamageLabel component that drives it.
 */
#include "battle/EffectTemplates.hpp"

#include "battle/DamageLabel.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/template_registry.hpp"
#include "engine/ui/label.hpp"

namespace {

// A bold outlined number; it starts transparent and fades in when shown.
void buildDamageLabel(engine::GameObject& root) {
    auto& text = root.addComponent<engine::Label>();
    text.setFontSize(20);
    text.setBold(true);
    text.setEffect(engine::LabelEffect::Outline);
    text.setEffectColor(engine::kBlack);
    text.setSize(120, 30);
    // DamageLabel::animStart fades from the alpha it finds, so 0 gives the full fade-in.
    text.setAlpha(0.0f);
    root.addComponent<DamageLabel>();
}

}  // namespace

void RegisterEffectTemplates(engine::TemplateRegistry& templates) {
    templates.registerTemplate(DamageLabel::templatePath, buildDamageLabel);
}
