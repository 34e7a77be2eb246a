/*
 * Drives the audio manager through its music switch, its sound switch and its pool of sound
 * players, and reads the results from the sources, the stored settings and the resource counts.
 * The tests work on one shared AudioManager. A clip named by its config name has to be loaded
 * first, so a frame passes before its effect is checked, while an already loaded AudioClip takes a
 * player within the call.
 */
#include "foundation/audio/AudioManager.h"

#include "engine/assets/Assets.h"
#include "engine/storage/Prefs.h"
#include "foundation/assets/AdrResManager.h"
#include "support/EngineTest.h"

namespace {

std::string KeyOf(const std::string& clip) { return "Assets/Adr/Audio/" + clip + ".ogg"; }

class AudioTest : public EngineTest {
protected:
    static std::shared_ptr<AudioClip> Clip(const std::string& name) { return Assets::Load<AudioClip>(KeyOf(name)); }

    // Counts the busy players. The pool also keeps idle ones, so this can be less than its size.
    static size_t PlayersInUse() {
        return std::ranges::count_if(audio.Pool(), [](const AudioMono& player) { return player.IsUse; });
    }

    static const AudioSource& Music() { return *audio.MusicPlayer().aSource; }

    static inline AudioManager& audio = AudioManager::instance();
};

TEST_F(AudioTest, BothSwitchesAreOnUntilStoredOffAndMusicPausesAndResumesItsTrack) {
    EXPECT_TRUE(audio.Music());
    EXPECT_TRUE(audio.Sound());
    audio.PlayBgAudio(AudioConfig::BGM);
    Frames();
    ASSERT_TRUE(Music().IsPlaying());

    audio.SetMusic(false);
    // The stored value is inverted: 1 means off and 0 means on.
    EXPECT_EQ(Prefs::GetInt("Music"), 1);
    EXPECT_FALSE(Music().IsPlaying());
    audio.PlayBgAudio(AudioConfig::BGM2);  // does nothing while music is off
    Frames(2);
    // A count of zero shows that the refused track was not even loaded.
    EXPECT_EQ(AdrResManager::ResCount(KeyOf(AudioConfig::BGM2)), 0);

    audio.SetMusic(true);
    EXPECT_EQ(Prefs::GetInt("Music"), 0);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().clip->name, AudioConfig::BGM);
}

TEST_F(AudioTest, AnotherTrackReplacesThePlayingOneAndLoops) {
    audio.PlayBgAudio(AudioConfig::BGM);
    Frames();
    audio.PlayBgAudio(AudioConfig::BGM2);
    Frames();
    EXPECT_EQ(Music().clip->name, AudioConfig::BGM2);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_TRUE(Music().loop);
}

TEST_F(AudioTest, WithSoundOffAClipIsLoadedAndCachedButNotPlayed) {
    audio.SetSound(false);
    audio.PlayAudio(AudioConfig::ButtonClick);
    Frames();
    EXPECT_EQ(AdrResManager::ResCount(KeyOf(AudioConfig::ButtonClick)), 1);
    EXPECT_EQ(PlayersInUse(), 0u);

    audio.SetSound(true);
    audio.PlayAudio(AudioConfig::ButtonClick);  // from the cache, at once
    EXPECT_EQ(PlayersInUse(), 1u);
    EXPECT_EQ(AdrResManager::ResCount(KeyOf(AudioConfig::ButtonClick)), 1);
}

TEST_F(AudioTest, FourSoundsAtOnceGrowThePoolByOneThatStays) {
    const auto clip = Clip(AudioConfig::BoxClose);
    for (int sound = 0; sound < 4; ++sound) audio.PlayAudio(clip);
    EXPECT_EQ(audio.Pool().size(), 4u);
    EXPECT_EQ(PlayersInUse(), 4u);

    // The margin takes the clock just past the end of the clips, so that the four players are free
    // again.
    Wait(clip->Length() + 0.1);
    EXPECT_EQ(PlayersInUse(), 0u);
    audio.PlayAudio(clip);
    EXPECT_EQ(audio.Pool().size(), 4u);
}

TEST_F(AudioTest, AFiniteSoundPlaysItsCountWithItsDelaysThenFreesItsPlayer) {
    const auto clip = Clip(AudioConfig::ButtonClick);
    constexpr float kDelay = 0.5f;
    audio.PlayAudio(clip, 3, kDelay);
    const AudioMono& player = audio.Pool().front();
    // Each of the three plays costs the delay plus the clip's length, 1.5 seconds and three
    // lengths in total. The checks fall 0.1 seconds before and after that moment.
    const double playing = 3 * (kDelay + clip->Length());
    Wait(playing - 0.1);
    EXPECT_TRUE(player.IsUse);
    EXPECT_EQ(player.aSource->clip, clip);
    Wait(0.2);
    EXPECT_FALSE(player.IsUse);
    EXPECT_EQ(player.aSource->clip, nullptr);
}

TEST_F(AudioTest, AnEndlessSoundKeepsItsPlayer) {
    // A count of 0 means without end.
    audio.PlayAudio(Clip(AudioConfig::ButtonClick), 0, 0);
    Wait(30);
    const AudioMono& player = audio.Pool().front();
    EXPECT_TRUE(player.IsUse);
    EXPECT_TRUE(player.aSource->loop);
    EXPECT_TRUE(player.aSource->IsPlaying());
}

}  // namespace
