// One busy frame drawn by the software renderer offscreen: an opaque 1080 x 1920 background,
// 100 snack-sized sprites (scaled, some turned, some faded) and 20 shadowed texts (36 faint
// copies and the text itself, as the game draws them). Goal: under 8 ms a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/sprites.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "platform/sdl/window.hpp"

namespace {

namespace fs = std::filesystem;

// A snack-like test picture: outlined rounded body, a highlight, a few spots.
std::string snack_svg(int w, int h, const std::string& body, const std::string& spot) {
    // The parts follow the size in whole numbers: 130 x 110 gives a body of 118 x 90, the
    // highlight at (43, 36) and the spots at (65, 73) and (86, 55).
    const std::string W = std::to_string(w), H = std::to_string(h);
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + W + "' height='" + H +
           "'>"
           "<defs><linearGradient id='g' x1='0%' y1='0%' x2='0%' y2='100%'>"
           "<stop offset='0%' stop-color='#fff6d0'/><stop offset='100%' stop-color='" +
           body +
           "'/>"
           "</linearGradient></defs>"
           "<rect x='6' y='10' width='" +
           std::to_string(w - 12) + "' height='" + std::to_string(h - 20) +
           "' rx='40' fill='url(#g)' stroke='#3a2410' stroke-width='6'/>"
           "<ellipse cx='" +
           std::to_string(w / 3) + "' cy='" + std::to_string(h / 3) +
           "' rx='18' ry='9' fill='#ffffff' opacity='0.7'/>"
           "<circle cx='" +
           std::to_string(w / 2) + "' cy='" + std::to_string(h * 2 / 3) + "' r='8' fill='" + spot +
           "'/>"
           "<circle cx='" +
           std::to_string(w * 2 / 3) + "' cy='" + std::to_string(h / 2) + "' r='6' fill='" + spot +
           "'/>"
           "</svg>";
}

std::string background_svg() {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='1080' height='1920'>"
           "<defs><linearGradient id='sky' x1='0%' y1='0%' x2='0%' y2='100%'>"
           "<stop offset='0%' stop-color='#6fc3ff'/><stop offset='100%' stop-color='#e8f6ff'/>"
           "</linearGradient></defs>"
           "<rect x='0' y='0' width='1080' height='1920' fill='url(#sky)'/>"
           "<circle cx='200' cy='300' r='120' fill='#ffffff' opacity='0.8'/>"
           "<circle cx='800' cy='500' r='160' fill='#ffffff' opacity='0.8'/>"
           "<rect x='0' y='1600' width='1080' height='320' fill='#6bbf4e' stroke='#2f5a22' stroke-width='8'/>"
           "</svg>";
}

// Everything a frame needs, built before timing starts. The constructor writes the pictures and a
// manifest to a temporary folder, loads them as a sprite bank, opens the canvas and fixes where
// each sprite and text goes. draw() then repeats the same frame from that data.
struct Scene {
    fs::path folder;
    std::unique_ptr<sdlplat::Window> window;
    std::unique_ptr<sdlplat::SdlCanvas> canvas;
    eng::SpriteBank bank;
    struct Placed {
        // Points into the scene's bank, so the bank must not be reloaded once placed is filled.
        const eng::Sprite* sprite;
        double x, y, scale, angle, alpha;
    };
    std::vector<Placed> placed;
    std::vector<std::string> texts;

    Scene() {
        // The random number keeps scenes, and runs at the same time, from sharing a folder that
        // one of them will delete.
        folder = fs::temp_directory_path() / ("kw-bench-render-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
        const std::vector<std::pair<std::string, std::string>> colours = {
            {"#e0a050", "#7a3e12"}, {"#f2d27a", "#b0401c"}, {"#c8783c", "#fff2c0"},
            {"#d9b36b", "#4a2a10"}, {"#f0c090", "#c03030"}, {"#b86a2a", "#f8e8a0"}};
        std::string manifest = "{\"sprites\": [";
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const std::string name = "spr_snack" + std::to_string(i);
            // The stream is a temporary, closed at the end of the statement, so the file is fully
            // written before the bank is loaded.
            std::ofstream(folder / (name + ".svg"))
                << snack_svg(130, 110, colours[i].first, colours[i].second);
            // Each entry can end in a comma because the background's entry always follows and
            // closes the list.
            manifest += "{\"name\": \"" + name + "\", \"art\": \"" + name +
                        ".svg\", \"width\": 130, \"height\": 110, \"origin\": [65, 55]},";
        }
        std::ofstream(folder / "spr_background.svg") << background_svg();
        manifest +=
            "{\"name\": \"spr_background\", \"art\": \"spr_background.svg\", \"width\": 1080, \"height\": "
            "1920}]}";
        std::ofstream(folder / "sprites.json") << manifest;
        bank = eng::SpriteBank::load(folder / "sprites.json");

        window = std::make_unique<sdlplat::Window>(sdlplat::WindowOptions{1920, 0, 0, "bench", true, true});
        canvas = std::make_unique<sdlplat::SdlCanvas>(*window, fs::path(KW_ASSET_DIR) / "fonts.json");
        // Needs the filled bank, and runs here so that its work is not counted in the first timed
        // frame.
        canvas->preload(bank);

        // A fixed seed gives every scene in a run the same layout, so the benchmarks draw
        // comparable frames.
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> u(0, 1);
        for (int i = 0; i < 100; ++i) {
            const eng::Sprite& s = bank.get("spr_snack" + std::to_string(i % 6));
            // The braces make the random draws run left to right. Angle and alpha draw a number
            // only for some i, so changing either condition moves all later sprites. Of the 100,
            // 25 are turned, 20 are faded to between 0.5 and 0.9, and 5 (i = 0, 20, 40, 60, 80)
            // are both.
            placed.push_back({&s, 60 + u(rng) * 960, 60 + u(rng) * 1800, 0.6 + u(rng) * 0.9,
                              i % 4 == 0 ? u(rng) * 360 : 0, i % 5 == 0 ? 0.5 + u(rng) * 0.4 : 1});
        }
        // Twenty different strings, such as "Score 1037" for i = 1 and "Munten: 22" for i = 2,
        // that stay the same from frame to frame.
        for (int i = 0; i < 20; ++i)
            texts.push_back(i % 2 ? "Score " + std::to_string(1000 + i * 37)
                                  : "Munten: " + std::to_string(i * 11));
    }
    ~Scene() {
        // The canvas was made from the window, so it goes first.
        canvas.reset();
        window.reset();
        // With an error code remove_all reports a failure instead of throwing, which in a
        // destructor would end the program.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // The copies lie from 3 left to 2 right and from 2 to 7 below the text. Where all 36 overlap,
    // plain blending leaves (35/36)^36, about 0.36, of what was behind, so the shadow's middle is
    // about 64% black and its edges fade. Font and alignment are the caller's to set; colour and
    // alpha are left white and 1.
    void shadowed_text(double x, double y, const std::string& text) {
        sdlplat::SdlCanvas& c = *canvas;
        c.set_colour(eng::c_black);
        c.set_alpha(1.0 / 36);
        for (int ix = 0; ix < 6; ++ix)
            for (int iy = 0; iy < 6; ++iy) c.text(x - 3 + ix, y + 2 + iy, text, 1, 1);
        c.set_colour(eng::c_white);
        c.set_alpha(1);
        c.text(x, y, text, 1, 1);
    }

    // Bits that can be added: 5 draws the background and the shadows without the sprites.
    enum Part { background = 1, sprites = 2, shadows = 4, all = 7 };
    void draw(int parts = all) {
        sdlplat::SdlCanvas& c = *canvas;
        c.begin_frame(1080, 1920);
        c.begin_pass(eng::Pass::room, 0, 0);
        if (parts & background) c.sprite(bank.get("spr_background"), 0, 0, 0, 1, 1, 0, eng::c_white, 1);
        if (parts & sprites)
            for (const Placed& p : placed)
                c.sprite(*p.sprite, 0, p.x, p.y, p.scale, p.scale, p.angle, eng::c_white, p.alpha);
        c.begin_pass(eng::Pass::screen, 0, 0);
        // Font and alignment are sticky, so setting them once serves all the texts;
        // shadowed_text() changes only colour and alpha.
        c.set_font("fnt_fortnight");
        c.set_halign(eng::HAlign::center);
        if (parts & shadows)
            for (std::size_t i = 0; i < texts.size(); ++i)
                shadowed_text(540, 40 + 90.0 * double(i), texts[i]);
        c.end_frame();
    }
};

// Drawing alone: the software renderer runs its queued commands at the flush.
void BM_Frame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.draw();
        SDL_RenderFlush(scene.window->renderer());
    }
    // After the loop, so saving is not timed; the picture is the last frame drawn. Nothing is
    // saved when the variable is unset.
    if (const char* png = std::getenv("KW_BENCH_PNG")) scene.window->save_png(png);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

// The frame's parts alone, to see where the time goes.
void BM_Part(benchmark::State& state) {
    // The argument is one of the Part bits. The frame and pass calls run whichever part is chosen,
    // so the three times need not add up to BM_Frame's.
    Scene scene;
    for (auto _ : state) {
        scene.draw(int(state.range(0)));
        SDL_RenderFlush(scene.window->renderer());
    }
}
BENCHMARK(BM_Part)
    ->ArgName("part")
    ->Arg(Scene::background)
    ->Arg(Scene::sprites)
    ->Arg(Scene::shadows)
    ->Unit(benchmark::kMillisecond);

// A shadowed text that changes every frame (a counter running up): rendered and merged anew.
void BM_ChangingShadowedText(benchmark::State& state) {
    Scene scene;
    // Counts on through the whole loop, so no two frames show the same string: "Score 100000",
    // then "Score 100001".
    int n = 0;
    sdlplat::SdlCanvas& c = *scene.canvas;
    for (auto _ : state) {
        c.begin_frame(1080, 1920);
        c.begin_pass(eng::Pass::screen, 0, 0);
        c.set_font("fnt_fortnight");
        c.set_halign(eng::HAlign::center);
        scene.shadowed_text(540, 400, "Score " + std::to_string(100000 + n++));
        c.end_frame();
        SDL_RenderFlush(scene.window->renderer());
    }
}
BENCHMARK(BM_ChangingShadowedText)->Unit(benchmark::kMillisecond);

// The same frame shown: the view copied, letterboxed, to the (offscreen) window.
void BM_FramePresented(benchmark::State& state) {
    Scene scene;
    // Ends in present() where BM_Frame ends in a flush, so the difference between the two is
    // roughly the cost of showing a frame.
    for (auto _ : state) {
        scene.draw();
        scene.window->present();
    }
}
BENCHMARK(BM_FramePresented)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
