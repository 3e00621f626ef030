/*
 * Places the referenced UI objects at fixed positions, has the ad service show the banner, then
 * lifts the bottom edges of the windows and layers by the banner's height. It all happens in one
 * pass of SetADView, and the small helpers above it resolve a reference to its rect and do nothing
 * when there is none. The windows are taken from UIManager during the call, so one registered
 * later is not lifted by it.
 */
#include "screens/adapt/ScreenController.h"

#include "UIFrameWork/manager/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "foundation/util/CommonUtil.h"
#include "platform/ads/AdService.h"
#include "platform/analytics/Analytics.h"

namespace bloomhold {

namespace {

engine::RectTransform* RectOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* o = object.Get();
    return o != nullptr ? o->rectTransform() : nullptr;
}

void Place(const engine::Ref<engine::GameObject>& object, engine::Vec2 position) {
    if (engine::RectTransform* rect = RectOf(object)) rect->SetAnchoredPosition(position);
}

// The offset holds left and bottom together, so the left value is read back to stay as it was.
void SetBottom(engine::RectTransform& rect, float y) { rect.SetOffsetMin({rect.OffsetMin().x, y}); }

void SetBottom(const engine::Ref<engine::GameObject>& object, float y) {
    if (engine::RectTransform* rect = RectOf(object)) SetBottom(*rect, y);
}

}  // namespace

void ScreenController::SetADView(bool flag) {
    (void)flag;
    ++layouts_;
    if (engine::GameObject* mask = refs_.topBlackMask.Get()) {
        if (engine::RectTransform* rect = mask->rectTransform()) rect->SetSizeDelta({0.0f, 188.0f});
        mask->SetActive(false);
    }
    Place(refs_.topBarTransform, {0.0f, 0.0f});
    if (engine::GameObject* time = refs_.timeTransform.Get(); time != nullptr && time->Parent() != nullptr)
        if (engine::RectTransform* rect = time->Parent()->rectTransform()) rect->SetAnchoredPosition({0.0f, -130.0f});
    Place(refs_.progressRectransform, {0.0f, -138.0f});
    for (const auto* frame : {&refs_.playInfoWindow, &refs_.settingWindow, &refs_.shopWindow, &refs_.petWindow,
                              &refs_.playerInfoWindow})
        Place(*frame, {0.0f, 0.0f});

    AdService::StopBannerAndInterstitial(false);
    // The second argument is true for an install that Analytics does not report as non-organic.
    AdService::SetOrganicBlockInterstitial(false, !Analytics::IsNonOrganic());
    AdService::ShowBanner();

    if (auto ui = UIManager::Instance()) {
        for (const auto& [id, object] : ui->AllWindowsTransform()) {
            if (id == WindowName::LoadingWindow) continue;
            // Unlike SetBottom, this also sets the left offset to 0.
            if (engine::RectTransform* rect = RectOf(object)) rect->SetOffsetMin({0.0f, kBannerHeight});
        }
    }
    SetBottom(refs_.guideTransform, kBannerHeight);
    if (engine::GameObject* penat = refs_.penatTransform.Get()) CommonUtil::AddLocalY(penat->transform(), 0.08f);
    SetBottom(refs_.effectTransform, kBannerHeight);
    Place(refs_.bgRenger, {0.0f, -75.0f});
    if (engine::RectTransform* rect = RectOf(refs_.bordeTransform)) rect->SetOffsetMin({0.0f, kBannerHeight});
    if (engine::RectTransform* rect = RectOf(refs_.objBannerMask)) {
        // The top edge goes to 150 first; the two offset calls then write their y values back
        // unchanged and alter the width alone. With both anchors at the horizontal centre, -2000
        // and 2000 give a cover 4000 units wide.
        rect->SetAnchoredPosition({0.0f, kBannerHeight});
        rect->SetOffsetMax({2000.0f, rect->OffsetMax().y});
        rect->SetOffsetMin({-2000.0f, rect->OffsetMin().y});
    }
}

}  // namespace bloomhold
