/*
 * Turns the counters of a finished round into lifetime totals, saved values and achievement
 * progress. book_the_round takes the Game from the world and passes it through five steps, which
 * share its Globals and save file. Two tables link a counter's field in Globals to its save key
 * and achievements, so the steps can loop or look up instead of naming each snack or net. The
 * round's counters are read but not cleared here, so booking twice without a reset in between
 * would add them twice.
 */
#include "shell/bookkeeping.hpp"

#include "shell/achievements.hpp"
#include "shell/game.hpp"
#include "shell/save_file.hpp"
#include "shell/selections.hpp"

namespace game {

// A row must name matching fields: total_global is the lifetime field saved under the key total,
// and round_counter is what gets added to it. Changing a key would lose touch with the count
// already saved under the old one.
const std::array<SnackTally, 12>& snack_tallies() {
    using G = Globals;
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::array<SnackTally, 12> t = {{
        {"aantalfantasiebroodjes", &G::aantalfantasiebroodjes, &G::aantalfantasiebroodjesingame,
         "ach_fantasiebroodjes_1", "ach_fantasiebroodjes_2"},
        {"aantalkaneelbroodjes", &G::aantalkaneelbroodjes, &G::aantalkaneelbroodjesingame, "ach_kaneelbroodjes_1",
         "ach_kaneelbroodjes_2"},
        {"aantalcroissants", &G::aantalcroissants, &G::aantalcroissantsingame, "ach_croissants_1",
         "ach_croissants_2"},
        {"aantalworstenbroodjes", &G::aantalworstenbroodjes, &G::aantalworstenbroodjesingame,
         "ach_worstenbroodjes_1", "ach_worstenbroodjes_2"},
        {"aantalkaasstengels", &G::aantalkaasstengels, &G::aantalkaasstengelsingame, "ach_kaasstengels_1",
         "ach_kaasstengels_2"},
        {"aantalsaucijzenbroodjes", &G::aantalsaucijzenbroodjes, &G::aantalsaucijzenbroodjesingame,
         "ach_saucijzenbroodjes_1", "ach_saucijzenbroodjes_2"},
        {"aantalkaasbroodjes", &G::aantalkaasbroodjes, &G::aantalkaasbroodjesingame, "ach_kaasbroodjes_1",
         "ach_kaasbroodjes_2"},
        {"aantalpizzabroodjes", &G::aantalpizzabroodjes, &G::aantalpizzabroodjesingame, nullptr, nullptr},
        {"aantalgehaktbalbroodjes", &G::aantalgehaktbalbroodjes, &G::aantalgehaktbalbroodjesingame, nullptr,
         nullptr},
        {"aantalxxlkwamboletbroodjes", &G::aantalxxlkwamboletbroodjes, &G::aantalxxlkwamboletbroodjesingame,
         nullptr, nullptr},
        {"aantalzilverenkwamboletbroodjes", &G::aantalzilverenkwamboletbroodjes,
         &G::aantalzilverenkwamboletbroodjesingame, nullptr, nullptr},
        {"aantalbronzenkwamboletbroodjes", &G::aantalbronzenkwamboletbroodjes,
         &G::aantalbronzenkwamboletbroodjesingame, nullptr, nullptr},
    }};
    return t;
}

// Looks the net up by its number, not by its place in the table, because the numbers have a gap:
// net 6 is the fifth row. Its save key says dedoos while its achievements say kartonnendoos, so
// neither text can be derived from the other.
std::optional<NetTally> net_tally(int net) {
    using G = Globals;
    static const std::array<NetTally, 7> t = {{
        {0, "aantalkerenvangnet", &G::aantalkerenvangnet, "ach_net_vangnet_1", "ach_net_vangnet_2"},
        {1, "aantalkerenplastictas", &G::aantalkerenplastictas, "ach_net_plastictas_1", "ach_net_plastictas_2"},
        {2, "aantalkerendebaby", &G::aantalkerendebaby, "ach_net_debaby_1", "ach_net_debaby_2"},
        {3, "aantalkerenoven", &G::aantalkerenoven, "ach_net_oven_1", "ach_net_oven_2"},
        {6, "aantalkerendedoos", &G::aantalkerendedoos, "ach_net_kartonnendoos_1", "ach_net_kartonnendoos_2"},
        {7, "aantalkerenfortnighttas", &G::aantalkerenfortnighttas, "ach_net_fortnighttas_1",
         "ach_net_fortnighttas_2"},
        {8, "aantalkerenwinkelmand", &G::aantalkerenwinkelmand, "ach_net_winkelmand_1", "ach_net_winkelmand_2"},
    }};
    for (const NetTally& n : t)
        if (n.net == net) return n;
    return std::nullopt;
}

namespace {

// The distance and the time are saved as they stand; the candy canes, rounds and points are first
// raised by this round's share.
void book_totals(Game& game) {
    Globals& g = game.g;
    SaveFile& s = game.save();
    g.candycanes += g.verkregencandycane;
    s.store({{"candycanes", g.candycanes}});
    g.ads = false;
    // Set when a press is still held as the round is booked; otherwise the flag keeps the value it
    // had.
    if (game.world.input().held()) g.wachtmetklik = true;
    g.pauze = false;
    g.aantalgamesgespeeld += 1;
    g.puntentotaal += g.points;
    s.store({{"aantalgamesgespeeld", g.aantalgamesgespeeld},
             {"distancetraveld", g.distancetraveld},
             {"puntentotaal", g.puntentotaal},
             {"tijdgespeeld", g.tijdgespeeld}});
}

void report_achievements(Game& game) {
    Globals& g = game.g;
    // Three separate tests, not a chain: a distance of 250 asks for the first two at once, and
    // asks again at each later booking while the value stays that high.
    if (g.distancetraveld >= 10) game.unlock(ach_distance_10);
    if (g.distancetraveld >= 100) game.unlock(ach_distance_100);
    if (g.distancetraveld >= 1000) game.unlock(ach_distance_1000);
    if (g.discoachievement) {
        game.unlock(ach_disco);
        // Cleared so that the next booking does not report the same disco again.
        g.discoachievement = false;
    }
    // Sent even when the count is 0.
    for (const SnackTally& t : snack_tallies()) {
        // In the table a row without ach_1 has no ach_2 either, so one test covers both.
        if (!t.ach_1) continue;
        game.increment(t.ach_1, g.*t.round_counter);
        game.increment(t.ach_2, g.*t.round_counter);
    }
    for (const char* a : {ach_caught_1, ach_caught_2, ach_caught_3}) game.increment(a, g.gevangen);
}

// Covers all twelve rows, also those without achievements. A total of 40 and a round count of 3
// make 43, both in Globals and in the save file.
void book_snack_totals(Game& game) {
    Globals& g = game.g;
    // One store call takes in all the totals, instead of one call per snack.
    game.save().store([&](SaveFile& s) {
        for (const SnackTally& t : snack_tallies()) {
            g.*t.total_global += g.*t.round_counter;
            s.set(t.total, g.*t.total_global);
        }
    });
}

void report_balloons_and_burps(Game& game) {
    Globals& g = game.g;
    // Unlike the snack counts, a count of 0 sends nothing here. With 3 balloons the first
    // achievement is unlocked and the other two each go up by 3.
    if (g.aantalballonneningame >= 1) {
        game.unlock(ach_balloon_first);
        game.increment(ach_balloons_1, g.aantalballonneningame);
        game.increment(ach_balloons_2, g.aantalballonneningame);
    }
    if (g.aantalboereningame >= 1) {
        game.unlock(ach_burp_first);
        game.increment(ach_burps_1, g.aantalboereningame);
        game.increment(ach_burps_2, g.aantalboereningame);
    }
}

void book_the_net(Game& game) {
    const auto tally = net_tally(net_index(game.g));
    if (!tally) return;  // nets 4, 5, 9-12 keep no count
    game.increment(tally->ach_1, 1);
    game.increment(tally->ach_2, 1);
    // tally is a copy of the row, but counter_global is a pointer to a member, so the increment
    // lands in the game's own Globals. It must come before the store, which saves the new count.
    game.g.*tally->counter_global += 1;
    game.save().store({{tally->counter, game.g.*tally->counter_global}});
}

}  // namespace

void book_the_round(eng::World& world) {
    Game& game = world.context<Game>();
    book_totals(game);
    report_achievements(game);
    book_snack_totals(game);
    report_balloons_and_burps(game);
    book_the_net(game);
}

}  // namespace game
