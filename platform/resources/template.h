#pragma once

#include "platform/scene/scene_object.h"

namespace Platform {

/// A dormant object from a JSON file, which never wakes and is there to be copied.
/// The format is described in docs/data.md.
class Template {
public:
    static Asset<Template> Load(std::string_view path);

    explicit Template(SceneObject& root) : _root(&root) {}
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;
    ~Template();

    const SceneObject& Root() const { return *_root; }
    const std::string& Name() const { return _root->Name(); }

private:
    Ref<SceneObject> _root;
};

/// Empty for no template.
Ref<SceneObject> Instantiate(const Asset<Template>& source, Ref<Transform> parent = {});

/// A copy of the template at that path; empty, with an error in the log, when it cannot be loaded.
Ref<SceneObject> Instantiate(std::string_view path, Ref<Transform> parent = {});

}  // namespace Platform
