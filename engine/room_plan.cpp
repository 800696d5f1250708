/*
 * Names the art pieces of sprites and keeps the table of what each room draws, plays and leads to,
 * as JSON on disk. A piece is a bare sprite name, or name/N when the sprite has several files;
 * art_piece_name writes that form and find_art_piece resolves it to a sprite and file. load and
 * save both walk kLists, so the keys read and the keys written stay the same.
 */
#include "engine/room_plan.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace eng {

int art_file_of(const Sprite& s, int frame) {
    if (s.art.size() <= 1 || s.frames <= 0) return 0;
    // The second modulo brings negative frames into range: with 4 frames, -1 becomes (-1 + 4) % 4
    // = 3. If those 4 frames have only 2 files, the min below turns 3 into file 1.
    const int f = ((frame % s.frames) + s.frames) % s.frames;
    return std::min(f, int(s.art.size()) - 1);
}

std::string art_piece_name(const Sprite& s, int frame) {
    if (s.art.size() <= 1) return s.name;
    return s.name + "/" + std::to_string(art_file_of(s, frame));
}

std::pair<const Sprite*, int> find_art_piece(const SpriteBank& bank, std::string_view name) {
    const auto slash = name.find('/');
    // Without a slash, substr(0, npos) takes the whole name.
    const Sprite* s = bank.find(name.substr(0, slash));
    int file = 0;
    if (s && slash != std::string_view::npos) {
        const std::string_view n = name.substr(slash + 1);
        const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), file);
        // The number must fill the whole suffix, so "x/" and "x/1a" are refused. A sprite of one
        // file refuses even "x/0", because its name is written bare.
        if (ec != std::errc{} || end != n.data() + n.size() || file < 0 || file >= int(s->art.size()) ||
            s->art.size() <= 1)
            s = nullptr;
    } else if (s && s->art.size() > 1) {
        s = nullptr;  // a sprite of several files is named with the file
    }
    if (!s) throw std::runtime_error("room plan: no art piece " + std::string(name));
    return {s, file};
}

namespace {
// A row's lists by their names in the file, in the order they are written.
constexpr std::pair<const char*, std::set<std::string> RoomPlan::Row::*> kLists[] = {
    {"next", &RoomPlan::Row::next},
    {"sounds", &RoomPlan::Row::sounds},
    {"art", &RoomPlan::Row::art},
    {"later", &RoomPlan::Row::later}};
}  // namespace

RoomPlan RoomPlan::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("room plan: cannot open " + file.string());
    RoomPlan plan;
    try {
        const nlohmann::json doc = nlohmann::json::parse(in);
        for (const auto& [room, j] : doc.at("rooms").items()) {
            // The row is made before its lists are read, so a room with no lists still gets an
            // empty row. A missing key counts as an empty list, and repeated names merge in the
            // set.
            Row& r = plan.rooms_[room];
            for (const auto& [key, list] : kLists)
                for (const auto& v : j.value(key, nlohmann::json::array())) (r.*list).insert(v.get<std::string>());
        }
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error("room plan: " + file.string() + ": " + e.what());
    }
    return plan;
}

void RoomPlan::save(const std::filesystem::path& file) const {
    // One room a line group, one list a line: a change to the table reads well in a diff.
    std::ofstream out(file);
    if (!out) throw std::runtime_error("room plan: cannot write " + file.string());
    out << "{\"rooms\": {\n";
    bool first_room = true;
    for (const auto& [room, r] : rooms_) {
        out << (first_room ? "" : ",\n") << "  " << nlohmann::json(room).dump() << ": {\n";
        first_room = false;
        for (std::size_t i = 0; i < std::size(kLists); ++i)
            out << "    \"" << kLists[i].first << "\": " << nlohmann::json(r.*kLists[i].second).dump()
                << (i + 1 < std::size(kLists) ? ",\n" : "\n");
        out << "  }";
    }
    out << "\n}}\n";
    if (!out) throw std::runtime_error("room plan: cannot write " + file.string());
}

const RoomPlan::Row* RoomPlan::find(std::string_view room) const {
    // The map's std::less<> lets a string_view be looked up without building a std::string.
    auto it = rooms_.find(room);
    return it == rooms_.end() ? nullptr : &it->second;
}

std::vector<std::string> RoomPlan::near(std::string_view room) const {
    std::vector<std::string> out{std::string(room)};
    // The comparison below keeps a room that lists itself as a neighbour from appearing twice.
    if (const Row* r = find(room))
        for (const std::string& n : r->next)
            if (n != room) out.push_back(n);
    return out;
}

}  // namespace eng
