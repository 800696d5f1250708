/*
 * Turns calls with several arguments into single space-separated lines, in the argument order that
 * tests must repeat to match them.
 */
#include "platform/headless/fakes.hpp"

#include <algorithm>
#include <iostream>

#include "engine/types.hpp"

namespace headless {

// Compares whole lines, so "vibrate" does not count "vibrate 2500 50".
int CallLog::count(const std::string& line) const { return int(std::count(calls.begin(), calls.end(), line)); }

void RecordingVibration::vibrate(int milliseconds, int strength) {
    calls.push_back("vibrate " + std::to_string(milliseconds) + " " + std::to_string(strength));
}

void RecordingGames::increment(const std::string& id, int by) {
    calls.push_back("increment " + id + " " + std::to_string(by));
}

void RecordingGames::submit_score(const std::string& board, double score, const std::string& tag) {
    calls.push_back("submit " + board + " " + eng::number_to_text(score) + " " + tag);
}

void RecordingLog::debug(const std::string& line) {
    // Stored without the echo's "[log] " prefix, so tests match the bare text.
    calls.push_back(line);
    if (echo) std::cerr << "[log] " << line << "\n";
}

}  // namespace headless
