#pragma once

#include <deque>
#include <optional>
#include <span>

#include "foundation/sound/audio.h"
#include "foundation/sound/music_channel.h"
#include "platform/audio/audio_listener.h"
#include "platform/containers/ordered_map.h"

namespace Quorvane {

enum class MusicType { Regular = 0, Ambient = 1 };

/// Plays the game's music, ambience and one-shot sounds from one persistent object. Durations are seconds, and volumes
/// run from 0 to 1. A missing clip is an error in the log, and nothing plays.
class SoundManager final : public Platform::Component {
public:
    using Clip = Platform::Asset<Platform::AudioClip>;

    static SoundManager& Instance();
    static Platform::SceneObject& HostObject() { return Instance().GetObject(); }
    static Platform::AudioListener& AudioListener() { return *Instance()._audioListener; }

    /// The stored values alone: they apply to what starts later.
    static float GlobalMusicVolume();
    static float GlobalSoundsVolume();
    static void SetGlobalMusicVolume(float volume);
    static void SetGlobalSoundsVolume(float volume);

    /// These also take what is playing to the new volume.
    static void SetSoundVolume(float volume, float fade = 0.0f);
    static void SetMusicVolume(float volume, float fade = 0.0f);

    /// A request for a clip that started less than 0.2 s ago shares that voice, and nothing new plays.
    static Platform::Ref<Audio> PlaySound(const Clip& clip, bool loop = false, Platform::Action complete = {});
    static void PlayRandomSound(std::span<const Clip> clips);

    /// Only warns when the clip is already the playing music.
    static void PlayMusic(const Clip& clip, bool loop, float fadeIn, float currentMusicFadeOut, BlendType blendType,
                          Platform::Action complete = {});
    static void PlayRandomMusic(bool loop, float fadeIn, float currentMusicFadeOut, BlendType blendType,
                                std::span<const Clip> clips);
    static void PlayAmbient(const Clip& clip, bool loop, float fadeIn, float currentMusicFadeOut, BlendType blendType,
                            Platform::Action complete = {});
    static void PlayMusic(MusicType musicType, const Clip& clip, bool loop, float fadeIn, float currentMusicFadeOut,
                          BlendType blendType, Platform::Action complete = {});

    /// In place of the channel's current track, without fading that out.
    static void PlayMusicInstantly(MusicType type, const Clip& clip, bool loop, float fadeIn,
                                   Platform::Action complete = {});

    static void StopMusic();
    static void StopAllSounds();
    static void PauseAll();
    static void ResumeAll();

    /// Frees a voice; for `Audio::Stop`.
    static void ReleaseAudio(Audio& voice);

private:
    MusicChannel& Channel(MusicType type);
    Audio& TakeVoice();

    Platform::Ref<Platform::AudioListener> _audioListener;
    std::array<std::optional<MusicChannel>, 2> _channels;  // by type, made on first use

    std::deque<Audio> _voices;
    std::vector<Audio*> Audios;                            // free, oldest first
    std::vector<Audio*> SoundsAudio;                       // in use
    Platform::OrderedMap<std::string, Audio*> UsedSounds;  // just started, by clip name
};

}  // namespace Quorvane
