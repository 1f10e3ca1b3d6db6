#pragma once

#include "platform/render/animation_clip.h"
#include "platform/render/mesh.h"

namespace Platform {

/// The meshes and clips of the glTF file "<path>.glb", mirrored into the game's left-handed space.
struct Model {
    template <class T>
    using Parts = std::vector<std::pair<std::string, Asset<T>>>;

    /// A file that is missing or corrupt is reported, and yields a model that is not `isReadable`.
    static Asset<Model> Load(std::string_view path);

    /// "File#Name", or "File" for the first. Null when the file has none of that name; an empty part when the file is
    /// unreadable, so that what uses it can still be built.
    template <class T>
    static Asset<T> LoadPart(std::string_view path, Parts<T> Model::* parts) {
        const std::size_t mark = path.find('#');
        const Asset<Model> model = Resources::Require<Model>(path.substr(0, mark));
        if (!model->isReadable) return std::make_shared<T>();
        for (const auto& [name, part] : (*model).*parts) {
            if (mark == std::string_view::npos || name == path.substr(mark + 1)) return part;
        }
        return nullptr;
    }

    bool isReadable = false;
    Parts<Mesh> meshes;
    Parts<AnimationClip> clips;
};

}  // namespace Platform
