#pragma once

#include <optional>

#include "platform/core/maths.h"

namespace Platform {

/// A box, a capsule or a sphere placed in the world.
struct Volume {
    enum class Kind { Box, Round };

    static Volume Box(Vector3 center, Quaternion rotation, Vector3 size);
    static Volume Sphere(Vector3 center, float radius);
    /// The capsule whose axis runs between two points.
    static Volume Capsule(Vector3 start, Vector3 end, float radius);

    /// Half the size of the axis-aligned box that holds the volume.
    Vector3 Reach() const;

    Kind kind = Kind::Round;
    Vector3 center;
    Quaternion rotation;
    Vector3 halfSize;  // of a round volume's core only y counts: half its axis
    float radius = 0.0f;
};

struct Contact {
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;
};

bool Overlap(const Volume& first, const Volume& second);

/// Where a volume moving along a unit direction first touches the target; at distance 0 when they overlap already.
std::optional<Contact> Sweep(const Volume& moving, Vector3 direction, float distance, const Volume& target);
std::optional<Contact> Trace(Vector3 origin, Vector3 direction, float distance, const Volume& target);

}  // namespace Platform
