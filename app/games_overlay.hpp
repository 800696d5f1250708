// The local games service's screens, drawn over the game in the game's own look: the cream
// panel, the game's fonts and colours, the shop's close cross and the help pages' arrows. The
// achievements screen lists each one with its progress, a page at a time; the leaderboard shows
// the best score. A tap on the cross or beside the panel closes a screen.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/input.hpp"
#include "engine/sprites.hpp"
#include "platform/local_games.hpp"

namespace app {

// What the local service shows for an achievement: its title and, for one that counts up, the
// count that earns it (0: it is earned by a single unlock).
struct AchievementText {
    const char* id;
    const char* title;
    long long goal;
};
const std::vector<AchievementText>& achievement_texts();

class GamesOverlay {
public:
    GamesOverlay(desktop::LocalGames& games, const eng::SpriteBank& sprites, int view_height);

    // False when the overlay took the event (every pointer event while a screen shows).
    bool keep_for_game(const eng::InputEvent& e);
    void draw(eng::Canvas& c);

    int page() const { return page_; }
    int pages() const;
    int rows_per_page() const;

    // Where things are, in view coordinates, for the taps.
    struct Box {
        double left, top, right, bottom;
        bool contains(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    };
    Box panel() const;
    Box cross() const;
    Box arrow(int direction) const;  // -1 previous page, +1 next page

private:
    void draw_achievements(eng::Canvas& c) const;
    void draw_leaderboard(eng::Canvas& c) const;
    void draw_row(eng::Canvas& c, const AchievementText& a, double y) const;

    desktop::LocalGames& games_;
    const eng::SpriteBank& sprites_;
    int view_height_;
    int page_ = 0;
};

}  // namespace app
