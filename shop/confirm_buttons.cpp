/*
 * Registers a button object for each snack that has a confirm name, then lets every button turn a
 * tap into a purchase. Each step feeds the tap test to the PressPattern, and buy() runs when that
 * reports the action is due. The popup flag in Globals ends the button's life: once it is false,
 * the step destroys the object.
 */
#include "shop/confirm_buttons.hpp"

#include <stdexcept>
#include <string>

#include "shell/save_file.hpp"
#include "shop/popup.hpp"
#include "shop/tap_terms.hpp"

namespace game {

void ConfirmButton::on_create() {
    image_speed = 0;
    image_xscale = image_yscale = 1.5;
}

void ConfirmButton::buy() {
    // Closed by the back key during the countdown: the purchase is off.
    if (!g().popup) return;
    const CurrencyInfo& cur = currency_info(item_.currency);
    // Balance and owned are references into Globals, so the later assignments change the game
    // state itself.
    double& balance = g().*cur.balance;
    bool& owned = g().*owned_flag(item_.key);
    const double price = g().*item_.price;
    if (owned || balance < price) {
        close_popup(world());
        return;
    }
    balance -= price;
    play_effect("snd_kashing", -1);
    owned = true;
    // Payment and snack in one save: a failure leaves neither.
    save().store({{cur.key, balance}, {item_.key, true}});
    close_popup(world());
    if (item_.review) world().services().review->ask();
    g().hoeveelbroodjes += 1;
}

void ConfirmButton::on_step() {
    eng::World& w = world();
    const bool tap = released_over() && scroller_still(w) && !pointer_over_bars(w) && !pointer_over_tabs(w);
    const bool act = press.step(tap);
    image_index = press.verslomeraan || act ? 1 : 0;
    if (act) buy();
    if (!g().popup) destroy();
}

void register_confirm_buttons(eng::Registry& reg) {
    for (const SnackItem& s : snack_items()) {
        if (!s.confirm) continue;
        const char* look = currency_info(s.currency).confirm_sprite;
        if (!look) throw std::logic_error(std::string(s.confirm) + ": no confirm button for its currency");
        // Capturing by reference is sound because s names a row of the constant table, not a loop
        // copy.
        reg.add(s.confirm, {.sprite = look}, [&s] { return std::make_unique<ConfirmButton>(s); });
    }
}

}  // namespace game
