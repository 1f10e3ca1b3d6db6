/*
 * Plays music, ambient and sounds into a loopback device and judges them by what comes out, with a
 * low and a high tone to tell two sources apart. `Listen` runs the engine while it records, so its
 * length counts towards fades and clips, and the order of `Run` and `Listen` sets the moment being
 * measured. Beside the recordings, voice counts show whether voices are given back. The loopback
 * has to be chosen before the launch, which the constructor sees to.
 */
#include "foundation/sound/sound_manager.h"
#include "foundation/sound/sound_resources.h"
#include "tests/foundation/foundation_test.h"
#include "tests/support/loopback.h"

using namespace Platform;
using namespace Quorvane;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct SoundTest : FoundationTest {
    SoundTest() {
        engine.options.audio = AudioOutput::Loopback;
        Launch();
    }

    static Asset<AudioClip> Clip(const std::string& name) { return Resources::Require<AudioClip>("Audio/" + name); }

    static void Play(const std::string& track, float fadeIn, float fadeOut, BlendType blend) {
        SoundManager::PlayMusic(Clip("Music/" + track), true, fadeIn, fadeOut, blend);
    }

    Recording Listen(TestEngine::Duration duration = 0.1s) { return {engine, duration}; }
};

TEST_F(SoundTest, ACrossfadeSoundsBothTracksAtOnce) {
    Play("LowTrack", 0, 0, BlendType::Crossfade);
    EXPECT_NEAR(Listen().Low(), 1.0, 0.1);

    Play("HighTrack", 1, 1, BlendType::Crossfade);
    engine.Run(0.25s);
    const Recording during = Listen();
    // The recording is centred about 0.3 s into a fade of 1 s. A fade that slows towards its end
    // by the square fits: 0.7 x 0.7 = 0.49 of the old track is left and 0.51 of the new has come,
    // where a straight line would give 0.7 and 0.3.
    EXPECT_NEAR(during.Low(), 0.5, 0.15);
    EXPECT_NEAR(during.High(), 0.5, 0.15);

    engine.Run(0.8s);
    const Recording after = Listen();
    EXPECT_LT(after.Low(), 0.02);
    EXPECT_NEAR(after.High(), 1.0, 0.1);
    // The voice of the faded track has been given back, not merely turned down.
    EXPECT_EQ(AudioMixer::VoicesInUse(), 1);
}

TEST_F(SoundTest, AFadeEndsTheOldTrackBeforeTheNewOneRises) {
    Play("LowTrack", 0, 0, BlendType::Fade);
    Play("HighTrack", 1, 1, BlendType::Fade);
    const Recording first = Listen(1s);
    // Averaged over the whole second, a squared fall from 1 to 0 leaves a third, and the matching
    // rise in the next second gives two thirds.
    EXPECT_NEAR(first.Low(), 0.33, 0.1);
    EXPECT_LT(first.High(), 0.02);
    const Recording second = Listen(1s);
    EXPECT_LT(second.Low(), 0.02);
    EXPECT_NEAR(second.High(), 0.67, 0.1);

    // Asking for the clip that is already playing is refused with a warning, and does not start
    // its fade again.
    Play("HighTrack", 1, 1, BlendType::Fade);
    EXPECT_THAT(engine.TakeWarnings(), ElementsAre("SoundManager: Audio clip HighTrack is already playing."));
    EXPECT_NEAR(Listen().High(), 1.0, 0.1);

    SoundManager::StopMusic();
    engine.Step(2);
    EXPECT_TRUE(Listen().IsSilent());
}

TEST_F(SoundTest, ASwitchDuringAFadeOutDropsTheTrackThatWaited) {
    Play("LowTrack", 0, 0, BlendType::Fade);
    Play("HighTrack", 0, 1, BlendType::Fade);
    engine.Run(0.5s);
    // The low track is halfway out and the high one still waits for it. The new request brings the
    // low track back to full at once, and the waiting one must never be heard.
    Play("LowTrack", 0, 1, BlendType::Fade);
    const Recording heard = Listen(2s);
    EXPECT_NEAR(heard.Low(), 1.0, 0.1);
    EXPECT_LT(heard.High(), 0.02);
}

TEST_F(SoundTest, PauseSilencesEverythingAndResumeFinishesWhatWasLeft) {
    int completions = 0;
    SoundManager::PlayAmbient(Clip("Music/LowTrack"), true, 0, 0, BlendType::Fade);
    const Ref<Audio> voice = SoundManager::PlaySound(Clip("HighTone"), false, [&] { ++completions; });
    engine.Run(0.6s);
    SoundManager::PauseAll();
    engine.Step(2);
    // The pause is longer than the rest of the clip, so a completion counted by the clock would
    // come too early.
    EXPECT_TRUE(Listen(3s).IsSilent());
    EXPECT_TRUE(voice->Paused());

    SoundManager::ResumeAll();
    // Played time is now 0.6 + 0.35 = 0.95 s and the tone is still sounding; 0.1 s later it has
    // ended and called back once.
    const Recording resumed = Listen(0.35s);
    EXPECT_NEAR(resumed.Low(), 1.0, 0.1);
    EXPECT_GT(resumed.High(), 0.5);
    EXPECT_EQ(completions, 0);
    engine.Run(0.1s);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(voice->UsedCount, 0);
}

TEST_F(SoundTest, APauseThatOutlastsACrossfadeStillEndsAtFullVolume) {
    Play("LowTrack", 0, 0, BlendType::Crossfade);
    Play("HighTrack", 1, 1, BlendType::Crossfade);
    engine.Run(0.1s);
    SoundManager::PauseAll();
    // The pause is three times as long as the fade. After it the fade must still arrive at full
    // volume, and not stay where it was caught.
    engine.Run(3s);
    SoundManager::ResumeAll();
    engine.Run(1s);
    EXPECT_NEAR(Listen().High(), 1.0, 0.1);
}

TEST_F(SoundTest, VolumesReachWhatIsPlaying) {
    Play("LowTrack", 0, 0, BlendType::Fade);
    SoundManager::PlaySound(Clip("HighTone"), true);
    // The tone's own loudness is taken as the measure, so the later check is on the ratio and not
    // on a fixed level.
    const double fullTone = Listen().High();
    SoundManager::SetMusicVolume(0.25f, 0.2f);
    SoundManager::SetSoundVolume(0.5f, 0.2f);
    engine.Run(0.3s);
    const Recording quieter = Listen();
    EXPECT_NEAR(quieter.Low(), 0.25, 0.03);
    EXPECT_NEAR(quieter.High() / fullTone, 0.5, 0.05);

    SoundManager::StopAllSounds();
    engine.Step(2);
    EXPECT_LT(Listen().High(), 0.02);
}

TEST_F(SoundTest, ABurstOfOneClipSharesAVoiceWhichStaysHeldWithoutSounding) {
    const Ref<Audio> first = SoundManager::PlaySound(Clip("LowTone"));
    engine.Run(0.1s);
    // A request 0.1 s after the first joins its voice; 0.3 s after, it gets a voice of its own.
    EXPECT_EQ(SoundManager::PlaySound(Clip("LowTone")), first);
    engine.Run(0.2s);
    const Ref<Audio> second = SoundManager::PlaySound(Clip("LowTone"));
    EXPECT_NE(second, first);

    engine.Run(1.1s);
    // The tone is over and nothing sounds, yet one of the two requests that shared the voice still
    // holds it. The next clip therefore goes to the second voice, which is free.
    EXPECT_EQ(first->UsedCount, 1);
    EXPECT_EQ(AudioMixer::VoicesInUse(), 0);
    EXPECT_EQ(SoundManager::PlaySound(Clip("Blip")), second);
    engine.Run(0.15s);
    EXPECT_TRUE(SoundManager::PlaySound(Clip("Blip"))->Playing());
}

TEST_F(SoundTest, ARandomPickReachesEveryClipAndNoMissingClipPlays) {
    const std::array clips{Clip("LowTone"), Clip("HighTone")};
    // All picks fall in one frame, so those of one clip share a voice, and two voices mean that
    // both clips were chosen.
    for (int pick = 0; pick < 2000; ++pick) SoundManager::PlayRandomSound(clips);
    engine.Step();
    EXPECT_EQ(AudioMixer::VoicesInUse(), 2);

    EXPECT_FALSE(SoundManager::PlaySound(nullptr));
    SoundManager::PlayRandomMusic(true, 0, 0, BlendType::Fade, {});
    // An empty list ends in the same error as a null clip, hence two of them.
    EXPECT_EQ(engine.TakeErrors(), std::vector<std::string>(2, "Sound Manager: Audio clip is null, cannot play music"));
}

TEST_F(SoundTest, TheTableKeepsTheFirstRowOfAnIdAndSurvivesAMissingClip) {
    engine.WriteAsset("Sounds.json",
                      R"({"SoundsList": [{"Id": -7, "Clip": "Audio/Blip"}, {"Id": 1, "Clip": "Audio/Gone"},
                                                        {"Id": -7, "Group": "UI", "Clip": "Audio/LowTone"}]})");
    // The table is read at launch, so the engine is launched again after the constructor's own
    // launch.
    Launch();
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("Audio/Gone"), "[Sounds] Звук LowToneуже присутствует."));
    EXPECT_EQ(SoundResources::Get(-7)->Name(), "Blip");
    // Id 1 is in the table but its clip is missing, and id 2 is in no row; both give nothing.
    EXPECT_FALSE(SoundResources::Get(1) || SoundResources::Get(2));
}

}  // namespace
