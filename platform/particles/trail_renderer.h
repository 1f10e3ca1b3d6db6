#pragma once

#include "platform/particles/particle_settings.h"
#include "platform/particles/transient_renderer.h"

namespace Platform {

/// Whether a ribbon turns its face to the camera, or spans its object's y axis as the wake of a blade does.
enum class TrailFacing { Camera, LocalY };

/// A ribbon along the way that its object has just come. The sprite's x runs from head to tail.
/// Switching the component off clears it.
class TrailRenderer final : public TransientRenderer {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    bool IsEmitting() const { return _emitting; }
    void SetEmitting(bool emitting);
    void Clear() { _points.clear(); }
    int PointCount() const { return static_cast<int>(_points.size()); }

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

private:
    struct Point {
        Vector3 position;
        Vector3 span;  // the object's y axis
        float age;
        bool joinsPrevious;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float deltaTime) override;
    /// The point and the heading at a share of the curved stretch that ends at that index.
    std::pair<Point, Vector3> Along(std::size_t stretch, float share) const;

    Asset<Sprite> _sprite;
    ParticleBlend _blend = ParticleBlend::Alpha;
    TrailFacing _facing = TrailFacing::Camera;
    float _time = 0.3f;  // seconds until a stretch has faded
    float _width = 0.5f;
    float _endWidth = 0.0f;
    Color _color;
    Color _endColor = Colors::White.WithAlpha(0.0f);
    float _minDistance = 0.1f;
    bool _emitting = true;

    std::vector<Point> _points;  // the oldest first
    bool _isUnbroken = false;
};

}  // namespace Platform
