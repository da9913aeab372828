/*
 * Fetches a catalog, picks one entry, downloads its picture and shows it on the scene's banner
 * popup. GetBanerCatalog ends by starting GetBanerImage on the LevelManager with the two chosen
 * addresses. Each routine starts a download, waits until the shared result is filled and returns
 * quietly on failure. The popup is looked up once the picture is decoded and again after the
 * delay, because the scene may change during either wait.
 */
#include "online/CrossPromotionBanner.hpp"

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/LevelManager.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/config/settings.hpp"
#include "engine/core/engine.hpp"
#include "engine/json/json_reader.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/picture_header.hpp"
#include "online/BanerPopup.hpp"

namespace {

// Downloads the address; the body, or none on any failure.
struct Download {
    // On the heap, so its address stays the same when the Download is moved and the completion
    // lambda can share it. An empty optional means the request is still running.
    std::shared_ptr<std::optional<engine::HttpResult>> result =
        std::make_shared<std::optional<engine::HttpResult>>();
    engine::HttpTransfer transfer;
};

Download startDownload(const std::string& url, const engine::HttpLimits& limits) {
    Download download;
    // The lambda captures this copy of the pointer, not the local Download, so the result stays
    // valid after this function returns.
    auto result = download.result;
    download.transfer = engine::HttpClient::of(engine::Engine::current())
                            .get(url, limits, [result](const engine::HttpResult& done) { *result = done; });
    return download;
}

// Null when there is no popup container or when the container has no banner popup.
BanerPopup* currentBanerPopup() {
    PopupsContainer* popups = LevelManager::Instance().popupContainer.get();
    return popups == nullptr ? nullptr : popups->banerPopup.get();
}

}  // namespace

engine::HttpLimits CrossPromotionBanner::CatalogLimits() {
    engine::HttpLimits defaults;
    defaults.connectTimeoutMs = 5'000;
    defaults.totalTimeoutMs = 15'000;
    defaults.maxBodyBytes = 64u << 10;
    engine::HttpLimits limits = engine::HttpClient::limitsFromSettings("net.catalog", defaults);
    // Applied after the settings, so "net.catalog" cannot turn redirects on.
    limits.maxRedirects = 0;
    return limits;
}

engine::HttpLimits CrossPromotionBanner::PictureLimits() {
    engine::HttpLimits defaults;
    defaults.connectTimeoutMs = 5'000;
    defaults.totalTimeoutMs = 20'000;
    defaults.maxBodyBytes = maxPictureBytes;
    defaults.maxRedirects = 3;
    engine::HttpLimits limits = engine::HttpClient::limitsFromSettings("net.pictures", defaults);
    // Settings can lower the size limit but not raise it: 1 MiB stays 1 MiB, 8 MiB is cut to 2
    // MiB. The redirect count is left as the settings give it.
    limits.maxBodyBytes = std::min(limits.maxBodyBytes, maxPictureBytes);
    return limits;
}

engine::Routine CrossPromotionBanner::GetBanerCatalog() {
    const std::string base = engine::Settings::current().getString("banner.baseUrl").valueOr("");
    // With no address configured the banner ends here, before any request.
    if (base.empty())
        co_return;
    Download download = startDownload(base + "/get/baner.json", CatalogLimits());
    auto result = download.result;
    const auto* pending = result.get();  // the condition owns nothing: it may outlive the locals
    co_await engine::waitUntil([pending] { return pending->has_value(); });
    if (!(*result)->ok())
        co_return;
    const std::optional<CatalogChoice> choice = ChooseFromCatalog((*result)->body);
    if (!choice)
        co_return;
    LevelManager& manager = LevelManager::Instance();
    // Runs as a routine of its own under this name. The addresses are passed by value, so they
    // live in the new routine's frame after `choice` is gone.
    manager.startRoutine("GetBanerImage", manager.GetBanerImage(choice->imageUrl, choice->storeUrl));
}

// With the codes "velk" and "abcd" the second entry is chosen. If "abcd" lacks an address the
// result is none; later entries are not tried.
std::optional<CrossPromotionBanner::CatalogChoice> CrossPromotionBanner::ChooseFromCatalog(
    std::string_view body) {
    const nlohmann::json catalog = engine::JsonReader::parseOrDiscarded(body);
    if (!catalog.is_array())
        return std::nullopt;
    for (const nlohmann::json& entry : catalog) {
        // An entry that is not an object is answered like one without the key, so it ends the
        // search at the "code" test.
        auto text = [&](const char* key) -> std::optional<std::string> {
            if (!entry.is_object() || !entry.contains(key) || !entry[key].is_string())
                return std::nullopt;
            return entry[key].get<std::string>();
        };
        const std::optional<std::string> code = text("code");
        if (!code)
            return std::nullopt;
        // Skipped before the addresses are read, so this game's own entry may lack them.
        if (*code == ownCode)
            continue;
        std::optional<std::string> store = text("url_android");
        std::optional<std::string> image = text("image4x3");
        if (!store || !image)
            return std::nullopt;
        return CatalogChoice{std::move(*image), std::move(*store)};
    }
    return std::nullopt;
}

engine::Routine CrossPromotionBanner::GetBanerImage(std::string imageUrl, std::string storeUrl) {
    Download download = startDownload(imageUrl, PictureLimits());
    auto result = download.result;
    const auto* pending = result.get();  // the condition owns nothing: it may outlive the locals
    co_await engine::waitUntil([pending] { return pending->has_value(); });
    if (!(*result)->ok())
        co_return;
    const std::optional<engine::Picture> picture =
        engine::decodeBoundedPicture((*result)->body, maxPictureBytes, maxPictureWidth, maxPictureHeight);
    if (!picture)
        co_return;
    BanerPopup* popup = currentBanerPopup();
    if (popup == nullptr)
        co_return;
    if (popup->baner)
        popup->baner->setPicture(*picture);
    popup->url = storeUrl;
    // A ref, not the raw pointer, is carried across the wait, since the popup may go away with its
    // scene in the meantime.
    const engine::ComponentRef<BanerPopup> filled(popup);
    co_await engine::waitSeconds(showDelaySeconds);
    // Only the popup that holds the picture shows; a scene change in between ends the banner.
    BanerPopup* now = currentBanerPopup();
    // The null test matters: without it, two null pointers would compare equal and show() would be
    // called on nothing.
    if (now != nullptr && now == filled.get())
        now->show(true);
}
