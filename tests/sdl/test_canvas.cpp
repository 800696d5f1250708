// What the window platform's canvas puts on the view: sprites at their origin, mirrored and
// turned the engine's way, the colour convention, text alignment and the text cache.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "sdl/offscreen.hpp"

namespace {

using sdltest::Offscreen;
using sdltest::Rgb;

const Rgb kRed{255, 0, 0};
const Rgb kBlack{0, 0, 0};

// The test framework builds a new fixture for every test, so art files and cached pictures do not
// carry over from one test to the next. The view is declared after the folder and is therefore
// destroyed first, while its art files still exist. Its constructor has already begun a frame and
// a room pass, which is why some tests draw without beginning one.
class CanvasTest : public ::testing::Test {
protected:
    sdltest::TempFolder temp;
    Offscreen view;
};

TEST_F(CanvasTest, SpriteLandsWithItsOriginAtThePosition) {
    // A 40 x 10 bar whose origin is at its left end, middle row: it points right from (500, 600).
    const auto art = sdltest::write_file(temp.path() / "bar.svg", sdltest::svg_rect(40, 10, "#ffffff"));
    const eng::Sprite bar = sdltest::make_sprite("bar", art, 40, 10, 0, 5);
    struct Case {
        const char* what;
        double xscale, yscale, angle, camera_x;
        std::vector<SDL_Point> lit, dark;
    };
    // The points lie a few pixels inside and outside the expected edges. The plain bar covers
    // columns 500 to 539 and rows 595 to 604. Mirrored, it covers 460 to 499; doubled, it reaches
    // column 579 and rows 590 to 609. An angle of 90 turns it counter-clockwise, up to row 560. A
    // camera at 100 moves its left end to column 400.
    const std::vector<Case> cases = {
        {"plain",
         1,
         1,
         0,
         0,
         {{501, 600}, {538, 596}, {538, 604}},
         {{498, 600}, {541, 600}, {520, 594}, {520, 606}}},
        {"mirrored", -1, 1, 0, 0, {{498, 600}, {462, 600}}, {{502, 600}, {458, 600}}},
        {"doubled", 2, 2, 0, 0, {{578, 600}, {540, 591}}, {{582, 600}, {540, 588}}},
        {"turned left (positive angle)", 1, 1, 90, 0, {{500, 590}, {500, 563}}, {{520, 600}, {500, 610}}},
        {"turned right", 1, 1, -90, 0, {{500, 610}, {500, 637}}, {{500, 590}, {520, 600}}},
        {"seen through the camera", 1, 1, 0, 100, {{401, 600}, {438, 600}}, {{460, 600}, {501, 600}}},
    };
    for (const Case& c : cases)
        // Drawn again and again: later frames use the software renderer's kept copies.
        for (int frame = 0; frame < 3; ++frame) {
            view.canvas.begin_frame(1080, 1920);
            // The camera is a property of the pass, so each frame begins its own pass with the
            // camera of its case.
            view.canvas.begin_pass(eng::Pass::room, c.camera_x, 0);
            view.canvas.sprite(bar, 0, 500, 600, c.xscale, c.yscale, c.angle, eng::c_white, 1);
            view.read();
            for (SDL_Point p : c.lit)
                EXPECT_TRUE(view.lit(p.x, p.y))
                    << c.what << " at " << p.x << "," << p.y << " frame " << frame;
            for (SDL_Point p : c.dark)
                EXPECT_FALSE(view.lit(p.x, p.y))
                    << c.what << " at " << p.x << "," << p.y << " frame " << frame;
        }
    // Shows that kept copies were really made; without this the pictures could all be right
    // through plain draws alone.
    EXPECT_GT(view.canvas.transforms().made(), 0u);
}

TEST_F(CanvasTest, FramesSideBySideAndPartsOfAFrame) {
    // Two 20 x 20 frames in one file: red, then blue.
    const auto art = sdltest::write_file(
        temp.path() / "two.svg",
        sdltest::svg_rect(40, 20, "#ff0000", "<rect x='20' y='0' width='20' height='20' fill='#0000ff'/>"));
    // The file is 40 wide and a frame 20, so frame 1 is read from column 20 onwards, the blue
    // half.
    const eng::Sprite two = sdltest::make_sprite("two", art, 20, 20, 0, 0, 2);
    view.canvas.sprite(two, 1, 100, 100, 1, 1, 0, eng::c_white, 1);
    view.canvas.sprite(two, 2, 200, 100, 1, 1, 0, eng::c_white, 1);  // wraps to frame 0
    // Stretched to 60 x 30 it covers columns 300 to 359 and rows 100 to 129. The red pixel at
    // (355, 125) is near its far corner, and the black one at column 365 is just past it.
    view.canvas.sprite_stretched(two, 0, 300, 100, 60, 30, eng::c_white, 1);
    // Starting at column 10 of a frame 20 wide, the part lands on columns 400 to 409. If it were
    // not cut off, column 412 would show column 22 of the file, which belongs to the blue frame
    // beside it.
    view.canvas.sprite_part(two, 0, 10, 0, 30, 20, 400, 100, 1, 1, eng::c_white, 1);  // only 10 columns exist
    // One file per frame.
    eng::Sprite files = sdltest::make_sprite("files", temp.path() / "f0.svg", 20, 20, 0, 0, 2);
    // With one path for each frame, the frame number picks a file instead of a strip within one.
    // Frame 1 is therefore the white file, and green would mean that the first was taken.
    files.art = {sdltest::write_file(temp.path() / "f0.svg", sdltest::svg_rect(20, 20, "#00ff00")),
                 sdltest::write_file(temp.path() / "f1.svg", sdltest::svg_rect(20, 20, "#ffffff"))};
    view.canvas.sprite(files, 1, 500, 100, 1, 1, 0, eng::c_white, 1);
    view.canvas.text(600, 100, "", 1, 1);  // nothing to draw, and no trouble
    view.read();
    EXPECT_EQ(view.pixel(510, 110), (Rgb{255, 255, 255}));
    EXPECT_EQ(view.pixel(110, 110), (Rgb{0, 0, 255}));
    EXPECT_EQ(view.pixel(210, 110), kRed);
    EXPECT_EQ(view.pixel(355, 125), kRed);
    EXPECT_EQ(view.pixel(365, 110), kBlack);
    EXPECT_EQ(view.pixel(405, 110), kRed);
    EXPECT_EQ(view.pixel(412, 110), kBlack) << "a part reaching past the frame draws nothing past it";
}

TEST_F(CanvasTest, ColourHasRedInTheLowByte) {
    const auto art = sdltest::write_file(temp.path() / "white.svg", sdltest::svg_rect(20, 20, "#ffffff"));
    const eng::Sprite white = sdltest::make_sprite("white", art, 20, 20);
    // Several frames: the software renderer keeps tinted copies from the second on.
    for (int frame = 0; frame < 3; ++frame) {
        view.canvas.begin_frame(1080, 1920);
        // The plain number 255 is red here because red is in the low byte; read the other way
        // round, as RRGGBB, it would be blue. The same value goes through a rectangle, a sprite's
        // tint, a gradient and a text, so that the four agree.
        view.canvas.rect(0, 0, 50, 50, 255, 1);
        view.canvas.sprite(white, 0, 100, 0, 1, 1, 0, 255, 1);
        view.canvas.rect_gradient(200, 0, 260, 50, 255, 255, 255, 255, 1);
        view.canvas.rect(300, 0, 350, 50, eng::c_blue, 1);
        // White at half alpha over the cleared black gives 255 x 0.5 = 127.5, hence the tolerance
        // of 2 around 128 below.
        view.canvas.rect(400, 0, 450, 50, eng::make_colour(255, 255, 255), 0.5);
        view.canvas.set_font("fnt_fortnight");
        view.canvas.set_colour(255);
        view.canvas.text(500, 0, "I", 3, 3);
        view.read();
        EXPECT_EQ(view.pixel(25, 25), kRed) << "rect";
        EXPECT_EQ(view.pixel(110, 10), kRed) << "sprite blend, frame " << frame;
        const Rgb g = view.pixel(230, 25);
        EXPECT_TRUE(g.r > 250 && g.g < 5 && g.b < 5) << "gradient " << g;
        EXPECT_EQ(view.pixel(325, 25), (Rgb{0, 0, 255})) << "c_blue";
        const Rgb half = view.pixel(425, 25);
        EXPECT_NEAR(half.r, 128, 2) << "alpha 0.5 over black";
        // The search starts at column 500, to the right of the other shapes. The "I" is drawn at
        // three times its size, so the middle of its lit box falls within the stroke and not on a
        // softened edge.
        const SDL_Rect text = view.lit_box(500, 0, 1080, 400);
        const Rgb t = view.pixel(text.x + text.w / 2, text.y + text.h / 2);
        EXPECT_TRUE(t.r > 200 && t.g < 30 && t.b < 30) << "text " << t;
    }
}

TEST_F(CanvasTest, OpaqueArtIsCopiedButStillFades) {
    const auto art = sdltest::write_file(temp.path() / "bg.svg", sdltest::svg_rect(50, 50, "#ffffff"));
    const eng::Sprite bg = sdltest::make_sprite("bg", art, 50, 50);
    // The faded and the full draw use the same art, and the loop puts a faded draw after a full
    // one. A blend state left over from the opaque draw would show as 255 instead of about 128 in
    // the next frame.
    for (int frame = 0; frame < 3; ++frame) {
        view.canvas.begin_frame(1080, 1920);
        view.canvas.sprite(bg, 0, 0, 0, 1, 1, 0, eng::c_white, 0.5);
        view.canvas.sprite(bg, 0, 100, 0, 1, 1, 0, eng::c_white, 1);
        view.read();
        EXPECT_NEAR(view.pixel(25, 25).r, 128, 2)
            << "an opaque texture at half alpha is blended, frame " << frame;
        EXPECT_EQ(view.pixel(125, 25).r, 255);
        EXPECT_EQ(view.pixel(75, 25).r, 0) << "the frame was cleared";
    }
}

// From a sprite whose art is not made yet the draws wait until the art of all of them is made;
// then they land in the order they were asked for.
TEST_F(CanvasTest, DrawsBehindArtBeingMadeKeepTheirOrder) {
    const eng::Sprite white = sdltest::make_sprite(
        "white", sdltest::write_file(temp.path() / "white.svg", sdltest::svg_rect(50, 50, "#ffffff")), 50, 50);
    const eng::Sprite green = sdltest::make_sprite(
        "green", sdltest::write_file(temp.path() / "green.svg", sdltest::svg_rect(50, 50, "#00ff00")), 50, 50);
    view.canvas.begin_frame(1080, 1920);
    // The shapes overlap from left to right: red across the whole strip, white from 0, blue from
    // 25, green from 60 and blue again from 100. Each pixel checked below shows the last shape
    // asked for at that place. Column 70, for example, has red, then blue, then green, and must be
    // green. A rectangle that did not wait for the sprites would end up beneath them.
    view.canvas.rect(0, 0, 200, 50, eng::make_colour(255, 0, 0), 1);
    view.canvas.sprite(white, 0, 0, 0, 1, 1, 0, eng::c_white, 1);
    view.canvas.rect(25, 0, 75, 50, eng::make_colour(0, 0, 255), 1);
    view.canvas.sprite(green, 0, 60, 0, 1, 1, 0, eng::c_white, 1);
    view.canvas.rect(100, 0, 110, 50, eng::make_colour(0, 0, 255), 1);
    view.read();
    EXPECT_EQ(view.canvas.sprite_art().loaded(), 2u);
    EXPECT_EQ(view.pixel(10, 25), (Rgb{255, 255, 255}));
    EXPECT_EQ(view.pixel(40, 25), (Rgb{0, 0, 255}));
    EXPECT_EQ(view.pixel(70, 25), (Rgb{0, 255, 0}));
    EXPECT_EQ(view.pixel(105, 25), (Rgb{0, 0, 255}));
    EXPECT_EQ(view.pixel(150, 25), kRed);
}

// A frame said to be covered by opaque art keeps the view as it was beneath that art; any other
// frame starts from black.
TEST_F(CanvasTest, AFrameCoveredByABackdropIsNotClearedFirst) {
    const auto art = sdltest::write_file(temp.path() / "bg.svg", sdltest::svg_rect(50, 50, "#ffffff"));
    const eng::Sprite bg = sdltest::make_sprite("bg", art, 50, 50);
    for (const bool covered : {true, false}) {
        view.canvas.begin_frame(1080, 1920);
        // Fills the view with red first, so that the next frame has something to keep or to clear.
        view.canvas.rect(0, 0, 1080, 1920, eng::make_colour(255, 0, 0), 1);
        view.read();
        view.canvas.begin_frame(1080, 1920);
        // Said after the frame is begun and before its first draw. The art is only 50 wide, so
        // column 75 lies outside it and tells whether the view was cleared.
        if (covered) view.canvas.view_covered();
        view.canvas.sprite(bg, 0, 0, 0, 1, 1, 0, eng::c_white, 1);
        view.read();
        EXPECT_EQ(view.pixel(25, 25), (Rgb{255, 255, 255}));
        EXPECT_EQ(view.pixel(75, 25), covered ? kRed : kBlack) << (covered ? "covered" : "not covered");
    }
}

TEST_F(CanvasTest, TextAlignmentPlacesTheBox) {
    view.canvas.set_font("fnt_fortnight");
    view.canvas.set_colour(eng::c_white);
    const SDL_Point size = view.canvas.text_size("fnt_fortnight", "Broodje");
    struct Case {
        eng::HAlign align;
        double expected_left;  // of the rendered box
    };
    // The position is the left edge, the middle or the right edge of the box. For a text 200 wide
    // the left sides would be 540, 440 and 340.
    const std::vector<Case> cases = {
        {eng::HAlign::left, 540},
        {eng::HAlign::center, 540 - size.x / 2.0},
        {eng::HAlign::right, 540.0 - size.x},
    };
    for (const Case& c : cases) {
        view.canvas.begin_frame(1080, 1920);
        view.canvas.set_halign(c.align);
        view.canvas.text(540, 300, "Broodje", 1, 1);
        view.read();
        // The search begins 100 rows above the text, so a text placed too high is found there and
        // fails the check for top alignment.
        const SDL_Rect box = view.lit_box(0, 200, 1080, 500);
        // Glyphs sit inside their box, a few pixels in from its sides.
        EXPECT_GE(box.x, c.expected_left - 1) << int(c.align);
        EXPECT_LE(box.x, c.expected_left + 12) << int(c.align);
        EXPECT_LE(box.x + box.w, c.expected_left + size.x + 1) << int(c.align);
        EXPECT_GE(box.x + box.w, c.expected_left + size.x - 12) << int(c.align);
        EXPECT_GE(box.y, 300) << "top aligned";
        EXPECT_LT(box.y, 300 + size.y / 2);
    }
}

TEST_F(CanvasTest, ShadowCopiesReuseOneRenderedText) {
    view.canvas.set_font("fnt_fortnight2");
    // Read before the first draw, because the test counts only the renderings these texts cause.
    const std::uint64_t before = view.canvas.texts().renders();
    view.canvas.set_alpha(1.0 / 36);
    view.canvas.set_colour(eng::c_black);
    // Copies in a 6 x 6 block that differ in position alone; the yellow text after them changes
    // colour and alpha as well. None of these is part of the rendered text, so all 37 draws can
    // share one.
    for (int i = 0; i < 36; ++i) view.canvas.text(100 + i % 6, 100 + i / 6, "Kwamboletbroodje", 1, 1);
    view.canvas.set_alpha(1);
    view.canvas.set_colour(eng::c_yellow);
    view.canvas.text(100, 100, "Kwamboletbroodje", 1, 1);
    // Draws may wait for a text that is not rendered yet, so the counter is read only after the
    // waiting ones have run.
    view.canvas.flush();
    EXPECT_EQ(view.canvas.texts().renders(), before + 1);
}

TEST_F(CanvasTest, AMergedShadowLooksLikeItsCopiesDrawnOneByOne) {
    // Draws the same frame in two ways. The invisible rectangle between copies leaves the picture
    // as it is but breaks the run, so each copy is blended on its own; without it the 36 copies
    // can be merged into one picture.
    auto draw = [&](bool one_by_one, double scale) {
        view.canvas.begin_frame(1080, 1920);
        view.canvas.rect(0, 0, 1080, 1920, eng::make_colour(90, 160, 220), 1);
        view.canvas.set_font("fnt_fortnight");
        view.canvas.set_halign(eng::HAlign::center);
        view.canvas.set_colour(eng::c_black);
        view.canvas.set_alpha(1.0 / 36);
        for (int ix = 0; ix < 6; ++ix)
            for (int iy = 0; iy < 6; ++iy) {
                view.canvas.text(540 - 3 + ix, 300 + 2 + iy, "Kaasbroodje 7.50", scale, scale);
                if (one_by_one) view.canvas.rect(0, 0, 1, 1, 0, 0);  // anything else drawn ends the run
            }
        view.canvas.set_colour(eng::c_white);
        view.canvas.set_alpha(1);
        view.canvas.text(540, 300, "Kaasbroodje 7.50", scale, scale);
        view.read();
        std::vector<Rgb> out;
        for (int y = 280; y < 460; ++y)
            for (int x = 100; x < 980; ++x) out.push_back(view.pixel(x, y));
        return out;
    };
    for (double scale : {1.0, 1.5}) {
        // The counter is read before both draws, so the one new composite expected below also
        // shows that the separate draw made none.
        const std::uint64_t before = view.canvas.composites().made();
        const std::vector<Rgb> separate = draw(true, scale), merged = draw(false, scale);
        EXPECT_EQ(view.canvas.composites().made(), before + 1);
        double total = 0;
        int inked = 0;
        for (std::size_t i = 0; i < merged.size(); ++i) {
            total += std::abs(merged[i].r - separate[i].r) + std::abs(merged[i].g - separate[i].g) +
                     std::abs(merged[i].b - separate[i].b);
            // The background has a red value of 90 and the text 255, so only shadow gets below 80.
            // Where all 36 copies overlap, 90 drops to about 33. Without this count, two pictures
            // that both lack their shadow would pass the comparison.
            inked += merged[i].r < 80 ? 1 : 0;
        }
        EXPECT_GT(inked, 100) << "the shadow darkens the background, scale " << scale;
        // Copies drawn one by one round their alpha to 7/255 and scale on their own; edges may
        // land a pixel apart, the picture is the same.
        EXPECT_LT(total / double(merged.size() * 3), 2.0) << "scale " << scale;
    }
}

// A large merged shadow is made in bands of rows side by side; it is the same picture, to the
// bit, as one made in one piece, at any number of bands.
TEST_F(CanvasTest, AMergedShadowMadeInBandsIsTheSameToTheBit) {
    const sdlplat::TextArt art = view.canvas.texts().get("fnt_fortnight", eng::HAlign::center, "Kaasbroodje\n7.50 euro");
    // A shadow block of 36 faint copies, 7 being 255 / 36 rounded, followed by two opaque copies
    // in different colours. The opaque ones overlap, one pixel apart, so the picture changes if a
    // band applies the copies in another order.
    std::vector<sdlplat::TextCopy> copies;
    for (int ix = 0; ix < 6; ++ix)
        for (int iy = 0; iy < 6; ++iy) copies.push_back({ix - 3, iy + 2, eng::c_black, 7});
    copies.push_back({0, 0, eng::make_colour(250, 200, 40), 255});
    copies.push_back({1, 1, eng::c_white, 255});
    const auto pixels = [](const sdlplat::SurfacePtr& s) {
        std::vector<Uint32> out;
        // Rows are stepped by the pitch, which may be larger than the width times four; the
        // padding is not part of the picture.
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                out.push_back(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x]);
        return out;
    };
    // At one and a half times the size, rows of the result do not match rows of the text one to
    // one, so the bands have to agree on the scaling where they meet.
    const int w = art.width * 3 / 2, h = art.height * 3 / 2;
    int x1 = 0, y1 = 0;
    const auto whole = pixels(sdlplat::composite_text(art, w, h, copies, x1, y1, 1));
    for (unsigned bands : {2u, 3u, 7u}) {
        // These start at 1 where the first call's started at 0, so the comparison below fails if
        // the call leaves them untouched.
        int x = 1, y = 1;
        EXPECT_EQ(pixels(sdlplat::composite_text(art, w, h, copies, x, y, bands)), whole) << bands << " bands";
        EXPECT_EQ(x, x1);
        EXPECT_EQ(y, y1);
    }
}

TEST(TextCache, KeepsOnlyTheMostRecentTexts) {
    Offscreen view;
    // The last argument limits the cache to two texts.
    sdlplat::TextCache cache(view.window.renderer(),
                             sdlplat::load_font_map(std::filesystem::path(KW_ASSET_DIR) / "fonts.json"), 2);
    cache.get("fnt_fortnight", eng::HAlign::left, "een");
    cache.get("fnt_fortnight", eng::HAlign::left, "twee");
    cache.get("fnt_fortnight", eng::HAlign::left, "een");   // now the most recent
    cache.get("fnt_fortnight", eng::HAlign::left, "drie");  // pushes out "twee"
    EXPECT_EQ(cache.size(), 2u);
    // Four requests but three renderings: the second "een" was still kept.
    EXPECT_EQ(cache.renders(), 3u);
    // Asked for before "twee", because rendering "twee" again pushes another text out of the full
    // cache.
    cache.get("fnt_fortnight", eng::HAlign::left, "een");
    EXPECT_EQ(cache.renders(), 3u);
    cache.get("fnt_fortnight", eng::HAlign::left, "twee");
    EXPECT_EQ(cache.renders(), 4u);
    // An unknown font name is an error and does not fall back on another font.
    EXPECT_THROW(cache.get("fnt_nergens", eng::HAlign::left, "x"), std::runtime_error);
    const sdlplat::TextArt lines = cache.get("fnt_fortnight", eng::HAlign::center, "een\ntwee");
    const sdlplat::TextArt one = cache.get("fnt_fortnight", eng::HAlign::center, "een");
    EXPECT_GT(lines.height, one.height * 3 / 2) << "a line break starts a new line";
}

TEST(FontMap, AMissingFontFileIsNamed) {
    sdltest::TempFolder temp;
    const auto map = sdltest::write_file(
        temp.path() / "fonts.json",
        R"({"search": ["fonts"], "fonts": {"fnt_x": {"file": "Nergens-Regular.otf", "size": 40, "package": "fonts-nergens"}}})");
    // A try block instead of EXPECT_THROW, because the wording is what counts: the message has to
    // name the file, the font that wants it and the package to install. The error comes from
    // loading the map, before any text asks for the font.
    try {
        sdlplat::load_font_map(map);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Nergens-Regular.otf"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("fnt_x"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("install the Debian package fonts-nergens"), std::string::npos)
            << e.what();
    }
}

TEST(FontMap, EveryFontNamesThePackageItComesFrom) {
    std::ifstream in(std::filesystem::path(KW_ASSET_DIR) / "fonts.json");
    // Without a reference, auto copies the fonts out. The parsed document is a temporary that is
    // gone after this statement, so a reference into it would dangle.
    const auto fonts = nlohmann::json::parse(in).at("fonts");
    // A search that may match only at position 0 tests for a prefix. A font without a package
    // gives an empty string, which fails as well and is reported by name.
    for (const auto& [name, font] : fonts.items())
        EXPECT_EQ(font.value("package", std::string{}).rfind("fonts-", 0), 0u) << name;
}

TEST(FontMap, TheGamesFontsAreAllFound) {
    const auto fonts = sdlplat::load_font_map(std::filesystem::path(KW_ASSET_DIR) / "fonts.json");
    // A missing file would already have thrown during loading, as shown above, so what is left to
    // check is that the map has an entry for these names.
    for (const char* name : {"fnt_fortnight", "fnt_fortnight2", "fnt_fortnight3", "fnt_fortnight4"})
        EXPECT_TRUE(fonts.count(name)) << name;
}

TEST_F(CanvasTest, MissingArtIsAnErrorNamingTheSprite) {
    const eng::Sprite ghost = sdltest::make_sprite("spr_ghost", temp.path() / "nope.svg", 10, 10);
    try {
        // The error has to come from this call itself and not from a later flush, where it would
        // no longer be clear which draw asked for the art.
        view.canvas.sprite(ghost, 0, 0, 0, 1, 1, 0, eng::c_white, 1);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("spr_ghost"), std::string::npos) << e.what();
    }
}

TEST_F(CanvasTest, SavedPngHoldsTheView) {
    view.canvas.rect(0, 0, 1080, 1920, eng::make_colour(10, 200, 30), 1);
    const auto png = temp.path() / "view.png";
    // There is no flush before this, so the rectangle must have reached the view by itself.
    view.window.save_png(png);
    sdlplat::SurfacePtr back(IMG_Load(png.string().c_str()));
    ASSERT_TRUE(back) << IMG_GetError();
    EXPECT_EQ(back->w, 1080);
    EXPECT_EQ(back->h, 1920);
    // The loader picks a pixel format to suit the file, so the picture is converted to a known
    // layout before a pixel is read as one number.
    sdlplat::SurfacePtr argb(SDL_ConvertSurfaceFormat(back.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    const Uint32 p = static_cast<Uint32*>(argb->pixels)[0];
    // Opaque alpha FF, then 10, 200 and 30 as 0A, C8 and 1E.
    EXPECT_EQ(p, 0xFF0AC81Eu);
}

// Texts a frame wants together are rendered side by side, on workers with fonts of their own:
// each is the same picture, to the bit, as one rendered on the game's thread, and its copies at
// the sizes it is drawn at are the ones the game's thread makes.
TEST(TextCache, TextsRenderedOnWorkersAreTheSameToTheBit) {
    Offscreen view;
    const auto fonts = sdlplat::load_font_map(std::filesystem::path(KW_ASSET_DIR) / "fonts.json");
    // The last argument is the number of workers. The other cache gets 1 and the same limits, so
    // that only the way of rendering differs.
    sdlplat::TextCache side_by_side(view.window.renderer(), fonts, 256, std::size_t(12) << 20, 3);
    sdlplat::TextCache one_by_one(view.window.renderer(), fonts, 256, std::size_t(12) << 20, 1);
    ASSERT_EQ(side_by_side.workers(), 3u);
    const std::vector<sdlplat::TextWant> wants = {
        {"fnt_fortnight", eng::HAlign::left, "Kaasbroodje 7.50", 1, 1},
        {"fnt_fortnight", eng::HAlign::left, "Kaasbroodje 7.50", 0.5, 0.5},  // the same text, a second size
        {"fnt_fortnight2", eng::HAlign::center, "Een cadeau\nvoor jou!", 0.8, 0.8},
        {"fnt_fortnight3", eng::HAlign::right, "Doos vol?\nDe vrachtwagen\nhaalt hem op", 1, 1},
        {"fnt_fortnight4", eng::HAlign::left, "Highscore: 12345", 1.3, 0.7},
        {"", eng::HAlign::left, "De eerste letter", 1, 1},  // the map's first font
        {"fnt_fortnight", eng::HAlign::left, "", 1, 1},     // renders to nothing
    };
    side_by_side.start(wants);
    // The results are looked at only after this call, when the work handed out by start() is
    // complete.
    side_by_side.finish();
    // Seven wants give six renderings: the size is not part of what identifies a text, so the two
    // sizes of the first one share a rendering.
    EXPECT_EQ(side_by_side.renders(), wants.size() - 1);
    // The pixels a texture holds, read through a draw of it alone onto a cleared target.
    const auto pixels = [&](SDL_Texture* t, int w, int h) {
        SDL_Renderer* r = view.window.renderer();
        sdlplat::TexturePtr target(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
        SDL_SetRenderTarget(r, target.get());
        // With blending off, for the clear as well as for the copy, the target receives the
        // texture's own colour and alpha. Blended, see-through pixels would lose their colour and
        // differences could stay hidden.
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
        SDL_RenderClear(r);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        SDL_RenderCopy(r, t, nullptr, nullptr);
        // The texture belongs to the cache, so the blend mode that texts are drawn with is put
        // back; the render target is restored below for the same reason.
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        std::vector<Uint32> out(std::size_t(w) * std::size_t(h));
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4);
        SDL_SetRenderTarget(r, view.window.target());
        return out;
    };
    for (const sdlplat::TextWant& want : wants) {
        const std::string what = want.font + " '" + want.text + "' x" + std::to_string(want.xscale);
        EXPECT_FALSE(side_by_side.needs_rendering(want.font, want.align, want.text)) << what;
        const std::uint64_t renders = side_by_side.renders();
        // Must find the text the workers made. The counter taken just before shows whether it was
        // rendered a second time on this thread instead, which would make the comparison
        // meaningless.
        const sdlplat::TextArt worker = side_by_side.get(want.font, want.align, want.text);
        const sdlplat::TextArt here = one_by_one.get(want.font, want.align, want.text);
        EXPECT_EQ(side_by_side.renders(), renders) << "rendered again: " << what;
        ASSERT_EQ(worker.width, here.width) << what;
        ASSERT_EQ(worker.height, here.height) << what;
        // The empty text has no size, so there are no pixels to compare; that both caches agree on
        // this was checked above.
        if (here.width == 0) continue;
        // Compares the contents, as each cache holds data of its own.
        EXPECT_EQ(*worker.alpha, *here.alpha) << what;
        EXPECT_EQ(pixels(worker.texture, here.width, here.height), pixels(here.texture, here.width, here.height))
            << what;
        const SDL_Point size = sdlplat::scaled_size(here.width, here.height, want.xscale, want.yscale);
        // At its own size a text needs no scaled copy.
        if (size.x == here.width && size.y == here.height) continue;
        EXPECT_EQ(pixels(side_by_side.sized(worker, size.x, size.y), size.x, size.y),
                  pixels(one_by_one.sized(here, size.x, size.y), size.x, size.y))
            << what;
    }
}

// A scaled text is drawn from a copy at the size it lands at, made from its pixels or from its
// texture: the view gets the pixels a scaled draw of the text itself gives.
TEST(TextCache, ACopyAtItsSizeDrawsAsTheScaledTextWould) {
    Offscreen view;
    sdlplat::TextCache cache(view.window.renderer(),
                             sdlplat::load_font_map(std::filesystem::path(KW_ASSET_DIR) / "fonts.json"));
    SDL_Renderer* r = view.window.renderer();
    // Eight opaque bands of different colours, so that an error in blending shows on more than one
    // background. It is painted again before every draw; otherwise the second text would be
    // blended over the first.
    const auto background = [&] {
        for (int i = 0; i < 8; ++i) {
            SDL_SetRenderDrawColor(r, Uint8(30 * i), Uint8(200 - 20 * i), Uint8(90 + 15 * i), 255);
            const SDL_Rect band{0, 100 + 40 * i, 1080, 40};
            SDL_RenderFillRect(r, &band);
        }
    };
    const auto read = [&] {
        std::vector<Uint32> out(std::size_t(1080) * 420);
        const SDL_Rect area{0, 100, 1080, 420};
        SDL_RenderReadPixels(r, &area, SDL_PIXELFORMAT_ARGB8888, out.data(), 1080 * 4);
        return out;
    };
    struct Case {
        const char* text;
        bool texture_first;  // the copy is made from the texture rather than the rendered pixels
        double xscale, yscale;
        eng::Colour colour;
        Uint8 alpha;
    };
    const std::vector<Case> cases = {
        {"Kaasbroodje 7.50", false, 0.5, 0.5, eng::c_white, 255},
        {"Saucijzenbroodje", true, 0.63, 0.63, eng::make_colour(250, 200, 40), 255},
        {"Worstenbroodje", false, 1.37, 1.37, eng::c_black, 150},
        {"Krentenbol", true, 0.8, 1.2, eng::make_colour(20, 90, 200), 90},
    };
    for (const Case& c : cases) {
        // The two calls decide what the copy can be made from. The text's own texture is asked for
        // only in the last comparison, after the copy exists, so a case that starts with find()
        // still tests the copy made from pixels.
        const sdlplat::TextArt art = c.texture_first ? cache.get("fnt_fortnight", eng::HAlign::left, c.text)
                                                     : cache.find("fnt_fortnight", eng::HAlign::left, c.text);
        // The corner lies between pixels and the size is not rounded, while the copy has a whole
        // number of pixels each way. Both draws start at the same corner and still have to light
        // the same pixels.
        const SDL_FRect dst{13.37f, 121.6f, float(art.width * c.xscale), float(art.height * c.yscale)};
        const SDL_Point size = sdlplat::scaled_size(art.width, art.height, c.xscale, c.yscale);
        SDL_Texture* copy = cache.sized(art, size.x, size.y);
        ASSERT_NE(copy, nullptr) << c.text;
        // Asking again for the same size must return the same texture, not an equal one made anew.
        EXPECT_EQ(cache.sized(art, size.x, size.y), copy) << "kept: " << c.text;
        const auto draw = [&](SDL_Texture* t, const SDL_FRect& to) {
            background();
            SDL_SetTextureColorMod(t, eng::red_of(c.colour), eng::green_of(c.colour), eng::blue_of(c.colour));
            SDL_SetTextureAlphaMod(t, c.alpha);
            SDL_RenderCopyF(r, t, nullptr, &to);
            SDL_RenderFlush(r);
            return read();
        };
        const auto from_copy = draw(copy, SDL_FRect{dst.x, dst.y, float(size.x), float(size.y)});
        EXPECT_EQ(from_copy, draw(cache.texture(art), dst)) << c.text;
    }
}

// Draws after a text that is not rendered yet wait with it for the frame's end; they land in
// the order they were asked for, and the frame looks as it does once the texts are kept.
TEST_F(CanvasTest, DrawsBehindTextsBeingRenderedKeepTheirOrder) {
    // Sets font, alignment, colour and alpha anew, because these settings outlast a draw and the
    // frame ends with yellow. Both calls therefore ask for exactly the same picture.
    const auto frame = [&] {
        view.canvas.begin_frame(1080, 1920);
        view.canvas.begin_pass(eng::Pass::screen, 0, 0);
        view.canvas.rect(0, 0, 1080, 600, eng::make_colour(90, 160, 220), 1);
        view.canvas.set_font("fnt_fortnight");
        view.canvas.set_halign(eng::HAlign::left);
        view.canvas.set_colour(eng::c_white);
        view.canvas.set_alpha(1);
        view.canvas.text(100, 100, "Broodje", 1, 1);
        view.canvas.rect(100, 100, 160, 190, eng::make_colour(255, 0, 0), 1);  // over the text's left end
        view.canvas.text(100, 200, "Kaasbroodje 7.50", 0.55, 0.55);
        view.canvas.set_colour(eng::c_black);
        view.canvas.set_alpha(0.25);
        for (int i = 0; i < 4; ++i) view.canvas.text(104 + i, 304 + i, "Krentenbol", 1, 1);  // a shadow
        view.canvas.set_colour(eng::c_yellow);
        view.canvas.set_alpha(1);
        view.canvas.text(100, 300, "Krentenbol", 1, 1);
        // Ends the wait: texts still missing are rendered here and the draws held back behind them
        // run, before the view is read.
        view.canvas.end_frame();
        view.read();
        std::vector<Rgb> out;
        for (int y = 80; y < 420; ++y)
            for (int x = 80; x < 800; ++x) out.push_back(view.pixel(x, y));
        return out;
    };
    const std::uint64_t before = view.canvas.texts().renders();
    const std::vector<Rgb> first = frame();
    // Three texts are new. The four shadow copies and the yellow text on top of them use the same
    // rendering.
    EXPECT_EQ(view.canvas.texts().renders(), before + 3);
    int not_red = 0;
    // Looks at the pixels of the first frame, the one whose draws had to wait, so it comes before
    // the next call, which reads the view anew.
    for (int y = 100; y < 190; ++y)
        for (int x = 100; x < 160; ++x) not_red += view.pixel(x, y) == kRed ? 0 : 1;
    EXPECT_EQ(not_red, 0) << "the rectangle drawn after the text is over it";
    // The texts are kept by now, so this frame can draw without waiting and must still look the
    // same.
    EXPECT_EQ(frame(), first);
    EXPECT_EQ(view.canvas.texts().renders(), before + 3);
}

// The merged shadows a frame's new texts want are made side by side before the waiting draws
// run: each once, and to the bit as a frame whose texts are kept already makes them as it draws.
TEST(CanvasMergedShadows, MadeWhileTheDrawsWaitTheyAreTheOnesMadeAsTheFrameDraws) {
    const std::string page = "Een nieuwe indeling van de shop\nUpgrades en broodjes\nEen kerstachtergrond";
    struct Shadowed {
        const char* font;
        std::string text;
        eng::HAlign align;
        double x, y, scale;
        int blur;  // a block of blur x blur faint copies
        bool outlined;  // a ring of copies first, as outlined texts have
    };
    const std::vector<Shadowed> texts = {
        {"fnt_fortnight", "Krentenbol", eng::HAlign::left, 100, 100, 1, 6, false},
        {"fnt_fortnight2", "Saucijzenbroodje", eng::HAlign::center, 540, 260, 0.8, 6, true},
        {"fnt_fortnight", page, eng::HAlign::center, 540, 420, 0.9, 6, false},  // large: made in bands
        {"fnt_fortnight", "Krentenbol", eng::HAlign::left, 600, 100, 1, 6, false},  // the first again
        {"fnt_fortnight", "7.50", eng::HAlign::right, 980, 900, 1.5, 3, false},
    };
    const auto frame = [&](Offscreen& view) {
        eng::Canvas& c = view.canvas;
        c.begin_frame(1080, 1920);
        c.begin_pass(eng::Pass::screen, 0, 0);
        c.rect(0, 0, 1080, 1100, eng::make_colour(90, 160, 220), 1);
        for (const Shadowed& t : texts) {
            c.set_font(t.font);
            c.set_halign(t.align);
            c.set_valign(eng::VAlign::top);
            if (t.outlined) {
                c.set_colour(eng::make_colour(59, 35, 20));
                c.set_alpha(0.85);
                // Steps of 0.785, about an eighth of a full turn, put the eight copies on a circle
                // of radius 4 around the text.
                for (int i = 0; i < 8; ++i)
                    c.text(t.x + 4 * std::cos(i * 0.785), t.y + 4 * std::sin(i * 0.785), t.text, t.scale, t.scale);
            }
            c.set_colour(eng::c_black);
            // Shares one unit of alpha among the copies: 1/36 each for a blur of 6, 1/9 for a blur
            // of 3.
            c.set_alpha(1.0 / (t.blur * t.blur));
            for (int ix = 0; ix < t.blur; ++ix)
                for (int iy = 0; iy < t.blur; ++iy) {
                    if (ix == 2 && iy == 2) c.view_covered();  // settles no text: the run goes on
                    // The halving is done in whole numbers. A blur of 6 gives offsets of -3 to 2
                    // across and 2 to 7 down; a blur of 3 gives -1 to 1 and 4 to 6.
                    c.text(t.x - t.blur / 2 + ix, t.y + 5 - t.blur / 2 + iy, t.text, t.scale, t.scale);
                }
            c.set_colour(eng::c_yellow);
            c.set_alpha(1);
            c.text(t.x, t.y, t.text, t.scale, t.scale);
            c.begin_pass(eng::Pass::screen, 0, 0);  // settles the text: the next starts a run of its own
        }
        c.end_frame();
        view.read();
        std::vector<Rgb> out;
        for (int y = 0; y < 1100; ++y)
            for (int x = 0; x < 1080; ++x) out.push_back(view.pixel(x, y));
        return out;
    };
    // Two views, each with caches of its own, so that texts rendered for one do not count as kept
    // in the other.
    Offscreen waiting, drawing;
    for (const Shadowed& t : texts) {
        EXPECT_TRUE(waiting.canvas.texts().needs_rendering(t.font, t.align, t.text)) << t.text;
        // Renders the texts beforehand for this view only. Its frame can then merge shadows as it
        // draws, while the other view has to hold its draws back until the texts are there.
        drawing.canvas.texts().get(t.font, t.align, t.text);
    }
    const std::vector<Rgb> made_ahead = frame(waiting), made_inline = frame(drawing);
    EXPECT_EQ(made_ahead, made_inline);
    // One picture a shadowed text, ring and all; the first text drawn again is the same picture.
    EXPECT_EQ(drawing.canvas.composites().made(), texts.size() - 1);
    EXPECT_EQ(waiting.canvas.composites().made(), drawing.canvas.composites().made());
    // A second frame on the view that waited: texts and merged shadows are both kept now. The
    // other view has drawn nothing since, so its counter still serves as the expected number.
    EXPECT_EQ(frame(waiting), made_ahead);
    EXPECT_EQ(waiting.canvas.composites().made(), drawing.canvas.composites().made()) << "kept, not made again";
}

}  // namespace
