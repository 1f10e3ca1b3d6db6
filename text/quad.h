#pragma once

#include <map>

#include "platform/core/global.h"
#include "text/mesh_object.h"
#include "text/text_info.h"

namespace Quorvane::UI {

/// Draws one inline sprite or emoji of a text, with a child object that it owns.
class Quad {
public:
    /// The material of each texture, shared by all texts. Only looked up, never walked.
    static inline Platform::Global<std::map<const Platform::Texture*, Platform::Asset<Platform::Material>>> Materials;

    /// The record must carry a `QuadData`.
    Quad(const TextInfo& record, Platform::SceneObject& parent);
    Quad(const Quad&) = delete;
    Quad& operator=(const Quad&) = delete;
    ~Quad() { Destroy(); }

    /// `offset` is where the text's block is drawn.
    void Rebuild(const TextInfo& record, const Platform::Color& color, const Platform::Vector3& offset);
    void Rebuild(const Platform::Color& color, const Platform::Vector3& offset);

    Platform::Color Color() const { return _color; }
    void SetColor(const Platform::Color& color);

    Platform::Ref<Platform::SceneObject> ChildObject() const { return _child.ChildObject; }
    Platform::Ref<Platform::MeshRenderer> GetMeshRenderer() const { return _child.MeshRenderer; }

    void SetVisible(bool visible);
    void Destroy();

private:
    void SetRecord(const TextInfo& record);

    /// Returns how far the child must move for the picture to stand in its box.
    Platform::Vector3 PrepareVerticesAndUv();
    void CreateMesh();
    void ApplyColors();
    void ApplyMaterials();

    MeshObject _child;
    TextInfo _textInfo;
    QuadData _quadData;  // the record's, which may be gone by the time of a recolouring
    Platform::Color _color;
    std::array<Platform::Vector3, 4> _vertices;
    std::array<Platform::Vector2, 4> _uv;
    std::array<int, 6> _tris{};
    Platform::Asset<Platform::Mesh> _mesh;
};

}  // namespace Quorvane::UI
