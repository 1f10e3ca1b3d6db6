/*
 * Records points along the object's path and draws a curved ribbon through them that changes width
 * and colour with age. Advance ages the points, drops the expired ones and adds a new one once the
 * object has moved far enough. Draw cuts each stretch between two neighbours into short pieces on
 * a Catmull-Rom curve. A flag on each point tells whether the ribbon runs on from the one before,
 * which leaves a gap where emission paused.
 */
#include "platform/particles/trail_renderer.h"

#include "platform/render/draw_list.h"
#include "platform/sprites/sprite.h"

namespace Platform {
namespace {

constexpr int PiecesPerStretch = 4;  // a blade sweeps far between two frames

}  // namespace

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Optional("sprite", &TrailRenderer::_sprite);
    fields.Optional("blend", &TrailRenderer::_blend);
    fields.Optional("facing", &TrailRenderer::_facing);
    fields.Optional("time", &TrailRenderer::_time);
    fields.Optional("width", &TrailRenderer::_width);
    fields.Optional("endWidth", &TrailRenderer::_endWidth);
    fields.Optional("color", &TrailRenderer::_color);
    fields.Optional("endColor", &TrailRenderer::_endColor);
    fields.Optional("minDistance", &TrailRenderer::_minDistance);
    fields.Optional("emitting", &TrailRenderer::_emitting);
}

void TrailRenderer::OnEnable() {
    if (SharedMaterials().empty()) SetSharedMaterial(MaterialFor(_blend));
    if (_emitting) Awaken();
}

void TrailRenderer::OnDisable() {
    Clear();
    Rest();
}

void TrailRenderer::SetEmitting(bool emitting) {
    _emitting = emitting;
    // Switching off marks a break; switching on does not heal it, since the next point added must
    // still see it.
    _isUnbroken = _isUnbroken && emitting;
    // Nothing rests on switching off, because Advance has to go on until the last points have
    // faded.
    if (emitting) Awaken();
}

void TrailRenderer::Advance(float deltaTime) {
    for (Point& point : _points) point.age += deltaTime;
    std::erase_if(_points, [&](const Point& point) { return point.age > _time; });

    if (_emitting) {
        const Matrix4& placement = GetTransform().LocalToWorld();
        // Column 3 of the matrix is the position and column 1 the y axis, whose length carries the
        // object's scale into the ribbon's width.
        const Vector3 position(placement[3]);
        if (_points.empty() || Length(position - _points.back().position) >= _minDistance) {
            // The exchange hands over the old flag and sets it, so the first point after a break
            // does not join, and those that follow do.
            _points.push_back({position, Vector3(placement[1]), 0.0f, std::exchange(_isUnbroken, true)});
        }
    } else if (_points.empty()) {
        Rest();
    }
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds{GetTransform().Position(), {}};
    for (const Point& point : _points) {
        // The wider of the two ends covers each width in between.
        bounds.Enclose(Bounds{point.position, Vector3(std::max(_width, _endWidth) * Length(point.span))});
    }
    return bounds;
}

void TrailRenderer::Draw(DrawList& list) const {
    if (_sprite) list.SetTexture(_sprite->GetTexture().get());
    const Rect uv = _sprite ? _sprite->UvRect() : Rect{};

    const auto edgesAt = [&](std::size_t stretch, float share) {
        const auto [point, heading] = Along(stretch, share);
        Vector3 across = point.span;
        // Square to both the view and the path, so the ribbon shows its face; the length of the
        // span is kept for the scale.
        if (_facing == TrailFacing::Camera)
            across = Normalized(glm::cross(list.GetView().forward, heading)) * Length(point.span);
        // 0 at the head and 1 where the ribbon ends. With the default time of 0.3 and widths 0.5
        // and 0, an age of 0.15 gives 0.5 and a width of 0.25.
        const float life = InverseLerp(0.0f, _time, point.age);
        const Vector3 half = across * (0.5f * Lerp(_width, _endWidth, life));
        const Color32 tint = Color32::From(Lerp(_color, _endColor, life));
        const float u = uv.x + uv.width * life;
        return std::array{Vertex{point.position - half, tint, {u, uv.y}},
                          Vertex{point.position + half, tint, {u, uv.Max().y}}};
    };

    // Starts at 1, as a stretch needs a point before it. The oldest point's own flag is not read,
    // so it does not matter that its predecessor has expired.
    for (std::size_t stretch = 1; stretch < _points.size(); ++stretch) {
        if (!_points[stretch].joinsPrevious) continue;
        auto older = edgesAt(stretch, 0.0f);
        for (int piece = 1; piece <= PiecesPerStretch; ++piece) {
            const auto newer = edgesAt(stretch, float(piece) / PiecesPerStretch);
            list.AddQuad(older[0], older[1], newer[1], newer[0]);
            // Neighbouring pieces share an edge, so no seam opens between them.
            older = newer;
        }
    }
}

std::pair<TrailRenderer::Point, Vector3> TrailRenderer::Along(std::size_t stretch, float share) const {
    const Point& from = _points[stretch - 1];
    const Point& to = _points[stretch];
    // The curve needs a neighbour on either side. At an end of the ribbon or at a break the
    // stretch's own end point stands in, so the curve is not bent towards a separate piece.
    const Point& before = stretch > 1 && from.joinsPrevious ? _points[stretch - 2] : from;
    const Point& after = stretch + 1 < _points.size() && _points[stretch + 1].joinsPrevious ? _points[stretch + 1] : to;

    const Point point{.position = CatmullRom(before.position, from.position, to.position, after.position, share),
                      .span = CatmullRom(before.span, from.span, to.span, after.span, share),
                      .age = Lerp(from.age, to.age, share)};
    // At each end this is the direction between the two neighbours, as in the curve itself, so
    // adjoining stretches agree where they meet. Its length has no meaning; Draw uses the
    // direction only.
    return {point, Lerp(to.position - before.position, after.position - from.position, share)};
}

}  // namespace Platform
