// The round's sprites with the sizes and origins the art is drawn to, for runs without the
// sprite manifest. Masks are whole frames.
#pragma once

#include "engine/sprites.hpp"

namespace round_test {

// Builds a new bank from the table on each call and returns it by value, so a test may change its
// own without touching another's. The names are the keys the sprites are found by, so they must
// match the game's spelling letter for letter, odd ones included.
inline eng::SpriteBank round_sprites() {
    struct Row {
        const char* name;
        int w, h, frames;
        double ox, oy;
    };
    // Columns are name, width, height, frame count and origin x and y, in pixels from the top left
    // corner. Snacks have their origin in the middle: spr_kaasstengel, 190 by 70, has 95, 35. Nets
    // do not: with origin x 140 a 300 wide net reaches from 140 left of its position to 160 right
    // of it. The two oven parts meet through their origins: at one position the top covers 80
    // above to 30 below, the bottom 0 to 220 below. A spoiled snack keeps the size and origin of
    // its good twin, so change both rows together.
    static constexpr Row rows[] = {
        // nets
        {"spr_vangnet2", 300, 190, 1, 140, 50},
        {"spr_plasticTas2", 300, 190, 1, 140, 50},
        {"spr_debaby2", 300, 210, 5, 140, 50},
        {"spr_oven_bovenkant", 330, 110, 1, 145, 80},
        {"spr_oven2", 330, 220, 2, 145, 0},
        {"spr_koetsjietas2", 300, 190, 2, 140, 50},
        {"spr_goudenvangnet2", 300, 190, 1, 140, 50},
        {"spr_doos2", 360, 200, 2, 140, 50},
        {"spr_fortnighttas2", 300, 190, 2, 140, 50},
        {"spr_winkelmand2", 360, 200, 2, 140, 50},
        {"spr_pumkinbucket", 300, 200, 1, 140, 50},
        {"spr_kerstslee2", 380, 200, 1, 140, 50},
        {"spr_vriezer2", 330, 200, 2, 150, 50},
        {"spr_airfryer2", 330, 200, 1, 140, 50},
        // good snacks and their spoiled twins
        {"spr_kwamboletbroodje", 130, 110, 1, 65, 55},
        {"spr_kaasbroodje", 140, 100, 1, 70, 50},
        {"spr_saucijzenbroodje", 160, 90, 1, 80, 45},
        {"spr_kaasstengel", 190, 70, 1, 95, 35},
        {"spr_worstenbroodje", 160, 90, 1, 80, 45},
        {"spr_croissant", 160, 100, 1, 80, 50},
        {"spr_kaneelbroodje", 130, 120, 1, 65, 60},
        {"spr_gehaktbalbroodje", 140, 120, 1, 70, 60},
        {"spr_pizzabroodje", 140, 110, 1, 70, 55},
        {"spr_fantasiebroodje", 140, 120, 1, 70, 60},
        {"spr_xxlkwamboletbroodje", 200, 170, 1, 100, 85},
        {"spr_bronzenkwamboletbroodje", 130, 110, 1, 65, 55},
        {"spr_zilverenkwamboletbroodje", 130, 110, 1, 65, 55},
        {"spr_goudenkwamboletbroodje", 130, 110, 1, 65, 55},
        {"spr_diamantenkwamboletbroodje", 130, 110, 1, 65, 55},
        {"spr_kerststol", 170, 100, 1, 85, 50},
        {"spr_beschimmeldekwamboletbroodje", 130, 110, 1, 65, 55},
        {"spr_beschimmeldekaasbroodje", 140, 100, 1, 70, 50},
        {"spr_beschimmeldsaucijzenbroodje", 160, 90, 1, 80, 45},
        {"spr_beschimmeldkaasstengel", 190, 70, 1, 95, 35},
        {"spr_beschimmeldworstenbroodje", 160, 90, 1, 80, 45},
        {"spr_beschimmeldcroissant", 160, 100, 1, 80, 50},
        {"spr_beschimmeldkaneelbroodje", 130, 120, 1, 65, 60},
        {"spr_beschimmeldgehaktbalbroodje", 140, 120, 1, 70, 60},
        {"spr_beschimmeldpizzabroodje", 140, 110, 1, 70, 55},
        {"spr_beschimmeldfantasiebroodje", 140, 120, 1, 70, 60},
        {"spr_beschimmeldxxlkwamboletbroodje", 200, 170, 1, 100, 85},
        {"spr_beschimmeldkersstol", 170, 100, 1, 85, 50},
        // the rest of the round
        {"spr_snoepje", 120, 120, 10, 60, 60},
        {"spr_as", 130, 110, 1, 65, 55},
        {"spr_background1", 1080, 2340, 6, 0, 0},
        {"spr_wolk", 320, 160, 3, 160, 80},
        {"spr_luchtballon", 200, 280, 3, 100, 140},
        {"spr_vogel", 120, 80, 4, 60, 40},
        {"spr_candycane", 80, 150, 1, 40, 150},
        {"spr_muntverschijnen", 220, 220, 5, 110, 110},
        {"spr_snoepverschijn", 220, 220, 1, 110, 110},
        {"spr_hartborder", 150, 150, 1, 0, 0},
        {"spr_hartopvuller", 150, 150, 1, 0, 0},
        {"spr_munt", 120, 120, 1, 0, 0},
    };
    eng::SpriteBank bank;
    for (const Row& r : rows) {
        // Made anew for each row, so nothing carries over from the one before, and fields not set
        // here keep the defaults of eng::Sprite.
        eng::Sprite s;
        s.name = r.name;
        s.width = r.w;
        s.height = r.h;
        s.frames = r.frames;
        s.origin_x = r.ox;
        s.origin_y = r.oy;
        // The box starts at the frame's corner, not at the origin, so a net's mask is 0, 0, 300,
        // 190 whatever its origin. The casts are needed because brace initialisation refuses an
        // implicit conversion from int to double.
        s.mask = eng::Box{0, 0, double(r.w), double(r.h)};
        bank.add(s);
    }
    return bank;
}

}  // namespace round_test
