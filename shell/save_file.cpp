#include "shell/save_file.hpp"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/files.hpp"
#include "shell/save_codec.hpp"

namespace game {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

const char* kind_name(SaveKind kind) {
    return kind == SaveKind::number ? "number" : "bool";
}

// ---- JSON ----

// Whole numbers go out without a fraction; the others get the shortest text that reads back
// as the same double.
Json json_number(double value) {
    constexpr double kExactLimit = 9007199254740992.0;  // 2^53
    const bool whole = std::trunc(value) == value && std::abs(value) <= kExactLimit;
    // 3.0 is written as 3 and 0.5 stays 0.5. Negative zero stays a double because an integer would
    // lose its sign, and the limit keeps the cast within the int64 range.
    if (whole && !(value == 0 && std::signbit(value))) return std::int64_t(value);
    return value;
}

bool is_digit(std::string_view text, std::size_t at) {
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

std::size_t skip_digits(std::string_view text, std::size_t at) {
    while (is_digit(text, at)) ++at;
    return at;
}

// The JSON number grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool is_json_number(std::string_view text) {
    std::size_t at = text.starts_with('-') ? 1 : 0;
    if (!is_digit(text, at)) return false;
    // A leading zero must stand alone, so 01 stops after the 0 and fails the end-of-text test at
    // the bottom.
    at = text[at] == '0' ? at + 1 : skip_digits(text, at);
    if (at < text.size() && text[at] == '.') {
        if (!is_digit(text, ++at)) return false;
        at = skip_digits(text, at);
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        if (++at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (!is_digit(text, at)) return false;
        at = skip_digits(text, at);
    }
    return at == text.size();
}

// Reads the number the way the JSON parser does (it honours the locale's decimal point).
bool overflows_double(std::string_view number) {
    // strtod expects the locale's decimal point: under a comma locale 1.5e999 must become 1,5e999,
    // or it would be read as 1 and pass as finite.
    std::string text(number);
    const char point = *std::localeconv()->decimal_point;
    for (char& c : text)
        if (c == '.') c = point;
    return !std::isfinite(std::strtod(text.c_str(), nullptr));
}

// Index just past the JSON string whose quote is at `at` (the end of the text if it is open).
std::size_t skip_string(std::string_view text, std::size_t at) {
    for (++at; at < text.size(); ++at) {
        // The character after a backslash is skipped, so an escaped quote does not end the string.
        if (text[at] == '\\')
            ++at;
        else if (text[at] == '"')
            return at + 1;
    }
    return text.size();
}

// The JSON parser rejects a whole text for one number beyond the double range; such a number
// becomes null here so that only its member is skipped, like any member of the wrong kind.
void null_out_overflowing_numbers(std::string& text) {
    // {"a":1e999} becomes {"a":null}. Strings are copied whole, so digits inside them stay
    // untouched, and malformed numbers are copied too, which leaves their rejection to the parser.
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at + 1;
        if (text[at] == '"') {
            end = skip_string(text, at);
        } else if (text[at] == '-' || is_digit(text, at)) {
            end = std::min(text.find_first_not_of("0123456789+-.eE", at), text.size());
            const std::string_view number(text.data() + at, end - at);
            if (is_json_number(number) && overflows_double(number)) {
                out += "null";
                at = end;
                continue;
            }
        }
        out.append(text, at, end - at);
        at = end;
    }
    text = std::move(out);
}

Json parse_object(std::string text) {
    null_out_overflowing_numbers(text);
    Json doc = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) throw SaveError("body is not a JSON object");
    return doc;
}

// ---- files ----

// Reads the whole file, refusing one whose body could not be a save.
std::string read_capped(const fs::path& path) {
    constexpr std::size_t kMaxFile = kSaveHeaderSize + kMaxSaveBody;
    try {
        std::string bytes = eng::read_file(path, kMaxFile);
        if (bytes.size() > kMaxFile) throw SaveError("body is larger than 1 MiB");
        return bytes;
    } catch (const eng::FileError& failure) {
        throw SaveError(failure.what());
    }
}

SaveValue value_or_default(const std::optional<SaveValue>& value, std::size_t index) {
    if (value) return *value;
    const SaveKey& entry = save_schema()[index];
    if (entry.kind == SaveKind::number) return entry.number_default;
    return entry.bool_default;
}

std::string body_text(const std::array<std::optional<SaveValue>, kSaveKeyCount>& values) {
    Json doc = Json::object();
    for (std::size_t i = 0; i < kSaveKeyCount; ++i) {
        const SaveValue value = value_or_default(values[i], i);
        if (const bool* flag = std::get_if<bool>(&value))
            doc[save_schema()[i].key] = *flag;
        else
            doc[save_schema()[i].key] = json_number(std::get<double>(value));
    }
    return doc.dump();
}

}  // namespace

// The log is held by reference and must outlive this object. No file is read yet: until a load or
// a set, values come from the schema defaults.
SaveFile::SaveFile(fs::path folder, eng::Log& log, std::int64_t seed)
    : folder_(std::move(folder)), log_(log), seed_(seed) {}

fs::path SaveFile::file_path() const {
    // With prefix 0 and name save this is 0save.ssave in the folder; before the first load the
    // prefix is empty.
    return folder_ / (prefix_ + name_ + ".ssave");
}

void SaveFile::set_protection(int mode) {
    // The header holds the mode in one byte, so a larger number would be cut down in save() and
    // name another mode: 257 would turn into 1.
    if (mode < 0 || mode > 255)
        throw std::logic_error("save protection mode out of range: " + std::to_string(mode));
    protection_ = mode;
}

// ---- values ----

std::size_t SaveFile::index_of(std::string_view key) const {
    if (const auto index = save_key_index(key)) return *index;
    throw std::logic_error("unknown save key: " + std::string(key));
}

SaveValue SaveFile::current(std::size_t index) const {
    return value_or_default(values_[index], index);
}

SaveValue SaveFile::get(std::string_view key) const {
    return current(index_of(key));
}

double SaveFile::get_number(std::string_view key) const {
    const SaveValue value = get(key);
    if (const double* number = std::get_if<double>(&value)) return *number;
    throw std::logic_error("save key is not a number: " + std::string(key));
}

bool SaveFile::get_bool(std::string_view key) const {
    const SaveValue value = get(key);
    if (const bool* flag = std::get_if<bool>(&value)) return *flag;
    throw std::logic_error("save key is not a bool: " + std::string(key));
}

void SaveFile::assign(std::size_t index, double value) {
    // Tested before the kind, since JSON has no form for infinity or NaN. A bool key turns 0.5
    // into false and 1 into true.
    if (!std::isfinite(value)) return refuse(index, "a number that is not finite");
    if (save_schema()[index].kind == SaveKind::boolean)
        values_[index] = value >= 1;
    else
        values_[index] = value;
}

void SaveFile::assign(std::size_t index, bool value) {
    if (save_schema()[index].kind == SaveKind::number) return refuse(index, "a bool");
    values_[index] = value;
}

void SaveFile::refuse(std::size_t index, std::string_view what) {
    const SaveKey& entry = save_schema()[index];
    log_.debug("save: ignored " + std::string(what) + " for the " + kind_name(entry.kind) + " key \"" +
               entry.key + "\"");
}

SaveFile& SaveFile::set(std::string_view key, double value) {
    assign(index_of(key), value);
    return *this;
}

SaveFile& SaveFile::set(std::string_view key, bool value) {
    assign(index_of(key), value);
    return *this;
}

SaveFile& SaveFile::set(std::string_view key, const std::string&) {
    // The key is still looked up, so an undeclared one throws even though the text is dropped.
    refuse(index_of(key), "a text");
    return *this;
}

SaveFile& SaveFile::set(std::string_view key, const SaveValue& value) {
    std::visit([&](auto v) { set(key, v); }, value);
    return *this;
}

// ---- file ----

bool SaveFile::load(const std::string& prefix) {
    if (held_ && prefix == prefix_) {
        // The file as the kept save leaves it: every value it writes.
        values_ = held_->values;
        return true;
    }
    if (held_) write(*std::exchange(held_, std::nullopt));  // another file: this one is done
    prefix_ = prefix;
    unreadable_file_.reset();  // each load decides anew whether there is a file worth keeping
    const fs::path path = file_path();
    std::error_code error;
    if (!fs::exists(path, error)) {
        if (std::exchange(told_missing_, path) != path) log_.debug("save: no " + path.filename().string() + " yet");
        return false;
    }
    told_missing_.clear();
    try {
        read_file(path);
    } catch (const SaveError& failure) {
        log_.debug("save: cannot load " + path.filename().string() + ": " + failure.what());
        unreadable_file_ = path;
        return false;
    }
    return true;
}

// Every check comes before the first value changes, so a failure leaves the values as they were.
void SaveFile::read_file(const fs::path& path) {
    const std::string file = read_capped(path);
    const std::uint8_t mode = read_save_mode(file);
    const Json doc =
        parse_object(decode_save_body(std::string_view(file).substr(kSaveHeaderSize), mode, seed_));
    for (const auto& member : doc.items())
        if (!save_key_index(member.key())) throw SaveError("undeclared member \"" + member.key() + "\"");
    // A declared key missing from the file keeps its value in memory; a null or text member is
    // only logged.
    for (const auto& member : doc.items()) {
        const std::size_t index = index_of(member.key());
        const Json& value = member.value();
        if (value.is_boolean())
            assign(index, value.get<bool>());
        else if (value.is_number())
            assign(index, value.get<double>());
        else
            refuse(index, std::string("a ") + value.type_name());
    }
}

// The file that could not be read may still be worth something to a person: it goes aside
// under a name of its own. The first such copy stays for good, since it is the one most likely to
// hold real progress (later ones tend to be the defaults written over it).
void SaveFile::keep_bad_copy(const fs::path& unreadable) {
    try {
        const eng::CopyAside kept = eng::copy_aside(unreadable, ".bad");
        log_.debug("save: kept the unreadable file as " + kept.copy.filename().string());
        for (const fs::path& old : kept.dropped) log_.debug("save: removed the older copy " + old.filename().string());
    } catch (const eng::FileError& failure) {
        throw SaveError(std::string("cannot keep a copy of the unreadable file: ") + failure.what());
    }
}

bool SaveFile::save() {
    Written written{values_, protection_, file_path(), std::exchange(unreadable_file_, std::nullopt)};
    if (!holding_) return write(written);
    // A copy an earlier kept save still owes is owed by this one.
    if (held_ && !written.unreadable) written.unreadable = held_->unreadable;
    held_ = std::move(written);
    return true;
}

bool SaveFile::write(const Written& w) {
    bool copied = !w.unreadable;
    try {
        const auto mode = std::uint8_t(w.protection);
        const std::string bytes = make_save_header(mode) + encode_save_body(body_text(w.values), mode, seed_);
        if (w.unreadable) keep_bad_copy(*w.unreadable);
        copied = true;
        eng::replace_file(w.path, bytes);
    } catch (const std::runtime_error& failure) {  // SaveError, eng::FileError
        log_.debug("save: cannot save " + w.path.filename().string() + ": " + failure.what());
        if (!copied && !unreadable_file_) unreadable_file_ = w.unreadable;  // the next save tries again
        return false;
    }
    return true;
}

void SaveFile::hold_writes() {
    holding_ = true;
}

bool SaveFile::write_held() {
    holding_ = false;
    if (!held_) return true;
    return write(*std::exchange(held_, std::nullopt));
}

// ---- the game's protocol ----

void SaveFile::store(std::initializer_list<SaveEntry> entries) {
    // A missing or unreadable file does not stop the store: the values in memory are then the
    // base, and save() writes them with the changes.
    load(kSavePrefix);
    for (const SaveEntry& entry : entries) set(entry.key, entry.value);
    save();
}

// A change that reads first, such as adding 1 to a counter, works on the value just loaded. If it
// throws, save() is not reached and the file stays as it was, but values already set remain in
// memory.
void SaveFile::store(const std::function<void(SaveFile&)>& change) {
    load(kSavePrefix);
    change(*this);
    save();
}

}  // namespace game
