#pragma once
// The debug panel's data page: one row per stored value of CheatRows(), each showing its
// label, the value as stored now (read on every pass), a text field and the "修改" button that
// stores the field's text. A text that does not parse stores nothing and the row says why
// until the next successful store.

#include <string>
#include <vector>

namespace bloomhold {

class PrefValue;

struct DataEntry {
    std::string label;
    PrefValue* value = nullptr;
    std::string editText;
    std::string problem;  // why the last Apply stored nothing; empty when it stored

    // Stores the edit text through the value's SetFromString; a text it rejects leaves the
    // stored value as it was and sets `problem`.
    void Apply();
};

class DataPanel {
public:
    // Builds the rows once (reading every value, which writes the defaults of lists and
    // dictionaries never stored). A label twice throws std::logic_error naming it.
    void Build();
    bool Built() const { return built_; }
    std::vector<DataEntry>& Rows() { return rows_; }

    // The data page (builds the rows on its first pass).
    void Draw();

private:
    std::vector<DataEntry> rows_;
    std::string value_;  // reused for each row's value text
    bool built_ = false;
};

}  // namespace bloomhold
