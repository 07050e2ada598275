/*
 * Reads one command line into Words, carries it out through a Driver on the session's frames, and
 * gives the result as JSON. run() fills in the answer, while execute() turns any standard
 * exception into an error answer, so a failed command does not end the session.
 */
#include "drive/commands.hpp"

#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

#include "drive/board_driver.hpp"
#include "drive/session.hpp"
#include "engine/json/record.hpp"
#include "engine/render/window.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/text.hpp"

namespace orb::drive {
namespace {

using Json = nlohmann::ordered_json;

// Takes a line apart from left to right; each read uses up what it returns, so the order of calls
// is the order of arguments.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    template <class T>
    T next() {
        T value{};
        if (!(stream_ >> value)) throw DriveError("an argument is missing or malformed");
        return value;
    }
    // Braces fix the order of the two reads, which parentheses would leave open.
    Vec2 point() { return {next<float>(), next<float>()}; }
    CellCoordinate cell() { return {next<int>(), next<int>()}; }
    // Skips blanks first, so trailing ones do not count as another argument.
    bool atEnd() { return (stream_ >> std::ws).eof(); }
    // Keeps inner and trailing blanks, for names and texts made of several words. Unlike next(),
    // it gives an empty text if nothing is left.
    std::string rest() {
        std::string text;
        std::getline(stream_ >> std::ws, text);
        return text;
    }

private:
    std::istringstream stream_;
};

Key keyNamed(std::string name) {
    static const std::map<std::string, Key> keys = {
        {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"left", Key::Left},
        {"right", Key::Right},         {"home", Key::Home},     {"end", Key::End},
        {"enter", Key::Enter},         {"return", Key::Enter},  {"tab", Key::Tab},
        {"escape", Key::Escape}};
    // The character goes in as unsigned because std::tolower is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (!keys.contains(name)) throw DriveError("there is no key " + name);
    return keys.at(name);
}

// A rectangle is given as left, bottom, width and height.
void listNodes(const Node& parent, const std::string& prefix, Json& nodes) {
    for (const auto& node : parent.children()) {
        // A hidden node is left out with everything under it. Otherwise a parent comes before its
        // children, with paths such as "Menu/Play" in the form that Driver looks up.
        if (!Driver::isShown(*node)) continue;
        const Rect rect = node->worldRect();
        const Text* label = node->get<Text>();
        nodes.push_back({{"path", prefix + node->name()},
                         {"rect",
                          {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.size().x),
                           std::lround(rect.size().y)}},
                         {"text", label ? label->text() : ""}});
        listNodes(*node, prefix + node->name() + "/", nodes);
    }
}

void run(Session& session, Words words, Json& answer) {
    Driver driver([&] { session.frame(); });
    const auto command = words.next<std::string>();
    if (command == "wait") {
        driver.wait(words.next<double>());
    } else if (command == "until") {
        const auto name = words.next<std::string>();
        driver.until(name, words.atEnd() ? 30 : words.next<double>());
    } else if (command == "tap") {
        driver.tap(words.rest());
    } else if (command == "drag") {
        // Read in a statement of its own, since the order in which two arguments of one call are
        // evaluated is not fixed.
        const Vec2 from = words.point();
        driver.drag(from, words.point());
    } else if (command == "cell") {
        tapCell(driver, words.cell());
    } else if (command == "swap") {
        const CellCoordinate from = words.cell();
        swapCells(driver, from, words.cell());
    } else if (command == "board") {
        // Parsed again so that the cells nest in the answer as JSON and not as a quoted string.
        answer["cells"] = Json::parse(writeRecord(cellsOnShow()));
        answer["ready"] = playerMayMove();
    } else if (command == "type") {
        driver.type(words.rest());
    } else if (command == "key") {
        driver.key(keyNamed(words.rest()));
    } else if (command == "text") {
        answer["text"] = driver.text(words.rest());
    } else if (command == "tree") {
        // The assignment yields a reference to the stored array, so the nodes land in the answer
        // itself.
        listNodes(engine().scenes().stage(), "", answer["nodes"] = Json::array());
    } else if (command == "shot") {
        session.window().screenshot(words.rest());
    } else {
        throw DriveError("there is no command " + command);
    }
}

}  // namespace

std::string execute(Session& session, const std::string& line) {
    Json answer{{"ok", true}};
    try {
        run(session, Words(line), answer);
    } catch (const std::exception& failure) {
        // Replaces the whole answer, dropping fields that the command had set before it failed.
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // Bytes that are not valid UTF-8 are replaced; by default they would throw, and here outside
    // the try.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace orb::drive
