// The art store: missing art stops the start naming the file, broken art is found by the
// workers before it is drawn, pieces drawn before their turn are made at once (several side by
// side), and pieces not drawn lately go when the budget is exceeded.
#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <thread>

#include "platform/sdl/sprite_art.hpp"
#include "sdl/offscreen.hpp"

namespace {

class SpriteArtTest : public ::testing::Test {
protected:
    eng::Sprite sprite(const std::string& name, int w, int h, const std::string& body) {
        return sdltest::make_sprite(name, sdltest::write_file(temp.path() / (name + ".svg"), body), w, h);
    }
    // Squares of 100 x 100, 40 000 bytes each.
    eng::SpriteBank squares(std::initializer_list<const char*> names) {
        eng::SpriteBank bank;
        for (const char* name : names) bank.add(sprite(name, 100, 100, sdltest::svg_rect(100, 100, "#00ff00")));
        return bank;
    }
    // Until the workers have gone through every file (or a second has passed).
    static void settle(sdlplat::SpriteArt& art, std::size_t bytes) {
        for (int i = 0; i < 100 && art.bytes() < bytes; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Whether the sprite's first frame is made, not waiting or being made (waiting up to a second).
    static bool made(sdlplat::SpriteArt& art, const eng::Sprite& s) {
        for (int i = 0; i < 100 && art.needs_making(s, 0); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return !art.needs_making(s, 0);
    }
    // Frames that draw the sprite's first frame, long enough for art not drawn in them to idle.
    static void draw_frames(sdlplat::SpriteArt& art, const eng::Sprite& s, int frames = 130) {
        for (int i = 0; i < frames; ++i) {
            art.frame(s, 0);
            art.end_frame();
        }
    }
    sdltest::TempFolder temp;
    sdltest::Offscreen view;
};

TEST_F(SpriteArtTest, MissingArtIsNamedBeforeAnythingIsDrawn) {
    eng::SpriteBank bank;
    bank.add(sprite("spr_er", 10, 10, sdltest::svg_rect(10, 10, "#ff0000")));
    bank.add(sdltest::make_sprite("spr_weg", temp.path() / "weg.svg", 10, 10));
    sdlplat::SpriteArt art(view.window.renderer());
    try {
        art.prepare(bank, 2);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("spr_weg"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("weg.svg"), std::string::npos) << e.what();
    }
}

TEST_F(SpriteArtTest, BrokenArtIsFoundByTheWorkersAndNamedOnTheNextFrame) {
    eng::SpriteBank bank;
    bank.add(sprite("spr_goed", 10, 10, sdltest::svg_rect(10, 10, "#ff0000")));
    bank.add(sprite("spr_kapot", 10, 10, "geen plaatje"));
    sdlplat::SpriteArt art(view.window.renderer());
    art.prepare(bank, 2);
    std::string error;
    for (int i = 0; i < 100 && error.empty(); ++i) {
        try {
            art.end_frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
    }
    EXPECT_NE(error.find("spr_kapot"), std::string::npos) << error;
    EXPECT_NE(error.find("spr_kapot.svg"), std::string::npos) << error;
}

TEST_F(SpriteArtTest, PreparedAheadWithinTheBudgetAndIdlePiecesGoFirst) {
    // Three pieces of 40 000 bytes; the budget holds two.
    eng::SpriteBank bank = squares({"spr_a", "spr_b", "spr_c"});
    sdlplat::SpriteArt art(view.window.renderer(), 80000);
    art.prepare(bank, 2);
    settle(art, 80000);
    EXPECT_EQ(art.bytes(), 80000u);
    EXPECT_EQ(art.loaded(), 0u) << "prepared, not yet textures";
    // Drawing the third goes over the budget; the two never drawn make room.
    const sdlplat::FrameArt c = art.frame(bank.get("spr_c"), 0);
    EXPECT_TRUE(c.texture);
    EXPECT_TRUE(c.opaque);
    art.end_frame();
    EXPECT_LE(art.bytes(), 80000u);
    EXPECT_EQ(art.loaded(), 1u);
    // A piece drawn in the last frames stays even over the budget.
    art.frame(bank.get("spr_a"), 0);
    art.frame(bank.get("spr_b"), 0);
    art.end_frame();
    EXPECT_EQ(art.loaded(), 3u);
    EXPECT_EQ(art.bytes(), 120000u);
    // Once spr_c has not been drawn for a while, it is the one to go.
    for (int i = 0; i < 200; ++i) {
        art.frame(bank.get("spr_a"), 0);
        art.frame(bank.get("spr_b"), 0);
        art.end_frame();
    }
    EXPECT_EQ(art.loaded(), 2u);
    EXPECT_EQ(art.bytes(), 80000u);
    EXPECT_TRUE(art.frame(bank.get("spr_c"), 0).texture) << "made again when drawn again";
}

TEST_F(SpriteArtTest, FramesOfSeveralFilesAreMadeOneByOne) {
    eng::Sprite s = sprite("spr_twee", 20, 20, sdltest::svg_rect(20, 20, "#00ff00"));
    s.frames = 2;
    s.art.push_back(sdltest::write_file(temp.path() / "tweede.svg", sdltest::svg_rect(20, 20, "#0000ff")));
    sdlplat::SpriteArt art(view.window.renderer());
    EXPECT_TRUE(art.frame(s, 1).texture);
    EXPECT_EQ(art.loaded(), 1u);
    EXPECT_EQ(art.bytes(), 20u * 20 * 4) << "only the frame drawn";
    EXPECT_TRUE(art.frame(s, 0).texture);
    EXPECT_EQ(art.loaded(), 2u);
}

// With no room in the budget the workers prepare nothing ahead; the pieces a frame wants are
// made at once, by them and the calling thread, each once.
TEST_F(SpriteArtTest, PiecesWantedTogetherAreAllMadeAtOnce) {
    eng::SpriteBank bank;
    for (int i = 0; i < 6; ++i)
        bank.add(sprite("spr_" + std::to_string(i), 30, 30, sdltest::svg_rect(30, 30, "#ff00ff")));
    sdlplat::SpriteArt art(view.window.renderer(), 0);
    art.prepare(bank, 3);
    std::vector<std::pair<const eng::Sprite*, int>> wanted;
    for (const eng::Sprite& s : bank.all()) {
        EXPECT_TRUE(art.needs_making(s, 0)) << s.name;
        wanted.emplace_back(&s, 0);
        wanted.emplace_back(&s, 0);  // drawn twice in the frame
    }
    art.make(wanted);
    EXPECT_EQ(art.loaded(), 6u);
    EXPECT_EQ(art.bytes(), 6u * 30 * 30 * 4);
    for (const eng::Sprite& s : bank.all()) {
        EXPECT_FALSE(art.needs_making(s, 0)) << s.name;
        EXPECT_TRUE(art.frame(s, 0).texture) << s.name;
    }
}

}  // namespace

namespace {

// Pieces a room drew go a while after another room shows; entering that room again has the
// workers make them before it draws.
TEST_F(SpriteArtTest, ARoomsArtGoesWhenItIsLeftAndIsMadeFirstOnItsReturn) {
    eng::SpriteBank bank = squares({"spr_a", "spr_b"});
    sdlplat::SpriteArt art(view.window.renderer());
    art.prepare(bank, 2);
    settle(art, 80000);
    art.show_room("rm_a");
    art.frame(bank.get("spr_a"), 0);
    art.end_frame();
    art.show_room("rm_b");
    draw_frames(art, bank.get("spr_b"));
    EXPECT_EQ(art.loaded(), 1u);
    EXPECT_EQ(art.bytes(), 40000u) << "well within the budget, yet the other room's art went";
    EXPECT_TRUE(art.needs_making(bank.get("spr_a"), 0));
    art.show_room("rm_a");
    EXPECT_TRUE(made(art, bank.get("spr_a"))) << "made by the workers before it was drawn";
    EXPECT_EQ(art.loaded(), 1u);
}

// A room's record keeps what it drew in its last few visits: art it drew once is made first on
// its next visits, and no more once the room has gone four visits without drawing it.
TEST_F(SpriteArtTest, ARoomsRecordKeepsWhatItDrewInItsLatestVisits) {
    eng::SpriteBank bank = squares({"spr_a", "spr_b"});
    sdlplat::SpriteArt art(view.window.renderer());
    art.prepare(bank, 2);
    settle(art, 80000);
    art.show_room("rm_a");
    art.frame(bank.get("spr_a"), 0);
    art.end_frame();
    for (int visit = 2; visit <= 5; ++visit) {
        art.show_room("rm_b");
        draw_frames(art, bank.get("spr_b"));
        ASSERT_TRUE(art.needs_making(bank.get("spr_a"), 0)) << "gone while away, visit " << visit;
        art.show_room("rm_a");
        if (visit < 5) {
            EXPECT_TRUE(made(art, bank.get("spr_a"))) << "drawn in one of the last four visits, visit " << visit;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            EXPECT_TRUE(art.needs_making(bank.get("spr_a"), 0)) << "four visits without it";
        }
    }
}

// A prepared piece that never showed, freed to make room, is prepared again once there is room.
TEST_F(SpriteArtTest, APreparedPieceFreedForRoomIsPreparedAgainLater) {
    eng::SpriteBank bank = squares({"spr_a", "spr_b", "spr_c"});
    sdlplat::SpriteArt art(view.window.renderer(), 80000);
    art.prepare(bank, 2);
    settle(art, 80000);
    art.show_room("rm_a");
    art.frame(bank.get("spr_c"), 0);  // over the budget: one prepared piece goes
    art.end_frame();
    EXPECT_EQ(art.bytes(), 80000u);
    art.show_room("rm_b");  // spr_c goes a while later, which leaves room
    for (int i = 0; i < 130; ++i) art.end_frame();
    EXPECT_EQ(art.loaded(), 0u);
    EXPECT_TRUE(made(art, bank.get("spr_a")));
    EXPECT_TRUE(made(art, bank.get("spr_b")));
    EXPECT_EQ(art.bytes(), 80000u);
}

}  // namespace

namespace {

// Three rooms in a row, a - b - c, each drawing its own square; spr_d is in no room.
eng::RoomPlan three_rooms() {
    eng::RoomPlan plan;
    plan.row("rm_a") = {{"spr_a"}, {}, {"rm_b"}};
    plan.row("rm_b") = {{"spr_b"}, {}, {"rm_a", "rm_c"}};
    plan.row("rm_c") = {{"spr_c"}, {}, {}};
    return plan;
}

// With a plan, the room's art and its neighbours' are made before anything is drawn; art of
// rooms further away waits, and a while after a move the art no room near wants goes.
TEST_F(SpriteArtTest, WithAPlanTheArtOfTheRoomAndItsNeighboursIsMadeAheadAndTheRestGoes) {
    eng::SpriteBank bank = squares({"spr_a", "spr_b", "spr_c", "spr_d"});
    const eng::RoomPlan plan = three_rooms();
    sdlplat::SpriteArt art(view.window.renderer());
    art.prepare(bank, 2, &plan);
    art.show_room("rm_a");
    EXPECT_TRUE(made(art, bank.get("spr_a")));
    EXPECT_TRUE(made(art, bank.get("spr_b"))) << "the neighbour's art";
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(art.bytes(), 80000u) << "art of no room near was made";
    art.show_room("rm_b");
    EXPECT_TRUE(made(art, bank.get("spr_c")));
    art.show_room("rm_c");
    draw_frames(art, bank.get("spr_c"));
    EXPECT_EQ(art.bytes(), 40000u);
    EXPECT_TRUE(art.needs_making(bank.get("spr_a"), 0));
    EXPECT_TRUE(art.needs_making(bank.get("spr_b"), 0));
    EXPECT_TRUE(art.needs_making(bank.get("spr_d"), 0));
}

// Art made ahead for a room that is no longer near, and never drawn, goes as the room changes;
// art drawn just before the change is kept a while (the next room's first frames may draw it).
TEST_F(SpriteArtTest, WithAPlanArtNeverDrawnGoesAtOnceWhenItsRoomIsNoLongerNear) {
    eng::SpriteBank bank = squares({"spr_a", "spr_b", "spr_c", "spr_d"});
    const eng::RoomPlan plan = three_rooms();
    sdlplat::SpriteArt art(view.window.renderer());
    art.prepare(bank, 2, &plan);
    art.show_room("rm_a");
    EXPECT_TRUE(made(art, bank.get("spr_b")));
    draw_frames(art, bank.get("spr_a"));
    art.show_room("rm_c");
    EXPECT_TRUE(art.needs_making(bank.get("spr_b"), 0)) << "made ahead for rm_b, never drawn";
    EXPECT_FALSE(art.needs_making(bank.get("spr_a"), 0)) << "drawn in the frame before";
    draw_frames(art, bank.get("spr_c"));
    EXPECT_TRUE(art.needs_making(bank.get("spr_a"), 0));
}

// The first room's art and its neighbours' made at once, before a frame: none waits to be made,
// and art of rooms further away is not made then.
TEST_F(SpriteArtTest, WithAPlanTheFirstArtOfARoomAndItsNeighboursIsMadeOnAsking) {
    eng::SpriteBank bank = squares({"spr_a", "spr_b", "spr_c", "spr_d"});
    const eng::RoomPlan plan = three_rooms();
    sdlplat::SpriteArt art(view.window.renderer());
    art.prepare(bank, 2, &plan);
    art.make_first_art("rm_a");
    EXPECT_FALSE(art.needs_making(bank.get("spr_a"), 0));
    EXPECT_FALSE(art.needs_making(bank.get("spr_b"), 0)) << "the neighbour's art";
    EXPECT_TRUE(art.needs_making(bank.get("spr_c"), 0)) << "two moves away";
}

// When the neighbours' art does not fit beside what earlier rooms left, that goes at the next
// frame's end rather than a while later.
TEST_F(SpriteArtTest, WithAPlanTheNeighboursArtPushesOutArtNoRoomNearWants) {
    eng::SpriteBank bank = squares({"spr_a", "spr_b", "spr_c", "spr_d"});
    eng::RoomPlan plan;  // two pairs of rooms: a - b and c - d
    plan.row("rm_a") = {{"spr_a"}, {}, {"rm_b"}};
    plan.row("rm_b") = {{"spr_b"}, {}, {"rm_a"}};
    plan.row("rm_c") = {{"spr_c"}, {}, {"rm_d"}};
    plan.row("rm_d") = {{"spr_d"}, {}, {"rm_c"}};
    sdlplat::SpriteArt art(view.window.renderer(), 80000);
    art.prepare(bank, 2, &plan);
    art.show_room("rm_a");
    art.frame(bank.get("spr_a"), 0);
    art.end_frame();
    EXPECT_TRUE(made(art, bank.get("spr_b")));
    art.show_room("rm_c");
    // Frames go by, a few well within the while after which the old art would go anyway.
    for (int i = 0; i < 60 && art.needs_making(bank.get("spr_d"), 0); ++i) {
        art.frame(bank.get("spr_c"), 0);
        art.end_frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(made(art, bank.get("spr_d"))) << "the neighbour's art, made well before the old art would go";
    art.end_frame();
    EXPECT_EQ(art.bytes(), 80000u);
    EXPECT_TRUE(art.needs_making(bank.get("spr_a"), 0));
    EXPECT_TRUE(art.needs_making(bank.get("spr_b"), 0));
}

// Art that a neighbour will draw by the save's choices is made ahead with the plan's; said
// anew, the earlier choice is no longer wanted and goes a while later.
TEST_F(SpriteArtTest, WithAPlanArtARoomWillDrawByTheSavesChoiceIsMadeAhead) {
    eng::SpriteBank bank = squares({"spr_a", "spr_b", "spr_c", "spr_d"});
    const eng::RoomPlan plan = three_rooms();
    sdlplat::SpriteArt art(view.window.renderer());
    art.prepare(bank, 2, &plan);
    art.will_draw("rm_b", {{&bank.get("spr_d"), 0}});  // before any room shows
    art.show_room("rm_a");
    EXPECT_TRUE(made(art, bank.get("spr_d"))) << "the neighbour's choice";
    art.will_draw("rm_b", {{&bank.get("spr_c"), 0}});  // said while a neighbour shows
    EXPECT_TRUE(made(art, bank.get("spr_c")));
    draw_frames(art, bank.get("spr_a"));
    EXPECT_TRUE(art.needs_making(bank.get("spr_d"), 0)) << "chosen no more";
    EXPECT_EQ(art.bytes(), 120000u);
}

// A room's later art, the plan's and what it drew after its first frames, is made once the room
// shows and not ahead while a neighbour shows; a while after the room is left it goes.
TEST_F(SpriteArtTest, WithAPlanANeighboursLaterArtIsMadeOnlyOnceItShows) {
    eng::SpriteBank bank = squares({"spr_a", "spr_b", "spr_c", "spr_d"});
    eng::RoomPlan plan;
    plan.row("rm_a") = {{"spr_a"}, {}, {"rm_b"}};
    plan.row("rm_b") = {{"spr_b"}, {}, {"rm_a"}, {"spr_c"}};
    sdlplat::SpriteArt art(view.window.renderer());
    art.prepare(bank, 2, &plan);
    art.show_room("rm_a");
    EXPECT_TRUE(made(art, bank.get("spr_b"))) << "the neighbour's first art";
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(art.needs_making(bank.get("spr_c"), 0)) << "the neighbour's later art";
    EXPECT_EQ(art.bytes(), 80000u);
    art.show_room("rm_b");
    EXPECT_TRUE(made(art, bank.get("spr_c"))) << "the room's later art, once it shows";
    for (int i = 0; i < 20; ++i) {
        art.frame(bank.get(i < 10 ? "spr_b" : "spr_d"), 0);  // spr_d after the first frames
        art.end_frame();
    }
    art.show_room("rm_a");
    draw_frames(art, bank.get("spr_a"));
    EXPECT_FALSE(art.needs_making(bank.get("spr_b"), 0));
    EXPECT_TRUE(art.needs_making(bank.get("spr_c"), 0));
    EXPECT_TRUE(art.needs_making(bank.get("spr_d"), 0)) << "drawn after the first frames, not made ahead";
    EXPECT_EQ(art.bytes(), 80000u);
}

// A plan is read against the sprites: a piece no sprite has stops the start, naming it.
TEST_F(SpriteArtTest, APlanNamingArtTheSpritesLackStopsTheStart) {
    eng::SpriteBank bank = squares({"spr_a"});
    for (const char* wrong : {"spr_weg", "spr_a/1"}) {
        eng::RoomPlan plan;
        plan.row("rm_a").art = {wrong};
        sdlplat::SpriteArt art(view.window.renderer());
        try {
            art.prepare(bank, 1, &plan);
            FAIL() << "no error for " << wrong;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(wrong), std::string::npos) << e.what();
        }
    }
}

}  // namespace

namespace {

// The art tells which textures it frees, so that copies kept of them by address can go.
TEST_F(SpriteArtTest, TheArtTellsWhichTexturesItFrees) {
    eng::SpriteBank bank = squares({"spr_a", "spr_b"});
    sdlplat::SpriteArt art(view.window.renderer());
    std::vector<SDL_Texture*> freed;
    art.on_texture_freed([&](SDL_Texture* t) { freed.push_back(t); });
    art.prepare(bank, 2);
    art.show_room("rm_a");
    SDL_Texture* a = art.frame(bank.get("spr_a"), 0).texture;
    art.end_frame();
    art.show_room("rm_b");
    draw_frames(art, bank.get("spr_b"));
    EXPECT_EQ(freed, std::vector<SDL_Texture*>{a});
}

// Copies are keyed by the source texture's address. Once that texture is forgotten, a texture
// made later at the same address gets copies of its own pixels, not the old texture's, and its
// draws count from the first sight again.
TEST_F(SpriteArtTest, AForgottenTexturesTransformedCopiesAreNotGivenToOneAtItsAddress) {
    SDL_Renderer* r = view.window.renderer();
    sdlplat::TransformCache cache(r);
    sdlplat::TexturePtr texture(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 10, 10));
    const auto paint = [&](Uint8 red, Uint8 green) {
        SDL_SetRenderTarget(r, texture.get());
        SDL_SetRenderDrawColor(r, red, green, 0, 255);
        SDL_RenderClear(r);
        SDL_SetRenderTarget(r, view.window.target());
    };
    const sdlplat::TransformKey doubled{texture.get(), 0, 0, 10, 10, 20, 20, 0, 0, 0, 0, 0xFFFFFF, 255};
    sdlplat::TransformKey tripled = doubled;
    tripled.w = tripled.h = 30;
    const auto copy_colour = [&](const sdlplat::Transformed& t) {
        Uint32 p = 0;
        const SDL_Rect at{5, 5, 1, 1};
        SDL_SetRenderTarget(r, t.texture);
        SDL_RenderReadPixels(r, &at, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        SDL_SetRenderTarget(r, view.window.target());
        return sdltest::Rgb{int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
    };
    paint(255, 0);
    EXPECT_EQ(cache.get(doubled, true, view.window.target()).texture, nullptr) << "seen once";
    EXPECT_EQ(copy_colour(cache.get(doubled, true, view.window.target())), (sdltest::Rgb{255, 0, 0}));
    EXPECT_EQ(cache.get(tripled, true, view.window.target()).texture, nullptr);
    cache.forget(texture.get());
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.bytes(), 0u);
    paint(0, 255);  // as a new texture at the old one's address
    EXPECT_EQ(cache.get(tripled, true, view.window.target()).texture, nullptr) << "seen once, afresh";
    EXPECT_EQ(cache.get(doubled, true, view.window.target()).texture, nullptr);
    EXPECT_EQ(copy_colour(cache.get(doubled, true, view.window.target())), (sdltest::Rgb{0, 255, 0}));
}

}  // namespace
