#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/maths.h"

namespace Platform {

/// A convex outline on the ground, extruded between two heights: what the mesh builder knows of a collider.
struct Footprint {
    std::vector<Vector3> outline;
    float bottom = 0.0f;
    float top = 0.0f;
};

struct NavMeshSettings {
    Vector3 min;
    Vector3 max;
    float floorHeight = 0.0f;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
};

/// A point of the mesh together with the polygon that holds it.
struct NavPoint {
    dtPolyRef polygon = 0;
    Vector3 position;
};

/// The walkable part of a flat floor, kept in tiles so that an obstacle rebuilds only those it touches.
class NavMesh {
public:
    using Path = std::array<dtPolyRef, 255>;  // as many as a walker's corridor holds

    /// Footprints that end at the floor's height are floor; those that rise from it block the way.
    NavMesh(const NavMeshSettings& settings, std::span<const Footprint> footprints);

    std::optional<NavPoint> Nearest(Vector3 position, float range) const;

    /// Fills `polygons` with the way from one point towards another, as far as there is one, and returns its length.
    int FindPath(const NavPoint& from, const NavPoint& to, Path& polygons) const;
    Vector3 ClosestPointOn(dtPolyRef polygon, Vector3 position) const;

    dtObstacleRef AddObstacle(Vector3 foot, float radius);
    void RemoveObstacle(dtObstacleRef obstacle);

    dtNavMesh& Polygons() { return _polygons; }

private:
    /// The layers of one arena are a few kilobytes, so they are kept as they are.
    struct PlainStorage final : dtTileCacheCompressor {
        int maxCompressedSize(int size) override { return size; }
        dtStatus compress(const unsigned char* from, int size, unsigned char* to, int room, int* written) override;
        dtStatus decompress(const unsigned char* from, int size, unsigned char* to, int room, int* written) override;
    };

    struct MarkWalkable final : dtTileCacheMeshProcess {
        void process(dtNavMeshCreateParams* tile, unsigned char* areas, unsigned short* flags) override;
    };

    void BuildTile(int column, int row, std::span<const Footprint> footprints);
    void RebuildTouchedTiles();

    NavMeshSettings _settings;
    PlainStorage _storage;
    MarkWalkable _markWalkable;
    dtTileCacheAlloc _allocator;
    dtTileCache _tiles;
    dtNavMesh _polygons;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
};

}  // namespace Platform
