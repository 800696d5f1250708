/*
 * Runs the world in fixed steps of a sixtieth of a second, either paced by the clock in a window
 * or flat out for a saved picture. Both loops go through step_once, which steps the world, lays
 * the overlay and then the notice over it, and flushes the canvas, so whatever presents or saves
 * the picture next finds it complete. The loop owns the notice painter, which keeps its wrapped
 * text from one step to the next.
 */
#include "platform/sdl/frame_loop.hpp"

#include <SDL.h>

#include <algorithm>
#include <sstream>

namespace sdlplat {

// Measures the line with the next word added and breaks before that word if the result is too
// wide. With a limit of 100, where "aa bb" measures 90 and "aa bb cc" 130, the result is "aa bb",
// a break, then "cc". A single word wider than the limit is not split but gets a line to itself.
// Blank lines in the text survive, while runs of spaces shrink to one.
std::string wrap_text(SdlCanvas& canvas, const std::string& font, const std::string& text, int max_width) {
    std::string out, line;
    std::istringstream paragraphs(text);
    std::string paragraph;
    bool first_paragraph = true;
    while (std::getline(paragraphs, paragraph)) {
        if (!first_paragraph) out += '\n';
        first_paragraph = false;
        std::istringstream words(paragraph);
        std::string word;
        line.clear();
        while (words >> word) {
            const std::string longer = line.empty() ? word : line + " " + word;
            if (!line.empty() && canvas.text_size(font, longer).x > max_width) {
                out += line + '\n';
                line = word;
            } else {
                line = longer;
            }
        }
        out += line;
    }
    return out;
}

void NoticePainter::draw(SdlCanvas& canvas, const desktop::Notices& notices) {
    if (notices.empty()) return;
    const std::string font = canvas.texts().has_font(font_) ? font_ : "";
    // Wrapping measures the text once per added word, so it is redone only when the notice
    // changes.
    if (wrapped_for_ != notices.current()) {
        wrapped_for_ = notices.current();
        wrapped_ = wrap_text(canvas, font, wrapped_for_, 840);
    }
    const double alpha = notices.current_alpha();
    const TextArt art = canvas.texts().get(font, eng::HAlign::center, wrapped_);
    const double vw = canvas.window().view_width(), vh = canvas.window().view_height();
    // The box grows upwards from a fixed bottom edge. In a view 1920 high, text 100 high gives a
    // box from 1548 to 1720, with the text starting at 1584.
    const double pad = 36, bottom = vh - 200;
    const double w = art.width + 2 * pad, h = art.height + 2 * pad;
    canvas.begin_pass(eng::Pass::screen, 0, 0);
    canvas.rounded_rect(vw / 2 - w / 2, bottom - h, vw / 2 + w / 2, bottom, 32, eng::make_colour(28, 24, 30),
                        0.86 * alpha);
    const eng::DrawState saved = canvas.state();
    canvas.set_font(font);
    canvas.set_halign(eng::HAlign::center);
    canvas.set_valign(eng::VAlign::top);
    canvas.set_colour(eng::c_white);
    canvas.set_alpha(alpha);
    canvas.text(vw / 2, bottom - h + pad, wrapped_, 1, 1);
    // The queued text has already copied its font, alignment, colour and alpha, so restoring them
    // here does not alter it, and later draws do not inherit the notice's settings.
    canvas.set_font(saved.font);
    canvas.set_halign(saved.halign);
    canvas.set_valign(saved.valign);
    canvas.set_colour(saved.colour);
    canvas.set_alpha(saved.alpha);
}

void step_once(LoopParts& parts, NoticePainter& painter) {
    parts.world.step();
    if (parts.overlay.draw) {
        parts.canvas.begin_pass(eng::Pass::screen, 0, 0);
        parts.overlay.draw(parts.canvas);
    }
    if (parts.notices) {
        painter.draw(parts.canvas, *parts.notices);
        // Ageing comes after drawing, so a notice is drawn with the alpha it had on entering the
        // step.
        parts.notices->advance();
    }
    parts.canvas.flush();  // the notice's text is in the picture before it is shown or saved
}

void run_window(LoopParts parts) {
    NoticePainter painter;
    const double frequency = double(SDL_GetPerformanceFrequency());
    const double step_seconds = 1.0 / 60.0;
    double behind = step_seconds;  // the first step runs at once
    Uint64 last = SDL_GetPerformanceCounter();
    bool running = true;
    while (running) {
        const Uint64 now = SDL_GetPerformanceCounter();
        // The cap is four steps, about 0.067 s: after a stall of a second, four steps run and the
        // remaining time is forgotten.
        behind = std::min(behind + double(now - last) / frequency, kMaxCatchUp * step_seconds);
        last = now;
        while (running && behind >= step_seconds) {
            running = parts.pump.pump(parts.world.input(), parts.window, parts.overlay.keep_for_game);
            if (!running) break;
            step_once(parts, painter);
            parts.window.present();
            behind -= step_seconds;
        }
        if (!running) break;
        const double spent = double(SDL_GetPerformanceCounter() - last) / frequency;
        // What is left in behind was measured at last, so the time spent stepping since then is
        // taken off too. With 0.004 s left over and 0.006 s spent, the wait is about 0.0067 s, cut
        // to 6 ms.
        const double wait = step_seconds - behind - spent;
        if (wait > 0.001) SDL_Delay(Uint32(wait * 1000));
    }
    parts.world.end_game();
}

// Neither pumps events nor presents, and does not run the game-end event. With no steps to run,
// the view is saved as it stands.
void run_offscreen(LoopParts parts, int steps, const std::filesystem::path& png,
                   const std::function<void(std::uint64_t)>& before_step) {
    NoticePainter painter;
    for (int i = 0; i < steps; ++i) {
        if (before_step) before_step(parts.world.step_count() + 1);
        step_once(parts, painter);
    }
    parts.window.save_png(png);
}

}  // namespace sdlplat
