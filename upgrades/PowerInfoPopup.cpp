/*
 * Fills the rank table from a record that its owner hands over, then sets the bar. The owner
 * writes the record and the rank first and raises `startInit` last; the next update redraws once
 * and lowers the flag, so several requests within a frame cost one redraw.
 */
#include "upgrades/PowerInfoPopup.hpp"

#include <string>

#include "upgrades/UpgradeText.hpp"

// Rank 3 gives 0.606. The default branch serves rank 5 and also out-of-range values, so a negative
// rank fills the bar too.
float PowerInfoPopup::RankFill::GetValueByRank(std::int32_t rank) {
    switch (rank) {
        case 0:
            return rank0;
        case 1:
            return rank1;
        case 2:
            return rank2;
        case 3:
            return rank3;
        case 4:
            return rank4;
        default:
            return rank5;
    }
}

void PowerInfoPopup::update(float) {
    if (startInit) {
        Redraw();
        startInit = false;
    }
}

void PowerInfoPopup::Redraw() {
    if (powerStrike) {
        for (std::size_t k = 0; k < kRankCount; ++k) {
            // Ranks count from 1 and the label arrays from 0, so k = 0 puts rank 1 into the first
            // column. A rank missing from the record leaves its column's texts unchanged.
            const auto* rank = powerStrike->GetRankById(static_cast<std::int32_t>(k + 1));
            if (rank == nullptr) {
                continue;
            }
            engine::Label* first = param1[k].get();
            engine::Label* second = param2[k].get();
            switch (_name) {
                case PowerStrikeName::MINIGUN:
                case PowerStrikeName::FLAMETHROWER:
                // These strikes have a single value per rank, so their second row is not written.
                case PowerStrikeName::LAUNCHER:
                    if (first != nullptr) {
                        first->setText(UpgradeText::Number(rank->Damage));
                    }
                    break;
                case PowerStrikeName::ICETHROWER:
                    if (first != nullptr) {
                        first->setText(UpgradeText::Number(rank->Damage));
                    }
                    if (second != nullptr) {
                        second->setText(std::to_string(rank->Moves));
                    }
                    break;
                case PowerStrikeName::MEDKIT:
                    if (first != nullptr) {
                        first->setText(UpgradeText::Number(rank->HealthRestore));
                    }
                    // The table's own words, not the localised ones of the card.
                    if (second != nullptr) {
                        second->setText(rank->Invulnarable == "TRUE" ? "Yes" : "No");
                    }
                    break;
                case PowerStrikeName::NONE:
                    break;
            }
        }
    }
    // This stands outside the record check, so the bar follows the owned rank even when no record
    // was handed over.
    if (engine::Sprite* bar = infoBar.get()) {
        bar->setFillAmount(RankFill::GetValueByRank(_rank));
    }
}
