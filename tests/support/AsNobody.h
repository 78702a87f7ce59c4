#pragma once

// Root may write any file, so what a user may not write is tested as the
// user nobody: through setpriv, or else runuser. When the tests already run
// as another user, they test as themselves.

#include <pwd.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The words that run a command as nobody; empty when no switch is needed
// (not root); nothing when one is needed and neither tool exists.
inline std::optional<std::vector<std::string>> asNobodyPrefix() {
    if (::geteuid() != 0) return std::vector<std::string>{};
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) return std::nullopt;
    for (const char* setpriv : {"/usr/bin/setpriv", "/bin/setpriv"})
        if (::access(setpriv, X_OK) == 0)
            return std::vector<std::string>{setpriv, "--reuid=" + std::to_string(nobody->pw_uid),
                                            "--regid=" + std::to_string(nobody->pw_gid), "--clear-groups", "--"};
    for (const char* runuser : {"/usr/sbin/runuser", "/sbin/runuser"})
        if (::access(runuser, X_OK) == 0) return std::vector<std::string>{runuser, "-u", "nobody", "--"};
    return std::nullopt;
}

// The same prefix as one line for a shell, with a trailing blank.
inline std::string asNobodyShellPrefix(const std::vector<std::string>& prefix) {
    std::string line;
    for (const std::string& word : prefix) line += word + " ";
    return line;
}

// nobody's user and group, to hand it the files a test prepares as root.
inline std::pair<uid_t, gid_t> nobodyIds() {
    const passwd* nobody = ::getpwnam("nobody");
    return nobody ? std::pair{nobody->pw_uid, nobody->pw_gid} : std::pair{uid_t{65534}, gid_t{65534}};
}
