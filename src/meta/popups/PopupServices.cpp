/*
 * Answers both calls with a log line only; neither reports anything back to its caller.
 */
#include "meta/popups/PopupServices.h"

#include "foundation/log/Dbg.h"

namespace bloomhold {

void ShowAdTip() { Dbg::Log("PopupServices: the video is not ready"); }

void OpenStorePage() { Dbg::Log("PopupServices: the store page"); }

}  // namespace bloomhold
