/*
 * Builds a flat ring mesh once at the start and then shows it on demand by switching the component
 * on. Enabling resets the colour and scale, SetRedColor runs the warning and switches the
 * component off at its end, and SetClearColor fades the ring early.
 */
#include "game/gameplay/feedback/circle_outline.h"

#include "platform/platform.h"

namespace Ravelmark::Gameplay {

using namespace Platform;

namespace {

constexpr float FadeInTime = 0.4f;
constexpr float ShownTime = 1.0f;
constexpr float ShrinkDelay = 0.1f;
constexpr float ShrinkTime = 0.3f;
constexpr float FadeOutTime = 0.3f;

}  // namespace

void CircleOutline::OnStart() {
    GenerateMesh();
    SetEnabled(false);
}

// Undoes what the last run left behind: an opaque material and a scale shrunk to zero.
void CircleOutline::OnEnable() {
    Renderer().SetEnabled(true);
    Renderer().OwnMaterial().SetColor(Colors::Red.WithAlpha(0.0f));
    GetTransform().SetLocalScale(Vector3(1.0f));
}

void CircleOutline::OnDisable() { Renderer().SetEnabled(false); }

void CircleOutline::GenerateMesh() {
    const auto pointAt = [&](int segment) {
        // Sine goes to x and cosine to y, so the ring starts at the top and runs clockwise. With 4
        // segments the angles are 0, 90, 180 and 270 degrees, and the last segment ends where the
        // first began.
        const float angle = 2.0f * Pi * float(segment) / float(_resolution);
        return WithZ(XY(GetTransform().LocalPosition()) + Vector2(std::sin(angle), std::cos(angle)), 0.0f);
    };

    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (int segment = 0; segment < _resolution; ++segment) {
        const Vector3 from = pointAt(segment), to = pointAt(segment + 1);
        const int first = static_cast<int>(vertices.size());
        // Each segment has four corners of its own, in the order inner, outer, outer, inner. The
        // two triangles share the diagonal from the first to the third: 0 1 2 and 2 3 0, then 4 5
        // 6 and 6 7 4.
        vertices.insert(vertices.end(),
                        {from * _radius, from * (_radius + _width), to * (_radius + _width), to * _radius});
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }

    const auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->SetColors(std::vector(vertices.size(), Color32::From(Colors::Red)));
    GetComponent<MeshFilter>()->SetSharedMesh(mesh);
}

Routine CircleOutline::SetRedColor() {
    SetEnabled(true);
    Tweens::Fade(Renderer().OwnMaterial(), 1.0f, FadeInTime);
    co_await Seconds(ShownTime);
    // The routine doesn't wait for this tween: it ends after 1 second, and the ring is gone at
    // about 1.4. The ring may be destroyed before then, hence the check of the reference.
    Tweens::Scale(GetTransform(), {0.0f, 0.0f, 1.0f}, ShrinkTime).SetDelay(ShrinkDelay).OnComplete([ring = Ref(this)] {
        if (ring) ring->SetEnabled(false);
    });
}

// Changes only the alpha; the component stays enabled.
void CircleOutline::SetClearColor() { Tweens::Fade(Renderer().OwnMaterial(), 0.0f, FadeOutTime); }

}  // namespace Ravelmark::Gameplay
