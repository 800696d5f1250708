// The pages: where each row's tiles and buttons stand, what the rows show, the animated
// pictures, the seasonal decorations, the shop music and the wallpaper behind it all.
#include <algorithm>

#include "shop/obj_shop.hpp"
#include "shop/shop_fixture.hpp"

namespace shoptest {
namespace {

TEST(Pages, RowsPutTheirInstancesWhereTheyAreTouched) {
    // The y values are written as the top of the row plus the offset within it. Rows start at 225
    // and are 600 apart, so 3225 is the sixth row (225 + 5 * 600) and 8625 the fifteenth.
    struct Place {
        const char* room;
        const char* type;
        double x, y;
    };
    // clang-format off
    const Place places[] = {
        {"rm_shop_broodjes", "obj_koop_kerststol", 593, 225 + 259}, {"rm_shop_broodjes", "obj_info_kerststol", 880, 225 + 15},
        {"rm_shop_broodjes", "obj_koop_kaasbroodje", 593, 825 + 244}, {"rm_shop_broodjes", "obj_info_kaasbroodje", 880, 825 + 25},
        {"rm_shop_broodjes", "obj_koop_diamantenkwamboletbroodje", 593, 8625 + 244},
        {"rm_shop_netten", "obj_koop_vangnet", 593, 225 + 244}, {"rm_shop_netten", "obj_info_kerstslee", 880, 825 + 25},
        {"rm_shop_netten", "obj_koop_pompoen", 593, 7425 + 244}, {"rm_shop_netten", "obj_spin", 635, 7425 - 85},
        {"rm_shop_geluidjes", "obj_koop_muziekje6", 500, 225 + 225}, {"rm_shop_geluidjes", "obj_play_sound_6", 800, 225 + 50},
        {"rm_shop_geluidjes", "obj_koop_muziekje", 355, 825 + 225}, {"rm_shop_geluidjes", "obj_play_sound_5", 800, 3225 + 50},
        {"rm_shop_geluidjes", "obj_spin", 635, 3225 - 85},
        {"rm_shop_achtergronden", "obj_koop_kerst", 435, 225 + 275}, {"rm_shop_achtergronden", "obj_koop_dag", 450, 825 + 244},
        {"rm_shop_achtergronden", "obj_koop_halloween", 435, 3225 + 275}, {"rm_shop_achtergronden", "obj_spin", 615, 3225 - 105},
        {"rm_shop_upgrades", "obj_koop_upgradedisco", 400, 225 + 285}, {"rm_shop_upgrades", "obj_koop_upgradehartje", 400, 825 + 285},
    };
    // clang-format on
    for (const Place& p : places) {
        // A new shop for each place, so no scrolling or state carries over. The count of 1 matters
        // because the page makes its instances while drawing and must not make a second one.
        Shop s(p.room);
        EXPECT_EQ(s.world().count(p.type), 1) << p.type;
        EXPECT_EQ(s.the(p.type).x, p.x) << p.type;
        EXPECT_EQ(s.the(p.type).y, p.y) << p.type;
    }
}

TEST(Pages, AGoneInstanceComesBackOnTheNextDrawnStep) {
    Shop s("rm_shop_netten");
    s.world().destroy(&s.the("obj_koop_oven"));
    EXPECT_FALSE(s.exists("obj_koop_oven"));
    // The page's drawing makes the missing tile again, and the count shows that it is made just
    // once.
    s.step();
    EXPECT_EQ(s.world().count("obj_koop_oven"), 1);
}

// Tiles on one layer are drawn in the order they were made.
TEST(Pages, TheChristmasBackgroundIsDrawnLastSoItsTileIsMadeLast) {
    Shop s("rm_shop_achtergronden");
    s.step();  // made in the last drawing, drawn from this one
    const auto tiles = s.h.canvas.sprites_named("spr_knop_koop");
    ASSERT_EQ(tiles.size(), 6u);
    // Draw order differs from row order here: the Christmas tile stands in the first row (y 225 +
    // 275 = 500) but comes last, while the day tile in the second row (y 825 + 244 = 1069) comes
    // first.
    EXPECT_EQ(tiles.back().y, s.the("obj_koop_kerst").y);
    EXPECT_EQ(tiles.front().y, s.the("obj_koop_dag").y);
}

// The wallpaper hides the room's fill wherever the page is scrolled, so the fill is left out;
// a view reaching past its side (the pages keep the camera at the left edge) would need it.
TEST(Pages, TheWallpaperCoversTheViewSoNoFillIsDrawnBeneath) {
    using Kind = headless::DrawCall::Kind;
    for (const char* room : {"rm_shop", "rm_shop_munt", "rm_shop_broodjes", "rm_shop_netten", "rm_shop_geluidjes",
                             "rm_shop_achtergronden", "rm_shop_upgrades"}) {
        Shop s(room);
        const double vh = s.world().view_height();
        // Looks through the calls of the last drawing for a rectangle in the room's background
        // colour.
        const auto drew_fill = [&] {
            for (const headless::DrawCall& c : s.h.canvas.calls())
                if (c.kind == Kind::rect && c.colour == s.world().room().background) return true;
            return false;
        };
        // The lowest position of the view's top, or 0 when the room is no taller than the view.
        const double bottom = std::max(0.0, s.world().room_height() - vh);
        // The half pixel in 333.5 makes the view cut through tiles at a fraction, where rounding
        // could open a gap.
        for (const double top : {0.0, 333.5, bottom / 2, bottom}) {
            s.scroll_to(top);
            double covered = 0;  // rows of the view under a wallpaper tile
            for (const headless::DrawCall& c : s.h.canvas.sprites_named("spr_shop_achtergrond")) {
                EXPECT_EQ(c.x, 0) << room;
                // Adds the part of each 600 high tile that lies inside the view. With a view of
                // 1920 at 333.5 and tiles at 0, 600, 1200 and 1800 that is 266.5 + 600 + 600 +
                // 453.5 = 1920. A gap would make the sum too small and an overlap too large, so
                // the check for equality finds both.
                covered += std::max(0.0, std::min(c.y + 600, top + vh) - std::max(c.y, top));
            }
            EXPECT_EQ(covered, vh) << room << " at " << top;
            EXPECT_FALSE(drew_fill()) << room << " at " << top;
        }
        // Moved by hand and with no step after it, so nothing can put the camera back at the left
        // edge before covers_view is asked.
        s.world().camera().x = 10;
        EXPECT_FALSE(s.the("obj_shop").covers_view()) << room;
    }
}

TEST(Pages, PricesShowWhereItemsAreForSale) {
    Shop snacks("rm_shop_broodjes");
    for (const char* price : {"500", "50", "200", "400", "750", "1300", "2000", "4000", "6500", "10000",
                              "15000", "20000", "30000"})
        EXPECT_TRUE(snacks.h.canvas.drew_text(price)) << price;
    Shop nets("rm_shop_netten");
    EXPECT_TRUE(nets.h.canvas.drew_text("10K"));  // the air fryer, whatever its price global says
    EXPECT_FALSE(nets.h.canvas.drew_text("10000"));
}

TEST(Pages, TheGoldAndDiamondPicturesShareAFortyOneStepCycle) {
    Shop s("rm_shop_broodjes");
    auto& shop = s.the_as<game::obj_shop>("obj_shop");
    // The cycle need not be at its beginning after the first drawing, so later values are compared
    // with this one and not with 0.
    const double start = shop.particlefake;
    s.step(41);
    EXPECT_NEAR(shop.particlefake, start, 1e-6);
    // 20 more steps is no whole number of 41 step cycles, so the value must differ from the start;
    // this shows that the picture moves at all.
    s.step(20);
    EXPECT_FALSE(eng::approx(shop.particlefake, start));
    const auto gold = s.h.canvas.sprites_named("spr_shop_goudenkwamboletbroodje");
    const auto diamond = s.h.canvas.sprites_named("spr_shop_diamantenkwamboletbroodje");
    ASSERT_EQ(gold.size(), 1u);
    ASSERT_EQ(diamond.size(), 1u);
    EXPECT_LE(gold[0].frame, diamond[0].frame);  // the diamond row shows the frame moved on
}

TEST(Pages, TheDudezezaBagRunsItsFramesThenRests) {
    Shop s("rm_shop_netten");
    auto& shop = s.the_as<game::obj_shop>("obj_shop");
    s.step(95);  // 96 drawn steps of frames, one drawn already
    EXPECT_TRUE(eng::approx(shop.particlefake2, 8));
    // The frame is back at 0 and the rest has counted one for each of these 300 steps, so the
    // counter starts as soon as the frames have run out.
    s.step(300);
    EXPECT_NEAR(shop.particlefake2, 0, 1e-9);
    EXPECT_EQ(shop.timerparticle, 300);
}

TEST(Pages, DecorationsLiveWhileTheirRoomShows) {
    struct Case {
        const char* room;
        std::vector<game::PartHandle> parts;
    };
    // The handles each room should own. Every other slot of the shop's parts has to be empty in
    // that room.
    const Case cases[] = {
        {"rm_shop_broodjes", {game::part5}},
        {"rm_shop_netten", {game::part2, game::part4, game::part6}},
        {"rm_shop_geluidjes", {game::part3, game::part8}},
        {"rm_shop_achtergronden", {game::part, game::part7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        Shop s(c.room);
        auto& shop = s.the_as<game::obj_shop>("obj_shop");
        for (std::size_t i = 0; i < shop.parts.size(); ++i) {
            // Compared both ways: a missing decoration fails, and so does one that belongs to
            // another room.
            const bool mine = std::find(c.parts.begin(), c.parts.end(), game::PartHandle(i)) != c.parts.end();
            EXPECT_EQ(shop.parts[i].has_value(), mine) << "part " << i;
        }
        // Gives the decorations time to send out particles, since a system that exists may still
        // be empty.
        s.step(30);
        for (game::PartHandle p : c.parts) EXPECT_GT(shop.parts[p]->particles(), 0u);
    }
}

TEST(Pages, TheSnackPageSilencesTheTitleTuneAndTheOtherPagesLeaveIt) {
    for (const char* room : {"rm_shop_broodjes", "rm_shop_netten"}) {
        Shop s("rm_shop");
        // Started by hand in rm_shop, so the tune is playing before the page is entered and only
        // what happens on the way in can stop it.
        s.h.sound->play("snd_kerstmuziekmainmenu", 100, true, 1, 1);
        s.go(room);
        // The expected value is false for rm_shop_broodjes and true for rm_shop_netten, so a page
        // that silenced the tune everywhere would fail too.
        EXPECT_EQ(s.h.sound->is_playing("snd_kerstmuziekmainmenu"), std::string(room) != "rm_shop_broodjes")
            << room;
    }
}

}  // namespace
}  // namespace shoptest
