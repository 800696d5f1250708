// The values the save file holds, in the order they are declared: key, kind, default and the
// global that is its working copy.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "shell/globals.hpp"

namespace game {

enum class SaveKind { number, boolean };

struct SaveKey {
    const char* key;
    SaveKind kind;
    double number_default;  // used when kind is number
    bool bool_default;      // used when kind is boolean
    // The global read from this key at start, of the key's kind; none for "highscore", which
    // the controller keeps as its own `Highscore`.
    double Globals::*number_copy = nullptr;
    bool Globals::*bool_copy = nullptr;
};

constexpr std::size_t kSaveKeyCount = 88;

// Every key of the save file, in declaration order.
const std::array<SaveKey, kSaveKeyCount>& save_schema();

// Position of a key in save_schema(), or nothing when the schema lacks it.
std::optional<std::size_t> save_key_index(std::string_view key);

}  // namespace game
