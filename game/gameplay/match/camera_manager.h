#pragma once

#include "platform/follow_camera/follow_camera.h"

namespace Ravelmark {

class CameraConfig {
public:
    static void Describe(Platform::Fields<CameraConfig>& fields) {
        fields.Optional("_orthographicSize", &CameraConfig::_orthographicSize);
    }

    /// Half the height of what the arena's cameras show.
    float OrthographicSize() const { return _orthographicSize; }

private:
    float _orthographicSize = 4.75f;
};

/// Holds an arena's cameras, and gives them the same lens.
class CameraManager final : public Platform::Component {
public:
    static void Describe(Platform::Fields<CameraManager>& fields) {
        fields.Required("_config", &CameraManager::_config);
        fields.Required("_game", &CameraManager::_game);
        fields.Required("_characterFollowCamera", &CameraManager::_characterFollowCamera);
        fields.Required("_gameUI", &CameraManager::_gameUI);
    }

    const Platform::Ref<Platform::Camera>& Game() const { return _game; }
    /// Draws the bars, names and numbers over the arena.
    const Platform::Ref<Platform::Camera>& GameUI() const { return _gameUI; }

private:
    void OnWake() override {
        _characterFollowCamera->SetOrthographicSize(_config->OrthographicSize());
        _gameUI->SetOrthographicSize(_config->OrthographicSize());
    }

    Platform::Asset<CameraConfig> _config;
    Platform::Ref<Platform::Camera> _game;
    Platform::Ref<Platform::FollowCamera> _characterFollowCamera;
    Platform::Ref<Platform::Camera> _gameUI;
};

}  // namespace Ravelmark
