// Keeps passwords in the desktop's keyring. Where there is none, a password is not kept at all and the log says so.
#pragma once

#include <future>
#include <memory>
#include <string>

namespace orb {

class CredentialStore {
public:
    // The keyring entries' schema; their one attribute is "name".
    static constexpr const char* schemaName = "games.orbduel.Credential";

    // Without `useKeyring` the player's keyring is left alone, as it should be by tests and tools.
    explicit CredentialStore(bool useKeyring);
    // Gives a write under way a moment to end, then calls it off.
    ~CredentialStore();

    // Replaces what is kept under `name`. Returns at once: a keyring may ask the player to unlock it first.
    void store(std::string name, std::string secret);

    bool busy() const;

private:
    struct Canceller;

    bool useKeyring_;
    std::unique_ptr<Canceller> canceller_;
    std::future<void> lastWrite_;
};

}  // namespace orb
