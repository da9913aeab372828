#pragma once
// The small table of one power strike's five ranks (shown from its card on the bus page and on the
// briefing's bus page): one column per rank, the first row the damage (the health restored for
// the medkit), the second the icethrower's moves or the medkit's "Yes"/"No" protection, and a bar
// filled to the owned rank. It redraws on the frame after `startInit` is set.

#include <array>
#include <cstdint>
#include <optional>

#include "core/PowerStrikeCollection.hpp"
#include "core/PowerStrikeEnums.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"

class PowerInfoPopup : public engine::Component {
  public:
    // Fill amounts of the rank bar, which has its marks at uneven places.
    struct RankFill {
        static constexpr float rank0 = 0.0f;
        static constexpr float rank1 = 0.173f;
        static constexpr float rank2 = 0.393f;
        static constexpr float rank3 = 0.606f;
        static constexpr float rank4 = 0.826f;
        static constexpr float rank5 = 1.0f;
        // The amount of a rank 0..4; 1 for any other rank.
        static float GetValueByRank(std::int32_t rank);
    };

    static constexpr std::size_t kRankCount = 5;

    // The strike whose table this is (set in the layout); it chooses the rows.
    PowerStrikeName _name = PowerStrikeName::MINIGUN;
    engine::ComponentRef<engine::Sprite> infoBar;
    // param1[k] and param2[k] show rank k + 1.
    std::array<engine::ComponentRef<engine::Label>, kRankCount> param1;
    std::array<engine::ComponentRef<engine::Label>, kRankCount> param2;
    // The strike's table record, handed over by its card.
    std::optional<PowerStrikeCollection::PowerStrikeContainer> powerStrike;
    // The owned rank the bar shows.
    std::int32_t _rank = 0;
    bool startInit = false;

  protected:
    void update(float dtSeconds) override;

  private:
    void Redraw();
};
