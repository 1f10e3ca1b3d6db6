/*
 * Plays fixture sounds and judges them by what comes out of a loopback recording, where Low and
 * High measure the two tones of the clips. A test launches the engine itself, because the kind of
 * output must be chosen first and some assets have to be written before that. Launch also creates
 * the listener, and Source builds an object around an AudioSource from JSON fields. Several tests
 * also count the voices in use, to see that sounds give them back.
 */
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/application.h"
#include "platform/storage/files.h"
#include "tests/support/loopback.h"

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct AudioTest : testing::Test {
    void Launch(AudioOutput output = AudioOutput::Loopback) {
        engine.options.audio = output;
        engine.Launch();
        listener = SceneObject::Create("Ears")->AddComponent<AudioListener>();
    }

    // The fields are spliced in behind the type, so they must be valid JSON members without a
    // comma at either end.
    Ref<AudioSource> Source(const std::string& fields) {
        return engine.Build(R"({"components": [{"type": "AudioSource", )" + fields + "}]}")
            ->GetComponent<AudioSource>();
    }

    TestEngine engine;
    Ref<AudioListener> listener;
};

TEST_F(AudioTest, APausedSourceIsSilentHoldsNoVoiceAndResumesWhereItWas) {
    Launch();
    for (const std::string clip : {"Audio/LowThenHigh", "Audio/Music/LowThenHigh"}) {
        SCOPED_TRACE(clip);
        const Ref<AudioSource> source = Source(R"("clip": ")" + clip + '"');
        source->Play();
        EXPECT_NEAR(Recording(engine, 0.4s).Low(), 1.0, 0.1);

        source->Pause();
        EXPECT_EQ(AudioMixer::VoicesInUse(), 0);
        // Two frames pass unrecorded, so that sound already on its way out does not count against
        // the pause.
        engine.Step(2);
        EXPECT_TRUE(Recording(engine, 1s).IsSilent());

        source->Resume();
        // The clip is low for half a second and then high. With 0.4 s played before the pause, 0.1
        // s of low must remain; a restart would give more low, and a clock that ran on would give
        // silence.
        EXPECT_NEAR(Recording(engine, 0.1s).Low(), 1.0, 0.1);
        EXPECT_NEAR(Recording(engine, 0.5s).High(), 1.0, 0.1);
        engine.Step(3);
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_EQ(AudioMixer::VoicesInUse(), 0);
    }
}

TEST_F(AudioTest, ASoundGoesOnWhereItStoodAfterTheGameWasPaused) {
    Launch();
    const Ref<AudioSource> source = Source(R"("clip": "Audio/LowThenHigh")");
    source->Play();
    EXPECT_NEAR(Recording(engine, 0.4s).Low(), 1.0, 0.1);

    Application::SetPaused(true);
    // Three seconds are longer than the whole clip, so a sound whose time went on during the pause
    // would be over.
    engine.Run(3s);
    Application::SetPaused(false);
    EXPECT_NEAR(Recording(engine, 0.1s).Low(), 1.0, 0.1);
    EXPECT_NEAR(Recording(engine, 0.5s).High(), 1.0, 0.1);
}

TEST_F(AudioTest, StreamedMusicLoopsWithoutAGapAtItsVolumeAndOnlyToAListener) {
    Launch();
    Source(R"("clip": "Audio/Music/LowTrack", "loop": true, "volume": 0.5, "playOnEnable": true)");
    // A silent gap at the loop point would pull the measured level below the volume of 0.5.
    EXPECT_NEAR(Recording(engine, 7.5s).Low(), 0.5, 0.03);

    listener->SetEnabled(false);
    engine.Step(2);
    EXPECT_TRUE(Recording(engine, 0.2s).IsSilent());
}

TEST_F(AudioTest, APositionalSoundComesFromItsSideOfWhereTheCameraLooksAndFadesWithDistance) {
    Launch();
    listener->GetTransform().SetPosition({0, 30, -25});
    listener->GetTransform().LookAt({});
    const Ref<AudioSource> source = Source(R"("clip": "Audio/LowTone", "loop": true, "positional": true)");
    source->Play();
    const auto heardFrom = [&](float x) {
        source->GetTransform().SetPosition({x, 0, 0});
        engine.Step(2);
        return Recording(engine, 0.1s);
    };

    const Recording right = heardFrom(4);
    EXPECT_GT(right.Low(Recording::Right), 1.5 * right.Low(Recording::Left));
    const Recording farLeft = heardFrom(-12);
    EXPECT_GT(farLeft.Low(Recording::Left), 1.5 * farLeft.Low(Recording::Right));
    // From the listener the source is about 39.3 away at x 4 and 40.9 at x -12, almost the same,
    // yet the second must be less than half as loud. Distances from the point looked at, 4 and 12,
    // fit that far better.
    EXPECT_LT(farLeft.Low(Recording::Left), 0.5 * right.Low(Recording::Right));

    EXPECT_TRUE(heardFrom(30).IsSilent());
    // Out of earshot the looping source gives up its voice, but it must be heard again once it
    // comes near.
    EXPECT_EQ(AudioMixer::VoicesInUse(), 0);
    EXPECT_GT(heardFrom(0).Low(), 0.4);
}

TEST_F(AudioTest, MoreSoundsThanVoicesAllKeepTimeAndGiveTheirVoicesBack) {
    Launch();
    std::vector<Ref<AudioSource>> sources;
    for (int count = 0; count < 100; ++count)
        sources.push_back(Source(R"("clip": "Audio/Blip", "playOnEnable": true)"));
    engine.Step();
    EXPECT_GT(AudioMixer::VoicesInUse(), 0);
    // Destroyed while its sound is under way; its voice must come back like those of the sources
    // that play to their end.
    Destroy(&sources.front()->GetObject());
    engine.Run(0.2s);
    // The last of the hundred must end on time as well, whether or not it was given a voice.
    EXPECT_FALSE(sources.back()->IsPlaying());
    EXPECT_EQ(AudioMixer::VoicesInUse(), 0);
}

TEST_F(AudioTest, WithoutADeviceASourceKeepsTimeAndPlaysItsVariantsInTurn) {
    Launch(AudioOutput::Silent);
    const Ref<AudioSource> source = Source(R"("variants": ["Audio/LowTone", "Audio/Blip"])");
    source->Play();
    engine.Run(0.5s);
    // No device consumes the sound here, so the source's time has to follow the engine's.
    EXPECT_NEAR(source->Time(), 0.5, 0.02);
    engine.Run(0.55s);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    // The first Play took LowTone, which is over after 1.05 s, and the second moves on to the next
    // variant.
    EXPECT_EQ(source->Clip()->Name(), "Blip");
}

TEST_F(AudioTest, ACorruptSoundIsOneErrorThatNamesIt) {
    const std::string whole = Files::Read(TestEngine::Fixture("assets/Audio/LowTone.ogg")).value();
    engine.WriteAsset("Audio/Empty.ogg", "");
    engine.WriteAsset("Audio/Text.ogg", "la la la");
    // The first 200 bytes of a real file begin correctly and then break off, unlike the empty file
    // and the plain text.
    engine.WriteAsset("Audio/Stub.ogg", whole.substr(0, 200));
    Launch();
    for (const std::string path : {"Audio/Empty", "Audio/Text", "Audio/Stub"}) {
        EXPECT_FALSE(Resources::Load<AudioClip>(path));
        // Taking the errors also clears them, so each round sees just its own.
        EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr(path)));
    }
}

}  // namespace
