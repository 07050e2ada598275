#include "devserver/net/outside_services.hpp"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "devserver/core/hub.hpp"
#include "engine/crypto/md5.hpp"
#include "online/requests/cryption.hpp"
#include "online/requests/real_name_records.hpp"

namespace orb::dev {
namespace {

enum RealNameCode { BadSignature = 1002, NoSuchPlayer = 1003, NotVerified = 1004 };

const HttpAnswer unavailable{503, ""};
constexpr char checkedRegion[] = "Beijing";

// The values are not percent-encoded.
std::string formValue(const std::string& form, const std::string& name) {
    const auto at = ("&" + form).find("&" + name + "=");
    if (at == std::string::npos) return {};
    const auto start = at + name.size() + 1;
    return form.substr(start, form.find('&', start) - start);
}

bool isSigned(const std::string& form, const std::string& secret) {
    const std::string parameters = form.substr(0, form.rfind("&sign="));
    return form == parameters + "&sign=" + md5Hex(parameters + ":" + secret);
}

// An identity number has 18 characters; the seventh to the fourteenth are the date of birth. 0 if it is not one.
int ageOf(const std::string& number, Millis now) {
    using namespace std::chrono;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (number.size() != 18 || !std::all_of(number.begin(), number.end() - 1, isDigit)) return 0;
    const auto digits = [&](int from, int count) { return std::stoi(number.substr(from, count)); };
    const year_month_day born = year(digits(6, 4)) / digits(10, 2) / digits(12, 2);
    const year_month_day today = floor<days>(sys_time<milliseconds>(milliseconds(now)));
    if (!born.ok()) return 0;
    const bool birthdayToCome = today.month() / today.day() < born.month() / born.day();
    return std::max(0, static_cast<int>((today.year() - born.year()).count()) - birthdayToCome);
}

HttpAnswer refuse(RealNameCode code, const char* why) {
    return {200, writeRecord(CheckIDResp{code, std::nullopt, why})};
}

}  // namespace

std::optional<HttpAnswer> OutsideServices::answer(const HttpCall& call) {
    const std::string api = fmt::format("{}api/open/", realNamePath);
    if (call.path == versionPath) return version();
    if (call.path == geoPath) return region();
    if (call.path == api + "realNameAuth") return realName(call.body, true);
    if (call.path == api + "queryRealName") return realName(call.body, false);
    return std::nullopt;
}

HttpAnswer OutsideServices::version() const {
    return {200, writeRecord(
                     VersionJson{.Version = 1,
                                 .CheckIds = scenario_ != RealName::Off,
                                 .AppSecret = Cryption(keys_.handshakeKey).ConductEncryption(keys_.appSecret).value(),
                                 .regionNames = {checkedRegion}})};
}

HttpAnswer OutsideServices::region() const {
    if (scenario_ == RealName::Down) return unavailable;
    const char* regionName = scenario_ == RealName::Elsewhere ? "Hainan" : checkedRegion;
    return {200, writeRecord(IPInfo{"success", "China", "127.0.0.1", regionName})};
}

HttpAnswer OutsideServices::realName(const std::string& form, bool isSubmission) {
    if (scenario_ == RealName::Down) return unavailable;
    if (!isSigned(form, keys_.appSecret)) return refuse(BadSignature, "bad signature");
    Player* player = hub_.findPlayer(formValue(form, "player_id"));
    if (!player) return refuse(NoSuchPlayer, "no such player");

    // Of a submission only the age is kept.
    IDInfo person{.real_name = formValue(form, "real_name"), .id_card = formValue(form, "id_card"), .pi = player->id};
    if (isSubmission) {
        const int age = ageOf(person.id_card, hub_.now());
        if (age == 0 || scenario_ == RealName::Reject) return refuse(NotVerified, "not verified");
        person.ids.md5_id_card = md5Hex(person.id_card);
        player->verifiedAge = age;
        hub_.commit(*player);
    }
    switch (scenario_) {
        case RealName::Adult:
        case RealName::Pending: person.age = 30; break;
        case RealName::Minor: person.age = 15; break;
        case RealName::Reject: break;
        default: person.age = player->verifiedAge;
    }
    person.status = person.age == 0 ? 0 : scenario_ == RealName::Pending ? 2 : 1;
    return {200, writeRecord(CheckIDResp{0, person, "ok"})};
}

}  // namespace orb::dev
