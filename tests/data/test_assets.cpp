// The data checked up front: the sprite manifest and its art, every type's sprite, every room's
// placements, and every sprite, sound and font the code names.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/synth/synth.hpp"
#include "shell/game.hpp"
#include "shell/draw.hpp"
#include "shell/rooms.hpp"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are. A path that cannot be opened gives an empty string, not
// an error.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Every string literal of the form "<prefix>..." in the game's sources.
std::set<std::string> names_in_code(const std::string& prefix) {
    std::set<std::string> out;
    // The opening quote must stand right before the prefix and the closing one right after the
    // name, so "obj_shop" matches but "shop/obj_shop.hpp" does not. Group 1 is the name without
    // its quotes.
    const std::regex lit("\"(" + prefix + "[A-Za-z0-9_]+)\"");
    for (const char* dir : {"shell", "round", "shop"}) {
        const fs::path d = fs::path(KW_SOURCE_DIR) / dir;
        if (!fs::exists(d)) continue;
        for (const auto& e : fs::directory_iterator(d)) {
            // A named string, because the regex iterators point into it and it must outlive the
            // loop.
            const std::string text = slurp(e.path());
            for (auto it = std::sregex_iterator(text.begin(), text.end(), lit); it != std::sregex_iterator(); ++it)
                out.insert((*it)[1]);
        }
    }
    return out;
}

TEST(Assets, ManifestLoadsAndEveryArtFileExistsWithItsSize) {
    const eng::SpriteBank& bank = game::sprites();
    // An empty bank would let the loops below pass without checking anything.
    ASSERT_GT(bank.all().size(), 50u);
    // The whitespace before width keeps attributes such as stroke-width from matching, and [^>]*
    // keeps the search inside the svg tag itself.
    const std::regex width_re("<svg[^>]*\\swidth=\"([0-9.]+)");
    const std::regex height_re("<svg[^>]*\\sheight=\"([0-9.]+)");
    for (const eng::Sprite& s : bank.all()) {
        for (const fs::path& art : s.art) {
            ASSERT_TRUE(fs::exists(art)) << s.name << ": " << art;
            const std::string svg = slurp(art);
            std::smatch w, h;
            // Stops the test here on a missing size, since w[1] and h[1] are converted to numbers
            // below.
            ASSERT_TRUE(std::regex_search(svg, w, width_re) && std::regex_search(svg, h, height_re)) << art;
            // A single file holds all frames side by side: 5 frames of width 100 need an image 500
            // wide. With a file per frame, each is 100 wide.
            const int frames_in_file = s.art.size() == 1 ? s.frames : 1;
            EXPECT_EQ(std::stod(w[1]), double(s.width * frames_in_file)) << s.name;
            EXPECT_EQ(std::stod(h[1]), double(s.height)) << s.name;
        }
    }
}

TEST(Assets, EveryTypesSpriteAndEverySpriteTheCodeNamesExists) {
    const eng::SpriteBank& bank = game::sprites();
    for (const eng::ObjectType& t : game::registry().all()) {
        // A type may have no sprite; only a named one must exist.
        if (t.sprite.empty()) continue;
        EXPECT_NE(bank.find(t.sprite), nullptr) << t.name << " -> " << t.sprite;
    }
    for (const std::string& name : names_in_code("spr_")) EXPECT_NE(bank.find(name), nullptr) << name;
}

TEST(Assets, EveryObjectTypeTheCodeNamesIsRegistered) {
    const std::set<std::string> named = names_in_code("obj_");
    // Shows that the scan found the sources; with an empty set the loop below would pass untested.
    ASSERT_GT(named.size(), 100u);
    for (const std::string& name : named) EXPECT_NE(game::registry().find(name), nullptr) << name;
}

TEST(Assets, EveryRoomPlacesRegisteredTypesOnItsOwnLayers) {
    for (const eng::RoomDef& r : game::rooms().all()) {
        std::set<std::string> layers;
        for (const auto& l : r.layers) layers.insert(l.name);
        for (const eng::Placement& p : r.instances) {
            EXPECT_NE(game::registry().find(p.type), nullptr) << r.name << ": " << p.type;
            // Layers are looked up by name within the same room, so a layer that exists only in
            // another room fails.
            EXPECT_TRUE(layers.count(p.layer)) << r.name << ": " << p.type << " on " << p.layer;
        }
    }
    // Rooms the code goes to exist.
    for (const std::string& name : names_in_code("rm_")) EXPECT_NE(game::rooms().find(name), nullptr) << name;
}

TEST(Assets, EverySoundAndFontTheCodeNamesExists) {
    const auto sounds = synth::SoundBook::load(game::default_asset_dir() / "sounds.json");
    for (const std::string& name : names_in_code("snd_")) EXPECT_TRUE(sounds.has(name)) << name;
    // Both parse and at throw on bad input, so a missing or broken font file fails the test here.
    const auto fonts = nlohmann::json::parse(slurp(game::default_asset_dir() / "fonts.json")).at("fonts");
    for (const std::string& name : names_in_code("fnt_")) EXPECT_TRUE(fonts.contains(name)) << name;
    // Fonts can also be picked by number, which the scan for literals cannot see, so numbers 0 to
    // 4 are checked apart.
    for (int n = 0; n <= 4; ++n) EXPECT_TRUE(fonts.contains(game::font_by_number(n))) << n;
}

}  // namespace
