#include "platform/sdl/frame_loop.hpp"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

namespace {
constexpr int kNoticeWidth = 840;  // the text's width in view pixels, inside the box's padding
}  // namespace

void NoticePainter::draw(SdlCanvas& canvas, const desktop::Notices& notices) {
    if (notices.empty()) return;
    const std::string font = canvas.texts().has_font(font_) ? font_ : "";
    if (wrapped_for_ != notices.current()) {
        wrapped_for_ = notices.current();
        wrapped_ = wrap_text(canvas, font, wrapped_for_, kNoticeWidth);
    }
    const double alpha = notices.current_alpha();
    const TextArt art = canvas.texts().get(font, eng::HAlign::center, wrapped_);
    const double vw = canvas.window().view_width(), vh = canvas.window().view_height();
    // A word wider than the box (a web address) shrinks the text rather than leave the screen.
    const double scale = art.width > kNoticeWidth ? double(kNoticeWidth) / art.width : 1;
    const double pad = 36, bottom = vh - 200;
    const double w = art.width * scale + 2 * pad, h = art.height * scale + 2 * pad;
    canvas.begin_pass(eng::Pass::screen, 0, 0);
    canvas.rounded_rect(vw / 2 - w / 2, bottom - h, vw / 2 + w / 2, bottom, 32, eng::make_colour(28, 24, 30),
                        0.86 * alpha);
    const eng::DrawState saved = canvas.state();
    canvas.set_font(font);
    canvas.set_halign(eng::HAlign::center);
    canvas.set_valign(eng::VAlign::top);
    canvas.set_colour(eng::c_white);
    canvas.set_alpha(alpha);
    canvas.text(vw / 2, bottom - h + pad, wrapped_, scale, scale);
    canvas.set_state(saved);
}

void step_once(LoopParts& parts, NoticePainter& painter) {
    parts.world.step();
    // A room the step moved to has its art begun now, in the time before its first frame.
    parts.canvas.room_shown(parts.world.room_name());
    if (parts.overlay.draw) {
        parts.canvas.begin_pass(eng::Pass::screen, 0, 0);
        parts.overlay.draw(parts.canvas);
    }
    if (parts.notices) {
        painter.draw(parts.canvas, *parts.notices);
        parts.notices->advance();
    }
    parts.canvas.flush();  // the notice's text is in the picture before it is shown or saved
}

namespace {
constexpr double kStepSeconds = 1.0 / 60.0;
constexpr int kAwayWaitMs = 250;  // how often a suspended window looks up when nothing happens
constexpr std::uint64_t kFreePagesEvery = 300;  // steps
constexpr double kFreePagesWait = 0.004;        // seconds of the wait it may take
}  // namespace

void FreePages::give_back(std::uint64_t step) {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    next_ = step + kFreePagesEvery;
}

WindowLoop::WindowLoop(LoopParts parts)
    : parts_(std::move(parts)),
      frequency_(double(SDL_GetPerformanceFrequency())),
      behind_(kStepSeconds),  // the first step runs at once
      last_(SDL_GetPerformanceCounter()) {}

bool WindowLoop::pump() {
    if (parts_.pump.pump(parts_.world.input(), parts_.window, parts_.overlay.keep_for_game)) return true;
    parts_.world.end_game();
    return false;
}

void WindowLoop::suspend() {
    suspended_ = true;
    if (parts_.sound) parts_.sound->suspend();
}

void WindowLoop::wake() {
    suspended_ = false;
    if (parts_.sound) parts_.sound->wake();
    // Time away is not game time: the next step runs at once, with nothing to catch up.
    behind_ = kStepSeconds;
    last_ = SDL_GetPerformanceCounter();
}

bool WindowLoop::pass() {
    if (!pump()) return false;
    if (parts_.pump.away()) {
        if (!suspended_) suspend();
        SDL_WaitEventTimeout(nullptr, kAwayWaitMs);
        parts_.window.present();  // the last picture stays on show, uncovered or not
        return true;
    }
    if (suspended_) wake();
    const std::uint64_t now = SDL_GetPerformanceCounter();
    behind_ = std::min(behind_ + double(now - last_) / frequency_, kMaxCatchUp * kStepSeconds);
    last_ = now;
    bool first = true;
    while (behind_ >= kStepSeconds) {
        if (!first) {
            if (!pump()) return false;
            if (parts_.pump.away()) return true;
        }
        first = false;
        step_once(parts_, painter_);
        parts_.window.present();
        parts_.canvas.after_show();
        behind_ -= kStepSeconds;
    }
    const auto wait = [this] { return kStepSeconds - behind_ - double(SDL_GetPerformanceCounter() - last_) / frequency_; };
    const std::uint64_t step = parts_.world.step_count();
    if (pages_.due(step) && wait() > kFreePagesWait) pages_.give_back(step);
    if (const double left = wait(); left > 0.001) SDL_Delay(Uint32(left * 1000));
    return true;
}

void run_window(LoopParts parts) {
    WindowLoop loop(std::move(parts));
    while (loop.pass()) {
    }
}

void run_offscreen(LoopParts parts, int steps, const std::filesystem::path& png,
                   const std::function<void(std::uint64_t)>& before_step) {
    NoticePainter painter;
    FreePages pages;
    for (int i = 0; i < steps; ++i) {
        if (before_step) before_step(parts.world.step_count() + 1);
        step_once(parts, painter);
        parts.canvas.after_show();
        if (pages.due(parts.world.step_count())) pages.give_back(parts.world.step_count());
    }
    parts.window.save_png(png);
}

}  // namespace sdlplat
