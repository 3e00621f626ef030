/*
 * Turns the table of stored values into editable rows and draws them; Draw calls Build first, and
 * a row's button sends its text to Apply.
 */
#include "debug/data/DataPanel.h"

#include <algorithm>
#include <stdexcept>

#include "debug/data/CheatRows.h"
#include "engine/immediate/Gui.h"
#include "foundation/prefs/PrefValue.h"

namespace bloomhold {
namespace {

constexpr float kFieldWidth = 110.0f;

}  // namespace

// The old problem is cleared only after the store succeeds. Exceptions other than PrefFormatError
// pass through to the caller.
void DataEntry::Apply() {
    try {
        value->SetFromString(editText);
        problem.clear();
    } catch (const PrefFormatError& e) {
        problem = e.what();
    }
}

void DataPanel::Build() {
    if (built_) return;
    // Rows are gathered in a local list, so a throw leaves rows_ empty and built_ false, and the
    // next call starts over.
    std::vector<DataEntry> rows;
    for (const CheatRow& row : CheatRows()) {
        if (std::any_of(rows.begin(), rows.end(), [&](const DataEntry& e) { return e.label == row.label; }))
            throw std::logic_error("the debug panel's data rows name '" + std::string(row.label) + "' twice");
        PrefValue& value = row.value();
        rows.push_back({std::string(row.label), &value, value.ToString(), {}});
    }
    rows_ = std::move(rows);
    built_ = true;
}

void DataPanel::Draw() {
    using engine::Gui;
    Build();
    Gui::BeginScrollView("data", 0.0f, true);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        DataEntry& row = rows_[i];
        // Every row uses the ids "edit" and "apply"; the pushed index keeps them apart.
        Gui::PushId(static_cast<int>(i));
        Gui::BeginHorizontal();
        Gui::Label(row.label);
        value_ = row.value->ToString();
        Gui::Label(value_);
        Gui::TextField(row.editText, "edit", kFieldWidth);
        if (Gui::Button("修改", 0.0f, "apply")) row.Apply();
        Gui::EndHorizontal();
        if (!row.problem.empty()) {
            Gui::SetContentColor({1.0f, 0.0f, 0.0f, 1.0f});
            Gui::Label(row.problem);
            Gui::SetContentColor(engine::Color::White());
        }
        Gui::PopId();
    }
    Gui::EndScrollView();
}

}  // namespace bloomhold
