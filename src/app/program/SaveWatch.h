#pragma once
// Tells on the run's problem stream when the saved game stops taking writes and when it
// takes them again: one line each way, however many commits fail in between. The program
// calls Check after every frame; a store that could not be used at all was already named at
// start-up, so only changes from the state at construction are told.

#include <filesystem>
#include <iosfwd>

namespace engine {
class SqlitePreferenceStore;
}

namespace bloomhold {

class SaveWatch {
public:
    // `store` and `err` must outlive the watch.
    SaveWatch(const engine::SqlitePreferenceStore& store, std::ostream& err);

    // Writes a line when the store's saving state changed since the last check.
    void Check();

private:
    const engine::SqlitePreferenceStore* store_;
    std::ostream* err_;
    bool saving_;
};

}  // namespace bloomhold
