#include "meta/chart/StatTexts.h"

#include <cmath>
#include <cstdlib>
#include <cstdio>

namespace bloomhold::stat_texts {

std::string Percent(float value) {
    // Through the seven-digit text, so 0.15f reads as 15, not 15.000001 rounded.
    const double shown = std::strtod(Number(value).c_str(), nullptr);
    return std::to_string(std::llround(shown * 100.0)) + "%";
}

std::string Number(float value) {
    if (!std::isfinite(value)) return "0";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

}  // namespace bloomhold::stat_texts
