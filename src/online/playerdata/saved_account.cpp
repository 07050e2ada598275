/*
 * Makes three separate writes under fixed keys, first the account name, then login state 2, then
 * the password, so a reader that comes in between can meet a new name beside an old password.
 */
#include "online/playerdata/saved_account.hpp"

#include "engine/engine.hpp"
#include "engine/storage/credential_store.hpp"
#include "engine/storage/stored_settings.hpp"

namespace orb {
namespace {

constexpr const char* _account = "account";
constexpr const char* _loginStatus = "loginState";
constexpr const char* _pwd = "pwd";
constexpr int loggedInByAccount = 2;

}  // namespace

void saveAccount(const std::string& account, const std::string& password) {
    engine().storage().setText(_account, account);
    engine().storage().setInt(_loginStatus, loggedInByAccount);
    engine().credentials().store(_pwd, password);
}

}  // namespace orb
