/*
 * Builds a flat navigation mesh in square tiles with Recast and answers searches on it with
 * Detour. The constructor sets up a tile cache and a polygon mesh over the same grid, then
 * BuildTile turns the footprints into one stored layer per tile and the polygons made from it.
 * Obstacles are later cut into the stored layers, and RebuildTouchedTiles renews the affected
 * polygons before the call returns. Polygon references into a rebuilt tile become invalid, so
 * callers that keep them have to check them.
 */
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

#include "platform/navigation/nav_mesh_private.h"

namespace Platform {
namespace {

constexpr float CellSize = 0.2f;
constexpr float CellHeight = 0.05f;
constexpr int TileCells = 48;
constexpr float TileSize = CellSize * TileCells;
constexpr float StepHeight = 0.2f;    // anything lower is floor
constexpr float OutlineError = 1.3f;  // cells
constexpr int MaxObstacles = 128;
constexpr int MaxPolygonsPerTile = 1024;
constexpr int MaxSearchNodes = 1024;

void Require(bool succeeded, const char* step) {
    if (!succeeded) throw std::runtime_error(std::string("The navigation mesh could not ") + step);
}

// Rounds up, so that a clearance is not cut short: a radius of 0.5 in cells of 0.2 becomes 3
// cells, which is 0.6.
int Cells(float length, float cell) { return static_cast<int>(std::ceil(length / cell)); }

void RasteriseFloor(rcContext& context, const Footprint& floor, float height, rcHeightfield& field) {
    const auto corner = [&](std::size_t index) {
        return Vector3(floor.outline[index].x, height, floor.outline[index].z);
    };
    // Splits the convex outline into a fan around its first corner: a square gives the triangles
    // 0-1-2 and 0-2-3. Fewer than three corners draw nothing.
    for (std::size_t index = 2; index < floor.outline.size(); ++index) {
        const Vector3 first = corner(0), second = corner(index - 1), third = corner(index);
        rcRasterizeTriangle(&context, &first.x, &second.x, &third.x, RC_WALKABLE_AREA, field);
    }
}

dtTileCacheLayerHeader HeaderOf(const rcHeightfieldLayer& layer, int column, int row) {
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    // Both grids share one origin and tile size, so the same column and row name the same tile in
    // the cache and in the polygon mesh.
    header.tx = column;
    header.ty = row;
    dtVcopy(header.bmin, layer.bmin);
    dtVcopy(header.bmax, layer.bmax);
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    header.minx = static_cast<unsigned char>(layer.minx);
    header.maxx = static_cast<unsigned char>(layer.maxx);
    header.miny = static_cast<unsigned char>(layer.miny);
    header.maxy = static_cast<unsigned char>(layer.maxy);
    header.hmin = static_cast<unsigned short>(layer.hmin);
    header.hmax = static_cast<unsigned short>(layer.hmax);
    return header;
}

}  // namespace

dtStatus NavMesh::PlainStorage::compress(const unsigned char* from, int size, unsigned char* to, int room,
                                         int* written) {
    if (size > room) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::copy_n(from, size, to);
    *written = size;
    return DT_SUCCESS;
}

dtStatus NavMesh::PlainStorage::decompress(const unsigned char* from, int size, unsigned char* to, int room,
                                           int* written) {
    // Stored data is a plain copy, so reading it back is the same copy with the same check for
    // room.
    return compress(from, size, to, room, written);
}

void NavMesh::MarkWalkable::process(dtNavMeshCreateParams* tile, unsigned char*, unsigned short* flags) {
    // The default query filter passes a polygon only if one of its flags is set; with flags of 0
    // no search would find it.
    std::fill_n(flags, tile->polyCount, 1);
}

NavMesh::NavMesh(const NavMeshSettings& settings, std::span<const Footprint> footprints) : _settings(settings) {
    const int columns = Cells(settings.max.x - settings.min.x, TileSize);
    const int rows = Cells(settings.max.z - settings.min.z, TileSize);

    dtTileCacheParams tiles{};
    dtVcopy(tiles.orig, &settings.min.x);
    tiles.cs = CellSize;
    tiles.ch = CellHeight;
    tiles.width = tiles.height = TileCells;
    tiles.walkableHeight = settings.agentHeight;
    tiles.walkableRadius = settings.agentRadius;
    tiles.walkableClimb = StepHeight;
    tiles.maxSimplificationError = OutlineError;
    tiles.maxTiles = columns * rows;
    tiles.maxObstacles = MaxObstacles;
    // The cache keeps pointers to these three helpers, so they have to live as long as it does.
    Require(dtStatusSucceed(_tiles.init(&tiles, &_allocator, &_storage, &_markWalkable)), "set up its tiles");

    dtNavMeshParams polygons{};
    dtVcopy(polygons.orig, &settings.min.x);
    polygons.tileWidth = polygons.tileHeight = TileSize;
    // Polygon references hold the tile index in a bit field, so the count is rounded up to a power
    // of two: a 3 by 3 grid of 9 tiles asks for 16.
    polygons.maxTiles = static_cast<int>(std::bit_ceil(static_cast<unsigned>(columns * rows)));
    polygons.maxPolys = MaxPolygonsPerTile;
    Require(dtStatusSucceed(_polygons.init(&polygons)), "set up its polygons");

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) BuildTile(column, row, footprints);
    }
    Require(dtStatusSucceed(_query.init(&_polygons, MaxSearchNodes)), "set up its search");
}

void NavMesh::BuildTile(int column, int row, std::span<const Footprint> footprints) {
    const int radiusCells = Cells(_settings.agentRadius, CellSize);
    const int heightCells = Cells(_settings.agentHeight, CellHeight);
    // The border lets erosion at a tile's edge see what stands in the neighbouring tile. For a
    // radius of 0.5 it is 3 + 3 = 6 cells, so the field is 48 + 12 = 60 cells wide, and column 1
    // starts at cell 48 - 6 = 42, or 8.4 from the minimum.
    const int borderCells = radiusCells + 3;
    const int cells = TileCells + 2 * borderCells;
    const Vector3 min =
        _settings.min + Vector3(column * TileCells - borderCells, 0, row * TileCells - borderCells) * CellSize;
    const Vector3 max(min.x + cells * CellSize, _settings.max.y, min.z + cells * CellSize);
    const float floor = _settings.floorHeight;

    rcContext context(false);
    rcHeightfield field;
    Require(rcCreateHeightfield(&context, field, cells, cells, &min.x, &max.x, CellSize, CellHeight), "rasterise");
    for (const Footprint& footprint : footprints) {
        // Floors slightly above or below are drawn at exactly the floor's height, which keeps the
        // result flat.
        if (std::abs(footprint.top - floor) <= StepHeight) RasteriseFloor(context, footprint, floor, field);
    }

    rcCompactHeightfield open;
    Require(rcBuildCompactHeightfield(&context, heightCells, Cells(StepHeight, CellHeight), field, open),
            "find its floor");
    for (const Footprint& footprint : footprints) {
        // With the floor at 0 and agents 2 high, a crate from 0 to 1 blocks, while a beam from 2.1
        // to 3 is passed under and a slab that ends at 0.2 counts as floor.
        if (footprint.top <= floor + StepHeight || footprint.bottom >= floor + _settings.agentHeight) continue;
        rcMarkConvexPolyArea(&context, &footprint.outline.front().x, static_cast<int>(footprint.outline.size()), min.y,
                             max.y, RC_NULL_AREA, open);
    }
    // Erosion has to follow the marking, so that agents' centres keep their distance from blocked
    // outlines as well as from the floor's edge.
    Require(rcErodeWalkableArea(&context, radiusCells, open), "keep clear of walls");

    rcHeightfieldLayerSet layers;
    Require(rcBuildHeightfieldLayers(&context, open, borderCells, heightCells, layers), "build its layers");
    // A tile without any walkable floor stays empty.
    if (layers.nlayers == 0) return;

    // A flat floor has one layer.
    const rcHeightfieldLayer& layer = layers.layers[0];
    dtTileCacheLayerHeader header = HeaderOf(layer, column, row);
    unsigned char* data = nullptr;
    int size = 0;
    // The flag hands `data` to the cache, which frees it with the tile. The layer has to be in the
    // cache before polygons can be built from it.
    Require(dtStatusSucceed(
                dtBuildTileCacheLayer(&_storage, &header, layer.heights, layer.areas, layer.cons, &data, &size)) &&
                dtStatusSucceed(_tiles.addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr)) &&
                dtStatusSucceed(_tiles.buildNavMeshTilesAt(column, row, &_polygons)),
            "build a tile");
}

std::optional<NavPoint> NavMesh::Nearest(Vector3 position, float range) const {
    const Vector3 reach(range);
    NavPoint point;
    _query.findNearestPoly(&position.x, &reach.x, &_filter, &point.polygon, &point.position.x);
    point.position.y = _settings.floorHeight;
    // The search covers a box, whose corners lie further away than `range`: with range 1, an
    // offset of 0.9 along both X and Z is 1.27 away and is refused. Height counts too, measured
    // from the floor.
    if (point.polygon == 0 || glm::distance(point.position, position) > range) return std::nullopt;
    return point;
}

int NavMesh::FindPath(const NavPoint& from, const NavPoint& to, Path& polygons) const {
    int count = 0;
    // When the goal is out of reach, the path ends at the polygon found closest to it. `count`
    // stays 0 if the search fails, for instance on an invalid polygon.
    _query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &_filter, polygons.data(), &count,
                    static_cast<int>(polygons.size()));
    return count;
}

Vector3 NavMesh::ClosestPointOn(dtPolyRef polygon, Vector3 position) const {
    // Starting from `position` gives the caller its own point back if the polygon is no longer
    // valid.
    Vector3 closest = position;
    _query.closestPointOnPoly(polygon, &position.x, &closest.x, nullptr);
    return closest;
}

dtObstacleRef NavMesh::AddObstacle(Vector3 foot, float radius) {
    foot.y -= StepHeight;
    dtObstacleRef obstacle = 0;
    // Stored layers are already eroded and are not eroded again, so the agent's radius is added
    // here: an obstacle of 0.5 cuts a hole of 1.0 for agents of 0.5. Starting one step below the
    // foot makes the cylinder enclose the floor instead of just touching it.
    Require(
        dtStatusSucceed(_tiles.addObstacle(&foot.x, radius + _settings.agentRadius, _settings.agentHeight, &obstacle)),
        "take another obstacle");
    RebuildTouchedTiles();
    return obstacle;
}

void NavMesh::RemoveObstacle(dtObstacleRef obstacle) {
    _tiles.removeObstacle(obstacle);
    RebuildTouchedTiles();
}

void NavMesh::RebuildTouchedTiles() {
    // One update rebuilds at most one tile, so it is repeated until no request or tile is left
    // waiting.
    for (bool upToDate = false; !upToDate;) {
        Require(dtStatusSucceed(_tiles.update(0.0f, &_polygons, &upToDate)), "rebuild a tile");
    }
}

}  // namespace Platform
