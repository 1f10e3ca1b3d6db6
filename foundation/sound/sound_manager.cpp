/*
 * Plays sounds on a pool of voices and music on one channel per type, all hosted by a single
 * object made on first use. A sound request either joins a voice listed in UsedSounds or gets one
 * from TakeVoice() and enters it in SoundsAudio. When the voice's last share stops, Audio::Stop()
 * calls ReleaseAudio(), which puts it back into Audios. Music requests reach their MusicChannel
 * through Channel(). The volumes live outside the instance, so the plain getters and setters do
 * not create the manager.
 */
#include "foundation/sound/sound_manager.h"

#include "foundation/delayed_calls/delayed_call.h"
#include "platform/platform.h"

namespace Quorvane {

using namespace Platform;

namespace {

constexpr float SharingWindow = 0.2f;  // seconds

struct Volumes {
    float music = 1.0f;
    float sounds = 1.0f;
};

Global<Volumes> volumes;
Global<Ref<SoundManager>> instance;

bool CheckClip(const SoundManager::Clip& clip) {
    if (!clip) Log::Error("Sound Manager: Audio clip is null, cannot play music");
    return clip != nullptr;
}

// An empty list gives null, which CheckClip() then logs; Random::Pick() is not called for it.
SoundManager::Clip AnyOf(std::span<const SoundManager::Clip> clips) {
    return clips.empty() ? nullptr : Random::Pick(clips);
}

}  // namespace

SoundManager& SoundManager::Instance() {
    if (!*instance) {
        *instance = CreatePersistent<SoundManager>("SoundManager");
        (*instance)->_audioListener = (*instance)->GetObject().AddComponent<Platform::AudioListener>();
    }
    return **instance;
}

float SoundManager::GlobalMusicVolume() { return volumes->music; }
float SoundManager::GlobalSoundsVolume() { return volumes->sounds; }
void SoundManager::SetGlobalMusicVolume(float volume) { volumes->music = volume; }
void SoundManager::SetGlobalSoundsVolume(float volume) { volumes->sounds = volume; }

void SoundManager::SetSoundVolume(float volume, float fade) {
    SetGlobalSoundsVolume(volume);
    for (Audio* voice : Instance().SoundsAudio) FadeVolume(voice->AudioSource(), volume, fade);
    // Free voices get the new volume too, because TakeVoice() hands them out again without setting
    // it.
    for (Audio* voice : Instance().Audios) voice->AudioSource().SetVolume(volume);
}

void SoundManager::SetMusicVolume(float volume, float fade) {
    // Stored first, so that a track which CompleteFade() releases from its wait starts with the
    // new volume as its goal.
    SetGlobalMusicVolume(volume);
    for (const MusicType type : {MusicType::Ambient, MusicType::Regular}) {
        // Looked up directly, because Channel() would create a channel that has not been used yet.
        if (auto& channel = Instance()._channels[static_cast<int>(type)]) {
            channel->FadeTo(volume, fade);
            channel->CompleteFade();
        }
    }
}

Ref<Audio> SoundManager::PlaySound(const Clip& clip, bool loop, Action complete) {
    if (!CheckClip(clip)) return {};
    SoundManager& manager = Instance();
    // Joining only adds a share: a clip started at 0 s and requested again at 0.1 s plays once
    // with a UsedCount of 2, so one plain Stop() does not silence it.
    if (Audio** shared = manager.UsedSounds.Find(clip->Name())) {
        ++(*shared)->UsedCount;
        return *shared;
    }

    Audio& voice = manager.TakeVoice();
    voice.SetClip(clip, loop);
    // Has to follow SetClip(), which resets the count to 0.
    ++voice.UsedCount;
    voice.Play(std::move(complete));
    manager.UsedSounds.TryAdd(clip->Name(), &voice);
    // Closes the sharing window: a request 0.3 s after the start no longer finds the name and
    // takes a voice of its own.
    DelayedCall::Run(SharingWindow, [clip] { Instance().UsedSounds.Remove(clip->Name()); });
    manager.SoundsAudio.push_back(&voice);
    return &voice;
}

void SoundManager::PlayRandomSound(std::span<const Clip> clips) { PlaySound(AnyOf(clips)); }

void SoundManager::PlayMusic(const Clip& clip, bool loop, float fadeIn, float currentMusicFadeOut, BlendType blendType,
                             Action complete) {
    const AudioSource& current = Instance().Channel(MusicType::Regular).Current();
    // Looks at the regular channel alone, so the same clip running as ambience does not block the
    // request.
    if (current.IsPlaying() && current.Clip() == clip) {
        return Log::Warning("SoundManager: Audio clip {} is already playing.", clip->Name());
    }
    PlayMusic(MusicType::Regular, clip, loop, fadeIn, currentMusicFadeOut, blendType, std::move(complete));
}

void SoundManager::PlayRandomMusic(bool loop, float fadeIn, float currentMusicFadeOut, BlendType blendType,
                                   std::span<const Clip> clips) {
    PlayMusic(AnyOf(clips), loop, fadeIn, currentMusicFadeOut, blendType);
}

void SoundManager::PlayAmbient(const Clip& clip, bool loop, float fadeIn, float currentMusicFadeOut,
                               BlendType blendType, Action complete) {
    PlayMusic(MusicType::Ambient, clip, loop, fadeIn, currentMusicFadeOut, blendType, std::move(complete));
}

void SoundManager::PlayMusic(MusicType musicType, const Clip& clip, bool loop, float fadeIn, float currentMusicFadeOut,
                             BlendType blendType, Action complete) {
    if (!CheckClip(clip)) return;
    Instance().Channel(musicType).SwitchTo({clip, loop, fadeIn, std::move(complete)}, currentMusicFadeOut, blendType);
}

void SoundManager::PlayMusicInstantly(MusicType type, const Clip& clip, bool loop, float fadeIn, Action complete) {
    // Start() does not swap the sources, so an old track that is still cross-fading on the other
    // one carries on.
    if (CheckClip(clip)) Instance().Channel(type).Start({clip, loop, fadeIn, std::move(complete)});
}

void SoundManager::StopMusic() {
    if (auto& music = Instance()._channels[static_cast<int>(MusicType::Regular)]) music->Stop();
}

void SoundManager::StopAllSounds() {
    // Walks a copy, because a stop that frees its voice erases it from SoundsAudio during the
    // loop. The stop is forced so that shared voices end as well.
    for (Audio* voice : std::vector(Instance().SoundsAudio)) voice->Stop(true);
}

void SoundManager::PauseAll() {
    for (auto& channel : Instance()._channels) {
        if (channel) channel->Pause();
    }
    for (Audio* voice : Instance().SoundsAudio) voice->Pause();
}

void SoundManager::ResumeAll() {
    for (auto& channel : Instance()._channels) {
        if (channel) channel->Resume();
    }
    for (Audio* voice : Instance().SoundsAudio) voice->Resume();
}

void SoundManager::ReleaseAudio(Audio& voice) {
    SoundManager& manager = Instance();
    voice.AudioSource().Stop();
    // Otherwise a request inside the sharing window could join a voice that is already free.
    if (const Clip& clip = voice.AudioSource().Clip()) manager.UsedSounds.Remove(clip->Name());
    std::erase(manager.SoundsAudio, &voice);
    // A voice listed twice would be handed to two sounds at once.
    if (std::ranges::count(manager.Audios, &voice) == 0) manager.Audios.push_back(&voice);
}

MusicChannel& SoundManager::Channel(MusicType type) {
    // at() throws for a type outside the two slots.
    std::optional<MusicChannel>& channel = _channels.at(static_cast<std::size_t>(type));
    return channel ? *channel : channel.emplace(GetObject());
}

Audio& SoundManager::TakeVoice() {
    if (Audios.empty()) {
        // A deque does not move its elements when it grows at the end, and the raw pointers in
        // Audios and SoundsAudio rely on that.
        Audio& voice = _voices.emplace_back(*GetObject().AddComponent<AudioSource>());
        voice.AudioSource().SetVolume(GlobalSoundsVolume());
        return voice;
    }
    // Takes the voice that has been free longest.
    Audio& voice = *Audios.front();
    Audios.erase(Audios.begin());
    return voice;
}

}  // namespace Quorvane
