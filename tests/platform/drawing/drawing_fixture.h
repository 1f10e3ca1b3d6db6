/*
 * Sets up a small, predictable screen for drawing tests: assets are generated in code, a camera
 * with a fixed scale is placed, and objects are built from snippets of JSON. A test adds objects,
 * calls Draw to capture a frame into the picture, then reads its pixels by world position. The
 * picture stays as it was until the next Draw, so changes made afterwards do not show.
 */
#pragma once

#include "platform/render/camera.h"
#include "tests/support/matchers.h"
#include "tests/support/pixels.h"
#include "tests/support/test_engine.h"

/// A black screen of 200 by 100 pixels whose camera shows 10 pixels a unit, with a small atlas and a small model.
class DrawingTest : public testing::Test {
protected:
    void SetUp() override {
        // Screen size and assets are settled before the launch, so that the engine finds them when
        // it starts.
        engine.options.width = 200;
        engine.options.height = 100;
        WriteAtlas("Atlas");
        WriteAtlas("Other");
        engine.WriteAsset("Arm.glb", ArmModel());
        Launch();
    }

    void Launch() {
        engine.Launch();
        // Every launch builds a new camera, so the member has to be set again each time. The mask
        // lets it see the Default layer alone.
        camera = engine
                     .Build(R"({"position": [0, 0, -50], "components": [
            {"type": "Camera", "main": true, "orthographic": true, "cullingMask": ["Default"]}]})")
                     ->GetComponent<Platform::Camera>();
    }

    /// An object with one component, whose type and fields are given.
    template <class T = Platform::Component>
    Platform::Ref<T> Add(const Platform::Vector3& position, std::string_view component, std::string_view keys = "") {
        // Keys go in verbatim ahead of "position", so unless empty they must end with a comma, as
        // in "active": false, and the same holds for the fields passed to AddSquare. The component
        // text comes without its outer braces.
        return engine
            .Build(fmt::format(R"({{{} "position": [{}, {}, {}], "components": [{{{}}}]}})", keys, position.x,
                               position.y, position.z, component))
            ->template GetComponent<T>();
    }

    /// A white square of 2 units, tinted.
    Platform::Ref<Platform::Component> AddSquare(const Platform::Vector3& position, std::string_view color,
                                                 std::string_view fields = "", std::string_view keys = "") {
        return Add(position,
                   fmt::format(R"({} "type": "SpriteRenderer", "sprite": "Atlas#white", "color": "{}")", fields, color),
                   keys);
    }

    void Draw() { picture = Platform::Graphics::Capture(); }

    /// The pixel that was drawn at a world point.
    Platform::Color32 At(float x, float y) const {
        // World (0, 0) is pixel (100, 50), and (1, 0.5) is (110, 55); rows count upwards. This
        // fits the camera's initial place and size, and points within -10 to 10 across and -5 to 5
        // up, upper ends excluded.
        return picture.At(static_cast<int>(100.0f + x * 10.0f), static_cast<int>(50.0f + y * 10.0f));
    }

    TestEngine engine;
    Platform::Ref<Platform::Camera> camera;
    Platform::Image picture;

private:
    /// "white"; "frame", blue in a red border of 0.5 units whose top is green; and "dot", white on transparent black.
    void WriteAtlas(const std::string& name) {
        // The three sprites start 32 pixels apart and are 20 wide, which leaves transparent gaps
        // of 12 between them.
        Platform::Image image(96, 32);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const bool isInner = x >= 5 && x < 15 && y >= 5 && y < 15;
                // Image rows count from the bottom and the rectangles in the JSON from the top.
                // Adding 12 to y fills the top 20 of the 32 rows, which is where a rectangle at y
                // = 0 lies. An empty colour is white, while untouched pixels stay transparent.
                image.At(x, y + 12) = {};
                image.At(x + 32, y + 12) = isInner   ? Platform::Color32{0, 0, 255}
                                           : y >= 15 ? Platform::Color32{0, 255, 0}
                                                     : Platform::Color32{255, 0, 0};
                if (isInner) image.At(x + 64, y + 12) = {};
            }
        }
        engine.WriteAsset(name + ".json", R"({"pixelsPerUnit": 10, "sprites": {"white": {"rect": [0, 0, 20, 20]},
            "frame": {"rect": [32, 0, 20, 20], "border": [5, 5, 5, 5]}, "dot": {"rect": [64, 0, 20, 20]}}})");
        // Shares its base name with the JSON, so the two files form one atlas.
        image.SavePng(engine.options.assetFolders.front() + "/" + name + ".png");
    }

    /// In the game's space: a green bar that faces -z and reaches from the elbow at x = 1 to x = 4, where the hand is.
    /// The clip "Raise" turns the elbow in one second until the bar points up.
    static std::string ArmModel() {
        // Sine and cosine of 45 degrees, the parts of a quaternion for a quarter turn. The file's
        // x axis is mirrored against the game's, so the bar lies at negative x here, and a turn of
        // -90 degrees about z lifts it.
        const float half = std::sqrt(0.5f);
        // The position in this list is the accessor number used in the JSON below, so a new array
        // belongs at the end. The matrices undo the rest pose of the joints: the elbow rests at -1
        // and gets +1, the hand at -1 - 3 = -4 and gets +4. Joints and weights tie each vertex
        // fully to joint 1, the elbow, through the second slot.
        const std::vector<std::pair<std::string_view, std::vector<float>>> arrays = {
            {"VEC3", {-1, -0.5f, 0, -4, -0.5f, 0, -4, 0.5f, 0, -1, -0.5f, 0, -4, 0.5f, 0, -1, 0.5f, 0}},
            {"VEC3", Repeated({0, 1, 0})},                             // colours
            {"VEC3", Repeated({0, 0, -1})},                            // normals
            {"VEC4", Repeated({0, 1, 0, 0})},                          // joints
            {"VEC4", Repeated({0, 1, 0, 0})},                          // weights
            {"MAT4", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1,  //
                      1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1,  //
                      1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 4, 0, 0, 1}},
            {"SCALAR", {0, 1}},
            {"VEC4", {0, 0, 0, 1, 0, 0, -half, half}},
        };
        std::string binary;
        std::string accessors;
        for (const auto& [type, numbers] : arrays) {
            // Numbers per element: the digit at the end of VEC3 or VEC4, with the other two types
            // handled apart. The 18 position numbers thus make 6 elements.
            const std::size_t width = type == "SCALAR" ? 1 : type == "MAT4" ? 16 : type.back() - '0';
            // Must come before the append, since the current size is where this array starts: 0
            // for the positions, then 72 after their 18 floats.
            accessors += fmt::format(
                R"({}{{"bufferView": 0, "byteOffset": {}, "componentType": 5126, "count": {}, "type": "{}"}})",
                binary.empty() ? "" : ",", binary.size(), numbers.size() / width, type);
            binary.append(reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(float));
        }
        std::string json = fmt::format(R"({{"asset": {{"version": "2.0"}},
            "buffers": [{{"byteLength": {0}}}], "bufferViews": [{{"buffer": 0, "byteLength": {0}}}], "accessors": [{1}],
            "nodes": [{{"name": "Root", "children": [1]}}, {{"name": "Elbow", "translation": [-1, 0, 0], "children": [2]}},
                      {{"name": "Hand", "translation": [-3, 0, 0]}}],
            "skins": [{{"joints": [0, 1, 2], "inverseBindMatrices": 5}}],
            "meshes": [{{"name": "Bar", "primitives": [{{"attributes":
                {{"POSITION": 0, "COLOR_0": 1, "NORMAL": 2, "JOINTS_0": 3, "WEIGHTS_0": 4}}}}]}}],
            "animations": [{{"name": "Raise", "samplers": [{{"input": 6, "output": 7}}],
                "channels": [{{"sampler": 0, "target": {{"node": 1, "path": "rotation"}}}}]}}]}})",
                                       binary.size(), accessors);
        // Chunks must end on a multiple of four bytes, so the JSON is padded with blanks; 1001
        // bytes would become 1004. The binary part holds just floats and needs no padding.
        json.resize((json.size() + 3) / 4 * 4, ' ');
        // The total counts 12 bytes of file header and 8 for each of the two chunk headers, 28
        // together. The explicit length keeps the zero byte that ends the BIN tag.
        return "glTF" + Word(2) + Word(28 + json.size() + binary.size()) + Word(json.size()) + "JSON" + json +
               Word(binary.size()) + std::string("BIN\0", 4) + binary;
    }

    static std::vector<float> Repeated(std::initializer_list<float> vertex) {
        std::vector<float> numbers;
        // Six copies, one for each corner of the two triangles that form the bar.
        for (int count = 0; count < 6; ++count) numbers.insert(numbers.end(), vertex);
        return numbers;
    }

    // Copies the bytes in the machine's own order, which has to be little-endian to match the
    // format.
    static std::string Word(std::uint32_t value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }
};
