#pragma once
// Private to the physics: the backend query callback that collects every fixture whose
// broad-phase box touches the query box.

#include <box2d/b2_fixture.h>
#include <box2d/b2_world_callbacks.h>

#include <vector>

namespace engine::detail {

class GatherFixtures final : public b2QueryCallback {
public:
    // Appends to `out`, which must outlive the query.
    explicit GatherFixtures(std::vector<b2Fixture*>& out) : out_(&out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        out_->push_back(fixture);
        return true;
    }

private:
    std::vector<b2Fixture*>* out_;
};

}  // namespace engine::detail
