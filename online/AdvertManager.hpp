#pragma once
// Stand-in of the zone-based rewarded-video service (the first advert service) on the run-wide
// holder. No advert network exists on this platform, so no zone has a video unless one is offered
// with OfferVideo (development and tests). A shown video reports its reward to every listener
// registered at that moment; each listener acts only on its own reward name.

#include <functional>
#include <map>
#include <set>
#include <string>

#include "core/SceneHolder.hpp"

class AdvertManager : public SceneHolder {
  public:
    // success, reward name ("Charge", "Skullmint", "Gold"), amount.
    using RewardHandler = std::function<void(bool success, const std::string& rewardName, int amount)>;

    // The holder's advert manager, added on first use; it registers as `advertManager` of the
    // run-wide manager when it wakes.
    static AdvertManager& Instance();
    void RegisterWith(LevelManager& manager) override;

    // Whether the zone key ("BusCharge", "Gold", ...) has a video ready.
    bool IsVideoAvailable(const std::string& zoneKey) const;
    // Shows the zone's video; false when none is ready. The stand-in finishes it at once and
    // reports the zone's reward name from the settings ("adverts.rewardNames") with amount 1.
    bool ShowVideo(const std::string& zoneKey);

    // Listeners of the reward event; the id removes it again.
    int AddOnV4VCResultMethod(RewardHandler handler);
    void RemoveOnV4VCResultMethod(int id);

    // Makes a zone's video ready (until shown).
    void OfferVideo(const std::string& zoneKey) { ready_.insert(zoneKey); }

  private:
    std::set<std::string> ready_;
    std::map<int, RewardHandler> listeners_;
    int nextId_ = 1;
};
