/*
 * Checks that passwords reach the desktop keyring, and that a password which cannot be kept is
 * reported without being shown. Storing goes on in the background, so tests wait for finishWrites
 * before they look. The keyring test starts a private session in a temporary home and runs this
 * same program again inside it, where the disabled test does the storing.
 */
#include "engine/storage/credential_store.hpp"

#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <libsecret/secret.h>

#include "engine/storage/files.hpp"
#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

namespace orb {
namespace {

using testing::HasSubstr;

// Has no time limit: it returns only once the store reports that nothing is pending.
void finishWrites(const CredentialStore& store) {
    while (store.busy()) std::this_thread::yield();
}

// Run by the test below, inside a desktop session of its own.
TEST(CredentialStore, DISABLED_StoresTwoPasswords) {
    const LogCapture log;
    CredentialStore store(true);
    store.store("pwd", "first-password");
    // Both writes use one name and may still be pending together; the later one has to win.
    store.store("pwd", "second-口令");
    finishWrites(store);
    EXPECT_EQ(log.errors(), "");

    // The schema and its attribute must match those the store writes with, or the lookup finds
    // nothing.
    const SecretSchema schema{
        CredentialStore::schemaName, SECRET_SCHEMA_NONE, {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};
    gchar* kept = secret_password_lookup_sync(&schema, nullptr, nullptr, "name", "pwd", nullptr);
    // A failed lookup gives null, which this comparison reports as a mismatch.
    EXPECT_STREQ(kept, "second-口令");
    secret_password_free(kept);
}

TEST(CredentialStore, KeepsTheLastPasswordInARealKeyring) {
    const TempDir home;
    // The loop waits until the keyring service has its name on the bus, and gives up if the daemon
    // has died. The script ends with the inner test's result, so a failure there reaches the outer
    // test.
    const std::string script = R"(
        printf keyring-password | gnome-keyring-daemon --unlock --foreground --components=secrets &
        keyring=$!
        until dbus-send --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetNameOwner \
            string:org.freedesktop.secrets >/dev/null 2>&1; do kill -0 $keyring || exit 1; done
        "$1" --gtest_also_run_disabled_tests --gtest_filter='*StoresTwoPasswords'
        result=$?
        kill $keyring
        exit $result)";
    ASSERT_FALSE(writeFileAtomically(home / "session.sh", script));
    // Clearing the environment keeps the user's own session bus and home out of reach, so the real
    // keyring is not touched.
    const std::string command = fmt::format(
        "env -i PATH=\"$PATH\" LANG=C.UTF-8 HOME='{0}' XDG_RUNTIME_DIR='{0}' "
        "dbus-run-session sh '{0}/session.sh' '{1}' >'{0}/output' 2>&1",
        home.path().string(), std::filesystem::read_symlink("/proc/self/exe").string());

    ASSERT_EQ(std::system(command.c_str()), 0) << readWholeFile(home / "output").value_or("");
    // The keyring file on disk must not contain the password as plain text.
    EXPECT_THAT(readWholeFile(home / ".local/share/keyrings/login.keyring").value(), Not(HasSubstr("second-")));
}

TEST(CredentialStore, WithNoKeyringSaysThatThePasswordIsNotKept) {
    // This stays set for the rest of the process; the session above is immune because it starts
    // with an empty environment.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    for (const bool useKeyring : {true, false}) {
        const LogCapture log;
        CredentialStore store(useKeyring);
        store.store("pwd", "hunter2");
        finishWrites(store);
        EXPECT_THAT(log.errors(), AllOf(HasSubstr("\"pwd\" is not kept"), Not(HasSubstr("hunter2"))));
    }
}

}  // namespace
}  // namespace orb
