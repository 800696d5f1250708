/*
 * Runs the help room: obj_help advances its animations each step and draws the current page, while
 * two arrows change the page number. That number lives in the global hoeverintut, which is all the
 * arrows and obj_help share. Every animation writes plain fields, and the page's own picture
 * function gets the obj_help to draw from. Creation sets the arrows' height before it makes them
 * and starts at page 1.
 */
#include "shell/help.hpp"

#include <algorithm>
#include <array>

#include "shell/draw.hpp"

namespace game {

namespace {

constexpr int kHelpFont = 4;
constexpr double kParagraphX = 20;
// The paragraph sits in the middle of the band between the "Skip" link and the mock-up.
constexpr double kParagraphMiddle = 175;
// Line height and glyph height of the paragraph font at scale 1.
constexpr double kLineHeight = 80, kGlyphHeight = 66;

eng::Colour next_tint(eng::Colour c) {
    const auto* end = std::end(kTintCycle);
    const auto* at = std::find(std::begin(kTintCycle), end, c);
    // The last colour wraps round to the first, and a colour outside the cycle also restarts it.
    if (at == end || at + 1 == end) return kTintCycle[0];
    return *(at + 1);
}

// A countdown of 15 steps that fires and starts again.
bool every_15_steps(double& timer) {
    // From 15 the timer reaches 0 on the fifteenth call, which fires and reloads it.
    timer -= 1;
    if (timer > 0) return false;
    timer = 15;
    return true;
}

}  // namespace

// --- obj_help -----------------------------------------------------------------------------------

int obj_help::page() const {
    // The global is a double that other code can write, so it is cut to a whole number and clamped
    // before it picks a page.
    return std::clamp(int(g().hoeverintut), 1, kHelpPages);
}

void obj_help::on_create() {
    factor = view_h() / 1920.0;
    // A view 1920 high gives 1625, one 2400 high gives 1000 + 625 * 1.25 = 1781.25.
    plek = 1000 + 625 * factor;
    // Every choice must also be in kTintCycle, so that next_tint carries on from it.
    kleur = random().choose({eng::c_red, eng::c_blue, eng::c_yellow, eng::c_lime, eng::c_fuchsia});
    for (const HelpArrowRow& row : help_arrow_rows()) world().create(row.name, row.x, plek, "Instances_1");
    g().hoeverintut = 1;
}

void obj_help::on_step() {
    blink();
    heart_demonstration();
    disco_frame();
    tint();
    hand_bob();
    skip_link();
}

void obj_help::blink() {
    if (every_15_steps(tijd)) knipper = 1 - knipper;
}

void obj_help::heart_demonstration() {
    // The timers stand still on other pages, so a run left halfway goes on from there when page 5
    // returns.
    if (page() != 5) return;
    if (!timeraan) {
        // The quiet step between two runs.
        timeraan = true;
        hartverloren = true;
        timer = 500;
        effecttimer = 5;
        return;
    }
    // A run counts from 500 down to 50, 450 steps, with a flare every fifth step: 90 flares. The
    // setup step above returns before counting, so a full cycle takes 451 steps.
    timer -= 1;
    effecttimer -= 1;
    if (effecttimer <= 0) {
        effecttimer = 5;
        const double fx = random().irandom_range(465, 635);
        const double fy = random().irandom_range(775, 925);
        world().effects().create(eng::EffectKind::flare, fx, fy, eng::effect_small, eng::c_red, depth);
    }
    if (timer <= 50) {
        timeraan = false;
        hartverloren = false;
    }
}

void obj_help::disco_frame() {
    if (every_15_steps(discotimer)) disco = (disco + 1) % 5;
}

void obj_help::tint() {
    if (every_15_steps(kleurtimer)) kleur = next_tint(kleur);
}

void obj_help::hand_bob() {
    if (page() != 10) return;
    if (!openeertrigger) {
        // 75 steps of 2 bring the hand to 150, and 75 more bring it back to 0.
        openneer += 2;
        if (openneer >= 150) openeertrigger = true;
    } else {
        openneer -= 2;
        if (openneer <= 0) openeertrigger = false;
    }
}

void obj_help::skip_link() {
    const eng::Input& in = input();
    // Tested in view coordinates because the link is drawn on the GUI layer, at a fixed place on
    // the screen.
    const bool in_corner = in.released() && in.view_x() >= kSkipLeft && in.view_x() <= kSkipRight &&
                           in.view_y() >= kSkipTop && in.view_y() <= kSkipBottom;
    if (skip.step(in_corner)) {
        kleurskip = eng::c_white;
        world().goto_room("rm_home");
        play_effect("snd_button", 1);
        return;
    }
    kleurskip = skip.verslomeraan ? eng::c_grey : eng::c_white;
}

void obj_help::draw_backdrop(eng::Canvas& c, HelpBackdrop backdrop) const {
    const eng::SpriteBank& spr = world().sprites();
    switch (backdrop) {
        case HelpBackdrop::day:
            c.sprite_stretched(spr.get("spr_background1"), 0, kMockupX, kMockupY, kMockupW, kMockupH);
            break;
        case HelpBackdrop::disco:
            c.sprite_stretched(spr.get("spr_backgroundevent"), 0, kMockupX, kMockupY, kMockupW, kMockupH,
                               kleur);
            break;
        case HelpBackdrop::screenshot:
            c.sprite(spr.get("spr_screenshot"), 0, kMockupX, kMockupY);
            return;  // the screenshot has a net of its own
    }
    // Centred in the mock-up: x = 190 + 350 - 100 = 440 and y = 290 + 1300 - 250 = 1340, which
    // leaves 50 below the net.
    c.sprite_stretched(spr.get("spr_vangnet2"), 0, kMockupX + kMockupW / 2 - 100, kMockupY + kMockupH - 250,
                       200, 200);
}

void obj_help::on_draw(eng::Canvas& c) {
    const HelpPage& p = help_page(page());
    draw_backdrop(c, p.backdrop);
    p.pictures(*this, c);
}

void obj_help::draw_paragraph(eng::Canvas& c, const HelpPage& p) const {
    const std::vector<std::string> lines = paragraph_lines(p);
    const double step = kLineHeight * p.scale;
    // The last line counts by its glyph height, not a full line step, so the block is centred by
    // what is visible. Three lines at scale 0.5 give 2 * 40 + 33 = 113, and the first starts at
    // 175 - 56.5 = 118.5.
    const double height = step * double(lines.size() - 1) + kGlyphHeight * p.scale;
    double y = kParagraphMiddle - height / 2;
    for (const std::string& line : lines) {
        draw_text_standard(c, kParagraphX, y, line, 0, goud, p.scale);
        y += step;
    }
}

void obj_help::on_draw_gui(eng::Canvas& c) {
    // The paragraph's lines carry leading spaces that centre them, which only works when they are
    // drawn from the left.
    c.set_halign(eng::HAlign::left);
    draw_paragraph(c, help_page(page()));
    // "10/10" is one digit longer, so it starts 35 further left.
    const double counter_x = page() == kHelpPages ? 855 : 890;
    draw_text_standard(c, counter_x, view_h() - 130, eng::number_to_text(page()) + "/10", kHelpFont,
                       eng::c_white, 0.5);
    draw_text_standard(c, 925, 25, "Skip", kHelpFont, kleurskip, 0.5);
}

// --- the arrows ---------------------------------------------------------------------------------

std::span<const HelpArrowRow> help_arrow_rows() {
    // Static storage matters here: each HelpArrow and the factories in register_help keep
    // references to these rows long after the call.
    static constexpr std::array<HelpArrowRow, 2> rows = {{
        {"obj_volgenderoomhelp", +1, 810, 1},
        {"obj_vorigeroomhelp", -1, 270, -1},
    }};
    return rows;
}

void HelpArrow::on_create() {
    // Stops the sprite's own animation, since on_step picks the frame from the press state.
    image_speed = 0;
    image_xscale = row_.xscale;
}

void HelpArrow::act() {
    play_effect("snd_button", 1);
    // Tested before it is stored, so the global stays within 1..10: back from page 1 gives 0 and
    // on from page 10 gives 11, and both go home.
    const double to = g().hoeverintut + row_.turn;
    if (to < 1 || to > kHelpPages)
        world().goto_room("rm_home");
    else
        g().hoeverintut = to;
}

void HelpArrow::on_step() {
    if (press.step(released_over(), !g().spelbegonnen)) act();
    image_index = press.verslomeraan ? 1 : 0;
}

void register_help(eng::Registry& reg) {
    reg.add<obj_help>(obj_help::kName);
    // The lambda captures the row itself by reference, not a copy, and hands it on to the arrow.
    for (const HelpArrowRow& row : help_arrow_rows())
        reg.add(row.name, {.sprite = "spr_pijltje"}, [&row] { return std::make_unique<HelpArrow>(row); });
}

}  // namespace game
