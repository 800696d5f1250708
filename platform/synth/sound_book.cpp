// The book of all sound recipes, read once at start-up.
#include <algorithm>
#include <atomic>
#include <exception>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/synth/recipe.hpp"

namespace synth {

// Recipes are kept by name in a sorted map, and parse reads and checks the whole document before
// it returns a book. load only adds file reading and the file's name in errors. Length and loop
// queries read the stored recipe, while render makes the samples anew at each call. These special
// members are defined here because destroying a unique_ptr needs the full Recipe type, which the
// public header only declares.
SoundBook::SoundBook() = default;
SoundBook::SoundBook(SoundBook&&) noexcept = default;
SoundBook& SoundBook::operator=(SoundBook&&) noexcept = default;
SoundBook::~SoundBook() = default;

SoundBook SoundBook::load(const std::filesystem::path& sounds_json) {
    std::ifstream in(sounds_json, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the sound recipes " + sounds_json.string());
    std::stringstream text;
    text << in.rdbuf();
    try {
        return parse(text.str());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(sounds_json.filename().string() + ": " + e.what());
    }
}

SoundBook SoundBook::parse(std::string_view json_text) {
    // The false turns off the library's exceptions, so bad text comes back as a discarded value
    // and is reported below.
    nlohmann::json doc = nlohmann::json::parse(json_text, nullptr, false);
    if (doc.is_discarded()) throw std::runtime_error("not valid JSON");
    if (!doc.is_object() || !doc.contains("sounds") || !doc["sounds"].is_object())
        throw std::runtime_error("no \"sounds\" object");
    for (auto& [key, value] : doc.items())
        if (key != "sounds" && key != "instruments") throw std::runtime_error("unknown field '" + key + "'");
    // Without instruments an empty object stands in, so read_recipe can count on an object.
    nlohmann::json instruments = doc.value("instruments", nlohmann::json::object());
    if (!instruments.is_object()) throw std::runtime_error("\"instruments\" must be an object");

    for (auto& [name, fields] : instruments.items()) check_instrument(name, fields);

    SoundBook book;
    for (auto& [name, sound] : doc["sounds"].items())
        book.recipes_.emplace(name, std::make_unique<Recipe>(read_recipe(name, sound, instruments)));
    return book;
}

const Recipe& SoundBook::recipe(std::string_view name) const {
    // The map's std::less<> lets a string_view be looked up without building a string.
    auto it = recipes_.find(name);
    if (it == recipes_.end()) throw std::out_of_range("no sound named " + std::string(name));
    return *it->second;
}

bool SoundBook::has(std::string_view name) const {
    return recipes_.find(name) != recipes_.end();
}

std::vector<std::string> SoundBook::names() const {
    std::vector<std::string> out;
    for (auto& [name, recipe] : recipes_) out.push_back(name);
    return out;
}

double SoundBook::length_seconds(std::string_view name) const {
    return static_cast<double>(recipe(name).total_samples) / sample_rate;
}

bool SoundBook::loops(std::string_view name) const {
    return recipe(name).loop;
}

Pcm SoundBook::render(std::string_view name) const {
    return render_recipe(recipe(name));
}

std::vector<Pcm> SoundBook::render_all() const {
    std::vector<const Recipe*> todo;
    for (auto& [name, recipe] : recipes_) todo.push_back(recipe.get());
    // Sized before the threads start, so each worker writes only its own slots without a lock, and
    // results keep the map's order.
    std::vector<Pcm> out(todo.size());
    std::atomic<std::size_t> next = 0;
    std::mutex failed_lock;
    std::exception_ptr failed;  // rethrown here rather than ending the program from a worker
    auto work = [&] {
        try {
            // The atomic increment hands each index to one worker.
            for (std::size_t i; (i = next++) < todo.size();) out[i] = render_recipe(*todo[i]);
        } catch (...) {
            std::lock_guard lock(failed_lock);
            failed = std::current_exception();
            // Makes the other workers stop after the recipe they are on.
            next = todo.size();
        }
    };
    {
        // hardware_concurrency may return 0, hence the lower bound. The calling thread works too,
        // so 8 workers means 7 new threads.
        unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
        std::vector<std::jthread> threads;
        for (unsigned k = 1; k < workers; ++k) threads.emplace_back(work);
        work();
    }
    // The jthreads have joined at the end of the block above, so failed and out can be read
    // without the lock.
    if (failed) std::rethrow_exception(failed);
    return out;
}

}  // namespace synth
