/*
 * Compares the store's saving state with the one seen last, first taken in the constructor, and
 * writes a line when they differ.
 */
#include "app/program/SaveWatch.h"

#include <ostream>

#include "engine/prefs/SqlitePreferenceStore.h"

namespace bloomhold {

SaveWatch::SaveWatch(const engine::SqlitePreferenceStore& store, std::ostream& err)
    : store_(&store), err_(&err), saving_(store.IsSaving()) {}

void SaveWatch::Check() {
    const bool saving = store_->IsSaving();
    // Ten failing checks in a row end here nine times; the first alone is told.
    if (saving == saving_) return;
    saving_ = saving;
    if (saving)
        *err_ << "bloomhold: the saved game " << store_->Path().string() << " is being saved again\n";
    else
        *err_ << "bloomhold: the saved game " << store_->Path().string() << " cannot be written ("
              << store_->NotSavingBecause() << "); this run is not being saved until it can be (tried again "
              << "after a wait that grows to 30 s)\n";
}

}  // namespace bloomhold
