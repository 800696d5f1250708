// The shop's popup: at most one open at a time, over the scrolling page, in the small form
// (an item's information, opened by an info button) or the large form (a snack's purchase,
// opened by its tile). The global popup says it is open; the info box names the item and draws
// its texts over the panel; the close cross shuts it and sets the close lock fixopenen, so the
// release that closes it does not also act on what lies beneath.
#pragma once

#include <string>

#include "shell/game.hpp"

namespace game {

class obj_infobox : public GameObject {
public:
    static constexpr const char* kName = "obj_infobox";
    std::string object;  // the item shown; empty: none
    bool klein = false;  // the small form, else the large one

    void on_draw(eng::Canvas& c) override;

private:
    void create_confirm_button(const eng::Instance& panel);
};

// The dimming under an open popup.
class Melding : public GameObject {
public:
    void on_draw(eng::Canvas& c) override;
};

// The panels: gone at their first step with no popup open, and not drawn once it is closed.
class obj_uitleg_klein : public GameObject {
public:
    static constexpr const char* kName = "obj_uitleg_klein";
    void on_create() override { image_speed = 0; }
    void on_step() override;
    void on_draw(eng::Canvas& c) override;
};

class obj_uitleg_groot : public GameObject {
public:
    static constexpr const char* kName = "obj_uitleg_groot";
    void on_create() override { image_speed = 0; }
    void on_step() override;
    void on_draw(eng::Canvas& c) override;
};

class obj_kruisje : public GameObject {
public:
    static constexpr const char* kName = "obj_kruisje";
    double xx = 0, yy = 0;           // where it stands, given at creation
    bool was_under_pointer = false;  // the pointer lay over it when it appeared

    void on_create() override;
    void on_step() override;
};

// Where a popup opens: the middle of the view, 200 pixels below its top, in room coordinates.
double popup_anchor_x(const eng::World& w);
double popup_anchor_y(const eng::World& w);

// Opens the popup for the item (an info box key): in the small form for an info button, in the
// large form for a snack's tile. The item and the panel are set up unless the form's panel shows.
void open_popup(eng::World& w, const std::string& item, bool klein);
// Closes the popup and empties the info box; the close lock is the cross's own business.
void close_popup(eng::World& w);

void register_popup(eng::Registry& reg);

}  // namespace game
