// The round's tables against the registry, the particle assets and the sprite manifest.
#include <filesystem>

#include "round/good_snack_table.hpp"
#include "round/net_kinds.hpp"
#include "round/particles.hpp"
#include "round/pop_ups.hpp"
#include "round/spawn_table.hpp"
#include "round/spoiled_snack_table.hpp"
#include "round_fixture.hpp"

namespace round_test {
namespace {

// Both names are resolved through the registry, so the test asks about the registered parentage
// and not about what the tables claim.
bool in_group(const char* type, const char* group) {
    const eng::Registry& r = game::registry();
    return r.get(type).is_a(r.get(group));
}

TEST(RoundTables, EverySnackIsRegisteredInItsGroups) {
    for (const game::GoodSnackKind& k : game::good_snack_kinds()) {
        EXPECT_TRUE(in_group(k.name, "Parent_goede")) << k.name;
        EXPECT_TRUE(in_group(k.name, "Parent_broodjes")) << k.name;
    }
    for (const game::SpoiledSnackKind& k : game::spoiled_snack_kinds()) {
        EXPECT_TRUE(in_group(k.name, "Parent_bedorven")) << k.name;
        EXPECT_TRUE(in_group(k.name, "Parent_broodjes")) << k.name;
    }
    EXPECT_TRUE(in_group("obj_snoepje", "Parent_broodjes"));
    // The candy shares the general snack group but must stay out of the good snacks' group.
    EXPECT_FALSE(in_group("obj_snoepje", "Parent_goede"));
    for (const char* group : {"Parent_disco", "Parent_goud"})
        EXPECT_NE(game::registry().find(group), nullptr);
}

TEST(RoundTables, TheSpawnRollCoversOneToAHundredWithRegisteredSnacks) {
    // next is the lowest roll not yet covered. A slot starting above it leaves a gap and one
    // starting below it overlaps, so either fails. After a slot ending at 40 the following one
    // must start at 41, and ending on 101 means the last slot ends at 100.
    int next = 1;
    for (const game::SpawnSlot& s : game::spawn_slots()) {
        EXPECT_EQ(s.first, next);
        next = s.last + 1;
        EXPECT_NE(game::registry().find(s.snack), nullptr) << s.snack;
        // A slot may have no spoiled snack, and then the pointer is null and there is no name to
        // look up.
        if (s.spoiled) {
            EXPECT_TRUE(in_group(s.spoiled, "Parent_bedorven")) << s.spoiled;
        }
    }
    EXPECT_EQ(next, 101);
}

TEST(RoundTables, EveryParticleAssetTheRoundUsesExists) {
    for (const game::GoodSnackKind& k : game::good_snack_kinds()) {
        EXPECT_TRUE(game::has_particle_system(k.burst)) << k.name;
        // A negative trail stands for no trail, so only ids from 0 up are looked up.
        if (k.trail >= 0) {
            EXPECT_TRUE(game::has_particle_system(k.trail)) << k.name;
        }
    }
    EXPECT_TRUE(game::has_particle_system(6));
    // Just past the last id asked for above, the lookup must throw instead of handing back a
    // system.
    EXPECT_THROW(game::particle_system(7), std::logic_error);
}

TEST(RoundTables, EverySpriteTheRoundNamesIsInTheManifest) {
    const auto manifest = game::default_asset_dir() / "sprites.json";
    // The manifest may be absent, so this check comes before the bank is asked for and the test is
    // skipped instead of failing.
    if (!std::filesystem::exists(manifest)) GTEST_SKIP() << "no sprite manifest yet";
    const eng::SpriteBank& bank = game::sprites();
    std::vector<const char*> names = {"spr_snoepje", "spr_candycane", "spr_oven2", "spr_hartborder",
                                      "spr_hartopvuller"};
    for (const game::NetKind& k : game::net_kinds()) names.push_back(k.sprite);
    for (const game::GoodSnackKind& k : game::good_snack_kinds()) names.push_back(k.sprite);
    for (const game::SpoiledSnackKind& k : game::spoiled_snack_kinds()) names.push_back(k.sprite);
    for (const game::PopUpKind& k : game::pop_up_kinds()) names.push_back(k.sprite);
    for (const char* n : names) EXPECT_NE(bank.find(n), nullptr) << n;
    // For these two sprites being present is not enough: they need at least 5 and 10 frames.
    EXPECT_GE(bank.get("spr_muntverschijnen").frames, 5);
    EXPECT_GE(bank.get("spr_snoepje").frames, 10);
}

}  // namespace
}  // namespace round_test
