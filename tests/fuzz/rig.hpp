// The whole client, logged in and kept from one input to the next, since a launch costs more than most inputs. The
// stand-in server only holds the line: a target decides every reply and push.
#pragma once

#include <optional>

#include "drive/driver.hpp"
#include "drive/session.hpp"
#include "engine/render/canvas.hpp"
#include "framework/tables/config_data_item.hpp"
#include "online/playerdata/player_data.hpp"
#include "online/requests/envelopes.hpp"
#include "support/temp_dir.hpp"

namespace orb::fuzz {

class Rig {
public:
    // Long frames make an input cheap, and are those of a slow phone.
    static constexpr double frameSeconds = 1.0 / 12;

    Rig();
    ~Rig();

    // Puts the player's data and the tables back as they were at the login, lets `amend` change them, and builds the
    // main scene anew.
    void reset(const std::function<void()>& amend = {});
    // False once something has sent the client back to its start.
    bool inMainScene() const;

    // All three throw Finding if an exception has reached the engine.
    void frame();
    void wait(double seconds);
    bool waitFor(const std::function<bool()>& condition, double atMost);
    // Turns the scene into triangles, which lays out every text on show.
    void paint();

    // Each as if it had just come off the socket.
    void receive(std::string_view frame);
    void push(const std::string& channel, std::string json);
    std::string encipher(std::string_view text) const;

    // Answers the client's requests; unset, all are refused.
    std::function<Response(const std::string& address)> answer;
    // Until the next launch, the server's own services answer, and what they say is reported.
    void letServerSpeak(std::function<void(const std::string& address, const Response&)> onReply,
                        std::function<void(const std::string& channel, const std::string& json)> onPush);
    void relaunch();

    drive::Session& session() { return *session_; }
    drive::Driver driver{[this] { frame(); }};

private:
    std::string fault_;
    std::optional<TempDir> folder_;
    std::optional<drive::Session> session_;
    PlayerData atLogin_;
    std::vector<ConfigDataItem> sheets_;
    std::string signKey_;
    int resets_ = 0;
    bool serverSpeaks_ = false;
    std::optional<Canvas> canvas_;
    DrawList triangles_;
};

}  // namespace orb::fuzz
