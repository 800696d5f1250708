// The net: the player's piece and the hub of a round. It drops into place, then at the end of
// every step follows the finger, keeps the round's pace, spawns the snacks, runs its kind's perks
// and pays the round's coins. Falling objects test themselves against its position in their own
// step, so each test sees the net where it stood after the previous step.
#pragma once

#include <string>

#include "shell/game.hpp"

namespace game {

class obj_vangnet : public GameObject {
public:
    static constexpr const char* kName = "obj_vangnet";
    static constexpr double kStartSpeed = 16;

    // The round's public state.
    bool start = false;             // landed: the round runs
    double snelheid = kStartSpeed;  // base fall speed of snacks created now
    bool animatie = false;          // a catch asks for the squash
    bool animatiefix = false;
    bool bewegen = false;  // grabbed
    bool muis = false;     // the pointer is held in this step
    bool tril = false;     // the landing shake was made
    double discolanger = 1;

    // Coins.
    double muntenverdubbelen = 1;
    bool fixmunten = false;  // the next award is a five-coin award
    double pointsvoormunten = 10;

    // The spawner (see spawner.hpp); an empty kind stands for "none rolled yet".
    double spawntimer = 0;
    double spawntimerlimit = 55;
    double moeilijker = -4;
    double moeilijkerlimit = 80;
    double spawntijdb = 0;
    double spawntijdblimit = 350;
    double gekozenbroodje = -4;
    double gekozenbeschimmeldbroodje = -4;
    std::string broodje;
    std::string beschimmeldbroodje;

    // Perk state of the kinds that use it.
    bool eten = false, boer = false, boerleven = false;  // baby
    double boerteller = 0;
    bool geluidfix = false;  // the two bags' zip: open as last heard
    double teller50 = 0;     // box: counted catches
    double timervooranimatie = 15;
    bool timervooranimatieact = false;  // box and basket: open after a catch
    double timergeweer = 120;
    bool timergeweerpauze = false;  // backpack's water gun
    double timerkerstman = 0;       // sled's Santa

    bool is_kind(const char* sprite_name) const { return sprite_is(sprite_name); }
    // What a catch does to the net besides the squash.
    void chew();           // the baby chews
    void count_for_box();  // the box counts towards its bonus
    void open_on_catch();  // the box and the basket open for a while

    void on_create() override;
    void on_end_step() override;
    void on_room_end() override;

private:
    void take_kind();
    void clear_round_power_ups();
    bool home_items_falling() const;
    void drop_into_place();
    void land();

    // The landed steps, in their order.
    void landed_step();
    void stop_rumble();
    void round_tune();
    void pause_tune_for_menu();
    void landing_shake();
    void update_grab();
    void squash();
    void drag();
    void speed_ramp();
    bool spawner_may_run() const;
};

void register_net(eng::Registry& reg);

}  // namespace game
