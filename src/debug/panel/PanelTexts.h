#pragma once
// Every fixed text of the debug panel that is not plain Latin, so the UI's font holds their
// glyphs (the data rows' labels are added from their table).

#include <string>

namespace bloomhold {

// All of the panel's own texts run together (UTF-8).
std::string PanelGlyphTexts();

}  // namespace bloomhold
