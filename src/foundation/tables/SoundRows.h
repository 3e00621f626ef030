#pragma once
// Rows of the sound table.
// Field names are the tables' JSON keys, spelled exactly as the shipped tables spell them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tables/RowReader.h"
#include "foundation/tables/TableTypes.h"

namespace bloomhold {

// The clip and start delay of one sound (keyed by `enumName`, a SoundType name).
struct SoundInfo {
    static constexpr std::string_view kTableName = "SoundInfo";

    std::string enumName;
    std::string filePath;
    float delayTime = 0.f;

    void Read(const RowReader& r) {
        r.Text("enumName", enumName, Need::Required);
        r.Text("filePath", filePath);
        r.Float("delayTime", delayTime);
    }
};

}  // namespace bloomhold
