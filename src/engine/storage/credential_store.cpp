/*
 * Writes secrets through libsecret on background threads, one after another. Each new write takes
 * over the future of the one before, so lastWrite_ stands for the whole chain, and busy and the
 * destructor need to look at nothing else.
 */
#include "engine/storage/credential_store.hpp"

#include <libsecret/secret.h>

#include "engine/log.hpp"

namespace orb {
namespace {

constexpr std::chrono::seconds patienceAtExit{1};

void writeToKeyring(const std::string& name, const std::string& secret, GCancellable* cancellable) {
    static const SecretSchema schema{
        CredentialStore::schemaName, SECRET_SCHEMA_NONE, {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};
    GError* error = nullptr;
    if (secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, "Orbduel", secret.c_str(), cancellable, &error,
                                   "name", name.c_str(), nullptr)) {
        return;
    }
    Log::error("The credential \"{}\" is not kept: {}", name, error ? error->message : "the keyring refused it");
    g_clear_error(&error);
}

}  // namespace

// Shared by all writes of a store, so one cancel reaches those still queued too.
struct CredentialStore::Canceller {
    GCancellable* handle = g_cancellable_new();
    ~Canceller() { g_object_unref(handle); }
};

CredentialStore::CredentialStore(bool useKeyring) : useKeyring_(useKeyring) {}

CredentialStore::~CredentialStore() {
    if (!lastWrite_.valid()) return;
    lastWrite_.wait_for(patienceAtExit);
    g_cancellable_cancel(canceller_->handle);
    // The writes use the raw handle, so they must have ended before canceller_ goes.
    lastWrite_.wait();
}

void CredentialStore::store(std::string name, std::string secret) {
    if (!useKeyring_) return Log::error("The credential \"{}\" is not kept: no keyring is in use", name);

    if (!canceller_) canceller_ = std::make_unique<Canceller>();
    // Each write waits for the one before it, so the last password given is the one that stays.
    auto write = [earlier = std::move(lastWrite_), name = std::move(name), secret = std::move(secret),
                  cancellable = canceller_->handle]() mutable {
        // Blocks this write's own thread, not the caller of store.
        if (earlier.valid()) earlier.get();
        writeToKeyring(name, secret, cancellable);
    };
    // The old future was moved into the task. Had it stayed here, this assignment would block
    // until its write was done.
    lastWrite_ = std::async(std::launch::async, std::move(write));
}

bool CredentialStore::busy() const {
    return lastWrite_.valid() && lastWrite_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

}  // namespace orb
