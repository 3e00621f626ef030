/*
 * Forwards both calls to static functions of RateWindow, so they work without a rating window
 * being open.
 */
#include "meta/popups/RatePrompt.h"

#include "meta/popups/RateWindow.h"

namespace bloomhold {

bool RatePrompt::CanShowRateWindow(std::int32_t position) { return RateWindow::CanShowRateWindow(position); }

void RatePrompt::SetRatePos(std::int32_t position) { RateWindow::SetRatePos(position); }

}  // namespace bloomhold
