#pragma once
// Owner of the run-wide holder object "_GameManager", the one scene object that survives every
// scene load. The run-wide components (LevelManager, AudioManager, the advert manager) live on it.

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

class GameManager {
  public:
    static constexpr const char* holderName = "_GameManager";

    // The single owner. The holder is (re)made on demand: when the current engine has no live
    // "_GameManager", an existing object of that name is adopted, else a new one is made and
    // marked to survive scene loads.
    static GameManager& Instance();

    // The holder object of the current engine (made on first use, see Instance).
    engine::GameObject& Main();

    // The T already on the holder, or a new one. The component is attached before its enabling
    // runs, so a request for the same type made during that enabling finds it.
    template <class T>
    T& AddMainComponent() {
        engine::GameObject& holder = Main();
        if (T* existing = holder.getComponent<T>()) {
            return *existing;
        }
        return holder.addComponent<T>();
    }

    // The holder, as a checked handle (empty until first use or after its engine is gone).
    engine::ObjectHandle main;

  private:
    GameManager() = default;
};
