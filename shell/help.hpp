// The help pages: one room that shows ten pages in turn, each a small picture of the play field
// with what it explains and a short paragraph above it. obj_help draws everything and runs the
// pictures' animations and the "Skip" link; two arrows turn the pages. Every way out leads home.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "shell/game.hpp"
#include "shell/press_pattern.hpp"

namespace game {

constexpr int kHelpPages = 10;

// What a page shows behind its pictures.
enum class HelpBackdrop { day, disco, screenshot };

class obj_help;

struct HelpPage {
    const char* paragraph;  // its lines, centred by leading spaces, one '\n' between lines
    double scale;
    HelpBackdrop backdrop;
    void (*pictures)(const obj_help& help, eng::Canvas& c);
};
// Pages 1..10, in order.
std::span<const HelpPage> help_pages();
const HelpPage& help_page(int page);
std::vector<std::string> paragraph_lines(const HelpPage& page);

// The mock-up of the play field every page but the last shows, and the screenshot of the last.
constexpr double kMockupX = 190, kMockupY = 290, kMockupW = 700, kMockupH = 1300;

// The "Skip" link's touch area (edges included) and its wait.
constexpr double kSkipLeft = 825, kSkipTop = 0, kSkipRight = 1080, kSkipBottom = 150;
constexpr int kSkipWait = 5;

// Colours of the page-7 backdrop's tint, in the order of its cycle.
constexpr eng::Colour kTintCycle[] = {eng::c_red, eng::c_blue, eng::c_lime, eng::c_yellow, eng::c_fuchsia};

class obj_help : public GameObject {
public:
    static constexpr const char* kName = "obj_help";

    double factor = 1;   // view height / 1920
    double plek = 1625;  // the arrows' height
    eng::Colour goud = 43750;
    // Page 3: the warning sign blinks.
    int knipper = 0;
    double tijd = 15;
    // Page 7: the disco snacks' frame and the backdrop's tint.
    int disco = 0;
    double discotimer = 15;
    eng::Colour kleur = eng::c_red;
    double kleurtimer = 15;
    // Page 10: the hand bobs over the screenshot.
    double openneer = 0;
    bool openeertrigger = false;  // moving back up
    // Page 5: the heart refills with red flares, in runs of 450 steps.
    bool hartverloren = false;
    bool timeraan = false;
    double timer = 500;
    double effecttimer = 5;
    // The "Skip" link: grey while it counts down.
    eng::Colour kleurskip = eng::c_white;
    PressPattern skip{kSkipWait};

    void on_create() override;
    void on_step() override;
    void on_draw(eng::Canvas& c) override;
    void on_draw_gui(eng::Canvas& c) override;

    // The page shown, 1..10.
    int page() const;

private:
    // The animations, in their order.
    void blink();
    void heart_demonstration();
    void disco_frame();
    void tint();
    void hand_bob();
    void skip_link();

    void draw_backdrop(eng::Canvas& c, HelpBackdrop backdrop) const;
    void draw_paragraph(eng::Canvas& c, const HelpPage& p) const;
};

// The arrows turn the pages by the press pattern; past either end they lead home.
struct HelpArrowRow {
    const char* name;
    int turn;  // +1 next, -1 previous
    double x;
    double xscale;  // the previous arrow is the next one mirrored
};
std::span<const HelpArrowRow> help_arrow_rows();

class HelpArrow : public GameObject {
public:
    explicit HelpArrow(const HelpArrowRow& row) : row_(row) {}

    PressPattern press;  // verslomer, verslomeraan

    void on_create() override;
    void on_step() override;

private:
    void act();
    const HelpArrowRow& row_;
};

void register_help(eng::Registry& reg);

}  // namespace game
