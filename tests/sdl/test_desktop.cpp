// The desktop services: save folder, date, links, notices.
#include <gtest/gtest.h>

#include "platform/desktop.hpp"
#include "platform/headless/fakes.hpp"
#include "platform/sdl/frame_loop.hpp"
#include "sdl/offscreen.hpp"

namespace {

// Checks the desktop services one at a time, each built directly by its test, without a world or a
// frame loop. Services that report through a log get a recording one, so a test can tell an action
// from a logged refusal. Notices are tested twice: first as a queue that advance() moves on, then
// as pixels, where a painter draws the queue onto an offscreen canvas and the lit area is
// measured.
TEST(DesktopSaveArea, AGivenFolderIsMadeIfMissing) {
    sdltest::TempFolder temp;
    const auto folder = temp.path() / "deep" / "saves";
    desktop::SaveArea area(folder);
    EXPECT_EQ(area.folder(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(DesktopClock, GivesACalendarDate) {
    // Only ranges are checked, because the real date differs from run to run.
    const eng::LocalDate d = desktop::Clock().today();
    EXPECT_GE(d.year, 2024);
    EXPECT_TRUE(d.month >= 1 && d.month <= 12);
    EXPECT_TRUE(d.day >= 1 && d.day <= 31);
}

TEST(DesktopLinks, OnlyWebLinksAreOpened) {
    struct Case {
        const char* url;
        bool opened;
    };
    const std::vector<Case> cases = {
        {"https://example.org/kwamboletbroodje", true},
        {"HTTP://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--evil", false},
        {"", false},
    };
    for (const Case& c : cases) {
        headless::RecordingLog log;
        headless::RecordingMessages messages;
        std::vector<std::string> opened;
        desktop::Links links(log, messages, [&](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        links.open(c.url);
        EXPECT_EQ(opened.size(), c.opened ? 1u : 0u) << c.url;
        EXPECT_EQ(log.calls.size(), c.opened ? 0u : 1u) << c.url;
    }
}

// A desktop without a program to open links (no xdg-open): the log says why and the player is
// told where the link leads, instead of a button that silently does nothing.
TEST(DesktopLinks, ALinkThatCannotBeOpenedIsLoggedAndShown) {
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", "", 1);
    headless::RecordingLog log;
    headless::RecordingMessages messages;
    desktop::Links links(log, messages);
    links.open("https://example.org/kwamboletbroodje");
    setenv("PATH", path.c_str(), 1);
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_NE(log.calls[0].find("xdg-open"), std::string::npos) << log.calls[0];
    ASSERT_EQ(messages.calls.size(), 1u);
    EXPECT_NE(messages.calls[0].find("https://example.org/kwamboletbroodje"), std::string::npos);
}

TEST(DesktopVibration, WithoutARumbleDeviceItLogs) {
    headless::RecordingLog log;
    desktop::Vibration vibration(log);
    vibration.vibrate(100, 50);
    // This machine has no haptic device; where one exists the line is not written.
    if (SDL_NumHaptics() == 0) {
        EXPECT_TRUE(log.has("vibrate 100 ms at strength 50"));
    }
}

TEST(DesktopNotices, QueueAndLastAboutThreeSecondsEach) {
    desktop::Notices notices;
    notices.show("Eerste");
    notices.show("Tweede");
    EXPECT_EQ(notices.current(), "Eerste");
    EXPECT_GT(notices.current_alpha(), 0);
    // A waiting notice does not use up its time: kSteps calls finish the first, and the second
    // then needs kSteps of its own.
    for (int i = 0; i < desktop::Notices::kSteps; ++i) notices.advance();
    EXPECT_EQ(notices.current(), "Tweede");
    for (int i = 0; i < desktop::Notices::kSteps; ++i) notices.advance();
    EXPECT_TRUE(notices.empty());
}

TEST(DesktopNotices, AreDrawnOverTheView) {
    sdltest::Offscreen view;
    desktop::Notices notices;
    notices.show("Geen verbinding met de server. Probeer het later nog eens, dan lukt het vast wel.");
    for (int i = 0; i < 30; ++i) notices.advance();  // past the fade-in
    sdlplat::NoticePainter painter;
    painter.draw(view.canvas, notices);
    view.read();
    // The bounds leave room on a 1080 x 1920 view: a right edge below 1000 keeps over 80 pixels
    // free, a bottom edge below 1770 keeps over 150.
    const SDL_Rect box = view.lit_box(0, 1200, 1080, 1920);
    EXPECT_GT(box.w, 600) << "the long line is wrapped inside a wide box";
    EXPECT_LT(box.x + box.w, 1000);
    EXPECT_LT(box.y + box.h, 1920 - 150) << "near the bottom, clear of the edge";
    EXPECT_TRUE(view.canvas.state().font.empty()) << "the game's draw state is left as it was";
}

// A web address is one long word: the text shrinks to fit instead of running off the screen.
TEST(DesktopNotices, AWordWiderThanTheBoxStaysOnTheScreen) {
    sdltest::Offscreen view;
    desktop::Notices notices;
    notices.show("Je vindt hem op:\nhttps://kwamboletbroodje.example.org/community/uitnodiging/kerst");
    for (int i = 0; i < 30; ++i) notices.advance();
    sdlplat::NoticePainter painter;
    painter.draw(view.canvas, notices);
    view.read();
    const SDL_Rect box = view.lit_box(0, 1200, 1080, 1920);
    EXPECT_GT(box.x, 20) << "clear of the left edge";
    EXPECT_LT(box.x + box.w, 1060) << "clear of the right edge";
}

}  // namespace

namespace {

// The data folder: the one given, else the one beside the program, else the source tree's; none
// found is one sentence naming every place looked in.
TEST(DesktopDataFolder, GivenThenBesideTheProgramThenTheSourceTree) {
    sdltest::TempFolder temp;
    const auto beside = temp.path() / "share" / "kwambolet", source = temp.path() / "source" / "assets";
    const auto given = temp.path() / "mine", empty = temp.path() / "empty";
    for (const auto& f : {beside, source, given, empty}) std::filesystem::create_directories(f);
    for (const auto& f : {beside, source, given}) sdltest::write_file(f / "sprites.json", "{}");
    // An absolute folder stands for the one beside the program here.
    EXPECT_EQ(desktop::find_data_folder({}, beside, source), beside);
    EXPECT_EQ(desktop::find_data_folder({}, empty, source), source);
    EXPECT_EQ(desktop::find_data_folder(given, beside, source), given);
    auto sentence = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    const std::string none = sentence([&] { desktop::find_data_folder({}, empty, temp.path() / "nowhere"); });
    EXPECT_NE(none.find(empty.string()), std::string::npos) << none;
    EXPECT_NE(none.find((temp.path() / "nowhere").string()), std::string::npos) << none;
    EXPECT_NE(none.find("--assets"), std::string::npos) << none;
    const std::string bad = sentence([&] { desktop::find_data_folder(empty, beside, source); });
    EXPECT_NE(bad.find(empty.string()), std::string::npos) << bad;
    EXPECT_NE(bad.find("--assets"), std::string::npos) << bad;
}

}  // namespace
