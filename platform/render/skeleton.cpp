/*
 * Finds joints by name and follows parent links towards the root; of equal names the first wins,
 * and NoJoint is within nothing.
 */
#include "platform/render/skeleton.h"

namespace Platform {

int Skeleton::Find(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? NoJoint : static_cast<int>(found - names.begin());
}

bool Skeleton::IsWithin(int joint, int ancestor) const {
    for (; joint != NoJoint; joint = parents.at(joint)) {
        if (joint == ancestor) return true;
    }
    return false;
}

}  // namespace Platform
