#pragma once
// Builders of the battle effect templates this file owns: "Prefab/UI/DamageLabel".

namespace engine {
class TemplateRegistry;
}

// Registers the effect templates; the battle scene's set-up calls it once per engine.
void RegisterEffectTemplates(engine::TemplateRegistry& templates);
