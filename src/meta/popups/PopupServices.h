#pragma once
// The two outside services the meta popups call: the ad tip of the tips layer (a video that
// never came) and the store page opened by the rating prompt (the configuration's link).

namespace bloomhold {

void ShowAdTip();
void OpenStorePage();

}  // namespace bloomhold
