/*
 * Keeps a Detour crowd on one navigation mesh and uses its slot numbers to identify the members.
 * Add places a member, HeadFor writes a finished path straight into its corridor, and the getters
 * read what the last update left. The capacity of a Detour crowd is fixed, so Reserve swaps a full
 * one for a larger one in which the slots stay valid. The mesh is held by reference and has to
 * outlive the crowd.
 */
#include <recastnavigation/DetourCommon.h>

#include <stdexcept>
#include <utility>

#include "platform/navigation/crowd_private.h"

namespace Platform {
namespace {

constexpr int InitialCapacity = 16;
constexpr float LargestRadius = 1.0f;
constexpr float NeighbourRange = 5.0f;  // radii

Vector3 ToVector(const float* values) { return {values[0], values[1], values[2]}; }

dtCrowdAgentParams ToParameters(const Gait& gait) {
    dtCrowdAgentParams parameters{};
    parameters.radius = gait.radius;
    parameters.height = gait.height;
    parameters.maxSpeed = gait.speed;
    parameters.maxAcceleration = gait.acceleration;
    parameters.collisionQueryRange = gait.radius * NeighbourRange;
    // At speed 0 the flags stay empty, so a standing member does not side-step.
    if (gait.speed > 0.0f) parameters.updateFlags = DT_CROWD_OBSTACLE_AVOIDANCE;
    return parameters;
}

/// Few samples and a short horizon: enough to side-step in a brawl, at a fraction of the default's cost.
dtObstacleAvoidanceParams QuickAvoidance(dtObstacleAvoidanceParams avoidance) {
    avoidance.velBias = 0.5f;
    avoidance.horizTime = 0.5f;
    avoidance.weightToi = 1.0f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    return avoidance;
}

}  // namespace

Crowd::Crowd(NavMesh& mesh) : _mesh(mesh) { Reserve(InitialCapacity); }

void Crowd::Reserve(int capacity) {
    const std::unique_ptr<dtCrowd> full = std::exchange(_crowd, std::make_unique<dtCrowd>());
    if (!_crowd->init(capacity, LargestRadius, &_mesh.Polygons()))
        throw std::runtime_error("The crowd could not be set up");
    // Members use set 0, because ToParameters leaves their avoidance type at zero. Each new crowd
    // starts from Detour's defaults, so the set is written again after growth.
    const dtObstacleAvoidanceParams avoidance = QuickAvoidance(*_crowd->getObstacleAvoidanceParams(0));
    _crowd->setObstacleAvoidanceParams(0, &avoidance);
    if (!full) return;

    // Every slot of the old crowd is taken, so adding in order gives each member its slot again.
    for (int slot = 0; slot < full->getAgentCount(); ++slot) {
        const dtCrowdAgent& member = *full->getAgent(slot);
        _crowd->addAgent(member.npos, &member.params);
        // The path itself is not copied: the target is requested again and planned in later
        // updates.
        if (member.targetRef != 0) _crowd->requestMoveTarget(slot, member.targetRef, member.targetPos);
    }
}

int Crowd::Add(Vector3 position, const Gait& gait) {
    const dtCrowdAgentParams parameters = ToParameters(gait);
    if (const int slot = _crowd->addAgent(&position.x, &parameters); slot >= 0) return slot;
    // getAgentCount() is the capacity, not the number of members in use: 16 grows to 32, which
    // leaves room for the second attempt.
    Reserve(2 * _crowd->getAgentCount());
    return _crowd->addAgent(&position.x, &parameters);
}

void Crowd::SetGait(int slot, const Gait& gait) {
    const dtCrowdAgentParams parameters = ToParameters(gait);
    _crowd->updateAgentParameters(slot, &parameters);
}

bool Crowd::HeadFor(int slot, const NavPoint& goal) {
    dtCrowdAgent& member = *_crowd->getEditableAgent(slot);
    if (member.state != DT_CROWDAGENT_STATE_WALKING) return false;

    // An obstacle may have rebuilt the member's tile since the last update.
    std::optional<NavPoint> start = NavPoint{member.corridor.getFirstPoly(), Position(slot)};
    if (!_mesh.Polygons().isValidPolyRef(start->polygon)) start = _mesh.Nearest(start->position, LargestRadius);

    NavMesh::Path path;
    const int length = start ? _mesh.FindPath(*start, goal, path) : 0;
    if (length == 0) return false;

    const dtPolyRef last = path[length - 1];
    // A path that stops short ends in another polygon than the goal's, so the member heads for the
    // spot in that polygon nearest the goal.
    const Vector3 end = last == goal.polygon ? goal.position : _mesh.ClosestPointOn(last, goal.position);
    member.corridor.setCorridor(&end.x, path.data(), length);
    member.targetState = DT_CROWDAGENT_TARGET_VALID;
    member.targetRef = last;
    member.targetReplanTime = 0.0f;
    dtVcopy(member.targetPos, &end.x);
    // The old corners belong to the previous path, and RemainingDistance would add them up until
    // the next update finds new ones.
    member.ncorners = 0;
    return true;
}

Vector3 Crowd::Position(int slot) const { return ToVector(_crowd->getAgent(slot)->npos); }

Vector3 Crowd::Velocity(int slot) const {
    const float* velocity = _crowd->getAgent(slot)->vel;
    return {velocity[0], 0.0f, velocity[2]};
}

bool Crowd::HasPath(int slot) const {
    const unsigned char state = _crowd->getAgent(slot)->targetState;
    return state != DT_CROWDAGENT_TARGET_NONE && state != DT_CROWDAGENT_TARGET_FAILED;
}

float Crowd::RemainingDistance(int slot) const {
    if (!HasPath(slot)) return 0.0f;

    // Only the next few corners are known; beyond them the way counts as straight.
    const dtCrowdAgent& member = *_crowd->getAgent(slot);
    const float* from = member.npos;
    float distance = 0.0f;
    // Each leg is measured on the ground plane. From (0, 0, 0) by corners (3, 0, 0) and (3, 0, 4)
    // to a target at (3, 0, 4) the sum is 3 + 4 + 0 = 7.
    for (int corner = 0; corner < member.ncorners; ++corner) {
        const float* to = &member.cornerVerts[3 * corner];
        distance += dtVdist2D(std::exchange(from, to), to);
    }
    return distance + dtVdist2D(from, member.corridor.getTarget());
}

}  // namespace Platform
