#pragma once
// The once-a-run banner: the catalog from "banner.baseUrl" + "/get/baner.json", the first entry
// whose "code" is not this game's ("velk"), its picture, and the popup 5 s after the picture has
// arrived. Runs on the run-wide manager, so scene changes do not stop it; the picture and the
// address are put on the popup of the scene current when the picture arrives, and the popup of the
// scene current 5 s later shows only when it is that same popup. Failures end it silently; a
// picture must be at most 2 MiB and 2048 x 1536 pixels (checked before decoding).

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/http_client.hpp"
#include "engine/schedule/routine.hpp"

class CrossPromotionBanner {
  public:
    CrossPromotionBanner() = delete;

    static constexpr const char* ownCode = "velk";
    static constexpr float showDelaySeconds = 5.0f;
    static constexpr std::size_t maxPictureBytes = 2u << 20;
    static constexpr int maxPictureWidth = 2048;
    static constexpr int maxPictureHeight = 1536;

    struct CatalogChoice {
        std::string imageUrl;
        std::string storeUrl;
    };
    // The catalog's first entry of another game, read from the downloaded text; none for a text
    // that is not an array of entries, or when an entry before it lacks its code or addresses.
    static std::optional<CatalogChoice> ChooseFromCatalog(std::string_view body);

    static engine::Routine GetBanerCatalog();
    static engine::Routine GetBanerImage(std::string imageUrl, std::string storeUrl);

    static engine::HttpLimits CatalogLimits();
    static engine::HttpLimits PictureLimits();
};
