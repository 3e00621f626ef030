#pragma once
// How the statistics read: a share as a whole percentage ("5%", "200%"), a plain number with
// up to seven significant digits and no trailing zeros ("12.5", "0.15").

#include <string>

namespace bloomhold::stat_texts {

std::string Percent(float value);
std::string Number(float value);

}  // namespace bloomhold::stat_texts
