// The client of the real-name service, which confirms a player's identity and age. The last good answer is stored,
// enciphered, so that later start-ups need not ask.
#pragma once

#include "framework/core/singleton_behaviour.hpp"
#include "online/http/pending_post.hpp"
#include "online/requests/cryption.hpp"
#include "online/requests/real_name_records.hpp"

namespace orb {

class IdAuthentic : public SingletonBehaviour<IdAuthentic> {
public:
    enum class IdState { NoRecord = 0, Minor = 1, AdultToConfirm = 2, Adult = 3 };

    using InfoHandler = std::function<void(const std::optional<IDInfo>&)>;
    // Gets the service's own code, or 1001 when no readable answer came.
    using ErrorHandler = std::function<void(int code)>;

    static constexpr int adultAge = 18;

    explicit IdAuthentic(std::string url) : Url(std::move(url)) {}

    // A stored record that cannot be read counts as none.
    void LoadIDInfo();
    IdState idState() const;
    void setIDInfo(const IDInfo& data);

    // Takes the secret as the version record carries it, enciphered.
    void setAppSecret(const std::string& str);

    void sendCheckID(const std::string& checkName, const std::string& checkId, const Object& owner,
                     InfoHandler callbackHandler, ErrorHandler errorHandler);
    void sendQuery(const Object& owner, InfoHandler callbackHandler, ErrorHandler errorHandler);

    static std::string GetSendStr(const std::string& str, const std::string& AppSecret);

protected:
    void update() override { _requests.update(); }

private:
    static constexpr const char* CheckID = "api/open/realNameAuth";
    static constexpr const char* QueryName = "api/open/queryRealName";
    static constexpr int Timeout = 3;

    void Send(const std::string& url, const std::string& data, const Object& owner, InfoHandler callbackHandler,
              ErrorHandler errorHandler);

    std::string Url;
    std::optional<IDInfo> idInfo;
    std::string AppSecret;
    NoCryption _cryption;
    PendingPosts _requests;
};

}  // namespace orb
