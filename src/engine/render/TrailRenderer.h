#pragma once
// A trail left behind a moving object: while emitting, the object's world position is
// recorded after every late update and each point fades out after `Time()` seconds of game
// time. Clear() drops every point at once (a pooled shot reused elsewhere leaves no streak).

#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    bool Emitting() const { return emitting_; }
    void SetEmitting(bool on) { emitting_ = on; }
    float Width() const { return width_; }
    void SetWidth(float w) { width_ = w; }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }

    void Clear() { points_.clear(); }
    std::size_t PointCount() const { return points_.size(); }
    std::vector<Vec3> Points() const;

    Bounds WorldBounds() const override;

protected:
    void LateUpdate() override;

private:
    struct Point {
        Vec3 position;
        double born;
    };
    std::vector<Point> points_;
    float time_ = 0.5f;
    float width_ = 0.1f;
    bool emitting_ = true;
    Color color_ = Color::White();
};

}  // namespace engine
