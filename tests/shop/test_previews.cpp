// The tune page's previews: a tap starts the row's tune, which repeats until a second tap,
// another preview or leaving the page stops it; the shop music keeps quiet meanwhile.
#include "shop/shop_fixture.hpp"
#include "shop/tune_previews.hpp"

namespace shoptest {
namespace {

bool playing(Shop& s, const char* sound) {
    return s.h.sound->is_playing(sound);
}

// Each case opens a shop of its own, so a tune left running by the row before cannot disturb the
// play counts or the music check of the next.
TEST(Previews, EachPlaysItsRoundsTune) {
    struct Case {
        const char* preview;
        const char* sound;
    };
    const Case cases[] = {{"obj_play_sound", "snd_muziekje2"},
                          {"obj_play_sound_2", "snd_muziekje"},
                          {"obj_play_sound_3", "snd_muziekje3"},
                          {"obj_play_sound_4", "snd_muziekje4"},
                          {"obj_play_sound_5", "snd_halloweensoundtrack"},
                          {"obj_play_sound_6", "snd_kerstmuziekje"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preview);
        Shop s("rm_shop_geluidjes");
        s.bring_into_view(c.preview);
        ASSERT_TRUE(playing(s, "snd_shop"));
        s.tap_on(c.preview);
        // The preview acts on the third step after the tap: for two steps it shows its pressed
        // image 1 and stays silent, then in one step it turns to image 2, starts the tune and
        // silences the shop music.
        s.step(2);
        EXPECT_EQ(s.image(c.preview), 1);
        EXPECT_FALSE(playing(s, c.sound));
        s.step();
        EXPECT_EQ(s.image(c.preview), 2);
        EXPECT_TRUE(playing(s, c.sound));
        EXPECT_FALSE(playing(s, "snd_shop"));
        const auto plays = s.h.sound->plays_of(c.sound);
        // This has to be an ASSERT, since the lines below read plays[0].
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].priority, 1);
        // The tune is not started as a loop; the preview starts it again itself once it has ended,
        // as ATuneLeftOnStartsAgainWhenItEnds shows.
        EXPECT_FALSE(plays[0].loop);
        EXPECT_EQ(s.g().liedje, c.sound);
    }
}

TEST(Previews, ASecondTapStopsItAndTheShopMusicComesBackFromItsStart) {
    Shop s("rm_shop_geluidjes");
    s.tap_and_wait("obj_play_sound_2");
    s.step(5);
    // The one play is the start on entering the page; five steps of preview have not brought the
    // music back.
    EXPECT_EQ(s.h.sound->play_count("snd_shop"), 1);
    s.tap_on("obj_play_sound_2");
    s.step(2);
    // Image 3 is the pressed look of a preview that is on, the counterpart of image 1 for one that
    // is off.
    EXPECT_EQ(s.image("obj_play_sound_2"), 3);
    EXPECT_TRUE(playing(s, "snd_muziekje"));
    s.step();
    EXPECT_EQ(s.image("obj_play_sound_2"), 0);
    EXPECT_FALSE(playing(s, "snd_muziekje"));
    EXPECT_EQ(s.h.sound->play_count("snd_shop"), 2);
}

TEST(Previews, ATuneLeftOnStartsAgainWhenItEnds) {
    Shop s("rm_shop_geluidjes");
    s.tap_and_wait("obj_play_sound_3");
    s.h.sound->stop("snd_muziekje3");  // as if it had played to its end
    s.step();
    EXPECT_EQ(s.h.sound->play_count("snd_muziekje3"), 2);
}

TEST(Previews, StartingAnotherTurnsTheFirstOff) {
    Shop s("rm_shop_geluidjes");
    s.tap_and_wait("obj_play_sound_3");
    s.tap_and_wait("obj_play_sound_4");
    s.step();  // the first sees the new tune in its own step, and shows it off from the next
    EXPECT_FALSE(playing(s, "snd_muziekje3"));
    s.step();
    EXPECT_TRUE(playing(s, "snd_muziekje4"));
    EXPECT_EQ(s.image("obj_play_sound_3"), 0);
    EXPECT_FALSE(s.the_as<game::PlaySound>("obj_play_sound_3").liedjeaan);
}

TEST(Previews, TheyPlayWithTheMusicOffAndTheShopMusicStaysQuiet) {
    Shop s("rm_shop_geluidjes", {{"muziek", false}});
    s.tap_and_wait("obj_play_sound_2");
    EXPECT_TRUE(playing(s, "snd_muziekje"));
    s.tap_and_wait("obj_play_sound_2");
    s.step(3);
    // The count covers the whole visit, so it rules out a start on entering the page as well as
    // one after the second tap.
    EXPECT_EQ(s.h.sound->play_count("snd_shop"), 0);
}

// Previews differ here from the snack tiles, which ignore a release that ends a drag while the
// page still moves.
TEST(Previews, AReleaseAtTheEndOfADragCountsButNotOneOverTheBars) {
    Shop s("rm_shop_geluidjes");
    const eng::Box b = s.the("obj_play_sound_2").bbox();
    const double x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
    s.press_room(x, y + 60);
    s.step();
    // The box is in room coordinates while h.move takes a place in the view, so the camera's y
    // comes off.
    s.h.move(x, y - s.world().camera().y);
    s.step();
    // The page has moved under the finger by now, so the release is aimed in room coordinates at
    // the tile itself.
    s.release_room(x, s.the("obj_play_sound_2").y + 50);
    s.step(3);
    EXPECT_TRUE(s.the_as<game::PlaySound>("obj_play_sound_2").liedjeaan);

    Shop t("rm_shop_geluidjes");
    auto& preview = t.the("obj_play_sound_6");
    preview.y = t.world().camera().y + 20;  // under the top bar
    t.tap_on("obj_play_sound_6");
    t.step(3);
    EXPECT_FALSE(t.the_as<game::PlaySound>("obj_play_sound_6").liedjeaan);
}

TEST(Previews, LeavingThePageStopsTheTuneAndNothingIsStored) {
    // The save already owns muziekje2, so the selection staying 0 is not merely due to nothing
    // being owned.
    Shop s("rm_shop_geluidjes", {{"muziekje2", true}});
    s.tap_and_wait("obj_play_sound_2");
    ASSERT_TRUE(playing(s, "snd_muziekje"));
    s.go("rm_shop");
    EXPECT_FALSE(playing(s, "snd_muziekje"));
    EXPECT_EQ(s.g().selectedmuziekje, 0);
    EXPECT_EQ(s.stored_number("selectedmuziekje"), 0);
}

}  // namespace
}  // namespace shoptest
