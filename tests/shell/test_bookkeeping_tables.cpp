// The tables that name save keys and achievements a second time, held to the save schema and
// to the list of achievements the games service is told about.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shell/achievements.hpp"
#include "shell/bookkeeping.hpp"
#include "shell/save_schema.hpp"

namespace {

// An unknown key fails the test by name and then falls back to the first row, so the caller still
// gets a valid reference and goes on to its other keys.
const game::SaveKey& schema_row(const char* key) {
    const auto index = game::save_key_index(key);
    EXPECT_TRUE(index.has_value()) << key;
    return game::save_schema()[index.value_or(0)];
}

// The achievements booked at the round's end, per snack and per net.
std::vector<std::string> tally_achievements() {
    // Repeated names are kept, since the list's test counts them. A snack may lack either
    // achievement, which is then null and skipped; a net number without a tally adds nothing.
    std::vector<std::string> out;
    for (const game::SnackTally& t : game::snack_tallies())
        for (const char* a : {t.ach_1, t.ach_2})
            if (a) out.push_back(a);
    for (int net = 0; net < 12; ++net)
        if (const auto t = game::net_tally(net)) out.insert(out.end(), {t->ach_1, t->ach_2});
    return out;
}

TEST(BookkeepingTables, EachTallyStoresTheGlobalItsKeyReadsInto) {
    for (const game::SnackTally& t : game::snack_tallies())
        EXPECT_TRUE(schema_row(t.total).number_copy == t.total_global) << t.total;
    int nets = 0;
    for (int net = 0; net < 12; ++net)
        if (const auto t = game::net_tally(net)) {
            ++nets;
            EXPECT_TRUE(schema_row(t->counter).number_copy == t->counter_global) << t->counter;
        }
    // Net numbers without a tally are passed over in the loop, so without this count the test
    // would also pass if no net had one.
    EXPECT_EQ(nets, 7);
}

TEST(BookkeepingTables, TheAchievementListIsTheNamedOnesAndTheTalliesOnesOnce) {
    std::vector<std::string> want = {
        game::ach_starts_1,      game::ach_starts_2,      game::ach_starts_3,      game::ach_starts_4,
        game::ach_rewards_1,     game::ach_rewards_2,     game::ach_rewards_3,     game::ach_logo_burp,
        game::ach_secret_burp,   game::ach_new_highscore, game::ach_distance_10,   game::ach_distance_100,
        game::ach_distance_1000, game::ach_disco,         game::ach_caught_1,      game::ach_caught_2,
        game::ach_caught_3,      game::ach_balloon_first, game::ach_balloons_1,    game::ach_balloons_2,
        game::ach_burp_first,    game::ach_burps_1,       game::ach_burps_2,
    };
    const auto booked = tally_achievements();
    want.insert(want.end(), booked.begin(), booked.end());
    // A multiset ignores order but keeps repeats, so a name missing, added or listed twice makes
    // the two sides differ.
    const std::multiset<std::string> listed(game::kAchievements.begin(), game::kAchievements.end());
    EXPECT_EQ(listed, std::multiset<std::string>(want.begin(), want.end()));
    // Needed beside the comparison above: a name both written out here and booked by a tally would
    // stand twice in want, and listing it twice would then match.
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), listed.size());
}

}  // namespace
