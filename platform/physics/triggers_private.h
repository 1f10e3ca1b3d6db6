#pragma once

#include "platform/physics/collider.h"

namespace Platform {

inline bool Touch(const Bounds& first, const Bounds& second) {
    const Vector3 gap = glm::abs(first.center - second.center) * 2.0f - first.size - second.size;
    return gap.x <= 0.0f && gap.z <= 0.0f && gap.y <= 0.0f;
}

/// Finds what is inside each trigger and reports the changes. A pair is kept by one of its triggers only.
class Triggers {
public:
    void Add(Collider& collider);
    /// Reports the collider's exits at once.
    void Remove(Collider& collider);
    void Report();

private:
    struct Candidate {
        Bounds bounds;
        int layer;
        Collider* collider;  // destruction waits for the end of the frame
    };

    void Report(Collider& trigger);
    static void TellBoth(Collider::Report report, Collider& first, Collider& second);

    std::vector<Collider*> _colliders;
    std::vector<Collider*> _triggers;

    // Scratch lists, kept for their room.
    std::vector<Collider*> _due;
    std::vector<Candidate> _candidates;
    std::vector<Collider*> _inside;
};

}  // namespace Platform
